#pragma once
// The rich-text view of the report window and the text viewer: shows a document of the RTF
// reader with its fonts, sizes, bold, italic and colours, copies the selection (or the whole text
// when the selection holds none) to the clipboard as RTF, and keeps the file it loaded for a save.
#include <QTextEdit>
#include <optional>
#include <string>

#include "report/rtf_documento.h"

namespace rasolt {

class VistaRtf : public QTextEdit {
 public:
  explicit VistaRtf(QWidget* genitore = nullptr);

  // Loads a file (RTF or text); a file that cannot be read shows its message in place of the
  // text and holds nothing to save.
  void CaricaFile(const std::string& percorso);
  // Shows a plain text (no file behind it).
  void MostraTesto(const std::string& testo);
  void Svuota();

  const DocumentoRtf& Documento() const { return documento_; }
  // The file loaded, for a save; none after a text or a failed load.
  const TestoCaricato* Caricato() const { return caricato_ ? &*caricato_ : nullptr; }
  // The clipboard's RTF: the selection when it holds text, else the whole document.
  std::string RtfSelezione() const;
  // "Copia negli Appunti": the RTF above as "text/rtf", with its plain text.
  void CopiaAppunti() const;

 private:
  void Mostra(const DocumentoRtf& d);
  DocumentoRtf documento_;
  std::optional<TestoCaricato> caricato_;
};

}  // namespace rasolt
