#include "shell/finestra_parametri.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <set>
#include <vector>

#include "model/didascalie_parametri.h"
#include "model/limiti_parametri.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "shell/immagini_parametri.h"

namespace rasolt {

namespace {

QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

constexpr const char* kTitoli[kNumSchedeParametri] = {"A&nalisi Statica",       "Analisi &Sismica", "Parametri Vari ( &1 )",
                                                      "Parametri Vari ( &2 )", "&Armature - FRP",   "Avan&zate"};

// The parameter box that follows a label (or the check box of the slenderness option) on its row.
struct CasellaDopo {
  std::string_view nome;
  int elemento;
  int parametro;
};
constexpr CasellaDopo kCaselle[] = {
    {"lblParamCalc", 61, 1},  {"lblParamCalc", 2, 2},   {"lblParamCalc", 3, 3},   {"lblParamCalc", 6, 4},
    {"lblParamCalc", 9, 5},   {"lblParamCalc", 14, 6},  {"lblParamCalc", 15, 7},  {"lblParamCalc", 16, 8},
    {"lblParamCalc", 17, 9},  {"lblParamCalc", 18, 10}, {"lblParamCalc", 56, 11}, {"lblParamCalc", 23, 12},
    {"lblParamCalc", 26, 13}, {"lblParamCalc", 27, 14}, {"lblParamCalc", 30, 15}, {"chkSoloSnelle", -1, 16},
    {"lblParamCalc", 44, 17}, {"lblParamCalc", 45, 18}, {"lblParamCalc", 48, 19}, {"lblParamCalc", 49, 20},
    {"lblParamCalc", 0, 21},  {"lblParamCalc", 32, 22}, {"lblParamCalc", 33, 23}, {"lblParamCalc", 34, 24},
    {"lblParamCalc", 35, 25}, {"lblParamCalc", 36, 26}, {"lblParamCalc", 37, 27}, {"lblParamCalc", 38, 28},
    {"lblParamCalc", 39, 29}, {"lblParamCalc", 62, 30}, {"lblParamCalc", 66, 31}, {"lblParamCalc", 64, 32},
    {"lblParamCalc", 65, 33}, {"lblParamCalc", 70, 34}, {"lblParamCalc", 72, 35},
};
// Labels that go on the row of the label before them, after its box.
const std::set<int> kSullaRigaPrecedente = {60, 45, 49, 38};
// The labels the window computes.
constexpr int kEtichetteCalcolate[] = {8, 13, 21, 24, 68, 69, 71};
// Captions longer than this wrap in a label beside their button.
constexpr int kDidascaliaLunga = 70;

int ParametroDopo(std::string_view nome, int elemento) {
  for (const CasellaDopo& c : kCaselle)
    if (c.nome == nome && c.elemento == elemento) return c.parametro;
  return 0;
}

std::string Chiave(std::string_view nome, int elemento) {
  return elemento < 0 ? std::string(nome) : std::string(nome) + "(" + std::to_string(elemento) + ")";
}

// The option an element of an option array shows, and whether the array is a pair (element 1 is
// the negation of element 0's option).
struct OpzioneElemento {
  int opzione = -1;
  bool negata = false;
};
OpzioneElemento OpzioneDi(std::string_view nome, int elemento) {
  const auto& tabella = ControlliParametri();
  int primo = -1;
  for (const ControlloParametri& c : tabella)
    if (c.Nome == nome && c.Elemento == 0) primo = c.Opzione;
  for (const ControlloParametri& c : tabella)
    if (c.Nome == nome && c.Elemento == elemento) {
      if (c.Opzione >= 0) return {c.Opzione, false};
      if (elemento == 1 && primo >= 0) return {primo, true};
    }
  return {};
}

QLabel* EtichettaA_Capo(const QString& testo, QWidget* genitore) {
  auto* l = new QLabel(testo, genitore);
  l->setWordWrap(true);
  l->setTextInteractionFlags(Qt::NoTextInteraction);
  return l;
}

}  // namespace

FinestraParametriQt::FinestraParametriQt(Sessione& s, const SchedaParametri& scheda, QWidget* genitore)
    : QDialog(genitore), s_(s), stato_(std::make_unique<StatoFinestraParametri>(s, scheda)) {
  setWindowTitle(QStringLiteral(" Parametri di Calcolo"));
  setObjectName(QStringLiteral("frmSchedeCalcolo"));
  setModal(true);
  Costruisci();
  AggiornaCaselle();
  AggiornaEtichette();
  AggiornaOpzioni();
  const int scheda0 = std::clamp<int>(s.Finestre().SchedaParametriCorrente, 0, kNumSchedeParametri - 1);
  schede_->setCurrentIndex(scheda0);
  ControlliSchedaCorrente();
  connect(schede_, &QTabWidget::currentChanged, this, [this](int t) {
    s_.Finestre().SchedaParametriCorrente = static_cast<int16_t>(t);
    ControlliSchedaCorrente();
  });
}

FinestraParametriQt::~FinestraParametriQt() = default;

FinestraParametri FinestraParametriQt::Finestra(QWidget* genitore) {
  return [genitore](Sessione& s, SchedaParametri& scheda) {
    FinestraParametriQt f(s, scheda, genitore);
    const bool confermata = f.exec() == QDialog::Accepted;
    s.Finestre().SchedaParametriCorrente = static_cast<int16_t>(f.Schede()->currentIndex());
    if (confermata) f.Conferma(scheda);
  };
}

QLabel* FinestraParametriQt::Etichetta(int k) const {
  const auto i = etichette_.find(k);
  return i == etichette_.end() ? nullptr : i->second;
}
QGroupBox* FinestraParametriQt::Cornice(const std::string& nome) const {
  const auto i = cornici_.find(nome);
  return i == cornici_.end() ? nullptr : i->second;
}
QButtonGroup* FinestraParametriQt::Gruppo(const std::string& nome) const {
  const auto i = gruppi_.find(nome);
  return i == gruppi_.end() ? nullptr : i->second;
}
QAbstractButton* FinestraParametriQt::Spunta(const std::string& nome) const {
  const auto i = spunte_.find(nome);
  return i == spunte_.end() ? nullptr : i->second;
}

void FinestraParametriQt::Costruisci() {
  auto* esterno = new QVBoxLayout(this);
  schede_ = new QTabWidget(this);
  schede_->setObjectName(QStringLiteral("SSTab1"));
  esterno->addWidget(schede_);

  const auto& tabella = ControlliParametri();
  for (int t = 0; t < kNumSchedeParametri; ++t) {
    auto* pagina = new QWidget;
    auto* verticale = new QVBoxLayout(pagina);
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* contenuto = new QWidget;
    auto* colonne = new QHBoxLayout(contenuto);
    QVBoxLayout* colonna[2] = {new QVBoxLayout, new QVBoxLayout};
    for (QVBoxLayout* c : colonna) colonne->addLayout(c, 1);
    std::vector<QGroupBox*> principali;

    for (std::size_t i = 0; i < tabella.size(); ++i) {
      const ControlloParametri& c = tabella[i];
      if (c.Scheda != t) continue;
      if (c.Nome.substr(0, 3) == "fra") {
        auto* g = new QGroupBox(Q(c.Didascalia));
        g->setObjectName(Q(c.Nome));
        new QVBoxLayout(g);
        cornici_[std::string(c.Nome)] = g;
        if (c.Nome == "fraMasse") {
          schemaMasse_ = new SchemaMasse(g);
          g->layout()->addWidget(schemaMasse_);
        }
        if (c.Cornice.empty()) {
          principali.push_back(g);
        } else {
          static_cast<QVBoxLayout*>(cornici_.at(std::string(c.Cornice))->layout())->addWidget(g);
        }
        continue;
      }
      ControlloDaTabella(static_cast<int>(i), cornici_.at(std::string(c.Cornice)));
    }
    if (QGroupBox* nord = Cornice("fraNord"); nord && !bussola_) {
      bussola_ = new Bussola(nord);
      static_cast<QVBoxLayout*>(nord->layout())->addWidget(bussola_, 0, Qt::AlignHCenter);
    }
    // The frames in their order, the first half of the height in the left column.
    int totale = 0;
    for (QGroupBox* g : principali) totale += g->sizeHint().height();
    int sinistra = 0;
    for (QGroupBox* g : principali) {
      const int h = g->sizeHint().height();
      const bool aSinistra = colonna[1]->isEmpty() && (sinistra == 0 || sinistra + h / 2 <= totale / 2);
      colonna[aSinistra ? 0 : 1]->addWidget(g);
      if (aSinistra) sinistra += h;
    }
    for (QVBoxLayout* c : colonna) c->addStretch(1);
    area->setWidget(contenuto);
    verticale->addWidget(area, 1);

    auto* pulsanti = new QDialogButtonBox;
    QPushButton* ok = pulsanti->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* annulla = pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("cmdOK%1").arg(t));
    annulla->setObjectName(QStringLiteral("cmdAnnulla%1").arg(t));
    ok->setAutoDefault(false);
    annulla->setAutoDefault(false);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    verticale->addWidget(pulsanti);
    schede_->addTab(pagina, Q(kTitoli[t]));
  }
  resize(1060, 720);
}

