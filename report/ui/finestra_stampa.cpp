/*
 * Lets the user tick the chapters to print, on tabs built from the kOrdine table. The ticks live
 * in the session and the enabled states in the SchedaStampa; the check boxes only mirror them. A
 * click writes its tick to the session, lets CliccaCasella work out the effect on the others, and
 * AggiornaCaselle then copies everything back to the widgets. Finestra wraps the dialog in a
 * callable that reports through Confermata whether it was accepted.
 */
#include "report/ui/finestra_stampa.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/sessione.h"
#include "report/capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

constexpr const char* kTitoli[kNumSchedeStampa] = {"&Introduzioni", "&Dati", "&Analisi Statica", "Analisi &Sismica"};

// Each tab top to bottom: a box (n >= 0) or a group label (-1 - i).
constexpr int E(int i) { return -1 - i; }
// The shift by one in E keeps label 0 apart from box 0: E(0) is -1 and E(8) is -9, read back as -1
// - (-9) = 8. Labels must cover 0 to kNumEtichetteStampa - 1, since the constructor looks each one
// up with at(), which throws on a gap. Boxes 16 and 27 are not listed, so Casella throws for them.
const std::vector<int> kOrdine[kNumSchedeStampa] = {
    {0, 1, 2, 3},
    {4, 5, 6, 7, 8, 9},
    {10, E(0), 11, 12, 13, 14, E(1), 15, 17, 18, 19, E(2), 20, 21, 22},
    {23, 24, 25, 26, 28, 29, E(3), 30, 31, 32, E(4), E(5), 33, 34, 35, 36, 37, E(9), 38, E(6), 39, 40, 41, 42, E(7), 43,
     E(8), 45, 46, E(10), 44},
};

// The heads' colours: "Dati" dark green, "Analisi Statica" blue, "Analisi Sismica" red on grey.
QString StileTesta(int n) {
  switch (n) {
    case 4: return QStringLiteral("font-weight: bold; color: rgb(0, 128, 0);");
    case 10: return QStringLiteral("font-weight: bold; color: rgb(0, 0, 255);");
    case 23: return QStringLiteral("font-weight: bold; color: rgb(255, 0, 0); background: rgb(192, 192, 192);");
    default: return QStringLiteral("font-weight: bold;");
  }
}

}  // namespace

// Both references are kept and written to while the dialog is open, so the session and the
// SchedaStampa must outlive it.
FinestraStampaQt::FinestraStampaQt(Sessione& s, SchedaStampa& scheda, QWidget* genitore)
    : QDialog(genitore), s_(s), scheda_(scheda), schede_(new QTabWidget(this)) {
  setWindowTitle(QStringLiteral(" Stampa su file ") + QString::fromLatin1(kEstensioneRelazione));
  setObjectName(QStringLiteral("frmSchedeStampa"));
  setModal(true);
  auto* esterno = new QVBoxLayout(this);
  esterno->addWidget(schede_);
  for (int t = 0; t < kNumSchedeStampa; ++t) {
    auto* pagina = new QWidget;
    auto* esternoPagina = new QVBoxLayout(pagina);
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* caselle = new QWidget;
    auto* v = new QVBoxLayout(caselle);
    for (int voce : kOrdine[t]) {
      if (voce < 0) {
        const int i = -1 - voce;
        // Label 8 takes its text from the SchedaStampa; the others have a caption fixed by their
        // number.
        auto* l = new QLabel(Q(i == 8 ? scheda.Etichetta8 : DidascaliaEtichetta(i)), caselle);
        l->setObjectName(QStringLiteral("lblStamp%1").arg(i));
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("font-weight: bold; margin-top: 6px;"));
        etichette_[i] = l;
        v->addWidget(l);
        continue;
      }
      auto* c = new QCheckBox(Q(DidascaliaCasella(voce)), caselle);
      c->setObjectName(QStringLiteral("chkStampa%1").arg(voce));
      const bool testa = std::find(std::begin(kTesteStampa), std::end(kTesteStampa), voce) != std::end(kTesteStampa);
      if (testa) c->setStyleSheet(StileTesta(voce));
      caselle_[voce] = c;
      v->addWidget(c);
      connect(c, &QCheckBox::toggled, this, [this, voce](bool spuntata) {
        // The tick must be in the session before CliccaCasella runs, and the refresh comes last
        // because that call may change other boxes. Ticks are stored at once, not on OK.
        s_.CaselleStampa(voce) = spuntata;
        CliccaCasella(s_, scheda_, voce);
        AggiornaCaselle();
      });
    }
    v->addStretch(1);
    area->setWidget(caselle);
    esternoPagina->addWidget(area, 1);
    auto* pulsanti = new QDialogButtonBox;
    pulsanti->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("cmdOK%1").arg(t));
    pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cmdAnnulla%1").arg(t));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    esternoPagina->addWidget(pulsanti);
    schede_->addTab(pagina, QString::fromUtf8(kTitoli[t]));
  }
  for (int i = 0; i < kNumEtichetteStampa; ++i) etichette_.at(i)->setEnabled(scheda.EtichetteAbilitate(i));
  AggiornaCaselle();
  resize(720, 660);
  // An out-of-range tab is pulled to the nearest end: -1 opens the first, 99 the last.
  schede_->setCurrentIndex(std::clamp<int>(scheda.Scheda, 0, kNumSchedeStampa - 1));
  // Connected only now because QTabWidget already emits currentChanged when the first tab is
  // added, which would overwrite the remembered tab with 0 before it is read above.
  connect(schede_, &QTabWidget::currentChanged, this, [this](int t) { scheda_.Scheda = static_cast<int16_t>(t); });
}

void FinestraStampaQt::AggiornaCaselle() {
  for (auto& [n, c] : caselle_) {
    // Without the blocker setChecked would emit toggled, and each box changed here would run
    // CliccaCasella as if the user had clicked it.
    const QSignalBlocker blocco(c);
    c->setEnabled(scheda_.Abilitate(n));
    c->setChecked(s_.CaselleStampa(n));
  }
}

FinestraStampa FinestraStampaQt::Finestra(QWidget* genitore) {
  // Only the parent pointer is captured, so the parent must still exist when the callable runs.
  // Closing the window or pressing Esc counts as Annulla and gives false.
  return [genitore](Sessione& s, SchedaStampa& scheda) {
    FinestraStampaQt f(s, scheda, genitore);
    scheda.Confermata = f.exec() == QDialog::Accepted;
  };
}

}  // namespace rasolt
