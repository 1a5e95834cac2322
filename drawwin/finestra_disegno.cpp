/*
 * Keeps a window's picture in step with the drawing engine: the engine draws on the picture's
 * surface, and the window then takes over the caption and notice left in its FinestraGrafica.
 * FinestraGraficaAttiva is shared by both drawing windows, so commands that draw set it to their
 * own number first. A new size leads through the layout to a refit and a redraw, while activation
 * redraws when another window was current or the floor changed. The tools and the animation start
 * out null and must be in place before input or deactivation reaches the window.
 */
#include "drawwin/finestra_disegno.h"

#include <QApplication>
#include <algorithm>
#include <QClipboard>
#include <QMenu>
#include <QResizeEvent>

#include "drawing/aggiornamento.h"
#include "drawing/piano_grafica.h"
#include "drawing/tipi_disegno.h"
#include "drawing/vista.h"
#include "drawing/uscita/salva_immagine.h"
#include "drawwin/comandi_pianta.h"
#include "drawwin/dialogo_tipo_disegno.h"
#include "drawwin/disposizione_grafica.h"
#include "model/finestre.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/qt/twips.h"
#include "platform/servizi_ui.h"
#include "shell/didascalie_menu.h"
#include "shell/immagini_barre.h"

namespace rasolt {

namespace {

QString Q(const std::string& t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// A procedure both windows register: its name, where "#" stands for 2D or 3D, and what it runs
// with the number it is called with.
struct ProceduraComune {
  const char* nome;
  void (*esegui)(FinestraDisegno& f, int argomento);
};

// The picture outputs save this window's drawing, whichever window drew last.
void FinestraInUso(FinestraDisegno& f) { f.D().FinestraGraficaAttiva = static_cast<int16_t>(f.Numero()); }

// ProcedureComuni and RegistraProcedureComuni both walk this table, so an entry added here is
// listed and registered alike. Lambdas without captures convert to plain function pointers, which
// is why the window comes in as a parameter. Where a switch is expected, any argument other than 0
// means true.
constexpr ProceduraComune kProcedureComuni[] = {
    {"Show#", [](FinestraDisegno& f, int) { f.Mostra(); }},
    {"ColorePictureBox#", [](FinestraDisegno& f, int) { f.ColoriImmagine(); }},
    {"ScegliTipoDisegno#", [](FinestraDisegno& f, int) { f.ScegliTipoDisegno(); }},
    {"ScegliParametriDisegno#", [](FinestraDisegno& f, int scegli) { f.ScegliParametriDisegno(scegli != 0); }},
    {"ControlloMenu", [](FinestraDisegno& f, int) { f.ControlloMenu(); }},
    {"AggiornaMenuImmagine", [](FinestraDisegno& f, int) { f.AggiornaMenuImmagine(); }},
    {"mnuImmagineCopia_Click", [](FinestraDisegno& f, int) { f.CopiaImmagine(); }},
    {"Legenda#", [](FinestraDisegno& f, int) { f.Legenda(); }},
    {"ConvertiScalaGrigi", [](FinestraDisegno& f, int) { f.ConvertiScalaGrigi(); }},
    {"PosizionaControlli", [](FinestraDisegno& f, int) { f.PosizionaControlli(); }},
    {"AbilitaMenu", [](FinestraDisegno& f, int abilita) { f.AbilitaMenu(abilita != 0); }},
    {"SalvaFileBMP",
     [](FinestraDisegno& f, int) {
       FinestraInUso(f);
       SalvaFileBMP(f.S(), f.D());
     }},
    {"SalvaFileDXF",
     [](FinestraDisegno& f, int) {
       FinestraInUso(f);
       SalvaFileDXF(f.S(), f.D());
     }},
    {"DisattivaAnimazione", [](FinestraDisegno& f, int) { f.Animazioni().Ferma(); }},
};

// "Show#" becomes "Show3D" for kFinestra3D and "Show2D" for any other number; a name without the
// final "#" comes back unchanged. The name must not be empty, since its last character is read.
std::string NomeProcedura(const char* nome, int numero) {
  std::string n = nome;
  if (n.back() == '#') n.replace(n.size() - 1, 1, numero == kFinestra3D ? "3D" : "2D");
  return n;
}

}  // namespace

// The context must carry a drawing state, since D() dereferences it here. The picture, the toolbar
// and the labels are children of this window, so Qt deletes them with it. `caricamento_` stays
// true throughout, which keeps Riadatta from drawing in a half-built window.
FinestraDisegno::FinestraDisegno(int numero, ContestoGrafica contesto)
    : FinestraFiglia(numero), c_(std::move(contesto)), immagine_(new ImmagineDisegno(this)),
      barra_(new QToolBar(this)), lblCoordinate_(new QLabel(this)), lblNonAttivata_(new QLabel(this)) {
  setAutoFillBackground(true);
  QPalette bianco = palette();
  bianco.setColor(QPalette::Window, Qt::white);
  setPalette(bianco);
  const double tpp = TwipsPerPixel(this);
  resize(Pixel(5256, tpp), Pixel(3444, tpp));

  barra_->setOrientation(Qt::Vertical);
  barra_->setIconSize(QSize(20, 20));
  barra_->setMovable(false);

  // The label is later sized to the text it holds, so the blanks reserve room for the numbers.
  lblCoordinate_->setText(QStringLiteral(" X=          - Y=          "));
  lblCoordinate_->setStyleSheet(QStringLiteral("QLabel { background: #ffffc0; border: 1px solid black; }"));
  lblCoordinate_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 8));
  lblCoordinate_->hide();
  lblNonAttivata_->setStyleSheet(QStringLiteral("QLabel { background: white; color: red; border: 1px solid black; }"));
  lblNonAttivata_->setFont(QFont(QStringLiteral("Arial"), 8));
  lblNonAttivata_->hide();

