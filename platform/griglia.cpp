/*
 * Gives a cell's value as text or number, converts row indices to text bookmarks and back, and
 * keeps a grid position consistent when the current row moves. The functions hold no state: what
 * changes is the PosizioneGriglia passed in, where RigaCorrente counts from 1 while PrimaRiga and
 * RigaVisibile count from 0. For an undo the caller takes LeggiCelle before the change and hands
 * that copy to PosizioneDopoAnnulla with the adapter afterwards.
 */
#include "platform/griglia.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/numeri.h"

namespace rasolt {

std::string TestoCella(const ValoreCella& v, const std::string& formato) {
  struct Visitatore {
    const std::string& formato;
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool b) const { return b ? "-1" : "0"; }
    std::string operator()(const std::string& t) const { return t; }
    std::string operator()(float x) const { return formato.empty() ? Testo(x) : Format(x, formato); }
    std::string operator()(int16_t x) const { return formato.empty() ? Testo(x) : Format(x, formato); }
    std::string operator()(int32_t x) const { return formato.empty() ? Testo(x) : Format(x, formato); }
  };
  return std::visit(Visitatore{formato}, v);
}

double NumeroCella(const ValoreCella& v) {
  struct Visitatore {
    double operator()(std::monostate) const { return 0; }
    double operator()(bool b) const { return b ? -1 : 0; }
    double operator()(const std::string& t) const { return Val(t); }
    double operator()(float x) const { return x; }
    double operator()(int16_t x) const { return x; }
    double operator()(int32_t x) const { return x; }
  };
  return std::visit(Visitatore{}, v);
}

Bookmark BookmarkDaRiga(int32_t riga) { return std::to_string(riga); }

int32_t RigaDaBookmark(const Bookmark& b, bool indietro, int32_t numRighe) {
  if (!b) return indietro ? numRighe : -1;
  double v = 0;
  if (!InterpretaNumero(*b, v)) return kRigaNonValida;
  v = Round(v);
  // Tested while still a double, so a huge number is refused before the cast to int32_t could
  // overflow. In an empty table the upper bound is -1 and no row passes.
  if (v < 0 || v > numRighe - 1) return kRigaNonValida;
  return static_cast<int32_t>(v);
}

Bookmark BookmarkRelativo(const Bookmark& b, int32_t offset, int32_t numRighe) {
  // Null starts just outside the table, on the side the move comes from: with 10 rows, offset -1
  // starts at 10 and gives row 9, offset 1 starts at -1 and gives row 0.
  const int32_t base = RigaDaBookmark(b, offset < 0, numRighe);
  if (base == kRigaNonValida) return std::nullopt;
  const int64_t riga = static_cast<int64_t>(base) + offset;
  if (riga < 0 || riga >= numRighe) return std::nullopt;
  return BookmarkDaRiga(static_cast<int32_t>(riga));
}

int32_t PrimaRigaPerRiga(int32_t riga, int32_t numRighe, int32_t righeVisibili) {
  // With 100 rows and 20 visible the top row is at most 80: row 95 gives 80, row 30 gives 30.
  const int32_t ultimaInCima = std::max<int32_t>(0, numRighe - std::max<int32_t>(righeVisibili, 1));
  return std::clamp<int32_t>(riga, 0, ultimaInCima);
}

StileCella AdattatoreGriglia::Stile(int32_t /*riga*/, int colonna) const {
  StileCella s;
  const auto& c = Colonne();
  if (colonna >= 0 && colonna < static_cast<int>(c.size())) s.Sfondo = c[colonna].ColoreCelle;
  return s;
}

ColonnaGriglia NuovaColonna(std::string titolo, int larghezza, int caratteri, std::string formato,
                            int32_t titoloColore, int32_t celle, AllineamentoCella allinea, TipoColonna tipo,
                            std::string tasti, bool maiuscole) {
  ColonnaGriglia c;
  c.Titolo = std::move(titolo);
  c.Larghezza = larghezza;
  c.MaxCaratteri = caratteri;
  c.Formato = std::move(formato);
  c.ColoreTitolo = titoloColore;
  c.ColoreCelle = celle;
  c.Allinea = allinea;
  c.Tipo = tipo;
  // Without keys the filter stays inactive and maiuscole has no effect.
  if (!tasti.empty()) c.Tasti = {true, maiuscole, std::move(tasti)};
  return c;
}

CelleGriglia LeggiCelle(const AdattatoreGriglia& g) {
  const int colonne = static_cast<int>(g.Colonne().size());
  CelleGriglia celle(static_cast<std::size_t>(std::max<int32_t>(0, g.NumRighe())));
  for (int32_t r = 0; r < static_cast<int32_t>(celle.size()); ++r)
    for (int c = 0; c < colonne; ++c) celle[static_cast<std::size_t>(r)].push_back(g.Cella(r, c));
  return celle;
}

void PosizioneDopoAnnulla(PosizioneGriglia& p, const CelleGriglia& prima, const AdattatoreGriglia& dopo) {
  const CelleGriglia ora = LeggiCelle(dopo);
  const int32_t righe = static_cast<int32_t>(std::max(prima.size(), ora.size()));
  for (int32_t r = 0; r < righe; ++r) {
    const auto riga = static_cast<std::size_t>(r);
    // The rows before this one are equal and one grid ends here: going from 5 rows to 4 gives
    // RigaCorrente 5, which the clamp below brings to 4.
    if (riga >= prima.size() || riga >= ora.size()) {
      p.RigaCorrente = r + 1;
      break;
    }
    if (prima[riga] == ora[riga]) continue;
    // Column 0 is the row number.
    int16_t colonna = 0;
    // The first changed column is taken, then replaced if the current column changed too: with
    // changes in 2 and 4, current column 4 gives 4 and current column 3 gives 2.
    for (std::size_t c = 1; c < ora[riga].size() && c < prima[riga].size(); ++c) {
      if (prima[riga][c] == ora[riga][c]) continue;
      if (static_cast<int16_t>(c) == p.Colonna || colonna == 0) colonna = static_cast<int16_t>(c);
    }
    p.RigaCorrente = r + 1;
    if (colonna > 0) p.Colonna = colonna;
    break;
  }
  const int32_t numRighe = dopo.NumRighe();
  p.RigaCorrente = std::clamp<int32_t>(p.RigaCorrente, 1, std::max<int32_t>(1, numRighe));
  const int32_t visibili = std::max<int32_t>(1, p.RigheVisibili);
  if (p.RigaCorrente - 1 < p.PrimaRiga || p.RigaCorrente - 1 >= p.PrimaRiga + visibili)
    p.PrimaRiga = PrimaRigaPerRiga(p.RigaCorrente - 1, numRighe, visibili);
  p.RigaVisibile = p.RigaCorrente - 1 - p.PrimaRiga;
}

void InizioTabella(PosizioneGriglia& p) {
  p.RigaCorrente = 1;
  p.PrimaRiga = 0;
  p.RigaVisibile = 0;
}

void VistaSullUltimaRiga(PosizioneGriglia& p, int32_t righe) {
  p.RigaCorrente = std::max<int32_t>(1, righe);
  // 50 rows with 20 visible give RigaCorrente 50, PrimaRiga 30 and RigaVisibile 19; an empty table
  // gives 1, 0 and 0.
  p.PrimaRiga = PrimaRigaPerRiga(righe - 1, righe, std::max<int32_t>(1, p.RigheVisibili));
  p.RigaVisibile = p.RigaCorrente - 1 - p.PrimaRiga;
}

}  // namespace rasolt
