/*
 * Shows the model's materials as a grid and writes edits back to them, in one of two column
 * layouts fixed at construction. A typed value passes through Conferma, which parses it, hands it
 * to ApplicaNuovo or ApplicaEsistente to store and derive from, and restores the material if they
 * refuse. Operations on rows and libraries change the model first, then rebuild the cached cells
 * with ShowTabMat and report through Cambia. Grid rows count from 0, while model materials and
 * Posizione.RigaCorrente count from 1, hence the many riga + 1.
 */
#include "editors/elements/tabella_materiali.h"

#include <algorithm>

#include "editors/walls/cambia.h"
#include "editors/walls/deriva_materiale.h"
#include "model/indici_piani.h"
#include "model/librerie.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

using A = AllineamentoCella;

constexpr int32_t kS2 = ColoreRGB(192, 255, 192);
constexpr int32_t kS4 = ColoreRGB(255, 192, 128);
constexpr int32_t kGialloChiaro = ColoreRGB(255, 255, 192);
constexpr int32_t kArancioChiaro = ColoreRGB(255, 224, 192);

// The table's change: modified, and an undo snapshot when undo is on, so that an undo elsewhere
// does not silently take the table back.
constexpr PoliticaCambia kCambiaMateriali{true, true, false, R::Mai, false, false, false, false};

}  // namespace

// The position of a column is its identity: RigaGriglia fills cells in this order, and the case
// numbers of ApplicaNuovo and ApplicaEsistente refer to it. Moving or adding a column means
// changing all of them. The two layouts share only columns 0 to 2; G precedes E for an existing
// building and follows it for a new one.
std::vector<ColonnaGriglia> ColonneMateriali(bool nuovo) {
  // The digits hold neither a minus sign nor a decimal point; columns shown with decimals add the
  // point themselves.
  const std::string cifre = "0123456789";
  const std::string testo = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzàèìòùé0123456789-+_=()[].%*\\/@, ";
  const auto N = TipoColonna::Numero;
  const int32_t s3 = ColorePalette(14);
  // A value column: E and G pale yellow under S3, the others pale orange under S4.
  const auto valore = [&](const char* titolo, int larghezza, int caratteri, const char* formato, bool modulo,
                          std::string tasti) {
    return NuovaColonna(titolo, larghezza, caratteri, formato, modulo ? s3 : kS4,
                        modulo ? kGialloChiaro : kArancioChiaro, A::Destra, N, std::move(tasti));
  };
  std::vector<ColonnaGriglia> v = {
      NuovaColonna("N°", 432, 3, "0", kGrigio, kBianco, A::Destra, N),
      NuovaColonna("Col.", nuovo ? 540 : 400, 3, "0", kS2, kBianco, A::Centro, TipoColonna::Colore),
      NuovaColonna("Descrizione", nuovo ? 3780 : 5000, 0, "", kS2, kBianco, A::Sinistra, TipoColonna::Testo, testo),
  };
  if (nuovo) {
    v.push_back(NuovaColonna("Tipo", 432, 1, "0", kS4, kArancioChiaro, A::Destra, N, testo));
    v.push_back(valore("f,bk\r(kg/cm²)", 670, 3, "0", false, cifre));
    v.push_back(valore("f ' ,bk\r(kg/cm²)", 670, 2, "0", false, cifre));
    v.push_back(valore("M,i", 330, 1, "0", false, cifre));
    v.push_back(valore("f,k\r(kg/cm²)", 670, 3, "0", false, cifre));
    v.push_back(valore("f,vko\r(kg/cm²)", 864, 3, "0.0", false, cifre + "."));
    v.push_back(valore("E\r(kg/cm²)", 1000, 6, "0", true, cifre));
    v.push_back(valore("G\r(kg/cm²)", 1000, 6, "0", true, cifre));
    v.push_back(NuovaColonna("Dutt.\r", 540, 3, "0.0", kS2, kArancioChiaro, A::Destra, N, cifre + "."));
    v.push_back(NuovaColonna("P.spec.\r(kg/m³)", 648, 4, "0", kS2, kArancioChiaro, A::Destra, N, cifre));
    // The type is picked from its list, never typed.
    v[3].Elenco = v[3].Bloccata = true;
  } else {
    v.push_back(valore("Tau,k\r(t/m²)", 648, 4, "0.0", false, cifre + "."));
    v.push_back(valore("G\r(t/m²)", 1100, 7, "0", true, cifre));
    v.push_back(valore("E\r(t/m²)", 1100, 7, "0", true, cifre));
    v.push_back(NuovaColonna("Dutt.\r", 540, 3, "0.0", kS2, kArancioChiaro, A::Destra, N, cifre + "."));
    v.push_back(valore("S,k\r(t/m²)", 540, 3, "0", false, cifre));
    v.push_back(valore("S,tr\r(t/m²)", 648, 4, "0.0", false, cifre + "."));
    v.push_back(NuovaColonna("P.spec.\r(kg/m³)", 648, 4, "0", kS2, kArancioChiaro, A::Destra, N, cifre));
  }
  // The row number is computed from the position and has no field behind it, so it is locked in
  // both layouts.
  v[0].Bloccata = true;
  return v;
}

