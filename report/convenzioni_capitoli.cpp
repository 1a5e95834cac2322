/*
 * Builds the lines, cells and marks from which the chapters assemble their tables, and answers
 * small lookups on checks, combinations and floors. Text stands in a body group of font and size
 * words: some writers close it on the same line, others leave it open for a later line, so the
 * callers have to keep the braces paired. Cells take the width of their mask, which keeps the
 * columns aligned, and a highlight closes and reopens the body group in the middle of a row
 * without changing the visible width.
 */
#include "report/convenzioni_capitoli.h"

#include <string>

#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "model/formattazione.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Ends on a control word with no blank after it, so that bold and colour words can be added; the
// caller then writes P.Spazio to separate them from the text.
std::string GruppoCorpo(const ParoleRtf& P) { return P.Apri + P.Font11 + P.Corpo16; }

}  // namespace

void ScriviTitolo(RelazioneRtf& r, std::string_view titolo, std::string_view colore) {
  const ParoleRtf& P = r.P;
  r.Riga(P.Par + GruppoCorpo(P) + P.Grassetto + std::string(colore) + P.Spazio + std::string(titolo) + P.Chiudi);
}

void ScriviTitoloAperto(RelazioneRtf& r, std::string_view titolo, std::string_view colore) {
  const ParoleRtf& P = r.P;
  r.Riga(P.Par + GruppoCorpo(P) + P.Grassetto + std::string(colore) + P.Spazio + std::string(titolo));
}

void ScriviRigaAperta(RelazioneRtf& r, std::string_view testo) {
  const ParoleRtf& P = r.P;
  r.Riga(P.Par + GruppoCorpo(P) + P.Spazio + std::string(testo));
}

void ScriviRigaSemplice(RelazioneRtf& r, std::string_view testo) { r.Riga(r.P.Par + std::string(testo)); }

// Call it only with a group open, otherwise the leading brace would close an outer one.
void ScriviRigaRiaperta(RelazioneRtf& r, std::string_view testo) {
  const ParoleRtf& P = r.P;
  r.Riga(P.Par + P.Chiudi + GruppoCorpo(P) + P.Spazio + std::string(testo));
}

void ScriviRigaRiapertaGrassetto(RelazioneRtf& r, std::string_view testo, std::string_view colore) {
  const ParoleRtf& P = r.P;
  r.Riga(P.Par + P.Chiudi + GruppoCorpo(P) + P.Grassetto + std::string(colore) + P.Spazio + std::string(testo));
}

// A negative n counts as 0, since converted to std::size_t it would ask for an enormous string.
void ScriviRegola(RelazioneRtf& r, int n) {
  r.Riga(r.P.Par + "|" + std::string(static_cast<std::size_t>(n > 0 ? n : 0), '-') + "|");
}

void ScriviBordo(RelazioneRtf& r, int n) { r.Riga(r.P.Par + std::string(static_cast<std::size_t>(n > 0 ? n : 0), '-')); }

void ScriviFine(RelazioneRtf& r) { r.Riga(r.P.Par + r.P.Chiudi); }

// Only Ultima ends the line, so a row must finish with it or the next one would run on from it.
RigaTabella::RigaTabella(RelazioneRtf& r) : r_(r) { r_.Testo(r_.P.Par + "|"); }

RigaTabella& RigaTabella::Cella(std::string_view cella, std::string_view separatore) {
  r_.Testo(cella);
  r_.Testo(separatore);
  return *this;
}

void RigaTabella::Ultima(std::string_view cella, std::string_view separatore) {
  r_.Testo(cella);
  r_.Riga(separatore);
}

std::string CellaMaschera(float valore, std::string_view maschera) { return FormattaComeModello(valore, maschera); }

std::string CellaMascheraDoppio(double valore, std::string_view maschera) {
  // For "###.##" the point is at 3 and the length is 6, which gives 6 - 3 - 1 = 2 decimals; a mask
  // without a point gives none.
  const auto punto = maschera.find('.');
  // Masks are plain ASCII: their length is their width.
  const int decimali = punto == std::string_view::npos ? 0 : static_cast<int>(maschera.size() - punto - 1);
  return FormattaNumero(valore, static_cast<int>(maschera.size()), decimali, 1, "");
}

std::string CellaIndice(int elemento, int primo, std::string_view maschera) {
  return FormattaComeModello(static_cast<float>(elemento - primo + 1), maschera);
}

std::string TestoIntero(int n) { return Testo(n); }

std::string VoceLungo(double valore) { return Str(CLng(valore)) + " "; }

std::string TestoSingolo(float valore) { return Testo(valore); }

// The minus sign takes the place of the leading blank: 2.4 gives " 2.4 " and -2.4 gives "-2.4 ".
std::string VoceSingolo(float valore) { return (valore < 0 ? "" : " ") + Testo(valore) + " "; }

std::string FormatoFisso(double valore, int decimali) {
  return Format(valore, decimali <= 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimali), '0'));
}

// Centring comes before the RTF escaping, because escapes lengthen the string without widening
// what is seen.
std::string CellaTesto(std::string_view testo, int larghezza) { return TestoRtf(CentraTesto(testo, larghezza)); }

