/*
 * Passes the arguments after the program name to EseguiBatch and returns its result as the exit
 * code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/batch.h"

int main(int argc, char** argv) {
  std::vector<std::string> argomenti(argv + 1, argv + argc);
  return rasolt::EseguiBatch(argomenti, std::cout, std::cerr);
}