// The order is the numbering: the entry at index i stands for type i + 1, which is what Scelto
// stores. The vector is static, so the returned reference stays valid after the call.
const std::vector<std::string>& VociTipoMuratura() {
  static const std::vector<std::string> v = {
      "1) Pietra Naturale Non Squadrata", "2) Pietra Naturale Listata", "3) Pietra Naturale Squadrata",
      "4) Laterizio Pieni",               "5) Laterizio Semipieni",     "6) Calcestruzzo Pieni",
      "7) Calcestruzzo Semipieni"};
  return v;
}

// The base is built before s_ and nuovo_ exist, so the columns are taken from the parameter s. The
// building kind is read here once; changing it later in the model alters neither the columns nor
// the branch taken by Conferma.
GrigliaTabellaMateriali::GrigliaTabellaMateriali(Sessione& s)
    : GrigliaCelle(ColonneMateriali(s.modello.Edificio.Nuovo)), s_(s), nuovo_(s.modello.Edificio.Nuovo) {
  InizioTabella(Posizione);
}

std::string GrigliaTabellaMateriali::Didascalia() const {
  return " Tabella Materiali (" + std::to_string(s_.modello.NumMateriali()) + ")";
}

// Copies one material into its cached row. The row must already exist in celle_, since at() throws
// otherwise; GrigliaDaTabMat makes the rows before calling this.
void GrigliaTabellaMateriali::RigaGriglia(int32_t j) {
  const Materiale& m = s_.modello.Materiali(j + 1);
  auto& r = celle_.at(static_cast<std::size_t>(j));
  if (nuovo_)
    r = {static_cast<int32_t>(j + 1), m.Colore,       m.Descrizione,       m.TipoMuratura,
         m.Fbk,                        m.FbkPrimo,     m.ClasseMalta,       m.ResistenzaCompressione,
         m.ResistenzaTaglio,           m.ModuloElastico, m.ModuloTaglio,    m.Duttilita,
         m.PesoSpecifico};
  else
    r = {static_cast<int32_t>(j + 1), m.Colore,         m.Descrizione, m.ResistenzaTaglio,       m.ModuloTaglio,
         m.ModuloElastico,             m.Duttilita,      m.ResistenzaCompressione, m.ResistenzaTrazione,
         m.PesoSpecifico};
}

void GrigliaTabellaMateriali::GrigliaDaTabMat() {
  celle_.assign(static_cast<std::size_t>(s_.modello.NumMateriali()), {});
  for (int32_t j = 0; j < NumRighe(); ++j) RigaGriglia(j);
}

// To be called after any change in the number of materials. The current row is kept where possible
// and pulled back to the last row when the table got shorter: row 8 of a table now holding 5
// becomes 5. The inner max keeps the upper bound at 1 for an empty table, because clamp needs its
// bounds in order.
void GrigliaTabellaMateriali::ShowTabMat() {
  GrigliaDaTabMat();
  Posizione.RigaCorrente = std::clamp<int32_t>(Posizione.RigaCorrente, 1, std::max<int32_t>(1, NumRighe()));
}

