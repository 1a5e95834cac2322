// The imports at the sizes of a large building: a drawing of 50,000 entities over 10 floors read
// into a new project (and its entity reading alone, and each step of the import with its share),
// and 2000 walls carried by the exchange file into the 10-floor building of 2000 walls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "banco_sessione.h"
#include "exchange/dxf_importazione.h"
#include "exchange/dxf_lettura.h"
#include "exchange/elementi_importati.h"
#include "exchange/file_scambio.h"
#include "exchange/importazione.h"
#include "model/allineamenti.h"
#include "model/avanzamento_modello.h"
#include "model/progetto_carica.h"
#include "model/riferimenti_allineamenti.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"

namespace rasolt::bench {
namespace {

constexpr int kPiani = 10;

std::string Coppia(int codice, const std::string& valore) { return std::to_string(codice) + "\r\n" + valore + "\r\n"; }

std::string Contorno(const std::string& strato, float x, float y, float lx, float ly) {
  std::string e = Coppia(0, "LWPOLYLINE") + Coppia(8, strato) + Coppia(90, "4") + Coppia(70, "1");
  const float punti[4][2] = {{x, y}, {x, y + ly}, {x + lx, y + ly}, {x + lx, y}};
  for (const auto& p : punti) e += Coppia(10, TestoFile(p[0])) + Coppia(20, TestoFile(p[1]));
  return e;
}

// 50,000 entities in centimetres: per floor 2200 walls on the sides of a grid of 5 m bays, 600
// slabs and 1200 texts; on the foundation level 2500 footings, 500 piles and 7000 lines.
std::string DisegnoGrande(int& entita) {
  entita = 0;
  std::string d = Coppia(0, "SECTION") + Coppia(2, "ENTITIES");
  const int n = 33;  // bays a side: 2 n (n + 1) = 2244 sides
  auto lato = [&](int i, float& x, float& y, float& lx, float& ly) {
    const int perRiga = n * (n + 1);
    const bool lungoX = i < perRiga;
    const int j = lungoX ? i : i - perRiga;
    const int linea = j / n, campata = j % n;
    x = lungoX ? campata * 500.0f + 15 : linea * 500.0f - 15;
    y = lungoX ? linea * 500.0f - 15 : campata * 500.0f + 15;
    lx = lungoX ? 470 : 30;
    ly = lungoX ? 30 : 470;
  };
  for (int k = 1; k <= kPiani; ++k) {
    const std::string piano = (k < 10 ? "0" : "") + std::to_string(k);
    for (int i = 0; i < 2200; ++i, ++entita) {
      float x, y, lx, ly;
      lato(i, x, y, lx, ly);
      d += Contorno("PARETI" + piano, x, y, lx, ly);
    }
    for (int i = 0; i < 600; ++i, ++entita) d += Contorno("SOLAI" + piano, (i % n) * 500.0f, (i / n) * 500.0f, 500, 500);
    for (int i = 0; i < 1200; ++i, ++entita) d += Coppia(0, "TEXT") + Coppia(8, "TESTI") + Coppia(1, "POLYLINE");
  }
  for (int i = 0; i < 2500; ++i, ++entita) {
    float x, y, lx, ly;
    lato(i, x, y, lx, ly);
    d += Contorno("PARETI00", x - 25, y - 25, lx + 50, ly + 50);
  }
  for (int i = 0; i < 500; ++i, ++entita)
    d += Coppia(0, "CIRCLE") + Coppia(8, "PARETI00") + Coppia(10, TestoFile((i % n) * 500.0f + 250)) +
         Coppia(20, TestoFile((i / n) * 500.0f + 250)) + Coppia(40, "20");
  for (int i = 0; i < 7000; ++i, ++entita)
    d += Coppia(0, "LINE") + Coppia(8, "VARI") + Coppia(10, "0") + Coppia(20, "0") + Coppia(11, "1") + Coppia(21, "1");
  return d + Coppia(0, "ENDSEC") + Coppia(0, "EOF");
}

const std::string& Disegno() {
  static int entita = 0;
  static const std::string d = DisegnoGrande(entita);
  return d;
}

// An installation with the shipped templates, the drawing in its projects folder and a session
// with the template loaded as the open command leaves it before an import.
struct BancoDisegno {
  BancoDisegno() {
    std::string modello = (std::filesystem::temp_directory_path() / "rasolt-bench-XXXXXX").string();
    if (!::mkdtemp(modello.data())) throw std::runtime_error("mkdtemp");
    radice = modello;
    s = std::make_unique<Sessione>(ui, PreparaCartelle(radice + "/Rasolt", CartellaDatiInstallati()));
    SostituisciFile(s->PercorsoProgetti + "Grande.dxf", Disegno(), false);
  }
  ~BancoDisegno() {
    std::error_code ec;
    std::filesystem::remove_all(radice, ec);
  }
  void Modello() {
    s->NomeProgetto = NomeAnonimo;
    s->NomeFileImportazione = "Grande";
    s->ScalaDxfIngresso = 100;
    if (!CaricaProgetto(*s)) throw std::runtime_error("modello di progetto");
  }
  std::string radice;
  ServiziUIScriptati ui;
  std::unique_ptr<Sessione> s;
};

void BM_LetturaEntitaDxf(benchmark::State& state) {
  const std::string& d = Disegno();
  std::size_t n = 0;
  for (auto _ : state) n = LeggiEntitaDxf(d).size();
  state.counters["entita_lette"] = static_cast<double>(n);
  state.counters["MB"] = static_cast<double>(d.size()) / (1 << 20);
}
BENCHMARK(BM_LetturaEntitaDxf)->Unit(benchmark::kMillisecond);

void BM_ImportaDisegnoGrande(benchmark::State& state) {
  BancoDisegno b;
  for (auto _ : state) {
    state.PauseTiming();
    b.Modello();
    state.ResumeTiming();
    if (!ImportaDaFile(*b.s, "dxf")) state.SkipWithError("importazione fallita");
  }
  state.counters["pareti"] = b.s->modello.NumPareti();
  state.counters["fondazioni"] = b.s->modello.NumFondazioni();
  state.counters["solai"] = b.s->modello.NumSolai();
}
BENCHMARK(BM_ImportaDisegnoGrande)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same import step by step, each step's seconds as a counter.
void BM_ImportaDisegnoGrandePerFasi(benchmark::State& state) {
  BancoDisegno b;
  using Orologio = std::chrono::steady_clock;
  double fasi[5] = {};
  for (auto _ : state) {
    state.PauseTiming();
    b.Modello();
    state.ResumeTiming();
    Sessione& s = *b.s;
    AvanzamentoModello a(s);
    auto t = Orologio::now();
    auto passo = [&](int i) {
      const auto ora = Orologio::now();
      fasi[i] += std::chrono::duration<double>(ora - t).count();
      t = ora;
    };
    LeggiParetiFondazioniDXF(s, false, ChiediAltezzeDxf, a);
    passo(0);
    GeneraAllineamenti(s, true, a);
    passo(1);
    OrdinaParetiSuAllineamenti(s);
    passo(2);
    CollegaPaliFondazioni(s);
    passo(3);
    LeggiSolaiDXF(s, a);
    passo(4);
  }
  const char* nomi[5] = {"pareti_fondazioni_s", "allineamenti_s", "riferimenti_sft_s", "pali_s", "solai_s"};
  for (int i = 0; i < 5; ++i) state.counters[nomi[i]] = fasi[i] / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ImportaDisegnoGrandePerFasi)->Unit(benchmark::kMillisecond)->Iterations(1);

// 2000 walls, every wall of the synthetic building, written once and imported into it again.
void BM_ImportaParetiDallEsterno(benchmark::State& state) {
  BancoSessione b;
  Sessione& s = *b.s;
  for (Parete& p : s.modello.Pareti) p.Selezionato = true;
  if (!EsternoPareti(s)) state.SkipWithError("esportazione fallita");
  const Modello edificio = s.modello;
  s.NumerazioneInvariata = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.modello = edificio;
    state.ResumeTiming();
    if (!ImportaDallEsterno(s, true)) state.SkipWithError("importazione fallita");
  }
  state.counters["pareti_importate"] = edificio.NumPareti();
  state.counters["pareti_dopo"] = s.modello.NumPareti();
}
// 1: each wall replaces the wall of its number; 0: appended after each floor's walls.
BENCHMARK(BM_ImportaParetiDallEsterno)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(0);

}  // namespace
}  // namespace rasolt::bench
