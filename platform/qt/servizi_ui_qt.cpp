/*
 * Answers requests for message boxes, input, files, status, progress, text and pauses with Qt
 * widgets. A question goes to the substitute when one is set, otherwise to a modal dialog; message
 * boxes try the prepared answers before either. Progress runs as open, update, close: opening
 * disables the main window and closing enables it again. The progress calls and the pause let Qt
 * process events but hold back user input, so windows repaint while the caller is still busy.
 */
#include "platform/qt/servizi_ui_qt.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "platform/qt/barra_stato.h"
#include "platform/qt/cornice_avanzamento.h"
#include "platform/qt/dialogo_ospite.h"
#include "platform/qt/puntatore.h"

namespace rasolt {

namespace {

QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// Ties an answer to Qt's button and its caption. Messaggio reads it both ways: answer to button
// when building the box, button to answer after it closes.
struct PulsanteRiquadro {
  Risposta risposta;
  QMessageBox::StandardButton standard;
  const char* testo;
};
constexpr PulsanteRiquadro kPulsanti[] = {
    {RispOK, QMessageBox::Ok, "OK"},           {RispAnnulla, QMessageBox::Cancel, "Annulla"},
    {RispInterrompi, QMessageBox::Abort, "Interrompi"}, {RispRiprova, QMessageBox::Retry, "Riprova"},
    {RispIgnora, QMessageBox::Ignore, "Ignora"}, {RispSi, QMessageBox::Yes, "Sì"},
    {RispNo, QMessageBox::No, "No"},
};

const PulsanteRiquadro& Pulsante(Risposta r) {
  for (const auto& p : kPulsanti)
    if (p.risposta == r) return p;
  // An answer outside the table falls back to its first entry, so OK must stay first.
  return kPulsanti[0];
}

QMessageBox::Icon Icona(int stile) {
  // The mask keeps bits 4 to 6, so the style's other bits do not affect the icon: 0x124 is looked
  // up as 0x20.
  switch (stile & 0x70) {
    case Stile::Stop: return QMessageBox::Critical;
    case Stile::Domanda: return QMessageBox::Question;
    case Stile::Esclamativo: return QMessageBox::Warning;
    case Stile::Informazione: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

// Turns pairs of description and patterns split by bars into Qt's filter list.
// "Testi|*.txt;*.log|Tutti|*.*" becomes "Testi (*.txt *.log);;Tutti (*.*)".
std::string FiltriFileDialogo(std::string_view filtro) {
  std::string risultato;
  std::size_t i = 0;
  // After a closing bar i equals the size; that pass finds an empty description, adds nothing and
  // ends the loop. An empty filter ends the same way and gives an empty result.
  while (i <= filtro.size()) {
    const std::size_t sbarra = filtro.find('|', i);
    const std::string descrizione(filtro.substr(i, sbarra == std::string_view::npos ? std::string_view::npos : sbarra - i));
    if (sbarra == std::string_view::npos) {
      // A last description without patterns is kept as it stands.
      if (!descrizione.empty()) risultato += (risultato.empty() ? "" : ";;") + descrizione;
      break;
    }
    const std::size_t fine = filtro.find('|', sbarra + 1);
    std::string modelli(filtro.substr(sbarra + 1, fine == std::string_view::npos ? std::string_view::npos : fine - sbarra - 1));
    for (char& c : modelli)
      if (c == ';') c = ' ';
    std::string voce = descrizione;
    // A description that already shows its patterns is taken as it is.
    if (descrizione.find("(" + modelli + ")") == std::string::npos) voce += " (" + modelli + ")";
    risultato += (risultato.empty() ? "" : ";;") + voce;
    if (fine == std::string_view::npos) break;
    i = fine + 1;
  }
  return risultato;
}

std::string TestoRiquadro(std::string_view testo) {
  std::string r;
  r.reserve(testo.size());
  for (std::size_t i = 0; i < testo.size(); ++i) {
    if (testo[i] == '\r') {
      // A CR LF pair counts as one line end and a lone CR as another: "a\r\nb\rc" becomes
      // "a\nb\nc".
      if (i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
      r += '\n';
    } else {
      r += testo[i];
    }
  }
  return r;
}

ServiziUIQt::ServiziUIQt(std::string versione) : versione_(std::move(versione)) {}

ServiziUIQt::~ServiziUIQt() {
  // These windows may already be gone, so both pointers must turn null when their widget is
  // destroyed; otherwise this would delete twice.
  if (ospiteAvanzamento_) delete ospiteAvanzamento_.data();
  if (testo_) delete testo_.data();
  PuntatoreOccupato::Clessidra(false);
}

Risposta ServiziUIQt::Messaggio(std::string_view testo, int stile, std::string_view titolo) {
  if (!preparate_.empty()) {
    // Prepared answers serve only boxes with exactly this title, one per call in the given order.
    // A box with another title drops all that remain, so a stale answer cannot reach a later
    // question.
    if (titolo == titoloPreparato_) {
      const Risposta r = preparate_.front();
      preparate_.pop_front();
      return r;
    }
    preparate_.clear();
  }
  if (sostituto_) return sostituto_->Messaggio(testo, stile, titolo);
  QMessageBox box(Icona(stile), Q(titolo), Q(TestoRiquadro(testo)), QMessageBox::NoButton, principale_);
  const std::vector<Risposta> pulsanti = PulsantiDiStile(stile);
  for (Risposta r : pulsanti) {
    const PulsanteRiquadro& p = Pulsante(r);
    box.addButton(p.standard)->setText(QString::fromUtf8(p.testo));
  }
  // The standard button identifies the default, so this must follow the loop that adds the
  // buttons.
  box.setDefaultButton(Pulsante(PulsantePredefinito(stile)).standard);
  const auto premuto = static_cast<QMessageBox::StandardButton>(box.exec());
  for (Risposta r : pulsanti)
    if (Pulsante(r).standard == premuto) return r;
  // Closed without a button: the box's escape answer, else its first button.
  for (Risposta r : {RispAnnulla, RispNo})
    for (Risposta p : pulsanti)
      if (p == r) return r;
  return pulsanti.front();
}

std::optional<std::string> ServiziUIQt::Inserimento(std::string_view domanda, std::string_view titolo,
                                                     std::string_view predefinito) {
  if (sostituto_) return sostituto_->Inserimento(domanda, titolo, predefinito);
  QInputDialog d(principale_);
  d.setWindowTitle(Q(titolo));
  d.setLabelText(Q(TestoRiquadro(domanda)));
  // A long question wraps in a box of a readable width instead of running off the screen.
  for (QLabel* etichetta : d.findChildren<QLabel*>()) etichetta->setWordWrap(true);
  d.setTextValue(Q(predefinito));
  d.setOkButtonText(QStringLiteral("OK"));
  d.setCancelButtonText(QStringLiteral("Annulla"));
  // Cancelling gives no value, while an accepted empty field gives an empty string; callers can
  // tell the two apart.
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.textValue().toStdString();
}

std::string ServiziUIQt::ScegliFile(const RichiestaFile& r) {
  if (sostituto_) return sostituto_->ScegliFile(r);
  QFileDialog d(principale_, Q(r.titolo), Q(r.cartellaIniziale));
  d.setOption(QFileDialog::DontUseNativeDialog);
  // The commands ask their own question before they replace a file.
  d.setOption(QFileDialog::DontConfirmOverwrite);
  d.setAcceptMode(r.salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(r.salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QString filtri = Q(FiltriFileDialogo(r.filtro));
  if (!filtri.isEmpty()) d.setNameFilters(filtri.split(QStringLiteral(";;")));
  if (!r.nomeFile.empty()) d.selectFile(Q(r.nomeFile));
  // The hook runs after all other settings, just before the dialog opens, so what it changes wins.
  if (preparaDialogoFile_) preparaDialogoFile_(d);
  // A cancelled dialog gives no file, open or save alike.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().front().toStdString();
}

void ServiziUIQt::ImpostaBarraDiStato(BarraDiStatoQt* barra) {
  barra_ = barra;
  // Gives a newly attached bar its first content at once; with a null bar the call returns without
  // effect.
  BarraDiStato("", 0, 15, false);
}

void ServiziUIQt::BarraDiStato(std::string_view testo, int coloreTesto, int coloreSfondo, bool grassetto) {
  if (!barra_) return;
  barra_->Mostra(ComponiBarraDiStato(testo, coloreTesto, coloreSfondo, grassetto, versione_));
  // Paints immediately instead of waiting for the event loop, which a busy caller may not reach
  // for some time.
  barra_->repaint();
}

// Opening again while the frame shows reuses it and changes only the title and the width, so opens
// do not nest and one close ends them.
void ServiziUIQt::AvanzamentoApri(std::string_view titolo) {
  if (!ospiteAvanzamento_) {
    cornice_ = new CorniceAvanzamento;
    ParametriDialogo p;
    p.titolo = Q(titolo);
    p.larghezza = CorniceAvanzamento::kLarghezza;
    p.altezza = CorniceAvanzamento::kAltezza;
    p.ridimensionabile = false;
    p.pulsanti = PulsantiDialogo::Nessuno;
    // Without an owner: the main window is disabled while the frame shows, and a disabled owner
    // would disable the frame with it.
    ospiteAvanzamento_ = new DialogoOspite(nullptr, cornice_, p);
    // Customised flags with only the title hint leave out the close button, so the frame ends
    // through AvanzamentoChiudi.
    ospiteAvanzamento_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (principale_ && principale_->windowHandle()) {
      // windowHandle is null until the native window exists; winId forces its creation. The
      // transient parent then ties the frame to the main window without making it the owner.
      ospiteAvanzamento_->winId();
      ospiteAvanzamento_->windowHandle()->setTransientParent(principale_->windowHandle());
    }
  } else {
    ospiteAvanzamento_->setWindowTitle(Q(titolo));
  }
  // The caption shows whole in the title bar.
  cornice_->Allarga(LarghezzaPerTitolo(ospiteAvanzamento_, Q(titolo)) - (ospiteAvanzamento_->width() - cornice_->width()));
  // The frame's new width is what the title needs less the host's border: for 400 needed, host 320
  // and frame 300, Allarga gets 380. The host then has to follow the frame.
  ospiteAvanzamento_->AdattaAllaCornice();
  if (principale_) principale_->setEnabled(false);
  ospiteAvanzamento_->show();
  // Lets the frame appear although the caller has not returned to the event loop. Clicks and keys
  // are held back, not lost.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ServiziUIQt::Avanzamento(std::string_view riga1, std::string_view riga2, int percentuale) {
  if (!ospiteAvanzamento_) return;
  cornice_->Mostra(Q(riga1), Q(riga2), percentuale);
  ospiteAvanzamento_->AdattaAllaCornice();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ServiziUIQt::AvanzamentoChiudi() {
  if (ospiteAvanzamento_) {
    ospiteAvanzamento_->hide();
    delete ospiteAvanzamento_.data();
  }
  // Cleared with its host, so no stale pointer remains. The main window is enabled even when no
  // frame was open.
  cornice_ = nullptr;
  if (principale_) principale_->setEnabled(true);
}

// The host decides, since cornice_ is meaningful only while the host lives.
CorniceAvanzamento* ServiziUIQt::CorniceAperta() const { return ospiteAvanzamento_ ? cornice_ : nullptr; }

void ServiziUIQt::Clessidra(bool attiva) { PuntatoreOccupato::Clessidra(attiva); }

void ServiziUIQt::ImpostaFinestraTesto(FinestraTesto mostra, std::function<void()> chiudi) {
  mostraTesto_ = std::move(mostra);
  chiudiTesto_ = std::move(chiudi);
}

void ServiziUIQt::MostraTesto(std::string_view titolo, std::string_view testo) {
  // A handler set by ImpostaFinestraTesto replaces the built-in window entirely.
  if (mostraTesto_) {
    mostraTesto_(titolo, testo);
    return;
  }
  if (!testo_) {
    auto* finestra = new QPlainTextEdit(principale_);
    finestra->setWindowFlags(Qt::Window);
    // Closing destroys the window, so the next call finds testo_ null and builds a new one; while
    // it stays open, its text is replaced.
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->setReadOnly(true);
    finestra->setLineWrapMode(QPlainTextEdit::NoWrap);
    finestra->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    finestra->resize(640, 480);
    testo_ = finestra;
  }
  auto* finestra = static_cast<QPlainTextEdit*>(testo_.data());
  finestra->setWindowTitle(Q(titolo));
  finestra->setPlainText(Q(TestoRiquadro(testo)));
  finestra->show();
  finestra->raise();
}

bool ServiziUIQt::MostraFileTesto(std::string_view titolo, const std::string& percorso) {
  // False tells the caller that no handler is set and nothing was shown.
  if (!mostraFile_) return false;
  mostraFile_(titolo, percorso);
  return true;
}

void ServiziUIQt::ChiudiTesto() {
  // Both are closed, because the built-in window may have been opened before a handler was set.
  if (chiudiTesto_) chiudiTesto_();
  if (testo_) testo_->close();
}

void ServiziUIQt::Pausa(double secondi) {
  // Written as a negated comparison so that NaN is refused along with zero and negative times.
  if (!pauseReali_ || !(secondi > 0)) return;
  QEventLoop attesa;
  // Seconds are rounded to whole milliseconds, 0.25 giving 250. The timer ends the local loop,
  // which keeps painting and other timers running meanwhile.
  QTimer::singleShot(static_cast<int>(std::lround(secondi * 1000)), &attesa, &QEventLoop::quit);
  attesa.exec(QEventLoop::ExcludeUserInputEvents);
}

void ServiziUIQt::Segnale() { QApplication::beep(); }

void ServiziUIQt::RispostePreparate(std::string titolo, std::vector<Risposta> risposte) {
  titoloPreparato_ = std::move(titolo);
  // Replaces whatever was still queued; an empty list turns prepared answers off.
  preparate_.assign(risposte.begin(), risposte.end());
}

}  // namespace rasolt
