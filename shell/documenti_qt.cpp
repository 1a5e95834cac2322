/*
 * Hands files to the desktop's programs and builds the windows that show pictures, texts and the
 * toolbar choices. MostraLogo drives a FinestraLogo with pictures from ImmagineLogo, which loads
 * an installation file or falls back to a drawn one, and it returns only when the window is done
 * with. The text viewer and the information window share the session's window table, which holds
 * places and sizes in twips, so they convert or hand over at that border. DialogoBarre stores
 * nothing in the session: settings go in through its constructor and come out through Scelta.
 */
#include "shell/documenti_qt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTime>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "model/finestre.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/cartelle.h"
#include "platform/qt/colori.h"
#include "platform/qt/puntatore.h"
#include "platform/qt/twips.h"
#include "platform/testo.h"
#include "report/ui/vista_rtf.h"
#include "report/ui/visore_testo_qt.h"
#include "report/visore_testo.h"
#include "shell/disposizione.h"
#include "shell/finestra_principale.h"
#include "shell/progetto.h"

namespace rasolt {

namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

// The picture of the program drawn when the installation has no file for it: the name on a band
// from dark to light blue, the version and the subject below.
QImage LogoDisegnato(int tipo, int indice, QSize lato) {
  QImage im(lato, QImage::Format_RGB32);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, lato.height());
  g.setColorAt(0, QColor(0, 0, 96));
  // The lower colour tells the two pictures apart: blue for indice 1, teal otherwise.
  g.setColorAt(1, indice == 1 ? QColor(40, 90, 200) : QColor(0, 128, 128));
  // A new QImage has uninitialised pixels, so the gradient must cover the whole rectangle before
  // the text is drawn.
  p.fillRect(im.rect(), g);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(lato.height() / 5);
  p.setFont(f);
  p.setPen(Qt::white);
  const QRect alto(0, lato.height() / 6, lato.width(), lato.height() / 3);
  p.drawText(alto, Qt::AlignCenter, tipo == 1 ? QStringLiteral("Rasolt") : QStringLiteral("Rasolt ") + Q(TestoVersione()));
  f.setBold(false);
  // The sizes follow the picture's height: 300 gives 60 pixels for the name and 16 here, and the
  // floor of 10 matters only below a height of 180.
  f.setPixelSize(std::max(10, lato.height() / 18));
  p.setFont(f);
  const QRect basso(0, lato.height() / 2, lato.width(), lato.height() / 3);
  p.drawText(basso, Qt::AlignCenter | Qt::TextWordWrap,
             indice == 1 ? QStringLiteral("Progettazione e verifica di edifici in muratura\nversione ") + Q(TestoVersione())
                         : QStringLiteral("Analisi statica e sismica\nSistema Esperto degli interventi"));
  return im;
}

}  // namespace

int EsitoApertura(const std::string& percorso, bool aperto) {
  if (aperto) return kAperturaRiuscita;
  const QFileInfo f(Q(percorso));
  // Existence is tested first, because a missing file is not readable either and would be reported
  // as 5.
  if (!f.exists()) return 2;
  if (!f.isReadable()) return 5;
  return 1;
}

ApriConProgramma ApritoreDesktop() {
  return [](const std::string& percorso) {
    const QFileInfo f(Q(percorso));
    // The check comes before the desktop is asked, so a missing or unreadable file gets its own
    // code, 2 or 5, and no program is started for it.
    if (!f.exists() || !f.isReadable()) return EsitoApertura(percorso, false);
    // The path is made absolute because a file URL built from a relative one would not name the
    // file. A true result means that the desktop took the request, not that the program managed to
    // show the file.
    return EsitoApertura(percorso, QDesktopServices::openUrl(QUrl::fromLocalFile(f.absoluteFilePath())));
  };
}

