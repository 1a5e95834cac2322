#include "exchange/dxf_lettura.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

// The 22 bytes that open a binary DXF.
constexpr std::string_view kSentinellaBinaria("AutoCAD Binary DXF\r\n\x1a\0", 22);
constexpr std::size_t kMassimoValoreMostrato = 40;

std::string NomeDisegno(const std::string& nome) { return nome.empty() ? std::string("letto") : nome; }

// A value of the file as a message can show it: printable ASCII, at most a few dozen characters.
std::string ValoreMostrato(std::string_view v) {
  std::string r;
  for (char c : v.substr(0, kMassimoValoreMostrato)) r += c >= ' ' && c <= '~' ? c : '?';
  if (v.size() > kMassimoValoreMostrato) r += "...";
  return r;
}

// The file as a sequence of (group code, value) pairs, a line each.
class CoppieDxf {
 public:
  CoppieDxf(std::string_view byte, const std::string& nome) : byte_(byte), nome_(nome) {
    // A byte-order mark before the first code is no part of it.
    if (byte_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }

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
  std::size_t Inizio() const { return inizio_; }

  float Numero() const {
    float v = 0;
    bool letto = false;
    try {
      letto = InterpretaNumero(valore_, v);
    } catch (const ErroreRunTime& e) {
      // A number too large for a Single.
      if (e.Numero() != ErrOverflow) throw;
      Danneggiato(ErrOverflow, "valore fuori dai limiti per il codice " + std::to_string(codice_) + ": \"" +
                                   ValoreMostrato(valore_) + "\"");
    }
    if (!letto)
      Danneggiato(ErrTipo, "valore non numerico per il codice " + std::to_string(codice_) + ": \"" +
                               ValoreMostrato(valore_) + "\"");
    return v;
  }

  // The file is a DXF that cannot be read on from this line.
  [[noreturn]] void Danneggiato(int numero, const std::string& causa) const {
    throw ErroreDisegnoDxf(numero, Nome() + ", riga " + std::to_string(righe_),
                           "Il disegno DXF " + Nome() + " è danneggiato: la lettura si è fermata alla riga " +
                               std::to_string(righe_) + " (" + causa + ").");
  }
  // The file is no ASCII DXF at all.
  [[noreturn]] void NonDxf(const std::string& causa) const {
    throw ErroreDisegnoDxf(ErrTipo, Nome(), "Il file " + Nome() + " non è un disegno DXF: " + causa + ".");
  }

  // Past the comments that may open the file, the first pair must open a section.
  void Apertura() {
    if (byte_.size() <= pos_) NonDxf("il file è vuoto");
    bool letta = false;
    try {
      do letta = Prossima();
      while (letta && codice_ == 999);
    } catch (const ErroreDisegnoDxf&) {
      letta = false;
    }
    if (!letta || codice_ != 0 || Rifila(valore_) != "SECTION")
      NonDxf("un disegno DXF ASCII inizia con le righe \"0\" e \"SECTION\"");
  }

 private:
  std::string Nome() const { return NomeDisegno(nome_); }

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
    const std::string_view t = Rifila(riga);
    int c = 0;
    const auto [fine, esito] = std::from_chars(t.data(), t.data() + t.size(), c);
    if (t.empty() || esito != std::errc() || fine != t.data() + t.size())
      Danneggiato(ErrTipo, "dove si attende un codice di gruppo c'è \"" + ValoreMostrato(riga) + "\"");
    return c;
  }

  std::string_view byte_;
  const std::string& nome_;
  std::size_t pos_ = 0;
  std::size_t inizio_ = 0;
  long righe_ = 0;
  int codice_ = 0;
  std::string_view valore_;
};

enum class Stato { Fuori, Altro, Polilinea, Vertice, Leggera, Cerchio };

