#pragma once
// The pictures of the calculation-parameter window, drawn by the program: the three schemes of the
// floor masses beside their options, and the compass of the building's north orientation.
#include <QWidget>

namespace rasolt {

// Three elevations of a three-storey building, (A), (B) and (C): the part of the walls whose weight
// each floor's mass takes is shaded in that floor's colour, the mass a dot at the floor; under
// (A) and (C) the foundation level goes to floor 1 unless its masses are left out. The chosen
// scheme is framed, the others drawn faint.
class SchemaMasse : public QWidget {
 public:
  explicit SchemaMasse(QWidget* genitore = nullptr);
  // The chosen scheme (0 A, 1 B, 2 C; -1 none) and whether the foundation level's masses are left out.
  void Imposta(int schema, bool senzaFondazione);
  int Schema() const { return schema_; }
  // The panel of scheme k (0..2) in the widget.
  QRectF Pannello(int k) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  int schema_ = -1;
  bool senzaFondazione_ = false;
};

// The plan axes X and Y and the north arrow "N" at an angle counter-clockwise from the +X axis.
class Bussola : public QWidget {
 public:
  explicit Bussola(QWidget* genitore = nullptr);
  void ImpostaNord(double gradi);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  double nord_ = 90;
};

}  // namespace rasolt