QWidget* FinestraParametriQt::ControlloDaTabella(int indice, QGroupBox* cornice) {
  const ControlloParametri& c = ControlliParametri()[static_cast<std::size_t>(indice)];
  auto* layout = static_cast<QVBoxLayout*>(cornice->layout());
  const QString testo = Q(c.Didascalia);
  QWidget* w = nullptr;
  auto* riga = new QHBoxLayout;
  riga->setSpacing(6);

  if (c.Nome == "lblParamCalc") {
    auto* l = EtichettaA_Capo(testo, cornice);
    l->setObjectName(QStringLiteral("lblParamCalc%1").arg(c.Elemento));
    if (c.Tag) l->setProperty("tag", c.Tag);
    etichette_[c.Elemento] = l;
    w = l;
    // A label continuing the row before: after that row's box.
    if (kSullaRigaPrecedente.count(c.Elemento) && layout->count() > 0) {
      if (auto* precedente = qobject_cast<QHBoxLayout*>(layout->itemAt(layout->count() - 1)->layout())) {
        delete riga;
        riga = precedente;
        delete riga->takeAt(riga->count() - 1);  // the stretch
        l->setWordWrap(false);
      }
    }
  } else if (c.Nome.substr(0, 3) == "opt" || c.Nome.substr(0, 3) == "chk") {
    const bool opzione = c.Nome.substr(0, 3) == "opt";
    QAbstractButton* b = opzione ? static_cast<QAbstractButton*>(new QRadioButton(cornice))
                                 : static_cast<QAbstractButton*>(new QCheckBox(cornice));
    b->setObjectName(Q(Chiave(c.Nome, c.Elemento)));
    b->setProperty("didascalia", testo);
    b->setAccessibleName(testo);
    spunte_[Chiave(c.Nome, c.Elemento)] = b;
    if (testo.size() > kDidascaliaLunga) {
      // A long caption wraps in a label beside its button; a click on the label is a click on it.
      auto* l = EtichettaA_Capo(testo, cornice);
      l->setProperty("pulsante", QVariant::fromValue<QObject*>(b));
      l->installEventFilter(this);
      riga->addWidget(b, 0, Qt::AlignTop);
      w = l;
    } else {
      b->setText(testo);
      w = b;
    }
    if (opzione) {
      QButtonGroup*& g = gruppi_[std::string(c.Nome)];
      if (!g) {
        g = new QButtonGroup(this);
        g->setObjectName(Q(c.Nome));
      }
      g->addButton(b, c.Elemento);
      if (c.Nome == "optUnitaMisura") {
        b->setEnabled(c.Elemento != 1);
        b->setChecked(c.Elemento == 2);
      } else {
        const std::string nome(c.Nome);
        const int elemento = c.Elemento;
        connect(b, &QAbstractButton::toggled, this, [this, nome, elemento](bool acceso) {
          if (!acceso) return;
          const OpzioneElemento o = OpzioneDi(nome, elemento);
          if (o.negata || (elemento == 0 && OpzioneDi(nome, 1).negata)) {
            stato_->ImpostaOpzione(o.opzione, elemento == 0);
          } else {
            for (QAbstractButton* altro : gruppi_.at(nome)->buttons()) {
              const OpzioneElemento oa = OpzioneDi(nome, gruppi_.at(nome)->id(altro));
              if (oa.opzione >= 0) stato_->ImpostaOpzione(oa.opzione, altro == sender());
            }
          }
          AggiornaImmagini();
        });
      }
    } else {
      const int opzioneCasella = c.Opzione;
      connect(b, &QAbstractButton::toggled, this, [this, b, opzioneCasella](bool spuntata) {
        if (opzioneCasella < 0) return;
        if (!stato_->ImpostaOpzione(opzioneCasella, spuntata)) {
          const QSignalBlocker blocco(b);
          b->setChecked(true);
        }
        AggiornaImmagini();
      });
    }
  } else if (c.Nome == "cmdImposta") {
    auto* b = new QPushButton(testo, cornice);
    b->setObjectName(QStringLiteral("cmdImposta"));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this] {
      stato_->ImpostaRettangoloVeT();
      AggiornaCaselle();
    });
    w = b;
  }
  if (!w) {
    delete riga;
    return nullptr;
  }
  riga->addWidget(w, kSullaRigaPrecedente.count(c.Elemento) && c.Nome == "lblParamCalc" ? 0 : 1);

  if (const int p = ParametroDopo(c.Nome, c.Elemento)) {
    auto* e = new QLineEdit(cornice);
    e->setObjectName(QStringLiteral("txtParamCalc%1").arg(p));
    e->setProperty("casella", p);
    e->setAlignment(Qt::AlignRight);
    const int caratteri = std::max(3, LimiteParametroCalcolo(s_, p).caratteri);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (caratteri + 2) + 10);
    e->installEventFilter(this);
    caselle_[p] = e;
    riga->addWidget(e, 0, Qt::AlignTop);
    if (p == 30) {
      prodotti_ = new QComboBox(cornice);
      prodotti_->setObjectName(QStringLiteral("cboTipoFRP"));
      for (int i = 1; i <= s_.ProdottiFRP.Fine(); ++i) prodotti_->addItem(Q(VoceProdottoFRP(i, s_.ProdottiFRP(i).Nome)));
      connect(prodotti_, &QComboBox::activated, this, [this](int i) {
        if (i + 1 == static_cast<int>(stato_->Valore(30))) return;
        stato_->ScegliProdottoFRP(i + 1);
        AggiornaCaselle();
        AggiornaEtichette();
      });
      prodotti_->setMinimumWidth(220);
      riga->addWidget(prodotti_, 0, Qt::AlignTop);
    }
  }
  if (c.Nome == "lblParamCalc" && c.Elemento == 29) {
    confronto_ = new QLineEdit(cornice);
    confronto_->setObjectName(QStringLiteral("txtStruttConfr"));
    confronto_->setText(Q(stato_->Confronto()));
    confronto_->installEventFilter(this);
    layout->addLayout(riga);
    layout->addWidget(confronto_);
    return w;
  }
  if (riga->parent() == nullptr) layout->addLayout(riga);
  riga->addStretch(0);
  return w;
}