  // The engine draws on the picture while the window is open.
  D().Finestra(Grafica()).Superficie = &immagine_->Superficie();
  immagine_->Ridimensionata = [this] { Riadatta(); };
  immagine_->Dipinta = [this] { SeguiMotore(); };
  RegistraProcedureComuni();
}

FinestraDisegno::~FinestraDisegno() {
  // A running animation stops and the tools go while the engine still draws on the picture.
  animazione_.reset();
  // The tools were built on `*ambiente_`, so they must go before it.
  strumenti_.reset();
  ambiente_.reset();
  FinestraGrafica& f = D().Finestra(Grafica());
  // Cleared only if the engine still points at this picture, so a surface attached by another
  // window stays. The picture is still alive here, because child widgets are deleted later, in the
  // base destructor.
  if (f.Superficie == &immagine_->Superficie()) f.Superficie = nullptr;
}

// SeguiMotore comes last because the caption and the notice depend on what was just drawn.
void FinestraDisegno::Mostra() {
  D().FinestraGraficaAttiva = Grafica();
  immagine_->Superficie().Cls();
  AggiornaVista(S(), D());
  SeguiMotore();
}

void FinestraDisegno::ColoriImmagine() { ColoriFinestra(S(), Grafica(), immagine_->Superficie()); }