StileCella GrigliaTabellaMateriali::Stile(int32_t riga, int colonna) const {
  StileCella st = AdattatoreGriglia::Stile(riga, colonna);
  if (riga < 0 || riga >= NumRighe()) return st;
  // Background and text get the same colour, which hides the number in the cell. This branch comes
  // first, so the current row keeps its swatch and only its other cells turn bold and blue.
  if (colonna == 1) {
    // The colour shows as a swatch.
    st.Sfondo = st.Testo = static_cast<int32_t>(NumeroCella(Cella(riga, 1)));
  } else if (riga + 1 == Posizione.RigaCorrente) {
    st.Grassetto = true;
    st.Testo = ColoreRGB(0, 0, 255);
  }
  return st;
}

// The qualified name is needed: inside the class, plain Cambia means this method and would not
// find the free function.
void GrigliaTabellaMateriali::Cambia() { rasolt::Cambia(s_, kCambiaMateriali, false, false, nullptr); }

EsitoConferma GrigliaTabellaMateriali::Conferma(int32_t riga, int c, const std::string& grezzo) {
  // Fixed rows, the row number and the colour are left alone without a beep, as no value was
  // refused. The colour changes through Pulsante instead.
  if (riga < 0 || riga >= NumRighe() || Fissa(riga) || c <= 1 || c >= static_cast<int>(colonne_.size()))
    return EsitoConferma::Invariato;
  const std::string testo(Rifila(grezzo));
  double v = 0;
  // No number, or one past a Double, is refused like a value out of range (the description, and
  // the masonry type of the new-building table, are texts).
  if (c != 2 && !(c == 3 && nuovo_) && !ValDigitato(testo, v)) {
    s_.UI().Segnale();
    return EsitoConferma::Rifiutato;
  }
  // A description is a text and never equals the cached number: its edits always go on.
  if (c != 2 && v == NumeroCella(celle_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(c)]))
    return EsitoConferma::Invariato;
  Materiale& m = s_.modello.Materiali(riga + 1);
  // Taken before the field is written, because a derivation may fail after the typed value is
  // already in the material. Putting the whole copy back also undoes any derived values, not just
  // the edited field.
  const Materiale prima = m;
  bool ok = false;
  try {
    ok = nuovo_ ? ApplicaNuovo(riga, c, testo, v) : ApplicaEsistente(riga, c, testo, v);
  } catch (const ErroreRunTime&) {
    ok = false;  // a number past its field
  }
  if (!ok) {
    m = prima;
    s_.UI().Segnale();
    return EsitoConferma::Rifiutato;
  }
  // The whole row is refreshed, since one edit can change other columns through the derivation.
  RigaGriglia(riga);
  Cambia();
  return EsitoConferma::Accettato;
}

// Returns false for a value above its ceiling or a column without a field; a conversion that
// overflows throws instead. Conferma treats both as a refusal. Only the type, f,bk, the mortar
// class, f,k and E start a derivation; the other columns are stored as typed.
bool GrigliaTabellaMateriali::ApplicaNuovo(int32_t riga, int c, const std::string& testo, double v) {
  Materiale& m = s_.modello.Materiali(riga + 1);
  switch (c) {
    case 2: m.Descrizione = testo; return true;
    case 3: AggiornaList(riga, testo); return true;
    case 4:
    case 6:
      (c == 4 ? m.Fbk : m.ClasseMalta) = CInt(v);
      // The field must be stored before this call, which works on the material itself. Both
      // strength and mortar class pass the same field code, so editing either one derives from the
      // pair.
      DerivaMateriale(m, CampoMateriale::FbkMalta, Mat, m.TipoMuratura);
      return true;
    case 5: m.FbkPrimo = CInt(v); return true;
    case 7:
      m.ResistenzaCompressione = CSng(v);
      DerivaMateriale(m, CampoMateriale::Fk, Mat, m.TipoMuratura);
      return true;
    case 8:
    case 11:
      // The limit is tested on the double before conversion: 9.9 is accepted, 9.91 is refused and
      // nothing has been written yet.
      if (v > 9.9) return false;
      (c == 8 ? m.ResistenzaTaglio : m.Duttilita) = CSng(v);
      return true;
    case 9:
      m.ModuloElastico = CSng(v);
      DerivaMateriale(m, CampoMateriale::E, Mat, m.TipoMuratura);
      return true;
    case 10: m.ModuloTaglio = CSng(v); return true;
    case 12: m.PesoSpecifico = CSng(v); return true;
    default: return false;
  }
}

