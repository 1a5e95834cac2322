/*
 * Lets the user edit a copy of the drawing options on five tabs and writes it back only on
 * confirmation. The constructor takes a snapshot with ApriParametriDisegno, Costruisci builds the
 * controls and registers them in maps and an array by index or name, and Riempi loads the snapshot
 * into them. From then on the widgets hold the edited state: Valori reads them back into a
 * ValoriParametriDisegno, which Applica hands to ConfermaParametri before it asks for a redraw.
 * Riempi and Valori look controls up by key, so both need every page built first. The tab index is
 * stored in the session apart from this, even when the window is cancelled.
 */
#include "drawing/ui/parametri_disegno_qt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "drawing/ui/casella_numerica.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/numeri.h"
#include "platform/qt/twips.h"

namespace rasolt {

namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

// The captions of the check boxes chkDise(0..54); 35 to 37 depend on the drawing type.
const char* const kOpzioni[kNumOpzioniScheda] = {
    "Numerazione", "Baricentri", "Sigle", "Allineamenti", "Setti", "Piano Sottostante in tratteggio",
    "Piano Sovrastante in tratteggio", "Orditura", "Numerazione", "Aree", "Perimetro di piano", "Assi globali XY",
    "Quotatura", "Orientamento Nord", "Numerazione", "Baricentri", "Sigle", "Allineamenti", "Setti",
    "Nocciolo d'Inerzia (solo per Fondazioni su Piano Rigido)", "Assi Principali (Csi, Eta)",
    "Baricentro Geometrico:  B", "Centro di Pressione (o Baricentro delle Masse): G", "Centro delle Rigidezze:  R",
    "Riempimento", "Monocromatico", "Evidenzia", "Spessore doppio",
    "Risultati Fondazioni: Colorazione continua (scala delle tensioni)", "Griglia", "Scala variabile", "Riempimento",
    "Monocromatico", "Evidenzia", "Spessore doppio", "", "", "", "Rigidezza K (kg/cm)", "Normale (kg/ml)",
    "Complanare: Taglio (kg)", "Complanare: Momento (kgm)", "Valori (kg/cmq)", "Verifica", "Non indicare i valori nulli",
    "Per i Carichi Accidentali, considerare il coefficiente di riduzione \"psi\" per le combinazioni di carico agli "
    "Stati Limite (vd. \"Comb. S.L.\" nei Dati Solai)",
    "Superfici nascoste", "Valori", "Verifica",
    "In presenza di elementi in c.a./acciaio: scala colori solo per pareti murarie", "Tipologie", "Snellezze",
    "Tipologie", "Snellezze", "Spostamento assoluto (mm)"};

// The order matters: each position is both the radio button's id and the index into sfondo2D and
// sfondo3D.
constexpr const char* kSfondi[] = {"Giallo chiaro", "Bianco", "Nero"};
// The tabs are never made smaller than this; a smaller window scrolls them instead.
constexpr int kLarghezzaScheda = 7452;  // twips
constexpr int kAltezzaScheda = 6492;

// Gives -1 when no button of the group is checked, the counterpart of Scegli with an id the group
// lacks.
int Scelto(const QButtonGroup* g) { return g->checkedId(); }
// Checks the button with the given id, or clears the group when there is none. An id of -1
// therefore survives the trip through Riempi and Valori, while some other unknown id, say 99,
// comes back as -1.
void Scegli(QButtonGroup* g, int id) {
  if (QAbstractButton* b = g->button(id)) {
    b->setChecked(true);
    return;
  }
  // No option set: every button off.
  g->setExclusive(false);
  for (QAbstractButton* b : g->buttons()) b->setChecked(false);
  g->setExclusive(true);
}

}  // namespace

