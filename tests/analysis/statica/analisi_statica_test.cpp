/*
 * Runs the whole static analysis on an example project and checks the order of its stages, the
 * progress total, the messages and the state left after success, failure or handover to a seismic
 * run. The fixture merges two tables: the recording one, whose unbuilt rows write empty groups,
 * and optionally one from the test, whose functions replace the recorders. It copies the model
 * just before the run and compares against that copy, so a test must finish its edits to the model
 * before it calls Esegui. Lambdas put in as stages cause failures and observe the wind passes.
 */
#include "analysis/statica/analisi_statica.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/calcolo.h"
#include "analysis/statica/analisi_prova.h"
#include "analysis/statica/fasi_statiche.h"
#include "analysis/statica/passate_vento.h"
#include "model/file_gruppi.h"
#include "model/parametri_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/servizi_ui.h"

namespace rasolt {
namespace {

using test::Registro;
using test::TabellaRegistrata;

class AnalisiStatica : public test::ProgettoAnalisi {
 protected:
  void SetUp() override { s().NonMostrareMessaggi = true; }

  // Runs with the recording table and returns what the run did.
  Registro Esegui(TabellaFasiStatiche* personale = nullptr) {
    Registro r;
    TabellaFasiStatiche t = TabellaRegistrata(r);
    // A row taken from the test's table replaces the recorder too and so leaves no entry in the
    // log; rows without a function there keep the recording one.
    if (personale) {
      for (FaseStatica& f : personale->fasi)
        if (f.esegui) t[f.passo].esegui = f.esegui;
    }
    // Taken after the test's own edits, so those belong to the state the run must give back.
    prima = s().modello;
    calcolo = EseguiAnalisiStatica(s(), t);
    return r;
  }

  // What a failed run must leave: its message shown, the results out of date, no bundle, the
  // static checks at zero, no seismic run, the model as it was.
  void ControllaFallimento() {
    EXPECT_NE(s().CodiceMessaggio, 0);
    EXPECT_FALSE(calcolo);
    // Meaningful where the test asked for the seismic run beforehand: the failure has to withdraw
    // the request.
    EXPECT_FALSE(s().SismicaRichiesta);
    EXPECT_TRUE(s().RisultatiStaticaNonValidi);
    EXPECT_TRUE(s().RisultatiSismicaNonValidi);
    EXPECT_FALSE(EsisteRisultato(".ast"));
    for (int c = 1; c <= 8; ++c) {
      EXPECT_FALSE(s().VerificheEseguite(c)) << "check " << c;
      EXPECT_EQ(s().CoefficientiMinimi(c), 0) << "check " << c;
    }
    // The expected model is built from the copy taken before the run together with the present
    // model, so walls, flags or units left changed by a broken run show up here.
    EXPECT_TRUE(s().modello == test::ModelloAttesoDopoAnalisi(prima, s().modello));
    // Exactly one close event: none would leave the progress window open, two would mean that both
    // the failure path and the normal end closed it.
    EXPECT_EQ(ui().Eventi(EventoUI::Tipo::AvanzamentoChiudi).size(), 1u);
    EXPECT_EQ(ui().UltimoStato(), "");
  }

