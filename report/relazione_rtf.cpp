#include "report/relazione_rtf.h"

#include <string>
#include <vector>

#include "model/file_gruppi.h"
#include "model/formattazione.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/codifica.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Files of the Files folder copied into the report are small; a larger one is no template.
constexpr std::size_t kLimiteFileCopiato = 16u << 20;

// The next code point of UTF-8 text at i (advancing i); an invalid sequence gives U+FFFD.
char32_t ProssimoCodice(std::string_view t, std::size_t& i) {
  const auto b = static_cast<unsigned char>(t[i]);
  int n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || i + n > t.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t c = n == 1 ? b : b & (0x7F >> n);
  for (int k = 1; k < n; ++k) {
    const auto seguito = static_cast<unsigned char>(t[i + k]);
    if ((seguito & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (seguito & 0x3F);
  }
  i += n;
  return c;
}

// The code point is one of the characters Windows-1252 defines (its undefined bytes excluded).
bool InWindows1252(char32_t c, std::string_view utf8) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
  if (c < 0xA0) return false;
  return Windows1252DaUtf8(utf8) != "?";
}

// A line of a copied RTF file: the file's bytes that Windows-1252 leaves undefined become "?",
// control characters blanks, so the report stays a clean Windows-1252 text.
std::string GrezzoSicuro(std::string_view riga) {
  std::string r;
  r.reserve(riga.size());
  for (std::size_t i = 0; i < riga.size();) {
    const std::size_t inizio = i;
    const char32_t c = ProssimoCodice(riga, i);
    if (c == '\t') r += '\t';
    else if (c < 0x20 || c == 0x7F) r += ' ';
    else if (c >= 0x80 && c < 0xA0) r += '?';
    else r.append(riga.substr(inizio, i - inizio));
  }
  return r;
}

// The effect of one character of RTF on the group depth: +1 for "{", -1 for "}", 0 for anything
// else, escaped braces included; `barra` carries a backslash not yet paired.
int Graffa(char c, bool& barra) {
  if (barra) {
    barra = false;
    return 0;
  }
  if (c == '\\') {
    barra = true;
    return 0;
  }
  return c == '{' ? 1 : c == '}' ? -1 : 0;
}

void AccodaUnicode(std::string& r, int32_t unita) {
  if (unita > 32767) unita -= 65536;
  r += "\\u" + std::to_string(unita) + "?";
}

}  // namespace

ParoleRtf ImpostaParoleRtf() { return ParoleRtf{}; }

std::string TestoRtf(std::string_view testo) {
  std::string r;
  r.reserve(testo.size());
  for (std::size_t i = 0; i < testo.size();) {
    const std::size_t inizio = i;
    const char32_t c = ProssimoCodice(testo, i);
    const std::string_view utf8 = testo.substr(inizio, i - inizio);
    if (c == '\\' || c == '{' || c == '}') {
      r += '\\';
      r += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      r += ' ';
    } else if (InWindows1252(c, utf8)) {
      r.append(utf8);
    } else if (c > 0xFFFF) {
      const char32_t v = c - 0x10000;
      AccodaUnicode(r, static_cast<int32_t>(0xD800 + (v >> 10)));
      AccodaUnicode(r, static_cast<int32_t>(0xDC00 + (v & 0x3FF)));
    } else {
      AccodaUnicode(r, static_cast<int32_t>(c));
    }
  }
  return r;
}

RelazioneRtf::RelazioneRtf(Sessione& sessione, std::string percorso, bool silenziosa)
    : s(sessione), P(ImpostaParoleRtf()), scrittore_(std::move(percorso)), silenziosa_(silenziosa) {}

