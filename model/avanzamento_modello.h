#pragma once
// Progress of the model's longer operations (alignment generation and optimisation, slab-mesh
// renames) in the progress frame, through the session's UI services: two caption lines and a
// percentage of a step total the operation sets.
#include <cstdint>
#include <string>
#include <string_view>

namespace rasolt {

class Sessione;

class AvanzamentoModello {
 public:
  explicit AvanzamentoModello(Sessione& s, int32_t totale = 0) : Totale(totale), s_(&s) {}

  int32_t Totale;

  // Shows the two caption lines with the current percentage.
  void MostraFase(std::string_view riga1, std::string_view riga2 = {});
  // One step: after the pause the analysis menu may ask for, the percentage becomes
  // passo / Totale (0 while there is no total).
  void Passo(int32_t passo);
  int Percentuale() const { return percentuale_; }

 private:
  void Mostra();
  Sessione* s_;
  std::string riga1_;
  std::string riga2_;
  int percentuale_ = 0;
};

}  // namespace rasolt
