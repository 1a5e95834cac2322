// The gallery: listing an output folder of 500 pictures (250 bitmaps, 250 JPEGs) and showing a
// 1600 × 1200 bitmap (reading it within the decoding limit and making the pixmap the window shows).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "banco_sessione.h"
#include "drawing/galleria.h"
#include "drawing/ui/immagine_galleria.h"
#include "platform/cartelle.h"
#include "platform/immagine/superficie_immagine.h"

namespace {

using namespace rasolt;

// The files are created once, before the timing, and hold a single character, so this measures
// listing and not decoding. Each iteration starts from a new Galleria.
void ElencoCinquecentoImmagini(benchmark::State& stato) {
  bench::BancoSessione b;
  const std::string cartella = b.radice + "/Output/Prova/";
  CreaCartella(cartella);
  // 7919 shares no factor with 500, so the remainders are 500 different numbers in scattered
  // order: i = 1 gives "Immagine 419.jpg", i = 2 "Immagine 338.bmp". A multiplier sharing a factor
  // would repeat names and leave fewer files than the check below requires.
  for (int i = 0; i < 500; ++i)
    std::ofstream(cartella + "Immagine " + std::to_string(i * 7919 % 500) + (i % 2 ? ".jpg" : ".bmp")) << "x";
  for (auto _ : stato) {
    Galleria g;
    g.Elenca(ElencoImmaginiGalleria(cartella));
    if (g.NumeroImmagini() != 500) throw std::runtime_error("not 500 pictures");
  }
}

// Qt needs the graphic application to exist before a QPixmap is made, hence the first call.
void MostraBitmap1600x1200(benchmark::State& stato) {
  AssicuraApplicazioneGrafica();
  bench::BancoSessione b;
  const std::string file = b.radice + "/Output/grande.bmp";
  QImage sorgente(1600, 1200, QImage::Format_RGB888);
  // Each channel wraps at 256, so x = 300, y = 10 gives (44, 10, 54).
  for (int y = 0; y < 1200; ++y)
    for (int x = 0; x < 1600; ++x) sorgente.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  if (!sorgente.save(QString::fromStdString(file), "BMP")) throw std::runtime_error("bitmap not written");
  for (auto _ : stato) {
    const QImage i = LeggiImmagineGalleria(file);
    if (i.isNull()) throw std::runtime_error("bitmap not read");
    // The conversion is part of the measured work, and its result is kept from being optimised
    // away.
    benchmark::DoNotOptimize(QPixmap::fromImage(i));
  }
}

BENCHMARK(ElencoCinquecentoImmagini)->Unit(benchmark::kMillisecond);
BENCHMARK(MostraBitmap1600x1200)->Unit(benchmark::kMillisecond);

}  // namespace
