// The calculation report of a synthetic 10-floor building of 2000 walls: the interactive report
// with every chapter ticked, and the per-chapter files an analysis writes after its run. Until the
// analysis runs in the set-up and every chapter has its writer, both end at the first chapter
// that cannot be written (a missing group or writer), as the program does; the figures then cover
// the header, the comment, the standards and the data chapters. The static and the seismic result
// chapters are timed on their own, over groups written as a run would leave them.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "analysis/verifiche.h"
#include "banco_sessione.h"
#include "model/file_gruppi.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "report/capitoli.h"
#include "report/relazione.h"
#include "report/relazione_rtf.h"

namespace {

using namespace rasolt;

// The synthetic building with the report's templates of the shipped Files folder, every print
// option set and "Ripeti Stampa" ticked, so that no question is asked.
struct Banco : bench::BancoSessione {
  Banco() {
    for (const char* file : {kFileIntestazioneRtf, kFileChiusuraRtf, "02rtf.txt"})
      CopiaFile(CartellaDatiInstallati() + "/Files/" + file, s->PercorsoFiles + file);
    s->modello.CommentoProgetto = "Edificio di prova\r\nDieci piani, duemila pareti";
    for (int i = 0; i < kNumCapitoli; ++i) s->OpzioniStampa(i) = true;
    s->RipetiStampa = true;
  }
};

void BM_RelazioneCompleta(benchmark::State& stato) {
  Banco b;
  for (auto _ : stato) ScriviRelazione(*b.s, false);
}
BENCHMARK(BM_RelazioneCompleta)->Unit(benchmark::kMillisecond);

void BM_CapitoliRelazione(benchmark::State& stato) {
  Banco b;
  for (auto _ : stato) ScriviCapitoliRelazione(*b.s, -1);
}
BENCHMARK(BM_CapitoliRelazione)->Unit(benchmark::kMillisecond);

// A record of n numbers.
std::string Record(int n, const std::string& numero = "1.5") {
  std::string r;
  for (int i = 0; i < n; ++i) r += (i ? "," : "") + numero;
  return r + "\r\n";
}

// The groups of the static chapters 11 to 22 as a run of the synthetic building would leave them:
// every element with its records, every wall of the checks with results in every combination.
struct BancoStatico : Banco {
  BancoStatico() {
    const Modello& m = s->modello;
    s->ParametriCalcolo(kParametroDivisoreTensione) = 5;  // the safety coefficient chapter 15 divides by
    s->ParametriCalcolo(kParametroCapacitaPortante) = 3;
    CreaCartella(CartellaGruppi(*s));
    const auto scrivi = [&](const char* codice, int piano, const std::string& righe) {
      ScrittoreTesto f(ComponiPercorsoGruppo(*s, codice, piano));
      f.Riga(std::string("GRUPPO ") + codice);
      f.Testo(righe);
      f.Chiudi();
    };
    for (int k = 0; k <= m.NumPiani(); ++k) {
      const Piano& p = m.Piani(k);
      std::string g11;
      for (int i = p.PrimoSolaio; i <= p.UltimoSolaio; ++i) g11 += Record(5);
      if (k == 0)
        for (int f = 1; f <= m.NumFondazioni(); ++f) g11 += Record(12);
      else
        for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) g11 += Record(23);
      scrivi("11", k, g11);
      if (k == 0) continue;
      std::string g12, g14, g15, g20, g21, g22 = Record(4);
      for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
        g12 += Record(13);
        g14 += Record(11);
        g15 += Record(17);
        const std::string muro = Record(4, "300") + "-1\r\n";
        g20 += muro;
        for (int c = 0; c <= 3; ++c) g20 += "0,1," + Record(21);
        g21 += muro;
        g22 += muro;
        for (int c = 0; c <= 4; ++c) {
          g21 += "0,2," + Record(8);
          g22 += "0,1," + Record(8);
        }
      }
      scrivi("12", k, g12);
      scrivi("14", k, g14);
      scrivi("15", k, g15);
      scrivi("20", k, g20);
      scrivi("21", k, g21);
      scrivi("22", k, g22);
    }
    std::string g13 = Record(7), g19;
    for (int k = 1; k <= m.NumPiani(); ++k) {
      g13 += Record(14);
      g19 += Record(18) + "-1,-1,-1,-1,-1\r\n";
    }
    std::string g17 = "2," + Record(18);
    for (int f = 1; f <= m.NumFondazioni(); ++f)
      g17 += Record(16) + Record(m.NumFondazioni() == 1 ? 3 * m.Fondazioni(f).NumVertici : 12) + Record(5);
    scrivi("13", -1, g13);
    scrivi("19", -1, g19);
    scrivi("17", -1, g17);
    scrivi("18", -1, "0\r\n");
    for (int i = 0; i < kNumCapitoli; ++i) s->OpzioniStampa(i) = (i >= 11 && i <= 15) || (i >= 17 && i <= 22);
  }
};

