#include "drawwin/finestra_vista3d.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

#include "drawing/aggiornamento.h"
#include "drawing/tipi_disegno.h"
#include "drawing/uscita/salva_immagine.h"
#include "drawing/ui/casella_numerica.h"
#include "drawing/vista.h"
#include "drawwin/comandi_pianta.h"
#include "drawwin/dialogo_tipo_disegno.h"
#include "model/finestre.h"
#include "model/impostazioni.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/twips.h"
#include "shell/comandi/documenti.h"
#include "shell/documenti_qt.h"

namespace rasolt {

namespace {

constexpr int Ctrl(int k) { return static_cast<int>(Qt::CTRL) | k; }

// The view boxes: label, tooltip, text at design.
struct VoceCasella {
  const char* etichetta;
  const char* suggerimento;
};
constexpr VoceCasella kCaselle[] = {
    {" \u03b1\u00b0 :", "Angolo del Punto di Vista"},
    {" H (m) :", "Altezza del Punto di Vista"},
    {" d (m) :", "Distanza del Punto di Vista"},
    {" E (%) :", "Esplosione (separazione dei piani)"},
};

// The types on which the elevation view gives way to the saved view point at a type change.
bool SenzaProspetto(int16_t t) {
  return Tra(t, 27, 29) || Tra(t, 32, 34) || t == 37 || Tra(t, 45, 49) || Tra(t, 58, 60);
}

}  // namespace

// What the mouse tools ask of the window.
class FinestraVista3D::Ambiente : public AmbienteStrumenti {
 public:
  explicit Ambiente(FinestraVista3D& f) : f_(f) {}
  void PrendiFuoco() override {
    if (f_.c_.mostra) f_.c_.mostra(kNumero);
  }
  void Cursore(const std::string& file) override {
    if (file == cursore_) return;
    cursore_ = file;
    f_.immagine_->setCursor(file.empty() ? QCursor(Qt::ArrowCursor) : f_.CursoreFile(file));
  }
  void AggiornaStrumenti() override {
    f_.AggiornaMenuImmagine();
    if (f_.c_.aggiornaBarre) f_.c_.aggiornaBarre();
    if (f_.c_.aggiornaNavigatore) f_.c_.aggiornaNavigatore();
  }
  bool FinestraAperta(int numero) const override { return f_.c_.aperta && f_.c_.aperta(numero); }

 private:
  FinestraVista3D& f_;
  std::string cursore_;
};

FinestraVista3D::FinestraVista3D(ContestoGrafica contesto)
    : FinestraDisegno(kNumero, std::move(contesto)), ambiente_(std::make_unique<Ambiente>(*this)),
      strumenti_(std::make_unique<StrumentiPianta>(S(), D(), *ambiente_, kFinestra3D)) {
  setWindowTitle(QStringLiteral("Grafica 3D"));
  const double tpp = TwipsPerPixel(this);
  resize(Pixel(6168, tpp), Pixel(4332, tpp));
  // No side toolbar and no coordinates here.
  barra_->hide();
  CostruisciIntestazione();
  CostruisciMenu();
  RegistraProcedure();
  immagine_->Rotellina = [this](int rotazione, const EventoPuntatore& e) {
    MouseWheel3d(static_cast<int16_t>((e.tasti & 1 ? 4 : 0) | (e.tasti & 2 ? 8 : 0)), rotazione);
  };
  immagine_->Premuto = [this](const EventoPuntatore& e) { Esegui([&] { strumenti_->Premuto(e); }); };
  immagine_->Mosso = [this](const EventoPuntatore& e) { Esegui([&] { strumenti_->Mosso(e); }); };
  immagine_->Rilasciato = [this](const EventoPuntatore& e) { Esegui([&] { strumenti_->Rilasciato(e); }); };
  // Load: the materials of floor 1, the angle box in use, the view point into the boxes and
  // kept, to come back when the window closes.
  Sessione& s = S();
  s.PianoGrafica3D = 1;
  s.Disegno.TipoDisegno3D = 41;
  vista_.CasellaVistaAttiva = CasellaAngolo;
  AggiornaPulsantiVista();
  PosizionaControlli();
  PuntoDiVista();
  chkGlobale_->setChecked(D().VistaGlobale3D);
  caselle_[CasellaEsploso - 1]->setEnabled(D().VistaGlobale3D);
  Azione(QStringLiteral("mnuAnimazioneEsplosione"))->setEnabled(D().VistaGlobale3D);
  SalvaVista(D(), vista_);
  ControlloMenu();
  ColoriImmagine();
  caricamento_ = false;
}

FinestraVista3D::~FinestraVista3D() {
  // Closed without its close event (the program ending): the view point still comes back.
  if (!scaricata_) {
    D().VistaProspetto = false;
    RipristinaVistaSalvata(D(), vista_);
  }
}

std::vector<std::string> FinestraVista3D::Procedure() {
  return {"Show3D",
          "ColorePictureBox3D",
          "ScegliTipoDisegno3D",
          "ScegliParametriDisegno3D",
          "ControlloMenu",
          "AggiornaMenuImmagine",
          "mnuImmagineCopia_Click",
          "Legenda3D",
          "ConvertiScalaGrigi",
          "PosizionaControlli",
          "AbilitaMenu",
          "SalvaFileBMP",
          "SalvaFileDXF",
          "AggiornaPulsantiVista",
          "ControlloCoordinate",
          "ControlloAnimazione",
          "PuntoDiVista",
          "ImmagineProspetto",
          "ImpostaProspetto",
          "mnuOpzioniVistaAssonometria_Click",
          "mnuOpzioniVistaProspettiva_Click",
          "ImpostaVistaStandard",
          "DisattivaAnimazione"};
}

InsiemiAbilitati FinestraVista3D::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = {15, 16, 17, 22, 24, 25, 26, 27, 28, 29, 30, 31};
  a.Modifica = {4, 6, 7, 29};
  a.GestioneFinestre = {1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19};
  a.Varie = {11, 12, 13};
  return a;
}

