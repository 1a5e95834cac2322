/*
 * Builds the wall window around a GrigliaPareti and a ComandiPareti and keeps grid, menus and
 * drawings on the same floor. The session's PianoPareti names that floor: ShowPareti has the logic
 * reload it and the grid redraw, and SincronizzaDisegni then moves the two drawings to it. The
 * remembered grid position lives in the session as well, so code that reloads the grid stores the
 * position first where it must survive, and ends with PosizionaCella. Edits and cell changes come
 * back through callbacks set in the constructor.
 */
#include "editors/walls/ui/finestra_pareti.h"

#include <QFile>
#include <QMdiSubWindow>

#include "drawing/stato_disegno.h"
#include "drawing/tipi_disegno.h"
#include "model/comando_salva.h"
#include "model/finestre.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/griglia_qt.h"

namespace rasolt {
namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

// A floor-0 drawing type as its storey counterpart (3 → 1, 11 → the floor's default check,
// 42 → 41, 44 → 43, 87 → 40).
int16_t TipoPianoDaFondazione(Sessione& s, StatoDisegno& d, int16_t piano, int16_t tipo) {
  switch (tipo) {
    case 3: return 1;
    // The call gets a local copy holding 11, and whatever the copy holds afterwards is the result.
    case 11: {
      int16_t t = tipo;
      ImpostaTipoDisegnoPiano(s, d, piano, t);
      return t;
    }
    case 42: return 41;
    case 44: return 43;
    case 87: return 40;
    // A type without a counterpart above passes through unchanged: 5 stays 5.
    default: return tipo;
  }
}

}  // namespace

// The order matters: the commands are built on the logic and the grid is laid over it, so the
// logic comes first. The callbacks on griglia_ need PosaGriglia, since the pointer is null before
// it. ShowPareti comes last, with menus and procedures in place.
FinestraPareti::FinestraPareti(ContestoFinestre contesto) : FinestraDati(std::move(contesto), kNumero) {
  Sessione& s = c_.s;
  s.PianoPareti = 1;
  logica_ = std::make_unique<GrigliaPareti>(s, c_.disegno);
  comandi_ = std::make_unique<ComandiPareti>(*logica_);
  PosaGriglia(*logica_);
  CreaCasella([this](const std::string& parola, const std::string& testo) { comandi_->Esegui(parola, testo); }, false);
  QPixmap vertici;
  // The picture is optional: with the file missing or unreadable the column simply gets no image.
  if (const QString p = Q(s.PercorsoFiles + "VERTICI.bmp"); QFile::exists(p) && vertici.load(p))
    griglia_->ImpostaImmagine(ColVertici, vertici);
  // The position outlives the window in the session, so it is reset here; otherwise a reopened
  // window would start from the row of the former one.
  s.Finestre().PosizionePareti.PrimaRiga = 0;
  s.Finestre().PosizionePareti.RigaVisibile = 0;
  s.Finestre().PosizionePareti.RigaCorrente = 1;
  logica_->ApriVertici = [this](int32_t) {
    // The vertex window takes the current wall.
    RicordaPosizione();
    if (c_.mostra) c_.mostra(PostoVertici);
  };
  // True means an edit has begun, hence the negation: menus go off for its duration.
  logica_->SuModifica = [this](bool si) { AbilitaMenu(!si); };
  griglia_->SuCellaCambiata = [this](int riga, int) { CellaElemento(riga, *logica_); };
  CostruisciMenu();
  RegistraProcedura("ShowPareti", [this](int) { ShowPareti(); });
  RegistraProcedura("RicostruisciGriglia", [this](int) { RicostruisciGriglia(); });
  RegistraProcedura("ColonneTabella", [this](int tipo) { ColonneTabella(tipo); });
  RegistraProcedureComandi();
  ShowPareti();
}

// The position is read while the grid still exists.
FinestraPareti::~FinestraPareti() {
  RicordaPosizione();
  // An edit closed while the window (or the main window) is torn down reaches no other window.
  inChiusura_ = true;
}

PosizioneGriglia& FinestraPareti::Posizione() { return c_.s.Finestre().PosizionePareti; }

// The pairs are inclusive ranges: {6, 8} enables 6, 7 and 8, while {4, 4} enables 4 alone.
InsiemiAbilitati FinestraPareti::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = Intervalli({{6, 8}, {13, 14}, {18, 28}, {30, 31}});
  a.Modifica = Intervalli({{4, 4}, {6, 17}, {19, 30}});
  a.GestioneFinestre = Intervalli({{1, 2}, {4, 11}, {13, 21}});
  a.Varie = Intervalli({{1, 20}});
  return a;
}

