/*
 * Displays a DocumentoRtf in a read-only QTextEdit and copies selections out as RTF. Files and
 * plain texts both become a DocumentoRtf, which Mostra keeps in documento_ and draws run by run.
 * The copy is cut from documento_ at the editor's selection offsets, so the two must always hold
 * the same text. caricato_ is set only while a file is on view.
 */
#include "report/ui/vista_rtf.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>

#include "model/messaggi.h"
#include "platform/errori.h"

namespace rasolt {

namespace {

QTextCharFormat Formato(const CorsaRtf& c) {
  QTextCharFormat f;
  if (!c.Font.empty()) f.setFontFamilies({QString::fromStdString(c.Font)});
  // Corpo counts half points: 24 gives 12 points. The floor of 1 is there because Qt wants a size
  // above zero.
  f.setFontPointSize(std::max(1, static_cast<int>(c.Corpo)) / 2.0);
  f.setFontWeight(c.Grassetto ? QFont::Bold : QFont::Normal);
  f.setFontItalic(c.Corsivo);
  // A negative colour means none was given and draws black; otherwise it is packed as 0xRRGGBB, so
  // 0xFF8000 gives 255, 128, 0.
  f.setForeground(c.Colore < 0 ? QColor(Qt::black) : QColor((c.Colore >> 16) & 0xFF, (c.Colore >> 8) & 0xFF, c.Colore & 0xFF));
  return f;
}

}  // namespace

VistaRtf::VistaRtf(QWidget* genitore) : QTextEdit(genitore) {
  setReadOnly(true);
  setLineWrapMode(QTextEdit::NoWrap);
  // Comes after setReadOnly, which sets interaction flags of its own and would replace these.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void VistaRtf::Mostra(const DocumentoRtf& d) {
  documento_ = d;
  clear();
  QTextCursor c(document());
  bool primo = true;
  for (const ParagrafoRtf& p : d.Paragrafi) {
    // A cleared document already has one block, so a break goes only between paragraphs: three
    // paragraphs take two breaks.
    if (!primo) c.insertBlock();
    primo = false;
    for (const CorsaRtf& corsa : p.Corse) c.insertText(QString::fromStdString(corsa.Testo), Formato(corsa));
  }
  moveCursor(QTextCursor::Start);
}

void VistaRtf::CaricaFile(const std::string& percorso) {
  try {
    caricato_.emplace(TestoCaricato::DaFile(percorso));
    Mostra(caricato_->Documento());
  } catch (const ErroreRunTime& e) {
    // A file that cannot be read leaves nothing loaded, and the error text takes its place on
    // view.
    caricato_.reset();
    MostraTesto("\n Errore di Sistema n. " + std::to_string(e.Numero()) + "\n " + TestoErroreRunTime(e));
  }
}

// Cuts the text at each line feed and drops a carriage return before it: "a\r\nb" gives two
// paragraphs, "a\n" gives "a" and an empty one, and an empty text gives one empty paragraph.
void VistaRtf::MostraTesto(const std::string& testo) {
  caricato_.reset();
  DocumentoRtf d;
  std::size_t inizio = 0;
  for (;;) {
    const std::size_t fine = testo.find('\n', inizio);
    std::string riga = testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio);
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    ParagrafoRtf p;
    if (!riga.empty()) {
      CorsaRtf corsa;
      corsa.Testo = riga;
      p.Corse.push_back(std::move(corsa));
    }
    d.Paragrafi.push_back(std::move(p));
    if (fine == std::string::npos) break;
    inizio = fine + 1;
  }
  Mostra(d);
}

void VistaRtf::Svuota() {
  caricato_.reset();
  Mostra(DocumentoRtf{});
}

std::string VistaRtf::RtfSelezione() const {
  const QTextCursor c = textCursor();
  // Cursor positions count one for each paragraph break: with paragraphs "ab" and "cd", the c is
  // at 3.
  return RtfPerAppunti(documento_, static_cast<std::size_t>(c.selectionStart()), static_cast<std::size_t>(c.selectionEnd()));
}

void VistaRtf::CopiaAppunti() const {
  QClipboard* appunti = QApplication::clipboard();
  appunti->clear();
  auto* dati = new QMimeData;
  const std::string rtf = RtfSelezione();
  dati->setData(QStringLiteral("text/rtf"), QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size())));
  // The plain text is read back from the RTF just cut, so both formats carry the same selection.
  // The clipboard takes ownership of dati.
  dati->setText(QString::fromStdString(TestoDocumento(LeggiRtf(rtf))));
  appunti->setMimeData(dati);
}

}  // namespace rasolt
