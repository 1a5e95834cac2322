/*
 * Draws the start-up screen and holds its caller while it is shown, without freezing the window.
 * Attendi runs its own event loop, ended by a one-shot timer or by a close event, and painting
 * takes place inside that loop from the flag and picture fixed by the constructor.
 */
#include "shell/splash.h"

#include <QEvent>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "shell/avvio.h"
#include "shell/progetto.h"

namespace rasolt {

FinestraSplash::FinestraSplash(const QString& immagine, bool vuota) : vuota_(vuota) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowTitle(QStringLiteral("Rasolt"));
  if (!vuota_) immagine_.load(immagine);
}

void FinestraSplash::Attendi() {
  if (vuota_)
    showMinimized();
  else
    showFullScreen();
  QEventLoop attesa;
  QTimer tempo;
  tempo.setSingleShot(true);
  QObject::connect(&tempo, &QTimer::timeout, &attesa, &QEventLoop::quit);
  // Closing the window ends the wait as the timer would.
  struct Chiusura : QObject {
    QEventLoop* ciclo;
    explicit Chiusura(QEventLoop* c) : ciclo(c) {}
    bool eventFilter(QObject*, QEvent* e) override {
      // The close is noted, not consumed: returning false lets the window still handle its own
      // event.
      if (e->type() == QEvent::Close) ciclo->quit();
      return false;
    }
  } chiusura(&attesa);
  installEventFilter(&chiusura);
  tempo.start(kDurata);
  attesa.exec();
  removeEventFilter(&chiusura);
  hide();
}

void FinestraSplash::paintEvent(QPaintEvent*) {
  if (vuota_) return;
  QPainter p(this);
  for (const BandaSplash& b : BandeSplash(height()))
    p.fillRect(QRect(QPoint(-1, b.sopra), QPoint(width(), b.sotto)), QColor(0, 0, b.blu));
  if (!immagine_.isNull()) {
    // A third of the spare height goes above the picture: 1080 against 780 leaves 100. A picture
    // larger than the window starts at 0, so its top left stays visible.
    const int sopra = std::max(0, (height() - immagine_.height()) / 3);
    const int sinistra = std::max(0, (width() - immagine_.width()) / 2);
    p.drawImage(sinistra, sopra, immagine_);
    return;
  }
  QFont f = font();
  f.setPointSize(36);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, width(), height() * 2 / 3), Qt::AlignCenter,
             QStringLiteral("Rasolt ") + QString::fromStdString(TestoVersione()));
}

}  // namespace rasolt