void FinestraVista3D::RegistraProcedure() {
  RegistraProcedura("Show3D", [this](int) { Show3D(); });
  RegistraProcedura("ColorePictureBox3D", [this](int) { ColoriImmagine(); });
  RegistraProcedura("ScegliTipoDisegno3D", [this](int) { ScegliTipoDisegno3D(); });
  RegistraProcedura("ScegliParametriDisegno3D", [this](int scegli) { ScegliParametriDisegno3D(scegli != 0); });
  RegistraProcedura("ControlloMenu", [this](int) { ControlloMenu(); });
  RegistraProcedura("AggiornaMenuImmagine", [this](int) { AggiornaMenuImmagine(); });
  RegistraProcedura("mnuImmagineCopia_Click", [this](int) { CopiaImmagine(); });
  RegistraProcedura("Legenda3D", [this](int) { Legenda3D(); });
  RegistraProcedura("ConvertiScalaGrigi", [this](int) { ConvertiScalaGrigi(); });
  RegistraProcedura("PosizionaControlli", [this](int) { PosizionaControlli(); });
  RegistraProcedura("AbilitaMenu", [this](int abilita) { AbilitaMenu(abilita != 0); });
  RegistraProcedura("SalvaFileBMP", [this](int) {
    D().FinestraGraficaAttiva = Grafica();
    SalvaFileBMP(S(), D());
  });
  RegistraProcedura("SalvaFileDXF", [this](int) {
    D().FinestraGraficaAttiva = Grafica();
    SalvaFileDXF(S(), D());
  });
  RegistraProcedura("AggiornaPulsantiVista", [this](int) { AggiornaPulsantiVista(); });
  RegistraProcedura("ControlloCoordinate", [this](int abilita) { ControlloCoordinate(abilita != 0); });
  RegistraProcedura("ControlloAnimazione", [this](int) { ControlloAnimazione(); });
  RegistraProcedura("PuntoDiVista", [this](int) { PuntoDiVista(); });
  RegistraProcedura("ImmagineProspetto", [this](int) { ImmagineProspetto(); });
  RegistraProcedura("ImpostaProspetto", [this](int) {
    bool pareti = false, fondazioni = false;
    rasolt::ImpostaProspetto(S(), D(), pareti, fondazioni);
  });
  RegistraProcedura("mnuOpzioniVistaAssonometria_Click", [this](int) { Proiezione(0); });
  RegistraProcedura("mnuOpzioniVistaProspettiva_Click", [this](int) { Proiezione(1); });
  RegistraProcedura("ImpostaVistaStandard", [this](int) { VistaStandard(); });
  RegistraProcedura("DisattivaAnimazione", [this](int) { animazione_->Ferma(); });
}