FinestraParametriDisegno::FinestraParametriDisegno(Sessione& s, StatoDisegno& d, QWidget* principale,
                                                   std::function<void()> ridisegna)
    : QWidget(principale, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::WindowMaximizeButtonHint),
      s_(s),
      d_(d),
      ridisegna_(std::move(ridisegna)) {
  setAttribute(Qt::WA_DeleteOnClose);
  s_.UI().Clessidra(true);
  // Must come before Costruisci, which takes the texts and enabled states of the load combinations
  // and the direction names from this snapshot.
  apertura_ = ApriParametriDisegno(s_, d_);
  Costruisci();
  setWindowTitle(Q(apertura_.scheda.didascalia));
  Riempi();
  // A remembered index outside 0 to 4 falls back to the first tab.
  schede_->setCurrentIndex(s_.Finestre().SchedaDisegnoCorrente >= 0 && s_.Finestre().SchedaDisegnoCorrente < 5 ? s_.Finestre().SchedaDisegnoCorrente : 0);
  // Called directly because currentChanged stays silent when the wanted tab is already current, as
  // with index 0 after building.
  ControlliSchedaCorrente();
  s_.UI().Clessidra(false);
}

FinestraParametriDisegno::~FinestraParametriDisegno() { Scarica(); }

// Builds a framed column of check boxes in the order given, which need not be numeric: the index,
// not the position, ties a box to its caption, its slot in opzioni_ and its value. Each index must
// belong to one frame only, or the later box would replace the earlier one in the map.
QGroupBox* FinestraParametriDisegno::CorniceOpzioni(const char* titolo, std::initializer_list<int> indici) {
  auto* g = new QGroupBox(QString::fromUtf8(titolo));
  auto* l = new QVBoxLayout(g);
  l->setSpacing(1);
  for (int i : indici) {
    auto* c = new QCheckBox(QString::fromUtf8(kOpzioni[i]));
    opzioni_[i] = c;
    // One click can change other options, so the whole set of values is read, passed through
    // CliccaOpzioneDisegno, and the fill and highlight boxes of 2D (24, 26) and 3D (31, 33) are
    // set from the result. Other changes made to v are not shown. The handler listens to clicked,
    // which setChecked does not emit, so loading values in Riempi does not trigger it.
    connect(c, &QCheckBox::clicked, this, [this, i] {
      ValoriParametriDisegno v = Valori();
      CliccaOpzioneDisegno(v, i);
      for (int k : {24, 26, 31, 33}) {
        const QSignalBlocker b(opzioni_.at(k));
        opzioni_.at(k)->setChecked(v.opzioni[static_cast<std::size_t>(k)]);
      }
    });
    l->addWidget(c);
  }
  return g;
}

// Adds radio buttons to a frame and numbers them from 0 in the order of `voci`. These ids are the
// values that Riempi and Valori exchange with the options, so reordering the texts changes the
// meaning of stored settings: in optSpinte, "Totale" is 2. The group object belongs to the window,
// the buttons to the frame.
QButtonGroup* FinestraParametriDisegno::GruppoOpzioni(const std::string& nome, QGroupBox* cornice,
                                                      std::initializer_list<const char*> voci) {
  auto* g = new QButtonGroup(this);
  // A frame that already has a layout must have a QVBoxLayout, since the cast is unchecked.
  auto* l = cornice->layout() ? static_cast<QVBoxLayout*>(cornice->layout()) : new QVBoxLayout(cornice);
  l->setSpacing(1);
  int id = 0;
  for (const char* v : voci) {
    auto* b = new QRadioButton(QString::fromUtf8(v));
    g->addButton(b, id++);
    l->addWidget(b);
  }
  gruppi_[nome] = g;
  return g;
}

// Creates the numeric box for parameter `c` and wires its keys. Enter and leaving the box both
// validate; Esc puts back the last accepted value from ultimi_. The index is captured by value
// because the handlers outlive this call.
CasellaNumerica* FinestraParametriDisegno::NuovaCasella(int16_t c) {
  auto* e = new CasellaNumerica;
  e->setFixedWidth(52);
  e->Ammesso = [c](char ch, std::size_t n, bool sel) { return TastoCasellaParametro(c, ch, n, sel); };
  e->SuInvio = [this, c] { Valida(c); };
  e->SuUscita = [this, c] { Valida(c); };
  e->SuEsc = [this, c] { caselle_[static_cast<std::size_t>(c)]->ImpostaTesto(std::to_string(ultimi_[static_cast<std::size_t>(c)])); };
  caselle_[static_cast<std::size_t>(c)] = e;
  return e;
}

