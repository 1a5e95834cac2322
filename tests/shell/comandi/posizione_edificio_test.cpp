// The results do not depend on where the building stands. Each example and the synthetic
// building is moved by d as "Sposta tutto" moves it, saved and reopened, then checked, analysed
// (static and seismic) and printed; the reference is the same building moved by d and back by -d
// (the same geometry, rounded to Single as the moved one is, near the origin). Both runs must end
// alike, and every number of the working and output files and of the report must read the same,
// but the coordinates, which read d more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "bench/edificio_analizzabile.h"
#include "editors/walls/asse_elemento.h"
#include "model/comando_salva.h"
#include "model/progetto_carica.h"
#include "report/capitoli.h"
#include "shell/comandi/comandi_analisi.h"
#include "shell/comandi/comandi_stampa.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;

struct Caso {
  const char* progetto;
  double dx, dy;
};

// What a run leaves: the lines the user saw, and every file it wrote, by name.
struct Corsa {
  std::vector<std::string> eventi;
  std::map<std::string, std::string> file;
};

void Sposta(Modello& m, double dx, double dy) {
  for (Parete& w : m.Pareti) SpostaElemento(w, dx, dy);
  for (Fondazione& f : m.Fondazioni) SpostaElemento(f, dx, dy);
}

// The project moved by each shift in turn, saved, reopened, checked, analysed and printed.
Corsa Esegui(const std::string& progetto, const std::vector<std::pair<double, double>>& spostamenti) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  if (progetto == "Sintetico") {
    EXPECT_TRUE(bench::PreparaEdificioAnalizzabile(s, 2, 40, progetto));
    // Wind in X and Y on the upper floor: its checks sweep every angle.
    s.modello.Piani(2).VentoX = s.modello.Piani(2).VentoY = true;
  } else {
    s.PercorsoProgetti = s.PercorsoProgramma + "/Es-Progetti/";
    s.NomeProgetto = progetto;
    EXPECT_TRUE(CaricaProgetto(s));
  }
  for (const auto& [dx, dy] : spostamenti) Sposta(s.modello, dx, dy);
  s.ProgettoModificato = true;
  EXPECT_TRUE(SalvataggioFile(s));
  EXPECT_TRUE(CaricaProgetto(s));
  amb.ui.AzzeraEventi();

  EseguiCheckUp(s);
  EseguiStatica(s);
  EseguiSismica(s);
  // Every chapter the results allow.
  Stampa(s, [](Sessione& t, SchedaStampa& scheda) {
    for (int i = 0; i < kNumCapitoli; ++i)
      if (CasellaEsiste(i) && scheda.Abilitate(i)) t.CaselleStampa(i) = true;
    scheda.Confermata = true;
  });

  const std::string home = amb.home.Percorso();
  const auto senzaCartella = [&](std::string testo) {
    for (std::size_t i; (i = testo.find(home)) != std::string::npos;) testo.replace(i, home.size(), "<home>");
    return testo;
  };
  Corsa c;
  for (const EventoUI& e : amb.ui.Eventi()) c.eventi.push_back(senzaCartella(e.Riga()));
  for (const std::string& cartella : {s.PercorsoServizio + progetto, s.PercorsoOutput + progetto})
    for (const auto& f : fs::directory_iterator(cartella))
      c.file[f.path().filename().string()] = senzaCartella(test::LeggiByte(f.path().string()));
  c.file["Check.txt"] = test::LeggiByte(s.PercorsoFiles + "Check.txt");
  return c;
}

// A line as the numbers in it and the text between them.
struct Pezzi {
  std::vector<std::string> testo, numeri;
};

Pezzi Spezza(const std::string& riga) {
  static const std::regex numero(R"(-?[0-9]+(\.[0-9]+)?(E[-+][0-9]+)?)");
  Pezzi p;
  std::size_t da = 0;
  for (auto i = std::sregex_iterator(riga.begin(), riga.end(), numero); i != std::sregex_iterator(); ++i) {
    p.testo.push_back(riga.substr(da, i->position() - da));
    p.numeri.push_back(i->str());
    da = i->position() + i->length();
  }
  p.testo.push_back(riga.substr(da));
  return p;
}