// Counts each entity of the section on its layer, layers in the order met (found by name, so
// that a drawing of thousands of layers is counted as fast as one of a few).
class ConteggioStrati {
 public:
  explicit ConteggioStrati(std::vector<ContenutoStrato>* strati) : strati_(strati) {}
  void Conta(const std::string& entita, std::string_view strato) {
    if (!strati_ || entita.empty() || entita == "VERTEX" || entita == "SEQEND") return;
    std::string nome(strato.empty() ? std::string_view("0") : strato);
    const auto [posto, nuovo] = indici_.try_emplace(nome, strati_->size());
    if (nuovo) strati_->push_back(ContenutoStrato{std::move(nome), {}});
    ++(*strati_)[posto->second].entita[entita];
  }

 private:
  std::vector<ContenutoStrato>* strati_;
  std::unordered_map<std::string, std::size_t> indici_;
};

}  // namespace

std::vector<EntitaDxf> LeggiEntitaDxf(std::string_view byte, const std::string& nome,
                                      std::vector<ContenutoStrato>* strati) {
  if (byte.substr(0, kSentinellaBinaria.size()) == kSentinellaBinaria)
    throw ErroreDisegnoDxf(ErrTipo, nome, "Il file " + NomeDisegno(nome) +
                                              " è un DXF binario, che l'input non legge: salvare il disegno come DXF "
                                              "ASCII e ripetere l'input.");
  CoppieDxf c(byte, nome);
  c.Apertura();
  // Up to the section of the entities; the header and the tables are passed over.
  bool trovata = c.Codice() == 2 && Rifila(c.Valore()) == "ENTITIES";
  while (!trovata && c.Prossima()) trovata = c.Codice() == 2 && Rifila(c.Valore()) == "ENTITIES";
  if (!trovata) c.Danneggiato(ErrOltreFineFile, "il file finisce senza la sezione ENTITIES");

  if (strati) strati->clear();
  ConteggioStrati conteggio(strati);
  std::vector<EntitaDxf> entita;
  std::optional<EntitaDxf> corrente;
  std::string nomeEntita, stratoEntita;
  Stato stato = Stato::Fuori;
  auto chiudi = [&] {
    conteggio.Conta(nomeEntita, stratoEntita);
    if (corrente) entita.push_back(std::move(*corrente));
    corrente.reset();
  };
  while (c.Prossima()) {
    const std::string_view valore = c.Valore();
    if (c.Codice() == 0) {
      const std::string_view tipo = Rifila(valore);
      // A POLYLINE's vertices are entities of their own until SEQEND.
      if ((stato == Stato::Polilinea || stato == Stato::Vertice) && tipo == "VERTEX") {
        corrente->punti.push_back({});
        stato = Stato::Vertice;
        continue;
      }
      chiudi();
      stato = Stato::Altro;
      if (tipo == "ENDSEC") return entita;
      nomeEntita = std::string(tipo);
      stratoEntita.clear();
      if (tipo == "POLYLINE" || tipo == "LWPOLYLINE" || tipo == "CIRCLE") {
        corrente.emplace();
        corrente->posizione = c.Inizio();
        corrente->tipo = tipo == "CIRCLE" ? EntitaDxf::Tipo::Cerchio : EntitaDxf::Tipo::Polilinea;
        stato = tipo == "POLYLINE" ? Stato::Polilinea : tipo == "LWPOLYLINE" ? Stato::Leggera : Stato::Cerchio;
      }
      continue;
    }
    if (stato == Stato::Fuori) continue;
    const int codice = c.Codice();
    // The layer and the extrusion belong to the entity, never to a vertex.
    if (stato != Stato::Vertice && codice == 8) stratoEntita = std::string(Rifila(valore));
    if (stato == Stato::Altro) continue;
    EntitaDxf& e = *corrente;
    if (stato != Stato::Vertice) {
      if (codice == 8) e.strato = stratoEntita;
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
  c.Danneggiato(ErrOltreFineFile, "il file finisce dentro la sezione ENTITIES, senza ENDSEC");
}

std::vector<EntitaDxf> LeggiDisegnoDxf(const std::string& percorso, std::size_t* dimensione,
                                       std::vector<ContenutoStrato>* strati) {
  const std::string byte = LeggiByteFile(percorso, kLimiteDisegnoDxf);
  if (dimensione) *dimensione = byte.size();
  return LeggiEntitaDxf(byte, percorso, strati);
}

}  // namespace rasolt
