/*
 * Runs the 2D plan window, turning menu items, side buttons and wheel turns into mouse tools,
 * changed flags or a redraw. The flags live in the drawing state given by D() and, for the grid,
 * in the session; menu ticks and button checks are copies, rewritten by AggiornaMenuImmagine and
 * AggiornaToolbar2d after a change. Measures, insertion and selection travel as numbers from 10 to
 * 17, which ComandoImmagine maps to tools. The tools answer back through Ambiente, and other
 * windows can reach some commands by name through the registered procedures.
 */
#include "drawwin/finestra_pianta.h"

#include <QEvent>
#include <QMenu>
#include <QToolButton>

#include "drawing/aggiornamento.h"
#include "drawing/piano_grafica.h"
#include "drawing/tipi_disegno.h"
#include "drawing/vista.h"
#include "drawwin/comandi_pianta.h"
#include "editors/elements/ui/finestra_solai.h"
#include "model/stato_finestre.h"
#include "platform/cartelle.h"
#include "platform/qt/griglia_qt.h"
#include "model/finestre.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/servizi_ui.h"
#include "report/finestra_relazione.h"
#include "report/relazione.h"

namespace rasolt {

namespace {

constexpr int Maiusc(int k) { return static_cast<int>(Qt::SHIFT) | k; }

// The side toolbar: index, short label, tooltip, check button; 0 a separator.
struct VoceBarraLaterale {
  int indice;
  const char* etichetta;
  const char* suggerimento;
  bool spunta;
};
// The numbers follow the position in the table counted from 1, with the separators taking up 3, 6
// and 8. PremiPulsanteLaterale and AggiornaToolbar2d rely on the same numbers.
constexpr VoceBarraLaterale kPulsanti[] = {
    {1, "S+", "Inizio Inserimento Solaio", false},
    {2, "S-", "Fine Inserimento Solaio", false},
    {0, "", "", false},
    {4, "\u25ad", "Inserimento Sezione Rettangolare", false},
    {5, "\u2b20", "Inserimento Sezione Poligonale", false},
    {0, "", "", false},
    {7, "i", "Informazioni", false},
    {0, "", "", false},
    {9, "R", "Rettangoli Rappresentativi", true},
    {10, "V", "Disegna Vertici", true},
    {11, "XY", "Mostra Coordinate", true},
    {12, "#", "Griglia", true},
};

}  // namespace

// What the mouse tools ask of the plan besides what any drawing window answers.
class FinestraPianta::Ambiente : public AmbienteDisegno {
 public:
  explicit Ambiente(FinestraPianta& f) : AmbienteDisegno(f), p_(f) {}
  // The label is not shown or hidden here: visibile is compared with its present state, and a
  // difference makes the window lay out its controls again.
  void Coordinate(const std::string& testo, bool visibile) override {
    QLabel* l = p_.lblCoordinate_;
    l->setText(QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size())));
    if (l->isVisible() != visibile) p_.PosizionaControlli();
  }
  void AggiornaStrumenti() override {
    AmbienteDisegno::AggiornaStrumenti();
    p_.AggiornaToolbar2d();
  }
  // The opener hook may be empty or give no window, and then nothing happens. Calling the
  // procedure by name keeps this code independent of the target window's class.
  void RicostruisciGriglia(int numero) override {
    if (FinestraFiglia* w = p_.c_.aperta ? p_.c_.aperta(numero) : nullptr) w->EseguiProcedura("RicostruisciGriglia");
  }
  void AggiornaGrigliaSolai(const std::string& testo) override { p_.AggiornaGrigliaSolai(testo); }
  void SegnaVertice(Sessione& s, StatoDisegno& d, const Punto* vertice) override {
    pianta_.Segna(s, d, p_.immagine_->Superficie(), vertice);
  }

 private:
  FinestraPianta& p_;
  PiantaMemorizzata pianta_;
};

