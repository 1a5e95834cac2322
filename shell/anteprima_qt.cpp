/*
 * Builds the preview pane and attaches it to a file dialog. A change of the dialog's current file
 * reaches Mostra, which empties both halves, chooses a reader by the kind of file and fills the
 * text view, the picture label or, for a project, both. A run-time error raised while reading or
 * decoding ends in Mostra's one catch, which puts a notice in place of the content.
 */
#include "shell/anteprima_qt.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "platform/codifica.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "report/ui/vista_rtf.h"
#include "shell/anteprima.h"

namespace rasolt {

namespace {

// A project file larger than this is no project: its comment is not looked for.
constexpr std::size_t kLimiteProgetto = 64u << 20;

}  // namespace

AnteprimaFile::AnteprimaFile(QWidget* genitore) : QWidget(genitore), testo_(new VistaRtf(this)), immagine_(new QLabel(this)) {
  setObjectName(QStringLiteral("anteprima"));
  testo_->setObjectName(QStringLiteral("rtbPreview"));
  testo_->setReadOnly(true);
  testo_->setContextMenuPolicy(Qt::NoContextMenu);
  testo_->setLineWrapMode(QTextEdit::WidgetWidth);
  immagine_->setObjectName(QStringLiteral("picPreview"));
  immagine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  immagine_->setFrameShape(QFrame::StyledPanel);
  immagine_->setMinimumSize(120, 120);
  // With its size hint ignored, a large pixmap cannot push the layout wider: the picture is scaled
  // to the label, not the label to the picture.
  immagine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  auto* strato = new QHBoxLayout(this);
  strato->setContentsMargins(0, 0, 0, 0);
  strato->addWidget(testo_, 1);
  strato->addWidget(immagine_, 1);
}

void AnteprimaFile::MostraImmagine(const QString& percorso) {
  QImageReader lettore(percorso);
  const QImage im = lettore.read();
  if (im.isNull()) throw ErroreRunTime(ErrTipo);
  // An 800 x 600 picture in a 400 x 400 label gives min(0.5, 0.67) = 0.5 and is drawn at 400 x
  // 300.
  const double f = FattoreAnteprima(im.width(), im.height(), immagine_->width(), immagine_->height());
  immagine_->setPixmap(QPixmap::fromImage(
      f < 1 ? im.scaled(static_cast<int>(im.width() * f), static_cast<int>(im.height() * f), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation)
            : im));
}

void AnteprimaFile::Mostra(const QString& percorso) {
  const QFileInfo info(percorso);
  if (percorso.isEmpty() || !info.isFile()) return;
  testo_->Svuota();
  immagine_->clear();
  const std::string p = percorso.toStdString();
  try {
    switch (ClassificaAnteprima(p)) {
      case TipoAnteprima::Progetto: {
        // The picture comes first, so one that cannot be decoded skips the comment and leaves the
        // notice alone.
        if (const std::string im = ImmagineProgettoAnteprima(p); !im.empty()) MostraImmagine(QString::fromStdString(im));
        testo_->MostraTesto(Utf8DaWindows1252(CommentoAnteprima(LeggiByteFile(p, kLimiteProgetto))));
        break;
      }
      case TipoAnteprima::Testo: testo_->CaricaFile(p); break;
      case TipoAnteprima::Immagine: MostraImmagine(percorso); break;
      case TipoAnteprima::Nessuna: break;
    }
  } catch (const ErroreRunTime&) {
    // A project's picture may already be showing when the reading of its comment fails.
    immagine_->clear();
    std::string avviso = kAnteprimaNonSupportata;
    std::replace(avviso.begin(), avviso.end(), '\r', '\n');
    testo_->MostraTesto(avviso);
  }
}

void AggiungiAnteprima(QFileDialog& dialogo) {
  auto* griglia = qobject_cast<QGridLayout*>(dialogo.layout());
  if (!griglia) return;
  auto* pannello = new AnteprimaFile(&dialogo);
  // In a grid of 3 columns the pane takes column 3, the first free one, across all rows; the count
  // is then 4, hence the - 1 below.
  griglia->addWidget(pannello, 0, griglia->columnCount(), griglia->rowCount(), 1);
  griglia->setColumnStretch(griglia->columnCount() - 1, 1);
  QObject::connect(&dialogo, &QFileDialog::currentChanged, pannello, &AnteprimaFile::Mostra);
  // The file the dialog opens on is previewed too.
  QTimer::singleShot(0, pannello, [pannello, d = &dialogo] {
    if (!d->selectedFiles().isEmpty()) pannello->Mostra(d->selectedFiles().front());
  });
  if (const QScreen* schermo = dialogo.screen()) {
    const QRect s = schermo->availableGeometry();
    const int larghezza = static_cast<int>(s.width() * 3 / 4);
    const int altezza = std::max(dialogo.sizeHint().height(), s.height() / 2);
    dialogo.resize(larghezza, altezza);
    // The preview takes two fifths of the widened dialog, beside the file list.
    pannello->setMinimumWidth(larghezza * 2 / 5);
    // Five sixths of the spare height go above the dialog: 540 spare rows leave 450 above and 90
    // below.
    dialogo.move(s.x() + (s.width() - larghezza) / 2, s.y() + (s.height() - altezza) * 5 / 6);
  }
}

}  // namespace rasolt
