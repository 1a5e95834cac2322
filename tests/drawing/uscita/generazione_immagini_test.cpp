/*
 * Runs GeneraImmaginiAutomatiche against recorded surfaces, with the user's answers queued
 * beforehand. The generator asks for consent stage by stage (2D data, static results, seismic
 * results, 3D data) and drives the windows through FinestreProva, which redraws into the fixture's
 * pictures. The tests then look at the messages shown, the files in the project's output folder
 * and the drawing settings, which must be back to their starting values whether the run ends or is
 * declined.
 */
#include "drawing/uscita/generazione_immagini.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/aggiornamento.h"
#include "drawing/disegno_prova.h"

namespace rasolt::test {
namespace {

// The two windows of the fixture, redrawn fitted.
class FinestreProva : public FinestreImmagini {
 public:
  // Records the active window without drawing; the picture changes when Ridisegna is called.
  void Attiva(Sessione&, StatoDisegno& d, int16_t finestra) override { d.FinestraGraficaAttiva = finestra; }
  // Asks for a refit before each redraw, so the picture does not keep the zoom of the previous
  // one. A window other than kFinestra3D is drawn as 2D.
  void Ridisegna(Sessione& s, StatoDisegno& d, int16_t finestra) override {
    d.RiadattaVista = true;
    if (finestra == kFinestra3D)
      AggiornaGrafica3D(s, d);
    else
      AggiornaGrafica2D(s, d);
  }
};

class Generazione : public ProvaDisegno {
 protected:
  // Type 40, floor 2, combination 3, direction not X and sign -1 form the state that the tests
  // expect to find again after a run. Events are cleared last, so that later lists hold just what
  // the generator shows.
  void SetUp() override {
    s.NomeProgetto = "Prova";
    // Small pictures: every one is written as a bitmap.
    for (SuperficieRegistrata* p : {&t.p2, &t.p3}) {
      p->Ridimensiona(200, 120);
      p->ScalaFinestra();
    }
    s.RisultatiStaticaNonValidi = s.RisultatiSismicaNonValidi = false;
    s.Disegno.TipoDisegno2D = 40;
    s.PianoGrafica2D = 2;
    s.Disegno.CombinazioneCarico = 3;
    s.Disegno.DirezioneSismicaX = false;
    d.VersoDirezione = -1;
    f.Ridisegna(s, d, kFinestra2D);
    t.ui().AzzeraEventi();
  }
  // Lists the file names in the project folder, or nothing when the folder does not exist.
  // Directory order is unspecified, and std::includes below needs sorted ranges, hence the sort.
  std::vector<std::string> File() const {
    std::vector<std::string> nomi;
    const std::string cartella = s.PercorsoOutput + "Prova";
    if (std::filesystem::exists(cartella))
      for (const auto& e : std::filesystem::directory_iterator(cartella)) nomi.push_back(e.path().filename());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
  }
  // Selects messages by title. The closing notice after a refusal has the same title, so it counts
  // here along with the stage questions.
  std::vector<EventoUI> Domande() {
    std::vector<EventoUI> d;
    for (const EventoUI& e : t.ui().Eventi(EventoUI::Tipo::Messaggio))
      if (e.titolo == " Generazione Automatica Immagini ") d.push_back(e);
    return d;
  }
  FinestreProva f;
};

TEST_F(Generazione, StadiConLaStimaDelloSpazioERipristinoFinale) {
  // One consent for each of the four stages; the queue must be filled before the call, which asks
  // as it goes.
  for (int i = 0; i < 4; ++i) t.ui().AggiungiRisposta("Si");
  GeneraImmaginiAutomatiche(s, d, f);
  const std::vector<EventoUI> domande = Domande();
  ASSERT_EQ(domande.size(), 4u);
  const char* const attese[] = {"Dati (2d)", "Risultati Analisi Statica", "Risultati Analisi Sismica", "Dati (3d)"};
  // The estimates are multiples of 512,000 bytes: 3, 3, 19 and 1 pictures. For the seismic stage
  // 19 * 512,000 = 9,728,000, and ImmaginiStadio is checked against the same 19 below.
  const char* const byte[] = {"1.536.000", "1.536.000", "9.728.000", "512.000"};
  for (int i = 0; i < 4; ++i) {
    // rfind with position 0 can match only at the start, so it works as a prefix test.
    EXPECT_EQ(domande[i].testo.rfind(std::string(" Salvataggio automatico di: ") + attese[i] + "\r\r", 0), 0u);
    EXPECT_NE(domande[i].testo.find(std::string(" Spazio necessario stimato per il salvataggio automatico: ") + byte[i] +
                                    " bytes \r"),
              std::string::npos)
        << domande[i].testo;
    EXPECT_NE(domande[i].testo.find(" Spazio libero su disco: "), std::string::npos);
    const std::string fine = "\r\r Si desidera proseguire ? ";
    EXPECT_EQ(domande[i].testo.substr(domande[i].testo.size() - fine.size()), fine);
  }
  EXPECT_EQ(ImmaginiStadio("Risultati Analisi Sismica", 2), 19);
  // Named after the windows' captions: a picture whose caption repeats replaces the one before.
  const std::vector<std::string> file = File();
  ASSERT_FALSE(file.empty());
  for (const std::string& nome : file) {
    EXPECT_EQ(nome.substr(nome.size() - 4), ".bmp");
    EXPECT_TRUE(nome.rfind("2D-", 0) == 0 || nome.rfind("3D-", 0) == 0) << nome;
  }
  EXPECT_EQ(std::count_if(file.begin(), file.end(), [](const std::string& n) { return n.rfind("3D-", 0) == 0; }), 1);
  EXPECT_EQ(s.Disegno.TipoDisegno2D, 40);
  EXPECT_EQ(s.PianoGrafica2D, 2);
  EXPECT_EQ(s.Disegno.CombinazioneCarico, 3);
  EXPECT_FALSE(s.Disegno.DirezioneSismicaX);
  EXPECT_EQ(d.VersoDirezione, -1);
  EXPECT_FALSE(d.GenerazioneAutomatica);
  EXPECT_EQ(d.FinestraGraficaAttiva, kFinestra2D);
  // These drawing options must be on once the run is over.
  for (int k : {19, 20, 21, 22, 23, 42}) EXPECT_TRUE(s.Disegno.OpzioniDisegno(k)) << k;
  EXPECT_EQ(t.ui().UltimoStato(), "");

  // A second run replaces the pictures without a question.
  t.ui().AzzeraEventi();
  for (int i = 0; i < 4; ++i) t.ui().AggiungiRisposta("Si");
  GeneraImmaginiAutomatiche(s, d, f);
  EXPECT_EQ(Domande().size(), 4u);
  for (const EventoUI& e : t.ui().Eventi(EventoUI::Tipo::Messaggio))
    EXPECT_EQ(e.testo.find("Sostituire"), std::string::npos);
  const std::vector<std::string> dopo = File();
  // Checks that the names of the first run are still there; it allows the second run to add
  // others.
  EXPECT_TRUE(std::includes(dopo.begin(), dopo.end(), file.begin(), file.end()));
}

TEST_F(Generazione, RinunciaAlPrimoStadioNonSalvaNulla) {
  t.ui().AggiungiRisposta("No");
  GeneraImmaginiAutomatiche(s, d, f);
  const std::vector<EventoUI> domande = Domande();
  // The question for the first stage plus the notice that the generation can be resumed later.
  ASSERT_EQ(domande.size(), 2u);
  EXPECT_EQ(domande[1].testo, " La Generazione Automatica Immagini \r potrà essere ripresa in un altro momento. ");
  EXPECT_TRUE(File().empty());
  EXPECT_EQ(s.Disegno.TipoDisegno2D, 40);
  EXPECT_EQ(s.PianoGrafica2D, 2);
  EXPECT_EQ(s.Disegno.CombinazioneCarico, 3);
  EXPECT_FALSE(s.Disegno.DirezioneSismicaX);
  EXPECT_EQ(d.VersoDirezione, -1);
}

// Refusing the static stage ends the run: neither the seismic nor the 3D question follows, while
// the 2D data pictures already saved stay on disk.
TEST_F(Generazione, RinunciaAllaStaticaSaltaAncheIl3D) {
  t.ui().AggiungiRisposta("Si");
  t.ui().AggiungiRisposta("No");
  GeneraImmaginiAutomatiche(s, d, f);
  EXPECT_EQ(Domande().size(), 3u);  // data, static, the notice
  const std::vector<std::string> file = File();
  EXPECT_FALSE(file.empty());
  for (const std::string& nome : file) EXPECT_EQ(nome.rfind("2D-", 0), 0u) << nome;
}

}  // namespace
}  // namespace rasolt::test