void FinestraParametriQt::ControlliSchedaCorrente() {
  const int corrente = schede_->currentIndex();
  for (const ControlloParametri& c : ControlliParametri())
    if (c.Nome.substr(0, 3) == "fra" && c.Cornice.empty()) cornici_.at(std::string(c.Nome))->setEnabled(c.Scheda == corrente);
}

void FinestraParametriQt::AggiornaCaselle() {
  for (auto& [i, e] : caselle_) e->setText(Q(stato_->TestoCasella(i)));
  if (prodotti_) prodotti_->setCurrentIndex(static_cast<int>(stato_->Valore(30)) - 1);
  AggiornaImmagini();
}

void FinestraParametriQt::AggiornaImmagini() {
  if (bussola_) bussola_->ImpostaNord(stato_->Valore(15));
  if (schemaMasse_) {
    int schema = -1;
    for (int k = 0; k < 3; ++k)
      if (stato_->Opzione(4 + k)) schema = k;
    schemaMasse_->Imposta(schema, stato_->Opzione(7));
  }
}

void FinestraParametriQt::AggiornaEtichette() {
  for (int k : kEtichetteCalcolate)
    if (QLabel* l = Etichetta(k)) l->setText(Q(stato_->Etichetta(k)));
}

void FinestraParametriQt::AggiornaOpzioni() {
  for (auto& [nome, b] : spunte_) {
    const QSignalBlocker blocco(b);
    const std::size_t aperta = nome.find('(');
    const std::string base = nome.substr(0, aperta);
    const int elemento = aperta == std::string::npos ? -1 : std::stoi(nome.substr(aperta + 1));
    if (base == "optUnitaMisura") continue;
    int opzione = -1;
    bool negata = false;
    if (base.substr(0, 3) == "opt") {
      const OpzioneElemento o = OpzioneDi(base, elemento);
      opzione = o.opzione;
      negata = o.negata;
    } else {
      for (const ControlloParametri& c : ControlliParametri())
        if (c.Nome == base && c.Elemento == elemento) opzione = c.Opzione;
    }
    if (opzione >= 0) b->setChecked(stato_->Opzione(opzione) != negata);
  }
  AggiornaImmagini();
}

