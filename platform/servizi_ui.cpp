/*
 * Decodes message-box styles into buttons, matches written answers to those buttons, and plays the
 * user's part from a queue of answers. In the scripted services, boxes with a choice, input boxes
 * and file choosers all draw on the same queue through Prossima, so answers must be queued in the
 * order the questions come. What is shown or asked then goes through Registra, which stores it as
 * an event and passes it to the listener. A box whose answer cannot be settled throws before it is
 * recorded.
 */
#include "platform/servizi_ui.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/cartelle.h"
#include "platform/testo.h"

namespace rasolt {

// The low three bits select the button set: SiNo + Domanda is 36, and 36 & 7 = 4 gives Si and No.
// Values without a case of their own, 6 and 7 included, give OK alone, so the list is never empty.
std::vector<Risposta> PulsantiDiStile(int stile) {
  switch (stile & 7) {
    case Stile::OKAnnulla: return {RispOK, RispAnnulla};
    case Stile::InterrompiRiprovaIgnora: return {RispInterrompi, RispRiprova, RispIgnora};
    case Stile::SiNoAnnulla: return {RispSi, RispNo, RispAnnulla};
    case Stile::SiNo: return {RispSi, RispNo};
    case Stile::RiprovaAnnulla: return {RispRiprova, RispAnnulla};
    default: return {RispOK};
  }
}

// Works on positions in the list from PulsantiDiStile: SiNo + Predefinito2 (260) picks index 1,
// which is No. With both default bits set, the third button wins.
Risposta PulsantePredefinito(int stile) {
  const auto pulsanti = PulsantiDiStile(stile);
  std::size_t i = 0;
  if (stile & Stile::Predefinito3) i = 2;
  else if (stile & Stile::Predefinito2) i = 1;
  // A style may ask for a third button that its set lacks; the first one is then the default.
  return i < pulsanti.size() ? pulsanti[i] : pulsanti.front();
}

const char* NomePulsante(Risposta r) {
  switch (r) {
    case RispOK: return "OK";
    case RispAnnulla: return "Annulla";
    case RispInterrompi: return "Interrompi";
    case RispRiprova: return "Riprova";
    case RispIgnora: return "Ignora";
    case RispSi: return "Si";
    case RispNo: return "No";
  }
  // Reached for a number outside the enumeration, which a cast can produce.
  return "OK";
}

namespace {

// The plain letter of each Latin-1 letter from U+00C0 to U+00FF, in lower case.
constexpr std::string_view kLettereSenzaAccento = "aaaaaaaceeeeiiiidnooooo*ouuuuyts";

// An answer as it is compared: no blanks around it, lower case, accented letters (UTF-8 or
// single-byte Windows-1252) in their plain form.
std::string Piegata(std::string_view testo) {
  const std::string_view t = Rifila(testo);
  std::string r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    const auto dopo = i + 1 < t.size() ? static_cast<unsigned char>(t[i + 1]) : 0u;
    // In UTF-8 the letters U+00C0 to U+00FF are 0xC3 and a second byte. For "ì" that byte is 0xAC:
    // 0xAC & 0x3F = 44, and 44 % 32 = 12 selects 'i'. Capital and small letters lie 32 apart, so
    // both reach the same entry.
    if (c == 0xC3 && dopo >= 0x80 && dopo <= 0xBF) {
      r += kLettereSenzaAccento[(dopo & 0x3F) % 32];
      // The second byte is used up here; otherwise the loop would read it again as a character.
      ++i;
    } else if (c >= 0xC0) {
      // A single-byte letter: 0xEC is 44 above 0xC0, past the table's 32 entries, so 0xE0 is
      // subtracted instead and gives 12, again 'i'.
      r += kLettereSenzaAccento[c - 0xC0 < 32 ? c - 0xC0 : c - 0xE0];
    } else {
      r += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  return r;
}

// The words that name each button, folded as Piegata folds them.
struct NomiPulsante {
  Risposta pulsante;
  std::vector<std::string_view> nomi;
};
// Built once on first use. The words must be written already folded (lower case, no accents),
// because they are compared with Piegata's result as they stand.
const std::vector<NomiPulsante>& Sinonimi() {
  static const std::vector<NomiPulsante> sinonimi = {
      {RispSi, {"si", "s", "yes"}},          {RispNo, {"no", "n"}},
      {RispAnnulla, {"annulla", "cancel"}},  {RispOK, {"ok"}},
      {RispInterrompi, {"interrompi", "abort"}}, {RispRiprova, {"riprova", "retry"}},
      {RispIgnora, {"ignora", "ignore"}},
  };
  return sinonimi;
}

// The last line of a message text with words on it, which asks the question.
std::string UltimaRiga(std::string_view testo) {
  std::string_view ultima;
  std::size_t inizio = 0;
  // The limit includes size() so that an empty last piece ends the loop normally. The empty piece
  // between CR and LF needs no special case, since blank lines never replace the line kept so far.
  while (inizio <= testo.size()) {
    std::size_t fine = testo.find_first_of("\r\n", inizio);
    if (fine == std::string_view::npos) fine = testo.size();
    const std::string_view riga = Rifila(testo.substr(inizio, fine - inizio));
    if (!riga.empty()) ultima = riga;
    inizio = fine + 1;
  }
  return std::string(ultima);
}

std::string UnaRiga(std::string_view testo) {
  std::string s;
  for (std::size_t i = 0; i < testo.size(); ++i) {
    const char c = testo[i];
    if (c == '\r' || c == '\n') {
      // CR LF is skipped as a pair, so it yields one separator and not two.
      if (c == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
      s += " | ";
    } else {
      s += c;
    }
  }
  return s;
}

}  // namespace

// Looks only among the buttons offered: "yes" gives RispSi on a SiNo box but nullopt on an
// OKAnnulla box. The whole folded answer must match, so "si, grazie" names nothing.
std::optional<Risposta> PulsanteDaRisposta(std::string_view risposta, const std::vector<Risposta>& pulsanti) {
  const std::string r = Piegata(risposta);
  if (r.empty()) return std::nullopt;
  for (Risposta p : pulsanti) {
    // The number is compared as text: "6" matches RispSi, "06" does not.
    if (r == std::to_string(static_cast<int>(p))) return p;
    for (const NomiPulsante& n : Sinonimi())
      if (n.pulsante == p)
        for (std::string_view nome : n.nomi)
          if (r == nome) return p;
  }
  return std::nullopt;
}

DomandaSenzaRisposta::DomandaSenzaRisposta(std::string_view testo, std::string_view titolo, int stile,
                                           std::optional<std::string> risposta)
    : domanda_(UltimaRiga(testo)),
      titolo_(Rifila(titolo)),
      pulsanti_(PulsantiDiStile(stile)),
      predefinito_(PulsantePredefinito(stile)),
      risposta_(std::move(risposta)) {}

// Two endings share the question part: an answer that fits no button is quoted, while a missing
// answer leads to naming the default button that --yes would choose.
std::string DomandaSenzaRisposta::Riga() const {
  std::string pulsanti;
  for (Risposta p : pulsanti_) pulsanti += (pulsanti.empty() ? "" : "/") + std::string(NomePulsante(p));
  const std::string domanda = "alla domanda [" + titolo_ + "] " + domanda_ + " (" + pulsanti + ")";
  if (risposta_) return "la risposta \"" + *risposta_ + "\" non corrisponde a nessun pulsante " + domanda;
  return "nessuna risposta " + domanda + "; con --yes si sceglierebbe " + NomePulsante(predefinito_);
}

std::string EventoUI::Riga() const {
  switch (tipo) {
    case Tipo::Messaggio: return "MESSAGGIO [" + titolo + "] " + UnaRiga(testo) + " -> " + risposta;
    case Tipo::Inserimento: return "DOMANDA [" + titolo + "] " + UnaRiga(testo) + " -> " + risposta;
    case Tipo::File: return "FILE [" + titolo + "] -> " + risposta;
    case Tipo::BarraDiStato: return "STATO " + UnaRiga(testo);
    case Tipo::AvanzamentoApri: return "AVANZAMENTO " + UnaRiga(testo);
    case Tipo::Avanzamento: return "FASE " + UnaRiga(testo);
    case Tipo::AvanzamentoChiudi: return "AVANZAMENTO FINE";
    case Tipo::Pausa: return "PAUSA " + testo;
    case Tipo::Testo: {
      std::string righe = "TESTO [" + titolo + "]";
      std::size_t inizio = 0;
      // The strict comparison keeps a final line break from adding an empty line: "a\r\nb\r\n"
      // prints two indented lines. Empty lines in the middle are kept.
      while (inizio < testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string::npos) fine = testo.size();
        std::string riga = testo.substr(inizio, fine - inizio);
        // The split is at LF, so the CR of a CR LF pair is still at the end of the line and is
        // removed.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        righe += "\n  " + riga;
        inizio = fine + 1;
      }
      return righe;
    }
  }
  return {};
}

ServiziUIScriptati::ServiziUIScriptati(std::vector<std::string> risposte)
    : risposte_(risposte.begin(), risposte.end()) {}

std::vector<EventoUI> ServiziUIScriptati::Eventi(EventoUI::Tipo tipo) const {
  std::vector<EventoUI> r;
  for (const auto& e : eventi_)
    if (e.tipo == tipo) r.push_back(e);
  return r;
}

// Removes the answer it returns. nullopt means the queue is empty, which differs from a queued
// empty text.
std::optional<std::string> ServiziUIScriptati::Prossima() {
  if (risposte_.empty()) return std::nullopt;
  std::string r = std::move(risposte_.front());
  risposte_.pop_front();
  return r;
}

void ServiziUIScriptati::Registra(EventoUI e) {
  eventi_.push_back(std::move(e));
  // The listener runs after the event is stored and gets a reference into eventi_, which holds
  // only until that vector grows or is cleared.
  if (eco_) eco_(eventi_.back());
}

Risposta ServiziUIScriptati::Messaggio(std::string_view testo, int stile, std::string_view titolo) {
  const auto pulsanti = PulsantiDiStile(stile);
  Risposta scelta = PulsantePredefinito(stile);
  // A box with the OK button alone takes no answer from the list.
  if (pulsanti.size() > 1) {
    // The answer leaves the queue before it is checked, so it stays consumed even when the throw
    // follows. An empty answer names no button and throws too; it does not mean the default.
    if (auto r = Prossima()) {
      const std::optional<Risposta> p = PulsanteDaRisposta(*r, pulsanti);
      if (!p) throw DomandaSenzaRisposta(testo, titolo, stile, *r);
      scelta = *p;
    } else if (risposteObbligatorie_) {
      throw DomandaSenzaRisposta(testo, titolo, stile, std::nullopt);
    }
  }
  Registra({EventoUI::Tipo::Messaggio, std::string(testo), std::string(titolo), stile, NomePulsante(scelta)});
  return scelta;
}

std::optional<std::string> ServiziUIScriptati::Inserimento(std::string_view domanda, std::string_view titolo,
                                                           std::string_view predefinito) {
  std::optional<std::string> risposta = Prossima();
  // The input box falls back to its default even when answers are required, since
  // risposteObbligatorie_ is not consulted here.
  if (!risposta) risposta = std::string(predefinito);
  // Tested after the fallback, so a default text equal to the marker cancels as well.
  if (*risposta == "<annulla>") risposta.reset();
  Registra({EventoUI::Tipo::Inserimento, std::string(domanda), std::string(titolo), 0,
            risposta ? *risposta : "<annulla>"});
  return risposta;
}

std::string ServiziUIScriptati::ScegliFile(const RichiestaFile& richiesta) {
  std::string scelta = Prossima().value_or("");
  if (scelta == "<annulla>") scelta.clear();
  // A path written for a shell starts from the home folder as the shell would take it.
  scelta = EspandiCasa(scelta);
  // A file event stores the initial folder as its text and 1 or 0 in stile for save or open.
  Registra({EventoUI::Tipo::File, richiesta.cartellaIniziale, richiesta.titolo, richiesta.salva ? 1 : 0,
            scelta.empty() ? "<annulla>" : scelta});
  return scelta;
}

void ServiziUIScriptati::BarraDiStato(std::string_view testo, int, int coloreSfondo, bool) {
  ultimoStato_ = std::string(testo);
  // The background colour travels in stile; text colour and boldness are not recorded.
  Registra({EventoUI::Tipo::BarraDiStato, std::string(testo), {}, coloreSfondo, {}});
}

void ServiziUIScriptati::AvanzamentoApri(std::string_view titolo) {
  Registra({EventoUI::Tipo::AvanzamentoApri, std::string(titolo), {}, 0, {}});
}

void ServiziUIScriptati::Avanzamento(std::string_view riga1, std::string_view riga2, int percentuale) {
  std::string t(riga1);
  if (!riga2.empty()) t += " | " + std::string(riga2);
  t += " (" + std::to_string(percentuale) + "%)";
  Registra({EventoUI::Tipo::Avanzamento, t, {}, percentuale, {}});
}

void ServiziUIScriptati::AvanzamentoChiudi() { Registra({EventoUI::Tipo::AvanzamentoChiudi, {}, {}, 0, {}}); }

void ServiziUIScriptati::MostraTesto(std::string_view titolo, std::string_view testo) {
  Registra({EventoUI::Tipo::Testo, std::string(testo), std::string(titolo), 0, {}});
}

void ServiziUIScriptati::Pausa(double secondi) {
  // Recorded before the wait, so a listener hears of the pause as it begins. std::to_string gives
  // six decimals: 1.5 becomes "1.500000".
  Registra({EventoUI::Tipo::Pausa, std::to_string(secondi), {}, 0, {}});
  if (pauseReali_ && secondi > 0)
    std::this_thread::sleep_for(std::chrono::duration<double>(secondi));
}

}  // namespace rasolt
