/*
 * Keeps a cache of cells for the walls of the current storey and writes list choices back to the
 * model. ShowPareti rebuilds the cache through GrigliaDaPareti, and RigaGriglia copies one wall
 * into one row; the grid shows the cache, so a changed wall stays unseen until its row is copied
 * again. Row j is wall PrimaParete + j of storey PianoPareti, so a change of storey needs the
 * cache rebuilt before its rows are used. After an edit the redraw flags are set first and Cambia
 * is called last.
 */
#include "editors/walls/griglia_pareti.h"

#include <algorithm>

#include "drawing/stato_disegno.h"
#include "editors/walls/cambia.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

// The order is that of the switches DerivaMateriale reads: the first caption belongs to mat[0],
// the last to mat[2].
std::array<const char*, 3> DidascalieMat(bool nuovo) {
  if (nuovo) return {"&E = 1000 * f,k", "&G = 0.4 * E", "f,k ( f,bk ; Mi ) ; f,vko ( f,bk ; Mi )"};
  return {"&G = 1100 * Tau,k", "&E = 6 * G", "&S,tr = Tau,k"};
}

// The second button, No, is the default, and Conferma goes on only with RispSi.
int ChiediTrasformazioneRettangolare(Sessione& s, bool diParete) {
  const std::string parola = diParete ? "Parete" : "Fondazione";
  std::string testo;
  testo += "La " + parola + " corrente non è rettangolare. Per convalidare" + Cr;
  testo += std::string("la modifica desiderata, è necessario trasformarla in rettangolare.") + Cr + Cr;
  testo += "In alternativa, la " + parola + " potrà essere modificata editando" + Cr;
  testo += std::string("i dati dei vertici (fare clic sul campo Coord.vert.).") + Cr + Cr;
  testo += "Si accetta la trasformazione della " + parola + " in rettangolare ?";
  return s.UI().Messaggio(testo, Stile::SiNo | Stile::Predefinito2, " " + parola + " non rettangolare");
}

// With `parziale` h is added to each vertex height, otherwise it replaces them: 2.5 and 3.0 with h
// = 0.2 become 2.7 and 3.2, or 0.2 both.
void AggiornaAltezze(Parete& parete, float h, bool parziale) {
  // Stops at the smaller of the declared count and the array's length, so the two may disagree
  // without an access past the end.
  for (int k = 1; k <= std::min<int>(parete.NumVertici, parete.QuoteVertici.Conteggio()); ++k)
    parete.QuoteVertici(k) = parziale ? SommaSingoli(parete.QuoteVertici(k), h) : h;
}

// Each item must start with its type letter, which Scelto cuts out, and stand where that letter
// stands in kLettereTipologia, as Elenco uses the letter's position as the list index.
const std::vector<std::string>& VociTipologia() {
  static const std::vector<std::string> voci = {
      "M (Maschio murario)", "C (Parete in c.a.)", "R (Pilastro in c.a.)",
      "T (Trave)", "H (Pilastro in acciaio, tipo HE)", "L (Pilastro consolidato con angolari)",
      "S (Striscia muraria)", "F (Sottofinestra murario)", "A (Muratura Armata)"};
  return voci;
}

const std::vector<std::string>& VociRiduzione() {
  static const std::vector<std::string> voci = {"0.33", "0.50", "1.00"};
  return voci;
}

// The kind of building is read here once, for the columns and for nuovo_, so a grid does not
// follow a later change of it.
GrigliaPareti::GrigliaPareti(Sessione& s, StatoDisegno* disegno)
    : GrigliaElementi(s, disegno, ColonnePareti(s.modello.Edificio.Nuovo), kCambiaPareti), nuovo_(s.modello.Edificio.Nuovo) {
  // The material list is filled once, as the window loads.
  for (int i = 1; i <= s_.modello.NumMateriali(); ++i)
    vociMateriali_.push_back(Str(i) + ") " + std::string(Rifila(s_.modello.Materiali(i).Descrizione)));
}

bool GrigliaPareti::HCalcoloAutomatica() const { return s_.HCalcoloAutomatica; }
void GrigliaPareti::ImpostaHCalcoloAutomatica(bool si) { s_.HCalcoloAutomatica = si; }

// Does not check the row: callers test it against NumRighe first, or pass 0 for the storey's first
// wall.
int GrigliaPareti::IndiceParete(int32_t riga) const {
  return s_.modello.Piani(s_.PianoPareti).PrimaParete + riga;
}

