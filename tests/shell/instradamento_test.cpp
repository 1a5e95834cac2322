/*
 * Checks how a toolbar click becomes a command. Instrada takes a bar, a button and a window
 * number, reads the session and the drawing state, and gives a Comando that the table compares
 * with the expected one. Floor buttons depend on the current wall and slab floors, a few others on
 * the drawing state. The second test covers FinestraInstradamento, which replaces the navigator by
 * the session's command window before a click is routed.
 */
#include "model/stato_finestre.h"
#include "shell/instradamento.h"

#include <gtest/gtest.h>

#include "drawing/stato_disegno.h"
#include "shell/barre.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt::test {
namespace {

using Tipo = Comando::Tipo;

// Expected command that runs a named procedure of a window; the argument stays 0 where the button
// passes none.
Comando P(int finestra, const char* procedura, int argomento = 0) {
  return {Tipo::Procedura, AzioneShell::Nessuna, finestra, procedura, argomento};
}
// Expected shell action. Window, procedure and argument are filled only where the action carries
// them: S(AzioneShell::DisegnaTutto) means window 0, no procedure, argument 0.
Comando S(AzioneShell azione, int finestra = 0, const char* procedura = "", int argomento = 0) {
  return {Tipo::Shell, azione, finestra, procedura, argomento};
}
// Sets only the type, so a button that does not apply is expected to leave the other fields at
// Comando's defaults.
Comando NA() {
  Comando c;
  c.tipo = Tipo::NonApplicabile;
  return c;
}

TEST(Instradamento, EachButtonByWindow) {
  Ambiente amb;
  Sessione& s = amb.s();
  StatoDisegno d;
  // With three floors, going up from floor 3 is stopped and Ultimo Piano passes 3 as its argument.
  s.modello.Edificio.NumPiani = 3;
  struct Caso {
    const char* descrizione;
    int barra, pulsante, w;
    // Walls and slabs have separate current floors, and the window decides which one a floor
    // button starts from. From floor 1 the slabs can go down to 0, the foundation level, while the
    // walls stop at 1.
    int16_t pianoPareti, pianoSolai;
    // Outcomes that run nothing differ: NA() where the button has no meaning for the window,
    // Tipo::Nessuno with the procedure still named where the floor limit stops the move, and a
    // default Comando for an indicator.
    Comando atteso;
  } casi[] = {
      {"Fondazioni from the walls window", BarraStandard, 29, FinPareti, 1, 1, NA()},
      {"Piano Superiore, walls on floor 1", BarraStandard, 25, FinPareti, 1, 1, P(FinPareti, "SpostaPareti", 2)},
      {"Piano Superiore, walls on the last floor", BarraStandard, 25, FinPareti, 3, 1,
       {Tipo::Nessuno, AzioneShell::Nessuna, FinPareti, "SpostaPareti", 0}},
      {"Piano Inferiore never takes the walls below 1", BarraStandard, 26, FinPareti, 1, 1,
       {Tipo::Nessuno, AzioneShell::Nessuna, FinPareti, "SpostaPareti", 0}},
      {"Piano Inferiore, slabs on floor 1", BarraStandard, 26, FinSolai, 1, 1, P(FinSolai, "SpostaSolai", 0)},
      {"Piano 1, slabs on the foundation level", BarraStandard, 28, FinSolai, 1, 0, P(FinSolai, "SpostaSolai", 1)},
      {"Ultimo Piano, slabs", BarraStandard, 27, FinSolai, 1, 1, P(FinSolai, "SpostaSolai", 3)},
      {"a floor button in the project window", BarraStandard, 25, FinProgetto, 1, 1, NA()},
      {"a floor button in a drawing window", BarraStandard, 26, FinGrafica3D, 1, 1,
       S(AzioneShell::PianoGrafica, FinGrafica3D, "", 26)},
      {"the unit system", BarraStandard, 2, FinPareti, 1, 1, S(AzioneShell::Messaggio, 0, "", -99)},
      {"an indicator", BarraStandard, 3, FinProgetto, 1, 1, {}},
      {"open", BarraStandard, 6, FinPareti, 1, 1, P(FinProgetto, "AperturaFile")},
      {"import foundations", BarraStandard, 11, FinProgetto, 1, 1, P(FinProgetto, "ImportaDallEsterno", 0)},
      {"undo in the project window", BarraModifica, 6, FinProgetto, 1, 1,
       S(AzioneShell::Annulla, FinProgetto, "AnnullaRipristinaEdificio")},
      {"undo in the walls window", BarraModifica, 6, FinPareti, 1, 1,
       S(AzioneShell::Annulla, FinPareti, "AnnullaRipristinaPareti")},
      {"redo in the 2D window reloads the building", BarraModifica, 7, FinGrafica2D, 1, 1,
       S(AzioneShell::Ripristina, FinProgetto, "AnnullaRipristinaEdificio")},
      {"undo in the report window", BarraModifica, 6, FinRelazione, 1, 1, NA()},
      {"select, walls (and the vertex window)", BarraModifica, 8, FinPareti, 1, 1, P(FinPareti, "mnuModificaSeleziona_Click")},
      {"select, slabs", BarraModifica, 8, FinSolai, 1, 1, P(FinSolai, "mnuModificaSelezionaTutti_Click")},
      {"select, 2D", BarraModifica, 8, FinGrafica2D, 1, 1, P(FinGrafica2D, "SelezionaFinestra")},
      {"select, project", BarraModifica, 8, FinProgetto, 1, 1, NA()},
      {"add a row, materials table", BarraModifica, 20, FinTabMat, 1, 1, P(FinTabMat, "AggiungiTabMat")},
      {"add rows, foundations", BarraModifica, 21, FinFondazioni, 1, 1, P(FinFondazioni, "AggiungiFondazioni", 0)},
      {"copy, text viewer", BarraModifica, 29, FinTestoVario, 1, 1, P(FinTestoVario, "mnuOpzioniCopia_Click")},
      {"stretch, slabs", BarraModifica, 14, FinSolai, 1, 1, NA()},
      {"the navigator", BarraModifica, 4, FinProgetto, 1, 1, S(AzioneShell::Navigatore, FinNavigatore)},
      {"the walls window", BarraGestioneFinestre, 3, FinProgetto, 1, 1, S(AzioneShell::MostraFinestra, FinPareti)},
      {"the slab-type table", BarraGestioneFinestre, 9, FinProgetto, 1, 1, S(AzioneShell::MostraFinestra, FinTabSol)},
      {"reinforcements", BarraGestioneFinestre, 4, FinProgetto, 1, 1, P(FinPareti, "mnuFinestraRinforzi_Click")},
      {"legend of the report", BarraGestioneFinestre, 12, FinRelazione, 1, 1, P(FinRelazione, "LegendaRelazione")},
      {"legend of the 2D window", BarraGestioneFinestre, 12, FinProgetto, 1, 1, P(FinGrafica2D, "Legenda2D")},
      {"lengthen", BarraGestioneFinestre, 18, FinSolai, 1, 1, S(AzioneShell::Allunga, FinSolai)},
      {"grid picture of the floors", BarraGestioneFinestre, 21, FinPiani, 1, 1,
       S(AzioneShell::CopiaImmagineTabella, FinPiani)},
      {"grid picture of the project window", BarraGestioneFinestre, 21, FinProgetto, 1, 1, {}},
      {"good mortar, whatever the window", BarraVarie, 15, FinProgetto, 1, 1, P(FinPareti, "mnuOpzioniMalta_Click")},
      {"circular section, foundations", BarraVarie, 1, FinFondazioni, 1, 1,
       P(FinFondazioni, "mnuEditCircolare_Click")},
      {"bearing panel, foundations", BarraVarie, 3, FinFondazioni, 1, 1, NA()},
      {"draw everything", BarraVarie, 11, FinProgetto, 1, 1, S(AzioneShell::DisegnaTutto)},
      {"elevation", BarraVarie, 13, FinProgetto, 1, 1, P(FinGrafica3D, "ImmagineProspetto")},
      {"a drawing bar", BarraElaborazioni, 18, FinGrafica2D, 1, 1, S(AzioneShell::BarraGrafica, 0, "", 18)},
  };
  for (const Caso& c : casi) {
    // Both floors are set again for each row, so no row depends on the one before it.
    s.PianoPareti = c.pianoPareti;
    s.PianoSolai = c.pianoSolai;
    EXPECT_EQ(Instrada(c.barra, c.pulsante, c.w, s, d), c.atteso) << c.descrizione;
  }
  // The project window has no legend of its own, so the active drawing window gets the request: 2D
  // in the table's row, 3D after this change.
  d.FinestraGraficaAttiva = kFinestra3D;
  EXPECT_EQ(Instrada(BarraGestioneFinestre, 12, FinProgetto, s, d), P(FinGrafica3D, "Legenda3D"));
  d.FinestraGraficaAttiva = kFinestra2D;
  // Same button and window as the "select, 2D" row, which gave SelezionaFinestra; the
  // single-selection flag switches the procedure.
  d.SelezioneSingola = true;
  EXPECT_EQ(Instrada(BarraModifica, 8, FinGrafica2D, s, d), P(FinGrafica2D, "SelezionaSingola"));
}

TEST(Instradamento, TheNavigatorPassesItsTargetButForItsOwnLayout) {
  Ambiente amb;
  // A window other than the two passed in below, so each result shows whether it came from the
  // argument or from here.
  amb.s().Finestre().FinestraComando = FinPareti;
  EXPECT_EQ(FinestraInstradamento(BarraModifica, 8, FinProgetto, amb.s()), FinProgetto);
  EXPECT_EQ(FinestraInstradamento(BarraModifica, 8, FinNavigatore, amb.s()), FinPareti);
  EXPECT_EQ(FinestraInstradamento(BarraGestioneFinestre, 16, FinNavigatore, amb.s()), FinPareti);
  // These three keep the navigator itself as target, so that they change its own place; button 16
  // next to them still goes to the command window.
  for (int p : {17, 18, 19}) EXPECT_EQ(FinestraInstradamento(BarraGestioneFinestre, p, FinNavigatore, amb.s()), FinNavigatore);
}

}  // namespace
}  // namespace rasolt::test