// Runs the typed text through ValidaCasellaParametro together with the last accepted value, and
// signals if asked to. The result becomes the new accepted value and is written back, so the box
// then shows exactly the number held in ultimi_.
void FinestraParametriDisegno::Valida(int16_t c) {
  const auto k = static_cast<std::size_t>(c);
  bool segnale = false;
  ultimi_[k] = ValidaCasellaParametro(c, caselle_[k]->Testo(), ultimi_[k], segnale);
  if (segnale) s_.UI().Segnale();
  caselle_[k]->ImpostaTesto(std::to_string(ultimi_[k]));
}

QWidget* FinestraParametriDisegno::SchedaDati() {
  auto* w = new QWidget;
  auto* l = new QGridLayout(w);
  // This frame spans two rows so that the two shorter ones, floors and miscellaneous, stack beside
  // it.
  l->addWidget(CorniceOpzioni("Pareti e Fondazioni ( 2D )", {0, 1, 50, 2, 3, 4, 51, 5, 6}), 0, 0, 2, 1);
  l->addWidget(CorniceOpzioni("Solai ( 2D )", {7, 8, 9, 10}), 0, 1);
  l->addWidget(CorniceOpzioni("Varie ( 2D )", {11, 12, 13}), 1, 1);
  l->addWidget(CorniceOpzioni("Pareti e Fondazioni ( 3D )", {14, 15, 52, 16, 17, 18, 53}), 2, 0);
  // The empty last row takes the spare height, which keeps the frames packed at the top.
  l->setRowStretch(3, 1);
  return w;
}

QWidget* FinestraParametriDisegno::SchedaElaborazioni() {
  auto* w = new QWidget;
  auto* l = new QVBoxLayout(w);
  l->addWidget(CorniceOpzioni("Fondazioni", {19, 20}));
  l->addWidget(CorniceOpzioni("Punti notevoli", {21, 22, 23}));
  l->addStretch(1);
  return w;
}

QWidget* FinestraParametriDisegno::SchedaImmagine() {
  auto* w = new QWidget;
  auto* l = new QGridLayout(w);
  // The same name keys two maps: gruppi_ gives the chosen colour, cornici_ gives the frame that
  // ControlliSchedaCorrente enables and disables.
  const auto sfondo = [&](const std::string& nome) {
    auto* g = new QGroupBox(QStringLiteral("Colore di fondo"));
    GruppoOpzioni(nome, g, {kSfondi[0], kSfondi[1], kSfondi[2]});
    cornici_[nome] = g;
    return g;
  };
  const auto casella = [&](QGridLayout* griglia, int riga, const char* testo, int16_t c) {
    griglia->addWidget(new QLabel(QString::fromUtf8(testo)), riga, 0);
    griglia->addWidget(NuovaCasella(c), riga, 1);
  };
  // 2D on the left, 3D on the right.
  l->addWidget(CorniceOpzioni("Grafica 2D", {24, 25}), 0, 0);
  l->addWidget(sfondo("optColoreFondo2D"), 1, 0);
  l->addWidget(CorniceOpzioni("Grafica 2D", {26, 27, 28, 29, 30}), 2, 0);
  auto* griglia = new QGridLayout;
  casella(griglia, 0, "passo della griglia (cm):", CasellaGriglia);
  l->addLayout(griglia, 3, 0);
  l->addWidget(CorniceOpzioni("Grafica 3D", {31, 32}), 0, 1);
  l->addWidget(sfondo("optColoreFondo3D"), 1, 1);
  l->addWidget(CorniceOpzioni("Grafica 3D", {33, 34, 46}), 2, 1);
  auto* rett = new QGroupBox(QStringLiteral("Passo di rettificazione (cm):"));
  auto* r = new QGridLayout(rett);
  casella(r, 0, "- Rettangoli (reali o rappresentativi):", CasellaRettificaRettangoli);
  casella(r, 1, "- Rappresentazione reale (poligonali):", CasellaRettificaPoligoni);
  l->addWidget(rett, 3, 1);
  auto* perc = new QGridLayout;
  casella(perc, 0, "Percentuale Riduzioni / Ingrandimenti:", CasellaPercentualeZoom);
  l->addLayout(perc, 4, 1);
  l->setRowStretch(5, 1);
  return w;
}

