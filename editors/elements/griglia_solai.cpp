/*
 * Runs the editing grid of the floor slabs of one storey, the one in PianoSolai, with 0 for the
 * foundation level. The slabs of the storeys share one model table, and IndiceSolaio turns a grid
 * row into a position in it. Conferma takes typed cells and Scelto takes list choices; both write
 * to the record, some columns through AggiornaList, and then read the row back. They set
 * Ridisegna2D before calling Cambia, which passes AggiornaDisegni on as the redraw step.
 * ConvertiMaglia and UnisciNomiMaglia turn typed text into the chain of alignments that bounds a
 * slab.
 */
#include "editors/elements/griglia_solai.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "analysis/comuni/poligono_solaio.h"
#include "drawing/aggiornamento.h"
#include "drawing/stato_disegno.h"
#include "editors/walls/cambia.h"
#include "editors/walls/griglia_pareti.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

using A = AllineamentoCella;

// Splits at runs of blanks, so repeated, leading or trailing ones produce no empty words.
std::vector<std::string> Parole(const std::string& t) {
  std::istringstream in(t);
  std::vector<std::string> v;
  for (std::string p; in >> p;) v.push_back(p);
  return v;
}

}  // namespace

// As in the foundation grid, the position of a column is its number in RigaGriglia, Conferma and
// Elenco, so the order cannot change alone.
std::vector<ColonnaGriglia> ColonneSolai() {
  const std::string cifre = "0123456789";
  const std::string testo = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzàèìòùé0123456789-+_=()[].%*/@, ";
  const auto N = TipoColonna::Numero;
  std::vector<ColonnaGriglia> v = {
      ColonnaDati("N°", 432, 3, "0", kBianco, kGrigio, A::Destra, N, ""),
      ColonnaDati("Tipo\rsolaio", 684, 3, "0", kBianco, kGrigio, A::Destra, N, cifre),
      ColonnaDati("Sp.\r(cm)", 432, 2, "0", kGialloPallido, kGiallo, A::Destra, N, cifre),
      ColonnaDati("P. pr.\r(kg/m²)", 648, 4, "0", kCianoPallido, kCiano, A::Destra, N, cifre),
      ColonnaDati("Perm.G\r(kg/m²)", 648, 4, "0", kCianoPallido, kCiano, A::Destra, N, cifre),
      ColonnaDati("Acc.Q\r(kg/m²)", 648, 4, "0", kCianoPallido, kCiano, A::Destra, N, cifre),
      ColonnaDati("Riduz.\r«s»", 900, 4, "0.00", kCianoPallido, kCiano, A::Destra, N, cifre + "."),
      ColonnaDati("Comb.\rS.L.", 648, 4, "0.00", kCianoPallido, kCiano, A::Destra, N, cifre + "."),
      ColonnaDati("Solai per Allineamenti\r(Maglia)", 3456, 0, "", kGialloPallido, kGiallo, A::Sinistra,
                  TipoColonna::Testo, testo, true),
      ColonnaDati("Angolo\rordit. (°)", 648, 4, "0", kGialloPallido, kGiallo, A::Destra, N, cifre + "+-"),
      ColonnaDati("Pend.\r(%)", 600, 2, "0", kGialloPallido, kGiallo, A::Destra, N, cifre),
      ColonnaDati("Schema\rstatico", 900, 1, "", kBianco, kGrigio, A::Destra, TipoColonna::Testo, testo, true),
      ColonnaDati("% per\rschema D", 900, 2, "0", kBianco, kGrigio, A::Destra, N, cifre),
      ColonnaDati("Spinta\relimin.", 540, 0, "0", kBianco, kGrigio, A::Centro, TipoColonna::Spunta, ""),
      ColonnaDati("H (cm)\rimposta", 700, 3, "0", kGialloPallido, kGiallo, A::Destra, N, cifre),
  };
  v[0].Bloccata = true;
  v[1].Elenco = v[6].Elenco = v[11].Elenco = true;
  return v;
}