FinestraPianta::FinestraPianta(ContestoGrafica contesto) : FinestraDisegno(kNumero, std::move(contesto)) {
  CollegaStrumenti(std::make_unique<Ambiente>(*this));
  setWindowTitle(QStringLiteral("Grafica 2D"));
  CostruisciMenu();
  CostruisciBarraLaterale();
  RegistraProcedure();
  immagine_->Rotellina = [this](int rotazione, const EventoPuntatore&) { MouseWheel2d(rotazione); };
  // Load: a new plan window shows the materials of the walls of floor 1.
  Sessione& s = S();
  s.PianoGrafica2D = 1;
  s.Disegno.TipoDisegno2D = 41;
  // The drawing state comes with the context and may hold a distance measured earlier; clearing
  // the length and both ends keeps it out of the new window.
  D().LunghezzaUltimaDistanza = 0;
  D().InizioUltimaDistanza = D().FineUltimaDistanza = Punto{};
  AggiornaToolbar2d();
  PosizionaControlli();
  ControlloMenu();
  ColoriImmagine();
  caricamento_ = false;
}

FinestraPianta::~FinestraPianta() = default;

// The five names added here must match the strings in RegistraProcedure, or a name would be
// announced with no handler behind it.
std::vector<std::string> FinestraPianta::Procedure() {
  std::vector<std::string> nomi = ProcedureComuni(kNumero);
  nomi.insert(nomi.end(), {"AggiornaToolbar2d", "MouseWheel2d", "SelezionaFinestra", "SelezionaSingola",
                           "mnuImmagineDesel_Click"});
  return nomi;
}

void FinestraPianta::RegistraProcedure() {
  RegistraProcedura("AggiornaToolbar2d", [this](int) { AggiornaToolbar2d(); });
  RegistraProcedura("MouseWheel2d", [this](int rotazione) { MouseWheel2d(rotazione); });
  RegistraProcedura("SelezionaFinestra", [this](int) { SelezionaFinestra(); });
  RegistraProcedura("SelezionaSingola", [this](int) { SelezionaSingola(); });
  RegistraProcedura("mnuImmagineDesel_Click", [this](int) { Deseleziona(); });
}