QWidget* FinestraParametriDisegno::SchedaForze() {
  auto* w = new QWidget;
  auto* l = new QGridLayout(w);
  // Boxes 35 to 37 are created with empty captions here; Riempi gives them the quantities that
  // suit the drawing type.
  l->addWidget(CorniceOpzioni("Forze e Spostamenti", {35, 36, 37, 38, 54}), 0, 0);
  l->addWidget(CorniceOpzioni("Azione del Vento:", {39, 40, 41}), 1, 0);
  l->addWidget(CorniceOpzioni("Tensioni", {42, 43, 49}), 2, 0);
  l->addWidget(CorniceOpzioni("Coefficienti Sismici C", {47, 48, 44}), 3, 0);
  auto* carichi = new QGroupBox(QStringLiteral("Carichi Verticali"));
  GruppoOpzioni("optCarichiVerticali", carichi,
                {"G pesi propri", "G solai dx.", "Q solai dx.", "G solai sx.", "Q solai sx.", "G strisce, travi",
                 "Q strisce, travi", "G superiori", "Q superiori", "Totale solai", "Totale superiori",
                 "Totale [p.p. + solai + strisce,travi + superiori ]"});
  cornici_["fraCarichiVerticali"] = carichi;
  l->addWidget(carichi, 0, 1, 3, 1);
  auto* spinte = new QGroupBox(QStringLiteral("Spinte da Volte"));
  GruppoOpzioni("optSpinte", spinte, {"S solai dx.", "S solai sx.", "Totale"});
  cornici_["fraSpinte"] = spinte;
  l->addWidget(spinte, 3, 1);
  // A QCheckBox cannot wrap its text, so this long caption moves to a word-wrapped label beside an
  // empty box. The box is entered in opzioni_ by hand and is loaded and read like the others, but
  // a click on it does not pass through CliccaOpzioneDisegno.
  auto* psi = new QCheckBox(QString::fromUtf8(kOpzioni[45]));
  opzioni_[45] = psi;
  psi->setStyleSheet(QStringLiteral("QCheckBox { padding: 2px; }"));
  auto* etichettaPsi = new QLabel(psi->text());
  etichettaPsi->setWordWrap(true);
  psi->setText(QString());
  auto* rigaPsi = new QHBoxLayout;
  rigaPsi->addWidget(psi);
  rigaPsi->addWidget(etichettaPsi, 1);
  l->addLayout(rigaPsi, 4, 0, 1, 2);
  l->setRowStretch(5, 1);
  return w;
}

