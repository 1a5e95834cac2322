/*
 * Builds the modal report dialog in two stages: the constructor lays out labels without text, and
 * Aggiorna then pours texts, colours and states from the dialog's own RapportoElaborazione into
 * them. The labels sit in maps keyed by the report's numbers, so the layout tables and the report
 * meet only through those numbers. A press of the mode button changes the session and the report,
 * then runs Aggiorna again on the same widgets. The other two action buttons close the dialog
 * first and then show their summary.
 */
#include "report/ui/cornice_rapporto.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/qt/colori.h"
#include "report/riepilogo_coefficienti.h"
#include "report/rtf_documento.h"

namespace rasolt {

namespace {

QString Q(const std::string& t) { return QString::fromStdString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// The checks of the frame by group: the title above them and the checks, static on the left,
// seismic on the right.
struct Gruppo {
  int titolo;
  std::initializer_list<int> verifiche;
};
// Each title number from 0 to 13 turns up once across these groups, the verdict row (0 and 2) and
// kRigheCoefficienti, and no check number is repeated. A repeated number would overwrite its map
// entry, and Aggiorna would leave the earlier label blank.
const Gruppo kStatica[] = {{6, {1, 3, 4}}, {1, {5, 6, 7, 8}}};
const Gruppo kSismica[] = {{7, {9, 11, 12}}, {8, {13, 14}}, {9, {15, 16, 17, 18, 19}}, {10, {20, 21, 22, 23, 24}},
                           {12, {25, 26}}};
// The mode button's caption: its tag, the mode and " / 5 )", at load as after every press.
constexpr const char* kEtichettaModalita = "Modalità Coefficienti di Sicurezza ( ";
// The coefficient lines below the checks.
constexpr int kRigheCoefficienti[] = {3, 4, 5, 11, 13};

void Applica(QLabel* l, const EtichettaRapporto& e) {
  l->setText(Q(e.Testo));
  l->setEnabled(e.Abilitata);
  // Without auto-fill the label would not paint the Window colour set below, and the coloured
  // cells would look plain.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, ColoreTavolozzaQt(e.Sfondo));
  p.setColor(QPalette::WindowText, ColoreTavolozzaQt(e.ColoreTesto));
  l->setPalette(p);
  QFont f = l->font();
  f.setBold(e.Grassetto);
  l->setFont(f);
}

}  // namespace

CorniceRapportoQt::CorniceRapportoQt(Sessione& s, RapportoElaborazione r, QWidget* genitore)
    : QDialog(genitore),
      s_(s),
      r_(std::move(r)),
      modalita_(new QPushButton(this)),
      legge61_(new QPushButton(QStringLiteral("Sismica: Interventi di Ricostruzione"), this)),
      riepilogo_(new QPushButton(QStringLiteral("Riepilogo C complanari"), this)) {
  setModal(true);
  setObjectName(QStringLiteral("fraReport"));
  auto* v = new QVBoxLayout(this);
  const auto etichetta = [this](int k) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("lblTitoloReport%1").arg(k));
    l->setWordWrap(true);
    l->setMargin(3);
    titoli_[k] = l;
    return l;
  };
  auto* verdetti = new QHBoxLayout;
  verdetti->addWidget(etichetta(0), 1);
  verdetti->addWidget(etichetta(2), 1);
  v->addLayout(verdetti);

  auto* colonne = new QHBoxLayout;
  // Takes a half-open range of groups. Each group gets its own grid, with rows counted again from
  // 0; the stretch at the end keeps the shorter column packed at the top.
  const auto colonna = [&](const Gruppo* primo, const Gruppo* ultimo) {
    auto* c = new QVBoxLayout;
    for (const Gruppo* g = primo; g != ultimo; ++g) {
      c->addWidget(etichetta(g->titolo));
      auto* griglia = new QGridLayout;
      int riga = 0;
      for (int i : g->verifiche) {
        auto* nome = new QLabel(this);
        nome->setObjectName(QStringLiteral("lblReport%1").arg(i));
        auto* cella = new QLabel(this);
        cella->setObjectName(QStringLiteral("lblRisult%1").arg(i));
        cella->setAlignment(Qt::AlignCenter);
        cella->setMinimumWidth(80);
        cella->setFrameShape(QFrame::Panel);
        cella->setFrameShadow(QFrame::Sunken);
        nomi_[i] = nome;
        risultati_[i] = cella;
        griglia->addWidget(nome, riga, 0);
        griglia->addWidget(cella, riga, 1);
        ++riga;
      }
      griglia->setColumnStretch(0, 1);
      c->addLayout(griglia);
    }
    c->addStretch(1);
    colonne->addLayout(c, 1);
  };
  colonna(std::begin(kStatica), std::end(kStatica));
  colonna(std::begin(kSismica), std::end(kSismica));
  v->addLayout(colonne, 1);
  for (int k : kRigheCoefficienti) v->addWidget(etichetta(k));

