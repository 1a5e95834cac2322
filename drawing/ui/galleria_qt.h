#pragma once
// The image gallery " Galleria": a tool window of the main window, above the others, that shows
// the pictures of a project's output folder one at a time with a toolbar (lists, copy, first,
// previous, next, last, slide show with its seconds and progress), the project and picture
// lists, and the counter. A picture that cannot be read (or would need more than 64 MB) shows
// Assente.bmp and names the file on the status bar.
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

#include "drawing/galleria.h"
#include "drawing/ui/immagine_galleria.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QScrollArea;
class QTimer;
class QToolBar;
class QAction;

namespace rasolt {

class CasellaNumerica;
class Sessione;

class FinestraGalleria : public QWidget {
 public:
  // `controlla` clamps the window table's entry 15 to the work area before it is used.
  FinestraGalleria(Sessione& s, QWidget* principale, std::function<void(int)> controlla = {});
  ~FinestraGalleria() override;

  const Galleria& Stato() const { return g_; }
  QAction* Pulsante(int indice) const;  // toolbar buttons 1..13
  QListWidget* Progetti() const { return lstProgetti_; }
  QListWidget* Immagini() const { return lstImmagini_; }
  CasellaNumerica* Intervallo() const { return txtIntervallo_; }
  QLineEdit* Contatore() const { return txtEtichetta_; }
  QProgressBar* Avanzamento() const { return prbSequenza_; }
  const QImage& ImmagineMostrata() const { return immagine_; }
  QLabel* Immagine() const { return picDis_; }
  QScrollArea* Area() const { return area_; }
  // The two timers' ticks, as the timers call them.
  void TickTempo();
  void TickGalleria();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void Costruisci();
  void CaricaListaProgetti();
  void CaricaListaImmagini();
  void CambiaImmagine();
  void MostraFile();
  void Comando(int indice);
  void CommutaSequenza();
  void RiattivaBottoni();
  void ConfermaIntervallo();
  void Suggerimento(int indice);
  void Scarica();
  std::string Cartella() const;

  Sessione& s_;
  Galleria g_;
  QImage immagine_;
  QToolBar* barra_ = nullptr;
  std::vector<QAction*> pulsanti_;
  QScrollArea* area_ = nullptr;
  QLabel* picDis_ = nullptr;
  QListWidget* lstProgetti_ = nullptr;
  QListWidget* lstImmagini_ = nullptr;
  CasellaNumerica* txtIntervallo_ = nullptr;
  QLineEdit* txtEtichetta_ = nullptr;
  QProgressBar* prbSequenza_ = nullptr;
  QTimer* tmrTempo_ = nullptr;
  QTimer* tmrGalleria_ = nullptr;
  bool inCaricamento_ = true;
  bool scaricata_ = false;
};

}  // namespace rasolt