QImage ImmagineLogo(const ImpostazioniSessione& s, int tipo, int indice) {
  const char* file = tipo == 1 ? (indice == 1 ? "SplRsl1.bmp" : "SplRsl2.bmp") : "Spl2012.jpg";
  // FinestraLogo's constructor repeats these two sizes for its label; change them together.
  const QSize lato = tipo == 1 ? QSize(453, 300) : QSize(904, 653);
  QImage im;
  if (const std::string p = TrovaFileSenzaMaiuscole(s.PercorsoFiles, file); !p.empty()) im.load(Q(p));
  // A null image covers both cases, no file found and a file that could not be loaded.
  if (im.isNull()) im = LogoDisegnato(tipo, indice, lato);
  // The result has exactly the size of the label, whatever the file's own size, even if that
  // distorts the picture.
  return im.size() == lato ? im : im.scaled(lato, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

FinestraLogo::FinestraLogo(QWidget* genitore, Sessione& s, int tipo, bool informazioni)
    : QDialog(genitore, Qt::Dialog | Qt::FramelessWindowHint), immagine_(new QLabel(this)) {
  setWindowTitle(QStringLiteral("Rasolt"));
  setObjectName(QStringLiteral("frmLogo"));
  const QSize lato = tipo == 1 ? QSize(453, 300) : QSize(904, 653);
  immagine_->setGeometry(QRect(QPoint(0, 0), lato));
  const double tpp = TwipsPerPixel(this);
  // The about box gets a strip of 480 twips below the picture, 32 pixels at 15 twips each, so type
  // 1 becomes 453 by 332. Without informazioni there is no strip, and Chiudi() and Codice() return
  // null.
  const int riga = informazioni ? Pixel(372 + 108, tpp) : 0;
  setFixedSize(lato.width(), lato.height() + riga);
  QPalette sfondo = palette();
  sfondo.setColor(QPalette::Window, ColoreTavolozzaQt(1));
  sfondo.setColor(QPalette::WindowText, Qt::white);
  setPalette(sfondo);
  setAutoFillBackground(true);
  if (informazioni) {
    chiudi_ = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi_->setObjectName(QStringLiteral("cmdOK"));
    // No layout manages this window, so the button needs its final size before its position and
    // the label's are worked out from it.
    chiudi_->adjustSize();
    const int sopra = lato.height() + (riga - chiudi_->height()) / 2;
    chiudi_->move(width() - Pixel(50, tpp) - chiudi_->width() - 4, sopra);
    connect(chiudi_, &QPushButton::clicked, this, &QDialog::accept);
    codice_ = new QLabel(this);
    codice_->setObjectName(QStringLiteral("lblCodice"));
    QString versione = QStringLiteral(" v.%1.%2.%3").arg(VersioneAnno).arg(VersioneRilascio).arg(VersioneRevisione);
    if (tipo == 2) versione.prepend(QString::fromLatin1(NomeProgramma).toUpper() + QLatin1Char(' '));
    codice_->setText(versione);
    // The label starts 50 twips in and is 200 twips narrower than the button's left edge, which
    // leaves a gap of about 150 twips between them.
    codice_->setGeometry(Pixel(50, tpp), sopra, chiudi_->x() - Pixel(200, tpp), chiudi_->height());
    chiudi_->setDefault(true);
  }
  (void)s;
}

// A null image clears the label; MostraLogo uses this to leave just the background.
void FinestraLogo::MostraImmagine(const QImage& immagine) { immagine_->setPixmap(QPixmap::fromImage(immagine)); }

void MostraLogo(QWidget* genitore, Sessione& s, int tipo, double secondi) {
  const bool informazioni = secondi <= 0;
  std::unique_ptr<PuntatoreOccupato> occupato;
  // Only the timed picture shows the busy pointer, since the about box waits for the user. The
  // object lives until the function returns, on either path.
  if (!informazioni) occupato = std::make_unique<PuntatoreOccupato>();
  FinestraLogo f(genitore, s, tipo, informazioni);
  const QRect schermo = (genitore && genitore->screen() ? genitore->screen() : QGuiApplication::primaryScreen())->geometry();
  // Dividing by 2.9 instead of 2 puts the window above the middle: on a screen 1080 high, a window
  // of 300 starts at 268, not 390.
  f.move(schermo.x() + (schermo.width() - f.width()) / 2, schermo.y() + static_cast<int>((schermo.height() - f.height()) / 2.9));
  f.MostraImmagine(ImmagineLogo(s, tipo, 1));
  if (informazioni) {
    f.exec();
    return;
  }
  // A timed picture leaves the window the user works in active, with its focus.
  QPointer<QWidget> attiva = QApplication::activeWindow();
  // Either widget may be destroyed during the pauses; a QPointer then becomes null, and the tests
  // at the end skip it.
  QPointer<QWidget> fuoco = QApplication::focusWidget();
  // This has to be set before show() to have an effect.
  f.setAttribute(Qt::WA_ShowWithoutActivating);
  f.show();
  s.UI().Pausa(secondi);
  if (tipo == 1) f.MostraImmagine(ImmagineLogo(s, 1, 2));
  else f.MostraImmagine(QImage());
  // Without AvvioRapido the second stage adds 2 seconds, so a call with 3 pauses for 5 in all;
  // with it the window is hidden straight after the change.
  if (!s.AvvioRapido) s.UI().Pausa(2);
  f.hide();
  if (attiva) attiva->activateWindow();
  if (fuoco) fuoco->setFocus();
}

std::string DidascaliaTestoVario(std::string_view titolo, std::string_view ora) {
  // Title and bracket end up two spaces apart: "Prova" and "10:15:00" give "Prova  [h: 10:15:00]".
  return std::string(titolo) + " " + " [h: " + std::string(ora) + "]";
}

int PulsanteSchedaTestoVario(std::string_view percorso) {
  const std::string nome = Maiuscolo(std::string(percorso));
  // The name may stand anywhere in the path and in any case: "dati/scheda3c.rtf" gives 6. None of
  // the three names contains another.
  for (const auto& [file, pulsante] : {std::pair{"SCHEDA4C.RTF", 7}, {"SCHEDA3C.RTF", 6}, {"SCHEDA3.RTF", 5}})
    if (nome.find(file) != std::string::npos) return pulsante;
  return 0;
}

void MostraFinestraTestoVario(FinestraPrincipale& p, const std::string& titolo, const std::string& contenuto,
                              bool daFile, bool barraVisibile) {
  Sessione& s = p.S();
  // The standard place overwrites whatever the table held, and it is written before Colloca is
  // called for the same window.
  ImpostaPosizioneStandard(s, FinTestoVario);
  auto* v = dynamic_cast<VisoreTestoQt*>(p.MostraFinestra(VisoreTestoQt::kNumero));
  // Null when no window came back or it is not the text viewer; the table entry has already been
  // changed by then.
  if (!v) return;
  p.Colloca({FinTestoVario});
  v->Barra()->setVisible(barraVisibile);
  v->setWindowTitle(Q(DidascaliaTestoVario(titolo, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString())));
  // Only a file can count as RTF: a plain text that happens to end in ".rtf" still gets the fixed
  // font.
  const bool rtf = daFile && Maiuscolo(contenuto).ends_with(".RTF");
  if (daFile) v->Vista()->CaricaFile(contenuto);
  else v->Vista()->MostraTesto(contenuto);
  if (!rtf) {
    // The whole text in Courier New 8 (a fixed-pitch face where that one is missing).
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSize(8);
    QTextCharFormat formato;
    formato.setFont(f);
    // The font goes onto characters already in the document, so this has to follow the loading.
    QTextCursor c(v->Vista()->document());
    c.select(QTextCursor::Document);
    c.mergeCharFormat(formato);
  }
  // With 0 the loop is skipped and the sheet buttons keep their state.
  if (const int premuto = rtf ? PulsanteSchedaTestoVario(contenuto) : 0)
    for (int n = kPrimoPulsanteScheda; n <= kUltimoPulsanteScheda; ++n)
      if (QAction* a = v->Pulsante(n)) a->setChecked(n == premuto);
  v->Attivata();
}

void MostraFinestraInfo(QWidget* genitore, Sessione& s, const std::string& titolo, const std::string& contenuto,
                        bool daFile) {
  QDialog f(genitore, Qt::Window);
  f.setObjectName(QStringLiteral("frmInfo"));
  f.setWindowTitle(Q(titolo + " "));
  auto* vista = new VistaRtf(&f);
  vista->setReadOnly(true);
  auto* strato = new QVBoxLayout(&f);
  strato->setContentsMargins(0, 0, 0, 0);
  strato->addWidget(vista);
  if (daFile) vista->CaricaFile(contenuto);
  else vista->MostraTesto(contenuto);
  StatoFinestra& stato = s.Finestre().StatiFinestre(FinInfo);
  const double tpp = TwipsPerPixel(genitore);
  // The floor of 600 twips takes over while AltezzaMinimaFinestre is still small or 0. At 15 twips
  // a pixel, the usual 2115 gives 141 pixels.
  f.setMinimumSize(Pixel(3000, tpp), Pixel(std::max<int>(s.Finestre().Area.AltezzaMinimaFinestre, 600), tpp));
  // The stored size is used only if both values are positive; otherwise the window opens at 9000
  // by 6000 twips, 600 by 400 pixels at 15 twips each.
  if (stato.Larghezza > 0 && stato.Altezza > 0)
    f.resize(Pixel(stato.Larghezza, tpp), Pixel(stato.Altezza, tpp));
  else
    f.resize(Pixel(9000, tpp), Pixel(6000, tpp));
  stato.Aperta = true;
  f.exec();
  stato.Aperta = false;
  // exec() has returned but the dialog still exists, so its last size can be kept for the next
  // opening. The position is not stored.
  stato.Larghezza = static_cast<int32_t>(Twips(f.width(), tpp));
  stato.Altezza = static_cast<int32_t>(Twips(f.height(), tpp));
}

DialogoBarre::DialogoBarre(const ImpostazioniBarre& imp) {
  setObjectName(QStringLiteral("fraBarre"));
  // Entry 0 is a filler, so that a bar's number is its index here and in barre_. A new bar needs
  // its name at its own number.
  const char* const nomi[kNumBarre + 1] = {"",
                                           "Standard",
                                           "Modifica",
                                           "Grafica: Visualizzazione I ",
                                           "Grafica: Visualizzazione II",
                                           "Grafica: Elaborazioni ",
                                           "Gestione Finestre ",
                                           "Varie"};
  auto* strato = new QHBoxLayout(this);
  auto* gruppoBarre = new QGroupBox(QStringLiteral("Barre visibili"), this);
  auto* colonnaBarre = new QVBoxLayout(gruppoBarre);
  for (int b = 1; b <= kNumBarre; ++b) {
    barre_[b] = new QCheckBox(QString::fromUtf8(nomi[b]), gruppoBarre);
    barre_[b]->setObjectName(QStringLiteral("chkBarre%1").arg(b));
    barre_[b]->setChecked(imp.BarreVisibili[static_cast<std::size_t>(b)]);
    // The first three bars hold the commands every window needs: they stay.
    barre_[b]->setEnabled(b > BarraVisualizzazione1);
    colonnaBarre->addWidget(barre_[b]);
  }
  strato->addWidget(gruppoBarre);
  auto* gruppoStile = new QGroupBox(QStringLiteral("Pulsanti"), this);
  auto* colonnaStile = new QVBoxLayout(gruppoStile);
  // Creates a box, sets it and appends it to the column, so the order of the calls below is the
  // order on screen.
  const auto casella = [&](const char* nome, const char* testo, bool valore) {
    auto* c = new QCheckBox(QString::fromUtf8(testo), gruppoStile);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(valore);
    colonnaStile->addWidget(c);
    return c;
  };
  soloAbilitati_ = casella("chkVisSoloAbilita", "Visualizza soltanto i pulsanti abilitati", imp.SoloPulsantiAbilitati);
  attenuati_ = casella("chkDisabilitati", "Disabilitati: in luminosità ridotta", imp.DisabilitatiAttenuati);
  stile3D_ = casella("chkStileToolbar", "Stile pulsanti: effetto tridimensionale", imp.StilePulsanti3D);
  separatori_ = casella("chkSeparatori", "Stile separatori: lineetta", imp.SeparatoriLineetta);
  colonnaStile->addStretch();
  strato->addWidget(gruppoStile);
}

ImpostazioniBarre DialogoBarre::Scelta() const {
  ImpostazioniBarre i;
  // Starts at 1 because barre_[0] is null; element 0 of the result keeps its default.
  for (int b = 1; b <= kNumBarre; ++b) i.BarreVisibili[static_cast<std::size_t>(b)] = barre_[b]->isChecked();
  i.SoloPulsantiAbilitati = soloAbilitati_->isChecked();
  i.DisabilitatiAttenuati = attenuati_->isChecked();
  i.StilePulsanti3D = stile3D_->isChecked();
  i.SeparatoriLineetta = separatori_->isChecked();
  return i;
}

}  // namespace rasolt
