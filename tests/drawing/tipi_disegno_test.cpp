#include "drawing/tipi_disegno.h"

#include <gtest/gtest.h>

#include "drawing/disegno_prova.h"
#include "model/opzioni_disegno.h"

namespace rasolt::test {
namespace {

TEST(TabellaTipiDisegno, NomiBasiEGruppi) {
  int conNome = 0;
  for (int16_t t = 1; t <= kNumTipiDisegno; ++t) conNome += *NomeTipoDisegno(t) != 0;
  EXPECT_EQ(conNome, 77);  // the ten codes without a name are never drawn
  EXPECT_STREQ(NomeTipoDisegno(31), "Por Lesioni ");
  EXPECT_STREQ(NomeTipoDisegno(66), NomeTipoDisegno(20));
  EXPECT_STREQ(NomeTipoDisegno(0), "");
  EXPECT_STREQ(NomeTipoDisegno(88), "");
  EXPECT_EQ(TipoDisegnoBase(46), 15);
  EXPECT_EQ(TipoDisegnoBase(70), 0);
  EXPECT_EQ(GruppoDi(47), GruppoDisegno::DiagrammaForze);
  EXPECT_EQ(GruppoDi(37), GruppoDisegno::Curva);
  EXPECT_EQ(GruppoDi(40), GruppoDisegno::Immagine);
}

class TipiDisegno : public ProvaDisegno {
 protected:
  OpzioniDisegnoProgetto& o = s.Disegno;
  void SetUp() override {
    s.RisultatiStaticaNonValidi = false;
    s.RisultatiSismicaNonValidi = false;
    ImpostaGruppo(o.OpzioniRappresentazione, 1);
  }
  int16_t Adegua(int16_t tipo, int16_t finestra = kFinestra2D) {
    d.FinestraGraficaAttiva = finestra;
    AdeguaTipoDisegno(s, d, tipo);
    return tipo;
  }
};

TEST_F(TipiDisegno, CombinazioneNelCampoDelTipo) {
  struct Caso {
    int16_t tipo, combinazione, attesa;
  };
  const Caso casi[] = {{6, 4, 0}, {4, 3, 3}, {7, 4, 4}, {8, 5, 0}, {17, 2, 5}, {49, 0, 5}, {40, 2, 2}, {11, 6, 6}};
  for (const Caso& c : casi) {
    o.CombinazioneCarico = c.combinazione;
    AdeguaCombinazioneCarico(s, c.tipo);
    EXPECT_EQ(o.CombinazioneCarico, c.attesa) << c.tipo;
  }
}

TEST_F(TipiDisegno, TipoPredefinitoDelPiano) {
  t.VerificheSolo({17, 24});
  int16_t tipo = 40;
  ImpostaTipoDisegnoPiano(s, d, 1, tipo);
  EXPECT_EQ(tipo, 17);
  t.VerificheSolo({});
  tipo = 40;
  ImpostaTipoDisegnoPiano(s, d, 1, tipo);
  EXPECT_EQ(tipo, 40);
  s.modello.Piani(1).SenzaMuratura = true;
  ImpostaTipoDisegnoPiano(s, d, 1, tipo);
  EXPECT_EQ(tipo, 25);
}

TEST_F(TipiDisegno, RisoluzioneDelTipo) {
  // Resistance domain in the 3D window: the check itself, representation back to 1.
  ImpostaGruppo(o.OpzioniRappresentazione, 5);
  EXPECT_EQ(Adegua(29, kFinestra3D), 17);
  EXPECT_TRUE(o.OpzioniRappresentazione(1));
  EXPECT_EQ(o.TipoDisegno3D, 17);
  // Cracks in the 2D window.
  ImpostaGruppo(o.OpzioniRappresentazione, 3);
  EXPECT_EQ(Adegua(31), 17);
  EXPECT_EQ(o.TipoDisegno2D, 17);
  // Cracks in the 3D window keep the type: no 3D fill, the check limit state.
  ImpostaGruppo(o.OpzioniRappresentazione, 3);
  o.OpzioniDisegno(31) = true;
  EXPECT_EQ(Adegua(17, kFinestra3D), 31);
  EXPECT_FALSE(o.OpzioniDisegno(31));
  EXPECT_EQ(o.LetteraStatoLimite, "V");
  // Reinforced masonry forces in an ordinary-masonry building: the diagram of the last
  // analysis that applies.
  t.VerificheSolo({17, 22, 25});
  s.modello.Edificio.MuraturaOrdinaria = true;
  ImpostaGruppo(o.OpzioniRappresentazione, 0);
  EXPECT_EQ(Adegua(49), 27);
  // PorFlex: ultimate state when none of ultimate, collapse, check is on.
  ImpostaGruppo(o.OpzioniRappresentazione, 1);
  ImpostaGruppo(o.OpzioniStatoLimite, 0);
  EXPECT_EQ(Adegua(18), 18);
  EXPECT_TRUE(o.OpzioniStatoLimite(2));
  EXPECT_EQ(o.LetteraStatoLimite, "U");
  o.RappresentaRigidezze = true;
  EXPECT_EQ(Adegua(18), 77);
  o.RappresentaRigidezze = false;
  EXPECT_EQ(Adegua(77), 18);
  // Values variants and foundation floors.
  o.RappresentaValori = true;
  EXPECT_EQ(Adegua(70), 61);
  EXPECT_EQ(Adegua(15), 63);
  EXPECT_EQ(Adegua(16), 64);
  EXPECT_EQ(Adegua(3), 3);
  EXPECT_EQ(s.PianoGrafica2D, 0);
  Adegua(40);
  EXPECT_EQ(s.PianoGrafica2D, 1);
  o.OpzioniDisegno(27) = true;
  d.VersoDirezione = -1;
  Adegua(40);
  EXPECT_EQ(d.Finestra2D.SpessoreLinee, 2);
  EXPECT_EQ(d.VersoDirezione, 1);
}

TEST_F(TipiDisegno, ValidazioneDeiTipiDelleFinestre) {
  // Seismic results out of date: 2D 17 becomes 41, 3D 3 stays while check 3 was run.
  t.VerificheSolo({3, 17});
  s.modello.Piani(1).PianoRigido = true;
  s.RisultatiSismicaNonValidi = true;
  o.TipoDisegno2D = 17;
  o.TipoDisegno3D = 3;
  ControllaTipoDisegno(s);
  EXPECT_EQ(o.TipoDisegno2D, 41);
  EXPECT_EQ(o.TipoDisegno3D, 3);

  struct Caso {
    int16_t tipo, atteso;
  };
  s.RisultatiSismicaNonValidi = false;
  t.VerificheSolo({18});
  const Caso casi[] = {
      {37, 37},  // PorFlex alone suffices
      {17, 41},  // Por not run
      {11, 41},  // check 11 not run
      {40, 40},  // data: no test
      {15, 41},  // rigid D.M. '87 needs option 3
      {86, 86},
  };
  for (const Caso& c : casi) {
    o.TipoDisegno2D = c.tipo;
    ControllaTipoDisegno(s);
    EXPECT_EQ(o.TipoDisegno2D, c.atteso) << c.tipo;
  }
  s.RisultatiStaticaNonValidi = true;
  o.TipoDisegno2D = 3;
  ControllaTipoDisegno(s);
  EXPECT_EQ(o.TipoDisegno2D, 42);
}

TEST_F(TipiDisegno, TitoloEDidascalia) {
  s.PianoGrafica2D = 2;
  ImpostaGruppo(o.OpzioniStatoLimite, 2);
  o.DirezioneSismicaX = true;
  o.CombinazioneCarico = 5;
  ImpostaTitoloDisegno(s, d, 17);
  EXPECT_EQ(d.TitoloDisegno, "Por Ult. p.2° - 0° [0°N] - Comb.1");
  EXPECT_EQ(d.Finestra2D.Didascalia, " Por Ult. p.2° - 0° [0°N] - Comb.1");

  s.ParametriCalcolo(12) = 30;
  s.ParametriCalcolo(15) = 90;
  o.DirezioneSismicaX = false;
  o.CombinazioneCarico = 3;
  d.Finestra2D.PrefissoTitolo = "Allineamento X1";
  ImpostaTitoloDisegno(s, d, 46);  // forces diagram: no floor
  EXPECT_EQ(d.TitoloDisegno, "Rig.'87 Forze e Coeff. - 120° [330°N-NW] - Comb.B");
  EXPECT_EQ(d.Finestra2D.Didascalia, " " + d.TitoloDisegno + " [Allineamento X1]");

  d.ValoriGlobali.AngoloAssiPrincipali = 10.7f;
  d.VersoDirezione = -1;
  o.DirezioneSismicaX = true;
  s.PianoGrafica2D = 0;
  ImpostaTitoloDisegno(s, d, 11);
  EXPECT_EQ(d.TitoloDisegno, "Sismica Fond. : - Csi [80°E-NE]");

  d.GenerazioneAutomatica = true;
  ImpostaTitoloDisegno(s, d, 40);
  EXPECT_EQ(t.ui().UltimoStato(), "Generazione automatica disegno (2D): Pareti (Tipologia)");
}

}  // namespace
}  // namespace rasolt::test
