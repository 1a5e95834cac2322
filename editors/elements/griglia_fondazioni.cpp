/*
 * Runs an editing grid over the foundation records of the building. The cells are a copy:
 * GrigliaDaFondazioni and RigaGriglia fill them from the model, and an edit goes to the record
 * first, after which its row is read back. Typed text enters through Conferma, which parses it,
 * may ask to turn a polygon into a rectangle, and lets Applica write the field; a list choice
 * enters through Scelto. Both paths share AggiornaList for kind and material. The redraw flags are
 * set before Cambia is called, and the same column numbers link headings, cells, styles and commit
 * rules.
 */
#include "editors/elements/griglia_fondazioni.h"

#include <algorithm>
#include <cmath>

#include "drawing/stato_disegno.h"
#include "editors/walls/cambia.h"
#include "editors/walls/griglia_pareti.h"
#include "model/geometria.h"
#include "model/geometria_elemento.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

using A = AllineamentoCella;

constexpr int32_t kGialloChiaro = ColoreRGB(255, 255, 192);
constexpr int32_t kVerdePallido = ColoreRGB(128, 255, 128);
constexpr int32_t kRosa = ColoreRGB(255, 192, 192);

// Columns 8-12 (sides, centroid, angle) and 14-16 (web) have a meaning only for a rectangle, so
// Conferma asks before editing them on a polygon. Column 13, the sole thickness, is left out on
// purpose of the range: it applies to a polygon too.
bool Geometrica(int c) { return (c >= 8 && c <= 12) || (c >= 14 && c <= 16); }

}  // namespace

// The position in this vector is the column number used by RigaGriglia, Stile, Conferma, Applica
// and Elenco. Inserting or moving a column means renumbering those and kNumColonneFondazioni.
std::vector<ColonnaGriglia> ColonneFondazioni() {
  const std::string cifre = "0123456789";
  const std::string testo = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzàèìòùé0123456789-+_=()[].%*\\/@, ";
  const auto N = TipoColonna::Numero;
  const auto T = TipoColonna::Testo;
  const int32_t s3 = ColorePalette(14), s4 = ColorePalette(10), s5 = ColorePalette(11);
  const std::string decimali = cifre + ".", segno = cifre + ".+-";
  std::vector<ColonnaGriglia> v = {
      NuovaColonna("N°", 432, 3, "0", kGrigio, kBianco, A::Destra, N),
      NuovaColonna("Dis.", 500, 3, "0", kGrigio, kBianco, A::Centro, TipoColonna::Spunta),
      NuovaColonna("Piano", 648, 3, "0", kGrigio, kBianco, A::Destra, N, cifre),
      NuovaColonna("Tipologia", 1400, 15, "", kGrigio, kBianco, A::Centro, T, testo, true),
      NuovaColonna("Sigla", 1080, 8, "", kGrigio, kBianco, A::Centro, T, testo, true),
      NuovaColonna("Allineamento", 1080, 8, "", kGrigio, kBianco, A::Centro, T, testo, true),
      NuovaColonna("N°\rvert.", 648, 3, "0", s3, kGialloPallido, A::Destra, N),
      NuovaColonna("Coord.\rvert.", 864, 5, "0", s3, kGialloPallido, A::Centro, TipoColonna::Immagine),
      NuovaColonna("Lx\r(m)", 864, 5, "0.00", s3, kGialloPallido, A::Destra, N, decimali),
      NuovaColonna("Ly\r(m)", 864, 5, "0.00", s3, kGialloPallido, A::Destra, N, decimali),
      NuovaColonna("Xg\r(m)", 1080, 7, "0.000", s3, kGialloPallido, A::Destra, N, segno),
      NuovaColonna("Yg\r(m)", 1080, 7, "0.000", s3, kGialloPallido, A::Destra, N, segno),
      NuovaColonna("Angolo\r( ° )", 756, 4, "0", s3, kGialloChiaro, A::Destra, N, cifre + "+-"),
      NuovaColonna("Spessore suola /\rLunghezza palo (m)", 1600, 5, "0.00", s3, kGialloPallido, A::Destra, N,
                   decimali),
      NuovaColonna("Altezza\ranima (m)", 900, 4, "0.00", s3, kGialloPallido, A::Destra, N, decimali),
      NuovaColonna("Spessore\ranima (m)", 900, 4, "0.00", s3, kGialloPallido, A::Destra, N, decimali),
      NuovaColonna("Distanza\ranima (m)", 972, 6, "0.00", s3, kGialloPallido, A::Destra, N, segno),
      NuovaColonna("Quota\restrad. (m)", 972, 6, "0.00", s3, kGialloPallido, A::Destra, N, segno),
      NuovaColonna("Tipo\rMat.", 648, 3, "0", s4, kVerdePallido, A::Destra, N, cifre),
      NuovaColonna("P.pr.\r(kg/m³)", 756, 4, "0", s4, kVerdePallido, A::Destra, N, cifre),
      NuovaColonna("G distr.\r(kg/ml)", 756, 4, "0", s5, kCianoPallido, A::Destra, N, cifre),
      NuovaColonna("Q distr.\r(kg/ml)", 756, 4, "0", s5, kCianoPallido, A::Destra, N, cifre),
      NuovaColonna("«s»\rdistr.", 900, 4, "0.00", s5, kCianoPallido, A::Destra, N, decimali),
  };
  v[0].Bloccata = true;
  // These are the three columns for which Elenco returns entries.
  v[3].Elenco = v[18].Elenco = v[22].Elenco = true;
  return v;
}