void FinestraVista3D::CostruisciIntestazione() {
  intestazione_ = new QWidget(this);
  QFont carattere = font();
  carattere.setPointSizeF(8);
  intestazione_->setFont(carattere);
  auto* riga = new QHBoxLayout(intestazione_);
  riga->setContentsMargins(4, 1, 4, 1);
  riga->setSpacing(2);

  // The up-down: two arrows one above the other.
  auto* frecce = new QWidget(intestazione_);
  auto* colonna = new QVBoxLayout(frecce);
  colonna->setContentsMargins(0, 0, 0, 0);
  colonna->setSpacing(0);
  const QFontMetrics m(carattere);
  const int h = m.height() + 6;
  for (QToolButton** b : {&su_, &giu_}) {
    *b = new QToolButton(frecce);
    (*b)->setArrowType(b == &su_ ? Qt::UpArrow : Qt::DownArrow);
    (*b)->setAutoRepeat(true);
    (*b)->setFixedSize(16, h / 2);
    (*b)->setToolTip(QStringLiteral("Variazione del Punto di Vista"));
    (*b)->setFocusPolicy(Qt::NoFocus);
    colonna->addWidget(*b);
  }
  frecce->setObjectName(QStringLiteral("updownVista"));
  connect(su_, &QToolButton::clicked, this, [this] { SuGiu(true); });
  connect(giu_, &QToolButton::clicked, this, [this] { SuGiu(false); });
  riga->addWidget(frecce);

  const int larghezza = m.horizontalAdvance(QStringLiteral("-2000")) + 10;
  const char* nomi[] = {"txtAngolo", "txtAltezza", "txtDistanza", "txtEsploso"};
  for (int16_t k = CasellaAngolo; k <= CasellaEsploso; ++k) {
    const VoceCasella& v = kCaselle[k - 1];
    auto* etichetta = new QLabel(QString::fromUtf8(v.etichetta), intestazione_);
    riga->addWidget(etichetta);
    auto* c = new CasellaNumerica(intestazione_);
    c->setObjectName(QString::fromUtf8(nomi[k - 1]));
    c->setToolTip(QString::fromUtf8(v.suggerimento));
    c->setFixedSize(larghezza, h);
    c->setAlignment(Qt::AlignRight);
    c->setMaxLength(static_cast<int>(LunghezzaCasellaVista(k)));
    c->Ammesso = [k](char ch, std::size_t lunghezza, bool selezione) { return TastoCasellaVista(k, ch, lunghezza, selezione); };
    c->SuInvio = [this, k, c] {
      const EsitoCasellaVista e = InvioCasellaVista(D(), k, c->Testo());
      c->ImpostaTesto(e.testo);
      if (e.accettato) Show3D();
    };
    c->SuUscita = [this, k, c] {
      // Closing or loading: the boxes no longer change the view.
      if (caricamento_ || scaricata_) return;
      const EsitoCasellaVista e = UscitaCasellaVista(D(), k, c->Testo());
      c->ImpostaTesto(e.testo);
      if (e.accettato) Show3D();
    };
    c->SuEsc = [this, k, c] { c->ImpostaTesto(TestoCasellaVista(D(), k)); };
    c->installEventFilter(this);
    caselle_[k - 1] = c;
    riga->addWidget(c);
  }
  chkGlobale_ = new QCheckBox(QStringLiteral("G."), intestazione_);
  chkGlobale_->setObjectName(QStringLiteral("chkGlobale"));
  chkGlobale_->setToolTip(QStringLiteral("Vista Globale o Parziale"));
  connect(chkGlobale_, &QCheckBox::clicked, this, [this](bool globale) { CommutaGlobale(globale); });
  riga->addSpacing(6);
  riga->addWidget(chkGlobale_);
  riga->addStretch(1);
}

int FinestraVista3D::SopraImmagine() const {
  const int progetto = Pixel(270, TwipsPerPixel(this));
  return std::max(progetto, intestazione_ ? intestazione_->sizeHint().height() : 0);
}

