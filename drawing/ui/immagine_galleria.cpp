#include "drawing/ui/immagine_galleria.h"

#include <QImageReader>

namespace rasolt {

QImage LeggiImmagineGalleria(const std::string& percorso) {
  if (percorso.empty()) return {};
  QImageReader r(QString::fromStdString(percorso));
  r.setAutoTransform(false);
  // The limit is checked on the size the header announces before any pixel is decoded.
  const QSize dimensione = r.size();
  if (!dimensione.isValid() ||
      static_cast<double>(dimensione.width()) * dimensione.height() * 4 > kLimiteImmagineMB * 1024.0 * 1024.0)
    return {};
  r.setAllocationLimit(kLimiteImmagineMB);
  return r.read();
}

}  // namespace rasolt