// Scelto keeps only the first letter of the entry as the kind, and Elenco finds the current entry
// by its position in "FSPC", so both the letters and their order must stay in step with it.
const std::vector<std::string>& VociTipologiaFondazione() {
  static const std::vector<std::string> v = {"F (Fondazione superficiale)", "S (Fondazione su pali)", "P (Palo)",
                                             "C (Cordolo di fondazione)"};
  return v;
}

// The order matters: Scelto stores the position plus one as the material type, so the second entry
// becomes type 2 with a weight of 1800.
const std::vector<std::string>& VociMaterialeFondazione() {
  static const std::vector<std::string> v = {" 1) Calcestruzzo", " 2) Mattoni pieni", " 3) Pietrame",
                                             " 4) Altri materiali"};
  return v;
}

// A type outside 1..4 gives 0 instead of reading past the table.
float PesoSpecificoFondazione(int tipo) {
  static constexpr float kPesi[] = {2500, 1800, 2200, 2000};
  return tipo >= 1 && tipo <= 4 ? kPesi[tipo - 1] : 0;
}

void ControllaDisegnoFondazioni(Sessione& s) {
  for (int16_t* tipo : {&s.Disegno.TipoDisegno2D, &s.Disegno.TipoDisegno3D})
    if (*tipo != 42 && *tipo != 44 && *tipo != 87) *tipo = 42;
}

// Examples: 5 gives 3, 20 gives 11, 39 gives 42, 40 gives 87 and 43 gives 44. A type in none of
// the groups, such as 42 or 53, comes back unchanged.
int16_t TipoDisegnoFondazione(int16_t t) {
  const auto tra = [t](int a, int b) { return t >= a && t <= b; };
  if (tra(1, 8) || t == 48 || t == 72) return 3;
  if (tra(9, 37) || tra(45, 47) || tra(49, 52) || tra(54, 69) || tra(73, 78) || tra(80, 85)) return 11;
  if (t == 38 || t == 39 || t == 41) return 42;
  if (t == 40) return 87;
  if (t == 43) return 44;
  return t;
}