// The counterpart of ApplicaNuovo for the ten-column layout, where the same column number means
// another field: 8 is the tensile strength here and the shear strength there. Only Tau,k and G
// start a derivation, and there is no masonry type, so 0 is passed for it.
bool GrigliaTabellaMateriali::ApplicaEsistente(int32_t riga, int c, const std::string& testo, double v) {
  Materiale& m = s_.modello.Materiali(riga + 1);
  switch (c) {
    case 2: m.Descrizione = testo; return true;
    case 3:
    case 8:
      if (v > 99.9) return false;
      (c == 3 ? m.ResistenzaTaglio : m.ResistenzaTrazione) = CSng(v);
      // Column 8 shares the ceiling of 99.9 with column 3 but derives nothing.
      if (c == 3) DerivaMateriale(m, CampoMateriale::TauK, Mat, 0);
      return true;
    case 4:
      m.ModuloTaglio = CSng(v);
      DerivaMateriale(m, CampoMateriale::G, Mat, 0);
      return true;
    case 5: m.ModuloElastico = CSng(v); return true;
    case 6:
      if (v > 9.9) return false;
      m.Duttilita = CSng(v);
      return true;
    case 7: m.ResistenzaCompressione = CSng(v); return true;
    case 9: m.PesoSpecifico = CSng(v); return true;
    default: return false;
  }
}

// Val takes the number from the text, so "4" sets type 4. Empty text leaves the type alone. The
// type is stored first because the derivation receives it as an argument.
void GrigliaTabellaMateriali::AggiornaList(int32_t riga, const std::string& valore) {
  if (valore.empty() || riga < 0 || riga >= NumRighe()) return;
  Materiale& m = s_.modello.Materiali(riga + 1);
  m.TipoMuratura = CInt(Val(valore));
  DerivaMateriale(m, CampoMateriale::FbkMalta, Mat, m.TipoMuratura);
}

std::vector<std::string> GrigliaTabellaMateriali::Elenco(int32_t /*riga*/, int colonna, int& corrente) {
  corrente = -1;
  return nuovo_ && colonna == 3 ? VociTipoMuratura() : std::vector<std::string>{};
}

void GrigliaTabellaMateriali::Scelto(int32_t riga, int colonna, int indice, const std::string& /*voce*/) {
  if (riga < 0 || riga >= NumRighe() || Fissa(riga) || colonna != 3 || !nuovo_) return;
  try {
    // The list index counts from 0 and the types from 1: picking index 2 passes "3". The text of
    // the entry is not used.
    AggiornaList(riga, std::to_string(indice + 1));
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s_, e);
  }
  RigaGriglia(riga);
  Cambia();
}

// Does nothing until the window has set ScegliColore, since calling an empty std::function would
// throw. A cancelled dialog returns no value and leaves the material untouched.
void GrigliaTabellaMateriali::Pulsante(int32_t riga, int colonna) {
  if (colonna != 1 || riga < 0 || riga >= NumRighe() || !ScegliColore) return;
  const std::optional<int32_t> colore = ScegliColore(s_.modello.Materiali(riga + 1).Colore);
  if (colore) ImpostaColore(riga, *colore);
}

// Expects a valid row, which Pulsante has checked. An equal colour returns early, so confirming
// the dialog without a change does not mark the project modified.
bool GrigliaTabellaMateriali::ImpostaColore(int32_t riga, int32_t colore) {
  Materiale& m = s_.modello.Materiali(riga + 1);
  if (m.Colore == colore) return false;
  m.Colore = colore;
  GrigliaDaTabMat();
  Cambia();
  return true;
}

void GrigliaTabellaMateriali::Aggiungi() {
  Modello& m = s_.modello;
  if (m.NumMateriali() >= kMassimoElementi) return;
  m.Materiali.Inserisci(m.NumMateriali() + 1);
  // The count has already grown by one here, so it is the number of the row just added.
  InizializzaMateriale(m, m.NumMateriali());
  ShowTabMat();
  Cambia();
  VistaSullUltimaRiga(Posizione, NumRighe());
}