void FinestraVista3D::PosizionaIntestazione(int larghezza) {
  if (!intestazione_) return;
  const int h = SopraImmagine();
  intestazione_->setGeometry(0, 0, larghezza, h);
  // The "not activated" label sits in the row, after "G.".
  const int x = chkGlobale_->geometry().right() + 12;
  lblNonAttivata_->move(x, std::max(0, (h - lblNonAttivata_->height()) / 2));
  lblNonAttivata_->raise();
}

CasellaNumerica* FinestraVista3D::Casella(int16_t casella) const {
  return casella >= CasellaAngolo && casella <= CasellaEsploso ? caselle_[casella - 1] : nullptr;
}

void FinestraVista3D::Casella(int16_t casella, const std::string& testo) {
  if (CasellaNumerica* c = Casella(casella)) {
    c->ImpostaTesto(testo);
    c->repaint();
  }
}

void FinestraVista3D::CostruisciMenu() {
  Sessione& s = S();
  StatoDisegno& d = D();
  const auto sotto = [](QMenu* m, const char* titolo) { return m->addMenu(QString::fromUtf8(titolo)); };

  MenuFile(0);

  QMenu* opzioni = MenuDi("mnuOpzioni", "&Opzioni");
  Voce(opzioni, {"mnuOpzioniTipo", "&Tipo di Disegno...", Qt::Key_F12, "TipoDisegno"}, [this] { ScegliTipoDisegno3D(); });
  QAction* parametri = Voce(opzioni, {"mnuOpzioniParametri", "Parametri di &Disegno...", Qt::Key_F11, "ParametriDisegno"},
                            [this] { ScegliParametriDisegno3D(true); });
  parametri->setEnabled(static_cast<bool>(c_.parametri));
  Voce(opzioni, {"mnuOpzioniParametriStandard", "Parametri di Disegno &Standard"}, [this, &s, &d] {
    LeggiParametriDisegno(s);
    s.ProgettoModificato = true;
    AdeguaTipoDisegno(s, d, s.Disegno.TipoDisegno3D);
    ColoriImmagine();
    Show3D();
  });
  opzioni->addSeparator();
  Voce(opzioni, {"mnuOpzioniVistaStandard", "Punto di &Vista (o Direzione di proiezione) Standard"},
       [this] { VistaStandard(); });
  Voce(opzioni, {"mnuOpzioniVistaAssonometria", "Tipo di Proiezione 3D: Assonometria", 0, "", d.Prospettiva3D == 0 ? 3 : 2},
       [this] { Proiezione(0); });
  Voce(opzioni, {"mnuOpzioniVistaProspettiva", ">    Prospettiva", 0, "", d.Prospettiva3D == 1 ? 3 : 2},
       [this] { Proiezione(1); });
  opzioni->addSeparator();
  Voce(opzioni, {"mnuOpzioniDir", "&Cambia Direzione", Qt::Key_F9, "CambiaDirezione"}, [this, &s] {
    s.Disegno.DirezioneSismicaX = !s.Disegno.DirezioneSismicaX;
    D().FinestraGraficaAttiva = Grafica();
    AggiornaVista(S(), D());
  });
  Voce(opzioni, {"mnuOpzioniVerso", "Cambia V&erso", Ctrl(Qt::Key_F9)}, [this, &s, &d] {
    if (!CambiaVerso(s, d, Grafica())) return;
    d.FinestraGraficaAttiva = Grafica();
    AggiornaVista(s, d);
  });

  QMenu* immagine = MenuDi("mnuImmagine", "&Immagine");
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
  Voce(immagine, {"mnuImmagineProspetto", "Prospet&to", 0, "", 0}, [this] { ImmagineProspetto(); });
  immagine->addSeparator();
  Voce(immagine, {"mnuImmagineGrigi", "&Scala di grigi", 0, "GreyScale"}, [this] { ConvertiScalaGrigi(); });
  Voce(immagine, {"mnuImmagineCopia", "&Copia negli Appunti", Ctrl(Qt::Key_C), "Copy"}, [this] { CopiaImmagine(); });
  immagine->addSeparator();
  Voce(immagine, {"mnuImmagineSalvaBMP", "Salva su file &BMP...", 0, "SalvaBmp"}, [this] { EseguiProcedura("SalvaFileBMP"); });
  Voce(immagine, {"mnuImmagineElaboraBMP", ">    elaborazione files BMP...", 0, "Paint"},
       [&s] { ApriImmagineBMP(s, ApritoreDesktop()); });
  Voce(immagine, {"mnuImmagineSalvaDXF", "Salva su file &DXF...", 0, "SalvaDxf"}, [this] { EseguiProcedura("SalvaFileDXF"); });
  Voce(immagine, {"mnuImmagineElaboraDXF", ">    elaborazione files DXF...", 0, "Dxf"},
       [&s] { ApriDisegnoDXF(s, ApritoreDesktop()); });
  Voce(immagine, {"mnuImmagineScalaDXFOut", "Scala per output su file DXF..."}, [&s, &d] { ImpostaScalaDXF(s, d); });
  Voce(immagine, {"mnuImmagineNomiEstesi", "Nomi di files BMP e DXF estesi", 0, "", d.Finestra3D.NomiEstesi ? 3 : 2},
       [this, &d] { d.Finestra3D.NomiEstesi = Azione(QStringLiteral("mnuImmagineNomiEstesi"))->isChecked(); });

  MenuSposta();

  QMenu* animazione = MenuDi("mnuAnimazione", "&Animazione");
  const VoceGrafica animazioni[] = {{"mnuAnimazioneRotazione", "&Rotazione", 0, "", 0},
                                    {"mnuAnimazioneElevazione", "&Elevazione", 0, "", 0},
                                    {"mnuAnimazioneAllontanamento", "Allontanament&o", 0, "", 0},
                                    {"mnuAnimazioneEsplosione", "E&splosione", 0, "", 0},
                                    {"mnuAnimazioneAllineamenti", "&Allineamenti", 0, "", 0},
                                    {"mnuAnimazioneDirezioni", "&Direzioni X / Y", 0, "", 0},
                                    {"mnuAnimazioneVerso", "&Verso", 0, "", 0},
                                    {"mnuAnimazioneStatiLimite", "Stati &Limite Elast.-Fess.-Ult. (Por)", 0, "", 0},
                                    {"mnuAnimazioneCinematismo", "&Cinematismo", 0, "", 0}};
  std::vector<QAction*> voci;
  for (int16_t k = 1; const VoceGrafica& v : animazioni)
    voci.push_back(Voce(animazione, v, [this, voce = k++] { animazione_->Scegli(voce); }));
  GanciAnimazione ganci;
  ganci.ridisegna = [this] { Show3D(); };
  ganci.blocca = [this](bool inCorso) {
    AbilitaMenu(!inCorso);
    ControlloAnimazione();
  };
  // The view items act on their box, which turns yellow.
  ganci.primaDellaScelta = [this](int16_t voce) {
    if (voce < Animazione3DRotazione || voce > Animazione3DEsplosione) return;
    vista_.CasellaVistaAttiva = voce;
    AggiornaPulsantiVista();
  };
  ganci.dopoPasso = [this](const Animazione& a) {
    if (a.voce >= Animazione3DRotazione && a.voce <= Animazione3DEsplosione)
      Casella(a.voce, TestoCasellaVista(D(), a.voce));
  };
  animazione_ = std::make_unique<AnimazioneFinestra>(s, d, kFinestra3D, std::move(ganci));
  animazione_->ImpostaVoci(std::move(voci));

  MenuFinestra();
  MenuGuida();
  AggiornaMenuImmagine();
}

