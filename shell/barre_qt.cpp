/*
 * Builds the seven toolbars inside the main window and keeps them in line with a copy of the bar
 * state. The constructor docks the bars and fills them from the built-in look; Applica then
 * replaces that copy and updates the actions, rebuilding a bar when its separators change. Clicks
 * and pointer entries go out through the two callbacks, identified by bar and button numbers that
 * start at 1.
 */
#include "shell/barre_qt.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "shell/immagini_barre.h"

namespace rasolt {

namespace {

constexpr int kLatoIcone = 22;
constexpr const char* kProprietaBarra = "rasolt_barra";
constexpr const char* kProprietaPulsante = "rasolt_pulsante";

// The comparisons rely on the bar numbers running in order: top bars first, then left, then right.
Qt::ToolBarArea Area(int barra) {
  if (barra <= BarraModifica) return Qt::TopToolBarArea;
  if (barra <= BarraElaborazioni) return Qt::LeftToolBarArea;
  return Qt::RightToolBarArea;
}

}  // namespace

// The main window is the parent of this object and of the bars, so Qt deletes them with it. The
// look is set here because Costruisci reads it before the first Applica.
BarreQt::BarreQt(QMainWindow& finestra, Clic clic, Passaggio passaggio)
    : QObject(&finestra), aspetto_(BarreCostruite()), clic_(std::move(clic)), passaggio_(std::move(passaggio)) {
  ImpostaTemaIcone();
  for (int b = 1; b <= kNumBarre; ++b) {
    auto* barra = new QToolBar(QString::fromUtf8(kNomiBarre[b]), &finestra);
    barra->setObjectName(QStringLiteral("Barra%1").arg(b));
    // The side bars are long: their buttons a little smaller, so that they fit a common screen.
    const int lato = b <= BarraModifica ? kLatoIcone : kLatoIcone - 2;
    barra->setIconSize(QSize(lato, lato));
    barra->setMovable(false);
    barra->setFloatable(false);
    barre_[b] = barra;
  }
  // The docking order fixes the stacking: Standard above Modifica; on each side the outermost bar
  // first.
  finestra.addToolBar(Qt::TopToolBarArea, barre_[BarraStandard]);
  finestra.addToolBarBreak(Qt::TopToolBarArea);
  finestra.addToolBar(Qt::TopToolBarArea, barre_[BarraModifica]);
  // Each side bar is a column of its own.
  for (int b : {BarraVisualizzazione1, BarraVisualizzazione2, BarraElaborazioni}) {
    if (b != BarraVisualizzazione1) finestra.addToolBarBreak(Qt::LeftToolBarArea);
    finestra.addToolBar(Qt::LeftToolBarArea, barre_[b]);
  }
  for (int b : {BarraGestioneFinestre, BarraVarie}) {
    if (b != BarraGestioneFinestre) finestra.addToolBarBreak(Qt::RightToolBarArea);
    finestra.addToolBar(Qt::RightToolBarArea, barre_[b]);
  }
  for (int b = 1; b <= kNumBarre; ++b) {
    barre_[b]->setOrientation(Area(b) == Qt::TopToolBarArea ? Qt::Horizontal : Qt::Vertical);
    Costruisci(b);
  }
}

void BarreQt::Costruisci(int b) {
  QToolBar* barra = barre_[b];
  barra->clear();
  // Clearing a bar only detaches its actions, which belong to the bar, so they are deleted here.
  // Entry 0 is null and deleting it does nothing.
  for (QAction* vecchia : azioni_[b]) delete vecchia;
  // One extra entry lets button numbers index the vector directly, leaving entry 0 null.
  azioni_[b].assign(static_cast<std::size_t>(kPulsantiBarra[b]) + 1, nullptr);
  for (int i = 1; i <= kPulsantiBarra[b]; ++i) {
    const AspettoPulsante& p = aspetto_[b](i);
    auto* a = new QAction(barra);
    a->setObjectName(QStringLiteral("Pulsante%1_%2").arg(b).arg(i));
    a->setSeparator(p.Separatore);
    barra->addAction(a);
    azioni_[b][static_cast<std::size_t>(i)] = a;
    // The action is looked up by number at each click, so no pointer to a replaced action is kept.
    // Qt has already toggled a checkable action by now; setChecked undoes that without emitting
    // triggered again.
    connect(a, &QAction::triggered, this, [this, b, i] {
      // A check-style button shows what the command left, not the click itself.
      if (QAction* azione = azioni_[b][static_cast<std::size_t>(i)]) azione->setChecked(aspetto_[b](i).Premuto);
      clic_(b, i);
    });
    // The bar creates the widget when the action is added, so this must follow addAction. The two
    // properties let eventFilter tell which button it is.
    if (QWidget* w = barra->widgetForAction(a)) {
      w->setProperty(kProprietaBarra, b);
      w->setProperty(kProprietaPulsante, i);
      w->setMouseTracking(true);
      w->installEventFilter(this);
    }
  }
}

void BarreQt::Applica(const AspettoBarre& aspetto, const ImpostazioniBarre& impostazioni) {
  for (int b = 1; b <= kNumBarre; ++b) {
    bool ricostruisci = false;
    for (int i = 1; i <= kPulsantiBarra[b]; ++i)
      ricostruisci = ricostruisci || aspetto[b](i).Separatore != azioni_[b][static_cast<std::size_t>(i)]->isSeparator();
    // The copy must precede Costruisci, which takes the separators from aspetto_.
    aspetto_[b] = aspetto[b];
    if (ricostruisci) Costruisci(b);
    for (int i = 1; i <= kPulsantiBarra[b]; ++i) {
      const AspettoPulsante& p = aspetto_[b](i);
      QAction* a = azioni_[b][static_cast<std::size_t>(i)];
      if (a->isSeparator()) {
        a->setVisible(p.Visibile);
        continue;
      }
      // The navigator button shows whether the navigator is open, like the check-style ones.
      a->setCheckable(p.Spunta || (b == BarraModifica && i == 4));
      a->setChecked(p.Premuto);
      // Image 0 means none was given, so the blank one is shown.
      a->setIcon(IconaImmagine(p.Immagine == 0 ? kImmagineVuota : p.Immagine));
      a->setText(QString::fromStdString(p.Suggerimento));
      a->setToolTip(QString::fromStdString(p.Suggerimento));
      a->setEnabled(p.Abilitato);
      a->setVisible(p.Visibile);
    }
    for (QAction* a : azioni_[b])
      if (a)
        if (auto* pulsante = qobject_cast<QToolButton*>(barre_[b]->widgetForAction(a)))
          pulsante->setAutoRaise(!impostazioni.StilePulsanti3D);
  }
}

void BarreQt::Posiziona(const ImpostazioniBarre& impostazioni) {
  for (int b = 1; b <= kNumBarre; ++b) barre_[b]->setVisible(impostazioni.BarreVisibili[b]);
}

void BarreQt::AbilitaTutte(bool abilita) {
  for (int b = 1; b <= kNumBarre; ++b)
    if (barre_[b]->isVisible()) barre_[b]->setEnabled(abilita);
}

int BarreQt::VisibiliSuperiori() const {
  // isHidden tells whether the bar itself was hidden, so the count holds even before the main
  // window is shown, when isVisible would be false.
  return int(!barre_[BarraStandard]->isHidden()) + int(!barre_[BarraModifica]->isHidden());
}

int BarreQt::VisibiliLaterali() const {
  int n = 0;
  for (int b = BarraVisualizzazione1; b <= kNumBarre; ++b) n += int(!barre_[b]->isHidden());
  return n;
}

bool BarreQt::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::Enter) {
    const QVariant b = oggetto->property(kProprietaBarra);
    const QVariant i = oggetto->property(kProprietaPulsante);
    // The state is read at the moment the pointer enters, so the callback gets the current tooltip
    // even after an Applica.
    if (b.isValid() && i.isValid()) passaggio_(aspetto_[b.toInt()](i.toInt()));
  }
  // The event is passed on, so the button still gets its own hover handling.
  return QObject::eventFilter(oggetto, evento);
}

}  // namespace rasolt
