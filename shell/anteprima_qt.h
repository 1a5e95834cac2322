#pragma once
// The preview pane of the file dialogs: beside the file list, the text of a text or RTF file, the
// picture of a BMP, JPG or GIF file, and for a project its picture and its comment.
#include <QWidget>

class QFileDialog;
class QLabel;

namespace rasolt {

class VistaRtf;

class AnteprimaFile : public QWidget {
 public:
  explicit AnteprimaFile(QWidget* genitore = nullptr);
  // Shows what the preview shows for the file; a path that is no file leaves the pane as it is.
  void Mostra(const QString& percorso);
  VistaRtf* Testo() const { return testo_; }
  QLabel* Immagine() const { return immagine_; }

 private:
  void MostraImmagine(const QString& percorso);
  VistaRtf* testo_;
  QLabel* immagine_;
};

// Widens the dialog to three quarters of the screen and adds the pane, which follows the file
// under the cursor.
void AggiungiAnteprima(QFileDialog& dialogo);

}  // namespace rasolt
