#pragma once
// What the report window and the text viewer need of the shell above them: showing another
// window, the Finestra menu that every child window shares, the 2D drawing's type and its base
// type's name, and the openers of the about box and of the report in its own program.
#include <QString>
#include <cstdint>
#include <functional>

#include "report/finestra_relazione.h"

class QMenu;

namespace rasolt {

struct AmbienteFinestreRelazione {
  // Shows window n (the caller returns to the normal state first).
  std::function<void(int numero)> MostraFinestra;
  // Fills the Finestra menu of window n.
  std::function<void(QMenu* menu, int numero)> MenuFinestra;
  std::function<int16_t()> TipoDisegno2D;
  NomeTipoBase NomeBase;
  // The about box and the report opened with its associated program; empty until they exist.
  std::function<void()> InformazioniSu;
  std::function<void()> ApriDocumentoRtf;
};

}  // namespace rasolt