QWidget* FinestraParametriDisegno::SchedaAnalisi() {
  auto* w = new QWidget;
  auto* l = new QGridLayout(w);
  const SchedaParametriDisegno& sc = apertura_.scheda;
  auto* comb = new QGroupBox(QStringLiteral("Combinazioni di Carico"));
  auto* lc = new QVBoxLayout(comb);
  lc->setSpacing(1);
  // Built without GruppoOpzioni because heading labels sit between the buttons. The labels take no
  // id, so the ids still run from 0 to 6: 0 and 1 under the first heading, 2 to 4 under the
  // second, 5 and 6 under the third.
  auto* g = new QButtonGroup(this);
  gruppi_["optCombCar"] = g;
  const auto etichetta = [&](const char* t) {
    auto* e = new QLabel(QString::fromUtf8(t));
    e->setStyleSheet(QStringLiteral("color: #000080"));
    lc->addWidget(e);
  };
  etichetta("Carichi Verticali:   G = Permanenti; Q = Accidentali");
  etichetta("Forze Orizzontali:   W = Vento; S = Sisma");
  for (int i = 0; i < 7; ++i) {
    if (i == 0) etichetta("Tensioni Ammissibili - Combinazioni Statiche (da D.M.20.11.1987):");
    if (i == 2) etichetta("Stati Limite - Combinazioni Statiche (da D.M.20.11.1987):");
    if (i == 5) etichetta("Combinazioni Sismiche (da D.M. 16.1.1996):");
    auto* b = new QRadioButton(Q(sc.combinazioni[static_cast<std::size_t>(i)].testo));
    // Disabled on the button itself, so it stays unavailable when ControlliSchedaCorrente enables
    // the surrounding frame again.
    b->setEnabled(sc.combinazioni[static_cast<std::size_t>(i)].abilitata);
    g->addButton(b, i);
    lc->addWidget(b);
  }
  cornici_["fraCombCar"] = comb;
  l->addWidget(comb, 0, 0, 2, 1);

  auto* dir = new QGroupBox(QStringLiteral("Direz. Sismica"));
  GruppoOpzioni("optDirezione", dir, {"X", "Y"});
  // "X" and "Y" only create the two buttons; their captions come from the snapshot. Id 0 stands
  // for direzioneX true, id 1 for false.
  for (int i = 0; i < 2; ++i) gruppi_["optDirezione"]->button(i)->setText(Q(sc.direzioni[static_cast<std::size_t>(i)]));
  cornici_["fraDirezione"] = dir;
  auto* ortog = new QGroupBox(QStringLiteral("Per Azioni Ortogonali"));
  GruppoOpzioni("optOrtog", ortog, {"Pareti", "Setti"});
  cornici_["fraOrtog"] = ortog;
  auto* destra = new QVBoxLayout;
  destra->addWidget(dir);
  destra->addWidget(ortog);
  auto* coeff = new QGroupBox(QStringLiteral("Per Analisi Sismiche con calcolo di C"));
  auto* lcoeff = new QVBoxLayout(coeff);
  auto* disegnaC = new QCheckBox(QStringLiteral("Rappresentazione grafica dei valori"));
  spunte_["chkDisegnaC"] = disegnaC;
  lcoeff->addWidget(disegnaC);
  cornici_["fraCoeffSismC"] = coeff;
  destra->addWidget(coeff);
  destra->addStretch(1);
  l->addLayout(destra, 0, 1, 2, 1);

  auto* taglio = new QGroupBox(QStringLiteral("Per Verifiche a Taglio"));
  auto* lt = new QGridLayout(taglio);
  auto* rappr = new QGroupBox(QStringLiteral("Tipo di rappresentazione grafica"));
  GruppoOpzioni("optTipoRappr", rappr,
                {"Forze e Coefficienti (Schema Edificio)", "Pareti  (per Por / PorFlex: Stato Limite)",
                 "Spostamento delle Pareti", "Lesioni Sismiche nelle Pareti", "Diagramma Forza-Spostamento",
                 "Dominio di Resistenza"});
  cornici_["fraTipoRappr"] = rappr;
  // Spans rows 0 to 4, next to the check boxes and the amplification row placed in columns 1 and
  // 2.
  lt->addWidget(rappr, 0, 0, 5, 1);
  const auto spunta = [&](const std::string& nome, const char* testo, int riga) {
    auto* c = new QCheckBox(QString::fromUtf8(testo));
    spunte_[nome] = c;
    lt->addWidget(c, riga, 1, 1, 2);
  };
  spunta("chkDisegnaK", "rappresentazione delle rigidezze", 0);
  spunta("chkDisegnaD", "disegno della deformata", 1);
  lt->addWidget(new QLabel(QStringLiteral("amplificazione spostamenti=")), 2, 1);
  lt->addWidget(NuovaCasella(CasellaAmplificazione), 2, 2);
  spunta("chkEffettiOrtog", "con effetti Azioni Ortogonali", 3);
  spunta("chkEntrambi", "rappresentare entrambi i metodi", 4);
  lt->addWidget(new QLabel(QStringLiteral("(solo per i Metodi Por, PorFlex)")), 5, 1, 1, 2);
  cornici_["fraTaglio"] = taglio;
  l->addWidget(taglio, 2, 0, 1, 2);
  auto* limite = new QGroupBox(QStringLiteral("Stato Limite (per i Metodi Por, PorFlex)"));
  auto* ll = new QHBoxLayout(limite);
  // Laid out in a row, whereas GruppoOpzioni makes a column, so the ids are assigned here by the
  // same rule: "Elastico" is 0 and "Stato di Verifica" is 4.
  auto* gl = new QButtonGroup(this);
  int id = 0;
  for (const char* v : {"Elastico", "Fessurazione", "Ultimo", "Primo collasso", "Stato di Verifica"}) {
    auto* b = new QRadioButton(QString::fromUtf8(v));
    gl->addButton(b, id++);
    ll->addWidget(b);
  }
  gruppi_["optLimite"] = gl;
  cornici_["fraLimite"] = limite;
  l->addWidget(limite, 3, 0, 1, 2);
  l->setRowStretch(4, 1);
  return w;
}

