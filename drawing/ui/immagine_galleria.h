#pragma once
// The gallery's reading of a picture file, which the window and the robustness checks share: the
// size its header announces is checked before any pixel is decoded.
#include <QImage>
#include <string>

namespace rasolt {

// The largest picture the gallery reads, in MB of decoded image.
inline constexpr int kLimiteImmagineMB = 64;
// Reads a picture whole, within the allocation limit; a null image when it cannot.
QImage LeggiImmagineGalleria(const std::string& percorso);

}  // namespace rasolt
