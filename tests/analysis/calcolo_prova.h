#pragma once
// Small buildings for the tests of the run's stages: a session over a temporary installation
// with the project's working folder and the group files of a run, and walls given as rectangles
// with the working values the run's preparation gives them.
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/calcolo.h"
#include "analysis/verifiche.h"
#include "model/edificio_prova.h"
#include "model/file_gruppi.h"
#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt::test {

// Area, principal inertias, length and thickness of a rectangular wall (as the run's
// preparation leaves them), in the units of its sides.
inline void PreparaRettangolo(Parete& p) {
  p.Area = static_cast<double>(p.Lx) * p.Ly;
  const double jx = static_cast<double>(p.Ly) * p.Lx * p.Lx * p.Lx / 12;
  const double jy = static_cast<double>(p.Lx) * p.Ly * p.Ly * p.Ly / 12;
  p.InerziaMassima = std::max(jx, jy);
  p.InerziaMinima = std::min(jx, jy);
  const bool y = p.Allineamento.find('Y') != std::string::npos;
  p.Lunghezza = y ? p.Ly : p.Lx;
  p.Spessore = y ? p.Lx : p.Ly;
}

// The numbers of a group line.
inline std::vector<double> NumeriRiga(const std::string& riga) {
  std::vector<double> v;
  std::stringstream ss(riga);
  std::string voce;
  while (std::getline(ss, voce, ',')) v.push_back(std::stod(voce));
  return v;
}

class EdificioCalcolo {
 public:
  // Floors 1..piani of 3 m with a 20 cm slab, one slab per floor, no walls; σ,k / 5.
  explicit EdificioCalcolo(int piani) {
    Sessione& s = amb.s();
    s.NomeProgetto = "Prova";
    PreparaEdificio(s.modello, piani);
    for (int k = 0; k <= piani; ++k) s.modello.Piani(k).SpessoreSolaio = 20;
    s.ParametriCalcolo(1) = 5;
    s.OpzioniCalcolo(10) = true;
  }
  Sessione& s() { return amb.s(); }
  Modello& m() { return amb.s().modello; }

  // A masonry pier (or the kind of `d.tipologia`) of floor `piano`, ready for the run.
  int Elemento(int piano, const DatiElemento& d) {
    const int i = AggiungiParete(m(), piano, d);
    PreparaRettangolo(m().Pareti(i));
    m().Pareti(i).PesoSpecifico = 1800;
    return i;
  }

  // The run object over the model as it stands, with the group files of a run created.
  rasolt::Calcolo& Avvia() {
    InizializzaFileGruppi(s());
    s().VerificheEseguite = Vettore<bool>(kNumVerifiche);
    for (bool& v : s().VerificheEseguite) v = true;
    for (float& c : s().CoefficientiMinimi) c = kCoefficienteNullo;
    calcolo = std::make_unique<rasolt::Calcolo>(s());
    return *calcolo;
  }

  // The lines of a group file of floor `piano`, without their CR LF.
  std::vector<std::string> Gruppo(const std::string& codice, int piano) {
    return Righe(LeggiByte(ComponiPercorsoGruppo(s(), codice, piano)));
  }

  Ambiente amb;
  std::unique_ptr<rasolt::Calcolo> calcolo;
};

}  // namespace rasolt::test
