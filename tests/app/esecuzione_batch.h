#pragma once
// The built rasolt-batch run as a script runs it: its printed lines and its exit status.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace rasolt::test {

struct Esecuzione {
  int esito = -1;
  std::string uscita;
};

// A program with these arguments, each passed as it is, standard error joined to the output.
inline Esecuzione EseguiComando(const std::string& programma, const std::vector<std::string>& argomenti) {
  const auto citato = [](const std::string& a) {
    std::string c = "'";
    for (char x : a) c += x == '\'' ? std::string("'\\''") : std::string(1, x);
    return c + "'";
  };
  std::string comando = citato(programma);
  for (const auto& a : argomenti) comando += " " + citato(a);
  comando += " 2>&1";
  Esecuzione e;
  FILE* p = ::popen(comando.c_str(), "r");
  if (!p) return e;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) e.uscita.append(buffer, n);
  const int stato = ::pclose(p);
  e.esito = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
  return e;
}

// rasolt-batch with these arguments, standard error joined to the output.
inline Esecuzione EseguiRasoltBatch(const std::vector<std::string>& argomenti) {
  return EseguiComando(RASOLT_BATCH_EXE, argomenti);
}

}  // namespace rasolt::test