void FinestraVista3D::AggiornaMenuImmagine() {
  const StatoDisegno& d = D();
  const std::pair<const char*, bool> voci[] = {
      {"mnuImmagineZoomFinestra", d.ZoomFinestra3D},
      {"mnuImmaginePanSposta", d.PanSpostamento3D},
      {"mnuImmaginePanOrto", d.PanOrtogonale3D},
      {"mnuImmaginePanTR", d.PanTempoReale3D},
      {"mnuImmagineProspetto", d.VistaProspetto},
  };
  for (const auto& [nome, spunta] : voci)
    if (QAction* a = Azione(QString::fromUtf8(nome))) a->setChecked(spunta);
}

void FinestraVista3D::AbilitaMenu(bool abilita) {
  for (const char* nome : {"mnuOpzioni", "mnuImmagine", "mnuSposta", "mnuFinestra", "mnuGuida"})
    for (QMenu* m : Menu())
      if (m->objectName() == QLatin1String(nome)) m->setEnabled(abilita);
}

void FinestraVista3D::AggiornaPulsantiVista() {
  const int16_t attiva = vista_.CasellaVistaAttiva;
  if (attiva < CasellaAngolo || attiva > CasellaEsploso) return;
  for (int16_t k = CasellaAngolo; k <= CasellaEsploso; ++k)
    caselle_[k - 1]->setStyleSheet(k == attiva ? QStringLiteral("QLineEdit { background: #ffff00; color: black; }")
                                               : QStringLiteral("QLineEdit { background: white; color: black; }"));
}

