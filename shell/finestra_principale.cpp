#include "shell/finestra_principale.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPixmap>
#include <QMdiArea>
#include <QSessionManager>
#include <QTimer>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>
#include <exception>
#include <iterator>

#include "drawing/osservatore_disegno.h"
#include "drawing/stato_disegno.h"
#include "drawing/ui/finestre_ausiliarie.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/qt/barra_stato.h"
#include "platform/qt/finestra_figlia.h"
#include "platform/qt/servizi_ui_qt.h"
#include "platform/qt/twips.h"
#include "shell/didascalie_menu.h"
#include "shell/disposizione.h"
#include "shell/finestra_progetto.h"
#include "shell/immagini_barre.h"
#include "shell/menu_grafici.h"
#include "shell/progetto.h"
#include "shell/sotto_finestra.h"
#include "shell/stato_finestre.h"
#include "shell/uscita.h"

namespace rasolt {

namespace {

QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// The menu bar of the frame when no child window supplies one.
constexpr const char* kMenuPropri[] = {"&File", "Ese&gui", "&Opzioni", "&Esperto", "Fi&nestra", "Man&uali",
                                       "Normati&va", "&?"};
constexpr int kMenuVuoti = 4;
// The data windows whose menus carry pictures and coloured checks.
constexpr int kFinestreDati[] = {FinPiani, FinPareti, FinFondazioni, FinSolai, FinTabMat, FinTabSol};
// The state a sub-window's icon shows (1 up to date, 0 to be refreshed).
constexpr const char* kStatoIcona = "rasolt_stato_icona";

// The windows the project window closes before another project is loaded.
constexpr int kFinestreDaChiudere[] = {2, 3, 4, 5, 8, 9, 10, 11, 12, 15};

// The installation's icon, or a blue tile with the program's initial.
QIcon IconaProgramma(const ImpostazioniSessione& s) {
  if (EsisteFile(s.PercorsoFiles + "Rsl.ico")) return QIcon(QString::fromStdString(s.PercorsoFiles + "Rsl.ico"));
  QPixmap tessera(32, 32);
  tessera.fill(Qt::transparent);
  QPainter p(&tessera);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0, 0, 160));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(tessera.rect(), 5, 5);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(24);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(tessera.rect(), Qt::AlignCenter, QStringLiteral("R"));
  return QIcon(tessera);
}

}  // namespace

FinestraPrincipale::FinestraPrincipale(Sessione& s, ServiziUIQt& ui)
    : s_(s), ui_(ui), mdi_(new QMdiArea(this)), stato_(new BarraDiStatoQt(this)), disegno_(std::make_unique<StatoDisegno>()) {
  setWindowTitle(QStringLiteral(" Rasolt[*]"));
  QApplication::setWindowIcon(IconaProgramma(s_));
  mdi_->setBackground(QBrush(Qt::white));
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdi_);
  // The status strip sits below the work area, as the frame's bottom-aligned picture.
  auto* piede = new QStatusBar(this);
  piede->setSizeGripEnabled(false);
  piede->setContentsMargins(0, 0, 0, 0);
  piede->addWidget(stato_, 1);
  setStatusBar(piede);
  for (const char* titolo : kMenuPropri) menuPropri_.push_back(new QMenu(QString::fromUtf8(titolo), this));
  for (int i = 0; i < kMenuVuoti; ++i) menuPropri_.push_back(new QMenu(QString(), this));
  MostraMenu(nullptr);
  CostruisciBarre();
  connect(mdi_, &QMdiArea::subWindowActivated, this, &FinestraPrincipale::SottoFinestraAttivata);
  // The windows' state icons follow the session whenever the program waits for the user.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &FinestraPrincipale::AggiornaIconeFinestre);
  ui_.ImpostaFinestraPrincipale(this);
  ui_.ImpostaBarraDiStato(stato_);
  // The drawing engine takes the model's drawing calls and passes the others on to this window.
  s_.ImpostaOsservatore(this);
  osservatoreDisegno_ = std::make_unique<OsservatoreDisegno>(s_, *disegno_, this);
  ausiliarie_ = std::make_unique<FinestreAusiliarieDisegno>(s_, *disegno_, this);
  ausiliarie_->ControllaDimensioni = [this](int n) { ControllaDimensioniFinestra(s_, n); };
  // Logging out asks what leaving asks; without leave to ask, nothing is saved or deleted.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& gestore) {
    if (uscito_ || !gestore.allowsInteraction()) return;
    if (EsciAFineSessione())
      gestore.release();
    else
      gestore.cancel();
  });
}