// The first letter of an entry is the scheme stored in the record, and the order must match the
// string "MDLBPE" in Elenco, which supplies the preselected position.
const std::vector<std::string>& VociSchema() {
  static const std::vector<std::string> voci = {"M (piano Monodirezionale)", "D (piano biDirezionale)",
                                                "L (piano a Lastra)",        "B (volta a Botte)",
                                                "P (volta a Padiglione)",    "E (pErimetro di piano)"};
  return voci;
}

// Without perElementi the text is only tidied: "x1, y2 ,x3" becomes "X1 Y2 X3". With it the words
// are numbers of walls, or of foundations at level 0, and are replaced by the alignment names of
// those elements. A single unusable number makes the whole result empty.
std::string ConvertiMaglia(const Modello& m, int livello, const std::string& grezzo, bool perElementi) {
  std::string testo = Maiuscolo(std::string(Rifila(grezzo)));
  std::replace(testo.begin(), testo.end(), ',', ' ');
  // Names (or numbers) separated by one blank, whatever the typing.
  const std::vector<std::string> parole = Parole(testo);
  std::string unite;
  for (const std::string& p : parole) unite += (unite.empty() ? "" : " ") + p;
  if (!perElementi) return unite;
  if (parole.size() < 2) return "";
  std::vector<std::string> nomi;
  for (const std::string& p : parole) {
    const double v = Val(p);
    // Checked before the conversion, so that a huge number yields an empty result here and does
    // not reach CInt.
    if (!(std::fabs(v) < 32767)) return "";
    const int n = CInt(v);
    std::string nome;
    if (livello == 0) {
      if (n < 1 || n > m.NumFondazioni()) return "";
      nome = std::string(Rifila(m.Fondazioni(n).Allineamento));
    } else {
      const Piano& piano = m.Piani(livello);
      if (n < 1 || n > piano.NumPareti) return "";
      // Wall numbers restart on each storey: if the first wall of the storey is 13 in the model, a
      // typed 2 refers to wall 14.
      nome = std::string(Rifila(m.Pareti(piano.PrimaParete + n - 1).Allineamento));
    }
    // An alignment name must contain an X or a Y; a wall without such a name cannot bound a slab.
    if (nome.find('X') == std::string::npos && nome.find('Y') == std::string::npos) return "";
    nomi.push_back(nome);
  }
  // Two walls in a row on the same alignment form one side, so their repeated name is merged.
  nomi = UnisciNomiMaglia(nomi);
  std::string maglia;
  for (const std::string& n : nomi) maglia += (maglia.empty() ? "" : " ") + n;
  return maglia;
}

// The names are read as a closed loop: X1 X1 Y2 X3 Y4 X1 becomes X1 Y2 X3 Y4. Equal names that are
// not neighbours are kept, since a loop may return to an alignment later.
std::vector<std::string> UnisciNomiMaglia(const std::vector<std::string>& nomi) {
  std::vector<std::string> uniti;
  for (const std::string& n : nomi)
    if (uniti.empty() || uniti.back() != n) uniti.push_back(n);
  // After the merge the last name can repeat the first only once, so one removal is enough. The
  // size test keeps a lone name from being compared with itself and dropped.
  if (uniti.size() > 1 && uniti.back() == uniti.front()) uniti.pop_back();
  return uniti;
}

// Changes only the text in the cell; the Maglia of the record stays as it was.
void GrigliaSolai::MostraMaglia(int32_t riga, const std::string& testo) {
  if (riga < 0 || riga >= NumRighe()) return;
  std::vector<ValoreCella>& r = celle_[static_cast<std::size_t>(riga)];
  if (r.size() > 8) r[8] = testo;
}

GrigliaSolai::GrigliaSolai(Sessione& s, StatoDisegno* disegno)
    : GrigliaCelle(ColonneSolai()), s_(s), disegno_(disegno) {}

