// The wall window's strengthening options: heights from the floor, the Circolare 21745/1981
// and D.M. 14.1.2008 values, the floor between masonry and RC, the tie-rod steels page and the
// load-bearing panel.
#include <algorithm>
#include <filesystem>

#include "editors/walls/comandi_pareti.h"
#include "editors/walls/griglia_pareti.h"
#include "editors/walls/pannello.h"
#include "editors/walls/rinforzo_muratura.h"
#include "model/geometria_elemento.h"
#include "model/librerie.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

// A wall made RC or masonry takes its new material's values, the unit weight included.
void Converti(Parete& p, const Modello& m, bool nuovo, bool ca) {
  // Material 1 goes with RC and 3 with masonry. If the material list is shorter than that, type
  // and index are still set but the wall keeps its old values.
  p.Tipologia = ca ? "C" : "M";
  p.CodiceTipologia = ca ? TipoSettoCA : TipoMaschio;
  p.Materiale = static_cast<int16_t>(ca ? 1 : 3);
  if (p.Materiale > m.NumMateriali()) return;
  const Materiale& r = m.Materiali(p.Materiale);
  CopiaValoriMateriale(p, r, nuovo);
  p.PesoSpecifico = r.PesoSpecifico;
}

}  // namespace

// Takes the index in Pareti, not the grid row, and the wall must belong to the floor shown: wall
// 14 on a floor that starts at 11 refreshes row 3.
void ComandiPareti::FineParete(int indice) {
  g_.RigaGriglia(indice - s_.modello.Piani(s_.PianoPareti).PrimaParete);
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.Cambia(false, true);
}

bool ComandiPareti::AltezzaDaPiano(bool conSolaio) {
  Modello& m = s_.modello;
  const int i = Corrente();
  const Piano& piano = m.Piani(s_.PianoPareti);
  Parete& p = m.Pareti(i);
  // The thickness is in centimetres: a 2.70 floor with a 20 slab gives 2.90 with the slab and 2.70
  // without.
  const float h = conSolaio ? CSng(piano.Altezza + piano.SpessoreSolaio / 100.0) : piano.Altezza;
  p.HInizio = h;
  if (p.Rettangolare) {
    if (g_.Opzioni().HfUgualeHi) p.HFine = h;
    // The calculation height is the mean of the two ends, so both must be set before: 2.70 and
    // 3.10 give 2.90. With the slab included, or for a beam, it is not set here.
    if (!conSolaio && p.CodiceTipologia != TipoTrave && g_.HCalcoloAutomatica()) p.HCalcolo = (p.HInizio + p.HFine) / 2;
    AggiornaGeometriaElemento(s_, i, true, true);
  } else {
    // A non-rectangular wall has no separate end heights to keep, so the menu switches are not
    // consulted and each vertex gets h.
    p.HFine = p.HCalcolo = h;
    for (float& q : p.QuoteVertici) q = h;
  }
  FineParete(i);
  return true;
}

bool ComandiPareti::Circolare21745(bool intonaco) {
  if (g_.Nuovo()) {
    MostraCodice(s_, intonaco ? -313 : -314);
    return false;
  }
  const int i = Corrente();
  // A non-zero result is the code of the message to show, and the wall is then not refreshed.
  if (const int codice = ApplicaCircolare21745(s_.modello.Pareti(i), intonaco)) {
    MostraCodice(s_, static_cast<int16_t>(codice));
    return false;
  }
  FineParete(i);
  return true;
}

// Everything that can fail comes before the first write: building kind, material, masonry type
// taken from the material's description, table file and its reading. A refusal therefore leaves
// the wall as it was.
bool ComandiPareti::ApplicaAllaParete() {
  if (g_.Nuovo()) {
    MostraCodice(s_, -319);
    return false;
  }
  Modello& m = s_.modello;
  const int i = Corrente();
  Parete& p = m.Pareti(i);
  if (p.Materiale < 1 || p.Materiale > m.NumMateriali()) return false;
  const Materiale& r = m.Materiali(p.Materiale);
  const TipoDM2008 tipo = TipoMuraturaDM2008(r.Descrizione);
  if (tipo.codice != 0) {
    MostraCodice(s_, static_cast<int16_t>(tipo.codice));
    return false;
  }
  const std::string percorso = PercorsoInFiles(s_, "TabC8A22.txt");
  if (!std::filesystem::is_regular_file(percorso)) {
    MostraCodice(s_, -323);
    return false;
  }
  TabellaMiglioramenti tab;
  try {
    tab = LeggiTabellaMiglioramenti(percorso);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s_, e);
    return false;
  }
  // The values restart from the material before the increments are applied, so repeating the
  // command with the same choices does not add them twice.
  p.ResistenzaTaglio = r.ResistenzaTaglio;
  p.ResistenzaCompressione = r.ResistenzaCompressione;
  p.ResistenzaTrazione = r.ResistenzaTrazione;
  p.ModuloElastico = r.ModuloElastico;
  p.ModuloTaglio = r.ModuloTaglio;
  ApplicaIncrementi(p, SommaIncrementi(MiglioramentiScelti(s_), tab.Tipo(tipo.tipo)));
  FineParete(i);
  return true;
}

