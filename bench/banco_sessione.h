#pragma once
// A session over a temporary installation holding a synthetic 10-floor building of 2000 walls
// as the project "Prova"; the installation is removed at the end. The installation's Files come
// from the shipped data.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "edificio_analizzabile.h"
#include "edificio_sintetico.h"
#include "model/indici_piani.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/cartelle.h"
#include "platform/servizi_ui.h"

namespace rasolt::bench {

struct BancoSessione {
  BancoSessione() {
    Installa();
    OpzioniEdificio o;
    o.piani = 10;
    o.paretiPerPiano = 200;
    CostruisciEdificioSintetico(s->modello, o);
    s->NomeProgetto = "Prova";
  }
  // The building the analysis accepts (bench/edificio_analizzabile.h), `pareti` walls in all over
  // `piani` floors, with wind in X and Y on every floor, saved as "Prova".
  BancoSessione(int piani, int pareti) {
    Installa();
    if (!PreparaEdificioAnalizzabile(*s, piani, pareti, "Prova")) throw std::runtime_error("salvataggio");
    for (int k = 1; k <= s->modello.NumPiani(); ++k) s->modello.Piani(k).VentoX = s->modello.Piani(k).VentoY = true;
    if (!SalvataggioFile(*s)) throw std::runtime_error("salvataggio");
  }
  ~BancoSessione() {
    std::error_code ec;
    std::filesystem::remove_all(radice, ec);
  }
  void Installa() {
    std::string modello = (std::filesystem::temp_directory_path() / "rasolt-bench-XXXXXX").string();
    if (!::mkdtemp(modello.data())) throw std::runtime_error("mkdtemp");
    radice = modello;
    s = std::make_unique<Sessione>(ui, PreparaCartelle(radice, CartellaDatiInstallati()));
  }
  std::string radice;
  ServiziUIScriptati ui;
  std::unique_ptr<Sessione> s;
};

// The building of the static-run benchmarks: 10 floors on a full grid of 6 × 6 bays (252 walls
// and strips a floor, every slab bounded by walls), each floor with its perimeter slab, which
// gives the floor its area.
inline void CostruisciGrigliaCompleta(Modello& m) {
  OpzioniEdificio o;
  o.piani = 10;
  o.paretiPerPiano = 252;
  CostruisciEdificioSintetico(m, o);
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const int sl = m.Piani(k).UltimoSolaio + 1;
    InserisciSolaio(m, k, sl);
    InizializzaSolaio(m, sl, k);
    m.Solai(sl).Schema = 'E';
    m.Solai(sl).Maglia = "1Y 7X 7Y 1X";
  }
}

}  // namespace rasolt::bench