bool SezioneCircolare(Fondazione& f, double d) {
  const double r = d / 2;
  if (r == 0) return false;
  // Unit offsets at steps of 30 degrees, starting from the leftmost point and passing through the
  // top. With d = 0.30 the radius is 0.15: vertex 1 lies at Xg - 0.15 and vertex 4 at Yg + 0.15.
  // The two tables are read in pairs, so they must keep the same order.
  static constexpr double kDx[] = {-1, -0.866, -0.5, 0, 0.5, 0.866, 1, 0.866, 0.5, 0, -0.5, -0.866};
  static constexpr double kDy[] = {0, 0.5, 0.866, 1, 0.866, 0.5, 0, -0.5, -0.866, -1, -0.866, -0.5};
  const double xg = f.Xg, yg = f.Yg;
  f.NumVertici = 12;
  f.Vertici.Ridimensiona(12);
  for (int k = 1; k <= 12; ++k) f.Vertici(k) = {CSng(xg + kDx[k - 1] * r), CSng(yg + kDy[k - 1] * r)};
  AggiornaGeometriaFondazione(f, false, true);
  // A foundation that is already a pile keeps its text, so a kind such as "P3" is not cut down to
  // "P".
  if (f.CodiceTipologia != 3) {
    f.Tipologia = "P";
    f.CodiceTipologia = 3;
  }
  return true;
}

GrigliaFondazioni::GrigliaFondazioni(Sessione& s, StatoDisegno* disegno)
    : GrigliaElementi(s, disegno, ColonneFondazioni(), kCambiaFondazioni) {}

std::string GrigliaFondazioni::Didascalia() const {
  return " Dati Fondazioni (" + std::to_string(s_.modello.NumFondazioni()) + ")";
}

// Row j is 0-based while foundations are 1-based. The values must follow the order of
// ColonneFondazioni; the constant true fills column 7, which is a button for the vertices and has
// no field of its own.
void GrigliaFondazioni::RigaGriglia(int32_t j) {
  const Fondazione& f = s_.modello.Fondazioni(j + 1);
  celle_.at(static_cast<std::size_t>(j)) = {
      static_cast<int32_t>(j + 1), f.Disegnato,        f.Piano,           f.Tipologia,      f.Sigla,
      f.Allineamento,              f.NumVertici,       true,              f.Lx,             f.Ly,
      f.Xg,                        f.Yg,               f.Angolo,          f.SpessoreSuola,  f.AltezzaAnima,
      f.SpessoreAnima,             f.DistanzaAnima,    f.QuotaEstradosso, f.TipoMateriale,  f.PesoSpecifico,
      f.CaricoGDistribuito,        f.CaricoQDistribuito, f.CoeffSDistribuito};
}

void GrigliaFondazioni::GrigliaDaFondazioni() {
  // The rows must exist before the loop, because RigaGriglia assigns into them through at().
  celle_.assign(static_cast<std::size_t>(s_.modello.NumFondazioni()), {});
  for (int32_t j = 0; j < NumRighe(); ++j) RigaGriglia(j);
}

void GrigliaFondazioni::ShowFondazioni() {
  // The flag is read once at the start, since both blocks below depend on its old value and the
  // second one sets it.
  const bool valida = s_.GrigliaFondazioniValida;
  PosizioneGriglia& pos = s_.Finestre().PosizioneFondazioni;
  if (!valida) {
    InizioTabella(pos);
    pos.Colonna = 1;
  }
  GrigliaDaFondazioni();
  if (!valida) {
    for (Fondazione& f : s_.modello.Fondazioni) f.Selezionato = false;
    s_.GrigliaFondazioniValida = true;
  }
  // The table may have shrunk since the last visit: row 12 with 8 foundations left becomes row 8.
  // The inner max keeps the upper bound at 1 for an empty table, as clamp needs a range that is
  // not reversed.
  pos.RigaCorrente = std::clamp<int32_t>(pos.RigaCorrente, 1, std::max<int32_t>(1, NumRighe()));
}

