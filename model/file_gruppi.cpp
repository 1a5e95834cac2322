#include "model/file_gruppi.h"

#include <algorithm>

#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

// The groups created empty before a run, in the order they are created.
constexpr const char* kGruppiStaticiPiano[] = {"11", "12", "14", "15", "20", "21", "22"};
constexpr const char* kGruppiStaticiGlobali[] = {"13", "17", "18", "19", "RV"};
constexpr const char* kGruppiSismiciPiano[] = {"31", "32", "33", "34", "35", "36", "37", "39",
                                               "40", "41", "42", "43", "44", "HP", "HF"};
constexpr const char* kGruppiSismiciGlobali[] = {"24", "26", "28", "30", "45", "46", "47", "RE", "RS"};

ModoScrittura ModoDi(AperturaGruppo apertura) {
  return apertura == AperturaGruppo::Accoda ? ModoScrittura::Accoda : ModoScrittura::Sostituisci;
}

}  // namespace

std::string CartellaGruppi(const Sessione& s) { return s.PercorsoServizio + s.NomeProgetto + "/"; }

std::string ComponiPercorsoGruppo(const Sessione& s, std::string_view codice, int piano) {
  std::string nome(codice);
  if (piano >= 0) nome += (piano < 10 ? "0" : "") + std::to_string(piano);
  return CartellaGruppi(s) + nome + ".txt";
}

void CreaGruppoVuoto(const Sessione& s, std::string_view codice, int piano) {
  ScrittoreGruppo g(s, codice, piano);
  g.Intero(-9999).FineRiga();
  g.Chiudi();
}

void InizializzaFileGruppi(const Sessione& s) {
  CreaCartella(CartellaGruppi(s));
  const int n = s.modello.NumPiani();
  for (int k = 1; k <= n; ++k)
    for (const char* c : kGruppiStaticiPiano) CreaGruppoVuoto(s, c, k);
  for (const char* c : kGruppiStaticiGlobali) CreaGruppoVuoto(s, c, -1);
  for (int k = 1; k <= n; ++k)
    for (const char* c : kGruppiSismiciPiano) CreaGruppoVuoto(s, c, k);
  for (const char* c : kGruppiSismiciGlobali) CreaGruppoVuoto(s, c, -1);
}

namespace {

// Plain ASCII lines, each ending in CR LF: copied line by line they come out as they are.
bool RigheSemplici(std::string_view t) {
  if (t.empty()) return true;
  if (t.size() < 2 || t.substr(t.size() - 2) != "\r\n") return false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c >= 0x80) return false;
    if (c == '\r' && t[i + 1] != '\n') return false;
    if (c == '\n' && (i == 0 || t[i - 1] != '\r')) return false;
  }
  return true;
}

}  // namespace

void AccodaFileGruppo(const Sessione& s, std::string_view codice, int piano, ScrittoreTesto& destinazione) {
  LettoreTesto l = ApriFileGruppo(s, codice, piano);
  // The bundles copy every group: a file of plain lines goes over whole.
  if (const std::string_view resto = l.Resto(); RigheSemplici(resto)) {
    if (!resto.empty()) destinazione.Testo(resto);
    return;
  }
  while (!l.FineFile()) destinazione.Riga(l.LeggiRiga());
}

ScrittoreGruppo::ScrittoreGruppo(const Sessione& s, std::string_view codice, int piano, AperturaGruppo apertura)
    : scrittore_(ComponiPercorsoGruppo(s, codice, piano), ModoDi(apertura)) {
  if (apertura == AperturaGruppo::Nuovo) scrittore_.Riga("GRUPPO " + std::string(codice));
}

ScrittoreGruppo::~ScrittoreGruppo() {
  try {
    Chiudi();
  } catch (...) {
    // The stage that dropped the writer is already failing; its own error is the one reported.
  }
}

ScrittoreGruppo& ScrittoreGruppo::Intero(double v) {
  scrittore_.Accoda(Voce(CInt(v)));
  return *this;
}

ScrittoreGruppo& ScrittoreGruppo::Lungo(double v) {
  scrittore_.Accoda(Voce(CLng(v)));
  return *this;
}

ScrittoreGruppo& ScrittoreGruppo::Singolo(double v) {
  scrittore_.Accoda(Voce(CSng(v)));
  return *this;
}

ScrittoreGruppo& ScrittoreGruppo::Doppio(double v) {
  scrittore_.Accoda(Voce(Finito(v)));
  return *this;
}

ScrittoreGruppo& ScrittoreGruppo::Flag(bool v) {
  scrittore_.Accoda(Voce(v));
  return *this;
}

ScrittoreGruppo& ScrittoreGruppo::Testo(std::string_view v) {
  scrittore_.Accoda(Voce(v));
  return *this;
}

void ScrittoreGruppo::FineRiga() { scrittore_.FineRiga(); }

void ScrittoreGruppo::Riga(std::string_view testo) { scrittore_.Riga(testo); }

void ScrittoreGruppo::Chiudi() {
  if (chiuso_) return;
  chiuso_ = true;
  scrittore_.Chiudi();
}

LettoreTesto ApriFileGruppo(const Sessione& s, std::string_view codice, int piano) {
  return LettoreTesto::DaFile(ComponiPercorsoGruppo(s, codice, piano));
}

bool ContieneTitolo(std::string_view riga, std::string_view titolo) { return ContieneSenzaMaiuscole(riga, titolo); }

bool CercaTitolo(LettoreTesto& lettore, std::string_view titolo) {
  // A plain ASCII title matches the same bytes in the file's Windows-1252 as in UTF-8: the lines
  // are searched as they stand, without converting each one.
  const bool ascii = std::all_of(titolo.begin(), titolo.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  while (!lettore.FineFile())
    if (ascii ? ContieneTitolo(lettore.LeggiRigaGrezza(), titolo) : ContieneTitolo(lettore.LeggiRiga(), titolo))
      return true;
  return false;
}

}  // namespace rasolt