void FinestraParametriQt::ConvalidaCasella(int d) {
  if (convalida_) return;
  convalida_ = true;
  QLineEdit* e = caselle_.at(d);
  const EsitoValore esito = stato_->Convalida(d, e->text().toStdString());
  if (esito == EsitoValore::Accettato) {
    AggiornaCaselle();
    AggiornaEtichette();
    AggiornaOpzioni();
  } else {
    e->setText(Q(stato_->TestoCasella(d)));
  }
  convalida_ = false;
}

void FinestraParametriQt::ConvalidaConfronto() {
  if (!stato_->ImpostaConfronto(confronto_->text().toStdString())) confronto_->setText(Q(stato_->Confronto()));
}

bool FinestraParametriQt::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonRelease) {
    if (auto* b = qobject_cast<QAbstractButton*>(oggetto->property("pulsante").value<QObject*>())) {
      if (b->isEnabled()) b->click();
      return true;
    }
  }
  auto* e = qobject_cast<QLineEdit*>(oggetto);
  if (!e) return QDialog::eventFilter(oggetto, evento);
  const bool confronto = e == confronto_;
  const int d = e->property("casella").toInt();
  switch (evento->type()) {
    case QEvent::FocusIn:
      QTimer::singleShot(0, e, [e] { e->selectAll(); });
      break;
    case QEvent::FocusOut:
      if (confronto) ConvalidaConfronto();
      else ConvalidaCasella(d);
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        if (confronto) {
          ConvalidaConfronto();
        } else {
          ConvalidaCasella(d);
          const int successiva = StatoFinestraParametri::Successiva(d);
          caselle_.at(successiva)->setFocus();
          caselle_.at(successiva)->selectAll();
        }
        return true;
      }
      if (k->key() == Qt::Key_Escape) {
        e->setText(confronto ? Q(stato_->Confronto()) : Q(stato_->TestoCasella(d)));
        e->selectAll();
        return true;
      }
      const QString t = k->text();
      if (t.size() != 1 || !t[0].isPrint()) return false;  // movement, deletion, shortcuts
      if (confronto) {
        static const QString ammessi = QStringLiteral(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzàèìòùé0123456789-+_=()[].%*\\/@, ");
        return !ammessi.contains(t[0]);
      }
      const char c = t[0].unicode() < 128 ? static_cast<char>(t[0].unicode()) : '\0';
      return !stato_->TastoAccettato(d, c, static_cast<int>(e->text().size()), e->hasSelectedText());
    }
    default: break;
  }
  return QDialog::eventFilter(oggetto, evento);
}

}  // namespace rasolt