// Builds the pages, wraps each with its buttons, and puts the tab widget in a scroll area so that
// a small window can still reach every control.
void FinestraParametriDisegno::Costruisci() {
  auto* esterno = new QVBoxLayout(this);
  esterno->setContentsMargins(0, 0, 0, 0);
  scorrimento_ = new QScrollArea(this);
  scorrimento_->setWidgetResizable(true);
  scorrimento_->setFrameShape(QFrame::NoFrame);
  esterno->addWidget(scorrimento_);
  schede_ = new QTabWidget;
  QFont piccolo = schede_->font();
  piccolo.setPointSizeF(8);
  schede_->setFont(piccolo);
  // The order here fixes the tab indices that ControlliSchedaCorrente compares with: 2 is the
  // picture page, 3 forces and stresses, 4 analysis. It also has to agree with
  // SchedaOpzioneDisegno.
  const std::pair<QWidget*, const char*> schede[] = {{SchedaDati(), "&Dati"},
                                                     {SchedaElaborazioni(), "&Elaborazioni"},
                                                     {SchedaImmagine(), "&Immagine"},
                                                     {SchedaForze(), "&Forze e Tensioni"},
                                                     {SchedaAnalisi(), "&Analisi"}};
  for (const auto& [pagina, titolo] : schede) {
    // Each tab carries its own Applica, OK and Annulla at the bottom right.
    auto* contenitore = new QWidget;
    auto* v = new QVBoxLayout(contenitore);
    v->addWidget(pagina, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    for (auto [testo, azione] : {std::pair<const char*, void (FinestraParametriDisegno::*)()>{"Applica", &FinestraParametriDisegno::Applica},
                                 {"OK", &FinestraParametriDisegno::OK},
                                 {"Annulla", &FinestraParametriDisegno::Annulla}}) {
      auto* b = new QPushButton(QString::fromUtf8(testo));
      // The three names repeat on every tab, so a search by name for one tab's button has to start
      // from that tab's page.
      b->setObjectName(QString::fromUtf8(testo));
      b->setAutoDefault(false);
      connect(b, &QPushButton::clicked, this, azione);
      pulsanti->addWidget(b);
    }
    v->addLayout(pulsanti);
    schede_->addTab(contenitore, QString::fromUtf8(titolo));
  }
  // Connected after the tabs are added: adding the first one makes it current, and the handler
  // would then overwrite the remembered tab with 0 before the constructor reads it.
  connect(schede_, &QTabWidget::currentChanged, this, [this](int k) {
    s_.Finestre().SchedaDisegnoCorrente = static_cast<int16_t>(k);
    ControlliSchedaCorrente();
  });
  const double tpp = TwipsPerPixel(this);
  // At least the design size, and never less than the controls need.
  schede_->setMinimumSize(schede_->sizeHint().expandedTo(QSize(Pixel(kLarghezzaScheda, tpp), Pixel(kAltezzaScheda, tpp))));
  scorrimento_->setWidget(schede_);
  // Like the unavailable combinations, this button keeps its own disabled state when its frame is
  // enabled.
  gruppi_.at("optOrtog")->button(1)->setEnabled(false);
}

// Loads the snapshot into the controls. It needs all the pages built, since `at` throws on a
// missing key and the loop over caselle_ dereferences every slot.
void FinestraParametriDisegno::Riempi() {
  const ValoriParametriDisegno& v = apertura_.valori;
  for (auto& [i, c] : opzioni_) c->setChecked(v.opzioni[static_cast<std::size_t>(i)]);
  for (int k = 0; k < 3; ++k) {
    // Only true flags are applied; the group is exclusive, so if two were set the higher index
    // would win, and with none set no colour is chosen.
    if (v.sfondo2D[static_cast<std::size_t>(k)]) gruppi_.at("optColoreFondo2D")->button(k)->setChecked(true);
    if (v.sfondo3D[static_cast<std::size_t>(k)]) gruppi_.at("optColoreFondo3D")->button(k)->setChecked(true);
  }
  for (int i = 0; i < 3; ++i) opzioni_.at(35 + i)->setText(Q(apertura_.scheda.grandezze[static_cast<std::size_t>(i)]));
  for (std::size_t c = 0; c < caselle_.size(); ++c) {
    // The accepted value and the text start equal, so Esc in an untouched box changes nothing.
    ultimi_[c] = v.caselle[c];
    caselle_[c]->ImpostaTesto(std::to_string(v.caselle[c]));
  }
  Scegli(gruppi_.at("optCarichiVerticali"), v.carichiVerticali);
  Scegli(gruppi_.at("optSpinte"), v.spinte);
  Scegli(gruppi_.at("optTipoRappr"), v.rappresentazione);
  Scegli(gruppi_.at("optLimite"), v.statoLimite);
  // The two-way choice is stored as a flag: true selects button 0, false button 1. Valori reads it
  // back from button 0 alone.
  Scegli(gruppi_.at("optDirezione"), v.direzioneX ? 0 : 1);
  Scegli(gruppi_.at("optOrtog"), 0);
  Scegli(gruppi_.at("optCombCar"), v.combinazione);
  spunte_.at("chkEffettiOrtog")->setChecked(v.effettiOrtogonali);
  spunte_.at("chkEntrambi")->setChecked(v.entrambiMetodi);
  spunte_.at("chkDisegnaC")->setChecked(v.rappresentaValori);
  spunte_.at("chkDisegnaK")->setChecked(v.rappresentaRigidezze);
  spunte_.at("chkDisegnaD")->setChecked(v.disegnaDeformata);
}

// Collects the state of the controls without storing or validating anything. Controls on hidden
// tabs count too, because disabling a widget leaves its checked state and text intact.
ValoriParametriDisegno FinestraParametriDisegno::Valori() const {
  ValoriParametriDisegno v;
  for (const auto& [i, c] : opzioni_) v.opzioni[static_cast<std::size_t>(i)] = c->isChecked();
  for (int k = 0; k < 3; ++k) {
    v.sfondo2D[static_cast<std::size_t>(k)] = gruppi_.at("optColoreFondo2D")->button(k)->isChecked();
    v.sfondo3D[static_cast<std::size_t>(k)] = gruppi_.at("optColoreFondo3D")->button(k)->isChecked();
  }
  for (std::size_t c = 0; c < caselle_.size(); ++c) {
    // A text with no number, or one past a Long, reads as far out of range.
    double x = 0;
    // The bound keeps CLng within 32 bits: 2000000000 fails it and becomes 1000000000, while 25
    // passes as 25.
    v.caselle[c] = ValDigitato(caselle_[c]->Testo(), x) && std::fabs(x) < 1e9 ? CLng(x) : 1000000000;
  }
  v.carichiVerticali = static_cast<int16_t>(Scelto(gruppi_.at("optCarichiVerticali")));
  v.spinte = static_cast<int16_t>(Scelto(gruppi_.at("optSpinte")));
  v.rappresentazione = static_cast<int16_t>(Scelto(gruppi_.at("optTipoRappr")));
  v.statoLimite = static_cast<int16_t>(Scelto(gruppi_.at("optLimite")));
  v.direzioneX = gruppi_.at("optDirezione")->button(0)->isChecked();
  v.effettiOrtogonali = spunte_.at("chkEffettiOrtog")->isChecked();
  v.entrambiMetodi = spunte_.at("chkEntrambi")->isChecked();
  v.rappresentaValori = spunte_.at("chkDisegnaC")->isChecked();
  v.rappresentaRigidezze = spunte_.at("chkDisegnaK")->isChecked();
  v.disegnaDeformata = spunte_.at("chkDisegnaD")->isChecked();
  v.combinazione = static_cast<int16_t>(Scelto(gruppi_.at("optCombCar")));
  return v;
}

// Leaves only the current tab's controls reachable. Check boxes merely lose their focus policy,
// while colour frames, numeric boxes and the groups of tabs 3 and 4 are disabled. It has to run
// after each change of tab and once after opening.
void FinestraParametriDisegno::ControlliSchedaCorrente() {
  const int k = schede_->currentIndex();
  for (auto& [i, c] : opzioni_) c->setFocusPolicy(SchedaOpzioneDisegno(i) == k ? Qt::StrongFocus : Qt::NoFocus);
  for (const char* nome : {"optColoreFondo2D", "optColoreFondo3D"}) cornici_.at(nome)->setEnabled(k == 2);
  for (int16_t c : {CasellaGriglia, CasellaRettificaRettangoli, CasellaRettificaPoligoni, CasellaPercentualeZoom})
    caselle_[static_cast<std::size_t>(c)]->setEnabled(k == 2);
  for (const char* nome : {"fraCarichiVerticali", "fraSpinte"}) cornici_.at(nome)->setEnabled(k == 3);
  // The representation frame and the amplification box are not listed because they sit inside
  // fraTaglio and follow its state.
  for (const char* nome : {"fraCombCar", "fraDirezione", "fraOrtog", "fraTaglio", "fraLimite", "fraCoeffSismC"})
    cornici_.at(nome)->setEnabled(k == 4);
}

// Applying comes first, while the window is still open; closing then stores the tab and schedules
// the deletion.
void FinestraParametriDisegno::OK() {
  Applica();
  close();
}

void FinestraParametriDisegno::Applica() {
  // A box being edited counts with the value typed, as when it loses the focus.
  for (int16_t c = 0; c < kNumCaselleParametro; ++c)
    if (caselle_[static_cast<std::size_t>(c)]->hasFocus()) Valida(c);
  // Valori runs after the validation above, so it sees the corrected text, and the values are
  // stored before the redraw that depends on them. The redraw callback may be empty.
  ConfermaParametri(s_, d_, Valori());
  if (ridisegna_) ridisegna_();
}

// Edits live only in the widgets, so closing discards whatever was not applied; values stored by
// an earlier Applica stay.
void FinestraParametriDisegno::Annulla() { close(); }

// A plain QWidget does not close on Esc as a QDialog does, so it is handled here. The key arrives
// only if the focused child has not consumed it.
void FinestraParametriDisegno::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    Annulla();
    return;
  }
  QWidget::keyPressEvent(e);
}