void FinestraVista3D::ControlloCoordinate(bool abilitato) {
  for (int16_t k : {CasellaAngolo, CasellaAltezza, CasellaDistanza}) caselle_[k - 1]->setEnabled(abilitato);
}

void FinestraVista3D::ControlloAnimazione() {
  const bool ferma = !D().AnimazioneInCorso;
  AggiornaPulsantiVista();
  ControlloCoordinate(ferma);
  // The explosion box also waits for the global view.
  caselle_[CasellaEsploso - 1]->setEnabled(ferma && D().VistaGlobale3D);
  chkGlobale_->setEnabled(ferma);
  su_->setEnabled(ferma);
  giu_->setEnabled(ferma);
}

void FinestraVista3D::PuntoDiVista() {
  for (int16_t k = CasellaAngolo; k <= CasellaEsploso; ++k) Casella(k, TestoCasellaVista(D(), k));
}

void FinestraVista3D::SuGiu(bool su) {
  const int16_t k = vista_.CasellaVistaAttiva;
  CasellaNumerica* c = Casella(k);
  if (!c) return;
  std::string testo = c->Testo();
  if (!SuGiuVista(S(), D(), k, su, testo)) return;
  Casella(k, testo);
  Show3D();
}

void FinestraVista3D::MouseWheel3d(int16_t tasti, int rotazione) {
  const int16_t r = static_cast<int16_t>(std::clamp(rotazione, -32768, 32767));
  const int16_t casella = RotellaVista3D(S(), D(), tasti, r);
  if (casella <= 0) return;
  Casella(casella, TestoCasellaVista(D(), casella));
  Show3D();
}

void FinestraVista3D::ImmagineProspetto() {
  bool pareti = false, fondazioni = false;
  StatoDisegno& d = D();
  d.FinestraGraficaAttiva = Grafica();
  if (!CommutaProspetto(S(), d, vista_, pareti, fondazioni)) {
    AggiornaMenuImmagine();
    return;
  }
  if (c_.aggiornaBarre) c_.aggiornaBarre();
  AggiornaMenuImmagine();
  for (QMenu* m : Menu())
    if (m->objectName() == QLatin1String("mnuAnimazione")) m->setEnabled(!d.VistaProspetto);
  ControlloCoordinate(!d.VistaProspetto);
  immagine_->Superficie().Cls();
  Show3D();
}

void FinestraVista3D::ProspettoSpento() {
  D().VistaProspetto = false;
  if (c_.aggiornaBarre) c_.aggiornaBarre();
  AggiornaMenuImmagine();
  for (QMenu* m : Menu())
    if (m->objectName() == QLatin1String("mnuAnimazione")) m->setEnabled(true);
  ControlloCoordinate(true);
}

void FinestraVista3D::Proiezione(int16_t prospettiva) {
  D().Prospettiva3D = prospettiva;
  Azione(QStringLiteral("mnuOpzioniVistaAssonometria"))->setChecked(prospettiva == 0);
  Azione(QStringLiteral("mnuOpzioniVistaProspettiva"))->setChecked(prospettiva == 1);
  Show3D();
}

void FinestraVista3D::VistaStandard() {
  VistaStandard3D(D());
  ProspettoSpento();
  PuntoDiVista();
  Show3D();
}

void FinestraVista3D::CommutaGlobale(bool globale) {
  D().VistaGlobale3D = globale;
  chkGlobale_->setChecked(globale);
  caselle_[CasellaEsploso - 1]->setEnabled(globale);
  Azione(QStringLiteral("mnuAnimazioneEsplosione"))->setEnabled(globale);
  Show3D();
}

