#include "drawwin/finestra_pianta.h"

#include <QEvent>
#include <QMenu>
#include <QToolButton>

#include "drawing/aggiornamento.h"
#include "drawing/piano_grafica.h"
#include "drawing/tipi_disegno.h"
#include "drawing/uscita/salva_immagine.h"
#include "drawing/vista.h"
#include "drawwin/comandi_pianta.h"
#include "drawwin/dialogo_tipo_disegno.h"
#include "editors/elements/ui/finestra_solai.h"
#include "model/stato_finestre.h"
#include "platform/cartelle.h"
#include "platform/qt/griglia_qt.h"
#include "model/finestre.h"
#include "model/impostazioni.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/servizi_ui.h"
#include "report/finestra_relazione.h"
#include "report/relazione.h"
#include "shell/comandi/documenti.h"
#include "shell/documenti_qt.h"

namespace rasolt {

namespace {

constexpr int Ctrl(int k) { return static_cast<int>(Qt::CTRL) | k; }
constexpr int Maiusc(int k) { return static_cast<int>(Qt::SHIFT) | k; }

// The side toolbar: index, short label, tooltip, check button; 0 a separator.
struct VoceBarraLaterale {
  int indice;
  const char* etichetta;
  const char* suggerimento;
  bool spunta;
};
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

// What the mouse tools ask of the window.
class FinestraPianta::Ambiente : public AmbienteStrumenti {
 public:
  explicit Ambiente(FinestraPianta& f) : f_(f) {}
  void PrendiFuoco() override {
    if (f_.c_.mostra) f_.c_.mostra(kNumero);
  }
  void Cursore(const std::string& file) override {
    if (file == cursore_) return;
    cursore_ = file;
    f_.immagine_->setCursor(file.empty() ? QCursor(Qt::ArrowCursor) : f_.CursoreFile(file));
  }
  void Coordinate(const std::string& testo, bool visibile) override {
    QLabel* l = f_.lblCoordinate_;
    l->setText(QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size())));
    if (l->isVisible() != visibile) f_.PosizionaControlli();
  }
  void AggiornaStrumenti() override {
    f_.AggiornaMenuImmagine();
    if (f_.c_.aggiornaBarre) f_.c_.aggiornaBarre();
    if (f_.c_.aggiornaNavigatore) f_.c_.aggiornaNavigatore();
    f_.AggiornaToolbar2d();
  }
  bool FinestraAperta(int numero) const override { return f_.c_.aperta && f_.c_.aperta(numero); }
  void RicostruisciGriglia(int numero) override {
    if (FinestraFiglia* w = f_.c_.aperta ? f_.c_.aperta(numero) : nullptr) w->EseguiProcedura("RicostruisciGriglia");
  }
  void AggiornaGrigliaSolai(const std::string& testo) override { f_.AggiornaGrigliaSolai(testo); }
  void SegnaVertice(Sessione& s, StatoDisegno& d, const Punto* vertice) override {
    pianta_.Segna(s, d, f_.immagine_->Superficie(), vertice);
  }


 private:
  FinestraPianta& f_;
  std::string cursore_;
  PiantaMemorizzata pianta_;
};

FinestraPianta::FinestraPianta(ContestoGrafica contesto)
    : FinestraDisegno(kNumero, std::move(contesto)), ambiente_(std::make_unique<Ambiente>(*this)),
      strumenti_(std::make_unique<StrumentiPianta>(S(), D(), *ambiente_)) {
  setWindowTitle(QStringLiteral("Grafica 2D"));
  CostruisciMenu();
  CostruisciBarraLaterale();
  RegistraProcedure();
  immagine_->Rotellina = [this](int rotazione, const EventoPuntatore&) { MouseWheel2d(rotazione); };
  immagine_->Premuto = [this](const EventoPuntatore& e) { Esegui([&] { strumenti_->Premuto(e); }); };
  immagine_->Mosso = [this](const EventoPuntatore& e) { Esegui([&] { strumenti_->Mosso(e); }); };
  immagine_->Rilasciato = [this](const EventoPuntatore& e) { Esegui([&] { strumenti_->Rilasciato(e); }); };
  // Load: a new plan window shows the materials of the walls of floor 1.
  Sessione& s = S();
  s.PianoGrafica2D = 1;
  s.Disegno.TipoDisegno2D = 41;
  D().LunghezzaUltimaDistanza = 0;
  D().InizioUltimaDistanza = D().FineUltimaDistanza = Punto{};
  AggiornaToolbar2d();
  PosizionaControlli();
  ControlloMenu();
  ColoriImmagine();
  caricamento_ = false;
}

