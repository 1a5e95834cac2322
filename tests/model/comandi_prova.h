#pragma once
// A temporary installation for the project commands: templates and projects written by the
// model's own builders, a project opened as the command's starting point, and views of what
// the user saw and of the files on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/comando_apri.h"
#include "model/comando_salva.h"
#include "model/progetto_scrittura.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "strumenti/progetti_esempio.h"
#include "supporto/supporto.h"

namespace rasolt::test {

class ComandiProgetto : public ::testing::Test {
 protected:
  void SetUp() override {
    CollegaSalvataggioConNome(s());
    ScriviInCartella(s().PercorsoFiles, "Def-New", strumenti::CostruisciModelloNuovo);
    ScriviInCartella(s().PercorsoFiles, "Def-Old", strumenti::CostruisciModelloEsistente);
  }

  Sessione& s() { return amb.s(); }
  ServiziUIScriptati& ui() { return amb.ui; }
  std::string Cartella(const std::string& sotto) { return s().PercorsoProgramma + "/" + sotto + "/"; }

  // Writes a project built by `costruisci` as <cartella><nome>.rsl, its comment the name; the
  // session's project and folders are as they were before.
  void ScriviInCartella(const std::string& cartella, const std::string& nome,
                        void (*costruisci)(Sessione&) = strumenti::CostruisciCasaNuova) {
    const std::string progetti = s().PercorsoProgetti, progetto = s().NomeProgetto;
    const Modello modello = s().modello;
    costruisci(s());
    s().modello.CommentoProgetto = nome;
    s().PercorsoProgetti = cartella;
    s().NomeProgetto = nome;
    ASSERT_TRUE(ScriviProgetto(s()));
    s().PercorsoProgetti = progetti;
    s().NomeProgetto = progetto;
    s().modello = modello;
  }
  void ScriviProgettoProva(const std::string& nome, const std::string& sotto = "Progetti",
                           void (*costruisci)(Sessione&) = strumenti::CostruisciCasaNuova) {
    ScriviInCartella(Cartella(sotto), nome, costruisci);
  }

  // Opens a project of the projects folder in use as the command's starting point, and forgets
  // what was shown while doing so.
  void ApriProva(const std::string& nome) {
    s().NomeProgetto = nome;
    std::string estensione = "rsl";
    ASSERT_TRUE(ApriFile(s(), estensione));
    ASSERT_EQ(s().NomeProgetto, nome);
    ui().AzzeraEventi();
    s().UltimoCodiceMostrato = 0;
  }

  void Risposte(std::initializer_list<std::string> risposte) {
    for (const auto& r : risposte) ui().AggiungiRisposta(r);
  }

  std::vector<std::string> Messaggi() {
    std::vector<std::string> testi;
    for (const auto& e : ui().Eventi(EventoUI::Tipo::Messaggio)) testi.push_back(e.testo);
    return testi;
  }
  std::vector<std::string> Stati() {
    std::vector<std::string> testi;
    for (const auto& e : ui().Eventi(EventoUI::Tipo::BarraDiStato)) testi.push_back(e.testo);
    return testi;
  }
  bool StatoMostrato(const std::string& testo) {
    for (const auto& t : Stati())
      if (t == testo) return true;
    return false;
  }
  std::vector<std::string> Recenti() {
    return {s().ProgettiRecenti.begin(), s().ProgettiRecenti.end()};
  }

  // Every file under a folder with its bytes.
  static std::map<std::string, std::string> Contenuto(const std::string& cartella) {
    std::map<std::string, std::string> file;
    std::error_code ec;
    for (const auto& voce : std::filesystem::recursive_directory_iterator(cartella, ec))
      if (voce.is_regular_file()) file[voce.path().string()] = LeggiByte(voce.path().string());
    return file;
  }
  // The project folders and Files: what the commands must not touch when they fail.
  std::map<std::string, std::string> FileUtente() {
    std::map<std::string, std::string> tutti;
    for (const char* sotto : {"Progetti", "Es-Apprendi", "Es-Progetti", "Es-Validazione", "Files"}) {
      auto c = Contenuto(Cartella(sotto));
      tutti.insert(c.begin(), c.end());
    }
    return tutti;
  }

  Ambiente amb;
};

}  // namespace rasolt::test