// Runs on each resize and again when the notice gets a new text. The label is sized first because
// the shared layout needs its measures.
void FinestraDisegno::PosizionaControlli() {
  const QSize barra = barra_->sizeHint();
  lblCoordinate_->adjustSize();
  const DisposizioneGrafica g =
      rasolt::PosizionaControlli(width(), height(), BarraVisibile(), barra.width(), CoordinateVisibili(),
                                 lblCoordinate_->width(), lblCoordinate_->height());
  barra_->setGeometry(0, 0, barra.width(), height());
  lblCoordinate_->move(g.coordinate.sinistra, g.coordinate.sopra);
  lblCoordinate_->setVisible(g.coordinateVisibili);
  lblCoordinate_->raise();
  // The window's own controls take their strip from the top of the picture, limited to the
  // window's height. With 500 pixels of height, a 20-pixel label and a 30-pixel strip, the picture
  // starts at 50 and is 450 high.
  const int sopra = std::min(SopraImmagine(), height());
  immagine_->setGeometry(g.immagine.sinistra, g.immagine.sopra + sopra, g.immagine.larghezza,
                         std::max(0, g.immagine.altezza - sopra));
  // The layout's top plus height is still the window's bottom edge, as the strip above moves just
  // the top; the notice sits 4 pixels in from the picture's lower left corner.
  lblNonAttivata_->move(g.immagine.sinistra + 4, g.immagine.sopra + g.immagine.altezza - lblNonAttivata_->height() - 4);
  lblNonAttivata_->raise();
  PosizionaIntestazione(width());
}

void FinestraDisegno::PulisciBarraDiStato() { S().UI().BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false); }

void FinestraDisegno::Riadatta() {
  // Sizes that arrive while the window is loading are not its final ones: they must neither reach
  // the table nor cause a drawing.
  if (caricamento_) return;
  // A minimised main window gives no useful size to refit to, so the last view is kept.
  if (QWidget* principale = window(); principale && principale->isMinimized()) return;
  // The place as it came out (the sub-window keeps the minimum size) goes into the table.
  if (QWidget* sotto = parentWidget(); sotto && sotto->isVisible() && !sotto->isMinimized() && !sotto->isMaximized()) {
    const double tpp = TwipsPerPixel(this);
    // The table holds twips, hence the conversion from pixels. A minimised or maximised place is
    // not stored, so the entry keeps the last normal one.
    StatoFinestra& f = S().Finestre().StatiFinestre(VoceTabella());
    const QRect g = sotto->geometry();
    f.Sinistra = CLng(Twips(g.x(), tpp));
    f.Sopra = CLng(Twips(g.y(), tpp));
    f.Larghezza = CLng(Twips(g.width(), tpp));
    f.Altezza = CLng(Twips(g.height(), tpp));
  }
  StatoDisegno& d = D();
  d.FinestraGraficaAttiva = Grafica();
  // Holds back the redraw while the view is refitted, so the picture is drawn once, by Mostra. The
  // flag must be lowered before that call.
  d.SenzaRidisegno = true;
  OttimizzaVista(S(), d);
  d.SenzaRidisegno = false;
  Mostra();
}

// Only ErroreRunTime stops here; other exceptions go on to the caller. The mouse callbacks run
// through this because an exception must not leave a Qt event handler.
void FinestraDisegno::Esegui(const std::function<void()>& comando) {
  try {
    comando();
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(S(), e);
  }
}

std::vector<std::string> FinestraDisegno::ProcedureComuni(int numero) {
  std::vector<std::string> nomi;
  for (const ProceduraComune& p : kProcedureComuni) nomi.push_back(NomeProcedura(p.nome, numero));
  return nomi;
}

void FinestraDisegno::RegistraProcedureComuni() {
  // The function pointer is copied into the closure, but the window is held by a bare `this`, so a
  // registered procedure must not be called after the window is gone.
  for (const ProceduraComune& p : kProcedureComuni)
    RegistraProcedura(NomeProcedura(p.nome, Numero()), [this, esegui = p.esegui](int argomento) { esegui(*this, argomento); });
}

InsiemiAbilitati FinestraDisegno::Abilitati() const {
  // The Finestra bar offers the other drawing window, not this one.
  const bool tre = Grafica() == kFinestra3D;
  InsiemiAbilitati a;
  a.Standard = {15, 16, 17, 22, 24, 25, 26, 27, 28, 29, 30, 31};
  // Items 8, 9 and 10 are offered by the 2D window alone.
  a.Modifica = tre ? std::vector<int>{4, 6, 7, 29} : std::vector<int>{4, 6, 7, 8, 9, 10, 29};
  a.GestioneFinestre = {1, 2, 3, 5, 6, 7, 8, 9, tre ? 10 : 11, 12, 13, 14, 15, 16, 17, 18, 19};
  a.Varie = {11, 12, 13};
  return a;
}

