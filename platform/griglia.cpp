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
  if (v < 0 || v > numRighe - 1) return kRigaNonValida;
  return static_cast<int32_t>(v);
}

Bookmark BookmarkRelativo(const Bookmark& b, int32_t offset, int32_t numRighe) {
  const int32_t base = RigaDaBookmark(b, offset < 0, numRighe);
  if (base == kRigaNonValida) return std::nullopt;
  const int64_t riga = static_cast<int64_t>(base) + offset;
  if (riga < 0 || riga >= numRighe) return std::nullopt;
  return BookmarkDaRiga(static_cast<int32_t>(riga));
}

int32_t PrimaRigaPerRiga(int32_t riga, int32_t numRighe, int32_t righeVisibili) {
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
  if (!tasti.empty()) c.Tasti = {true, maiuscole, std::move(tasti)};
  return c;
}

void InizioTabella(PosizioneGriglia& p) {
  p.RigaCorrente = 1;
  p.PrimaRiga = 0;
  p.RigaVisibile = 0;
}

void VistaSullUltimaRiga(PosizioneGriglia& p, int32_t righe) {
  p.RigaCorrente = std::max<int32_t>(1, righe);
  p.PrimaRiga = PrimaRigaPerRiga(righe - 1, righe, std::max<int32_t>(1, p.RigheVisibili));
  p.RigaVisibile = p.RigaCorrente - 1 - p.PrimaRiga;
}

}  // namespace rasolt
