#pragma once
// The chart of the expert system's results: C,1 and C,2 after each chosen intervention against
// the target C,calc and the reference coefficients of the seismic grades, with "Copia".
#include <QWidget>
#include <vector>

#include "shell/comandi/comandi_esperto.h"

namespace rasolt {

class Sessione;

class GraficoEspertoQt : public QWidget {
 public:
  explicit GraficoEspertoQt(std::vector<SerieGrafico> serie, QWidget* genitore = nullptr);
  const std::vector<SerieGrafico>& Serie() const { return serie_; }
  // The row labels, "0" the initial state.
  QStringList Righe() const;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  std::vector<SerieGrafico> serie_;
};

// "Grafico Risultati": the chart in the dialog host, modal; nothing without a chart file.
void MostraGraficoEsperto(QWidget* principale, Sessione& s);

}  // namespace rasolt