// Both ends count: walls 5 to 9 are 9 - 5 + 1 = 5.
std::string GrigliaPareti::Didascalia() const {
  const Piano& p = s_.modello.Piani(s_.PianoPareti);
  return " Dati Pareti p." + std::to_string(s_.PianoPareti) + "° (" + std::to_string(p.UltimaParete - p.PrimaParete + 1) +
         ")";
}

// Each field goes in with its own type, which Invariato relies on to compare a typed value. The
// row must already exist, as at() throws otherwise.
void GrigliaPareti::RigaGriglia(int32_t j) {
  const Parete& p = s_.modello.Pareti(IndiceParete(j));
  std::vector<ValoreCella>& r = celle_.at(j);
  r.assign(kNumColonnePareti, std::monostate{});
  r[0] = static_cast<int32_t>(j + 1);
  r[1] = p.Disegnato;
  r[2] = p.Portante;
  r[3] = p.Controvento;
  r[4] = p.Tipologia;
  r[5] = p.Sigla;
  r[6] = p.Allineamento;
  r[7] = p.ConFondazione;
  r[8] = p.NumVertici;
  r[9] = true;
  r[10] = p.Lx;
  r[11] = p.Ly;
  r[12] = p.Xg;
  r[13] = p.Yg;
  r[14] = p.Angolo;
  r[15] = p.HInizio;
  r[16] = p.HFine;
  r[17] = p.HBase;
  r[18] = p.HCalcolo;
  r[19] = p.Materiale;
  // The same nine columns hold different fields in new and existing buildings; RegolaMateriale
  // writes them by this same layout.
  if (nuovo_) {
    r[20] = p.Fbk;
    r[21] = p.FbkPrimo;
    r[22] = p.ClasseMalta;
    r[23] = p.ResistenzaCompressione;
    r[24] = p.ResistenzaTaglio;
    r[25] = p.ModuloElastico;
    r[26] = p.ModuloTaglio;
    r[27] = p.Duttilita;
    r[28] = p.PesoSpecifico;
  } else {
    r[20] = p.ResistenzaTaglio;
    r[21] = p.ModuloTaglio;
    r[22] = p.ModuloElastico;
    r[23] = p.Duttilita;
    r[24] = p.ResistenzaCompressione;
    r[25] = p.ResistenzaTrazione;
    r[26] = p.PesoSpecifico;
    r[27] = p.Spo;
    r[28] = p.Spv;
  }
  r[29] = p.VincoloFlessionale;
  r[30] = p.AzioneOrtogonale;
  r[31] = p.InterasseIrrigidimenti;
  r[32] = p.SpintaTerreno;
  r[33] = p.CaricoGConcentrato;
  r[34] = p.CaricoQConcentrato;
  r[35] = p.CoeffSConcentrato;
  r[36] = p.EccentricitaConcentrato;
  r[37] = p.CaricoGDistribuito;
  r[38] = p.CaricoQDistribuito;
  r[39] = p.CoeffSDistribuito;
  r[40] = p.EccentricitaDistribuito;
  r[41] = p.CaricoGSuperficiale;
  r[42] = p.EccentricitaSuperficiale;
  r[43] = p.ForzaPermanenteDistribuita;
  r[44] = p.ForzaAccidentaleDistribuita;
  r[45] = p.Setto;
  r[46] = p.VincolamentoEfficace;
  r[47] = p.Tiro;
  r[48] = p.Sigma0;
}

void GrigliaPareti::GrigliaDaPareti() {
  Piano& p = s_.modello.Piani(s_.PianoPareti);
  // A storey whose last wall comes before its first gives no rows instead of a negative size.
  const int n = std::max(0, p.UltimaParete - p.PrimaParete + 1);
  celle_.assign(n, {});
  for (int j = 0; j < n; ++j) RigaGriglia(j);
}

