#include "exchange/dxf_lettura.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

// The file as a sequence of (group code, value) pairs, a line each.
class CoppieDxf {
 public:
  explicit CoppieDxf(std::string_view byte) : byte_(byte) {}

  // The next pair; false at the end of the file (a code without its value ends it too).
  bool Prossima() {
    std::string_view riga;
    if (!Riga(riga)) return false;
    inizio_ = pos_;
    codice_ = Codice(riga);
    return Riga(valore_);
  }
  int Codice() const { return codice_; }
  std::string_view Valore() const { return valore_; }
  long NumeroRiga() const { return righe_; }
  std::size_t Inizio() const { return inizio_; }

  float Numero() const {
    float v;
    if (!InterpretaNumero(valore_, v)) {
      double d;
      // A number too large for a Single is an overflow, anything else no number at all.
      throw ErroreRunTime(InterpretaNumero(valore_, d) ? ErrOverflow : ErrTipo, Dove());
    }
    return v;
  }
  std::string Dove() const { return "riga " + std::to_string(righe_); }

 private:
  bool Riga(std::string_view& riga) {
    if (pos_ >= byte_.size()) return false;
    std::size_t fine = byte_.find('\n', pos_);
    if (fine == std::string_view::npos) fine = byte_.size();
    riga = byte_.substr(pos_, fine - pos_);
    if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
    pos_ = fine + 1;
    ++righe_;
    return true;
  }
  int Codice(std::string_view riga) const {
    riga = Rifila(riga);
    int c = 0;
    const auto [fine, esito] = std::from_chars(riga.data(), riga.data() + riga.size(), c);
    if (riga.empty() || esito != std::errc() || fine != riga.data() + riga.size()) throw ErroreRunTime(ErrTipo, Dove());
    return c;
  }

  std::string_view byte_;
  std::size_t pos_ = 0;
  std::size_t inizio_ = 0;
  long righe_ = 0;
  int codice_ = 0;
  std::string_view valore_;
};

enum class Stato { Fuori, Altro, Polilinea, Vertice, Leggera, Cerchio };

}  // namespace

std::vector<EntitaDxf> LeggiEntitaDxf(std::string_view byte) {
  CoppieDxf c(byte);
  // Up to the section of the entities; the header and the tables are passed over.
  bool trovata = false;
  while (!trovata && c.Prossima()) trovata = c.Codice() == 2 && Rifila(c.Valore()) == "ENTITIES";
  if (!trovata) throw ErroreRunTime(ErrOltreFineFile, "sezione ENTITIES assente");

  std::vector<EntitaDxf> entita;
  std::optional<EntitaDxf> corrente;
  Stato stato = Stato::Fuori;
  auto chiudi = [&] {
    if (corrente) entita.push_back(std::move(*corrente));
    corrente.reset();
  };
  while (c.Prossima()) {
    const std::string_view valore = c.Valore();
    if (c.Codice() == 0) {
      const std::string_view nome = Rifila(valore);
      // A POLYLINE's vertices are entities of their own until SEQEND.
      if ((stato == Stato::Polilinea || stato == Stato::Vertice) && nome == "VERTEX") {
        corrente->punti.push_back({});
        stato = Stato::Vertice;
        continue;
      }
      chiudi();
      stato = Stato::Altro;
      if (nome == "ENDSEC") return entita;
      if (nome == "POLYLINE" || nome == "LWPOLYLINE" || nome == "CIRCLE") {
        corrente.emplace();
        corrente->posizione = c.Inizio();
        corrente->tipo = nome == "CIRCLE" ? EntitaDxf::Tipo::Cerchio : EntitaDxf::Tipo::Polilinea;
        stato = nome == "POLYLINE" ? Stato::Polilinea : nome == "LWPOLYLINE" ? Stato::Leggera : Stato::Cerchio;
      }
      continue;
    }
    if (stato == Stato::Fuori || stato == Stato::Altro) continue;
    EntitaDxf& e = *corrente;
    const int codice = c.Codice();
    // The layer and the extrusion belong to the entity, never to a vertex.
    if (stato != Stato::Vertice) {
      if (codice == 8) e.strato = std::string(Rifila(valore));
      if (codice == 230) e.specchiata = c.Numero() < 0;
    }
    switch (stato) {
      case Stato::Vertice:
        if (codice == 10) e.punti.back().X = c.Numero();
        if (codice == 20) e.punti.back().Y = c.Numero();
        break;
      case Stato::Leggera:
        if (codice == 10) e.punti.push_back({c.Numero(), 0});
        if (codice == 20 && !e.punti.empty()) e.punti.back().Y = c.Numero();
        break;
      case Stato::Cerchio:
        if (codice == 10) e.centro.X = c.Numero();
        if (codice == 20) e.centro.Y = c.Numero();
        if (codice == 40) e.raggio = c.Numero();
        break;
      default:
        break;
    }
  }
  throw ErroreRunTime(ErrOltreFineFile, "sezione ENTITIES non chiusa");
}

std::vector<EntitaDxf> LeggiDisegnoDxf(const std::string& percorso, std::size_t* dimensione) {
  const std::string byte = LeggiByteFile(percorso, kLimiteDisegnoDxf);
  if (dimensione) *dimensione = byte.size();
  try {
    return LeggiEntitaDxf(byte);
  } catch (const ErroreRunTime& e) {
    throw ErroreRunTime(e.Numero(), percorso + (e.Dettaglio().empty() ? "" : ", " + e.Dettaglio()));
  }
}

}  // namespace rasolt