  // The model as it stood when the run began.
  Modello prima;
  // What the run returned: null after a failure or a purely static run, set when the seismic run
  // is to go on from it.
  std::unique_ptr<Calcolo> calcolo;
};

TEST(FasiStatiche, TheDriversOwnRowsAreBuilt) {
  const TabellaFasiStatiche t = TabellaFasiStatichePredefinita();
  for (PassoStatico p : {PassoStatico::LetturaParametri, PassoStatico::ElaborazioneAllineamenti,
                         PassoStatico::CarichiSolai, PassoStatico::DimensioniPiano, PassoStatico::ArchivioCarichiPiani, PassoStatico::ConversioneUnita,
                         PassoStatico::PassateVento, PassoStatico::RicalcoloVento, PassoStatico::ArchivioParametriPiani,
                         PassoStatico::GenerazioneRisultati})
    EXPECT_TRUE(t[p].esegui) << t[p].nome;
}

TEST_F(AnalisiStatica, OneFloorRunsEveryStageInOrder) {
  CaricaPiani("Casa-Nuova", 1);
  const Registro r = Esegui();
  // The first loop goes down from floor 1 to floor 0, where the foundations skip the wall stages
  // and write group 11 alone. The second loop, after the conversion, covers floor 1 and leaves out
  // the foundations.
  const std::vector<std::string> attese = {
      "-10",
      "1:-12", "1:-13", "1:-14", "1:-15", "1:gruppo 12", "1:gruppo 11", "1:gruppo 15", "1:-16", "1:-17",
      "0:-12", "0:-13", "0:gruppo 11", "0:-16",
      "-18", "-19", "-20", "gruppo 13", "conversione", "-21", "-22",
      "1:-23", "1:-24", "1:gruppo 14", "1:-25", "1:-26", "1:-27",
      "gruppo 19", "-28", "RV .ast"};
  EXPECT_EQ(r.voci, attese);
  EXPECT_EQ(r.totale, 34);
  EXPECT_EQ(s().CodiceMessaggio, 0);
  EXPECT_TRUE(Messaggi().empty());
  EXPECT_TRUE(EsisteRisultato(".ast"));
  EXPECT_FALSE(s().RisultatiStaticaNonValidi);
  EXPECT_TRUE(s().RisultatiSismicaNonValidi);
  EXPECT_TRUE(s().ProgettoModificato);
  EXPECT_FALSE(calcolo);
  EXPECT_TRUE(s().modello == test::ModelloAttesoDopoAnalisi(prima, s().modello));
  const auto fasi = ui().Eventi(EventoUI::Tipo::Avanzamento);
  ASSERT_FALSE(fasi.empty());
  // The last progress event must reach 100, so the steps counted during the run have to agree with
  // the total of 34.
  EXPECT_EQ(fasi.back().stile, 100);
  bool eseguita = false;
  for (const auto& e : ui().Eventi(EventoUI::Tipo::BarraDiStato)) eseguita |= e.testo == "E' stata eseguita l'Analisi Statica.";
  EXPECT_TRUE(eseguita);
}

TEST_F(AnalisiStatica, TheExpertSystemSkipsTheChecksButKeepsTheSummaries) {
  CaricaPiani("Casa-Nuova", 1);
  s().EspertoInCorso = true;
  s().NumAnalisiEsperto = 10;
  s().NumAnalisiEseguite = 3;
  const Registro r = Esegui();
  // Compared with the full run, codes -19, -22 and -28 and the whole second floor loop are gone,
  // while the floor archives, the conversion and the result bundle stay.
  const std::vector<std::string> attese = {
      "-10",
      "1:-12", "1:-13", "1:-14", "1:-15", "1:gruppo 12", "1:gruppo 11", "1:gruppo 15", "1:-16", "1:-17",
      "0:-12", "0:-13", "0:gruppo 11", "0:-16",
      "-18", "-20", "gruppo 13", "conversione", "-21", "gruppo 19", "RV .ast"};
  EXPECT_EQ(r.voci, attese);
  // The total is the 10 set in NumAnalisiEsperto, though this single run logs 21 entries: progress
  // is measured over the analyses of the expert system, not over stages.
  EXPECT_EQ(r.totale, 10);
  EXPECT_EQ(s().CodiceMessaggio, 0);
  EXPECT_TRUE(ui().Eventi(EventoUI::Tipo::Pausa).empty());
}

TEST_F(AnalisiStatica, AStageNotBuiltStopsTheRunNamingIt) {
  Carica("Casa-Nuova");
  Registro r;
  TabellaFasiStatiche registrata = TabellaRegistrata(r);
  // Set after the recorders are in place, so the row loses its wrapper as well and the driver
  // finds no function at all.
  registrata.Imposta(PassoStatico::PesiPropri, nullptr);
  prima = s().modello;
  s().SismicaRichiesta = true;
  calcolo = EseguiAnalisiStatica(s(), registrata);
  ControllaFallimento();
  ASSERT_EQ(Messaggi().size(), 1u);
  EXPECT_NE(Messaggi()[0].find("non è ancora disponibile"), std::string::npos) << Messaggi()[0];
  EXPECT_NE(Messaggi()[0].find("Piano 2: Calcolo Pesi Propri"), std::string::npos) << Messaggi()[0];
  // The run stops at the first floor it reaches, the top one, before any floor stage has logged
  // itself.
  EXPECT_EQ(r.voci, std::vector<std::string>{"-10"});
}

TEST_F(AnalisiStatica, ASlabThatCannotBeLoadedStopsTheRunWithItsFloorAndNumber) {
  Carica("Casa-Nuova");
  // On floor 2 a two-way slab, then a vault without its rise.
  Modello& m = s().modello;
  // The two-way slab comes first, so it has already been worked through when the vault fails; its
  // schema must read 'D' again afterwards.
  Solaio& doppio = m.Solai(m.Piani(2).PrimoSolaio);
  doppio.Schema = 'D';
  doppio.PercentualeSchemaD = 30;
  Solaio& volta = m.Solai(m.Piani(2).PrimoSolaio + 1);
  volta.Schema = 'P';
  volta.HImposta = 0;
  volta.SpintaEliminata = false;
  s().SismicaRichiesta = true;
  Esegui();
  ControllaFallimento();
  ASSERT_EQ(Messaggi().size(), 1u);
  const std::string m0 = Messaggi()[0];
  EXPECT_NE(m0.find("Calcolo Aree di Influenza e Carichi dai Solai, al piano 2"), std::string::npos) << m0;
  EXPECT_NE(m0.find("Solaio n° 2"), std::string::npos) << m0;
  EXPECT_NE(m0.find("Carico di solaio non applicabile"), std::string::npos) << m0;
  EXPECT_EQ(s().modello.Solai(s().modello.Piani(2).PrimoSolaio).Schema, 'D');
  // Lengths are still as loaded, not multiplied by 100 for the centimetre stages.
  EXPECT_EQ(s().modello.Pareti(1).Lx, prima.Pareti(1).Lx) << "metres";
}

TEST_F(AnalisiStatica, AFailureWritingTheFloorParametersFailsTheRun) {
  CaricaPiani("Casa-Nuova", 1);
  TabellaFasiStatiche t;
  // Starting from the default rows runs the built stages unrecorded; Esegui skips rows without a
  // function, so the unbuilt ones still write their empty groups and the run can get as far as the
  // stage under test.
  t.fasi = TabellaFasiStatichePredefinita().fasi;
  // Plan sides of 0: B/D cannot be formed.
  t.Imposta(PassoStatico::DimensioniPiano, [](Sessione& s, Calcolo&, int16_t) {
    // The zeros are harmless until group 19 is written, which comes after the conversion to
    // centimetres, so this failure also checks that the model returns to metres.
    s.modello.Piani(1).DimensioneMaxDef = 0;
    s.modello.Piani(1).DimensioneMinDef = 0;
  });
  Esegui(&t);
  ControllaFallimento();
  EXPECT_FALSE(s().VerificheEseguite(5));
}

TEST_F(AnalisiStatica, WindPassesSwapTheFlagsAndPutTheWallsBack) {
  CaricaPiani("Casa-Nuova", 1);
  // With one direction set the floor gets two passes, 0° with the flags as entered and 90° with
  // them swapped.
  s().modello.Piani(1).VentoX = true;
  s().modello.Piani(1).VentoY = false;
  struct Passata {
    int angolo;
    bool ventoX, ventoY, paretiIntatte;
  };
  std::vector<Passata> passate;
  Vettore<Parete> pareti;
  TabellaFasiStatiche t;
  t.fasi = TabellaFasiStatichePredefinita().fasi;
  t.Imposta(PassoStatico::RotazionePiano, [&](Sessione& s, Calcolo& c, int16_t) {
    // Copied inside the first pass rather than taken from prima, so the second pass is compared
    // with the walls as the wind stage received them.
    if (pareti.Vuoto()) pareti = s.modello.Pareti;
    passate.push_back({c.AngoloAnalisi, s.modello.Piani(1).VentoX, s.modello.Piani(1).VentoY,
                       s.modello.Pareti == pareti});
    // Moves the walls in each pass; without the restore between passes the 90° pass would find
    // them shifted by 1 and paretiIntatte would be false.
    for (Parete& p : s.modello.Pareti) p.Xg += 1;
  });
  Esegui(&t);
  ASSERT_EQ(s().CodiceMessaggio, 0) << (Messaggi().empty() ? "" : Messaggi()[0]);
  ASSERT_EQ(passate.size(), 2u);
  EXPECT_EQ(passate[0].angolo, 0);
  EXPECT_TRUE(passate[0].ventoX);
  EXPECT_FALSE(passate[0].ventoY);
  EXPECT_EQ(passate[1].angolo, 90);
  EXPECT_FALSE(passate[1].ventoX);
  EXPECT_TRUE(passate[1].ventoY);
  EXPECT_TRUE(passate[1].paretiIntatte) << "walls back after each pass";
  EXPECT_TRUE(s().modello == test::ModelloAttesoDopoAnalisi(prima, s().modello));
  const auto fasi = ui().Eventi(EventoUI::Tipo::Avanzamento);
  bool didascalia = false;
  // rfind with position 0 is a prefix test, so whatever text follows the caption doesn't matter.
  for (const auto& e : fasi) didascalia |= e.testo.rfind("Piano 1: Vento ( Y ) [ 90° ] ", 0) == 0;
  EXPECT_TRUE(didascalia);
}

TEST_F(AnalisiStatica, WindInBothDirectionsTakesOnePassPerDegree) {
  CaricaPiani("Casa-Nuova", 1);
  s().modello.Piani(1).VentoX = true;
  s().modello.Piani(1).VentoY = true;
  std::vector<int> angoli;
  TabellaFasiStatiche t;
  t.fasi = TabellaFasiStatichePredefinita().fasi;
  t.Imposta(PassoStatico::DistribuzioneVento, [&](Sessione&, Calcolo& c, int16_t) { angoli.push_back(c.AngoloAnalisi); });
  Esegui(&t);
  ASSERT_EQ(s().CodiceMessaggio, 0);
  // Angles run from 0 to 179; 180° is not a pass of its own.
  ASSERT_EQ(angoli.size(), 180u);
  EXPECT_EQ(angoli.front(), 0);
  EXPECT_EQ(angoli.back(), 179);
  // The axis is named at 0° and 90° alone; at 45° the caption carries just the angle.
  EXPECT_EQ(DidascaliaPassataVento("Piano 2: ", 0), "Piano 2: Vento ( X ) [ 0° ] ");
  EXPECT_EQ(DidascaliaPassataVento("Piano 2: ", 45), "Piano 2: Vento [ 45° ] ");
}

TEST_F(AnalisiStatica, AFailureInAWindPassPutsWallsFlagsAndOptionBack) {
  CaricaPiani("Casa-Nuova", 1);
  s().modello.Piani(1).VentoX = true;
  s().modello.Piani(1).VentoY = false;
  s().modello.Piani(1).SenzaMuratura = true;
  // The run reads its options from Pc.txt.
  s().OpzioniCalcolo(15) = false;
  // Setting the option in the session is not enough: the run would overwrite it with the value on
  // file, so false has to be written first.
  ASSERT_TRUE(ScriviParametriCalcolo(s()));
  bool opzione15 = false;
  TabellaFasiStatiche t;
  t.fasi = TabellaFasiStatichePredefinita().fasi;
  t.Imposta(PassoStatico::RotazionePiano, [](Sessione& s, Calcolo&, int16_t) {
    // Displaces the walls so that the model comparison after the failure can tell whether they
    // were put back.
    for (Parete& p : s.modello.Pareti) p.Yg += 5;
  });
  t.Imposta(PassoStatico::DistribuzioneVento, [&](Sessione& s, Calcolo& c, int16_t) {
    opzione15 = s.OpzioniCalcolo(15);
    // Throws in the second pass, when the flags are already swapped and VentoY is true; a throw at
    // 0° would leave nothing swapped to restore. The driver has to turn the exception into a code
    // and a message.
    if (c.AngoloAnalisi == 90) throw ErroreRunTime(ErrDivisioneZero);
  });
  // The driver does not classify the floors (the command does): the mark set here stays.
  Esegui(&t);
  ControllaFallimento();
  EXPECT_TRUE(opzione15) << "set while a floor without masonry is checked";
  EXPECT_FALSE(s().OpzioniCalcolo(15));
  EXPECT_FALSE(s().modello.Piani(1).VentoY);
  ASSERT_EQ(Messaggi().size(), 1u);
  EXPECT_NE(Messaggi()[0].find("Distribuzione Azione Vento sulle Pareti"), std::string::npos) << Messaggi()[0];
}

TEST_F(AnalisiStatica, ASeismicRunTakesOverTheRunInCentimetres) {
  CaricaPiani("Casa-Nuova", 1);
  s().SismicaRichiesta = true;
  Esegui();
  ASSERT_EQ(s().CodiceMessaggio, 0);
  ASSERT_TRUE(calcolo);
  EXPECT_TRUE(calcolo->Conversione.Convertito);
  // The model is still in centimetres while the returned object lives, so a wall length reads 100
  // times the one before the run.
  EXPECT_EQ(s().modello.Pareti(1).Lx, prima.Pareti(1).Lx * 100);
  EXPECT_TRUE(ui().Eventi(EventoUI::Tipo::AvanzamentoChiudi).empty()) << "the frame stays open";
  // Destroying the returned object is what brings the model back to metres; the comparison below
  // would fail if made before this.
  calcolo.reset();
  EXPECT_TRUE(s().modello == test::ModelloAttesoDopoAnalisi(prima, s().modello));
}

}  // namespace
}  // namespace rasolt