// While GrigliaParetiValida is false the position starts afresh and the selection is cleared;
// later calls keep both and only refill the cells.
void GrigliaPareti::ShowPareti() {
  const bool valida = s_.GrigliaParetiValida;
  PosizioneGriglia& pos = s_.Finestre().PosizionePareti;
  if (!valida) {
    InizioTabella(pos);
    pos.Colonna = ColTipologia;
  }
  Piano& piano = s_.modello.Piani(s_.PianoPareti);
  piano.NumPareti = static_cast<int16_t>(piano.UltimaParete - piano.PrimaParete + 1);
  GrigliaDaPareti();
  if (!valida) {
    // Clears the walls of all storeys, not just the rows shown.
    for (Parete& w : s_.modello.Pareti) w.Selezionato = false;
    s_.GrigliaParetiValida = true;
  }
  // The current row counts from 1 and stays 1 on an empty storey: row 12 on a storey of 8 walls
  // becomes 8.
  pos.RigaCorrente = std::clamp<int32_t>(pos.RigaCorrente, 1, std::max<int32_t>(1, NumRighe()));
}

// Returns the wall's own flag by reference, so InvertiSelezione changes the model through it.
bool& GrigliaPareti::Selezione(int32_t riga) const { return s_.modello.Pareti(IndiceParete(riga)).Selezionato; }

StileCella GrigliaPareti::Stile(int32_t riga, int colonna) const {
  StileCella st = GrigliaElementi::Stile(riga, colonna);
  if (riga < 0 || riga >= NumRighe()) return st;
  const Parete& p = s_.modello.Pareti(IndiceParete(riga));
  if (colonna == ColTipologia) {
    static constexpr int32_t kColori[] = {ColoreRGB(255, 255, 192), ColoreRGB(128, 255, 128), ColoreRGB(192, 255, 192),
                                          ColoreRGB(128, 255, 255), ColoreRGB(255, 192, 192), ColoreRGB(192, 255, 255),
                                          ColoreRGB(255, 192, 255), ColoreRGB(255, 224, 192)};
    // Codes count from 1 and the table from 0; a code outside 1 to 8 takes 0 instead of reading
    // past the table.
    st.Sfondo = p.CodiceTipologia >= 1 && p.CodiceTipologia <= 8 ? kColori[p.CodiceTipologia - 1] : 0;
  } else if ((colonna == ColNumVertici || colonna == ColVertici) && !p.Rettangolare) {
    st.Sfondo = ColoreRGB(255, 192, 192);
  } else if (colonna == 33 || colonna == 34 || colonna == 37 || colonna == 38 || colonna == 41 || colonna == 43 ||
             colonna == 44) {
    if (NumeroCella(celle_[riga][colonna]) != 0) {
      st.Sfondo = ColorePalette(9);
      st.Testo = ColorePalette(15);
      st.Grassetto = true;
    }
  }
  return st;
}

// Gives the items and, in `corrente`, the 0-based position of the current one, or -1. A cell whose
// content is not in the list is corrected in the cache only; the wall changes when Scelto runs.
std::vector<std::string> GrigliaPareti::Elenco(int32_t riga, int colonna, int& corrente) {
  corrente = -1;
  if (riga < 0 || riga >= NumRighe()) return {};
  const Parete& p = s_.modello.Pareti(IndiceParete(riga));
  if (colonna == ColTipologia) {
    const std::string lettere = kLettereTipologia;
    const std::string testo = TestoCella(celle_[riga][colonna], "");
    char lettera = testo.empty() ? '\0' : testo[0];
    if (lettera == '\0' || lettere.find(lettera) == std::string::npos) {
      celle_[riga][colonna] = p.Tipologia;
      lettera = p.Tipologia.empty() ? '\0' : p.Tipologia[0];
    }
    const auto k = lettera == '\0' ? std::string::npos : lettere.find(lettera);
    corrente = k == std::string::npos ? -1 : static_cast<int>(k);
    return VociTipologia();
  }
  if (colonna == ColMateriale) {
    // A cell reading 0 takes the wall's material. A number still outside the list becomes 3: with
    // 5 materials, a 7 shows as 3 and `corrente` is 2.
    int k = static_cast<int>(Int(NumeroCella(celle_[riga][colonna])));
    if (k == 0 && p.Materiale != 0) {
      k = p.Materiale;
      celle_[riga][colonna] = p.Materiale;
    }
    if (k <= 0 || k > static_cast<int>(vociMateriali_.size())) {
      celle_[riga][colonna] = static_cast<int16_t>(3);
      k = 3;
    }
    corrente = k - 1;
    return vociMateriali_;
  }
  if (colonna == ColCoeffSConcentrato || colonna == ColCoeffSDistribuito) return VociRiduzione();
  return {};
}