void FinestraVista3D::ScegliTipoDisegno3D() {
  Sessione& s = S();
  StatoDisegno& d = D();
  d.FinestraGraficaAttiva = Grafica();
  const int16_t vecchio = s.Disegno.TipoDisegno3D;
  s.CodiceMessaggio = 0;
  if (!ApriSceltaTipoDisegno(window(), s, d, s.Disegno.TipoDisegno3D)) return;
  if (!ApplicaTipoScelto(s, Grafica(), vecchio)) return;
  if (d.VistaProspetto && SenzaProspetto(s.Disegno.TipoDisegno3D)) {
    ProspettoSpento();
    RipristinaVistaSalvata(d, vista_);
    d.Finestra3D.PrefissoTitolo.clear();
  }
  immagine_->Superficie().Cls();
  ControlloMenu();
  Show3D();
}

void FinestraVista3D::ScegliParametriDisegno3D(bool daScegliere) {
  if (daScegliere && c_.parametri) c_.parametri(Grafica());
  ColoriImmagine();
  immagine_->Superficie().Cls();
  Show3D();
}

void FinestraVista3D::Zoom(int comando) {
  Sessione& s = S();
  StatoDisegno& d = D();
  d.FinestraGraficaAttiva = Grafica();
  using T = StrumentiPianta::Strumento;
  switch (comando) {
    case 0: strumenti_->Attiva(T::ZoomFinestra); break;
    case 1:
    case 2:
      if (StoricoZoomVuoto(d.Finestra3D)) return;
      PulisciBarraDiStato();
      RichiamaZoom(s, d, comando == 1);
      break;
    case 3:
    case 4:
      PulisciBarraDiStato();
      IngrandisciRiduci(s, d, comando == 3);
      break;
    // As in the plan: the history is cleared, then the view refitted.
    case 6: d.Finestra3D.IndiceZoom = 0; [[fallthrough]];
    case 5:
      PulisciBarraDiStato();
      OttimizzaVista(s, d);
      break;
    case 7: strumenti_->Attiva(T::Pan); break;
    case 8: strumenti_->Attiva(T::PanOrtogonale); break;
    case 9: strumenti_->Attiva(T::PanTempoReale); break;
    default: break;
  }
}

void FinestraVista3D::Attiva() {
  Sessione& s = S();
  int16_t& tipo = s.Disegno.TipoDisegno3D;
  if ((tipo == 28 || tipo == 33) && s.Disegno.EntrambiMetodi) tipo = 37;
  if (D().VistaProspetto) {
    bool pareti = false, fondazioni = false;
    rasolt::ImpostaProspetto(s, D(), pareti, fondazioni);
  }
}

void FinestraVista3D::Disattiva() {
  StatoDisegno& d = D();
  animazione_->Ferma();
  ControlloCoordinate(!d.VistaProspetto);
  d.FinestraGraficaAttiva = Grafica();
  strumenti_->Termina();
}

void FinestraVista3D::Scarica() {
  if (scaricata_) return;
  scaricata_ = true;
  StatoDisegno& d = D();
  if (animazione_->InCorso()) animazione_->Ferma();
  if (!S().Finestre().StatiFinestre(FinGrafica2D).Aperta && c_.chiudiLegenda) c_.chiudiLegenda();
  d.VistaProspetto = false;
  // The alignment's name leaves the caption with the elevation view.
  d.Finestra3D.PrefissoTitolo.clear();
  if (c_.aggiornaBarre) c_.aggiornaBarre();
  RipristinaVistaSalvata(d, vista_);
}

void FinestraVista3D::closeEvent(QCloseEvent* evento) {
  Scarica();
  FinestraDisegno::closeEvent(evento);
}

bool FinestraVista3D::eventFilter(QObject* oggetto, QEvent* evento) {
  // The focus passed on by boxes being locked for an animation does not move the up-down.
  if (evento->type() == QEvent::FocusIn && !D().AnimazioneInCorso)
    for (int16_t k = CasellaAngolo; k <= CasellaEsploso; ++k)
      if (oggetto == caselle_[k - 1]) {
        vista_.CasellaVistaAttiva = k;
        AggiornaPulsantiVista();
      }
  return FinestraDisegno::eventFilter(oggetto, evento);
}

}  // namespace rasolt