// The step of the last digit a number is printed with.
double Passo(const std::string& n) {
  const std::size_t e = n.find('E');
  const std::string mantissa = n.substr(0, e);
  const std::size_t punto = mantissa.find('.');
  const int decimali = punto == std::string::npos ? 0 : static_cast<int>(mantissa.size() - punto - 1);
  return std::pow(10.0, (e == std::string::npos ? 0 : std::stoi(n.substr(e + 1))) - decimali);
}

// Two printed numbers that differ are a coordinate when they differ by a component of d, in
// metres or in centimetres, within the last digit of each print (or the Single step of the far
// one, when it is coarser than its digits).
bool Coordinata(const std::string& lontano, const std::string& vicino, const Caso& d) {
  const double a = std::stod(lontano), b = std::stod(vicino);
  const float singolo = static_cast<float>(a);
  const double ulp = std::nextafter(std::fabs(singolo), std::numeric_limits<float>::infinity()) - std::fabs(singolo);
  const double passo = (std::max(Passo(lontano), ulp) + Passo(vicino)) * 1.01;
  for (const double scala : {1.0, 100.0})
    for (const double componente : {d.dx, d.dy})
      if (componente != 0 && std::fabs(a - b - componente * scala) <= passo) return true;
  return false;
}

bool Uguali(const std::string& lontano, const std::string& vicino, const Caso& d) {
  const Pezzi a = Spezza(lontano), b = Spezza(vicino);
  bool uguali = a.testo == b.testo;
  for (std::size_t k = 0; uguali && k < a.numeri.size(); ++k)
    uguali = a.numeri[k] == b.numeri[k] || Coordinata(a.numeri[k], b.numeri[k], d);
  return uguali;
}

// A table row of the report, cell by cell: a coordinate too wide for its cell prints as dashes.
bool CelleUguali(const std::string& lontano, const std::string& vicino, const Caso& d) {
  const auto celle = [](const std::string& riga) {
    std::vector<std::string> c;
    std::size_t da = 0;
    for (std::size_t a; (a = riga.find('|', da)) != std::string::npos; da = a + 1) c.push_back(riga.substr(da, a - da));
    c.push_back(riga.substr(da));
    for (std::string& cella : c) {
      cella.erase(0, cella.find_first_not_of(' '));
      cella.erase(cella.find_last_not_of(' ') + 1);
    }
    return c;
  };
  const std::vector<std::string> a = celle(lontano), b = celle(vicino);
  if (a.size() < 2 || a.size() != b.size()) return false;
  static const std::regex trattini("-+"), numero("-?[0-9]+(\\.[0-9]+)?");
  for (std::size_t k = 0; k < a.size(); ++k)
    if (!Uguali(a[k], b[k], d) && !(std::regex_match(a[k], trattini) && std::regex_match(b[k], numero))) return false;
  return true;
}

// The lines where the moved run and the reference differ otherwise than by a coordinate.
std::vector<std::string> Differenze(const std::string& nome, const std::vector<std::string>& lontano,
                                    const std::vector<std::string>& vicino, const Caso& d) {
  static const std::regex data("[0-9]{2}/[0-9]{2}/[0-9]{4}");
  std::vector<std::string> trovate;
  if (lontano.size() != vicino.size())
    trovate.push_back(nome + ": " + std::to_string(lontano.size()) + " righe invece di " + std::to_string(vicino.size()));
  for (std::size_t i = 0; i < std::min(lontano.size(), vicino.size()); ++i) {
    if (lontano[i] == vicino[i] || std::regex_search(vicino[i], data)) continue;
    if (!Uguali(lontano[i], vicino[i], d) && !CelleUguali(lontano[i], vicino[i], d)) trovate.push_back(nome + " riga " + std::to_string(i + 1) + ":\n  " + lontano[i] + "\n  " + vicino[i]);
  }
  return trovate;
}