FinestraPianta::~FinestraPianta() = default;

std::vector<std::string> FinestraPianta::Procedure() {
  return {"Show2D",          "ColorePictureBox2D",      "ScegliTipoDisegno2D", "ScegliParametriDisegno2D",
          "ControlloMenu",   "AggiornaMenuImmagine",    "AggiornaToolbar2d",   "mnuImmagineCopia_Click",
          "Legenda2D",       "ConvertiScalaGrigi",      "PosizionaControlli",  "AbilitaMenu",
          "SalvaFileBMP",    "SalvaFileDXF",            "MouseWheel2d",        "SelezionaFinestra",
          "SelezionaSingola", "mnuImmagineDesel_Click", "DisattivaAnimazione"};
}

InsiemiAbilitati FinestraPianta::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = {15, 16, 17, 22, 24, 25, 26, 27, 28, 29, 30, 31};
  a.Modifica = {4, 6, 7, 8, 9, 10, 29};
  a.GestioneFinestre = {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  a.Varie = {11, 12, 13};
  return a;
}

void FinestraPianta::RegistraProcedure() {
  RegistraProcedura("Show2D", [this](int) { Show2D(); });
  RegistraProcedura("ColorePictureBox2D", [this](int) { ColoriImmagine(); });
  RegistraProcedura("ScegliTipoDisegno2D", [this](int) { ScegliTipoDisegno2D(); });
  RegistraProcedura("ScegliParametriDisegno2D", [this](int scegli) { ScegliParametriDisegno2D(scegli != 0); });
  RegistraProcedura("ControlloMenu", [this](int) { ControlloMenu(); });
  RegistraProcedura("AggiornaMenuImmagine", [this](int) { AggiornaMenuImmagine(); });
  RegistraProcedura("AggiornaToolbar2d", [this](int) { AggiornaToolbar2d(); });
  RegistraProcedura("mnuImmagineCopia_Click", [this](int) { CopiaImmagine(); });
  RegistraProcedura("Legenda2D", [this](int) { Legenda2D(); });
  RegistraProcedura("ConvertiScalaGrigi", [this](int) { ConvertiScalaGrigi(); });
  RegistraProcedura("PosizionaControlli", [this](int) { PosizionaControlli(); });
  RegistraProcedura("AbilitaMenu", [this](int abilita) {
    for (const char* nome : {"mnuOpzioni", "mnuImmagine", "mnuSposta", "mnuFinestra", "mnuGuida"})
      for (QMenu* m : Menu())
        if (m->objectName() == QLatin1String(nome)) m->setEnabled(abilita != 0);
  });
  RegistraProcedura("SalvaFileBMP", [this](int) { SalvaFileBMP(S(), D()); });
  RegistraProcedura("SalvaFileDXF", [this](int) { SalvaFileDXF(S(), D()); });
  RegistraProcedura("MouseWheel2d", [this](int rotazione) { MouseWheel2d(rotazione); });
  RegistraProcedura("SelezionaFinestra", [this](int) { SelezionaFinestra(); });
  RegistraProcedura("SelezionaSingola", [this](int) { SelezionaSingola(); });
  RegistraProcedura("mnuImmagineDesel_Click", [this](int) { Deseleziona(); });
  RegistraProcedura("DisattivaAnimazione", [this](int) { animazione_->Ferma(); });
}