// The environment is stored first because the tools are built on a reference to it. The callbacks
// look up `strumenti_` when an event comes, not when they are set.
void FinestraDisegno::CollegaStrumenti(std::unique_ptr<AmbienteDisegno> ambiente) {
  ambiente_ = std::move(ambiente);
  strumenti_ = std::make_unique<StrumentiPianta>(S(), D(), *ambiente_, Grafica());
  immagine_->Premuto = [this](const EventoPuntatore& e) { Esegui([&] { strumenti_->Premuto(e); }); };
  immagine_->Mosso = [this](const EventoPuntatore& e) { Esegui([&] { strumenti_->Mosso(e); }); };
  immagine_->Rilasciato = [this](const EventoPuntatore& e) { Esegui([&] { strumenti_->Rilasciato(e); }); };
}

void FinestraDisegno::AmbienteDisegno::PrendiFuoco() {
  // Calling an empty std::function throws, so the hooks of the context are tested before use here
  // and below.
  if (f_.c_.mostra) f_.c_.mostra(f_.Numero());
}

void FinestraDisegno::AmbienteDisegno::Cursore(const std::string& file) {
  // The tools may ask for the same pointer repeatedly, and the widget is touched only on a change.
  // An empty name brings back the arrow.
  if (file == cursore_) return;
  cursore_ = file;
  f_.immagine_->setCursor(file.empty() ? QCursor(Qt::ArrowCursor) : f_.CursoreFile(file));
}

void FinestraDisegno::AmbienteDisegno::AggiornaStrumenti() {
  f_.AggiornaMenuImmagine();
  if (f_.c_.aggiornaBarre) f_.c_.aggiornaBarre();
  if (f_.c_.aggiornaNavigatore) f_.c_.aggiornaNavigatore();
}

bool FinestraDisegno::AmbienteDisegno::FinestraAperta(int numero) const { return f_.c_.aperta && f_.c_.aperta(numero); }

void FinestraDisegno::Attivata() {
  immagine_->Superficie().DrawMode = DisegnoCopia;
  // A type of one method shows both when both were computed.
  int16_t& tipo = TipoFinestra(S(), Grafica());
  if ((tipo == 28 || tipo == 33) && S().Disegno.EntrambiMetodi) tipo = 37;
  // The window's own step runs before the comparison below, so a floor it changes is noticed and
  // drawn.
  Attiva();
  // The picture is drawn again when another drawing window was current or the floor changed
  // since it was drawn last.
  const StatoDisegno& d = D();
  if (d.FinestraGraficaAttiva != Grafica() || d.Finestra(Grafica()).PianoDisegnato != PianoFinestra(S(), Grafica())) {
    ColoriImmagine();
    Mostra();
  }
  // Set even when nothing was redrawn, so later commands act on this window.
  D().FinestraGraficaAttiva = Grafica();
}

void FinestraDisegno::Disattivata() {
  immagine_->Superficie().DrawMode = DisegnoCopia;
  PulisciBarraDiStato();
  // The animation stops before the window's own step and before the tool is ended, so no frame is
  // drawn in between. Both `animazione_` and `strumenti_` must exist by now.
  animazione_->Ferma();
  Disattiva();
  // Termina runs with this window as the current one, so a tool that is ended acts on this view.
  D().FinestraGraficaAttiva = Grafica();
  strumenti_->Termina();
}

void FinestraDisegno::resizeEvent(QResizeEvent* evento) {
  FinestraFiglia::resizeEvent(evento);
  PosizionaControlli();
}

