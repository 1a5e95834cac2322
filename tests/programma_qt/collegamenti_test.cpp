// Every entry of the desktop program leads somewhere: each menu item and each button of a
// window's own bar has a handler, and each button of the main toolbars, for every window it can
// be routed to, names a window the program has and a procedure that window offers.
#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <set>
#include <string>

#include "app/editori/finestre_dati.h"
#include "app/finestre_grafiche.h"
#include "drawing/stato_disegno.h"
#include "model/finestre.h"
#include "programma_prova.h"
#include "shell/barre.h"
#include "shell/barre_grafiche.h"
#include "shell/instradamento.h"

namespace rasolt::test {

namespace {

void Registra(FinestraPrincipale& p) {
  RegistraFinestreDati(p);
  RegistraFinestreGrafiche(p);
}

// QObject::receivers is protected: it is reached through a class of our own.
struct Accesso : QAction {
  using QAction::receivers;
};
int Ricevitori(const QAction* a, const char* segnale) {
  int (QObject::*ricevitori)(const char*) const = &Accesso::receivers;
  return (a->*ricevitori)(segnale);
}
// Qt itself listens to an action from each menu and tool button that shows it and from its
// group: a handler is a receiver beyond those.
bool HaGestore(const QAction* a) {
  int interni = a->actionGroup() ? 1 : 0;
  for (QObject* o : a->associatedObjects()) interni += qobject_cast<QMenu*>(o) || qobject_cast<QToolButton*>(o);
  return Ricevitori(a, SIGNAL(triggered(bool))) > interni || Ricevitori(a, SIGNAL(toggled(bool))) > 0;
}

// What one set has and the other lacks, for a readable failure.
QByteArray Differenza(const std::set<std::string>& trovate, const std::set<std::string>& attese) {
  std::string t;
  for (const std::string& v : trovate)
    if (!attese.count(v)) t += "\n  in più: " + v;
  for (const std::string& v : attese)
    if (!trovate.count(v)) t += "\n  mancante: " + v;
  return QByteArray::fromStdString(t);
}

std::string Nome(const QAction* a) {
  return (a->objectName().isEmpty() ? a->text() : a->objectName()).toStdString();
}

// The window numbers a toolbar button can be routed by.
constexpr int kNumeriFinestre[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18};

// The entries hidden by design: the documents no release ships, and the kinematic analysis the
// navigator starts.
const std::set<std::string> kNascostePerScelta = {
    "1 mnuEseguiRslTvk",
    "1 mnuManualiNovita",
    "1 mnuNormativaEC6",
    "1 mnuNormativaEC8",
};

// The entries disabled by the state the walk finds (floor 1 current, no seismic sheet written):
// each one has its handler.
const std::set<std::string> kDisabilitatePerStato = {
    "3 mnuCopiaAlPianoInf", "3 mnuCopiaDalPianoInf", "3 mnuCopiaPianoInf", "3 mnuSpostaInf", "3 mnuSpostaTerreno",
    "6 mnuSpostaInf",       "6 mnuSpostaTerreno",    "7 mnuSpostaInf",     "7 mnuSpostaTerreno", "13 Pulsante6",       "13 Pulsante8",   "14 Pulsante9",
    "14 Pulsante11",        "9 mnuOpzioniCConv",     "9 mnuOpzioniCoeffC", "9 mnuOpzioniRegolarita",
    "9 ToolbarTop5",        "9 ToolbarTop6",         "9 ToolbarTop7",
};

// The project bar's last button, "Analisi Cinematica", which has no command of its own.
const std::set<std::string> kSenzaComando = {"1 ToolbarTop17"};

// Entries still waiting for a window or command built at the same time as this test; each goes
// from the list as its command lands (the walk reports one that has found it).
const std::set<std::string> kInAttesa = {};

}  // namespace

class CollegamentiTest : public QObject {
  Q_OBJECT