void FinestraPianta::CostruisciMenu() {
  Sessione& s = S();
  StatoDisegno& d = D();
  const auto menu = [this](const char* nome, const char* titolo) { return MenuDi(nome, titolo); };
  const auto sotto = [this](QMenu* m, const char* titolo) { return m->addMenu(QString::fromUtf8(titolo)); };

  MenuFile(Maiusc(Qt::Key_F12));

  QMenu* opzioni = menu("mnuOpzioni", "&Opzioni");
  Voce(opzioni, {"mnuOpzioniTipo", "&Tipo di Disegno...", Qt::Key_F12, "TipoDisegno"}, [this] { ScegliTipoDisegno2D(); });
  QAction* parametri = Voce(opzioni, {"mnuOpzioniParametri", "Parametri di &Disegno...", Qt::Key_F11, "ParametriDisegno"},
                            [this] { ScegliParametriDisegno2D(true); });
  parametri->setEnabled(static_cast<bool>(c_.parametri));
  Voce(opzioni, {"mnuOpzioniParametriStandard", "Parametri di Disegno &Standard"}, [this, &s, &d] {
    LeggiParametriDisegno(s);
    s.ProgettoModificato = true;
    AdeguaTipoDisegno(s, d, s.Disegno.TipoDisegno2D);
    ColoriImmagine();
    Show2D();
  });
  Voce(opzioni, {"mnuOpzioniDir", "&Cambia Direzione", Qt::Key_F9, "CambiaDirezione"}, [this, &s] {
    s.Disegno.DirezioneSismicaX = !s.Disegno.DirezioneSismicaX;
    AggiornaVistaMotore();
  });
  Voce(opzioni, {"mnuOpzioniVerso", "Cambia V&erso", Ctrl(Qt::Key_F9)}, [this, &s, &d] {
    if (CambiaVerso(s, d)) AggiornaVistaMotore();
  });
  opzioni->addSeparator();
  Voce(opzioni, {"mnuOpzioniStrumenti", "&Barra degli Strumenti", 0, "", 1}, [this] { CommutaBarra(); });

  QMenu* immagine = menu("mnuImmagine", "&Immagine");
  QMenu* zoom = sotto(immagine, "&Zoom");
  Voce(zoom, {"mnuImmagineZoomFinestra", "&Finestra", 0, "ZoomFinestra", 0}, [this] { Zoom(0); });
  Voce(zoom, {"mnuImmaginePrecedente", "&Precedente", 0, "ZoomPrecedente"}, [this] { Zoom(1); });
  Voce(zoom, {"mnuImmagineSuccessivo", "&Successivo"}, [this] { Zoom(2); });
  Voce(zoom, {"mnuImmagineIngrandisci", "&Ingrandisci: Zoom +", 0, "Ingrandisci"}, [this] { Zoom(3); });
  Voce(zoom, {"mnuImmagineRiduci", "&Riduci: Zoom -", 0, "Riduci"}, [this] { Zoom(4); });
  Voce(zoom, {"mnuImmagineOttimizza", "&Tutto: Ottimizza", 0, "Ottimizza"}, [this] { Zoom(5); });
  Voce(zoom, {"mnuImmagineOttimizzaCancella", "Ottimizza e Cancella Zoom precedenti"}, [this] { Zoom(6); });
  QMenu* pan = sotto(immagine, "&Pan");
  Voce(pan, {"mnuImmaginePanSposta", "&Spostamento", 0, "Pan", 0}, [this] { Zoom(7); });
  Voce(pan, {"mnuImmaginePanOrto", "&Ortogonale", 0, "PanOrto|", 0}, [this] { Zoom(8); });
  Voce(pan, {"mnuImmaginePanTR", "Tempo &Reale", 0, "", 0}, [this] { Zoom(9); });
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
  immagine->addSeparator();
  Voce(immagine, {"mnuImmagineGrigi", "&Scala di grigi", 0, "GreyScale"}, [this] { ConvertiScalaGrigi(); });
  Voce(immagine, {"mnuImmagineCopia", "Copia negli Appunti", Ctrl(Qt::Key_C), "Copy"}, [this] { CopiaImmagine(); });
  immagine->addSeparator();
  Voce(immagine, {"mnuImmagineSalvaBMP", "Salva su file &BMP...", 0, "SalvaBmp"}, [&s, &d] { SalvaFileBMP(s, d); });
  Voce(immagine, {"mnuImmagineElaboraBMP", ">    elaborazione files BMP...", 0, "Paint"},
       [&s] { ApriImmagineBMP(s, ApritoreDesktop()); });
  Voce(immagine, {"mnuImmagineSalvaDXF", "Salva su file D&XF...", 0, "SalvaDxf"}, [&s, &d] { SalvaFileDXF(s, d); });
  Voce(immagine, {"mnuImmagineElaboraDXF", ">    elaborazione files DXF...", 0, "Dxf"},
       [&s] { ApriDisegnoDXF(s, ApritoreDesktop()); });
  Voce(immagine, {"mnuImmagineLegendaDXF", "Legenda nel file DXF", 0, "", d.LegendaDxf ? 3 : 2},
       [this, &d] { d.LegendaDxf = Azione(QStringLiteral("mnuImmagineLegendaDXF"))->isChecked(); });
  Voce(immagine, {"mnuImmagineScalaDXFOut", "Scala per output su file DXF..."}, [&s, &d] { ImpostaScalaDXF(s, d); });
  Voce(immagine, {"mnuImmagineQuotaDXF", "Quotatura per DXF", 0, "", d.QuoteDxf ? 3 : 2},
       [this, &d] { d.QuoteDxf = Azione(QStringLiteral("mnuImmagineQuotaDXF"))->isChecked(); });
  Voce(immagine, {"mnuImmagineNomiEstesi", "Nomi di files BMP e DXF estesi", 0, "", d.Finestra2D.NomiEstesi ? 3 : 2},
       [this, &d] { d.Finestra2D.NomiEstesi = Azione(QStringLiteral("mnuImmagineNomiEstesi"))->isChecked(); });

  MenuSposta();

  QMenu* animazione = menu("mnuAnimazione", "&Animazione");
  const VoceGrafica animazioni[] = {{"mnuAnimazioneAllineamenti", "&Allineamenti", 0, "", 0},
                                    {"mnuAnimazioneDirezioni", "Direzioni &X / Y", 0, "", 0},
                                    {"mnuAnimazioneVerso", "&Verso", 0, "", 0},
                                    {"mnuAnimazionePiani", "&Spostamento tra piani", 0, "", 0},
                                    {"mnuAnimazioneSismica", "&Direzione Sismica", 0, "", 0},
                                    {"mnuAnimazioneStatiLimite", "Stati &Limite Elast.-Fess.-Ult. (Por)", 0, "", 0}};
  std::vector<QAction*> voci;
  for (int16_t k = 1; const VoceGrafica& v : animazioni)
    voci.push_back(Voce(animazione, v, [this, voce = k++] { animazione_->Scegli(voce); }));
  GanciAnimazione ganci;
  ganci.ridisegna = [this] {
    ControlloMenu();
    Show2D();
  };
  ganci.blocca = [this](bool inCorso) { EseguiProcedura("AbilitaMenu", inCorso ? 0 : 1); };
  animazione_ = std::make_unique<AnimazioneFinestra>(s, d, kFinestra2D, std::move(ganci));
  animazione_->ImpostaVoci(std::move(voci));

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
    connect(a, &QAction::triggered, this, [this, i = p.indice] { PremiPulsanteLaterale(i); });
    if (QWidget* w = barra_->widgetForAction(a)) {
      w->setMouseTracking(true);
      w->installEventFilter(this);
    }
  }
}