FinestraPrincipale::~FinestraPrincipale() {
  ausiliarie_.reset();
  osservatoreDisegno_.reset();
  s_.ImpostaOsservatore(nullptr);
  ui_.ImpostaBarraDiStato(nullptr);
  ui_.ImpostaFinestraPrincipale(nullptr);
  // The children go first, while the session they store their places in still knows them.
  for (QMdiSubWindow* w : mdi_->subWindowList()) delete w;
  // A window the list no longer shows (a hidden one) goes too, while this window can still hear it.
  while (auto* w = mdi_->findChild<QMdiSubWindow*>()) delete w;
}

void FinestraPrincipale::RegistraFinestra(int numero, Fabbrica fabbrica, std::vector<std::string> procedure) {
  fabbriche_[numero] = std::move(fabbrica);
  procedure_[numero] = std::move(procedure);
}

SottoFinestra* FinestraPrincipale::Sotto(FinestraFiglia* f) const {
  for (QMdiSubWindow* w : mdi_->subWindowList())
    if (auto* sotto = dynamic_cast<SottoFinestra*>(w); sotto && sotto->Figlia() == f) return sotto;
  return nullptr;
}

std::vector<FinestraFiglia*> FinestraPrincipale::FinestreAperte() const {
  std::vector<FinestraFiglia*> aperte;
  for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::CreationOrder))
    if (auto* sotto = dynamic_cast<SottoFinestra*>(w)) aperte.push_back(sotto->Figlia());
  return aperte;
}

FinestraFiglia* FinestraPrincipale::Finestra(int numero) const {
  for (FinestraFiglia* f : FinestreAperte())
    if (f->Numero() == numero) return f;
  return nullptr;
}

FinestraFiglia* FinestraPrincipale::FinestraAttiva() const { return attiva_; }

FinestraFiglia* FinestraPrincipale::MostraFinestra(int numero) {
  FinestraFiglia* f = Finestra(numero);
  if (!f) {
    const auto it = fabbriche_.find(numero);
    if (it == fabbriche_.end()) return nullptr;
    f = it->second(*this);
    if (!f) return nullptr;
    // The data windows decorate their menus at their load, with icon menus on.
    const bool dati = std::find(std::begin(kFinestreDati), std::end(kFinestreDati), numero) != std::end(kFinestreDati);
    if (s_.MenuGrafici && dati && f->VoceTabella() == f->Numero()) EtichettaMenu(f->Menu(), ChiaveIconaDati, SpuntaColorataDati);
    auto* sotto = new SottoFinestra(f, s_);
    mdi_->addSubWindow(sotto);
    s_.Finestre().StatiFinestre(f->VoceTabella()).Aperta = true;
    sotto->Colloca();
    sotto->show();
  }
  SottoFinestra* sotto = Sotto(f);
  if (sotto->isMinimized()) sotto->showNormal();
  mdi_->setActiveSubWindow(sotto);
  return f;
}

void FinestraPrincipale::AggiornaIconeFinestre() {
  for (QMdiSubWindow* w : mdi_->subWindowList()) {
    auto* sotto = dynamic_cast<SottoFinestra*>(w);
    if (!sotto) continue;
    const int numero = sotto->Figlia()->Numero();
    const int stato = FinestraAggiornata(s_, *disegno_, numero) ? 1 : 0;
    const QVariant mostrato = sotto->property(kStatoIcona);
    if (mostrato.isValid() && mostrato.toInt() == stato) continue;
    sotto->setProperty(kStatoIcona, stato);
    sotto->setWindowIcon(IconaFinestra(numero, stato != 0));
  }
}

