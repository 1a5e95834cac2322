#pragma once
// A session over a temporary installation with the new-project template loaded, as the open
// command leaves it before an import, and views of what the user saw.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt::test {

class ImportazioneProva : public ::testing::Test {
 protected:
  void SetUp() override { CaricaModello(); }

  Sessione& s() { return amb.s(); }
  Modello& m() { return amb.s().modello; }
  ServiziUIScriptati& ui() { return amb.ui; }

  // The template loaded unnamed with the name of the file to import kept aside.
  void CaricaModello(const std::string& nome = "Pianta") {
    s().NomeProgetto = NomeAnonimo;
    s().NomeFileImportazione = nome;
    ASSERT_TRUE(CaricaProgetto(s()));
    ui().AzzeraEventi();
  }
  void Risposte(std::initializer_list<std::string> risposte) {
    for (const auto& r : risposte) ui().AggiungiRisposta(r);
  }
  std::string Progetti() { return s().PercorsoProgetti; }

  std::vector<std::string> Testi(EventoUI::Tipo tipo) {
    std::vector<std::string> t;
    for (const auto& e : ui().Eventi(tipo)) t.push_back(e.testo);
    return t;
  }
  bool Mostrato(EventoUI::Tipo tipo, const std::string& testo) {
    for (const auto& t : Testi(tipo))
      if (t.find(testo) != std::string::npos) return true;
    return false;
  }

  Ambiente amb;
};

}  // namespace rasolt::test
