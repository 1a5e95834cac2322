#pragma once
// Progress of a longer operation in the progress frame, through the session's UI services: two
// caption lines and the percentage of a step total the operation sets; every step first waits
// the pause the analysis menu may ask for. The model's operations (alignment generation and
// optimisation, slab-mesh renames) use it as it is; an analysis run adds its bar and its frame.
#include <cstdint>
#include <string>
#include <string_view>

namespace rasolt {

class Sessione;

// The pause per step asked for with the analysis menu's option (Sessione::PausaFasi).
inline constexpr double kPausaFase = 0.5;

class AvanzamentoModello {
 public:
  explicit AvanzamentoModello(Sessione& s, int32_t totale = 0) : AvanzamentoTotale(totale), s_(&s) {}

  int32_t AvanzamentoTotale;

  // Shows the two caption lines with the current percentage.
  void MostraFaseElaborazione(std::string_view riga1, std::string_view riga2 = {});
  // One step: after the pause, the percentage becomes passo / AvanzamentoTotale (it stays while
  // there is no total).
  void AggiornaAvanzamento(int32_t passo);

  int16_t Percentuale() const { return percentuale_; }
  const std::string& Riga1() const { return riga1_; }
  const std::string& Riga2() const { return riga2_; }

 protected:
  // The pause, then passo / AvanzamentoTotale as a fraction (negative when there is no total).
  double Frazione(int32_t passo);
  void Mostra();
  Sessione* s_;
  std::string riga1_;
  std::string riga2_;
  int16_t percentuale_ = 0;
};

}  // namespace rasolt