// Builds on the style of the base class and changes only what depends on the foundation: the kind
// colours, the mark on polygons and the mark on loads.
StileCella GrigliaFondazioni::Stile(int32_t riga, int colonna) const {
  StileCella st = GrigliaElementi::Stile(riga, colonna);
  if (riga < 0 || riga >= NumRighe()) return st;
  const Fondazione& f = s_.modello.Fondazioni(riga + 1);
  if (colonna == 3) {
    switch (f.CodiceTipologia) {
      case 1: st.Sfondo = ColorePalette(10); break;
      case 2: st.Sfondo = ColorePalette(14); break;
      case 3:
        st.Sfondo = ColorePalette(2);
        st.Testo = ColorePalette(15);
        break;
      case 4: st.Sfondo = ColorePalette(7); break;
      // An unknown kind gets the same colour for text and background, so its text does not show.
      default: st.Sfondo = st.Testo = 0; break;
    }
  } else if ((colonna == 6 || colonna == 7) && !f.Rettangolare) {
    // Pink on the vertex count and the vertex button tells the user that the shape is a polygon
    // and not a rectangle.
    st.Sfondo = kRosa;
  } else if ((colonna == 20 || colonna == 21) &&
             NumeroCella(celle_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)]) != 0) {
    st.Sfondo = ColorePalette(9);
    st.Testo = ColorePalette(15);
    st.Grassetto = true;
  }
  return st;
}

// Returns a reference into the model, so writing through it changes the record's own flag, the one
// that ShowFondazioni clears.
bool& GrigliaFondazioni::Selezione(int32_t riga) const { return s_.modello.Fondazioni(riga + 1).Selezionato; }

// The order of the checks matters: parse, compare with the cell, ask about the polygon, then
// write. Text is trimmed and put in upper case first, so " p3 " is handled as "P3". The row number
// and the vertex button cannot be committed and report Invariato.
EsitoConferma GrigliaFondazioni::Conferma(int32_t riga, int c, const std::string& grezzo) {
  if (riga < 0 || riga >= NumRighe() || c <= 0 || c >= kNumColonneFondazioni || c == ColFondVertici)
    return EsitoConferma::Invariato;
  Modello& m = s_.modello;
  const int i = riga + 1;
  Fondazione& f = m.Fondazioni(i);
  const bool geometrica = Geometrica(c) && !f.Rettangolare;
  const std::string testo = Maiuscolo(std::string(Rifila(grezzo)));
  const ValoreCella& vecchio = celle_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(c)];
  double v = 0;
  // No number, or one past a Double, is refused like a value out of range.
  if (!(c >= 3 && c <= 5) && !ValDigitato(testo, v)) {
    s_.UI().Segnale();
    RigaGriglia(riga);
    return EsitoConferma::Rifiutato;
  }
  // Columns 3-5 compare as text. The check column compares as true or false, so 5 typed over a set
  // check is no change; the others compare as numbers.
  const bool uguale = c >= 3 && c <= 5 ? testo == TestoCella(vecchio, "")
                      : c == 1         ? (v != 0) == (NumeroCella(vecchio) != 0)
                                       : v == NumeroCella(vecchio);
  // A geometry edit of a polygon asks first whether it may become its rectangle.
  if (geometrica && !uguale && ChiediTrasformazioneRettangolare(s_, false) != RispSi) {
    s_.UI().Segnale();
    return EsitoConferma::Rifiutato;
  }
  if (uguale) return EsitoConferma::Invariato;
  // The whole record is saved, not just the edited field. Column 14, for instance, turns a polygon
  // into a rectangle before its number is converted, so a failed conversion must bring back the
  // old vertices as well.
  const Fondazione prima = f;
  bool ok = false;
  try {
    ok = Applica(f, i, c, testo, v);
  } catch (const ErroreRunTime&) {
    ok = false;  // a number past its field
  }
  if (!ok) {
    m.Fondazioni(i) = prima;
    s_.UI().Segnale();
    RigaGriglia(riga);
    return EsitoConferma::Rifiutato;
  }
  RigaGriglia(riga);
  // The redraw flags are decided here, ahead of Cambia, so that they already match this column
  // when the change is announced.
  ControlloUpdate(c);
  Cambia(false, c != 1);
  return EsitoConferma::Accettato;
}