// The slabs of a storey lie side by side in the table: with PrimoSolaio at 9, row 2 is slab 11.
int GrigliaSolai::IndiceSolaio(int32_t riga) const { return s_.modello.Piani(s_.PianoSolai).PrimoSolaio + riga; }

std::string GrigliaSolai::Didascalia() const {
  const Piano& p = s_.modello.Piani(s_.PianoSolai);
  // Both bounds are included, hence the plus one; a storey whose last slab is one below its first
  // counts 0.
  const std::string n = std::to_string(p.UltimoSolaio - p.PrimoSolaio + 1);
  if (s_.PianoSolai == 0) return " Dati Solai di Fondazione (" + n + ")";
  return " Dati Solai p." + std::to_string(s_.PianoSolai) + "° (" + n + ")";
}

// The values follow the order of ColonneSolai. The scheme is a single character in the record and
// becomes a string for its text column.
void GrigliaSolai::RigaGriglia(int32_t j) {
  const Solaio& s = s_.modello.Solai(IndiceSolaio(j));
  celle_.at(static_cast<std::size_t>(j)) = {static_cast<int32_t>(j + 1), s.TipoSolaio,    s.Spessore,
                                            s.PesoProprio,               s.CaricoG,       s.CaricoQ,
                                            s.CoeffS,                    s.CoeffCombinazione, s.Maglia,
                                            s.AngoloOrditura,            s.Pendenza,      std::string(1, s.Schema),
                                            s.PercentualeSchemaD,        s.SpintaEliminata, s.HImposta};
}

void GrigliaSolai::GrigliaDaSolai() {
  const Piano& p = s_.modello.Piani(s_.PianoSolai);
  // The max guards the conversion to an unsigned size, where a negative count would become
  // enormous.
  celle_.assign(static_cast<std::size_t>(std::max(0, p.UltimoSolaio - p.PrimoSolaio + 1)), {});
  for (int32_t j = 0; j < NumRighe(); ++j) RigaGriglia(j);
}

void GrigliaSolai::ShowSolai() {
  const bool valida = s_.GrigliaSolaiValida;
  PosizioneGriglia& pos = s_.Finestre().PosizioneSolai;
  if (!valida) {
    InizioTabella(pos);
    pos.Colonna = 1;
  }
  Piano& piano = s_.modello.Piani(s_.PianoSolai);
  // The stored count is brought back in line with the block bounds, which are the source used
  // throughout this grid.
  piano.NumSolai = static_cast<int16_t>(piano.UltimoSolaio - piano.PrimoSolaio + 1);
  GrigliaDaSolai();
  if (!valida) {
    // The selection is cleared on the slabs of the whole building, not only on those of the storey
    // shown.
    for (Solaio& x : s_.modello.Solai) x.Selezionato = false;
    s_.GrigliaSolaiValida = true;
  }
  // Keeps the current row within the storey now shown, or at 1 when it has no slabs.
  pos.RigaCorrente = std::clamp<int32_t>(pos.RigaCorrente, 1, std::max<int32_t>(1, NumRighe()));
}

bool GrigliaSolai::Selezionata(int32_t riga) const {
  return riga >= 0 && riga < NumRighe() && s_.modello.Solai(IndiceSolaio(riga)).Selezionato;
}

// Rows outside the grid are skipped, and a row listed twice ends up as it began.
void GrigliaSolai::InvertiSelezione(const std::vector<int32_t>& righe) {
  for (int32_t r : righe)
    if (r >= 0 && r < NumRighe()) {
      Solaio& x = s_.modello.Solai(IndiceSolaio(r));
      x.Selezionato = !x.Selezionato;
    }
  // An earlier edit may have left the flag false, and AggiornaDisegni would then return without
  // showing the new selection.
  Ridisegna2D = true;
  AggiornaDisegni(false);
}

// Reports the reason and sounds the signal; bringing the old row back is left to the caller.
void GrigliaSolai::Rifiuta(int16_t codice) {
  MostraCodice(s_, codice);
  s_.UI().Segnale();
}

