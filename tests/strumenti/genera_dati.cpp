// Regenerates the new-project templates (data/Files/Def-New.rsl, Def-Old.rsl) and the example
// projects (data/Progetti/Es-Progetti/*.rsl) from the standard files of the data folder.
//
// Usage: genera_dati [DATA_FOLDER]   (default: the data folder the build was configured with)
#include <exception>
#include <iostream>
#include <string>

#include "strumenti/progetti_esempio.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "Uso: genera_dati [CARTELLA_DATI]\n";
    return 2;
  }
  const std::string dati = argc == 2 ? argv[1] : RASOLT_SHIPPED_DATA;
  try {
    rasolt::strumenti::GeneraProgetti(dati, dati);
  } catch (const std::exception& e) {
    std::cerr << "genera_dati: " << e.what() << "\n";
    return 1;
  }
  for (const auto& g : rasolt::strumenti::ProgettiGenerati())
    std::cout << dati << "/" << g.cartella << "/" << g.nome << ".rsl\n";
  return 0;
}