// Writes one field and what depends on it. False, or an ErroreRunTime from a conversion, means
// refused; the record may then be half changed, and Conferma puts the saved copy back.
bool GrigliaFondazioni::Applica(Fondazione& f, int i, int c, const std::string& testo, double v) {
  const Modello& m = s_.modello;
  // Rebuilds the outline as a rectangle from the fields, so it must run after the new side,
  // centroid or angle has been stored.
  const auto rettangolo = [&f] { AggiornaGeometriaFondazione(f, true, false); };
  switch (c) {
    case 1: f.Disegnato = v != 0; return true;
    case 2:
      if (!(v >= 1 && v <= m.NumPiani())) return false;
      f.Piano = CInt(v);
      return true;
    case 3: AggiornaList(i, 3, testo); return true;
    case 4: f.Sigla = testo; return true;
    case 5: f.Allineamento = testo; return true;
    case 6: {
      if (!(v >= 4)) return false;
      const int16_t n = CInt(v);
      // The lower of the stored count and the real size is taken, so that only vertices that exist
      // are treated as old. Going from 4 to 6 keeps vertices 1-4 and places 5 and 6 at the origin,
      // to be filled in afterwards.
      const int vecchi = std::min<int>(f.NumVertici, f.Vertici.Conteggio());
      f.Vertici.RidimensionaMantieni(n);
      for (int k = vecchi + 1; k <= n; ++k) f.Vertici(k) = {0, 0};
      f.NumVertici = n;
      AggiornaGeometriaFondazione(f, false, false);
      return true;
    }
    case 8:
    case 9:
      if (v > 99.99) return false;
      (c == 8 ? f.Lx : f.Ly) = CSng(v);
      rettangolo();
      return true;
    case 10:
    case 11:
      if (v > 99.999) return false;
      (c == 10 ? f.Xg : f.Yg) = CSng(v);
      rettangolo();
      return true;
    case 12: {
      double a = v;
      // The angle is normalised while still a double and converted to the integer field only
      // afterwards.
      NormalizzaAngolo180(a);
      f.Angolo = CInt(a);
      rettangolo();
      return true;
    }
    case 13:
    case 14:
    case 15:
    case 16:
    case 22: {
      if (v > 99.99) return false;
      // The web belongs to a rectangle: a polygon accepted as one becomes it first.
      if (c >= 14 && c <= 16 && !f.Rettangolare) rettangolo();
      // Columns 13-16 index this array from 0, so 14 selects AltezzaAnima; column 22 has the same
      // limit but lies outside the run and is picked separately.
      float* campi[] = {&f.SpessoreSuola, &f.AltezzaAnima, &f.SpessoreAnima, &f.DistanzaAnima};
      *(c == 22 ? &f.CoeffSDistribuito : campi[c - 13]) = CSng(v);
      return true;
    }
    case 17:
      if (!(v >= -99.99 && v <= 99.99)) return false;
      f.QuotaEstradosso = CSng(v);
      return true;
    case 18:
      if (!(v > 0 && v <= 4)) return false;
      // This also replaces the unit weight with the default of the new material, so a weight typed
      // earlier in column 19 is lost.
      AggiornaList(i, 18, testo);
      return true;
    case 19: f.PesoSpecifico = CSng(v); return true;
    case 20: f.CaricoGDistribuito = CInt(v); return true;
    case 21: f.CaricoQDistribuito = CInt(v); return true;
    default: return false;
  }
}