// How many numbers of a file read a component of d more in the moved run.
int Coordinate(const std::vector<std::string>& lontano, const std::vector<std::string>& vicino, const Caso& d) {
  int n = 0;
  for (std::size_t i = 0; i < std::min(lontano.size(), vicino.size()); ++i) {
    const Pezzi a = Spezza(lontano[i]), b = Spezza(vicino[i]);
    if (a.numeri.size() != b.numeri.size()) continue;
    for (std::size_t k = 0; k < a.numeri.size(); ++k)
      n += a.numeri[k] != b.numeri[k] && Coordinata(a.numeri[k], b.numeri[k], d);
  }
  return n;
}

std::vector<std::string> RigheDi(const std::string& byte) {
  std::vector<std::string> righe;
  std::size_t da = 0;
  for (std::size_t a; (a = byte.find('\n', da)) != std::string::npos; da = a + 1) righe.push_back(byte.substr(da, a - da));
  if (da < byte.size()) righe.push_back(byte.substr(da));
  return righe;
}

class PosizioneEdificio : public ::testing::TestWithParam<Caso> {};

TEST_P(PosizioneEdificio, ResultsDoNotDependOnWhereTheBuildingStands) {
  const Caso d = GetParam();
  const Corsa lontano = Esegui(d.progetto, {{d.dx, d.dy}});
  const Corsa vicino = Esegui(d.progetto, {{d.dx, d.dy}, {-d.dx, -d.dy}});
  // The runs go to their end (a far building once stopped at the self weights).
  EXPECT_NE(std::find(vicino.eventi.begin(), vicino.eventi.end(), "STATO E' stata eseguita l'Analisi Sismica."),
            vicino.eventi.end());
  ASSERT_TRUE(vicino.file.count("Relaz.rtf"));
  std::vector<std::string> trovate = Differenze("messaggi", lontano.eventi, vicino.eventi, d);
  for (const auto& [nome, byte] : vicino.file) {
    const auto f = lontano.file.find(nome);
    if (f == lontano.file.end()) {
      trovate.push_back(nome + " manca nella corsa spostata");
      continue;
    }
    const auto qui = Differenze(nome, RigheDi(f->second), RigheDi(byte), d);
    trovate.insert(trovate.end(), qui.begin(), qui.end());
  }
  for (const auto& [nome, byte] : lontano.file)
    if (!vicino.file.count(nome)) trovate.push_back(nome + " scritto solo dalla corsa spostata");
  // The centres the run writes are the model's own: they read d more.
  for (const char* nome : {"13.txt", "17.txt", "2201.txt", "28.txt", "3501.txt", "RE.txt"})
    if (vicino.file.count(nome) && lontano.file.count(nome)) {
      EXPECT_GT(Coordinate(RigheDi(lontano.file.at(nome)), RigheDi(vicino.file.at(nome)), d), 0) << nome;
    }
  if (std::getenv("RASOLT_ELENCA_DIFFERENZE"))
    for (const std::string& t : trovate) std::cout << t << "\n";
  EXPECT_TRUE(trovate.empty()) << trovate.size() << " righe differiscono; la prima:\n" << trovate.front();
}

std::vector<Caso> Casi() {
  std::vector<Caso> casi;
  for (const char* progetto : {"Casa-Nuova", "Casa-Esistente", "Sintetico"})
    for (const auto& [dx, dy] : std::vector<std::pair<double, double>>{{500, 500}, {2000, -3000}, {1e4, 1e4}, {-1e4, 1e4}, {1e5, 1e5}})
      casi.push_back({progetto, dx, dy});
  return casi;
}

INSTANTIATE_TEST_SUITE_P(Spostamenti, PosizioneEdificio, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                           std::string nome = i.param.progetto;
                           std::erase(nome, '-');
                           for (const double v : {i.param.dx, i.param.dy})
                             nome += (v < 0 ? "_m" : "_") + std::to_string(static_cast<long>(std::fabs(v)));
                           return nome;
                         });

}  // namespace
}  // namespace rasolt