void FinestraPareti::CostruisciMenu() {
  Sessione& s = c_.s;
  const bool nuovo = logica_->Nuovo();

  auto* file = new QMenu(QStringLiteral("&File"), this);
  Voce(file, "mnuFileProgetto", QStringLiteral("Finestra &Progetto"), Mostra(FinProgetto));
  Voce(file, "mnuFileSalva", QStringLiteral("&Salva progetto"), [&s] { SalvataggioFile(s); },
       (Qt::SHIFT | Qt::Key_F12).toCombined());
  AggiungiMenu(file);

  auto* modifica = new QMenu(QStringLiteral("&Modifica"), this);
  // Modifica goes on the bar still empty, which fixes its place after File; CostruisciMenuComandi
  // receives it further down.
  AggiungiMenu(modifica);

  auto* opzioni = new QMenu(QStringLiteral("&Opzioni"), this);
  Voce(opzioni, "mnuOpzioniTabellaCompleta", QStringLiteral("Tabella completa"), [this] { ColonneTabella(1); });
  Voce(opzioni, "mnuOpzioniTabellaRidotta", QStringLiteral("Tabella ridotta"), [this] { ColonneTabella(2); });
  Voce(opzioni, "mnuOpzioniNascondiColonne", QStringLiteral("Nascondi colonne"), [this] { ColonneTabella(3); });
  opzioni->addSeparator();
  // The option is passed twice: by reference as the target the tick writes to, and by value as the
  // tick shown at the start. The entry keeps referring to the logic's field, so the logic must not
  // be replaced while the menu lives.
  Interruttore(opzioni, "mnuOpzioniHf", QStringLiteral("H &f = H i"), logica_->Opzioni().HfUgualeHi,
               logica_->Opzioni().HfUgualeHi);
  // The geometry refresh reads the switch too: it lives in the session.
  s.HCalcoloAutomatica = true;
  // Not an Interruttore, because the change has to go through ImpostaHCalcoloAutomatica. The
  // action is looked up by name when triggered, as its pointer does not exist yet when the lambda
  // is made. Qt flips the tick before it emits triggered, so isChecked gives the new state. The
  // starting tick, 1, must agree with the session value set just above.
  Voce(opzioni, "mnuOpzioniHcalc", QStringLiteral("H calc &automatica"), [this] {
    logica_->ImpostaHCalcoloAutomatica(Azione(QStringLiteral("mnuOpzioniHcalc"))->isChecked());
  }, 0, 1);
  const auto mat = DidascalieMat(nuovo);
  // k from 0 to 2 gives mnuOpzioniMat1 to mnuOpzioniMat3, each tied to Mat[k]. The string lives
  // for one pass only, which is enough because VoceMenu copies the name.
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string nome = "mnuOpzioniMat" + std::to_string(k + 1);
    bool& valore = logica_->Opzioni().Mat[k];
    Interruttore(opzioni, nome.c_str(), QString::fromUtf8(mat[k]), valore, valore);
  }
  AggiungiMenu(opzioni);

  auto* disegna = new QMenu(QStringLiteral("&Disegna"), this);
  Interruttore(disegna, "mnuDisegna2D", QStringLiteral("Aggiorna 2D"), logica_->Aggiorna2D, 1);
  Interruttore(disegna, "mnuDisegna3D", QStringLiteral("Aggiorna 3D"), logica_->Aggiorna3D, 1);
  AggiungiMenu(disegna);
  CostruisciMenuComandi(modifica, opzioni, disegna);

  // The other data windows, where the project has no shortcut; a minimized or maximized wall
  // window comes back to its normal size first.
  auto* finestra = new QMenu(QStringLiteral("Fi&nestra"), this);
  for (const VoceFinestra& v : VociFinestra()) {
    if (v.finestra == kNumero) continue;
    const bool progetto = v.finestra == FinProgetto;
    QAction* a = Voce(finestra, v.nome, progetto ? QStringLiteral("&Progetto") : QString::fromUtf8(v.testo),
                      [this, n = v.finestra] {
                        // Without an MDI sub-window as parent the cast gives null and this step is
                        // skipped. The number is captured by value, independent of the loop
                        // variable.
                        if (auto* sotto = qobject_cast<QMdiSubWindow*>(parentWidget());
                            sotto && (sotto->isMinimized() || sotto->isMaximized()))
                          sotto->showNormal();
                        if (c_.mostra) c_.mostra(n);
                      },
                      progetto ? 0 : v.tasto);
    // With no way to show windows the entries stay visible but disabled.
    a->setEnabled(static_cast<bool>(c_.mostra));
  }
  Voce(finestra, "mnuFinestraRinforzi", QStringLiteral("R&inforzi Pareti"), [this] {
    const DatiEdificio& e = c_.s.modello.Edificio;
    // The window opens only with MuraturaOrdinaria set and PannelliPortanti clear; any other
    // combination reports code -81 and opens nothing.
    if (!e.MuraturaOrdinaria || e.PannelliPortanti) {
      c_.s.CodiceMessaggio = -81;
      MostraMessaggio(c_.s);
      return;
    }
    if (c_.mostra) c_.mostra(FinRinforzi);
  });
  VociDisposizione(finestra, true);
  AggiungiMenu(finestra);
}