// The first pier or RC wall on the floor decides the direction for the whole floor, and walls of
// other types are left alone. The way back is not an exact undo: reinforced masonry turned into RC
// returns as plain masonry with material 3.
bool ComandiPareti::PianoMuraturaCA() {
  Modello& m = s_.modello;
  const Piano& piano = m.Piani(s_.PianoPareti);
  int primo = 0;
  // Zero means nothing found yet and ends the search at the first match.
  for (int k = piano.PrimaParete; k <= piano.UltimaParete && primo == 0; ++k) {
    const int16_t c = m.Pareti(k).CodiceTipologia;
    if (c == TipoMaschio || c == TipoMuraturaArmata || c == TipoSettoCA) primo = c;
  }
  if (primo == 0) return false;
  const bool versoCA = primo != TipoSettoCA;
  for (int k = piano.PrimaParete; k <= piano.UltimaParete; ++k) {
    Parete& p = m.Pareti(k);
    const bool muratura = p.CodiceTipologia == TipoMaschio || p.CodiceTipologia == TipoMuraturaArmata;
    if (versoCA ? muratura : p.CodiceTipologia == TipoSettoCA) Converti(p, m, g_.Nuovo(), versoCA);
  }
  Fine();
  return true;
}

std::optional<std::string> ComandiPareti::FileTiranti() const {
  const std::string percorso = PercorsoInFiles(s_, "TIRANTI.rtf");
  if (!std::filesystem::is_regular_file(percorso)) return std::nullopt;
  return percorso;
}

// The section is worked out on a copy, and the wall is written only when CalcolaPannello gives a
// result; a cancelled dialog or a refused section leaves it unchanged.
bool ComandiPareti::Pannello() {
  Modello& m = s_.modello;
  const int i = Corrente();
  Parete& p = m.Pareti(i);
  if (p.CodiceTipologia != TipoSettoCA && !p.Rettangolare) {
    MostraCodice(s_, -317);
    return false;
  }
  // Piers that do not fit the wall start at a third of its length each.
  const float L = std::max(p.Lx, p.Ly);
  // Widths are in centimetres and L in metres. For L = 4, widths of 150 and 260 reach 400, so both
  // become 133. This happens before the dialog, so the new widths stay in the session even if it
  // is cancelled.
  if (s_.Finestre().DatiPannello(3) + s_.Finestre().DatiPannello(4) >= L * 100) s_.Finestre().DatiPannello(3) = s_.Finestre().DatiPannello(4) = CSng(CLng(L / 3 * 100));
  if (DialogoPannello && !DialogoPannello(i, s_.PianoPareti)) return false;
  DatiSezione d;
  d.tipo = s_.Finestre().TipoSezionePannello;
  d.coefficienti = s_.Finestre().CoeffCorrettiviRichiesti;
  // The session numbers these values from 1 and the section from 0, so 3 and 4 above are dati[2]
  // and dati[3].
  for (std::size_t k = 0; k < 7; ++k) d.dati[k] = s_.Finestre().DatiPannello(static_cast<int>(k) + 1);
  // The wall without material is RC before its section is worked out (its unit weight counts).
  Parete prova = p;
  if (prova.Materiale == 0) Converti(prova, m, g_.Nuovo(), true);
  const std::optional<EsitoPannello> e = CalcolaPannello(prova, d);
  if (!e) {
    MostraCodice(s_, -318);
    return false;
  }
  p = prova;
  // Clears the load of an earlier panel; types 0 and 1 have no crossbeam to set a new one.
  p.CaricoGConcentrato = 0;
  if (d.tipo == 0) {
    p.Vertici.RidimensionaMantieni(4);
    p.QuoteVertici.RidimensionaMantieni(4);
    p.NumVertici = 4;
  } else {
    const int n = static_cast<int>(e->vertici.size());
    p.Vertici.Ridimensiona(n);
    p.QuoteVertici.Ridimensiona(n);
    // The wall's arrays count from 1, the result's from 0; each vertex gets the same mean height.
    for (int k = 1; k <= n; ++k) {
      p.Vertici(k) = e->vertici[static_cast<std::size_t>(k - 1)];
      p.QuoteVertici(k) = e->quota;
    }
    p.NumVertici = static_cast<int16_t>(n);
  }
  AggiornaGeometriaElemento(s_, i, true, false, true);
  Parete& w = m.Pareti(i);
  // The load and the corrected moduli are written after the geometry refresh, on the wall as the
  // refresh left it.
  if (e->pesoTraverso) w.CaricoGConcentrato = e->caricoConcentrato;
  if (e->corregge) {
    w.ModuloElastico = CSng(w.ModuloElastico * e->fattoreE);
    w.ModuloTaglio = CSng(w.ModuloTaglio * e->fattoreG);
  }
  FineParete(i);
  return true;
}

}  // namespace rasolt