void FinestraPianta::CostruisciMenu() {
  // d is a reference, so the lambdas that capture it still point at the drawing state once this
  // function has returned; that state must outlive the menus.
  StatoDisegno& d = D();
  const auto sotto = [](QMenu* m, const char* titolo) { return m->addMenu(QString::fromUtf8(titolo)); };

  MenuFile(Maiusc(Qt::Key_F12));

  QMenu* opzioni = MenuDi("mnuOpzioni", "&Opzioni");
  VociTipoEParametri(opzioni);
  VociDirezione(opzioni);
  opzioni->addSeparator();
  Voce(opzioni, {"mnuOpzioniStrumenti", "&Barra degli Strumenti", 0, "", 1}, [this] { CommutaBarra(); });

  QMenu* immagine = MenuDi("mnuImmagine", "&Immagine");
  QMenu* pan = MenuZoomPan(immagine);
  // The flag is flipped first, then the tick and the toolbars are brought in line with it, so the
  // tick follows the state and not Qt's own toggling of the clicked item.
  Voce(pan, {"mnuImmagineAutoPan", "&Automatico", 0, "AutoPan|", 0}, [this, &d] {
    d.PanAutomatico = !d.PanAutomatico;
    AggiornaMenuImmagine();
    if (c_.aggiornaBarre) c_.aggiornaBarre();
  });
  QMenu* distanza = sotto(immagine, "&Distanza");
  Voce(distanza, {"mnuImmagineDistP", "fra &Punti qualsiasi", 0, "DistP", 0}, [this] { Zoom(10); });
  Voce(distanza, {"mnuImmagineDistG", "fra &Baricentri", 0, "DistG", 0}, [this] { Zoom(11); });
  Voce(distanza, {"mnuImmagineDistV", "fra &Vertici", 0, "", 0}, [this] { Zoom(12); });
  Voce(distanza, {"mnuImmagineDistOrto", "&Ortogonale", 0, "DistOrto", 1}, [this, &d] {
    d.DistanzaOrtogonale = !d.DistanzaOrtogonale;
    AggiornaMenuImmagine();
    if (c_.aggiornaBarre) c_.aggiornaBarre();
  });
  Voce(immagine, {"mnuImmagineArea", "&Area", 0, "AreaRettangolare", 0}, [this] { Zoom(13); });
  QMenu* inserisci = sotto(immagine, "&Inserisci");
  Voce(inserisci, {"mnuImmagineInsSez", "&Sezione", 0, "", 0}, [this] { Zoom(14); });
  // Rectangular and polygonal are two flags for one choice, so both are written together. Choosing
  // a shape does not start the tool; the item above does that with 14.
  Voce(inserisci, {"mnuImmagineInsRett", ">    Rettangolare", 0, "", 1}, [this, &d] {
    d.SezioneRettangolare = true;
    d.SezionePoligonale = false;
    AggiornaMenuImmagine();
  });
  Voce(inserisci, {"mnuImmagineInsPolig", ">    Poligonale", 0, "", 0}, [this, &d] {
    d.SezioneRettangolare = false;
    d.SezionePoligonale = true;
    AggiornaMenuImmagine();
  });
  Voce(inserisci, {"mnuImmagineInsP", ">    fra Punti qualsiasi", 0, "", 1}, [this, &d] {
    d.InserisciFraPunti = true;
    d.InserisciFraVertici = false;
    AggiornaMenuImmagine();
  });
  Voce(inserisci, {"mnuImmagineInsV", ">    fra Vertici", 0, "", 0}, [this, &d] {
    d.InserisciFraPunti = false;
    d.InserisciFraVertici = true;
    AggiornaMenuImmagine();
  });
  Voce(immagine, {"mnuImmagineSelFin", "Seleziona: Fin&estra", 0, "Seleziona", 0}, [this] { Zoom(15); });
  Voce(immagine, {"mnuImmagineSelSing", ">    Singola", 0, "", 0}, [this] { Zoom(16); });
  Voce(immagine, {"mnuImmagineDesel", "Desele&ziona", 0, "Deseleziona"}, [this] { Zoom(17); });
  VociUscita(immagine);

  MenuSposta();

  const VoceGrafica animazioni[] = {{"mnuAnimazioneAllineamenti", "&Allineamenti", 0, "", 0},
                                    {"mnuAnimazioneDirezioni", "Direzioni &X / Y", 0, "", 0},
                                    {"mnuAnimazioneVerso", "&Verso", 0, "", 0},
                                    {"mnuAnimazionePiani", "&Spostamento tra piani", 0, "", 0},
                                    {"mnuAnimazioneSismica", "&Direzione Sismica", 0, "", 0},
                                    {"mnuAnimazioneStatiLimite", "Stati &Limite Elast.-Fess.-Ult. (Por)", 0, "", 0}};
  GanciAnimazione ganci;
  ganci.ridisegna = [this] {
    ControlloMenu();
    Mostra();
  };
  ganci.blocca = [this](bool inCorso) { AbilitaMenu(!inCorso); };
  MenuAnimazione(animazioni, std::move(ganci));

  MenuFinestra();
  MenuGuida();
  AggiornaMenuImmagine();
}

void FinestraPianta::CostruisciBarraLaterale() {
  for (const VoceBarraLaterale& p : kPulsanti) {
    if (p.indice == 0) {
      barra_->addSeparator();
      continue;
    }
    QAction* a = barra_->addAction(QString::fromUtf8(p.etichetta));
    a->setObjectName(QStringLiteral("Toolbar2D%1").arg(p.indice));
    a->setToolTip(QString::fromUtf8(p.suggerimento));
    a->setCheckable(p.spunta);
    // triggered fires on a click but not on setChecked, so AggiornaToolbar2d can set the checks
    // without running a command.
    connect(a, &QAction::triggered, this, [this, i = p.indice] { PremiPulsanteLaterale(i); });
    if (QWidget* w = barra_->widgetForAction(a)) {
      // Mouse tracking delivers moves with no button pressed; the filter hands them to
      // eventFilter, which shows the hint.
      w->setMouseTracking(true);
      w->installEventFilter(this);
    }
  }
}

// A number without a button, such as 3, matches no name and gives null, which callers must test.
QAction* FinestraPianta::PulsanteLaterale(int indice) const {
  for (QAction* a : barra_->actions())
    if (a->objectName() == QStringLiteral("Toolbar2D%1").arg(indice)) return a;
  return nullptr;
}