QAction* FinestraPianta::PulsanteLaterale(int indice) const {
  for (QAction* a : barra_->actions())
    if (a->objectName() == QStringLiteral("Toolbar2D%1").arg(indice)) return a;
  return nullptr;
}

bool FinestraPianta::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::Enter || evento->type() == QEvent::MouseMove)
    if (auto* b = qobject_cast<QToolButton*>(oggetto)) SuggerimentoPulsante(b->defaultAction());
  return FinestraDisegno::eventFilter(oggetto, evento);
}

void FinestraPianta::SuggerimentoPulsante(QAction* a) {
  if (!a) return;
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
  D().FinestraGraficaAttiva = Grafica();
  AggiornaVista(S(), D());
}

void FinestraPianta::ScegliTipoDisegno2D() {
  Sessione& s = S();
  StatoDisegno& d = D();
  d.FinestraGraficaAttiva = Grafica();
  const int16_t vecchio = s.Disegno.TipoDisegno2D;
  s.CodiceMessaggio = 0;
  if (!ApriSceltaTipoDisegno(window(), s, d, s.Disegno.TipoDisegno2D)) return;
  if (!ApplicaTipoScelto2D(s, vecchio)) return;
  immagine_->Superficie().Cls();
  ControlloMenu();
  Show2D();
}

void FinestraPianta::ScegliParametriDisegno2D(bool daScegliere) {
  if (daScegliere && c_.parametri) c_.parametri(Grafica());
  ColoriImmagine();
  immagine_->Superficie().Cls();
  Show2D();
}

void FinestraPianta::AggiornaMenuImmagine() {
  const StatoDisegno& d = D();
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
  for (const auto& [nome, spunta] : voci)
    if (QAction* a = Azione(QString::fromUtf8(nome))) a->setChecked(spunta);
}

