#pragma once
// What the file dialogs' preview shows for a file, without a window: the kind of file, the
// comment of a project file, the picture beside a project and the scale of a picture.
#include <string>
#include <string_view>

namespace rasolt {

enum class TipoAnteprima { Nessuna, Progetto, Testo, Immagine };

// By the lower-case path: ".rsl" a project, ".txt" or ".rtf" a text, ".bmp", ".jpg" or ".gif" a
// picture, anything else nothing.
TipoAnteprima ClassificaAnteprima(std::string_view percorso);

// The comment of a project file (its bytes): the lines after the one holding "COMMENTO" up to the
// one holding "***" or "DATI EDIFICIO", joined by CR LF where the file has CR LF and by LF where
// it has a lone CR or LF, so that the comment is never longer than the file; empty without that
// end marker.
std::string CommentoAnteprima(std::string_view byte);

// The picture beside a project: the same name with ".bmp" in any letter case; "" for none.
std::string ImmagineProgettoAnteprima(const std::string& progetto);

// The scale that fits a w × h picture in a pane: the smaller of the two ratios where the picture
// is larger than the pane, 1 where it fits.
double FattoreAnteprima(int larghezza, int altezza, int larghezzaPannello, int altezzaPannello);

// The notice of a file the preview cannot show.
extern const char* const kAnteprimaNonSupportata;

}  // namespace rasolt