// Columns 8 and 11 hold text, and the others must parse as a number. An unchanged value leaves
// early, so it neither touches the record nor counts as a change. Rules on single columns refuse
// with their own message code, while a failed conversion only sounds the signal.
EsitoConferma GrigliaSolai::Conferma(int32_t riga, int c, const std::string& grezzo) {
  if (riga < 0 || riga >= NumRighe() || c <= 0 || c >= kNumColonneSolai) return EsitoConferma::Invariato;
  const std::string testo = Maiuscolo(std::string(Rifila(grezzo)));
  const ValoreCella& vecchio = celle_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(c)];
  double v = 0;
  // No number, or one past a Double, is refused like a value out of range.
  if (c != 8 && c != 11 && !ValDigitato(testo, v)) {
    s_.UI().Segnale();
    RigaGriglia(riga);
    return EsitoConferma::Rifiutato;
  }
  const bool uguale = c == 8 || c == 11 ? testo == TestoCella(vecchio, "")
                      : c == 13         ? (v != 0) == (NumeroCella(vecchio) != 0)
                                        : v == NumeroCella(vecchio);
  if (uguale) return EsitoConferma::Invariato;
  Modello& m = s_.modello;
  Solaio& x = m.Solai(IndiceSolaio(riga));
  const Solaio prima = x;
  // Reads the row again from the record, so the refused text disappears from the cell.
  const auto rifiutato = [&] {
    RigaGriglia(riga);
    return EsitoConferma::Rifiutato;
  };
  try {
    switch (c) {
      case 1:
        if (!(v > 0 && v <= m.NumTipiSolaio())) {
          Rifiuta(-300);
          return rifiutato();
        }
        // The number is turned back into text because AggiornaList, shared with the list choices,
        // takes its value as a string.
        AggiornaList(riga, 1, Testo(v));
        break;
      case 2: x.Spessore = CInt(v); break;
      case 3: x.PesoProprio = CInt(v); break;
      case 4: x.CaricoG = CInt(v); break;
      case 5: x.CaricoQ = CInt(v); break;
      case 9: x.AngoloOrditura = CInt(v); break;
      case 10: x.Pendenza = CInt(v); break;
      case 6:
      case 7:
        if (v > 99.99) {
          s_.UI().Segnale();
          return rifiutato();
        }
        (c == 6 ? x.CoeffS : x.CoeffCombinazione) = CSng(v);
        break;
      // MagliePerPareti decides whether the text is read as element numbers or as alignment names.
      // Numbers that cannot be converted leave the Maglia empty.
      case 8: x.Maglia = ConvertiMaglia(m, s_.PianoSolai, testo, MagliePerPareti); break;
      case 11: AggiornaList(riga, 11, testo); break;
      case 12:
        // The percentage exists only for scheme D. For another scheme the entry is refused and the
        // stored value is also set to 0, which the refreshed row then shows.
        if (x.Schema != 'D') {
          x.PercentualeSchemaD = 0;
          Rifiuta(-302);
          return rifiutato();
        }
        if (!(v > 0 && v < 50)) {
          Rifiuta(-301);
          return rifiutato();
        }
        x.PercentualeSchemaD = CInt(v);
        break;
      case 13: x.SpintaEliminata = v != 0; break;
      case 14: {
        // Only the two vaults, B and P, have an impost height; elsewhere it is set to 0 and the
        // entry is refused.
        if (x.Schema != 'B' && x.Schema != 'P') {
          x.HImposta = 0;
          Rifiuta(-304);
          return rifiutato();
        }
        const Piano& p = m.Piani(s_.PianoSolai);
        // The storey height is in metres and is brought to centimetres: a height of 3.00 with a
        // slab of 25 cm allows values below 325.
        if (!(v > 0 && v < p.Altezza * 100 + p.SpessoreSolaio)) {
          Rifiuta(-303);
          return rifiutato();
        }
        x.HImposta = CInt(v);
        break;
      }
      default: return EsitoConferma::Invariato;
    }
  } catch (const ErroreRunTime&) {
    // A number past its field is refused as out of range.
    x = prima;
    s_.UI().Segnale();
    return rifiutato();
  }
  RigaGriglia(riga);
  // Must come before Cambia, whose redraw step reads the Ridisegna2D flag set here.
  ControlloUpdate(c);
  Cambia(false);
  return EsitoConferma::Accettato;
}

