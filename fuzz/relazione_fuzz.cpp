// The calculation report over the files it takes from outside: the RTF header and trailer and a
// chapter description of the Files folder, which the user may edit, the result groups it reads
// (the displacement blocks of group 33, as the displacement appendix reads them, the groups of
// the static result chapters 11 to 22, 26 and 30 and of the seismic chapters 24 to 46) and the seismic summary sheets of the output
// folder that chapter 44 copies. The first byte of an input chooses the file, the rest is its
// content; the other groups a chapter reads hold zeros. Whatever the file holds, the report is
// written whole or interrupted with a message, the report on disk passes the RTF check, and
// nothing outside the project's output and working folders is touched.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/verifiche.h"
#include "fuzz/banco_prova.h"
#include "model/file_gruppi.h"
#include "model/opzioni_calcolo.h"
#include "platform/cartelle.h"
#include "report/capitoli.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione.h"
#include "report/relazione_rtf.h"
#include "supporto/controllo_rtf.h"

namespace {

using namespace rasolt;

constexpr int kCapitoloSpostamenti = 33;

// A file an input may replace and the chapters printed with it; `spostamenti`: chapter 33 is the
// displacement appendix's reading rather than the chapter itself.
struct Ingresso {
  std::string percorso;
  std::vector<int> capitoli;
  bool spostamenti = true;
};

// The result groups of the static chapters: code, floors (-1 global, 0 from floor 0, 1 from
// floor 1) and the chapters that read it.
struct GruppoCapitoli {
  const char* codice;
  int piani;
  std::vector<int> capitoli;
};
const GruppoCapitoli kGruppiCapitoli[] = {
    {"11", 0, {11}},      {"12", 1, {12}}, {"13", -1, {13, 17}}, {"19", -1, {13, 19}}, {"14", 1, {14}},
    {"15", 1, {15}},      {"17", -1, {17}}, {"18", -1, {18}},    {"30", -1, {30}},     {"26", -1, {26}},
    {"20", 1, {20}},      {"21", 1, {21}}, {"22", 1, {22}},
    {"24", -1, {24}},     {"28", -1, {28}}, {"RE", -1, {29}},    {"31", 1, {31}},     {"32", 1, {32}},
    {"45", -1, {31}},     {"46", -1, {32}}, {"34", 1, {34}},     {"37", 1, {37}},     {"39", 1, {39}},
    {"40", 1, {40}},      {"41", 1, {41}}, {"42", 1, {42}},     {"35", 1, {35}},     {"36", 1, {36}},
    {"43", 1, {43}},      {"44", 1, {45, 46}},
};

// A group that every chapter reads whole: its header and lines of zeros.
std::string GruppoDiZeri(const char* codice) {
  std::string riga;
  for (int i = 0; i < 100; ++i) riga += i ? ",0" : "0";
  std::string g = std::string("GRUPPO ") + codice + "\r\n";
  for (int i = 0; i < 100; ++i) g += riga + "\r\n";
  return g;
}

// The displacement appendix's reading: every floor, both combinations, both directions.
void Spostamenti(RelazioneRtf& r) {
  const Modello& m = r.s.modello;
  r.SpostamentiPiano.Ridimensiona(m.NumPiani());
  r.SpostamentiPareti.Ridimensiona(m.NumPareti());
  for (int k = 1; k <= m.NumPiani(); ++k)
    for (int combinazione : {5, 6})
      for (const char* direzione : {"X", "Y"}) {
        LeggiSpostamenti(r, k, kCapitoloSpostamenti, direzione, combinazione);
        ScriviRigaSemplice(r, TestoSingolo(r.SpostamentiPiano(k).X) + " " + TestoRtf(direzione));
      }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt::fuzz;
  static Banco& b = [] () -> Banco& {
    Banco& banco = BancoConProgetto();
    CreaCartella(CartellaGruppi(banco.s()));
    const int piani = banco.s().modello.NumPiani();
    for (const GruppoCapitoli& g : kGruppiCapitoli) {
      if (g.piani < 0) ScriviTutto(ComponiPercorsoGruppo(banco.s(), g.codice, -1), GruppoDiZeri(g.codice));
      else
        for (int k = g.piani; k <= piani; ++k) ScriviTutto(ComponiPercorsoGruppo(banco.s(), g.codice, k), GruppoDiZeri(g.codice));
    }
    ScriviTutto(ComponiPercorsoGruppo(banco.s(), "33", 1), GruppoDiZeri("33"));
    // Every check applies on every floor; the out-of-plane chapters write both their parts.
    InizializzaMatriceVerifiche(banco.s());
    for (int k = 0; k <= banco.s().VerificheAttive.Fine(); ++k)
      for (int c = 1; c <= kNumVerifiche; ++c) banco.s().VerificheAttive(k)(c) = true;
    for (int o : {kOpzioneOrtogonaliFuoriSetti, kOpzioneOrtogonaliSetti}) banco.s().OpzioniCalcolo(o) = true;
    CreaCartella(banco.s().PercorsoOutput + kNomeProgetto);
    banco.FissaPartenza();
    return banco;
  }();
  if (n == 0) return 0;
  Sessione& s = b.s();
  const std::string byte(reinterpret_cast<const char*>(dati) + 1, n - 1);
  const std::string uscita = s.PercorsoOutput + kNomeProgetto + "/";
  static const std::vector<Ingresso> ingressi = [&s, &uscita] {
    const std::vector<int> capitoli = {1, 2, kCapitoloSpostamenti, 44};
    std::vector<Ingresso> v;
    for (const std::string& f : {s.PercorsoFiles + kFileIntestazioneRtf, s.PercorsoFiles + kFileChiusuraRtf,
                                 s.PercorsoFiles + "02rtf.txt", ComponiPercorsoGruppo(s, "33", 1),
                                 uscita + "Scheda3.rtf", uscita + "Scheda3C.rtf", uscita + "Scheda4C.rtf"})
      v.push_back({f, capitoli});
    // The static groups: the global ones and those of floor 1 (and 0 for group 11).
    for (const GruppoCapitoli& g : kGruppiCapitoli) v.push_back({ComponiPercorsoGruppo(s, g.codice, g.piani < 0 ? -1 : g.piani), g.capitoli});
    v.push_back({ComponiPercorsoGruppo(s, "11", 1), {11}});
    v.push_back({ComponiPercorsoGruppo(s, "33", 1), {33}, false});
    return v;
  }();
  const Ingresso& ingresso = ingressi[dati[0] % ingressi.size()];
  b.ScriviIngresso(ingresso.percorso, byte);

  TabellaCapitoli scrittori = ScrittoriCapitoli();
  if (ingresso.spostamenti) scrittori[kCapitoloSpostamenti] = Spostamenti;
  for (int i = 0; i < kNumCapitoli; ++i) s.OpzioniStampa(i) = false;
  for (int i : ingresso.capitoli) s.OpzioniStampa(i) = true;
  s.RipetiStampa = true;
  s.NomeFileRelazione = "Fuzz";
  ScriviRelazione(s, false, scrittori);
  const std::string relazione = uscita + "Fuzz.rtf";
  if (EsisteFile(relazione)) {
    const std::string difetto = test::DifettoRtf(LeggiTutto(relazione));
    Verifica(difetto.empty(), "relazione non ben formata: " + difetto);
  }
  b.Ripristina({"Output/Fuzz/", "Servizio/Fuzz/"});
  return 0;
}
