/*
 * Keeps two caption lines and a percentage and hands all three to the session's UI at every
 * change, so a new caption keeps the last percentage.
 */
#include "model/avanzamento_modello.h"

#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

void AvanzamentoModello::MostraFaseElaborazione(std::string_view riga1, std::string_view riga2) {
  riga1_ = riga1;
  riga2_ = riga2;
  Mostra();
}

double AvanzamentoModello::Frazione(int32_t passo) {
  if (s_->PausaFasi) s_->UI().Pausa(kPausaFase);
  // Step 30 of 120 gives 0.25; -1 leaves percentage_ as it was.
  return AvanzamentoTotale > 0 ? static_cast<double>(passo) / AvanzamentoTotale : -1;
}

void AvanzamentoModello::AggiornaAvanzamento(int32_t passo) {
  const double frazione = Frazione(passo);
  if (frazione >= 0) percentuale_ = CInt(frazione * 100);
  Mostra();
}

void AvanzamentoModello::Mostra() { s_->UI().Avanzamento(riga1_, riga2_, percentuale_); }

}  // namespace rasolt