// The filter merely watches: the base class still decides whether the event goes on, so showing a
// hint does not swallow it.
bool FinestraPianta::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::Enter || evento->type() == QEvent::MouseMove)
    if (auto* b = qobject_cast<QToolButton*>(oggetto)) SuggerimentoPulsante(b->defaultAction());
  return FinestraDisegno::eventFilter(oggetto, evento);
}

void FinestraPianta::SuggerimentoPulsante(QAction* a) {
  if (!a) return;
  // A disabled button clears the status bar, so the hint of the previous button does not linger.
  if (a->toolTip().isEmpty() || !a->isEnabled()) {
    PulisciBarraDiStato();
    return;
  }
  const std::string testo = " " + a->toolTip().toStdString() + " ";
  if (a->isCheckable()) S().UI().BarraDiStato(testo, 1, Colore::Bianco, a->isChecked());
  else S().UI().BarraDiStato(testo, Colore::Nero, Colore::Bianco, false);
}

bool FinestraPianta::CoordinateVisibili() const { return c_.disegno->MostraCoordinate; }

void FinestraPianta::AggiornaVistaMotore() {
  // AggiornaVista receives no window, so the active one has to be set in the drawing state
  // beforehand.
  D().FinestraGraficaAttiva = Grafica();
  AggiornaVista(S(), D());
}

void FinestraPianta::AggiornaMenuImmagine() {
  const StatoDisegno& d = D();
  // A distance kind is ticked only while a distance is being measured: with MisuraDistanza false
  // and DistanzaFraPunti still true, none of the three gets a tick.
  const std::pair<const char*, bool> voci[] = {
      {"mnuImmagineZoomFinestra", d.ZoomFinestra2D},
      {"mnuImmaginePanSposta", d.PanSpostamento2D},
      {"mnuImmaginePanOrto", d.PanOrtogonale2D},
      {"mnuImmaginePanTR", d.PanTempoReale2D},
      {"mnuImmagineAutoPan", d.PanAutomatico},
      {"mnuImmagineDistP", d.MisuraDistanza && d.DistanzaFraPunti},
      {"mnuImmagineDistG", d.MisuraDistanza && d.DistanzaFraBaricentri},
      {"mnuImmagineDistV", d.MisuraDistanza && d.DistanzaFraVertici},
      {"mnuImmagineDistOrto", d.DistanzaOrtogonale},
      {"mnuImmagineArea", d.MisuraArea},
      {"mnuImmagineInsSez", d.InserisciSezione},
      {"mnuImmagineInsRett", d.SezioneRettangolare},
      {"mnuImmagineInsPolig", d.SezionePoligonale},
      {"mnuImmagineInsP", d.InserisciFraPunti},
      {"mnuImmagineInsV", d.InserisciFraVertici},
      {"mnuImmagineSelFin", d.SelezioneFinestra},
      {"mnuImmagineSelSing", d.SelezioneSingola},
  };
  Spunta(voci);
}

void FinestraPianta::AggiornaToolbar2d() {
  const StatoDisegno& d = D();
  const std::pair<int, bool> stati[] = {
      {9, d.SezioniReali}, {10, d.DisegnaVertici}, {11, d.MostraCoordinate}, {12, S().Disegno.OpzioniDisegno(29)}};
  for (const auto& [indice, premuto] : stati)
    if (QAction* a = PulsanteLaterale(indice)) a->setChecked(premuto);
}

// Numbers outside 10 to 17 are ignored. Number 15 starts SelezioneMenu, a different tool from the
// one the SelezionaFinestra procedure starts.
void FinestraPianta::ComandoImmagine(int comando) {
  using T = StrumentiPianta::Strumento;
  switch (comando) {
    case 10: AttivaStrumento(T::DistanzaPunti); break;
    case 11: AttivaStrumento(T::DistanzaBaricentri); break;
    case 12: AttivaStrumento(T::DistanzaVertici); break;
    case 13: AttivaStrumento(T::Area); break;
    case 14: AttivaStrumento(T::Sezione); break;
    case 15: AttivaStrumento(T::SelezioneMenu); break;
    case 16: AttivaStrumento(T::SelezionaSingola); break;
    case 17: Deseleziona(); break;
    default: break;
  }
}