void FinestraPianta::AggiornaToolbar2d() {
  const StatoDisegno& d = D();
  const std::pair<int, bool> stati[] = {
      {9, d.SezioniReali}, {10, d.DisegnaVertici}, {11, d.MostraCoordinate}, {12, S().Disegno.OpzioniDisegno(29)}};
  for (const auto& [indice, premuto] : stati)
    if (QAction* a = PulsanteLaterale(indice)) a->setChecked(premuto);
}

void FinestraPianta::Legenda2D() { Legenda(); }

void FinestraPianta::Zoom(int comando) {
  Sessione& s = S();
  StatoDisegno& d = D();
  d.FinestraGraficaAttiva = Grafica();
  using T = StrumentiPianta::Strumento;
  // A refused tool leaves the ticks as the flags are (the entry clicked had ticked itself).
  const auto strumento = [this](T t) {
    if (!strumenti_->Attiva(t)) AggiornaMenuImmagine();
  };
  switch (comando) {
    case 0: strumento(T::ZoomFinestra); break;
    case 1:
    case 2:
      if (StoricoZoomVuoto(d.Finestra2D)) return;
      PulisciBarraDiStato();
      RichiamaZoom(s, d, comando == 1);
      break;
    case 3:
    case 4:
      PulisciBarraDiStato();
      IngrandisciRiduci(s, d, comando == 3);
      break;
    case 6: d.Finestra2D.IndiceZoom = 0; [[fallthrough]];
    case 5:
      PulisciBarraDiStato();
      OttimizzaVista(s, d);
      break;
    case 7: strumento(T::Pan); break;
    case 8: strumento(T::PanOrtogonale); break;
    case 9: strumento(T::PanTempoReale); break;
    case 10: strumento(T::DistanzaPunti); break;
    case 11: strumento(T::DistanzaBaricentri); break;
    case 12: strumento(T::DistanzaVertici); break;
    case 13: strumento(T::Area); break;
    case 14: strumento(T::Sezione); break;
    case 15: strumento(T::SelezioneMenu); break;
    case 16: strumento(T::SelezionaSingola); break;
    case 17: Deseleziona(); break;
    default: break;
  }
}

void FinestraPianta::SelezionaFinestra() { strumenti_->Attiva(StrumentiPianta::Strumento::SelezionaFinestra); }

void FinestraPianta::SelezionaSingola() { strumenti_->Attiva(StrumentiPianta::Strumento::SelezionaSingola); }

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
      AggiornaToolbar2d();
      if (codice != 0) {
        MostraCodice(s, codice);
        return;
      }
      if (indice == 12) {
        AggiornaVistaMotore();
      } else {
        PosizionaControlli();
        Show2D();
      }
      return;
    }
    default: return;
  }
}

void FinestraPianta::Informazioni() {
  Sessione& s = S();
  if (DisegnoDati(s.Disegno.TipoDisegno2D)) {
    ScriviCapitoliRelazione(s, 6);
  } else if (!s.CapitoliRelazioneScritti) {
    ScriviCapitoliRelazione(s, -1);
    s.CapitoliRelazioneScritti = true;
  }
  if (c_.chiudi) c_.chiudi(FinRelazione);
  s.NomeRelazione = kModoCapitoli;
  MostraFinestra(FinRelazione);
}

void FinestraPianta::CommutaBarra() {
  QAction* a = Azione(QStringLiteral("mnuOpzioniStrumenti"));
  barra_->setVisible(a && a->isChecked());
  PosizionaControlli();
  immagine_->Superficie().Cls();
  Show2D();
}

void FinestraPianta::MouseWheel2d(int rotazione) {
  D().FinestraGraficaAttiva = Grafica();
  IngrandisciRiduci(S(), D(), rotazione >= 1);
}

void FinestraPianta::Attiva() {
  Sessione& s = S();
  if ((s.Disegno.TipoDisegno2D == 28 || s.Disegno.TipoDisegno2D == 33) && s.Disegno.EntrambiMetodi)
    s.Disegno.TipoDisegno2D = 37;
}

void FinestraPianta::Disattiva() {
  animazione_->Ferma();
  D().FinestraGraficaAttiva = Grafica();
  strumenti_->Termina();
}

}  // namespace rasolt