// Applies a value that carries others with it, so a single choice can rewrite several fields. It
// does not refresh the row or announce the change; both callers do that.
void GrigliaSolai::AggiornaList(int32_t riga, int colonna, const std::string& valore) {
  if (valore.empty() || riga < 0 || riga >= NumRighe()) return;
  Modello& m = s_.modello;
  Solaio& x = m.Solai(IndiceSolaio(riga));
  if (colonna == 1) {
    int16_t t = CInt(Val(valore));
    if (t == 0) t = 1;
    // With an empty table of types even the default of 1 is out of range, and the slab stays as it
    // is.
    if (t < 1 || t > m.NumTipiSolaio()) return;
    const TipoSolaio& r = m.TipiSolaio(t);
    x.TipoSolaio = t;
    // The values of the type are copied into the slab, replacing what was typed there before. They
    // can then be edited for this slab alone.
    x.Spessore = r.Spessore;
    x.PesoProprio = r.PesoProprio;
    x.CaricoG = r.CaricoG;
    x.CaricoQ = r.CaricoQ;
    x.CoeffS = r.CoeffS;
    x.CoeffCombinazione = r.CoeffCombinazione;
    x.HImposta = r.HImposta;
  } else if (colonna == 6) {
    x.CoeffS = CSng(Val(valore));
  } else if (colonna == 11) {
    // A letter outside the six schemes counts as M.
    const char l = std::string("MDLBPE").find(valore[0]) == std::string::npos ? 'M' : valore[0];
    x.Schema = l;
    // Keeps the dependent fields in line with the scheme: a percentage only for D, an impost
    // height only for the vaults, and no loads or coefficients for E.
    switch (l) {
      case 'M':
      case 'L':
        x.PercentualeSchemaD = 0;
        x.HImposta = 0;
        break;
      case 'E':
        x.PesoProprio = x.CaricoG = x.CaricoQ = 0;
        x.CoeffS = x.CoeffCombinazione = 0;
        x.PercentualeSchemaD = 0;
        x.HImposta = 0;
        break;
      case 'D':
        // A percentage already present is kept. Since M clears it, going from D with 35 to M and
        // back to D gives 20.
        if (x.PercentualeSchemaD == 0) x.PercentualeSchemaD = 20;
        x.HImposta = 0;
        break;
      default:
        x.PercentualeSchemaD = 0;
        // Reached only by B and P: changing between the two vaults keeps the height, and a missing
        // one starts at 50 cm.
        if (x.HImposta == 0) x.HImposta = 50;
        break;
    }
  }
}

// Like its counterpart for foundations, it may correct the cell so that the list opens on a valid
// entry, but it leaves the record alone.
std::vector<std::string> GrigliaSolai::Elenco(int32_t riga, int colonna, int& corrente) {
  corrente = -1;
  if (riga < 0 || riga >= NumRighe()) return {};
  const Modello& m = s_.modello;
  const Solaio& x = m.Solai(IndiceSolaio(riga));
  auto& cella = celle_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
  if (colonna == 1) {
    std::vector<std::string> voci;
    for (int i = 1; i <= m.NumTipiSolaio(); ++i)
      voci.push_back(Str(i) + ") " + std::string(Rifila(m.TipiSolaio(i).Descrizione)));
    int n = static_cast<int>(NumeroCella(cella));
    // A zero cell takes the type of the record, and a number beyond the list falls back to the
    // first entry.
    if (n == 0 && x.TipoSolaio != 0) n = x.TipoSolaio;
    if (n <= 0 || n > static_cast<int>(voci.size())) n = 1;
    cella = static_cast<int16_t>(n);
    // Without floor types there is nothing to preselect.
    corrente = voci.empty() ? -1 : n - 1;
    return voci;
  }
  if (colonna == 6) return VociRiduzione();
  if (colonna == 11) {
    const std::string lettere = "MDLBPE";
    std::string t = TestoCella(cella, "");
    char l = t.empty() ? ' ' : t[0];
    // The cell comes first, then the scheme of the record, then M, so the search below always
    // finds a position.
    if (lettere.find(l) == std::string::npos) l = lettere.find(x.Schema) == std::string::npos ? 'M' : x.Schema;
    cella = std::string(1, l);
    corrente = static_cast<int>(lettere.find(l));
    return VociSchema();
  }
  return {};
}