void RelazioneRtf::ScriviGrezzo(std::string_view rtf, bool fineRiga) {
  if (concluso_) throw ErroreRunTime(ErrNumeroFile, Percorso());
  // A brace that would close a group below the floor is dropped; a text without one (nearly
  // every text) goes to the writer as it is, without a copy.
  std::size_t i = 0;
  for (; i < rtf.size(); ++i) {
    const int graffa = Graffa(rtf[i], barra_);
    if (graffa < 0 && profondita_ <= pavimento_) break;
    profondita_ += graffa;
  }
  std::string uscita;
  if (i < rtf.size()) {
    uscita.reserve(rtf.size());
    uscita.assign(rtf.substr(0, i));
    for (++i; i < rtf.size(); ++i) {
      const char c = rtf[i];
      const int graffa = Graffa(c, barra_);
      if (graffa < 0 && profondita_ <= pavimento_) continue;
      profondita_ += graffa;
      uscita += c;
    }
    rtf = uscita;
  }
  if (fineRiga) {
    // A backslash before a line end is a paragraph mark of its own, paired with the line end.
    barra_ = false;
    scrittore_.Riga(rtf);
  } else {
    scrittore_.Testo(rtf);
  }
}

void RelazioneRtf::Testo(std::string_view rtf) { ScriviGrezzo(rtf, false); }
void RelazioneRtf::Riga(std::string_view rtf) { ScriviGrezzo(rtf, true); }

int RelazioneRtf::InizioSezione() {
  const int precedente = pavimento_;
  pavimento_ = profondita_;
  return precedente;
}

void RelazioneRtf::ChiudiFinoA(int profondita) {
  if (profondita_ <= profondita) return;
  // A backslash left at the end of the text would escape the first brace: the line ends first.
  if (barra_) Riga();
  Riga(std::string(static_cast<std::size_t>(profondita_ - profondita), '}'));
}

void RelazioneRtf::FineSezione(int precedente) {
  ChiudiFinoA(pavimento_);
  pavimento_ = precedente;
}

void RelazioneRtf::ScriviIntestazioneRtf() {
  LettoreTesto f = LettoreTesto::DaFile(s.PercorsoFiles + kFileIntestazioneRtf, kLimiteFileCopiato);
  std::vector<std::string> righe;
  for (int i = 0; i < kRigheIntestazioneRtf; ++i) righe.push_back(GrezzoSicuro(f.LeggiRiga()));
  if (righe[0].rfind("{\\rtf", 0) != 0) {
    const ErroreRunTime e(ErrTipo, "la prima riga non apre un documento RTF");
    throw e.NelFile(s.PercorsoFiles + kFileIntestazioneRtf, 1);
  }
  // The document's own group may not be closed by the header: its depth is the floor.
  pavimento_ = 1;
  for (int i = 0; i < kRigheIntestazioneRtf - 1; ++i) Riga(righe[i]);
  Testo(righe[kRigheIntestazioneRtf - 1]);
  intestazioneScritta_ = true;
}

void RelazioneRtf::ScriviChiusuraRtf() {
  LettoreTesto f = LettoreTesto::DaFile(s.PercorsoFiles + kFileChiusuraRtf, kLimiteFileCopiato);
  const std::string riga = GrezzoSicuro(f.LeggiRiga());
  ChiudiFinoA(1);
  if (barra_) Riga();
  // The trailer closes the document: it is written up to the "}" that does so, which is added
  // when the line lacks it; nothing may follow it.
  std::string chiusura;
  int profondita = profondita_;
  bool barra = false;
  for (const char c : riga) {
    chiusura += c;
    profondita += Graffa(c, barra);
    if (profondita == 0) break;
  }
  if (profondita > 0) {
    if (barra) chiusura.pop_back();
    chiusura.append(static_cast<std::size_t>(profondita), '}');
  }
  pavimento_ = 0;
  Riga(chiusura);
  concluso_ = true;
}

void RelazioneRtf::ScriviRigheVuote(int n) {
  for (int i = 0; i < n; ++i) Riga(P.Par);
}

void RelazioneRtf::CopiaFileInRelazione(const std::string& percorso) {
  LettoreTesto f = LettoreTesto::DaFile(percorso, kLimiteFileCopiato);
  CopiaRighe(f, {});
}

