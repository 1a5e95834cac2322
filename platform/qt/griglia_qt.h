#pragma once
// The data grid of the data windows: a QTableView over a table model that reads only the
// adapter's row cache (platform/griglia.h). Column 0 stays frozen at the left with the record
// selectors, whose clicks switch a row's selection in the model; headings of two lines are
// painted in their style colours; check columns show pictures switched by a click or by any
// key (which then acts as Enter); picture columns are buttons; list columns carry a drop button
// whose pick list opens under the current cell; the editor keeps each column's key filter and
// character limit. The six values of a grid position can be read and set.
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/griglia.h"

class QListWidget;
class QTableView;
class QAbstractItemModel;

namespace rasolt {

class ModelloGrigliaQt;
class DelegatoGrigliaQt;

class GrigliaQt : public QWidget {
 public:
  // `cartellaImmagini` holds Check.bmp and NoCheck.bmp (and the pictures the columns name);
  // missing pictures are drawn.
  GrigliaQt(AdattatoreGriglia& adattatore, const std::string& cartellaImmagini, QWidget* genitore = nullptr);
  ~GrigliaQt() override;

  // The picture of a picture column (the vertex button).
  void ImpostaImmagine(int colonna, const QPixmap& immagine);

  // The grid reads the cache again: every row (Ricarica also takes a new row count).
  void Ricarica();
  void AggiornaCelle();

  // The six values of the position; setting scrolls the grid and makes the cell current.
  PosizioneGriglia LeggiPosizione() const;
  void ImpostaPosizione(const PosizioneGriglia& p);
  int RigaCorrente() const;  // 0-based, -1 without rows
  int ColonnaCorrente() const;
  // Rows the view shows whole.
  int RigheVisibili() const;

  // Columns of the scrolling part: selected ones, hide one, show all.
  std::vector<int> ColonneSelezionate() const;
  void NascondiColonna(int colonna, bool nascondi);
  bool ColonnaNascosta(int colonna) const;
  void PulisciSelezioneColonne();

  // The width the columns take, in pixels (with the frozen column and the frame).
  int LarghezzaColonne() const;
  // A cell edit is in progress.
  bool InModifica() const;
  // Confirms the text of a cell edit in progress, as Enter does; nothing without one.
  void ConfermaModifica();

  // The pick list of the current cell (also the drop button and Alt+Down).
  void ApriElenco();
  QListWidget* Elenco() const { return elenco_; }
  QTableView* Vista() const { return vista_; }

  // Called after the current row or column changed, and after the grid scrolled.
  std::function<void(int riga, int colonna)> SuCellaCambiata;
  std::function<void()> SuScorrimento;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  friend class DelegatoGrigliaQt;
  void SistemaFissa();
  void ClicCella(const QModelIndex& i, bool daTastiera);
  void ScegliDaElenco();
  void NascondiElenco();

  AdattatoreGriglia& adattatore_;
  ModelloGrigliaQt* modello_;
  DelegatoGrigliaQt* delegato_;
  QTableView* vista_;
  QTableView* fissa_;
  QListWidget* elenco_;
  int rigaElenco_ = -1;
  int colonnaElenco_ = -1;
};

}  // namespace rasolt