  // The menu items and own-bar buttons of an open window that do nothing, and those it hides.
  static void Percorri(int numero, const QList<QAction*>& voci, std::set<std::string>& vuote, std::set<std::string>& nascoste) {
    for (QAction* a : voci) {
      if (a->isSeparator() || qobject_cast<QWidgetAction*>(a)) continue;
      const std::string voce = std::to_string(numero) + " " + Nome(a);
      if (a->menu()) {
        Percorri(numero, a->menu()->actions(), vuote, nascoste);
      } else if (!a->isVisible()) {
        nascoste.insert(voce);
      } else if (!HaGestore(a)) {
        vuote.insert(voce);
      } else if (!a->isEnabled() && !kDisabilitatePerStato.count(voce)) {
        // Disabled for want of its window or command.
        vuote.insert(voce + " (disabilitata)");
      }
    }
  }

 private slots:
  void ogniVoceHaIlSuoGestore() {
    Programma p("Es-Progetti/Casa-Nuova.rsl", Registra);
    p.ui.ImpostaSostituto(&p.risposte);
    std::set<std::string> vuote, nascoste;
    int finestre = 0;
    for (int n = 1; n <= 18; ++n) {
      if (!p.principale->Registrata(n)) continue;
      // The vertex window edits the current wall of the walls window.
      if (n == PostoVertici) p.principale->MostraFinestra(FinPareti);
      FinestraFiglia* f = p.principale->MostraFinestra(n);
      QVERIFY2(f, qPrintable(QStringLiteral("la finestra %1 non si apre").arg(n)));
      ++finestre;
      for (QMenu* m : f->Menu()) Percorri(n, m->actions(), vuote, nascoste);
      for (QToolBar* b : f->findChildren<QToolBar*>()) Percorri(n, b->actions(), vuote, nascoste);
    }
    QVERIFY(finestre >= 14);

    // The main toolbars: every button for every window, with the 2D window's two ways of
    // selecting; a procedure is looked for in its window once that window is open.
    std::set<std::pair<int, std::string>> procedure;
    for (bool singola : {false, true}) {
      p.principale->Disegno().SelezioneSingola = singola;
      for (int barra = 1; barra <= kNumBarre; ++barra)
        for (int i = 1; i <= kPulsantiBarra[barra]; ++i)
          for (int w : kNumeriFinestre) {
            const std::string pulsante = "barra " + std::to_string(barra) + "." + std::to_string(i) + " ";
            Comando c = Instrada(barra, i, w, p.s, p.principale->Disegno());
            if (c.azione == AzioneShell::BarraGrafica) {
              const int bersaglio = FinestraBersaglio(barra, i, w);
              if (!p.principale->Registrata(bersaglio)) vuote.insert("barre grafiche: finestra " + std::to_string(bersaglio));
              std::tie(c.finestra, c.procedura) = ProceduraBarraGrafica(barra, i, bersaglio);
            }
            if (!c.procedura.empty()) procedure.insert({c.finestra, c.procedura});
            if (c.tipo == Comando::Tipo::Shell &&
                (c.azione == AzioneShell::MostraFinestra || c.azione == AzioneShell::Navigatore) &&
                !p.principale->Registrata(c.finestra))
              vuote.insert(pulsante + "finestra " + std::to_string(c.finestra));
          }
    }
    for (const auto& [finestra, procedura] : procedure) {
      const std::string voce = std::to_string(finestra) + " " + procedura;
      if (!p.principale->Registrata(finestra)) {
        vuote.insert(voce);
        continue;
      }
      if (!p.principale->Finestra(finestra)) p.principale->MostraFinestra(finestra);
      if (!p.principale->ProceduraDisponibile(finestra, procedura)) vuote.insert(voce);
    }

    QVERIFY2(nascoste == kNascostePerScelta, Differenza(nascoste, kNascostePerScelta).constData());
    // An entry of the waiting list that has found its command is only reported, so the list is
    // emptied without holding up what lands.
    std::set<std::string> attese = kInAttesa;
    attese.insert(kSenzaComando.begin(), kSenzaComando.end());
    std::set<std::string> impreviste;
    for (const std::string& v : vuote)
      if (!attese.count(v)) impreviste.insert(v);
    for (const std::string& v : kInAttesa)
      if (!vuote.count(v)) qInfo("collegata, da togliere dall'elenco di attesa: %s", v.c_str());
    QVERIFY2(impreviste.empty(), Differenza(impreviste, {}).constData());
    for (const std::string& v : kSenzaComando) QVERIFY2(vuote.count(v), v.c_str());
  }
};

RASOLT_PROVA_QT(CollegamentiTest);

}  // namespace rasolt::test

#include "collegamenti_test.moc"