// Called after each Mostra and through the picture's Dipinta callback, so widgets are changed only
// where something differs; setting them each time could set off further layouts and paints. An
// empty caption leaves the title as it is.
void FinestraDisegno::SeguiMotore() {
  const FinestraGrafica& f = D().Finestra(Grafica());
  if (!f.Didascalia.empty() && windowTitle() != Q(f.Didascalia)) setWindowTitle(Q(f.Didascalia));
  const rasolt::EtichettaNonAttivata& e = f.lblNonAttivata;
  if (e.visibile) {
    const QString testo = Q(e.testo);
    if (lblNonAttivata_->text() != testo) {
      lblNonAttivata_->setText(testo);
      lblNonAttivata_->setStyleSheet(QStringLiteral("QLabel { background: white; color: rgb(%1,%2,%3); border: 1px solid black; }")
                                         .arg(RossoDi(e.colore))
                                         .arg(VerdeDi(e.colore))
                                         .arg(BluDi(e.colore)));
      lblNonAttivata_->adjustSize();
      // The notice is placed from its bottom edge, so a new height means a new position.
      PosizionaControlli();
    }
  }
  if (lblNonAttivata_->isVisible() != e.visibile) lblNonAttivata_->setVisible(e.visibile);
}

void FinestraDisegno::CopiaImmagine() {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setImage(immagine_->Superficie().Immagine());
}

// Only the pixels turn grey: the drawing data stays as it was, and the next Mostra clears the
// picture and draws it afresh.
void FinestraDisegno::ConvertiScalaGrigi() {
  SuperficieFinestra& p = immagine_->Superficie();
  p.RipristinaImmagine(p.Immagine().convertToFormat(QImage::Format_Grayscale8));
}

void FinestraDisegno::ControlloMenu() {
  // The qualifier is needed because the method of the same name hides the free function.
  const MenuPiani m = rasolt::ControlloMenu(PianoFinestra(S(), Grafica()), S().modello.Edificio.NumPiani);
  const std::pair<const char*, bool> voci[] = {{"mnuSpostaSup", m.superiore},   {"mnuSpostaUltimo", m.ultimo},
                                               {"mnuSpostaInf", m.inferiore},   {"mnuSpostaTerreno", m.primo},
                                               {"mnuSpostaFondazioni", m.fondazioni},
                                               {"mnuAnimazionePiani", m.spostamentoPiani}};
  // A window whose menus lack one of these entries gets null from Azione, and that entry is passed
  // over.
  for (const auto& [nome, abilita] : voci)
    if (QAction* a = Azione(QString::fromUtf8(nome))) a->setEnabled(abilita);
}

// `pulsante` must be a value of PulsantePiano, as the cast does not check it. The menus are set
// after the move because they depend on the floor reached.
void FinestraDisegno::SpostaPiano(int pulsante) {
  D().FinestraGraficaAttiva = Grafica();
  SpostaPianoGrafica(S(), D(), Grafica(), static_cast<PulsantePiano>(pulsante));
  ControlloMenu();
  Mostra();
}

void FinestraDisegno::Legenda() {
  // Without a legend window the method leaves before it changes the current drawing window.
  if (!c_.legenda) return;
  D().FinestraGraficaAttiva = Grafica();
  const bool elementi = Grafica() == kFinestra3D ? EsistonoElementi3D(S(), D()) : EsistonoElementi2D(S(), D());
  if (!elementi) return;
  c_.legenda(Grafica());
  if (c_.mostra) c_.mostra(Numero());
}

void FinestraDisegno::ScegliTipoDisegno() {
  Sessione& s = S();
  StatoDisegno& d = D();
  d.FinestraGraficaAttiva = Grafica();
  // The dialog writes straight into the window's type through this reference, so the old value is
  // copied first; ApplicaTipoScelto needs it to undo a refused choice.
  int16_t& tipo = TipoFinestra(s, Grafica());
  const int16_t vecchio = tipo;
  s.CodiceMessaggio = 0;
  if (!ApriSceltaTipoDisegno(window(), s, d, tipo)) return;
  if (!ApplicaTipoScelto(s, Grafica(), vecchio)) return;
  TipoScelto();
  immagine_->Superficie().Cls();
  // Accepting a type can move the window to another floor, so the floor commands are set again
  // before drawing.
  ControlloMenu();
  Mostra();
}