void GrigliaSolai::Scelto(int32_t riga, int colonna, int indice, const std::string& voce) {
  if (riga < 0 || riga >= NumRighe()) return;
  // The type is passed as its 1-based number, the scheme as its letter and the reduction as the
  // full text of the entry, the forms AggiornaList reads.
  const std::string valore = colonna == 1 ? std::to_string(indice + 1) : colonna == 11 ? voce.substr(0, 1) : voce;
  AggiornaList(riga, colonna, valore);
  RigaGriglia(riga);
  // Choosing a reduction leaves the plan as it is, so only a new type or scheme asks for a redraw.
  Ridisegna2D = colonna == 1 || colonna == 11;
  Cambia(false);
}

// Drawing types 39, 40, 41 and 43 depend, among the slab data, only on the Maglia, the angle and
// the scheme. With another type showing, an edit of any column redraws.
void GrigliaSolai::ControlloUpdate(int c) {
  const int16_t t = s_.Disegno.TipoDisegno2D;
  if (t == 39 || t == 40 || t == 41 || t == 43) Ridisegna2D = c == 8 || c == 9 || c == 11;
  else Ridisegna2D = true;
}

void GrigliaSolai::Cambia(bool comandiUndo) {
  // The qualified name is needed, because inside the class Cambia would find this member and not
  // the free function.
  rasolt::Cambia(s_, kCambiaSolai, comandiUndo, true, [this] { AggiornaDisegni(false); });
}

// Does nothing without a drawing window, with updates switched off, or when the last edit asked
// for no redraw. Callers must therefore set Ridisegna2D first.
void GrigliaSolai::AggiornaDisegni(bool eseguiOttimizza) {
  if (!disegno_ || !Aggiorna2D || !Ridisegna2D) return;
  StatoDisegno& d = *disegno_;
  if (d.PanAutomatico) {
    s_.PianoGrafica2D = s_.PianoSolai;
    PosizioneGriglia& pos = s_.Finestre().PosizioneSolai;
    // The current row can be left over from a storey with more slabs, so it goes back to the top
    // before it is used as an index.
    if (pos.RigaCorrente > NumRighe()) {
      pos.RigaCorrente = 1;
      pos.PrimaRiga = 0;
      pos.RigaVisibile = 0;
    }
    if (NumRighe() > 0) {
      Punto g;
      bool ok = false;
      Vettore0<Punto> vertici;
      int16_t n = 0;
      // The row position is 1-based and IndiceSolaio expects 0-based rows, hence the minus one. If
      // no polygon can be computed, the centre of the view stays unchanged.
      CalcolaPoligonoSolaio(s_.modello, IndiceSolaio(pos.RigaCorrente - 1), s_.PianoSolai, g, ok, vertici, n);
      if (ok) d.PuntoCentrale = {g.X, g.Y};
    }
  }
  // Set before the drawing call below, so that the refit applies to this same redraw.
  if (eseguiOttimizza && s_.Disegno.OpzioniDisegno(30)) d.RiadattaVista = true;
  if (d.Finestra2D.Superficie) AggiornaGrafica2D(s_, d);
}

}  // namespace rasolt
