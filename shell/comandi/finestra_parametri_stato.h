#pragma once
// What the calculation-parameter window decides, without the window: the values it holds while
// open (a copy: nothing reaches the session before OK), the keys its boxes take, the order Enter
// follows, the check of a typed value with its messages, the computed labels, the FRP product,
// the VeT rectangle and the comparison project. The window shows it; the tests drive it directly.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/comando_parametri.h"
#include "platform/vettore.h"

namespace rasolt {

class Sessione;

// The tabs and their first and last parameter boxes in Enter order (tab 2 and 5 have one box).
inline constexpr int kNumSchedeParametri = 6;

enum class EsitoValore { Invariato, Rifiutato, Accettato };

class StatoFinestraParametri {
 public:
  // The window opening on the sheet: values, options and the comparison project.
  StatoFinestraParametri(Sessione& s, const SchedaParametri& scheda);

  float Valore(int d) const { return valori_(d); }
  // Box d as it shows its last accepted value.
  std::string TestoCasella(int d) const;
  // A key typed in box d holding `lunghezza` characters: digits, a point where the box takes one,
  // and no more than its characters unless some text is selected. Backspace is always taken.
  bool TastoAccettato(int d, char tasto, int lunghezza, bool selezione) const;
  // The box Enter moves to from box d: the next one of its tab, the first after the last.
  static int Successiva(int d);
  static int SchedaCasella(int d);

  // The check when box d is left: the same value changes nothing; one outside the range beeps and
  // is dropped; otherwise it is kept (β2 not matching an ordinary-masonry building shows -263 or
  // -264 first) and the labels and options that follow it are brought up to date.
  EsitoValore Convalida(int d, std::string_view testo);

  // Label k as the window shows it now (8, 13, 21, 24, 68, 69, 71 computed; others fixed).
  std::string Etichetta(int k) const;

  bool Opzione(int i) const { return opzioni_(i); }
  // An option control clicked: the option takes the value (the other elements of an option
  // array are the window's to clear). Unticking the diffuse reinforcement while β2 exceeds 1
  // shows -202 and is refused (false: the tick returns).
  bool ImpostaOpzione(int i, bool valore);

  // The FRP product chosen from the list (1-based): its values fill boxes 30 to 35.
  void ScegliProdottoFRP(int n);
  // "Impostazione automatica di X ,Y": the plan size of floor 1 into boxes 17 and 18, 0 into 19, 20.
  void ImpostaRettangoloVeT();

  const std::string& Confronto() const { return confronto_; }
  // The comparison project typed (Enter or leaving the box): a name that is not a plain project
  // name beeps and is dropped (false).
  bool ImpostaConfronto(std::string_view nome);

  // OK: the sheet takes the window's values, options and comparison project, marked confirmed,
  // and changed when anything differs from what it opened with.
  void Conferma(SchedaParametri& scheda) const;

 private:
  void AggiornaCoefficienti();
  Sessione& s_;
  const SchedaParametri aperta_;
  Vettore<float> valori_;
  Vettore0<bool> opzioni_;
  std::string confronto_;
  float cRif_ = 0, cCalc_ = 0, k_ = 0;
  bool kModificato_ = false;
  bool cambiati_ = false;
};

}  // namespace rasolt