void FinestraDisegno::ScegliParametriDisegno(bool daScegliere) {
  if (daScegliere && c_.parametri) c_.parametri(Grafica());
  // The colours are set before the clearing and the redraw so that both use the new ones. This
  // also happens when no parameter window is opened.
  ColoriImmagine();
  immagine_->Superficie().Cls();
  Mostra();
}

void FinestraDisegno::Zoom(int comando) {
  Sessione& s = S();
  StatoDisegno& d = D();
  d.FinestraGraficaAttiva = Grafica();
  using T = StrumentiPianta::Strumento;
  switch (comando) {
    case 0: AttivaStrumento(T::ZoomFinestra); break;
    case 1:
    case 2:
      // With no earlier view to go back to, the command ends before it wipes the status bar.
      if (StoricoZoomVuoto(d.Finestra(Grafica()))) return;
      PulisciBarraDiStato();
      // Command 1 passes true and command 2 false; 3 and 4 below pass their flag in the same way.
      RichiamaZoom(s, d, comando == 1);
      break;
    case 3:
    case 4:
      PulisciBarraDiStato();
      IngrandisciRiduci(s, d, comando == 3);
      break;
    // The history is cleared, then the view refitted.
    case 6: d.Finestra(Grafica()).IndiceZoom = 0; [[fallthrough]];
    case 5:
      PulisciBarraDiStato();
      // SenzaRidisegno is not raised here, unlike in Riadatta, so the refit does its own drawing
      // and no Mostra follows.
      OttimizzaVista(s, d);
      break;
    case 7: AttivaStrumento(T::Pan); break;
    case 8: AttivaStrumento(T::PanOrtogonale); break;
    case 9: AttivaStrumento(T::PanTempoReale); break;
    default: ComandoImmagine(comando); break;
  }
}

void FinestraDisegno::AttivaStrumento(StrumentiPianta::Strumento strumento) {
  if (!strumenti_->Attiva(strumento)) AggiornaMenuImmagine();
}

void FinestraDisegno::MostraFinestra(int numero) {
  if (QWidget* sotto = parentWidget(); sotto && (sotto->isMinimized() || sotto->isMaximized())) sotto->showNormal();
  if (c_.mostra) c_.mostra(numero);
}

void FinestraDisegno::Disponi() {
  // The other drawing window is placed too, opened when it is not.
  const int altra = Grafica() == kFinestra3D ? FinGrafica2D : FinGrafica3D;
  // Zero matches neither drawing window, so the next one activated does not take itself for the
  // current one and redraws.
  if (!S().Finestre().StatiFinestre(altra).Aperta) D().FinestraGraficaAttiva = 0;
  if (c_.disponi) c_.disponi(Numero());
  if (c_.mostra) c_.mostra(altra);
  // The other window was shown last and may have made itself current, so this one is named again
  // before it is brought back.
  D().FinestraGraficaAttiva = Grafica();
  if (c_.mostra) c_.mostra(Numero());
}

// The name is appended to PercorsoFiles as it stands, so that path must end with its separator. An
// image that loads gets its hot spot at the centre, the QCursor default when none is given.
QCursor FinestraDisegno::CursoreFile(const std::string& file) {
  const auto it = cursori_.find(file);
  if (it != cursori_.end()) return it->second;
  QCursor c;
  const QPixmap immagine(QString::fromStdString(S().PercorsoFiles + file));
  if (!immagine.isNull()) c = QCursor(immagine);
  else if (file == "Pan.cur") c = QCursor(Qt::OpenHandCursor);
  else if (file == "PanOrto.cur") c = QCursor(Qt::SizeAllCursor);
  else if (file == "PanTR.cur") c = QCursor(Qt::ClosedHandCursor);
  else c = QCursor(Qt::CrossCursor);
  // Fallback shapes are kept too, so a file that cannot be read is tried once per window.
  cursori_[file] = c;
  return c;
}

}  // namespace rasolt