  modalita_->setObjectName(QStringLiteral("cmdCSic"));
  legge61_->setObjectName(QStringLiteral("cmdUmbria"));
  legge61_->setToolTip(QStringLiteral("Riepilogo Risultati secondo Legge 61/98"));
  riepilogo_->setObjectName(QStringLiteral("cmdRiepilogoCompl"));
  riepilogo_->setToolTip(QStringLiteral("Riepilogo Risultati Sismici per Azioni Complanari"));
  auto* pulsanti = new QDialogButtonBox;
  // ActionRole keeps these buttons from emitting accepted, so a press closes the dialog only where
  // its handler says so. With autoDefault off, Enter goes to OK even after one of them has taken
  // the focus.
  for (QPushButton* b : {modalita_, legge61_, riepilogo_}) {
    b->setAutoDefault(false);
    pulsanti->addButton(b, QDialogButtonBox::ActionRole);
  }
  QPushButton* ok = pulsanti->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
  v->addWidget(pulsanti);

  connect(modalita_, &QPushButton::clicked, this, [this] {
    CambiaModalitaCoeffSicurezza(s_, r_);
    Aggiorna();
  });
  connect(legge61_, &QPushButton::clicked, this, [this] {
    // Without valid seismic results the press does nothing and the dialog stays open.
    if (s_.RisultatiSismicaNonValidi) return;
    // accept() only ends the modal loop: exec() returns after this handler does, so the dialog and
    // s_ can still be used below.
    accept();
    // PercorsoOutput is joined with no separator, so it must bring its own: "out/" and "casa" give
    // "out/casa/Scheda4C.rtf". If that file is absent the dialog just closes.
    const std::string scheda = s_.PercorsoOutput + s_.NomeProgetto + "/Scheda4C.rtf";
    if (EsisteFile(scheda)) MostraFileNelVisore(s_, scheda, "Legge 61/98");
  });
  connect(riepilogo_, &QPushButton::clicked, this, [this] {
    if (s_.RisultatiSismicaNonValidi) return;
    accept();
    MostraRiepilogoCoefficienti(s_);
  });
  Aggiorna();
  resize(860, 620);
}

void CorniceRapportoQt::Aggiorna() {
  setWindowTitle(QString::fromStdString(r_.Titolo));
  for (auto& [k, l] : titoli_) Applica(l, r_.Titoli(k));
  // Check names take only text and enabled state; the colours and bold type belong to the result
  // cells and titles.
  for (auto& [i, l] : nomi_) {
    l->setText(QString::fromStdString(r_.NomiVerifiche(i).Testo));
    l->setEnabled(r_.NomiVerifiche(i).Abilitata);
  }
  for (auto& [i, l] : risultati_) Applica(l, r_.Risultati(i));
  // The number is read from the session, not from r_: mode 2 gives "Modalità Coefficienti di
  // Sicurezza ( 2 / 5 )".
  modalita_->setText(QString::fromUtf8(kEtichettaModalita) + QString::number(s_.ModalitaCoeffSicurezza) + QStringLiteral(" / 5 )"));
  modalita_->setEnabled(r_.ModalitaAbilitata);
  modalita_->setVisible(r_.ModalitaVisibile);
  legge61_->setEnabled(r_.Legge61Abilitato);
  legge61_->setVisible(r_.Legge61Visibile);
  riepilogo_->setEnabled(r_.RiepilogoAbilitato);
}

void CorniceRapportoQt::Mostra(Sessione& s, QWidget* genitore) {
  // The report is compiled before the dialog exists and handed over to it; exec() then blocks
  // until the dialog closes, so a local object is enough.
  CorniceRapportoQt f(s, CompilaRapportoElaborazione(s), genitore);
  f.exec();
}

}  // namespace rasolt
