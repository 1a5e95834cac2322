#include "model/avanzamento_modello.h"

#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {
// The pause per step asked for with the analysis menu's option (Sessione::PausaFasi).
constexpr double kPausaPasso = 0.5;
}  // namespace

void AvanzamentoModello::MostraFase(std::string_view riga1, std::string_view riga2) {
  riga1_ = riga1;
  riga2_ = riga2;
  Mostra();
}

void AvanzamentoModello::Passo(int32_t passo) {
  if (s_->PausaFasi) s_->UI().Pausa(kPausaPasso);
  if (Totale > 0) percentuale_ = CInt(static_cast<double>(passo) / Totale * 100);
  Mostra();
}

void AvanzamentoModello::Mostra() { s_->UI().Avanzamento(riga1_, riga2_, percentuale_); }

}  // namespace rasolt