void RelazioneRtf::CopiaRighe(LettoreTesto& f, std::string_view fine) {
  const int sezione = InizioSezione();
  while (true) {
    if (fine.empty() && f.FineFile()) break;
    const std::string riga = f.LeggiRiga();
    if (!fine.empty() && ContieneTitolo(riga, fine)) break;
    Riga(GrezzoSicuro(riga));
  }
  FineSezione(sezione);
}

void RelazioneRtf::CopiaDescrizioneCapitolo(int n) {
  if (!s.OpzioniStampa(3) && n != 2) return;
  const std::string percorso = s.PercorsoFiles + DueCifre(static_cast<int16_t>(n)) + kEstensioneRelazione + ".txt";
  if (!EsisteFile(percorso)) return;
  CopiaFileInRelazione(percorso);
  ScriviRigheVuote(2);
}

void RelazioneRtf::ScriviCapitoloCommento() {
  const std::string& commento = s.modello.CommentoProgetto;
  const int sezione = InizioSezione();
  std::size_t inizio = 0;
  for (bool prima = true;; prima = false) {
    const std::size_t fine = commento.find("\r\n", inizio);
    const std::string riga = TestoRtf(std::string_view(commento).substr(inizio, fine - inizio));
    Riga(prima ? riga : P.Par + riga);
    if (fine == std::string::npos) break;
    inizio = fine + 2;
  }
  ScriviRigheVuote(2);
  FineSezione(sezione);
}

void RelazioneRtf::Concludi() { scrittore_.Chiudi(); }

void RelazioneRtf::ConcludiInterrotta() {
  if (!intestazioneScritta_) return;
  if (!concluso_) {
    // The line a writer left open ends here, so the closing lines stand on their own.
    Riga();
    try {
      ScriviChiusuraRtf();
    } catch (const ErroreRunTime&) {
      pavimento_ = 0;
      ChiudiFinoA(0);
      concluso_ = true;
    }
  }
  scrittore_.Chiudi();
}

std::string FormattaSegno(bool flag, int larghezza) {
  const int prima = larghezza / 2;
  const int dopo = larghezza - prima - 1;
  return std::string(static_cast<std::size_t>(prima > 0 ? prima : 0), ' ') + (flag ? "X" : " ") +
         std::string(static_cast<std::size_t>(dopo > 0 ? dopo : 0), ' ');
}

std::string FormattaParametro(const ProgettoSessione& s, int i) {
  const char* maschera = "0";
  if (i == 1 || (i >= 5 && i <= 11) || (i >= 17 && i <= 22) || (i >= 24 && i <= 26) || i == 35) maschera = "0.00";
  else if (i == 16 || i == 29) maschera = "0.0";
  else if (i == 32) maschera = "0.000";
  return Format(s.ParametriCalcolo(i), maschera) + " ";
}

void LeggiSpostamenti(RelazioneRtf& r, int piano, int codice, std::string_view direzione, int combinazione) {
  LettoreTesto f = ApriFileGruppo(r.s, std::to_string(codice), piano);
  LeggiSpostamenti(r, f, piano, codice, direzione, combinazione);
}

void LeggiSpostamenti(RelazioneRtf& r, LettoreTesto& f, int piano, int codice, std::string_view direzione,
                      int combinazione) {
  const Modello& m = r.s.modello;
  f.Riposiziona(0);
  if (!CercaTitolo(f, "SPOSTAMENTI") || !CercaTitolo(f, "CDC " + std::to_string(combinazione)) ||
      !CercaTitolo(f, direzione))
    throw ErroreRunTime(ErrOltreFineFile, ComponiPercorsoGruppo(r.s, std::to_string(codice), piano));
  const auto leggi = [&f](Terna& t) {
    t.X = f.LeggiSingolo();
    t.Y = f.LeggiSingolo();
    t.Z = f.LeggiSingolo();
  };
  leggi(r.SpostamentiPiano(piano));
  const Piano& p = m.Piani(piano);
  for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
    f.LeggiIntero();
    leggi(r.SpostamentiPareti(w));
  }
}

}  // namespace rasolt
