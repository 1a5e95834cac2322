#pragma once
// A session over a temporary installation holding a synthetic 10-floor building of 2000 walls
// as the project "Prova"; the installation is removed at the end.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "edificio_sintetico.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/servizi_ui.h"

namespace rasolt::bench {

struct BancoSessione {
  BancoSessione() {
    std::string modello = (std::filesystem::temp_directory_path() / "rasolt-bench-XXXXXX").string();
    if (!::mkdtemp(modello.data())) throw std::runtime_error("mkdtemp");
    radice = modello;
    for (const char* c : {"/Progetti", "/Servizio", "/Files", "/Output"}) CreaCartella(radice + c);
    s = std::make_unique<Sessione>(ui, PercorsiDi(radice));
    OpzioniEdificio o;
    o.piani = 10;
    o.paretiPerPiano = 200;
    CostruisciEdificioSintetico(s->modello, o);
    s->NomeProgetto = "Prova";
  }
  ~BancoSessione() {
    std::error_code ec;
    std::filesystem::remove_all(radice, ec);
  }
  std::string radice;
  ServiziUIScriptati ui;
  std::unique_ptr<Sessione> s;
};

}  // namespace rasolt::bench