void FinestraPianta::SelezionaFinestra() { strumenti_->Attiva(StrumentiPianta::Strumento::SelezionaFinestra); }

void FinestraPianta::SelezionaSingola() { strumenti_->Attiva(StrumentiPianta::Strumento::SelezionaSingola); }

// Selection marks sit in the model itself, so after clearing them both drawings need an update;
// the 3D one is skipped when its window is closed.
void FinestraPianta::Deseleziona() {
  Sessione& s = S();
  StatoDisegno& d = D();
  for (Parete& p : s.modello.Pareti) p.Selezionato = false;
  for (Fondazione& f : s.modello.Fondazioni) f.Selezionato = false;
  for (Solaio& x : s.modello.Solai) x.Selezionato = false;
  if (s.Finestre().StatiFinestre(FinGrafica3D).Aperta) AggiornaGrafica3D(s, d);
  AggiornaGrafica2D(s, d);
}

void FinestraPianta::AggiornaGrigliaSolai(const std::string& testo) {
  auto* solai = dynamic_cast<FinestraSolai*>(c_.aperta ? c_.aperta(FinSolai) : nullptr);
  if (!solai) return;
  // One is taken off the current row: with RigaCorrente at 3 the logic gets row 2.
  solai->Logica().MostraMaglia(S().Finestre().PosizioneSolai.RigaCorrente - 1, testo);
  solai->GrigliaDati().AggiornaCelle();
}

void FinestraPianta::PremiPulsanteLaterale(int indice) {
  Sessione& s = S();
  StatoDisegno& d = D();
  switch (indice) {
    case 1: strumenti_->InizioSolaio(); return;
    case 2: strumenti_->FineSolaio(); return;
    case 4:
    case 5: strumenti_->SezioneDaPulsante(indice == 5); return;
    case 7: Informazioni(); return;
    case 9:
    case 10:
    case 11:
    case 12: {
      const int16_t codice = CommutaPulsanteLaterale(s, d, indice);
      // Qt has already toggled the clicked button. Rereading the flags before looking at the code
      // puts it back when the command left its flag unchanged.
      AggiornaToolbar2d();
      if (codice != 0) {
        MostraCodice(s, codice);
        return;
      }
      // The grid goes through the engine's view update. The others need the controls laid out
      // again, as the coordinates label may appear or vanish, and then a redraw.
      if (indice == 12) {
        AggiornaVistaMotore();
      } else {
        PosizionaControlli();
        Mostra();
      }
      return;
    }
    default: return;
  }
}

void FinestraPianta::Informazioni() {
  Sessione& s = S();
  // Data drawings write their chapters again at each request. The others do so once: a second
  // request finds CapitoliRelazioneScritti true and goes straight to the window.
  if (DisegnoDati(s.Disegno.TipoDisegno2D)) {
    ScriviCapitoliRelazione(s, 6);
  } else if (!s.CapitoliRelazioneScritti) {
    ScriviCapitoliRelazione(s, -1);
    s.CapitoliRelazioneScritti = true;
  }
  // The report is closed, renamed and opened again in this order, so the window that opens finds
  // the new name already set.
  if (c_.chiudi) c_.chiudi(FinRelazione);
  s.NomeRelazione = kModoCapitoli;
  MostraFinestra(FinRelazione);
}

void FinestraPianta::CommutaBarra() {
  QAction* a = Azione(QStringLiteral("mnuOpzioniStrumenti"));
  // If the menu item cannot be found the bar is hidden. The layout comes afterwards because it has
  // to see the new visibility.
  barra_->setVisible(a && a->isChecked());
  PosizionaControlli();
  immagine_->Superficie().Cls();
  Mostra();
}

// Only the sign of the rotation counts: 120 passes true, while -120 and 0 pass false. The active
// window is set first because the zoom call is not given one.
void FinestraPianta::MouseWheel2d(int rotazione) {
  D().FinestraGraficaAttiva = Grafica();
  IngrandisciRiduci(S(), D(), rotazione >= 1);
}

}  // namespace rasolt