// A pick goes straight to AggiornaList, without the range rules of Conferma, since the items are
// the ones Elenco offered.
void GrigliaPareti::Scelto(int32_t riga, int colonna, int /*indice*/, const std::string& voce) {
  if (riga < 0 || riga >= NumRighe()) return;
  std::string valore = voce;
  if (colonna == ColTipologia) {
    valore = voce.substr(0, 1);
  } else if (colonna == ColMateriale) {
    // The item's number: " 3) ..." gives 3.
    valore = Testo(static_cast<int32_t>(Val(voce)));
  }
  const std::vector<Parete> prima(s_.modello.Pareti.begin(), s_.modello.Pareti.end());
  try {
    AggiornaList(riga, colonna, valore);
  } catch (const ErroreRunTime& e) {
    std::copy(prima.begin(), prima.end(), s_.modello.Pareti.begin());
    // Read again after the walls are put back, so the cell drops the failed choice.
    RigaGriglia(riga);
    MostraErroreRunTime(s_, e);
    return;
  }
  RigaGriglia(riga);
  // Set before Cambia, whose redraw reads them; the reduction factors leave both drawings alone.
  Ridisegna2D = Ridisegna3D = colonna == ColTipologia || colonna == ColMateriale;
  Cambia(false, true);
}

void GrigliaPareti::Pulsante(int32_t riga, int colonna) {
  if (colonna != ColVertici || riga < 0 || riga >= NumRighe()) return;
  const Parete& p = s_.modello.Pareti(IndiceParete(riga));
  // Steel walls and beams get a message in place of the vertex window.
  if (p.Materiale == 2) {
    s_.CodiceMessaggio = -306;
    MostraMessaggio(s_);
  } else if (p.CodiceTipologia == TipoTrave) {
    s_.CodiceMessaggio = -307;
    MostraMessaggio(s_);
  } else if (ApriVertici) {
    // Set before the hook runs, so the window it opens can tell that the vertices are a wall's.
    s_.Finestre().VerticiDiParete = true;
    ApriVertici(riga);
  }
}

// Both views redraw unless they show one of the wall drawings, where only the columns that matter
// there count. The ranges rely on the column order: the plan stops at ColAngolo, while the 3D view
// goes on to ColHBase and so follows the heights too.
void GrigliaPareti::ControlloUpdate(int c) {
  Ridisegna2D = Ridisegna3D = true;
  const auto vistaPareti = [](int16_t tipo) { return tipo == 39 || tipo == 40 || tipo == 41 || tipo == 43; };
  const auto& opz = s_.Disegno.OpzioniDisegno;
  const bool base = c == ColDisegnato || c == ColTipologia || c == ColMateriale;
  if (vistaPareti(s_.Disegno.TipoDisegno2D))
    Ridisegna2D = base || (c >= ColNumVertici && c <= ColAngolo) || (c == ColSigla && opz(2)) ||
                  (c == ColAllineamento && opz(3));
  if (vistaPareti(s_.Disegno.TipoDisegno3D))
    Ridisegna3D = base || (c >= ColNumVertici && c <= ColHBase) || (c == ColSigla && opz(16)) ||
                  (c == ColAllineamento && opz(17));
}

// Types 38 to 41 and 43 stay as they are and any other becomes 41, 42 included; the pointers let
// one loop correct both session fields.
void ControllaDisegnoDati(Sessione& s) {
  for (int16_t* tipo : {&s.Disegno.TipoDisegno2D, &s.Disegno.TipoDisegno3D})
    if (!((*tipo >= 38 && *tipo <= 41) || *tipo == 43)) *tipo = 41;
}

void GrigliaPareti::ControllaDisegnoPareti() { ControllaDisegnoDati(s_); }

void GrigliaPareti::CentraPianta(StatoDisegno& d) {
  s_.PianoGrafica2D = s_.PianoPareti;
  PosizioneGriglia& pos = s_.Finestre().PosizionePareti;
  // A position left from a longer storey goes back to the first row before it is used as an index.
  if (pos.RigaCorrente > NumRighe()) {
    pos.RigaCorrente = 1;
    pos.PrimaRiga = 0;
    pos.RigaVisibile = 0;
  }
  // On an empty storey the plan changes level but keeps its centre.
  if (NumRighe() > 0) {
    const Parete& p = s_.modello.Pareti(IndiceParete(pos.RigaCorrente - 1));
    d.PuntoCentrale = {p.Xg, p.Yg};
  }
}

}  // namespace rasolt
