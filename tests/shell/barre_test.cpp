/*
 * Tests the tool bars as plain data. LeggiFileBarre fills the button tables in BarreStrumenti;
 * ImpostaPulsantiBarre combines these tables, the enabled flags and the settings with a given look
 * and returns a new one; AggiornaBarreStrumenti does the refresh from the session and the drawing
 * state. Tests that expect an image or a tooltip from the button files have to load the tables
 * before they ask for the look. Bars and buttons are counted from 1.
 */
#include "model/stato_finestre.h"
#include "shell/barre.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "drawing/stato_disegno.h"
#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt::test {
namespace {

namespace fs = std::filesystem;

class Barre : public ::testing::Test {
 protected:
  Sessione& s() { return amb.s(); }
  std::string Impostazioni() { return s().PercorsoFiles + kFileImpostazioniBarre; }
  // The bars after a refresh with the session's state.
  AspettoBarre Aggiornate() { return AggiornaBarreStrumenti(s(), d, barre, BarreCostruite()); }
  Ambiente amb;
  StatoDisegno d;
  BarreStrumenti barre;
};

TEST_F(Barre, SettingsMissingDamagedAndWrittenBack) {
  const ImpostazioniBarre predefinite;
  ASSERT_FALSE(fs::exists(Impostazioni()));
  const ImpostazioniBarre mancante = LeggiImpostazioniBarre(s().PercorsoFiles);
  EXPECT_EQ(mancante, predefinite);
  for (int b = 1; b <= kNumBarre; ++b) EXPECT_TRUE(mancante.BarreVisibili[b]);
  EXPECT_TRUE(mancante.DisabilitatiAttenuati);
  EXPECT_FALSE(mancante.SoloPulsantiAbilitati || mancante.StilePulsanti3D || mancante.SeparatoriLineetta);

  ImpostazioniBarre scelte;
  scelte.BarreVisibili[BarraModifica] = false;
  scelte.BarreVisibili[BarraVarie] = false;
  scelte.SoloPulsantiAbilitati = true;
  scelte.DisabilitatiAttenuati = false;
  scelte.SeparatoriLineetta = true;
  ScriviImpostazioniBarre(s().PercorsoFiles, scelte);
  const std::vector<std::string> righe = Righe(LeggiByte(Impostazioni()));
  // Seven lines for the bars in their order, then four for the options; true is written as -1 and
  // false as 0.
  ASSERT_EQ(righe.size(), 11u);
  EXPECT_EQ(righe[0], "\"Standard\",-1");
  EXPECT_EQ(righe[1], "\"Modifica\",0");
  EXPECT_EQ(righe[2], "\"Grafica: Visualizzazione I\",-1");
  // The accented letter is the single byte E0, as in Latin-1; in UTF-8 it would take two bytes and
  // the comparison would fail.
  EXPECT_EQ(righe[8], "\"Disabilitati in luminosit\xe0 ridotta\",0");
  EXPECT_EQ(righe[10], "\"Stile separatori (0=spazio pulsante, -1=lineetta)\",-1");
  EXPECT_EQ(LeggiImpostazioniBarre(s().PercorsoFiles), scelte);

  // Cut short, or a flag that is no number: the file goes and the defaults come.
  for (const char* danneggiato : {"\"Standard\",0\r\n\"Modifica\",0\r\n", "\"Standard\",si\r\n"}) {
    ScriviByte(Impostazioni(), danneggiato);
    // The first text has two good lines with 0, yet neither bar may end up hidden: a file that
    // fails part way contributes nothing.
    EXPECT_EQ(LeggiImpostazioniBarre(s().PercorsoFiles), predefinite) << danneggiato;
    EXPECT_FALSE(fs::exists(Impostazioni()));
  }
}

TEST_F(Barre, TheShippedButtonFilesHoldTheBuiltLook) {
  LeggiFileBarre(s().PercorsoFiles, barre);
  // Buttons on each bar; the 0 fills the place before bar 1.
  const int righe[] = {0, 41, 31, 30, 27, 23, 21, 20};
  for (int b = 1; b <= kNumBarre; ++b) {
    // Stops here on a wrong size, since the loop below reads up to the expected count.
    ASSERT_EQ(barre.Tabelle[b].Fine(), righe[b]);
    for (int i = 1; i <= righe[b]; ++i) {
      EXPECT_EQ(barre.Tabelle[b](i), AspettoCostruito(b, i)) << kFileBarre[b] << " line " << i;
      EXPECT_NE(barre.Tabelle[b](i).Immagine, 0);
    }
  }
  EXPECT_EQ(AspettoCostruito(BarraStandard, 7).Suggerimento, "Salva progetto");
  EXPECT_EQ(AspettoCostruito(BarraVarie, 22).Suggerimento, "Applica alla parete (NTC 08)");
}

TEST_F(Barre, AButtonFileMissingOrShortLeavesTheRestOfItsBarEmpty) {
  fs::remove(s().PercorsoFiles + "TbTop2.txt");
  // The third line breaks off inside its image number and has no tooltip, so the button stays
  // empty as a whole instead of taking the 14.
  ScriviByte(s().PercorsoFiles + "TbRight.txt", "1,140,\"Finestra Progetto\"\r\n2,141,\"Finestra Piani\"\r\n3,14");
  LeggiFileBarre(s().PercorsoFiles, barre);
  EXPECT_EQ(barre.Tabelle[BarraModifica](4), PulsanteFile{});
  EXPECT_EQ(barre.Tabelle[BarraGestioneFinestre](2).Suggerimento, "Finestra Piani");
  EXPECT_EQ(barre.Tabelle[BarraGestioneFinestre](3), PulsanteFile{});
  EXPECT_EQ(barre.Tabelle[BarraGestioneFinestre](21), PulsanteFile{});
  // The bars after them are read all the same.
  EXPECT_EQ(barre.Tabelle[BarraVarie](1).Suggerimento, "Sezione Circolare");
}

TEST_F(Barre, ADisabledButtonWithoutDimmingShowsTheBlankImageNoTooltipReleased) {
  LeggiFileBarre(s().PercorsoFiles, barre);
  barre.Impostazioni.DisabilitatiAttenuati = false;
  // Of the two buttons looked at, 6 is enabled here; 5 stays at its default and is the disabled
  // one.
  barre.Abilitati[BarraStandard](6) = true;
  AspettoBarre a = BarreCostruite();
  // The look passed in has the disabled button pressed, so the released state below comes from the
  // call.
  a[BarraStandard](5).Premuto = true;
  a = ImpostaPulsantiBarre(barre, a);
  const AspettoPulsante& spento = a[BarraStandard](5);
  EXPECT_FALSE(spento.Abilitato);
  EXPECT_EQ(spento.Immagine, kImmagineVuota);
  EXPECT_EQ(spento.Suggerimento, "");
  EXPECT_FALSE(spento.Premuto);
  EXPECT_TRUE(spento.Visibile);
  const AspettoPulsante& acceso = a[BarraStandard](6);
  EXPECT_TRUE(acceso.Abilitato);
  EXPECT_EQ(acceso.Immagine, 2);
  EXPECT_EQ(acceso.Suggerimento, "Apri progetto");
  // Dimmed instead, the disabled button keeps its image and its tooltip.
  barre.Impostazioni.DisabilitatiAttenuati = true;
  const AspettoBarre attenuate = ImpostaPulsantiBarre(barre, BarreCostruite());
  EXPECT_EQ(attenuate[BarraStandard](5).Immagine, 1);
  EXPECT_EQ(attenuate[BarraStandard](5).Suggerimento, "Nuovo progetto");
}

TEST_F(Barre, OnlyEnabledButtonsHidesGapsAndDisabledButKeepsTheIndicators) {
  LeggiFileBarre(s().PercorsoFiles, barre);
  barre.Impostazioni.SoloPulsantiAbilitati = true;
  for (int i : {5, 6, 7}) barre.Abilitati[BarraStandard](i) = true;
  const AspettoBarre a = ImpostaPulsantiBarre(barre, BarreCostruite());
  std::vector<int> visibili;
  for (int i = 1; i <= 41; ++i)
    if (a[BarraStandard](i).Visibile) visibili.push_back(i);
  // 1 to 3 have no enabled flag set and remain all the same: they are the indicators, while the
  // disabled buttons from 8 on are gone.
  EXPECT_EQ(visibili, (std::vector<int>{1, 2, 3, 5, 6, 7}));
  // The drawing bars offer every button; only their gaps go.
  EXPECT_TRUE(a[BarraVisualizzazione1](1).Visibile);
  EXPECT_FALSE(a[BarraVisualizzazione1](16).Visibile);
  // This button was not enabled in barre.Abilitati either; its bar is one of those that offer
  // every button.
  EXPECT_TRUE(a[BarraVarie](11).Abilitato);
  EXPECT_FALSE(a[BarraVarie](14).Visibile);
}

TEST_F(Barre, GapsAreBlankTilesOrSeparatorLines) {
  const AspettoBarre tessere = ImpostaPulsantiBarre(barre, BarreCostruite());
  const AspettoPulsante& t = tessere[BarraModifica](5);
  EXPECT_FALSE(t.Abilitato);
  EXPECT_FALSE(t.Separatore);
  EXPECT_TRUE(t.Spunta);
  EXPECT_EQ(t.Immagine, kImmagineVuota);
  barre.Impostazioni.SeparatoriLineetta = true;
  // Built from the same starting look as the tiles, so the differences come from
  // SeparatoriLineetta alone.
  const AspettoBarre linee = ImpostaPulsantiBarre(barre, BarreCostruite());
  EXPECT_TRUE(linee[BarraModifica](5).Separatore);
  EXPECT_EQ(linee[BarraModifica](5).Immagine, 0);
  EXPECT_FALSE(linee[BarraModifica](6).Separatore);
}

TEST_F(Barre, TheAnalysisIndicatorFollowsTheResults) {
  // The two analyses share image 194 and differ in the tooltip; when both are current, the seismic
  // one is named.
  struct Caso {
    bool statica, sismica;
    int16_t immagine;
    const char* suggerimento;
  } casi[] = {
      {true, true, 191, "Analisi NON eseguita"},
      {false, true, 194, "Analisi Statica eseguita"},
      {false, false, 194, "Analisi Sismica eseguita"},
  };
  for (const Caso& c : casi) {
    s().RisultatiStaticaNonValidi = c.statica;
    s().RisultatiSismicaNonValidi = c.sismica;
    const AspettoBarre a = Aggiornate();
    EXPECT_EQ(a[BarraStandard](3).Immagine, c.immagine);
    EXPECT_EQ(a[BarraStandard](3).Suggerimento, c.suggerimento);
    EXPECT_TRUE(a[BarraStandard](3).Abilitato);
  }
  s().SistemaMisuraSI = true;
  EXPECT_EQ(Aggiornate()[BarraStandard](2).Immagine, kImmagineSistemaSI);
}

TEST_F(Barre, PressedStatesFollowTheState) {
  s().Finestre().StatiFinestre(FinNavigatore).Aperta = true;
  s().Disegno.OpzioniDisegno(26) = true;  // "Evidenzia"
  s().Disegno.OpzioniDisegno(48) = true;  // "Coefficienti 'C': Verifica"
  s().Disegno.OpzioniRappresentazione(2) = true;
  s().Finestre().OpzioneRicorsi = true;
  // The measuring button needs the 2D window to show as pressed; below, just the active window
  // changes, and the button is released while DistanzaFraPunti is still true.
  d.FinestraGraficaAttiva = kFinestra2D;
  d.DistanzaFraPunti = true;
  const AspettoBarre a = Aggiornate();
  EXPECT_TRUE(a[BarraModifica](4).Premuto);
  EXPECT_EQ(a[BarraModifica](4).Suggerimento, "Chiudi Navigatore");
  EXPECT_TRUE(a[BarraVisualizzazione1](11).Premuto);
  EXPECT_TRUE(a[BarraVisualizzazione2](22).Premuto);
  EXPECT_TRUE(a[BarraVisualizzazione2](25).Premuto);  // axonometry
  EXPECT_TRUE(a[BarraElaborazioni](23).Premuto);
  EXPECT_TRUE(a[BarraElaborazioni](17).Premuto);
  EXPECT_FALSE(a[BarraElaborazioni](15).Premuto);
  EXPECT_TRUE(a[BarraVarie](17).Premuto);
  EXPECT_TRUE(a[BarraVarie](11).Premuto);  // "Disegna Tutto" at start
  // The 3D window has no measuring tools.
  d.FinestraGraficaAttiva = kFinestra3D;
  EXPECT_FALSE(Aggiornate()[BarraVisualizzazione1](11).Premuto);
}

TEST_F(Barre, VarieKeepsTheLookOfItsLastTwoButtons) {
  LeggiFileBarre(s().PercorsoFiles, barre);
  // With dimming off, a disabled button loses its tooltip, as the fifth of the standard bar does;
  // the last two of this bar have to keep theirs.
  barre.Impostazioni.DisabilitatiAttenuati = false;
  const AspettoBarre a = ImpostaPulsantiBarre(barre, BarreCostruite());
  EXPECT_EQ(a[BarraVarie](21).Suggerimento, "Intonaco armato (NTC 08)");
  EXPECT_EQ(a[BarraVarie](22).Suggerimento, "Applica alla parete (NTC 08)");
  EXPECT_TRUE(a[BarraVarie](20).Abilitato);
}

}  // namespace
}  // namespace rasolt::test