void FinestraParametriDisegno::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Placed on the first show only, so hiding and showing again keeps the position and size the
  // user gave it.
  if (collocata_) return;
  collocata_ = true;
  // A third of the free height above, centred across, within the main window's height.
  const QScreen* schermo = screen();
  if (!schermo) return;
  const QRect a = schermo->availableGeometry();
  // The 24 pixels leave room around the tabs. The result is then capped by the main window, itself
  // counted as at least 400 × 300: a need of 800 × 900 under a main window of 1000 × 700 gives 800
  // × 700, and the tabs scroll.
  QSize dimensione = sizeHint().expandedTo(schede_->minimumSize() + QSize(24, 24));
  if (parentWidget()) dimensione = dimensione.boundedTo(parentWidget()->window()->size().expandedTo(QSize(400, 300)));
  resize(dimensione.boundedTo(a.size()));
  // Uses the size just set by resize. With 1040 pixels available and a window 740 high, 300 are
  // free, so 100 go above and 200 below.
  move(a.left() + (a.width() - width()) / 2, a.top() + (a.height() - height()) / 3);
}

// Remembers the current tab for the next opening, once, whether the window is closed or destroyed
// directly by its parent. Called from the destructor it can still read schede_, because child
// widgets are deleted later, in QWidget's own destructor.
void FinestraParametriDisegno::Scarica() {
  if (scaricata_) return;
  scaricata_ = true;
  s_.Finestre().SchedaDisegnoCorrente = static_cast<int16_t>(schede_->currentIndex());
}

void FinestraParametriDisegno::closeEvent(QCloseEvent* e) {
  Scarica();
  QWidget::closeEvent(e);
}

}  // namespace rasolt
