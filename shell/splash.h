#pragma once
// The splash window: the whole screen in bands from black to blue with the program's picture
// (Files/Spl2012.jpg, when there is one) or its name. It stays 3 seconds or until it is closed;
// in DXF-conversion mode it is minimised and paints nothing.
#include <QImage>
#include <QWidget>

namespace rasolt {

class FinestraSplash : public QWidget {
 public:
  static constexpr int kDurata = 3000;  // ms

  // `immagine` is the picture's path; `vuota` paints nothing.
  FinestraSplash(const QString& immagine, bool vuota);
  // Shows the window and returns when its time is up or it has been closed.
  void Attendi();

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QImage immagine_;
  bool vuota_;
};

}  // namespace rasolt
