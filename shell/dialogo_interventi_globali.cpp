/*
 * Shows the building-wide proposals as tick boxes and passes the ticks on when the dialog is
 * confirmed. MostraInterventiGlobali first has the states recomputed, then builds the frame from
 * them, runs the host and hands Caselle to ConfermaInterventiGlobali. While it is open, the frame
 * only reads the states in the session's model: the choices live in the boxes, so cancelling
 * leaves nothing to undo. A click and a keyboard focus both end in Raggiunta, which puts fixed
 * boxes back, then sets message and colour.
 */
#include "shell/dialogo_interventi_globali.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/interventi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/colori.h"
#include "platform/qt/dialogo_ospite.h"
#include "platform/qt/twips.h"
#include "shell/comandi/documenti.h"
#include "shell/comandi/proposte_globali.h"
#include "shell/documenti_qt.h"
#include "shell/immagini_barre.h"

namespace rasolt {

namespace {

QString Rgb(const QColor& c) { return c.name(); }

}  // namespace

// Keeps a reference to the session and the pointer to the main window, so both must outlive the
// frame.
CorniceInterventiGlobali::CorniceInterventiGlobali(Sessione& s, QWidget* principale)
    : s_(s), principale_(principale), messaggio_(new QLabel(this)), info_(new QPushButton(this)) {
  setObjectName(QStringLiteral("fraIntervG"));
  auto* colonna = new QVBoxLayout(this);
  colonna->setSpacing(3);
  for (int i = 0; i < kNumInterventiGlobali; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(kDidascalieInterventiGlobali[static_cast<std::size_t>(i)]), this);
    c->setObjectName(QStringLiteral("chkIntervG%1").arg(i));
    c->setAutoFillBackground(true);
    // Lets eventFilter see the focus entering and leaving the box.
    c->installEventFilter(this);
    const int16_t stato = s_.modello.InterventiGlobali(i);
    if (stato == InterventoGiaPresente) {
      c->setTristate(true);
      c->setCheckState(Qt::PartiallyChecked);
    } else {
      c->setChecked(stato == InterventoProposto);
    }
    // Uses clicked rather than toggled: the corrections Raggiunta makes from code do not emit
    // clicked, so it is not called again by its own changes.
    connect(c, &QCheckBox::clicked, this, [this, i] { Raggiunta(i); });
    caselle_[static_cast<std::size_t>(i)] = c;
    colonna->addWidget(c);
    // Must follow the storing of the pointer, since Colora looks the box up through Casella.
    Colora(i);
  }
  auto* riga = new QHBoxLayout;
  messaggio_->setObjectName(QStringLiteral("lblIntervGMessaggio"));
  // Height for two lines is reserved from the start.
  messaggio_->setMinimumHeight(messaggio_->fontMetrics().height() * 2 + 4);
  info_->setObjectName(QStringLiteral("cmdInfo"));
  info_->setIcon(IconaImmagine(15));
  info_->setToolTip(QStringLiteral("Informazioni sull'opzione corrente"));
  // The button takes no focus, so pressing it does not make the current box lose focus and clear
  // its message.
  info_->setFocusPolicy(Qt::NoFocus);
  connect(info_, &QPushButton::clicked, this, [this] {
    MostraInfoIntervento(s_, static_cast<int16_t>(corrente_), [this](const std::string& titolo, const std::string& file) {
      MostraFinestraInfo(principale_, s_, titolo, file, true);
    });
    // Returns to the box the page was about; if focus had moved away, its arrival runs Raggiunta
    // and restores the message.
    Casella(corrente_)->setFocus();
  });
  riga->addWidget(messaggio_, 1);
  riga->addWidget(info_, 0, Qt::AlignTop);
  colonna->addLayout(riga);
}

std::array<bool, kNumInterventiGlobali> CorniceInterventiGlobali::Caselle() const {
  std::array<bool, kNumInterventiGlobali> a{};
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = caselle_[i]->checkState() == Qt::Checked;
  return a;
}

// The first match decides: already present, then the two states that cannot be proposed, then
// ticked. A box that is ticked but already present would therefore still be shown in grey.
void CorniceInterventiGlobali::Colora(int i) {
  QCheckBox* c = Casella(i);
  const int16_t stato = s_.modello.InterventiGlobali(i);
  QColor sfondo(192, 192, 192), testo = Qt::black;
  bool grassetto = false;
  if (stato == InterventoGiaPresente) {
    sfondo = QColor(224, 224, 224);
  } else if (stato == InterventoIninfluenteNorma || stato == InterventoSenzaControventi) {
    testo = ColoreTavolozzaQt(8);
  } else if (c->isChecked()) {
    sfondo = ColoreTavolozzaQt(9);
    testo = ColoreTavolozzaQt(15);
    grassetto = true;
  }
  c->setStyleSheet(QStringLiteral("QCheckBox { background: %1; color: %2; font-weight: %3; padding: 2px; }")
                       .arg(Rgb(sfondo), Rgb(testo), grassetto ? QStringLiteral("bold") : QStringLiteral("normal")));
}

void CorniceInterventiGlobali::Raggiunta(int i) {
  corrente_ = i;
  QCheckBox* c = Casella(i);
  const int16_t stato = s_.modello.InterventiGlobali(i);
  // The boxes whose proposal cannot change keep their state whatever the click did.
  if (stato == InterventoGiaPresente) c->setCheckState(Qt::PartiallyChecked);
  else if (stato == InterventoIninfluenteNorma || stato == InterventoSenzaControventi) c->setChecked(false);
  // Read after the correction above, so the message describes the state the box really has, not
  // the one the click tried to give it.
  const MessaggioProposta m = MessaggioPropostaGlobale(stato, c->isChecked());
  // The message text separates its lines with carriage returns, which the label needs as newlines.
  messaggio_->setText(QString::fromStdString(m.Testo).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  QPalette p = messaggio_->palette();
  p.setColor(QPalette::WindowText, ColoreTavolozzaQt(m.Colore));
  messaggio_->setPalette(p);
  Colora(i);
}

// Only watches: the event goes on to the base class, so the box still handles its focus as usual.
bool CorniceInterventiGlobali::eventFilter(QObject* oggetto, QEvent* evento) {
  for (int i = 0; i < kNumInterventiGlobali; ++i) {
    if (oggetto != Casella(i)) continue;
    if (evento->type() == QEvent::FocusIn) Raggiunta(i);
    else if (evento->type() == QEvent::FocusOut) messaggio_->clear();
  }
  return QWidget::eventFilter(oggetto, evento);
}

void MostraInterventiGlobali(QWidget* principale, Sessione& s) {
  // Must come before the frame is built, because the constructor takes ticks and colours from
  // these states.
  ControllaInterventiGlobali(s);
  auto* cornice = new CorniceInterventiGlobali(s, principale);
  ParametriDialogo p;
  p.titolo = QStringLiteral(" Proposte di Intervento: Parametri Globali");
  p.icona = IconaImmagine(112);
  // Wider and taller than the frame's twips where this screen's font needs it.
  const double tpp = TwipsPerPixel(principale);
  p.larghezza = std::max(5892, static_cast<int>(Twips(cornice->sizeHint().width(), tpp)));
  p.altezza = std::max(5172, static_cast<int>(Twips(cornice->sizeHint().height(), tpp)));
  p.ridimensionabile = true;
  p.altezzaMinima = s.Finestre().Area.AltezzaMinimaFinestre;
  DialogoOspite ospite(principale, cornice, p);
  // The boxes are read while the host still exists.
  if (ospite.Esegui()) ConfermaInterventiGlobali(s, cornice->Caselle());
}

}  // namespace rasolt