// Writes to the model only; the callers refresh the row afterwards. For column 3 the first letter
// decides the kind, and the rest of the text counts only for a pile.
void GrigliaFondazioni::AggiornaList(int i, int colonna, const std::string& valore) {
  Modello& m = s_.modello;
  if (valore.empty() || i < 1 || i > m.NumFondazioni()) return;
  Fondazione& f = m.Fondazioni(i);
  if (colonna == 3) {
    std::string tipo = valore;
    switch (tipo[0]) {
      case 'F': f.CodiceTipologia = 1; break;
      case 'S': f.CodiceTipologia = 2; break;
      case 'C': f.CodiceTipologia = 4; break;
      case 'P': {
        f.CodiceTipologia = 3;
        // A pile starts with material 1, and its weight comes from the material table of the
        // model, not from PesoSpecificoFondazione.
        f.TipoMateriale = 1;
        if (m.NumMateriali() >= 1) f.PesoSpecifico = m.Materiali(1).PesoSpecifico;
        // "P3" gives 3, while a bare "P" gives 0 and leaves the geometry alone.
        const double n = Val(std::string_view(tipo).substr(1));
        // The number must name an existing foundation of kind S. The kind of f is already 3 at
        // this point, so a pile that names its own row does not match, even if it was a cap
        // before.
        if (n >= 1 && n <= m.NumFondazioni() && m.Fondazioni(CInt(n)).CodiceTipologia == 2) {
          // The pile goes under the cap: its centre, 6 m long, its head at the cap's underside.
          const Fondazione& cap = m.Fondazioni(CInt(n));
          f.Xg = cap.Xg;
          f.Yg = cap.Yg;
          f.SpessoreSuola = 6;
          // With the top of the cap at -0.50 and a thickness of 0.80, the pile head goes to -1.30.
          f.QuotaEstradosso = cap.QuotaEstradosso - cap.SpessoreSuola;
          SezioneCircolare(f, 0.30);
        }
        break;
      }
      default:
        // An unknown first letter discards the typed text and falls back to a plain "F".
        tipo = "F";
        f.CodiceTipologia = 1;
        break;
    }
    f.Tipologia = tipo;
  } else if (colonna == 18) {
    int16_t t = CInt(Val(valore));
    // Zero, which is also what text without a number gives, counts as material 1.
    if (t == 0) t = 1;
    f.TipoMateriale = t;
    f.PesoSpecifico = PesoSpecificoFondazione(t);
  } else if (colonna == 22) {
    f.CoeffSDistribuito = CSng(Val(valore));
  }
}

// Gives the entries of a list column and the position to preselect, -1 for none. It may correct
// the cell, never the model, so that the open list starts from a valid value.
std::vector<std::string> GrigliaFondazioni::Elenco(int32_t riga, int colonna, int& corrente) {
  corrente = -1;
  if (riga < 0 || riga >= NumRighe()) return {};
  const Fondazione& f = s_.modello.Fondazioni(riga + 1);
  auto& cella = celle_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
  if (colonna == 3) {
    const std::string lettere = "FSPC";
    std::string t = TestoCella(cella, "");
    // Text that does not start with a known letter is replaced by the kind in the record. "P3" in
    // the cell preselects position 2.
    if (t.empty() || lettere.find(t[0]) == std::string::npos) {
      cella = f.Tipologia;
      t = f.Tipologia;
    }
    const std::size_t p = t.empty() ? std::string::npos : lettere.find(t[0]);
    corrente = p == std::string::npos ? -1 : static_cast<int>(p);
    return VociTipologiaFondazione();
  }
  if (colonna == 18) {
    int n = static_cast<int>(NumeroCella(cella));
    // An empty or zero cell takes the type of the record, and a number still outside 1..4 becomes
    // 1.
    if (n == 0 && f.TipoMateriale > 0) n = f.TipoMateriale;
    if (n <= 0 || n > 4) n = 1;
    cella = static_cast<int16_t>(n);
    corrente = n - 1;
    return VociMaterialeFondazione();
  }
  if (colonna == 22) return VociRiduzione();
  return {};
}