// Row 3 is the first place allowed, which keeps the two fixed rows on top. One past the last row
// is allowed too and amounts to an append. With r = 4, walls of materials 3, 4 and 6 end up with
// 3, 5 and 7.
bool GrigliaTabellaMateriali::Inserisci(int r) {
  Modello& m = s_.modello;
  if (r <= 2 || r > m.NumMateriali() + 1 || m.NumMateriali() >= kMassimoElementi) return false;
  m.Materiali.Inserisci(r);
  InizializzaMateriale(m, r);
  // The walls keep their materials: those at or after the new row move up with them.
  for (Parete& w : m.Pareti)
    if (w.Materiale >= r) ++w.Materiale;
  ShowTabMat();
  Cambia();
  return true;
}

bool GrigliaTabellaMateriali::Elimina(int r) {
  Modello& m = s_.modello;
  if (m.NumMateriali() <= 1 || r <= 2 || r > m.NumMateriali()) return false;
  // Decided before the removal, because afterwards the count is one lower and r would no longer
  // match it.
  const bool ultima = r == m.NumMateriali();
  // Deleting row 4 turns wall materials 3, 4 and 6 into 3, 0 and 5. The walls must be renumbered
  // before Cambia, so that an undo snapshot holds rows and references that agree.
  m.Materiali.Rimuovi(r);
  // A wall of the deleted material has none; those after it follow their rows.
  for (Parete& w : m.Pareti) {
    if (w.Materiale == r) w.Materiale = 0;
    else if (w.Materiale > r) --w.Materiale;
  }
  ShowTabMat();
  Cambia();
  if (ultima) VistaSullUltimaRiga(Posizione, NumRighe());
  return true;
}

bool GrigliaTabellaMateriali::CaricaLibreria(std::string_view estensione) {
  try {
    LeggiTabellaMateriali(s_, estensione);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s_, e);
    return false;
  }
  ShowTabMat();
  Cambia();
  // Row 3 current at the third visible place.
  Posizione.PrimaRiga = 0;
  Posizione.RigaVisibile = 2;
  Posizione.RigaCorrente = std::min<int32_t>(3, std::max<int32_t>(1, NumRighe()));
  return true;
}

void GrigliaTabellaMateriali::SalvaUtente() {
  try {
    ScriviTabellaMateriali(s_);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s_, e);
  }
}

int GrigliaTabellaMateriali::AggiungiMaterialiDM2008() {
  if (nuovo_) {
    MostraCodice(s_, -10);
    return 0;
  }
  Modello& m = s_.modello;
  // Materials are collected here first and reach the model only once the whole file has been read,
  // so a failure halfway leaves the table as it was.
  std::vector<Materiale> nuovi;
  try {
    LettoreTesto f = LettoreTesto::DaFile(PercorsoInFiles(s_, "Materiali2008.txt"));
    const int16_t n = f.LeggiIntero();
    if (n <= 0) return 0;
    // Checked before reading any record: the file is added whole or not at all, never cut to the
    // room left. The throw lands in the handler below, which shows the message.
    if (m.NumMateriali() + n > kMassimoElementi) throw ErroreRunTime(6);
    for (int k = 0; k < n; ++k) {
      Materiale x;
      // The first item of each record is read only to move past it; the material gets its number
      // from its position in the table.
      f.LeggiTesto();
      x.Colore = f.LeggiLungo();
      x.Descrizione = f.LeggiTesto();
      // The order is that of the file, and also that of columns 3 to 9 of the existing-building
      // layout.
      for (float* campo : {&x.ResistenzaTaglio, &x.ModuloTaglio, &x.ModuloElastico, &x.Duttilita,
                           &x.ResistenzaCompressione, &x.ResistenzaTrazione, &x.PesoSpecifico})
        *campo = f.LeggiSingolo();
      nuovi.push_back(std::move(x));
    }
  } catch (const ErroreRunTime& e) {
    // A missing or damaged file (fewer materials than its count says) adds nothing.
    MostraErroreRunTime(s_, e);
    return 0;
  }
  for (Materiale& x : nuovi) {
    m.Materiali.Inserisci(m.NumMateriali() + 1);
    m.Materiali(m.NumMateriali()) = std::move(x);
  }
  ShowTabMat();
  Cambia();
  VistaSullUltimaRiga(Posizione, NumRighe());
  // Moving the materials out leaves the vector's length unchanged, so this is still the number
  // added.
  return static_cast<int>(nuovi.size());
}

}  // namespace rasolt
