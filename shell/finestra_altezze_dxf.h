#pragma once
// The floor grid of the DXF import " Input da file DXF: Dati Piani": one row per floor the drawing
// gives, with its storey height, strip height and height below the openings (cm), typed as the
// grid's rules say.
#include <QDialog>

#include <cstdint>
#include <vector>

#include "exchange/dxf_importazione.h"
#include "shell/griglia_piani_dxf.h"

class QTableWidget;

namespace rasolt {

class FinestraAltezzeDxf : public QDialog {
 public:
  FinestraAltezzeDxf(AltezzeDxf& altezze, QWidget* genitore = nullptr);

  // The import's question, modal over `genitore` (OK alone).
  static RichiestaAltezzeDxf Richiesta(QWidget* genitore);

  QTableWidget* Griglia() const { return griglia_; }

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  Vettore<int16_t>& Colonna(int c);
  void Entra(int riga, int colonna);
  void Lascia(int riga, int colonna);
  void Mostra(int riga, int colonna);

  AltezzeDxf& altezze_;
  QTableWidget* griglia_;
  CellaGrigliaDxf cella_;
  std::vector<int16_t> numeri_;  // the floor of each row
  int piani_ = 0;
};

}  // namespace rasolt
