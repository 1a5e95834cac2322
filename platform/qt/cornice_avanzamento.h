#pragma once
// The progress frame the host shows during a long operation: two caption lines, a bar over its
// track and the percentage. It has no cancel button: a run cannot be interrupted. A caption
// longer than its line wraps, and the frame grows (never shrinks) to show it whole.
#include <QWidget>

class QFrame;
class QLabel;

namespace rasolt {

class CorniceAvanzamento : public QWidget {
 public:
  // The frame's size in twips.
  static constexpr int kLarghezza = 5892;
  static constexpr int kAltezza = 1572;

  explicit CorniceAvanzamento(QWidget* genitore = nullptr);
  // Shows the lines and the percentage (0..100) and repaints at once.
  void Mostra(const QString& riga1, const QString& riga2, int percentuale);
  // The frame at least `pixel` wide (for a caption of the host's).
  void Allarga(int pixel);

  QLabel* Riga1() const { return riga1_; }
  QLabel* Riga2() const { return riga2_; }
  QLabel* Percentuale() const { return percentuale_; }
  // The bar's width in pixels.
  int LarghezzaBarra() const;

 private:
  QLabel* riga1_;
  QLabel* riga2_;
  QFrame* traccia_;
  QWidget* barra_;
  QLabel* percentuale_;
  int larghezza_ = 0;  // pixels
  int aggiunta_ = 0;   // pixels added below the lines for their wrapped text
  void Disponi();
};

}  // namespace rasolt