// The static chapters 11 to 15 and 17 to 22, each floor's groups read once.
void BM_CapitoliStatici(benchmark::State& stato) {
  BancoStatico b;
  for (auto _ : stato) ScriviRelazione(*b.s, false);
  if (b.s->UltimoCodiceMostrato != 0)
    stato.SkipWithError(("la relazione si è interrotta: errore " + std::to_string(b.s->UltimoCodiceMostrato) + " " +
                         b.s->TestoMessaggio)
                            .c_str());
}
BENCHMARK(BM_CapitoliStatici)->Unit(benchmark::kMillisecond);

// The groups of the seismic chapters 24, 28, 29 and 31 to 42 as a run of the synthetic building
// would leave them: every wall with results in both combinations and directions, the
// displacement blocks of the shear chapters, no setti.
struct BancoSismico : Banco {
  BancoSismico() {
    const Modello& m = s->modello;
    s->ParametriCalcolo(kParametroCapacitaPortante) = 3;
    CreaCartella(CartellaGruppi(*s));
    InizializzaMatriceVerifiche(*s);
    for (int k = 0; k <= s->VerificheAttive.Fine(); ++k)
      for (int c = 1; c <= kNumVerifiche; ++c) s->VerificheAttive(k)(c) = true;
    for (int o : {kOpzioneOrtogonaliFuoriSetti, kOpzioneOrtogonaliSetti}) s->OpzioniCalcolo(o) = true;
    const auto scrivi = [&](const std::string& codice, int piano, const std::string& righe) {
      ScrittoreTesto f(ComponiPercorsoGruppo(*s, codice, piano));
      f.Riga("GRUPPO " + codice);
      f.Testo(righe);
      f.Chiudi();
    };
    std::string g24;
    for (int k = 1; k <= m.NumPiani(); ++k) g24 += Record(18);
    scrivi("24", -1, g24 + Record(3));
    std::string g28 = Record(6) + Record(12) + Record(4) + Record(4) + Record(4) + Record(4) + Record(12) + Record(4) +
                      Record(4) + Record(4) + Record(3) + Record(3);
    for (int f = 1; f <= m.NumFondazioni(); ++f) {
      const std::string vertici = Record(2 * (m.NumFondazioni() == 1 ? m.Fondazioni(f).NumVertici : 4));
      g28 += Record(1) + vertici + Record(18) + vertici + Record(18);
    }
    scrivi("28", -1, g28);
    scrivi("RE", -1, Record(14));
    scrivi("45", -1, "0\r\n");
    scrivi("46", -1, "0\r\n");
    for (int k = 1; k <= m.NumPiani(); ++k) {
      const Piano& p = m.Piani(k);
      const std::string muro = Record(4, "300") + "-1\r\n";
      std::string g31, g32, spostamenti = "SPOSTAMENTI\r\n";
      for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) {
        g31 += muro + "0,1," + Record(25) + "0,1," + Record(25);
        g32 += muro + "0,1," + Record(21) + "0,1," + Record(21);
      }
      for (int c : {5, 6}) {
        spostamenti += "CDC " + std::to_string(c) + "\r\n";
        for (const char* d : {"X", "Y"}) {
          spostamenti += std::string(d) + "\r\n" + Record(3);
          for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) spostamenti += Record(4);
        }
      }
      scrivi("31", k, g31);
      scrivi("32", k, g32);
      for (const auto& [codice, voci] : {std::pair{"33", 12}, {"39", 12}, {"41", 10}, {"34", 9}, {"40", 9}, {"37", 10}, {"42", 10}}) {
        const bool taglio = voci == 12 || std::string(codice) == "41";
        std::string blocco = taglio ? Record(4) : "";
        for (int w = p.PrimaParete; w <= p.UltimaParete; ++w) blocco += muro + "0,1," + Record(voci) + "0,1," + Record(voci);
        scrivi(codice, k, Record(2) + blocco + "Y\r\n" + blocco + (taglio ? spostamenti : ""));
      }
    }
    for (int i = 0; i < kNumCapitoli; ++i)
      s->OpzioniStampa(i) = i == 24 || i == 28 || i == 29 || (i >= 31 && i <= 34) || i == 37 || (i >= 39 && i <= 42);
  }
};

// The seismic chapters 24, 28, 29, 31 to 34, 37 and 39 to 42 with the displacement appendices.
void BM_CapitoliSismici(benchmark::State& stato) {
  BancoSismico b;
  for (auto _ : stato) ScriviRelazione(*b.s, false);
  if (b.s->UltimoCodiceMostrato != 0)
    stato.SkipWithError(("la relazione si è interrotta: errore " + std::to_string(b.s->UltimoCodiceMostrato) + " " +
                         b.s->TestoMessaggio)
                            .c_str());
}
BENCHMARK(BM_CapitoliSismici)->Unit(benchmark::kMillisecond);

}  // namespace
