/*
 * Tests that project files in older layouts load into the current model. One part writes a session
 * in the layout of a chosen version and reads it back; the result is compared with the same
 * session after functions here have replaced whatever that version cannot hold with the reader's
 * defaults. Another part loads a stored file of version 300, the oldest layout. The remaining
 * tests go through the full load and check messages, result files and the state kept after a
 * refusal. Reading overwrites the session, so the building has to be built again before each
 * round.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "model/allineamenti_calcolo.h"
#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/interventi.h"
#include "model/librerie.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_carica.h"
#include "model/progetto_formato.h"
#include "model/progetto_lettura.h"
#include "model/progetto_parametri.h"
#include "model/progetto_scrittura.h"
#include "model/progetto_versioni.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/cartelle.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using test::ScriviByte;

// The palette index of an RGB colour of the 16-colour palette.
int IndiceTavolozza(int32_t colore) {
  // Returns the first index whose colour matches, so a palette colour survives the trip from RGB
  // to index and back.
  for (int i = 0; i < 16; ++i)
    if (ColoreTavolozza(i) == colore) return i;
  // ADD_FAILURE marks the test as failed without stopping it, so a value must still be returned
  // for the caller to go on with.
  ADD_FAILURE() << "colour " << colore << " is not in the palette";
  return 0;
}

// Writes the session's project as a file of version `v` would hold it: without the archive
// line before 400, line 3 after 200800, the system lines from 200901, walls and foundations as
// rectangles before 400, no foundation code up to 429, the calculation block, drawing options
// and sections of each version. Up to 319 `conOpzione27` says whether option 27 is in the file.
void ScriviComeVersione(const Sessione& s, int32_t v, const std::string& percorso, bool conOpzione27 = true) {
  const Modello& m = s.modello;
  ScrittoreTesto w(percorso);
  // The date is fixed because the round-trip test expects the same text back from version 400 on.
  if (v >= 400) w.Riga("Data e Ora di archiviazione: ( 01/02/2003 - 04:05:06 )");
  // Numbers below 200605 get a leading zero: 310 becomes 0310 and 430 becomes 0430, while 200605
  // stays as it is.
  w.Riga("Dati RSL Versione " + (v >= 200605 ? std::to_string(v) : "0" + std::to_string(v)));
  if (v > 200800) w.Riga();
  if (v >= 200901) {
    w.Riga("Sistema operativo: Windows XP");
    w.Riga(" Versione: 5.1.2600");
    w.Riga(" Service Pack: Service Pack 3");
    w.Riga(" Modalità di esecuzione: modalità normale");
  }
  w.Riga("COMMENTO");
  w.Riga(m.CommentoProgetto);
  w.Riga("DATI EDIFICIO");
  w.Voci({m.Edificio.Nuovo, m.Edificio.NumPiani});
  w.Riga("DATI PIANI");
  for (int k = 0; k <= m.NumPiani(); ++k) {
    const Piano& p = m.Piani(k);
    // Files before 400 hold this flag with the opposite meaning. Floor 1 of the test building has
    // it false, so a 399 file says true there and the reader has to turn it back.
    const bool pressoflessione = v < 400 ? !p.PressoflessioneComplanare : p.PressoflessioneComplanare;
    w.Voci({static_cast<int16_t>(k), p.NumPareti, p.NumSolai, p.Altezza, p.SpessoreSolaio, p.CaricoG, p.CaricoGDef,
            p.CaricoQ, p.CaricoQDef, p.CoeffS, p.ForzaSismica, p.ForzaSismicaDef, p.DimensioneMax,
            p.DimensioneMaxDef, p.DimensioneMin, p.DimensioneMinDef, p.VentoX, p.VentoY, p.PianoRigido, p.Metodo,
            pressoflessione});
  }
  w.Riga("DATI PARETI");
  for (int k = 1; k <= m.NumPiani(); ++k) {
    w.Voci({static_cast<int16_t>(k)});
    // Walls are numbered through the whole building, and each floor holds the range of its own.
    // The ranges come from RicalcolaIndiciPiani, which must have run after the floor counts were
    // set.
    for (int i = m.Piani(k).PrimaParete; i <= m.Piani(k).UltimaParete; ++i) {
      const Parete& p = m.Pareti(i);
      w.Voci({static_cast<int16_t>(i), p.Tipologia, p.Sigla, p.Allineamento, p.Controvento, p.Lx, p.Ly, p.Xg, p.Yg,
              p.Angolo, p.HInizio, p.HFine, p.HBase, p.Materiale});
      // Both branches write ten values, so a mix-up would not show in their number. The order
      // differs: ModuloElastico comes before ModuloTaglio for a new building and after it for an
      // existing one.
      if (m.Edificio.Nuovo)
        w.Voci({p.Fbk, p.FbkPrimo, p.ClasseMalta, p.ResistenzaCompressione, p.ResistenzaTaglio, p.ModuloElastico,
                p.ModuloTaglio, p.Duttilita, p.PesoSpecifico, p.Sigma0});
      else
        w.Voci({p.ResistenzaTaglio, p.ModuloTaglio, p.ModuloElastico, p.Duttilita, p.ResistenzaCompressione,
                p.ResistenzaTrazione, p.PesoSpecifico, p.Sigma0, p.Spo, p.Spv});
      w.Accoda(p.Portante);
      w.Accoda(p.ConFondazione);
      // An extra integer that only files before 400 have here. It belongs to no wall member, so
      // the reader has to skip it, or the columns that follow would be read one place off.
      if (v < 400) w.Accoda(int16_t{77});
      for (const Voce& x : {Voce(p.HCalcolo), Voce(p.VincoloFlessionale), Voce(p.AzioneOrtogonale),
                            Voce(p.InterasseIrrigidimenti), Voce(p.SpintaTerreno), Voce(p.CaricoGConcentrato),
                            Voce(p.CaricoQConcentrato), Voce(p.CoeffSConcentrato), Voce(p.EccentricitaConcentrato),
                            Voce(p.CaricoGDistribuito), Voce(p.CaricoQDistribuito), Voce(p.CoeffSDistribuito),
                            Voce(p.EccentricitaDistribuito), Voce(p.CaricoGSuperficiale),
                            Voce(p.EccentricitaSuperficiale), Voce(p.ForzaPermanenteDistribuita),
                            Voce(p.ForzaAccidentaleDistribuita), Voce(p.Setto), Voce(p.VincolamentoEfficace),
                            Voce(p.Tiro)})
        w.Accoda(x);
      w.FineRiga();
      // The outline with a height for each vertex is in the file from 400 on. For earlier files
      // the reader has to rebuild it from Lx, Ly, Xg, Yg and Angolo written above.
      if (v >= 400) {
        w.Voci({p.Area, p.Perimetro, p.NumVertici});
        for (int j = 1; j <= p.NumVertici; ++j) w.Voci({p.Vertici(j).X, p.Vertici(j).Y, p.QuoteVertici(j)});
        w.Voci({p.Rettangolare});
      }
    }
  }
  w.Riga("DATI FONDAZIONI");
  w.Voci({static_cast<int16_t>(m.NumFondazioni())});
  for (int i = 1; i <= m.NumFondazioni(); ++i) {
    const Fondazione& f = m.Fondazioni(i);
    w.Accoda(static_cast<int16_t>(i));
    // Without this code, up to 429, the reader makes the foundation an "F", which is what
    // AttesoPerVersione expects.
    if (v >= 430) w.Accoda(f.Tipologia);
    w.Accoda(f.Piano);
    // Another extra integer of the files before 400, with no counterpart in the foundation.
    if (v < 400) w.Accoda(int16_t{0});
    for (const Voce& x : {Voce(f.Allineamento), Voce(f.Lx), Voce(f.Ly), Voce(f.Xg), Voce(f.Yg), Voce(f.Angolo),
                          Voce(f.SpessoreSuola), Voce(f.QuotaEstradosso), Voce(f.PesoSpecifico), Voce(f.AltezzaAnima),
                          Voce(f.SpessoreAnima), Voce(f.DistanzaAnima), Voce(f.CaricoGDistribuito),
                          Voce(f.CaricoQDistribuito), Voce(f.CoeffSDistribuito)})
      w.Accoda(x);
    w.FineRiga();
    // Sigla and TipoMateriale are written only here, so a file before 400 loses both.
    if (v >= 400) {
      w.Voci({f.TipoMateriale, f.Area, f.Perimetro, f.NumVertici});
      for (const Punto& p : f.Vertici) w.Voci({p.X, p.Y});
      w.Voci({f.Sigla, f.Rettangolare});
    }
  }
  w.Riga("DATI SOLAI");
  // Slabs start from floor 0, whereas the wall section above starts from floor 1.
  for (int k = 0; k <= m.NumPiani(); ++k) {
    w.Voci({static_cast<int16_t>(k)});
    for (int i = m.Piani(k).PrimoSolaio; i <= m.Piani(k).UltimoSolaio; ++i) {
      const Solaio& sol = m.Solai(i);
      w.Voci({static_cast<int16_t>(i), sol.TipoSolaio, sol.CaricoG, sol.CaricoQ, sol.CoeffS, sol.Maglia,
              sol.AngoloOrditura, std::string(1, sol.Schema), sol.HImposta, sol.Spessore, sol.PesoProprio,
              sol.CoeffCombinazione, sol.Pendenza, sol.PercentualeSchemaD, sol.SpintaEliminata});
    }
  }

  w.Riga("PARAMETRI DI CALCOLO");
  for (int i = 1; i <= kNumParametriCalcolo; ++i) {
    // Leaves out the parameters that the version did not have. A 319 file lacks 1, 11, 16 and
    // those from 30; a 399 file lacks 1, 11 and those from 30; a 400 file lacks 1 and those from
    // 30; a 401 file lacks only those from 30. BloccoPerVersione holds the values that take their
    // place.
    if ((i == 1 && v <= 400) || (i == 11 && v <= 399) || (i == 16 && v <= 319) || (i >= 30 && v <= 429)) continue;
    w.Voci({static_cast<int16_t>(i), s.ParametriCalcolo(i)});
    // An extra row numbered 0 follows parameter 20 in files up to 319. The expected block has no
    // trace of it, so the reader must drop it without losing its place in the list.
    if (i == 20 && v <= 319) w.Voci({int16_t{0}, 999.0f});
  }
  w.Voci({s.NomeStatoAttuale});
  // The last option present in each range of versions. The options above it come back with the
  // defaults listed in BloccoPerVersione.
  const int ultimaOpzione = v <= 319 ? 26 : v <= 399 ? 29 : v <= 409 ? 36 : v <= 429 ? 37 : 43;
  for (int i = 0; i <= ultimaOpzione; ++i) w.Voci({static_cast<int16_t>(i), s.OpzioniCalcolo(i)});
  // Option 27 is apart from the loop because files up to 319 may or may not contain it; the reader
  // must cope with both.
  if (v <= 319 && conOpzione27) w.Voci({int16_t{27}, s.OpzioniCalcolo(27)});

  const bool nuovo = m.Edificio.Nuovo;
  w.Riga(nuovo ? kTitoloMaterialiNuovi : kTitoloMaterialiEsistenti);
  w.Voci({static_cast<int16_t>(m.NumMateriali())});
  for (int i = 1; i <= m.NumMateriali(); ++i) {
    Materiale r = m.Materiali(i);
    // Older files hold a palette index in place of the RGB value, for example 12 for
    // ColoreTavolozza(12). The row is a copy, so the session keeps its RGB colour for the later
    // comparison.
    if (v < 400) r.Colore = IndiceTavolozza(r.Colore);
    ScriviRigaMateriale(w, i, r, nuovo);
  }
  w.Riga(kTitoloSolai);
  w.Voci({static_cast<int16_t>(m.NumTipiSolaio())});
  for (int i = 1; i <= m.NumTipiSolaio(); ++i) ScriviRigaTipoSolaio(w, i, m.TipiSolaio(i));

  const OpzioniDisegnoProgetto& d = s.Disegno;
  w.Riga("PARAMETRI DI DISEGNO");
  // Last option of the first run; options 55 to 60 are written in each version. So 310 holds 0-45
  // and 55-60, 399 holds 0-46 and 55-60, 400 holds 0-49 and 55-60, and from 401 the list has no
  // gap.
  const int ultimo = v >= 401 ? 60 : v == 400 ? 49 : v == 310 ? 45 : 46;
  for (int k = 0; k <= 60; ++k)
    if (k <= ultimo || k >= 55) w.Voci({static_cast<int16_t>(k), d.OpzioniDisegno(k)});
  if (v >= 400)
    w.Voci({d.PassoGriglia, d.RettificaRettangoli, d.RettificaPoligoni});
  else
    w.Voci({d.PassoGriglia});
  // A group of options is written as one number, the option that is set, and not as a row for each
  // option.
  w.Voci({OpzioneImpostata(d.OpzioniCarichiVerticali)});
  w.Voci({OpzioneImpostata(d.OpzioniSpinte)});
  w.Voci({d.CombinazioneCarico});
  w.Voci({d.DirezioneSismicaX});
  w.Voci({OpzioneImpostata(d.OpzioniRappresentazione)});
  w.Voci({d.AmplificazioneSpostamenti});
  w.Voci({d.EffettiAzioniOrtogonali});
  w.Voci({d.EntrambiMetodi});
  w.Voci({OpzioneImpostata(d.OpzioniStatoLimite)});
  w.Voci({OpzioneImpostata(d.OpzioniOrtogonali)});
  if (v > 399) w.Voci({d.RappresentaValori});
  if (v > 409) {
    w.Voci({d.RappresentaRigidezze});
    w.Voci({d.DisegnaDeformata});
  }
  w.Riga("PARAMETRI DI STAMPA");
  for (int k = 0; k < kNumOpzioniStampa; ++k) w.Voci({static_cast<int16_t>(k), s.OpzioniStampa(k)});

  if (v > 409) {
    w.Riga("GESTIONE INTERVENTI");
    w.Voci({int16_t{-1}});
    for (int k = 0; k < kNumInterventiGlobali; ++k) w.Voci({m.InterventiGlobali(k)});
    // There is one row for each wall, so Interventi must have as many elements as Pareti before
    // the file is written. The same holds for Rinforzi below.
    for (int i = 1; i <= m.NumPareti(); ++i) {
      const Intervento& x = m.Interventi(i);
      w.Voci({static_cast<int16_t>(i), x.IncrementoSpessore, x.Spessore, x.IncrementoTau, x.ResistenzaTaglio,
              x.Iniezioni, x.IntonacoArmato, x.IncrementoDuttilita, x.Duttilita, x.PrecompressioneOrizzontale, x.Spo,
              x.PrecompressioneVerticale, x.Spv, x.IncrementoAzioneOrtogonale, x.AzioneOrtogonale,
              x.VariazioneHCalcolo, x.HCalcolo});
    }
  }
  if (v > 429) {
    w.Riga("RINFORZI PARETI");
    w.Voci({int16_t{-1}});
    for (int i = 1; i <= m.NumPareti(); ++i) {
      const Rinforzo& r = m.Rinforzi(i);
      w.Voci({static_cast<int16_t>(i), r.Effettivo, r.Proposto, r.AreaStriscia, r.LarghezzaStriscia, r.NumeroStrati,
              r.Passo, r.NumeroRinforzi, r.AngoloVerticale, r.EntrambeFacce, r.PercentualeRinforzo,
              r.IncrementoRigidezza, r.IncrementoFuComplanare, r.DuttilitaFinale, r.IncrementoFuOrtogonale});
    }
  }
  if (v >= 200605) {
    w.Riga("PARAMETRI DI ESPORTAZIONE VERSO Dalvin");
    for (int riga = 1; riga <= 12; ++riga) {
      if (riga == 10)
        w.Voci({"Distanza", s.DistanzaUnificazioneNodi});
      else
        w.Voci({"Opzione", s.OpzioniEsportazione(riga < 10 ? riga : riga - 1)});
    }
  }
  // The file has to be closed before the tests read it back or cut it.
  w.Chiudi();
}

// A two-floor building that every version can hold: rectangles of exact sizes, no steel column
// and no beam (whose values older files derive), foundations on floors 1 and 2.
void CostruisciEdificio(Sessione& s, bool nuovo) {
  Modello& m = s.modello;
  // Starting from an empty model keeps out what an earlier round of the same test has read.
  m = Modello{};
  m.Edificio.Nuovo = nuovo;
  m.Edificio.NumPiani = 2;
  // Floors count from 0, so 2 is the last index and there are three elements.
  m.Piani.Ridimensiona(2);
  for (int k = 0; k <= 2; ++k) InizializzaPiano(m, k);
  m.Piani(0).NumPareti = 2;
  m.Piani(0).NumSolai = 0;
  m.Piani(1).NumPareti = 2;
  m.Piani(2).NumPareti = 1;
  m.Piani(1).NumSolai = 2;
  m.Piani(2).NumSolai = 3;
  // One floor with the flag false and one with it true show whether the reader turns it for files
  // before 400.
  m.Piani(1).PressoflessioneComplanare = false;
  m.Piani(2).CaricoG = 123456;
  m.Piani(2).Metodo = "VeT";
  // Must come after the counts above. It gives walls 1-2 to floor 1 and wall 3 to floor 2, slabs
  // 1-2 to floor 1 and slabs 3-5 to floor 2, the same division that the initialisations below use.
  RicalcolaIndiciPiani(m);
  m.Materiali.Ridimensiona(2);
  for (int i = 1; i <= 2; ++i) {
    Materiale& r = m.Materiali(i);
    // The colours have to come from the palette, because files before 400 can hold nothing else
    // and IndiceTavolozza fails the test for other values.
    r.Colore = ColoreTavolozza(i == 1 ? 12 : 9);
    r.Descrizione = i == 1 ? "Mattoni pieni" : "Pietrame";
    r.ResistenzaTaglio = 2;
    r.ModuloTaglio = 5000;
    r.ModuloElastico = 15000;
    r.Duttilita = 1.5f;
    r.ResistenzaCompressione = 50;
    r.PesoSpecifico = 1800;
    if (nuovo) {
      r.TipoMuratura = static_cast<int16_t>(3 + i);
      r.Fbk = 150;
      r.FbkPrimo = 15;
      r.ClasseMalta = 2;
    } else {
      r.ResistenzaTrazione = 0.5f;
    }
  }
  m.TipiSolaio.Ridimensiona(1);
  m.TipiSolaio(1) = {"Laterocemento", 24, 320, 150, 200, 0.33f, 1.0f, 0};
  m.Pareti.Ridimensiona(3);
  InizializzaParete(m, 1, 1);
  InizializzaParete(m, 2, 1);
  InizializzaParete(m, 3, 2);
  for (int i = 1; i <= 3; ++i) {
    Parete& p = m.Pareti(i);
    p.Tipologia = i == 2 ? "S1/3" : "M";
    // The file holds the text only, so the code has to be the one derived from that text or the
    // comparison after reading would fail.
    p.CodiceTipologia = RicavaTipoElemento(p.Tipologia, true);
    p.Sigla = "P" + std::to_string(i);
    p.Allineamento = i == 3 ? "2Y" : "1X";
    // Sizes such as 0.25, 0.5 and 4 are exact in binary. They survive the trip through text
    // unchanged and give exact areas: 4 by 0.25 is 1.
    p.Lx = i == 3 ? 0.25f : 4;
    p.Ly = i == 3 ? 4 : 0.25f;
    p.Xg = 2;
    p.Yg = static_cast<float>(i);
    p.HFine = 3.5f;
    p.CaricoGConcentrato = 1000 * i;
    p.Sigma0 = 0.5f;
    if (!nuovo) p.Spo = 1.5f;
    // Walls 1 and 3 take material 2 and wall 2 takes material 1, so a wrong material number shows.
    AssegnaMateriale(m, i, 1 + i % 2);
    // Works from the sizes and position, so it follows their assignment.
    AggiornaGeometriaParete(p, true, false, false);
  }
  m.Fondazioni.Ridimensiona(2);
  for (int i = 1; i <= 2; ++i) {
    InizializzaFondazione(m, i);
    Fondazione& f = m.Fondazioni(i);
    // The second foundation is not an "F", so the change of code in files up to 429 can be seen.
    f.Tipologia = i == 1 ? "F" : "C";
    f.CodiceTipologia = RicavaTipoElemento(f.Tipologia, false);
    f.Piano = static_cast<int16_t>(i);
    f.Allineamento = "1X";
    f.Lx = 4;
    f.Ly = 0.5f;
    f.Yg = static_cast<float>(i);
    f.Sigla = "F" + std::to_string(i);
    AggiornaGeometriaFondazione(f, true, false);
  }
  m.Solai.Ridimensiona(5);
  for (int i = 1; i <= 5; ++i) {
    InizializzaSolaio(m, i, i <= 2 ? 1 : 2);
    m.Solai(i).TipoSolaio = 1;
    m.Solai(i).Maglia = "1X 2Y";
    m.Solai(i).CaricoG = static_cast<int16_t>(300 + i);
  }
  m.Interventi.Ridimensiona(3);
  m.Interventi(1).IncrementoDuttilita = true;
  m.Interventi(1).Duttilita = 3;
  InizializzaInterventi(m);
  m.InterventiGlobali(2) = 1;
  m.Rinforzi.Ridimensiona(3);
  for (int i = 1; i <= 3; ++i) InizializzaRinforzo(m, i);
  m.Rinforzi(1).Effettivo = true;
  m.Rinforzi(1).NumeroRinforzi = 4;
  AzzeraRinforziNonMaschi(m);
  AdeguaDuttilitaRinforzi(m);
  m.CommentoProgetto = "Edificio";

  // Each parameter gets a different value, 1.5, 2.5 and so on, so a row read into the wrong place
  // does not pass unnoticed.
  for (int i = 1; i <= kNumParametriCalcolo; ++i) s.ParametriCalcolo(i) = static_cast<float>(i) + 0.5f;
  // Grade 8, from which the reader derives export option 2 for files before 200605.
  s.ParametriCalcolo(4) = 8;
  s.ParametriCalcolo(30) = 1;
  // Sets the multiples of three, so 27 is on, which is also its default when a file lacks it. That
  // is why BloccoPerVersione needs no case for option 27.
  for (int i = 0; i < kNumOpzioniCalcolo; ++i) s.OpzioniCalcolo(i) = i % 3 == 0;
  s.NomeStatoAttuale = "";
  OpzioniDisegnoProgetto& d = s.Disegno;
  for (int k = 0; k < kNumOpzioniDisegno; ++k) d.OpzioniDisegno(k) = k % 2 == 1;
  d.PassoGriglia = 5;
  d.RettificaRettangoli = 10;
  d.RettificaPoligoni = 2;
  ImpostaGruppo(d.OpzioniStatoLimite, 3);
  // The writer above does not put the letter in the file, so it is set here to agree with option 3
  // of the group.
  d.LetteraStatoLimite = "C";
  // These three flags are the opposite of the defaults that older files get, so a default and a
  // value that was really read cannot be confused.
  d.RappresentaValori = false;
  d.RappresentaRigidezze = true;
  d.DisegnaDeformata = false;
  for (int k = 0; k < kNumOpzioniStampa; ++k) s.OpzioniStampa(k) = k % 5 == 0;
  for (int k = 1; k <= 11; ++k) s.OpzioniEsportazione(k) = 0;
  // Differs from the 10 that files before 200605 get, for the same reason.
  s.DistanzaUnificazioneNodi = 20;
}

// What a file of version v gives back of the building above.
Modello AttesoPerVersione(Modello m, int32_t v) {
  // Both foundations become "F", including the second, which was "C". The reinforcement of wall 1
  // goes back to its initial state because the section with it starts at 430.
  if (v <= 429) {
    for (Fondazione& f : m.Fondazioni) {
      f.Tipologia = "F";
      f.CodiceTipologia = FondazioneDiretta;
    }
    for (int i = 1; i <= m.NumPareti(); ++i) InizializzaRinforzo(m, i);
  }
  if (v < 400) {
    for (Fondazione& f : m.Fondazioni) {
      f.TipoMateriale = 0;
      f.Sigla.clear();
    }
    // Takes the colour through its index, as the file does. For a palette colour the result is the
    // same RGB value.
    for (Materiale& r : m.Materiali) r.Colore = ColoreTavolozza(IndiceTavolozza(r.Colore));
  }
  if (v <= 409) {
    // The section with the interventions starts at 410, so the increased ductility of wall 1 and
    // the global intervention 2 are lost.
    m.Interventi.Ridimensiona(m.NumPareti());
    InizializzaInterventi(m);
    // The argument is the last index, not the count, hence the minus one.
    m.InterventiGlobali = Vettore0<int16_t>(kNumInterventiGlobali - 1);
  }
  // For an existing building the reader adds the standard materials after the project's own rows.
  // The new rows are left blank here and the caller fills them in.
  if (v < 320 && !m.Edificio.Nuovo) m.Materiali.RidimensionaMantieni(m.NumMateriali() + kNumMaterialiStandard);
  return m;
}

// Gives the drawing options expected from a file of version v. The conditions overlap: a 399 file
// goes through all three blocks, a 409 file only through the last.
OpzioniDisegnoProgetto DisegnoPerVersione(OpzioniDisegnoProgetto d, int32_t v) {
  if (v <= 400)
    for (int k = 50; k <= 54; ++k) d.OpzioniDisegno(k) = false;
  if (v < 400) {
    // Applies to 46 too, although files of 399 contain it: the building writes it as false and it
    // still comes back true.
    for (int k = 46; k <= 49; ++k) d.OpzioniDisegno(k) = true;
    // A step of 0 stands for 50 before the conversion, so 5 gives 500 and 0 gives 5000. The
    // product must fit in 16 bits, which holds for steps up to 327.
    d.PassoGriglia = static_cast<int16_t>((d.PassoGriglia == 0 ? 50 : d.PassoGriglia) * 100);
    d.RettificaRettangoli = 20;
    d.RettificaPoligoni = 5;
    d.RappresentaValori = true;
  }
  if (v <= 409) {
    d.RappresentaRigidezze = false;
    d.DisegnaDeformata = true;
  }
  return d;
}

// Takes the session's block and replaces the entries that version v lacks. The blocks below touch
// different entries, so their order does not matter; a 319 file goes through each of them, a 430
// file through none.
BloccoParametri BloccoPerVersione(const Sessione& s, int32_t v) {
  BloccoParametri b = BloccoDaSessione(s);
  if (v <= 400) b.Parametri(1) = 5;
  if (v <= 399) b.Parametri(11) = 0;
  if (v <= 319) {
    b.Parametri(16) = 2;
    b.Opzioni(28) = false;
    b.Opzioni(29) = false;
  }
  if (v <= 429) {
    const float frp[] = {1, 1820, 0.165f, 230, 3430, 1.5f};
    // The array starts at 0 and the parameters at 30, so parameter 32 takes 0.165.
    for (int i = 30; i <= 35; ++i) b.Parametri(i) = frp[i - 30];
    const bool opzioni[] = {false, false, true, false, false, false};
    for (int i = 38; i <= 43; ++i) b.Opzioni(i) = opzioni[i - 38];
  }
  if (v <= 399) {
    const bool opzioni[] = {false, true, true, true, false, false, false};
    for (int i = 30; i <= 36; ++i) b.Opzioni(i) = opzioni[i - 30];
  }
  if (v <= 409) b.Opzioni(37) = true;
  return b;
}

// Each test gets its own environment and a project named "Prova". The copies below hold what was
// written, since the session no longer shows it once the file has been read.
class ProgettoVersioni : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Prova";
    // Path without extension, as LeggiProgetto takes it; the tests add .rsl or the extensions of
    // the results.
    base = s().PercorsoProgetti + "Prova";
  }
  Sessione& s() { return amb.s(); }
  // Writes the building as version v and reads it back as that version.
  void ScriviELeggi(int32_t v, bool conOpzione27 = true) {
    ScriviComeVersione(s(), v, base + ".rsl", conOpzione27);
    // The copies must be taken before the model is emptied and the file read, or the tests would
    // compare the result with itself.
    atteso = s().modello;
    disegno = s().Disegno;
    blocco = BloccoDaSessione(s());
    esportazione = s().OpzioniEsportazione;
    // With an empty model, whatever matches afterwards has come from the file or from the reader's
    // defaults.
    s().modello = Modello{};
    // LeggiProgetto is called directly here, without the step that finds the version in the file,
    // so the version has to be set by hand.
    s().VersioneFile = v;
    // Cleared so that a code left by an earlier round is not taken for a failure of this one.
    s().CodiceMessaggio = 0;
    LeggiProgetto(s(), base);
  }
  // Reads the calculation block that LeggiProgetto leaves in the service folder. It is in the
  // current layout whatever the version of the project, hence VersioneCorrente.
  BloccoParametri BloccoScritto() {
    LettoreTesto f = LettoreTesto::DaFile(s().PercorsoServizio + "Prova/Pc.txt");
    return LeggiBloccoParametri(f, VersioneCorrente);
  }

  test::Ambiente amb;
  std::string base;
  Modello atteso;
  OpzioniDisegnoProgetto disegno;
  BloccoParametri blocco;
  Vettore<int16_t> esportazione;
};

TEST_F(ProgettoVersioni, VersionLineGivesTheDigitsThatEndIt) {
  // A line that is the comment heading means the layout without a version line, 300. The number
  // with eleven digits does not fit in 32 bits and gives 0, as do a missing number and an empty
  // line.
  const std::pair<const char*, int32_t> casi[] = {
      {"Dati RSL Versione 201204", 201204}, {"Dati RSL Versione 200800", 200800}, {"Dati RSL Versione 0310", 310},
      {"Dati RSL Versione 0430", 430},      {"COMMENTO", 300},                    {"Dati RSL Versione", 0},
      {"Versione 12345678901", 0},          {"", 0},
  };
  for (const auto& [riga, versione] : casi) EXPECT_EQ(VersioneDaRiga(riga), versione) << riga;
}

TEST_F(ProgettoVersioni, EveryVersionGivesBackWhatItHoldsAndDefaultsForTheRest) {
  // The list has both sides of the limits at which the layout changes, such as 319 and 320, 400
  // and 401, 409 and 410 or 429 and 430. A new limit in the reader needs its two neighbours here.
  const int32_t versioni[] = {301,    310,    319,    320,    399,    400,    401,   409,
                              410,    429,    430,    200605, 200800, 200805, 200901, 201204};
  for (bool nuovo : {true, false}) {
    for (int32_t v : versioni) {
      SCOPED_TRACE(std::to_string(v) + (nuovo ? " nuovo" : " esistente"));
      CostruisciEdificio(s(), nuovo);
      ScriviELeggi(v);
      // Stops the test at the first file that cannot be read, since the comparisons below would
      // add only noise.
      ASSERT_EQ(s().CodiceMessaggio, 0);
      Modello m = AttesoPerVersione(atteso, v);
      if (v < 320 && !nuovo) {
        // The 14 standard materials come from Mat-Old.std: compare the project's own rows.
        EXPECT_EQ(s().modello.NumMateriali(), m.NumMateriali());
        // Copies the added rows from the model just read, so the full comparison below covers
        // everything else. With the building's 2 materials, rows 3 to 16 are copied.
        for (int i = atteso.NumMateriali() + 1; i <= m.NumMateriali(); ++i) m.Materiali(i) = s().modello.Materiali(i);
      }
      EXPECT_TRUE(s().modello == m);
      EXPECT_TRUE(s().Disegno == DisegnoPerVersione(disegno, v));
      EXPECT_TRUE(BloccoScritto() == BloccoPerVersione(s(), v));
      if (v < 200605) {
        // These files have no export section, so the values are defaults and differ from the zeros
        // that the building sets.
        EXPECT_EQ(s().OpzioniEsportazione(2), 2);  // seismicity grade 8
        EXPECT_EQ(s().OpzioniEsportazione(3), -1);
        EXPECT_EQ(s().DistanzaUnificazioneNodi, 10.0f);
      } else {
        EXPECT_TRUE(s().OpzioniEsportazione == esportazione);
        EXPECT_EQ(s().DistanzaUnificazioneNodi, 20.0f);
      }
      // Files before 400 have no date line, so the date takes another form, with two spaces before
      // the dash. The opening "( " and a date of ten characters put that separator at position 12.
      if (v < 400)
        EXPECT_EQ(s().DataArchiviazione.find("  - "), 12u);
      else
        EXPECT_EQ(s().DataArchiviazione, "( 01/02/2003 - 04:05:06 )");
    }
  }
}

TEST_F(ProgettoVersioni, Version310SetsDrawingFlagsFortySixToFiftyFour) {
  CostruisciEdificio(s(), true);
  // The reverse of the building's pattern: 47 and 49 are now false and 50, 52 and 54 true, so the
  // values expected below cannot be left over from the session.
  for (int k = 46; k <= 54; ++k) s().Disegno.OpzioniDisegno(k) = k % 2 == 0;
  ScriviELeggi(310);
  ASSERT_EQ(s().CodiceMessaggio, 0);
  for (int k = 46; k <= 49; ++k) EXPECT_TRUE(s().Disegno.OpzioniDisegno(k)) << k;
  for (int k = 50; k <= 54; ++k) EXPECT_FALSE(s().Disegno.OpzioniDisegno(k)) << k;
  // These options are in a 310 file and must keep the odd pattern of the building.
  for (int k = 55; k <= 60; ++k) EXPECT_EQ(s().Disegno.OpzioniDisegno(k), k % 2 == 1) << k;
}

TEST_F(ProgettoVersioni, GridStepOfOlderFilesIsInHundredths) {
  // Version written, step in the file and step expected. A 0 means 50 in both versions; only the
  // 399 file is also multiplied by 100, which gives 5000.
  const struct {
    int32_t v;
    int16_t scritto;
    int16_t letto;
  } casi[] = {{399, 5, 500}, {399, 0, 5000}, {400, 5, 5}, {400, 0, 50}};
  for (const auto& c : casi) {
    CostruisciEdificio(s(), true);
    s().Disegno.PassoGriglia = c.scritto;
    ScriviELeggi(c.v);
    ASSERT_EQ(s().CodiceMessaggio, 0);
    EXPECT_EQ(s().Disegno.PassoGriglia, c.letto) << c.v << " " << c.scritto;
  }
}

TEST_F(ProgettoVersioni, Version429TakesTheFrpDefaultsAndMakesEveryFoundationAFooting) {
  CostruisciEdificio(s(), true);
  ScriviELeggi(429);
  ASSERT_EQ(s().CodiceMessaggio, 0);
  // LeggiProgetto leaves the parameters in the service folder. This call brings them into the
  // session, which until then holds the building's values, such as 31.5 for parameter 31.
  LeggiParametriCalcolo(s(), 0);
  const float frp[] = {1, 1820, 0.165f, 230, 3430, 1.5f};
  for (int i = 30; i <= 35; ++i) EXPECT_EQ(s().ParametriCalcolo(i), frp[i - 30]) << i;
  const bool opzioni[] = {false, false, true, false, false, false};
  for (int i = 38; i <= 43; ++i) EXPECT_EQ(s().OpzioniCalcolo(i), opzioni[i - 38]) << i;
  for (const Fondazione& f : s().modello.Fondazioni) {
    EXPECT_EQ(f.Tipologia, "F");
    EXPECT_EQ(f.CodiceTipologia, FondazioneDiretta);
  }
}

TEST_F(ProgettoVersioni, OptionTwentySevenMayBeMissingBefore320) {
  for (bool conOpzione27 : {true, false}) {
    CostruisciEdificio(s(), true);
    // The opposite of the default, which tells the two cases apart: false when the row is in the
    // file, true when it is missing.
    s().OpzioniCalcolo(27) = false;
    ScriviELeggi(319, conOpzione27);
    ASSERT_EQ(s().CodiceMessaggio, 0);
    EXPECT_EQ(BloccoScritto().Opzioni(27), !conOpzione27);
    // The materials come soon after the options. They match only if the reader has not consumed a
    // line too many while looking for the missing row.
    EXPECT_TRUE(s().modello.Materiali == atteso.Materiali);
  }
}

TEST_F(ProgettoVersioni, OlderWallsAndFoundationsAreBuiltFromTheirRectangles) {
  CostruisciEdificio(s(), true);
  Modello& m = s().modello;
  Parete& acciaio = m.Pareti(1);
  acciaio.Tipologia = "HEA 200";
  acciaio.CodiceTipologia = TipoPilastroAcciaio;
  Parete& trave = m.Pareti(2);
  trave.Tipologia = "T1/3";
  trave.CodiceTipologia = TipoTrave;
  trave.PesoSpecifico = 2500;
  trave.Lx = 4;
  trave.Ly = 0.25f;
  trave.HBase = 0.5f;
  m.Pareti(3).Angolo = 30;
  // Floor 0 must come back as floor 1, which is checked below.
  m.Fondazioni(1).Piano = 0;
  ScriviELeggi(399);
  ASSERT_EQ(s().CodiceMessaggio, 0);
  const Modello& l = s().modello;
  // The area is that of the steel profile named in the text, 53.83 square centimetres turned into
  // square metres, and not the 1.0 of the rectangle of 4 by 0.25.
  EXPECT_NEAR(l.Pareti(1).Area, 53.83 / 10000, 1e-9);
  // For a beam the reader turns the weight per volume into a weight per length: 2500 by 0.25 by
  // 0.5 is 312.5.
  EXPECT_FLOAT_EQ(l.Pareti(2).PesoSpecifico, 2500 * 0.25f * 0.5f);
  EXPECT_TRUE(l.Pareti(2).Rettangolare);
  EXPECT_EQ(l.Pareti(3).NumVertici, 4);
  EXPECT_EQ(l.Pareti(3).Area, 1.0);
  EXPECT_FLOAT_EQ(l.Pareti(3).Perimetro, 8.5f);
  // The mean of the four vertices is the centre of the rectangle. It must stay at (2, 3), because
  // the wall turns about its centre.
  double x = 0, y = 0;
  for (const Punto& p : l.Pareti(3).Vertici) {
    x += p.X / 4.0;
    y += p.Y / 4.0;
  }
  EXPECT_NEAR(x, 2, 1e-5);
  EXPECT_NEAR(y, 3, 1e-5);
  EXPECT_NE(l.Pareti(3).Vertici(1).X, l.Pareti(3).Vertici(2).X);  // turned by 30 degrees
  EXPECT_TRUE(l.Piani(2).PressoflessioneComplanare);
  // The stored flags were reversed, and both floors must come back with their original values.
  EXPECT_FALSE(l.Piani(1).PressoflessioneComplanare);
  EXPECT_EQ(l.Fondazioni(1).Piano, 1);
  EXPECT_EQ(l.Fondazioni(1).NumVertici, 4);
  EXPECT_EQ(l.Fondazioni(1).Area, 2.0);
  EXPECT_EQ(l.Materiali(1).Colore, 255);
  EXPECT_TRUE(s().PresenzaTravi);
  // Wall 2 was "S1/3" in the building and has become a beam here, so no strip is left.
  EXPECT_FALSE(s().PresenzaStrisce);
}

TEST_F(ProgettoVersioni, OlderMasonryTypeNumbersAreRenumberedOnlyInFilesOfThoseReleases) {
  // The limit is 200605, so 430 is on the old side although it holds the same sections as later
  // files.
  for (int32_t v : {399, 430, 201204}) {
    CostruisciEdificio(s(), true);
    Modello& m = s().modello;
    m.Materiali.Ridimensiona(3);
    // In old files 9 becomes 1, 3 becomes 4 and 7 becomes 3; newer files keep the numbers as they
    // are.
    const int16_t vecchi[] = {9, 3, 7};
    for (int i = 1; i <= 3; ++i) {
      // The 399 file stores the colour as an index, so the new rows need palette colours as well.
      m.Materiali(i).Colore = ColoreTavolozza(i);
      m.Materiali(i).Fbk = 0;
      m.Materiali(i).TipoMuratura = vecchi[i - 1];
    }
    ScriviELeggi(v);
    ASSERT_EQ(s().CodiceMessaggio, 0);
    const bool rinumerati = v < 200605;
    const int16_t attesi[] = {1, 4, 3};
    for (int i = 1; i <= 3; ++i)
      EXPECT_EQ(s().modello.Materiali(i).TipoMuratura, rinumerati ? attesi[i - 1] : vecchi[i - 1]) << v << " " << i;
  }
}

TEST_F(ProgettoVersioni, OldFilesAreAnnouncedOnceAndLoseTheirResultBundles) {
  for (int32_t v : {310, 429, 430, 200605, 201204}) {
    SCOPED_TRACE(v);
    CostruisciEdificio(s(), true);
    ScriviComeVersione(s(), v, base + ".rsl");
    for (const char* e : {".ast", ".asm", ".ase"}) ScriviByte(base + e, "risultati");
    // Drops earlier events, so the count below covers this load alone.
    amb.ui.AzzeraEventi();
    ASSERT_TRUE(CaricaProgetto(s()));
    EXPECT_EQ(s().VersioneFile, v);
    const auto messaggi = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
    // The warning and the loss of the results concern files before 430. A file of 430 loads in
    // silence even though it is not of the current version.
    const bool vecchio = v < 430;
    ASSERT_EQ(messaggi.size(), vecchio ? 1u : 0u);
    for (const char* e : {".ast", ".asm", ".ase"}) EXPECT_EQ(EsisteFile(base + e), !vecchio) << e;
    EXPECT_EQ(s().RisultatiStaticaNonValidi, vecchio);
    if (vecchio) {
      EXPECT_EQ(s().UltimoCodiceMostrato, -1048);
      EXPECT_NE(messaggi[0].testo.find("Versione precedente di Rasolt"), std::string::npos);
    }
  }
}

TEST_F(ProgettoVersioni, AFileWhoseVersionCannotBeReadIsDamagedAndKeepsItsResults) {
  CostruisciEdificio(s(), true);
  ScriviComeVersione(s(), VersioneCorrente, base + ".rsl");
  const std::string intero = LeggiByte(base + ".rsl");
  ASSERT_TRUE(CaricaProgetto(s()));
  // The project open before the bad files arrive; each refusal must leave it untouched.
  const Modello aperto = s().modello;
  // The literal is split because "A" and "b" would otherwise be taken as further digits of the
  // hexadecimal escape. The length is given because the ten bytes include a zero, where a plain C
  // string would end.
  const std::string casuali("\x8f\x01\xfe""Ab\x00\x9c\xff\x10\x7f", 10);
  const std::pair<const char*, std::string> casi[] = {
      {"first line only", intero.substr(0, intero.find("\r\n") + 2)},
      {"date line alone, no line end", intero.substr(0, intero.find("\r\n"))},
      {"random bytes", casuali},
      {"random bytes then a comment", casuali + "\r\nnon è un commento\r\n"},
      {"empty", ""},
      {"version line without digits", "Dati RSL Versione\r\nCOMMENTO\r\n"},
  };
  for (const auto& [caso, byte] : casi) {
    SCOPED_TRACE(caso);
    ScriviByte(base + ".rsl", byte);
    // Each file holds its own extension, so a result that was replaced or swapped would show as
    // well as one deleted.
    for (const char* e : {".ast", ".asm", ".ase"}) ScriviByte(base + e, std::string("risultati ") + e);
    amb.ui.AzzeraEventi();
    EXPECT_FALSE(CaricaProgetto(s()));
    EXPECT_EQ(s().CodiceMessaggio, -158);
    const auto messaggi = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
    ASSERT_EQ(messaggi.size(), 1u) << "no old-version warning before the refusal";
    EXPECT_EQ(s().UltimoCodiceMostrato, -158);
    for (const char* e : {".ast", ".asm", ".ase"}) EXPECT_EQ(LeggiByte(base + e), std::string("risultati ") + e) << e;
    // The refusal must not rewrite the project file either.
    EXPECT_EQ(LeggiByte(base + ".rsl"), byte);
    EXPECT_TRUE(s().modello == aperto);
  }
}

TEST_F(ProgettoVersioni, AFileTooLargeToBeAProjectIsRefusedBeforeItIsRead) {
  CostruisciEdificio(s(), true);
  ScriviComeVersione(s(), VersioneCorrente, base + ".rsl");
  ASSERT_TRUE(CaricaProgetto(s()));
  const Modello aperto = s().modello;
  // 70 MB of holes: nothing is read, so nothing is written to the disk either.
  std::filesystem::resize_file(base + ".rsl", 70u << 20);
  amb.ui.AzzeraEventi();
  EXPECT_FALSE(CaricaProgetto(s()));
  const auto messaggi = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(messaggi.size(), 1u);
  // The message has to give the size found, the limit and the path; 70 shifted by 20 bits is
  // exactly 70 MB.
  EXPECT_NE(messaggi[0].testo.find("(70 MB) è troppo grande per essere un progetto"), std::string::npos) << messaggi[0].testo;
  EXPECT_NE(messaggi[0].testo.find("non supera i 64 MB"), std::string::npos) << messaggi[0].testo;
  EXPECT_NE(messaggi[0].testo.find(base + ".rsl"), std::string::npos) << messaggi[0].testo;
  EXPECT_TRUE(s().modello == aperto);
}

TEST_F(ProgettoVersioni, AnOldFileThatFailsToReadKeepsItsResults) {
  CostruisciEdificio(s(), true);
  ScriviComeVersione(s(), 310, base + ".rsl");
  const std::string intero = LeggiByte(base + ".rsl");
  // Half the file keeps the version line, so the version is recognised as old and the failure
  // comes later, in the data.
  ScriviByte(base + ".rsl", intero.substr(0, intero.size() / 2));
  for (const char* e : {".ast", ".asm", ".ase"}) ScriviByte(base + e, "risultati");
  amb.ui.AzzeraEventi();
  EXPECT_FALSE(CaricaProgetto(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, -158);
  // One message, the refusal: the old-version warning must not come before it, and the results may
  // be deleted only once the read has succeeded.
  EXPECT_EQ(amb.ui.Eventi(EventoUI::Tipo::Messaggio).size(), 1u);
  for (const char* e : {".ast", ".asm", ".ase"}) EXPECT_TRUE(EsisteFile(base + e)) << e;
}

// The hand-written file of the oldest layout, loaded as the project "Vecchio".
class ProgettoVersioni300 : public ProgettoVersioni {
 protected:
  void SetUp() override {
    // The base class sets the name "Prova", so it has to run before the name is changed below.
    ProgettoVersioni::SetUp();
    s().NomeProgetto = "Vecchio";
    vecchio = s().PercorsoProgetti + "Vecchio.rsl";
    testo = LeggiByte(test::DatiTest("v300-edificio.rsl"));
    // Stops the test before its body if the data file is missing or empty, where the later
    // failures would be misleading.
    ASSERT_FALSE(testo.empty());
  }
  std::string vecchio;
  std::string testo;
};

TEST_F(ProgettoVersioni300, ConvertsTheOldestLayout) {
  ScriviByte(vecchio, testo);
  amb.ui.AzzeraEventi();
  ASSERT_TRUE(CaricaProgetto(s()));
  EXPECT_EQ(s().VersioneFile, 300);
  EXPECT_EQ(s().UltimoCodiceMostrato, -1048);
  const Modello& m = s().modello;
  std::string motivo;
  // The conversion must leave indices and counts that agree with each other; the reason is printed
  // if they do not.
  EXPECT_TRUE(ModelloCoerente(m, &motivo)) << motivo;
  EXPECT_EQ(m.CommentoProgetto, "Edificio di prova\r\nversione 300");
  EXPECT_TRUE(m.Edificio.Nuovo);
  ASSERT_EQ(m.NumPiani(), 2);

  // Floors of 2 and 3 slabs give 6: one in front for floor 0.
  ASSERT_EQ(m.NumSolai(), 6);
  // The slab put in front moves the others by one: the two of floor 1 become 2-3 and the three of
  // floor 2 become 4-6.
  EXPECT_EQ(m.Piani(0).PrimoSolaio, 1);
  EXPECT_EQ(m.Piani(0).UltimoSolaio, 1);
  EXPECT_EQ(m.Piani(1).PrimoSolaio, 2);
  EXPECT_EQ(m.Piani(1).UltimoSolaio, 3);
  EXPECT_EQ(m.Piani(2).PrimoSolaio, 4);
  EXPECT_EQ(m.Piani(2).UltimoSolaio, 6);
  EXPECT_EQ(m.Solai(1).TipoSolaio, 0);
  EXPECT_EQ(m.Solai(1).Schema, 'M');
  EXPECT_EQ(m.Solai(2).Maglia, "1X 2Y 3X 4Y");
  EXPECT_EQ(m.Solai(2).Schema, 'D');
  EXPECT_EQ(m.Solai(6).Schema, 'B');
  EXPECT_EQ(m.Solai(6).HImposta, 20);
  for (const Solaio& sol : m.Solai) EXPECT_EQ(sol.PercentualeSchemaD, 30);

  EXPECT_EQ(m.Piani(0).NumPareti, 2);
  EXPECT_EQ(m.Piani(1).Metodo, "Por");
  EXPECT_EQ(m.Piani(2).CaricoQDef, 400);
  ASSERT_EQ(m.NumPareti(), 5);
  const Parete& p1 = m.Pareti(1);
  EXPECT_EQ(p1.CaricoGConcentrato, 600);
  EXPECT_EQ(p1.CaricoQConcentrato, 60);
  EXPECT_FLOAT_EQ(p1.HCalcolo, 3.2f);
  EXPECT_EQ(p1.NumVertici, 4);
  EXPECT_NEAR(p1.Area, 1.2, 1e-6);
  EXPECT_TRUE(p1.ConFondazione);
  // This value comes from the file's parameters; the same wall gets 8 when the file ends before
  // them.
  EXPECT_FLOAT_EQ(p1.AzioneOrtogonale, 10);
  EXPECT_EQ(p1.Fbk, 120);
  EXPECT_FLOAT_EQ(p1.Sigma0, 1.2f);
  EXPECT_FALSE(m.Pareti(2).ConFondazione);  // a strip
  EXPECT_FLOAT_EQ(m.Pareti(3).HCalcolo, 3.3f);
  EXPECT_FLOAT_EQ(m.Pareti(4).HCalcolo, 0.5f);  // a beam: its height
  // Weight per length again: 2500 by 0.3 by 0.5 is 375.
  EXPECT_FLOAT_EQ(m.Pareti(4).PesoSpecifico, 2500 * 0.3f * 0.5f);
  EXPECT_EQ(m.Pareti(5).Materiale, 0);  // row 4 of a table of 3
  EXPECT_TRUE(s().PresenzaStrisce);
  EXPECT_TRUE(s().PresenzaTravi);

  ASSERT_EQ(m.NumFondazioni(), 2);
  EXPECT_FLOAT_EQ(m.Fondazioni(1).PesoSpecifico, 2500);
  EXPECT_FLOAT_EQ(m.Fondazioni(2).PesoSpecifico, 3000);
  EXPECT_EQ(m.Fondazioni(2).TipoMateriale, 4);
  EXPECT_EQ(m.Fondazioni(2).NumVertici, 4);

  ASSERT_EQ(m.NumMateriali(), 3);
  EXPECT_EQ(m.Materiali(1).Colore, ColoreTavolozza(12));
  EXPECT_EQ(m.Materiali(1).TipoMuratura, 4);
  EXPECT_EQ(m.Materiali(2).Colore, ColoreTavolozza(9));
  EXPECT_EQ(m.Materiali(2).TipoMuratura, 0);
  EXPECT_EQ(m.Materiali(3).TipoMuratura, 6);
  ASSERT_EQ(m.NumTipiSolaio(), 2);
  EXPECT_EQ(m.TipiSolaio(2).Descrizione, "Volta");
  EXPECT_FLOAT_EQ(m.TipiSolaio(2).CoeffCombinazione, 1.0f);
  EXPECT_EQ(m.Interventi.Conteggio(), 5);
  EXPECT_EQ(m.Rinforzi.Conteggio(), 5);

  EXPECT_FLOAT_EQ(s().ParametriCalcolo(22), 4.5f);
  EXPECT_FLOAT_EQ(s().ParametriCalcolo(2), 60);
  EXPECT_FLOAT_EQ(s().ParametriCalcolo(4), 9);
  EXPECT_FLOAT_EQ(s().ParametriCalcolo(9), 1.2f);
  EXPECT_FLOAT_EQ(s().ParametriCalcolo(27), 4);
  EXPECT_FLOAT_EQ(s().ParametriCalcolo(29), 3);
  for (int i : {0, 1, 4, 8, 11, 12, 14, 17, 26}) EXPECT_TRUE(s().OpzioniCalcolo(i)) << i;
  for (int i : {5, 6, 9, 10, 15}) EXPECT_FALSE(s().OpzioniCalcolo(i)) << i;
  EXPECT_EQ(s().OpzioniEsportazione(2), 2);
  EXPECT_EQ(s().DataArchiviazione.find("( "), 0u);
  EXPECT_NE(s().DataArchiviazione.find("  - "), std::string::npos);

  // Saved, it is a file of the current version that reads back the same.
  ASSERT_TRUE(ScriviProgetto(s()));
  // A copy taken before the read below replaces the session's model.
  Modello convertito = s().modello;
  // Finds the version of the file just saved. It has to come before LeggiProgetto, which otherwise
  // would still work with 300.
  LeggiVersioneProgetto(s());
  EXPECT_EQ(s().VersioneFile, VersioneCorrente);
  LeggiProgetto(s(), s().PercorsoProgetti + "Vecchio");
  ASSERT_EQ(s().CodiceMessaggio, 0);
  LeggiParametriCalcolo(s(), 0);  // the plan dimensions that parameters 17 and 18 lack
  // The alignments are taken from the model read back, so the comparison below does not cover
  // them.
  convertito.Allineamenti = s().modello.Allineamenti;
  // The saved file holds areas to three decimals, so the converted ones are rounded in the same
  // way before the exact comparison.
  for (Parete& p : convertito.Pareti) p.Area = Round(p.Area * 1000) / 1000;
  for (Fondazione& f : convertito.Fondazioni) f.Area = Round(f.Area * 1000) / 1000;
  EXPECT_TRUE(s().modello == convertito);
}

TEST_F(ProgettoVersioni300, ALineBeforeTheCommentIsStillTheOldestLayout) {
  // The second line ends in a digit, which the rule for version lines would take as version 3; the
  // file must still load as 300.
  for (const char* prima : {"Rasolt\r\n", "Rasolt 3\r\n"}) {
    SCOPED_TRACE(prima);
    ScriviByte(vecchio, prima + testo);
    ASSERT_TRUE(CaricaProgetto(s()));
    EXPECT_EQ(s().VersioneFile, 300);
    EXPECT_EQ(s().modello.CommentoProgetto, "Edificio di prova\r\nversione 300");
  }
}

TEST_F(ProgettoVersioni300, FileWithoutTablesTakesTheUserLibraries) {
  // The user tables: two materials and one slab type.
  s().modello.Edificio.Nuovo = true;
  // The session's model serves only to fill the two library files; the load then replaces it.
  s().modello.Materiali.Ridimensiona(2);
  s().modello.Materiali(2).Descrizione = "Dalla libreria";
  s().modello.TipiSolaio.Ridimensiona(1);
  s().modello.TipiSolaio(1).Descrizione = "Solaio di libreria";
  ScriviTabellaMateriali(s());
  ScriviTabellaSolai(s());
  // Cuts the file before the parameters, and so before its tables of materials and slab types.
  ScriviByte(vecchio, testo.substr(0, testo.find("PARAMETRI\r\n")));
  ASSERT_TRUE(CaricaProgetto(s()));
  const Modello& m = s().modello;
  ASSERT_EQ(m.NumMateriali(), 2);
  EXPECT_EQ(m.Materiali(2).Descrizione, "Dalla libreria");
  EXPECT_EQ(m.TipiSolaio(1).Descrizione, "Solaio di libreria");
  EXPECT_EQ(m.Pareti(3).Materiale, 0);  // row 3 of a table of 2
  // Row 2 exists in the library table, so this reference is kept, unlike that of wall 3.
  EXPECT_EQ(m.Pareti(1).Materiale, 2);
  // The library has one slab type, so no slab may refer to a higher number.
  for (const Solaio& sol : m.Solai) EXPECT_LE(sol.TipoSolaio, 1);
  EXPECT_FLOAT_EQ(m.Pareti(1).AzioneOrtogonale, 8);  // no parameter line: the wall's default
}

TEST_F(ProgettoVersioni300, DamagedFileOrMissingLibraryLeavesThePreviousProject) {
  CostruisciEdificio(s(), true);
  ASSERT_TRUE(ScriviParametriCalcolo(s()));
  const Modello prima = s().modello;
  const Vettore<float> parametri = s().ParametriCalcolo;
  // The service folder of the project about to be loaded. Its parameter file must keep its text,
  // which shows that a failed load writes nothing there.
  CreaCartella(s().PercorsoServizio + "Vecchio");
  const std::string pc = s().PercorsoServizio + "Vecchio/Pc.txt";
  ScriviByte(pc, "parametri di prima");
  struct Caso {
    std::string byte;
    int16_t codice;
    std::string messaggio;  // a line of the message shown
  };
  // A file that ends after its slabs takes the user libraries, and Files holds none: the message
  // names the library, not a damaged project.
  const std::string libreria = " " + s().PercorsoFiles + "Mat-New.tab ";
  // Without this library the third case cannot be completed and gives its own code, -998.
  std::filesystem::remove(s().PercorsoFiles + "Mat-New.tab");
  const Caso casi[] = {
      {testo.substr(0, testo.size() / 2), -158, "il file potrebbe essere danneggiato."},
      {testo.substr(0, testo.find("DATI SOLAI")), -158, "il file potrebbe essere danneggiato."},
      {testo.substr(0, testo.find("PARAMETRI\r\n")), -998, libreria},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.messaggio);
    ScriviByte(vecchio, c.byte);
    amb.ui.AzzeraEventi();
    EXPECT_FALSE(CaricaProgetto(s()));
    EXPECT_EQ(s().CodiceMessaggio, c.codice);
    const auto messaggi = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
    ASSERT_EQ(messaggi.size(), 1u);
    // The lines of the message are separated by a carriage return. Adding one at each end lets the
    // search match a whole line, even the first or the last.
    EXPECT_NE(("\r" + messaggi[0].testo + "\r").find("\r" + c.messaggio + "\r"), std::string::npos) << messaggi[0].testo;
    EXPECT_TRUE(s().modello == prima);
    // The parameters in memory are checked apart from the model, because they are kept outside it.
    EXPECT_TRUE(s().ParametriCalcolo == parametri);
    EXPECT_EQ(LeggiByte(pc), "parametri di prima");
  }
}

}  // namespace
}  // namespace rasolt