void FinestraPrincipale::ChiudiFinestra(int numero) {
  for (FinestraFiglia* f : FinestreAperte())
    if (f->Numero() == numero) Sotto(f)->ChiudiForzata();
}

bool FinestraPrincipale::ChiamaProcedura(int numero, const std::string& procedura, int argomento) {
  FinestraFiglia* f = Finestra(numero);
  return f && f->EseguiProcedura(procedura, argomento);
}

MisureSchermo FinestraPrincipale::Schermo() const {
  MisureSchermo m;
  m.TwipsPerPixelX = m.TwipsPerPixelY = TwipsPerPixel(this);
  m.AltezzaBarraMenu = menuBar()->height();
  m.AltezzaBarraTitolo = style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return m;
}

void FinestraPrincipale::MisuraAreaLavoro(bool leggi) {
  const MisureSchermo m = Schermo();
  const QSize area = mdi_->viewport()->size();
  s_.Finestre().Area.LarghezzaInternaPrincipale = static_cast<float>(Twips(area.width(), m.TwipsPerPixelX));
  s_.Finestre().Area.AltezzaInternaPrincipale = static_cast<float>(Twips(area.height(), m.TwipsPerPixelY));
  // The toolbars are docked outside the work area, which is measured without them.
  CalcolaAreaFinestre(s_, leggi, BarreMisura{}, m);
}

void FinestraPrincipale::Colloca(const std::vector<int>& voci) {
  for (FinestraFiglia* f : FinestreAperte())
    if (std::find(voci.begin(), voci.end(), f->VoceTabella()) != voci.end()) Sotto(f)->Colloca();
}

void FinestraPrincipale::Disponi(int n) {
  if (n < 1)
    for (int grafica : {FinGrafica2D, FinGrafica3D})
      if (!Finestra(grafica)) MostraFinestra(grafica);
  Colloca(DisponiFinestre(s_, n));
}

void FinestraPrincipale::DisponiStandard() {
  FinestraFiglia* attiva = attiva_;
  s_.Finestre().Area.BarreMisurate = true;
  MisuraAreaLavoro(false);
  for (int i = 1; i <= 17; ++i) ImpostaPosizioneStandard(s_, i);
  Disponi(0);
  if (attiva) {
    const int w = attiva->Numero();
    if ((w >= 1 && w <= 11) || w == FinRinforzi) mdi_->setActiveSubWindow(Sotto(attiva));
  }
}

void FinestraPrincipale::Allunga(int n) { Colloca(AllungaFinestra(s_, n)); }

void FinestraPrincipale::Allarga(int n) { Colloca(AllargaFinestra(s_, n)); }

void FinestraPrincipale::Sovrapponi() { mdi_->cascadeSubWindows(); }

void FinestraPrincipale::Affianca() {
  std::vector<QMdiSubWindow*> finestre;
  for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::StackingOrder))
    if (w->isVisible() && !w->isMinimized()) finestre.push_back(w);
  if (finestre.empty()) return;
  const QSize area = mdi_->viewport()->size();
  const int n = static_cast<int>(finestre.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* w = finestre[static_cast<std::size_t>(i)];
    if (w->isMaximized()) w->showNormal();
    const int sopra = area.height() * i / n;
    w->setGeometry(0, sopra, area.width(), area.height() * (i + 1) / n - sopra);
  }
}

bool FinestraPrincipale::EseguiUscita(bool diretta) {
  if (!s_.ModalitaConversioneDxf)
    for (FinestraFiglia* f : FinestreAperte()) f->RegistraModifiche();
  if (!Uscita(s_, diretta)) return false;
  // From here no window is activated or drawn: the working files are gone.
  uscito_ = true;
  // The bars' settings go with the window layout; a conversion run writes neither.
  if (!s_.ModalitaConversioneDxf) {
    try {
      ScriviImpostazioniBarre(s_.PercorsoFiles, statoBarre_.Impostazioni);
    } catch (const ErroreRunTime&) {
      // A settings file that cannot be written does not keep the program from ending.
    }
  }
  for (FinestraFiglia* f : FinestreAperte()) Sotto(f)->ChiudiForzata();
  return true;
}