// Vertices count from 1. A null `quote` leaves the heights out; otherwise it needs an entry for
// each vertex.
std::string RigaVertici(int numero, const Vettore<Punto>& vertici, const Vettore<float>* quote) {
  std::string riga = "n° " + TestoIntero(numero);
  for (int k = 1; k <= vertici.Conteggio(); ++k) {
    riga += " - " + TestoIntero(k) + "=(" + CellaMaschera(vertici(k).X, " ##.###") + "," + CellaMaschera(vertici(k).Y, " ##.###");
    if (quote) riga += "," + CellaMaschera((*quote)(k), "##.###");
    riga += ") ";
  }
  return riga;
}

// Starts by closing the current group and ends inside a new plain one, so it fits only where a
// body group is open, and the row can carry on after it.
std::string Evidenziato(const ParoleRtf& P, std::string_view colore, std::string_view testo) {
  return P.Chiudi + GruppoCorpo(P) + P.Grassetto + std::string(colore) + P.Spazio + std::string(testo) + P.Chiudi +
         GruppoCorpo(P) + P.Spazio;
}

// The kind is tested first: a failing element of kind 3 takes "c" when segnaCa is set and "*" when
// it is not.
SegnoElemento SegnoDi(bool fallito, int16_t codiceTipologia, bool segnaCa) {
  if (segnaCa && codiceTipologia >= 2 && codiceTipologia <= 4) return SegnoElemento::CaAcciaio;
  return fallito ? SegnoElemento::Fallito : SegnoElemento::Nessuno;
}

std::string CellaSegnata(const ParoleRtf& P, SegnoElemento segno, std::string_view cella) {
  switch (segno) {
    case SegnoElemento::Fallito: return Evidenziato(P, P.Colore6, "*" + std::string(cella));
    case SegnoElemento::CaAcciaio: return Evidenziato(P, P.Colore2, "c" + std::string(cella));
    case SegnoElemento::Nessuno: break;
  }
  return " " + std::string(cella);
}

// Both forms show the same width: four blanks before the first bar, or two blanks, the mark and
// one blank.
std::string CelleCombinazione(const ParoleRtf& P, SegnoElemento segno, std::string_view numero) {
  if (segno == SegnoElemento::Nessuno) return "    |" + std::string(" ") + std::string(numero) + " |";
  const std::string& colore = segno == SegnoElemento::Fallito ? P.Colore6 : P.Colore2;
  const char* marca = segno == SegnoElemento::Fallito ? "*" : "c";
  return "  " + Evidenziato(P, colore, marca) + " |" + " " + Evidenziato(P, colore, numero) + " |";
}

std::string ColoreTitolo(const ProgettoSessione& s, int verifica) {
  return s.VerificheEseguite(verifica) ? std::string() : ImpostaParoleRtf().Colore6;
}

// Inverts CapitoloVerifica by trying each check in turn. Checks start at 1, so 0 is free to mean
// that none matches.
int VerificaCapitolo(int capitolo) {
  for (int c = 1; c <= kNumVerifiche; ++c)
    if (CapitoloVerifica(c) == capitolo) return c;
  return 0;
}

// The empty entry at 4 keeps the seismic legends at indexes 5 and 6; an index outside the table
// gives an empty text.
std::string LegendaCombinazione(int i) {
  static constexpr const char* kLegende[] = {
      "(1) Tens.Amm.: (G + Q) + W [massimo carico]",
      "(2) Tens.Amm.: G + W [minimo carico]",
      "(A) St.Lim. D.M.20.11.1987: 1.5*G + 1.5*(Q + 0.75*W)",
      "(B) St.Lim. D.M.20.11.1987: 1.5*G + 1.5*(W + 0.60*Q)",
      "",
      "(1) St.Lim. D.M.16.1.1996: (1.4*G + 1.5*Q) + S [massimo carico]",
      "(2) St.Lim. D.M.16.1.1996: G + S [minimo carico]",
  };
  return i >= 0 && i <= 6 ? kLegende[i] : "";
}

// The seismic numbers start again from 1, so 0 and 5 both print as 1.
int NumeroCombinazione(int combinazione) { return combinazione >= 5 ? combinazione - 4 : combinazione + 1; }

LettoreTesto ApriGruppoCapitolo(const Sessione& s, std::string_view codice, int piano) {
  LettoreTesto f = ApriFileGruppo(s, codice, piano);
  f.LeggiRiga();
  return f;
}

void ScartaNumeri(LettoreTesto& f, int n) {
  for (int i = 0; i < n; ++i) f.LeggiSingolo();
}

std::vector<int> PianiMuratura(const Modello& m) {
  std::vector<int> piani;
  for (int k = 1; k <= m.NumPiani(); ++k)
    if (!m.Piani(k).SenzaMuratura) piani.push_back(k);
  return piani;
}

int FondazioneDelPalo(const Modello& m, const Fondazione& palo) {
  // A type of a single character has no number and counts as 0. The range is checked on the
  // double, before the cast to int, which drops any fraction.
  const double n = palo.Tipologia.size() > 1 ? Val(std::string_view(palo.Tipologia).substr(1)) : 0;
  return n >= 1 && n <= m.NumFondazioni() ? static_cast<int>(n) : 0;
}

std::vector<int> PianiMuraturaVerifica(const ProgettoSessione& s, int verifica) {
  std::vector<int> piani;
  for (int k : PianiMuratura(s.modello))
    if (k <= s.VerificheAttive.Fine() && s.VerificheAttive(k)(verifica)) piani.push_back(k);
  return piani;
}

}  // namespace rasolt