void GrigliaFondazioni::Scelto(int32_t riga, int colonna, int indice, const std::string& voce) {
  if (riga < 0 || riga >= NumRighe()) return;
  // For the kind only the letter is passed on, so choosing the pile from the list does not place
  // it under a cap; that needs a typed number.
  const std::string valore = colonna == 3 ? voce.substr(0, 1) : colonna == 18 ? std::to_string(indice + 1) : voce;
  AggiornaList(riga + 1, colonna, valore);
  RigaGriglia(riga);
  // The reduction coefficient in column 22 does not appear in the drawings, so choosing it asks
  // for no redraw.
  Ridisegna2D = Ridisegna3D = colonna != 22;
  Cambia(false, true);
}

void GrigliaFondazioni::Pulsante(int32_t riga, int colonna) {
  if (colonna != ColFondVertici || riga < 0 || riga >= NumRighe() || !ApriVertici) return;
  // Set before the callback runs, so that the vertex editor finds the flag already pointing to
  // foundations.
  s_.Finestre().VerticiDiParete = false;
  ApriVertici(riga);
}

// Decides for each window whether an edit of column c calls for a redraw. A window that does not
// show a foundation view keeps the default of true.
void GrigliaFondazioni::ControlloUpdate(int c) {
  Ridisegna2D = Ridisegna3D = true;
  const auto vista = [](int16_t t) { return t == 42 || t == 44 || t == 87; };
  const auto& opz = s_.Disegno.OpzioniDisegno;
  // A name or an alignment matters only if the window's own option shows it: options 2 and 3 in
  // 2D, 16 and 17 in 3D. The load columns 20-22 never cause a redraw in these views.
  const auto regola = [&](int sigle, int allineamenti) {
    if (c == 4) return opz(sigle);
    if (c == 5) return opz(allineamenti);
    return (c >= 1 && c <= 3) || (c >= 6 && c <= 19);
  };
  if (vista(s_.Disegno.TipoDisegno2D)) Ridisegna2D = regola(2, 3);
  if (vista(s_.Disegno.TipoDisegno3D)) Ridisegna3D = regola(16, 17);
}

// Level 0 is the foundation level. With a current row outside the table the centre of the view
// stays where it was.
void GrigliaFondazioni::CentraPianta(StatoDisegno& d) {
  s_.PianoGrafica2D = 0;
  const int32_t c = s_.Finestre().PosizioneFondazioni.RigaCorrente;
  if (c >= 1 && c <= s_.modello.NumFondazioni())
    d.PuntoCentrale = {s_.modello.Fondazioni(c).Xg, s_.modello.Fondazioni(c).Yg};
}

void GrigliaFondazioni::SincronizzaDisegni() {
  // A level above 0 means the window still shows a storey. A 2D window on storey 2 with type 40
  // moves to level 0 with type 87, while one already on level 0 keeps its type and asks for no
  // redraw.
  Ridisegna2D = s_.PianoGrafica2D > 0;
  if (Ridisegna2D) {
    s_.Disegno.TipoDisegno2D = TipoDisegnoFondazione(s_.Disegno.TipoDisegno2D);
    s_.PianoGrafica2D = 0;
  }
  Ridisegna3D = s_.PianoGrafica3D > 0;
  if (Ridisegna3D) {
    s_.Disegno.TipoDisegno3D = TipoDisegnoFondazione(s_.Disegno.TipoDisegno3D);
    s_.PianoGrafica3D = 0;
  }
  // The session state above is updated even without drawing windows; only the redraw needs them.
  if (!disegno_) return;
  if ((Ridisegna2D && disegno_->Finestra2D.Superficie) || (Ridisegna3D && disegno_->Finestra3D.Superficie))
    AggiornaDisegni(true);
}

}  // namespace rasolt
