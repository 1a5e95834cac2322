/*
 * Wraps a child window in an MDI frame and keeps its place in step with the session's window
 * table. Colloca carries the table's twips to the screen as pixels; moves, resizes and closing
 * carry the screen back to the table through Memorizza. The flag collocando_ separates the two
 * directions, so placing a window does not overwrite the entry it is being placed from. The frame
 * is deleted on closing, and the table keeps the place for the next opening.
 */
#include "shell/sotto_finestra.h"

#include <QCloseEvent>
#include <QProxyStyle>
#include <QStyleOptionTitleBar>
#include <QMdiArea>
#include <algorithm>

#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/numeri.h"
#include "platform/qt/finestra_figlia.h"
#include "platform/qt/twips.h"
#include "shell/disposizione.h"

namespace rasolt {

namespace {

// The title bar of a window the user may not close, drawn without its close button.
class StileSenzaChiusura : public QProxyStyle {
 public:
  void drawComplexControl(ComplexControl controllo, const QStyleOptionComplex* opzione, QPainter* pittore,
                          const QWidget* widget) const override {
    if (controllo == CC_TitleBar) {
      if (const auto* barra = qstyleoption_cast<const QStyleOptionTitleBar*>(opzione)) {
        // The option is const and belongs to the caller, so the button is removed from a copy.
        QStyleOptionTitleBar senza(*barra);
        senza.subControls &= ~SC_TitleBarCloseButton;
        QProxyStyle::drawComplexControl(controllo, &senza, pittore, widget);
        return;
      }
    }
    QProxyStyle::drawComplexControl(controllo, opzione, pittore, widget);
  }
};

}  // namespace

SottoFinestra::SottoFinestra(FinestraFiglia* figlia, Sessione& s) : figlia_(figlia), s_(s) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWidget(figlia);
  setWindowTitle(figlia->windowTitle());
  connect(figlia, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  if (!figlia->PuoChiudere()) {
    auto* stile = new StileSenzaChiusura;
    // setStyle does not take ownership; the parent frees the style together with the frame.
    stile->setParent(this);
    setStyle(stile);
  }
}

void SottoFinestra::Colloca() {
  const int voce = figlia_->VoceTabella();
  // The entry is checked before it is read, so the geometry below uses the values this call leaves
  // in the table.
  ControllaDimensioniFinestra(s_, voce);
  const StatoFinestra& f = s_.Finestre().StatiFinestre(voce);
  const double tpp = TwipsPerPixel(this);
  collocando_ = true;
  // Restored first, because the geometry set below is meant for the normal state.
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) showNormal();
  // The navigator is a narrow strip: it may be as narrow as 1000 twips.
  const int larghezzaMinima = figlia_->Numero() == FinNavigatore ? 1000 : kLarghezzaMinimaFinestre;
  setMinimumSize(Pixel(larghezzaMinima, tpp), Pixel(std::max<int>(0, s_.Finestre().Area.AltezzaMinimaFinestre), tpp));
  setGeometry(Pixel(f.Sinistra, tpp), Pixel(f.Sopra, tpp), Pixel(f.Larghezza, tpp), Pixel(f.Altezza, tpp));
  collocando_ = false;
}

void SottoFinestra::ChiudiForzata() {
  // Lets closeEvent pass even for a child that refuses to be closed.
  forzata_ = true;
  close();
}

void SottoFinestra::moveEvent(QMoveEvent* evento) {
  QMdiSubWindow::moveEvent(evento);
  Memorizza();
}

void SottoFinestra::resizeEvent(QResizeEvent* evento) {
  QMdiSubWindow::resizeEvent(evento);
  Memorizza();
}

void SottoFinestra::closeEvent(QCloseEvent* evento) {
  if (!forzata_ && !figlia_->PuoChiudere()) {
    evento->ignore();
    return;
  }
  // The place is stored while the window is still visible, since Memorizza skips a hidden one.
  Memorizza();
  s_.Finestre().StatiFinestre(figlia_->VoceTabella()).Aperta = false;
  QMdiSubWindow::closeEvent(evento);
}

void SottoFinestra::Memorizza() {
  // A minimized or maximized size is not the user's chosen place, so the table keeps the last
  // normal one.
  if (collocando_ || !isVisible() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) return;
  if (QWidget* principale = window(); principale && principale->isMinimized()) return;
  const double tpp = TwipsPerPixel(this);
  const QRect g = geometry();
  StatoFinestra& f = s_.Finestre().StatiFinestre(figlia_->VoceTabella());
  // At 15 twips per pixel, an x of 100 is stored as 1500.
  f.Sinistra = CLng(Twips(g.x(), tpp));
  f.Sopra = CLng(Twips(g.y(), tpp));
  f.Larghezza = CLng(Twips(g.width(), tpp));
  f.Altezza = CLng(Twips(g.height(), tpp));
}

}  // namespace rasolt
