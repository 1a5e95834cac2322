#pragma once
// A DXF drawing read back for the tests: its lines (each ending CR LF), its layers with their
// colours and its entities as group-code/value lists.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt::test {

// The Python of the system, where the Debian packages put their modules.
inline const char* Python() { return EsisteFile("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

inline bool HaModuloPython(const std::string& modulo) {
  return std::system((std::string(Python()) + " -c 'import " + modulo + "' >/dev/null 2>&1").c_str()) == 0;
}

// The output of a command line (its standard output and error).
inline std::string Esegui(const std::string& comando) {
  std::string testo;
  if (FILE* p = popen((comando + " 2>&1").c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) testo.append(buffer, n);
    pclose(p);
  }
  return testo;
}

// What a CAD library's audit says of a DXF file (python3-ezdxf): empty when it finds no error.
inline std::string VerificaEzdxf(const std::string& percorso) {
  const std::string esito = Esegui(std::string(Python()) + " -m ezdxf audit '" + percorso + "'");
  return esito.find("No errors found") != std::string::npos ? "" : esito;
}

// The same for many files in one run: the audit's report of each file it finds errors in.
inline std::vector<std::string> VerificaEzdxf(const std::vector<std::string>& percorsi) {
  std::string comando = std::string(Python()) + " -m ezdxf audit";
  for (const std::string& p : percorsi) comando += " '" + p + "'";
  const std::string esito = Esegui(comando);
  std::vector<std::string> errori;
  const std::string inizio = "auditing file: ";
  std::size_t verificati = 0;
  for (std::size_t p = esito.find(inizio); p != std::string::npos;) {
    const std::size_t dopo = esito.find(inizio, p + 1);
    const std::string parte = esito.substr(p, dopo == std::string::npos ? std::string::npos : dopo - p);
    if (parte.find("No errors found") == std::string::npos) errori.push_back(parte);
    ++verificati;
    p = dopo;
  }
  if (verificati != percorsi.size()) errori.push_back("la verifica non ha letto ogni file:\n" + esito);
  return errori;
}

struct EntitaLetta {
  std::string tipo;
  std::multimap<int, std::string> gruppi;
  std::string Valore(int codice) const {
    const auto i = gruppi.find(codice);
    return i == gruppi.end() ? "<manca>" : i->second;
  }
  double Numero(int codice) const { return std::stod(Valore(codice)); }
  bool Ha(int codice) const { return gruppi.count(codice) > 0; }
};

struct DxfLetto {
  std::vector<std::string> righe;
  std::vector<std::pair<std::string, int>> strati;  // name, colour
  std::vector<EntitaLetta> entita;

  explicit DxfLetto(const std::string& testo) {
    std::size_t inizio = 0;
    for (std::size_t p; (p = testo.find("\r\n", inizio)) != std::string::npos; inizio = p + 2)
      righe.push_back(testo.substr(inizio, p - inizio));
    bool inEntita = false;
    for (std::size_t i = 0; i + 1 < righe.size(); ++i) {
      if (righe[i] == "LAYER" && i + 6 < righe.size() && righe[i + 1] == "2")
        strati.emplace_back(righe[i + 2], std::stoi(righe[i + 6]));
      if (righe[i] == "ENTITIES") {
        inEntita = true;
        continue;
      }
      if (!inEntita) continue;
      if (righe[i] == "0") {
        if (righe[i + 1] == "ENDSEC") break;
        entita.push_back({righe[i + 1], {}});
        ++i;
      } else if (!entita.empty()) {
        entita.back().gruppi.emplace(std::stoi(righe[i]), righe[i + 1]);
        ++i;
      }
    }
  }
  std::vector<EntitaLetta> Su(const std::string& strato, const std::string& tipo = "") const {
    std::vector<EntitaLetta> r;
    for (const auto& e : entita)
      if (e.Valore(8) == strato && (tipo.empty() || e.tipo == tipo)) r.push_back(e);
    return r;
  }
};

}  // namespace rasolt::test
