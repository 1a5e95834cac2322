/*
 * Runs the 3D window: the four view boxes, the arrows, the wheel, the menus and the animations
 * change the view held in the drawing state, and the picture is then redrawn. The boxes are copies
 * of that state, rewritten through TestoCasellaVista. vista_ remembers which box the arrows act on
 * and the view point saved at loading, which comes back when the window unloads. Switching on the
 * elevation view locks the angle, height and distance boxes and the animation menu.
 */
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
#include "drawing/ui/casella_numerica.h"
#include "drawing/vista.h"
#include "drawwin/comandi_pianta.h"
#include "model/finestre.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/twips.h"

namespace rasolt {

namespace {

// The view boxes: label, tooltip, text at design.
struct VoceCasella {
  const char* etichetta;
  const char* suggerimento;
};
// Box k takes entry k - 1, here and in the list of object names, so the order must follow the box
// numbers from CasellaAngolo to CasellaEsploso.
constexpr VoceCasella kCaselle[] = {
    {" \u03b1\u00b0 :", "Angolo del Punto di Vista"},
    {" H (m) :", "Altezza del Punto di Vista"},
    {" d (m) :", "Distanza del Punto di Vista"},
    {" E (%) :", "Esplosione (separazione dei piani)"},
};

// The types on which the elevation view gives way to the saved view point at a type change.
bool SenzaProspetto(int16_t t) {
  // Type 37 gives true and type 41 false: with the elevation view on, TipoScelto ends it for the
  // former and keeps it for the latter.
  return Tra(t, 27, 29) || Tra(t, 32, 34) || t == 37 || Tra(t, 45, 49) || Tra(t, 58, 60);
}

}  // namespace

FinestraVista3D::FinestraVista3D(ContestoGrafica contesto) : FinestraDisegno(kNumero, std::move(contesto)) {
  CollegaStrumenti(std::make_unique<AmbienteDisegno>(*this));
  setWindowTitle(QStringLiteral("Grafica 3D"));
  const double tpp = TwipsPerPixel(this);
  // The sizes are in twips: at 15 twips per pixel the window is about 411 by 289 pixels.
  resize(Pixel(6168, tpp), Pixel(4332, tpp));
  // No side toolbar and no coordinates here.
  barra_->hide();
  CostruisciIntestazione();
  CostruisciMenu();
  RegistraProcedure();
  immagine_->Rotellina = [this](int rotazione, const EventoPuntatore& e) {
    // Bit 1 of tasti becomes 4 and bit 2 becomes 8, so 3 turns into 12 and 0 stays 0; this is the
    // mask RotellaVista3D receives.
    MouseWheel3d(static_cast<int16_t>((e.tasti & 1 ? 4 : 0) | (e.tasti & 2 ? 8 : 0)), rotazione);
  };
  // Load: the materials of floor 1, the angle box in use, the view point into the boxes and
  // kept, to come back when the window closes.
  Sessione& s = S();
  s.PianoGrafica3D = 1;
  s.Disegno.TipoDisegno3D = 41;
  vista_.CasellaVistaAttiva = CasellaAngolo;
  AggiornaPulsantiVista();
  PosizionaControlli();
  PuntoDiVista();
  // setChecked does not emit clicked, so CommutaGlobale is not run and does not redraw while
  // loading. The explosion box and its animation depend on the same flag.
  chkGlobale_->setChecked(D().VistaGlobale3D);
  caselle_[CasellaEsploso - 1]->setEnabled(D().VistaGlobale3D);
  Azione(QStringLiteral("mnuAnimazioneEsplosione"))->setEnabled(D().VistaGlobale3D);
  // The copy must be taken before the user can move the view, since TipoScelto, Scarica and the
  // destructor go back to it.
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

// The nine names added here must match those in RegistraProcedure; a new procedure has to be
// entered in both places.
std::vector<std::string> FinestraVista3D::Procedure() {
  std::vector<std::string> nomi = ProcedureComuni(kNumero);
  nomi.insert(nomi.end(), {"AggiornaPulsantiVista", "ControlloCoordinate", "ControlloAnimazione", "PuntoDiVista",
                           "ImmagineProspetto", "ImpostaProspetto", "mnuOpzioniVistaAssonometria_Click",
                           "mnuOpzioniVistaProspettiva_Click", "ImpostaVistaStandard"});
  return nomi;
}

void FinestraVista3D::RegistraProcedure() {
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
  // The two arrows share the height of a box: with a font height of 14, h is 20 and each arrow
  // gets 10.
  const int h = m.height() + 6;
  // Auto-repeat makes a held arrow step again and again. As the arrows take no focus, the box
  // keeps it, and clicking them does not count as leaving the box.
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
    // The returned text replaces what was typed even when the entry is refused; the redraw follows
    // only an accepted value.
    c->SuInvio = [this, k, c] {
      const EsitoCasellaVista e = InvioCasellaVista(D(), k, c->Testo());
      c->ImpostaTesto(e.testo);
      if (e.accettato) Mostra();
    };
    c->SuUscita = [this, k, c] {
      // Closing or loading: the boxes no longer change the view.
      if (caricamento_ || scaricata_) return;
      const EsitoCasellaVista e = UscitaCasellaVista(D(), k, c->Testo());
      c->ImpostaTesto(e.testo);
      if (e.accettato) Mostra();
    };
    // Esc drops the typed text and shows the value still held in the drawing state.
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
  // 270 twips are 18 pixels at 15 twips per pixel; a header that asks for 24 gets 24, so a larger
  // font is not cut off.
  const int progetto = Pixel(270, TwipsPerPixel(this));
  return std::max(progetto, intestazione_ ? intestazione_->sizeHint().height() : 0);
}

void FinestraVista3D::PosizionaIntestazione(int larghezza) {
  // Covers a layout requested before CostruisciIntestazione has made the header.
  if (!intestazione_) return;
  const int h = SopraImmagine();
  intestazione_->setGeometry(0, 0, larghezza, h);
  // The "not activated" label sits in the row, after "G.".
  const int x = chkGlobale_->geometry().right() + 12;
  // Centres the label in the row: a row of 24 and a label of 14 give 5. The lower bound of 0 keeps
  // a taller label from starting above the window.
  lblNonAttivata_->move(x, std::max(0, (h - lblNonAttivata_->height()) / 2));
  lblNonAttivata_->raise();
}

CasellaNumerica* FinestraVista3D::Casella(int16_t casella) const {
  return casella >= CasellaAngolo && casella <= CasellaEsploso ? caselle_[casella - 1] : nullptr;
}

void FinestraVista3D::Casella(int16_t casella, const std::string& testo) {
  if (CasellaNumerica* c = Casella(casella)) {
    c->ImpostaTesto(testo);
    // repaint draws at once instead of waiting for the event loop, so the box is already current
    // while the picture is being redrawn.
    c->repaint();
  }
}

void FinestraVista3D::CostruisciMenu() {
  StatoDisegno& d = D();

  MenuFile(0);

  QMenu* opzioni = MenuDi("mnuOpzioni", "&Opzioni");
  VociTipoEParametri(opzioni);
  opzioni->addSeparator();
  Voce(opzioni, {"mnuOpzioniVistaStandard", "Punto di &Vista (o Direzione di proiezione) Standard"},
       [this] { VistaStandard(); });
  // The last value is 3 for the projection in use and 2 for the other, in agreement with
  // Prospettiva3D; Proiezione moves the ticks later.
  Voce(opzioni, {"mnuOpzioniVistaAssonometria", "Tipo di Proiezione 3D: Assonometria", 0, "", d.Prospettiva3D == 0 ? 3 : 2},
       [this] { Proiezione(0); });
  Voce(opzioni, {"mnuOpzioniVistaProspettiva", ">    Prospettiva", 0, "", d.Prospettiva3D == 1 ? 3 : 2},
       [this] { Proiezione(1); });
  opzioni->addSeparator();
  VociDirezione(opzioni);

  QMenu* immagine = MenuDi("mnuImmagine", "&Immagine");
  MenuZoomPan(immagine);
  Voce(immagine, {"mnuImmagineProspetto", "Prospet&to", 0, "", 0}, [this] { ImmagineProspetto(); });
  VociUscita(immagine);

  MenuSposta();

  const VoceGrafica animazioni[] = {{"mnuAnimazioneRotazione", "&Rotazione", 0, "", 0},
                                    {"mnuAnimazioneElevazione", "&Elevazione", 0, "", 0},
                                    {"mnuAnimazioneAllontanamento", "Allontanament&o", 0, "", 0},
                                    {"mnuAnimazioneEsplosione", "E&splosione", 0, "", 0},
                                    {"mnuAnimazioneAllineamenti", "&Allineamenti", 0, "", 0},
                                    {"mnuAnimazioneDirezioni", "&Direzioni X / Y", 0, "", 0},
                                    {"mnuAnimazioneVerso", "&Verso", 0, "", 0},
                                    {"mnuAnimazioneStatiLimite", "Stati &Limite Elast.-Fess.-Ult. (Por)", 0, "", 0},
                                    {"mnuAnimazioneCinematismo", "&Cinematismo", 0, "", 0}};
  GanciAnimazione ganci;
  ganci.ridisegna = [this] { Mostra(); };
  // ControlloAnimazione reads AnimazioneInCorso and not the hook's argument, so that flag must
  // already be up to date when this runs.
  ganci.blocca = [this](bool inCorso) {
    AbilitaMenu(!inCorso);
    ControlloAnimazione();
  };
  // The view items act on their box, which turns yellow.
  ganci.primaDellaScelta = [this](int16_t voce) {
    if (voce < Animazione3DRotazione || voce > Animazione3DEsplosione) return;
    // The animations from rotation to explosion share their numbers with the boxes, so the item is
    // stored directly as a box number.
    vista_.CasellaVistaAttiva = voce;
    AggiornaPulsantiVista();
  };
  // A step moves the view in the drawing state, not in the box, so the text of the matching box is
  // rewritten from there.
  ganci.dopoPasso = [this](const Animazione& a) {
    if (a.voce >= Animazione3DRotazione && a.voce <= Animazione3DEsplosione)
      Casella(a.voce, TestoCasellaVista(D(), a.voce));
  };
  MenuAnimazione(animazioni, std::move(ganci));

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
  Spunta(voci);
}

void FinestraVista3D::AggiornaPulsantiVista() {
  const int16_t attiva = vista_.CasellaVistaAttiva;
  if (attiva < CasellaAngolo || attiva > CasellaEsploso) return;
  for (int16_t k = CasellaAngolo; k <= CasellaEsploso; ++k)
    caselle_[k - 1]->setStyleSheet(k == attiva ? QStringLiteral("QLineEdit { background: #ffff00; color: black; }")
                                               : QStringLiteral("QLineEdit { background: white; color: black; }"));
}

void FinestraVista3D::ControlloCoordinate(bool abilitato) {
  // The explosion box is left out because it depends on the global view; ControlloAnimazione and
  // CommutaGlobale handle it.
  for (int16_t k : {CasellaAngolo, CasellaAltezza, CasellaDistanza}) caselle_[k - 1]->setEnabled(abilitato);
}

void FinestraVista3D::ControlloAnimazione() {
  // With the animation stopped and a partial view, the other three boxes and the arrows work while
  // the explosion box stays locked.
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
  // The step starts from the text shown, which may be typed but not yet confirmed, and the new
  // text comes back in the same variable. On false there is nothing to show or redraw.
  if (!SuGiuVista(S(), D(), k, su, testo)) return;
  Casella(k, testo);
  Mostra();
}

void FinestraVista3D::MouseWheel3d(int16_t tasti, int rotazione) {
  // The cast to 16 bits would wrap a large rotation and reverse it: 40000 would become -25536,
  // where the clamp gives 32767.
  const int16_t r = static_cast<int16_t>(std::clamp(rotazione, -32768, 32767));
  const int16_t casella = RotellaVista3D(S(), D(), tasti, r);
  // The result is the number of the box to refresh; zero or less means none, and the picture is
  // left alone.
  if (casella <= 0) return;
  Casella(casella, TestoCasellaVista(D(), casella));
  Mostra();
}

void FinestraVista3D::ImmagineProspetto() {
  bool pareti = false, fondazioni = false;
  StatoDisegno& d = D();
  d.FinestraGraficaAttiva = Grafica();
  // On false the ticks are rewritten, since Qt has already toggled the clicked item, and the
  // picture stays as it was.
  if (!CommutaProspetto(S(), d, vista_, pareti, fondazioni)) {
    AggiornaMenuImmagine();
    return;
  }
  if (c_.aggiornaBarre) c_.aggiornaBarre();
  AggiornaMenuImmagine();
  // The animations and the three view point boxes would move the view away from the elevation, so
  // they are locked while it is on.
  AbilitaMenu({"mnuAnimazione"}, !d.VistaProspetto);
  ControlloCoordinate(!d.VistaProspetto);
  immagine_->Superficie().Cls();
  Mostra();
}

// Leaves the view point as it is and draws nothing: TipoScelto restores the saved one afterwards,
// while VistaStandard has already set the standard one.
void FinestraVista3D::ProspettoSpento() {
  D().VistaProspetto = false;
  if (c_.aggiornaBarre) c_.aggiornaBarre();
  AggiornaMenuImmagine();
  AbilitaMenu({"mnuAnimazione"}, true);
  ControlloCoordinate(true);
}

void FinestraVista3D::Proiezione(int16_t prospettiva) {
  D().Prospettiva3D = prospettiva;
  // Both ticks are set by hand because this is also called by name, without a click on the menu
  // item.
  Azione(QStringLiteral("mnuOpzioniVistaAssonometria"))->setChecked(prospettiva == 0);
  Azione(QStringLiteral("mnuOpzioniVistaProspettiva"))->setChecked(prospettiva == 1);
  Mostra();
}

void FinestraVista3D::VistaStandard() {
  VistaStandard3D(D());
  ProspettoSpento();
  // The boxes are filled after the state has changed, or they would show the old view point.
  PuntoDiVista();
  Mostra();
}

void FinestraVista3D::CommutaGlobale(bool globale) {
  D().VistaGlobale3D = globale;
  chkGlobale_->setChecked(globale);
  caselle_[CasellaEsploso - 1]->setEnabled(globale);
  Azione(QStringLiteral("mnuAnimazioneEsplosione"))->setEnabled(globale);
  Mostra();
}

void FinestraVista3D::TipoScelto() {
  StatoDisegno& d = D();
  if (d.VistaProspetto && SenzaProspetto(S().Disegno.TipoDisegno3D)) {
    ProspettoSpento();
    RipristinaVistaSalvata(d, vista_);
    d.Finestra3D.PrefissoTitolo.clear();
  }
}

void FinestraVista3D::Attiva() {
  if (D().VistaProspetto) {
    bool pareti = false, fondazioni = false;
    rasolt::ImpostaProspetto(S(), D(), pareti, fondazioni);
  }
}

void FinestraVista3D::Disattiva() { ControlloCoordinate(!D().VistaProspetto); }

void FinestraVista3D::Scarica() {
  if (scaricata_) return;
  // Set before the rest, so a box losing focus during the closing returns from SuUscita without
  // changing the view. A second call, or the destructor, finds the work done.
  scaricata_ = true;
  StatoDisegno& d = D();
  // Stopped before the restore, so a further step cannot move the view point just put back.
  if (animazione_->InCorso()) animazione_->Ferma();
  // The legend also serves the plan window, so it stays while that one is open.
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
        // From here on the arrows act on box k. The event still goes to the base class, so noting
        // the focus does not swallow it.
        vista_.CasellaVistaAttiva = k;
        AggiornaPulsantiVista();
      }
  return FinestraDisegno::eventFilter(oggetto, evento);
}

}  // namespace rasolt