// The logic reloads first, since the title and the grid's cells are both taken from it.
void FinestraPareti::ShowPareti() {
  logica_->ShowPareti();
  setWindowTitle(Q(logica_->Didascalia()));
  griglia_->Ricarica();
}

void FinestraPareti::Attivata() {
  AggiornaVoceAnnulla();
  AggiornaMenuPiani();
  if (c_.s.GrigliaParetiValida) {
    // The first selected wall of the floor becomes current and comes into view.
    logica_->GrigliaDaPareti();
    // A negative index means that no wall is selected, and the remembered position then stands.
    // The row is chosen before the reload below, and PosizionaCella applies the position after it.
    if (const int32_t j = logica_->PrimaSelezionata(); j >= 0) PortaInVista(j, logica_->NumRighe());
  }
  ShowPareti();
  PosizionaCella();
  SincronizzaDisegni();
}

// Example: PianoPareti 2, PianoGrafica2D 0 and type 42 give type 41, floor 2 and Ridisegna2D true.
// The test for floor 0 must precede the assignment, which overwrites the old floor. A drawing
// already on this floor gets its flag cleared and keeps its type.
void FinestraPareti::SincronizzaDisegni() {
  Sessione& s = c_.s;
  if (!c_.disegno) return;
  StatoDisegno& d = *c_.disegno;
  logica_->Ridisegna2D = s.PianoGrafica2D != s.PianoPareti;
  if (logica_->Ridisegna2D) {
    if (s.PianoGrafica2D == 0)
      s.Disegno.TipoDisegno2D = TipoPianoDaFondazione(s, d, s.PianoPareti, s.Disegno.TipoDisegno2D);
    s.PianoGrafica2D = s.PianoPareti;
  }
  logica_->Ridisegna3D = s.PianoGrafica3D != s.PianoPareti;
  if (logica_->Ridisegna3D) {
    if (s.PianoGrafica3D == 0)
      s.Disegno.TipoDisegno3D = TipoPianoDaFondazione(s, d, s.PianoPareti, s.Disegno.TipoDisegno3D);
    s.PianoGrafica3D = s.PianoPareti;
  }
  // A redraw needs at least one drawing that both changed floor and has a surface; otherwise only
  // the session's floor and type are updated.
  if ((logica_->Ridisegna2D && d.Finestra2D.Superficie) || (logica_->Ridisegna3D && d.Finestra3D.Superficie))
    logica_->AggiornaDisegni(true);
}

void FinestraPareti::ColonneTabella(int tipo) {
  // The qualified name is needed because this method hides the free function. A false result means
  // nothing was hidden or moved, so the grid is left where it is.
  if (rasolt::ColonneTabella(*griglia_, c_.s, tipo, kNumColonnePareti, Posizione(), ColonnaTabellaRidotta, ColLx))
    PosizionaCella();
}

// The position is stored before the reload can disturb it and restored at the end. Both flags are
// raised before ControllaDisegnoPareti, even though the floor has not changed, because the walls
// themselves have.
void FinestraPareti::RicostruisciGriglia() {
  RicordaPosizione();
  ShowPareti();
  logica_->Ridisegna2D = logica_->Ridisegna3D = true;
  logica_->ControllaDisegnoPareti();
  logica_->Cambia(false, true);
  PosizionaCella();
}

}  // namespace rasolt
