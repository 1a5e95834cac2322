#pragma once
// The desktop side of the documents and of the Opzioni and ? menus: the opener of files with the
// programs associated with their types, the picture window (the about boxes and the timed picture
// of the start-up), the information window (window 12) and the toolbars dialog.
#include <QDialog>
#include <QImage>
#include <string>
#include <string_view>

#include "shell/barre.h"
#include "shell/comandi/documenti.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace rasolt {

struct ImpostazioniSessione;

class FinestraPrincipale;
class Sessione;

// The result of an open: kAperturaRiuscita when opened, else 2 missing, 5 not readable, 1 failed.
int EsitoApertura(const std::string& percorso, bool aperto);
// Opens files with the desktop's associated programs (QDesktopServices).
ApriConProgramma ApritoreDesktop();

// The picture of the picture window: `tipo` 1 the program's (first or second), 2 the maker's; the
// file of the installation when there is one, else a picture drawn with the program's name.
QImage ImmagineLogo(const ImpostazioniSessione& s, int tipo, int indice);

// The picture window: `secondi` > 0 shows it for that long (with the second picture of the
// program after it); 0 is the about box, with "Chiudi" and the version line, shown modally.
class FinestraLogo : public QDialog {
 public:
  FinestraLogo(QWidget* genitore, Sessione& s, int tipo, bool informazioni);
  void MostraImmagine(const QImage& immagine);
  QPushButton* Chiudi() const { return chiudi_; }
  QLabel* Codice() const { return codice_; }
  QLabel* Immagine() const { return immagine_; }

 private:
  QLabel* immagine_;
  QLabel* codice_ = nullptr;
  QPushButton* chiudi_ = nullptr;
};
void MostraLogo(QWidget* genitore, Sessione& s, int tipo, double secondi);

// The information window: a file (RTF or text) or a text under `titolo`, modal.
void MostraFinestraInfo(QWidget* genitore, Sessione& s, const std::string& titolo, const std::string& contenuto,
                        bool daFile);

// The text viewer's caption: the title, a space, then " [h: " and the time shown.
std::string DidascaliaTestoVario(std::string_view titolo, std::string_view ora);
// The viewer's sheet button pressed for a file shown: the upper-cased name holding "SCHEDA4C.RTF"
// gives 7, "SCHEDA3C.RTF" 6, "SCHEDA3.RTF" 5 (tested in that order); any other file 0.
int PulsanteSchedaTestoVario(std::string_view percorso);

// The text viewer (window 9) with the file `contenuto` (daFile) or with the text `contenuto`:
// the caption with the present time, the right half of the upper band, its toolbar shown or
// hidden. A text and a file that is not RTF are shown in Courier New 8; a summary sheet presses
// its toolbar button and releases the other two.
void MostraFinestraTestoVario(FinestraPrincipale& p, const std::string& titolo, const std::string& contenuto,
                              bool daFile, bool barraVisibile);

// The toolbars dialog: the boxes show `impostazioni`; true with the new settings when confirmed.
// Standard, Modifica and Visualizzazione I cannot be hidden.
class DialogoBarre : public QWidget {
 public:
  explicit DialogoBarre(const ImpostazioniBarre& impostazioni);
  ImpostazioniBarre Scelta() const;
  QCheckBox* Barra(int n) const { return barre_[n]; }

 private:
  QCheckBox* barre_[kNumBarre + 1] = {};
  QCheckBox* soloAbilitati_;
  QCheckBox* attenuati_;
  QCheckBox* stile3D_;
  QCheckBox* separatori_;
};

}  // namespace rasolt
