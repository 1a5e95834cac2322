// The item reader under any bytes and any sequence of reads: every read either moves forward or
// raises the reader's ErroreRunTime, so a loop up to the end of the file always ends; bytes go to
// UTF-8 and back unchanged; a number or a text written as an item reads back as written.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "fuzz/banco_prova.h"
#include "platform/codifica.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"

namespace rasolt::fuzz {
namespace {

// The kinds of read; kMaxValue is the name the data provider's ConsumeEnum looks for.
enum class Lettura : uint8_t { Riga, Testo, Intero, Lungo, Singolo, Doppio, Flag, kMaxValue = Flag };

// One read of the given kind; false when the reader refused it with its run-time error.
bool Leggi(LettoreTesto& f, Lettura tipo) {
  try {
    switch (tipo) {
      case Lettura::Riga: f.LeggiRiga(); break;
      case Lettura::Testo: f.LeggiTesto(); break;
      case Lettura::Intero: f.LeggiIntero(); break;
      case Lettura::Lungo: f.LeggiLungo(); break;
      case Lettura::Singolo: Verifica(std::isfinite(f.LeggiSingolo()), "Single non finito"); break;
      case Lettura::Doppio: Verifica(std::isfinite(f.LeggiDoppio()), "Double non finito"); break;
      case Lettura::Flag: f.LeggiFlag(); break;
    }
    return true;
  } catch (const ErroreRunTime& e) {
    Verifica(e.Numero() == ErrOltreFineFile || e.Numero() == ErrTipo || e.Numero() == ErrOverflow,
             "errore inatteso del lettore: " + std::to_string(e.Numero()));
    return false;
  }
}

// A read that succeeded has taken at least one byte.
void LeggiAvanzando(LettoreTesto& f, Lettura tipo) {
  const std::size_t prima = f.Posizione();
  const bool finito = f.FineFile();
  if (Leggi(f, tipo)) {
    Verifica(!finito, "letta una voce dopo la fine del file");
    Verifica(f.Posizione() > prima, "una lettura riuscita non è andata avanti");
  }
}

template <class T>
void ControllaNumero(T x) {
  if (!std::isfinite(x)) return;
  const std::string scritto = TestoFile(x);
  T letto{};
  Verifica(InterpretaNumero(scritto, letto), "un numero scritto non si rilegge: " + scritto);
  Verifica(letto == x, "un numero scritto si rilegge diverso: " + scritto);
  LettoreTesto f(Voce(x).Scritta() + "\r\n");
  Verifica(std::is_same_v<T, float> ? f.LeggiSingolo() == static_cast<float>(x) : f.LeggiDoppio() == x,
           "una voce numerica si rilegge diversa: " + scritto);
}

void ControllaTesto(const std::string& testo) {
  // What the writer puts in the file, and what the reader must give back from it.
  const std::string byte = Windows1252DaUtf8(Voce(testo).Scritta());
  const std::string atteso = Utf8DaWindows1252(Windows1252DaUtf8(TestoSicuroPerVoce(testo)));
  LettoreTesto f(byte + ",0\r\n");
  Verifica(f.LeggiTesto() == atteso, "una voce di testo si rilegge diversa");
  Verifica(f.LeggiIntero() == 0, "la voce dopo un testo si è spostata");
}

}  // namespace
}  // namespace rasolt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  const std::string tutto(reinterpret_cast<const char*>(dati), n);
  Verifica(Windows1252DaUtf8(Utf8DaWindows1252(tutto)) == tutto, "byte non conservati da UTF-8 e ritorno");

  FuzzedDataProvider p(dati, n);
  const int letture = p.ConsumeIntegralInRange(0, 64);
  std::vector<Lettura> sequenza;
  for (int i = 0; i < letture; ++i) sequenza.push_back(p.ConsumeEnum<Lettura>());
  const float singolo = p.ConsumeFloatingPoint<float>();
  const double doppio = p.ConsumeFloatingPoint<double>();
  const std::string byte = p.ConsumeRemainingBytesAsString();

  LettoreTesto f(byte);
  for (Lettura tipo : sequenza) LeggiAvanzando(f, tipo);
  // Every reader that loops up to the end of the file relies on this loop ending.
  for (std::size_t giri = 0; !f.FineFile(); ++giri) {
    Verifica(giri <= byte.size(), "la lettura fino alla fine non termina");
    LeggiAvanzando(f, Lettura::Testo);
  }

  ControllaNumero(singolo);
  ControllaNumero(doppio);
  ControllaTesto(Utf8DaWindows1252(byte));
  return 0;
}
