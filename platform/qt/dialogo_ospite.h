#pragma once
// The dialog host: the one window every frame of the program's dialogs is shown in. A caller
// gives it a frame (a widget of the frame's size in twips), its caption, icon and buttons, and
// shows it modally (OK and Annulla, or OK alone, or OK and Copia) or, for a progress display,
// without buttons and without waiting. Closing the host is Annulla; a host without buttons is
// closed only by its caller. A resizable host smaller than its content scrolls it.
#include <QDialog>
#include <QIcon>
#include <QString>

class QPushButton;
class QScrollArea;

namespace rasolt {

enum class PulsantiDialogo { Nessuno, OKAnnulla, OK, OKCopia };

struct ParametriDialogo {
  QString titolo = QStringLiteral(" Finestra di dialogo");
  QIcon icona;
  int larghezza = 0;  // the frame, twips
  int altezza = 0;
  bool ridimensionabile = true;
  PulsantiDialogo pulsanti = PulsantiDialogo::OKAnnulla;
  int altezzaMinima = 0;  // AltezzaMinimaFinestre, twips
};

// The frame's size in twips: at least the size given, larger where the frame's captions need it
// (fonts differ between systems).
void MisuraCornice(ParametriDialogo& p, const QWidget* principale, const QWidget* cornice, int larghezza, int altezza);

// The width, in pixels, of a window whose title bar shows `titolo` whole: the caption in the title
// font beside the window icon and the bar's buttons.
int LarghezzaPerTitolo(const QWidget* finestra, const QString& titolo);

class DialogoOspite : public QDialog {
 public:
  // `cornice` becomes the host's child; `principale` is the main window the host is placed and
  // clamped against (it may be null).
  DialogoOspite(QWidget* principale, QWidget* cornice, const ParametriDialogo& parametri);

  // Shows the host modally; true when closed with OK.
  bool Esegui();
  // Follows a frame that has changed its size (a progress frame whose captions wrapped).
  void AdattaAllaCornice();

  QWidget* Cornice() const { return cornice_; }
  QWidget* Contenuto() const { return contenuto_; }
  QScrollArea* AreaScorrimento() const { return area_; }
  QPushButton* PulsanteOK() const { return ok_; }
  QPushButton* PulsanteAnnulla() const { return annulla_; }
  QPushButton* PulsanteCopia() const { return copia_; }

 protected:
  void showEvent(QShowEvent* evento) override;
  // A host without buttons (a progress display) is closed by its caller only.
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  void Colloca();
  QWidget* principale_;
  QWidget* cornice_;
  QWidget* contenuto_;
  QScrollArea* area_;
  QPushButton* ok_ = nullptr;
  QPushButton* annulla_ = nullptr;
  QPushButton* copia_ = nullptr;
  bool chiudibile_ = true;
  bool ridimensionabile_ = true;
};

}  // namespace rasolt