bool FinestraPrincipale::Esci(bool diretta) {
  if (uscito_) return true;
  if (!EseguiUscita(diretta)) return false;
  close();
  return true;
}

bool FinestraPrincipale::EsciAFineSessione() {
  if (uscito_) return true;
  if (!EseguiUscita(true)) return false;
  QTimer::singleShot(0, this, [this] { close(); });
  return true;
}

void FinestraPrincipale::closeEvent(QCloseEvent* evento) {
  if (uscito_ || EseguiUscita(false)) {
    evento->accept();
  } else {
    evento->ignore();
  }
}

void FinestraPrincipale::changeEvent(QEvent* evento) {
  QMainWindow::changeEvent(evento);
  if (evento->type() == QEvent::ActivationChange && isActiveWindow() && !uscito_) SeguiFinestraDatiAttiva();
}

void FinestraPrincipale::SottoFinestraAttivata(QMdiSubWindow* w) {
  if (uscito_) return;
  // Focus leaving the program deactivates every sub-window: the menus stay as they are.
  auto* sotto = dynamic_cast<SottoFinestra*>(w);
  if (!sotto) {
    if (mdi_->subWindowList().isEmpty()) {
      attiva_ = nullptr;
      MostraMenu(nullptr);
    }
    return;
  }
  FinestraFiglia* f = sotto->Figlia();
  if (f == attiva_) return;
  if (attiva_) attiva_->Disattivata();
  attiva_ = f;
  MostraMenu(f);
  // The window states the buttons that apply to it, then the bars follow.
  RiempiTabelleAbilitati(*f);
  f->Attivata();
  AggiornaBarreStrumenti();
  AggiornaNavigatore();
  if (!s_.Finestre().ComandoDifferito.empty() && f->HaComandiDifferiti()) {
    const std::optional<std::string> procedura = f->ProceduraDifferita(s_.Finestre().ComandoDifferito);
    s_.Finestre().ComandoDifferito.clear();
    if (procedura) f->EseguiProcedura(*procedura);
  }
}

void FinestraPrincipale::MostraMenu(FinestraFiglia* f) {
  QMenuBar* barra = menuBar();
  barra->clear();
  if (f && !f->Menu().isEmpty()) {
    for (QMenu* m : f->Menu()) barra->addMenu(m);
  } else {
    for (QMenu* m : menuPropri_) barra->addMenu(m);
  }
}

void FinestraPrincipale::AggiornaSegnoModifica() { setWindowModified(s_.ProgettoModificato); }

void FinestraPrincipale::AggiornaTitoloProgramma() {
  if (const std::optional<std::string> titolo = TitoloProgramma(s_))
    setWindowTitle(Q(*titolo) + QStringLiteral("[*]"));
  AggiornaSegnoModifica();
}

void FinestraPrincipale::AggiornaFinestre() {
  for (FinestraFiglia* f : FinestreAperte()) f->repaint();
  stato_->repaint();
}

void FinestraPrincipale::ChiudiFinestre() {
  for (int n : kFinestreDaChiudere) ChiudiFinestra(n);
  ausiliarie_->ChiudiGalleria();
}


void FinestraPrincipale::MostraCommento(std::string_view commento) {
  if (auto* p = dynamic_cast<FinestraProgetto*>(Finestra(FinestraProgetto::kNumero))) p->MostraCommento(commento);
}

void FinestraPrincipale::TipoEdificio() { ChiamaProcedura(FinestraProgetto::kNumero, "TipoEdificio"); }

void FinestraPrincipale::RisistemaChild() {
  ChiudiFinestre();
  ChiudiFinestra(FinGrafica2D);
  ChiudiFinestra(FinGrafica3D);
  LimitaPianiCorrenti(s_);
}

void FinestraPrincipale::MostraDisegno2D() { MostraFinestra(FinGrafica2D); }

void FinestraPrincipale::MostraRelazione() {
  if (QWidget* progetto = Finestra(FinestraProgetto::kNumero); progetto && progetto->parentWidget())
    progetto->parentWidget()->showNormal();
  MostraFinestra(FinRelazione);
}

}  // namespace rasolt
