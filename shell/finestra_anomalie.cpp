/*
 * Shows the anomaly report with the questions about it, and turns the choices made into the
 * ordered list of answers that Risposte returns. The constructor loads the report from the
 * session's folder and presets the boxes and radio pairs from the session's flags. The code here
 * does not write those flags back, so the choices have to be read from the dialog itself.
 */
#include "shell/finestra_anomalie.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "analysis/statica/anomalie_dati.h"
#include "model/sessione.h"
#include "report/rtf_documento.h"
#include "report/ui/vista_rtf.h"

namespace rasolt {

namespace {

QLabel* Testo(const QString& t, QWidget* genitore) {
  auto* l = new QLabel(t, genitore);
  l->setWordWrap(true);
  return l;
}

// A Yes/No pair under its question.
QGroupBox* Domanda(const QString& domanda, QRadioButton*& si, QRadioButton*& no, bool valore, QWidget* genitore) {
  auto* g = new QGroupBox(genitore);
  auto* v = new QVBoxLayout(g);
  v->addWidget(Testo(domanda, g));
  auto* h = new QHBoxLayout;
  // The two buttons are handed back through the reference parameters; this is where the dialog's
  // radio button members get their values.
  si = new QRadioButton(QStringLiteral("Si"), g);
  no = new QRadioButton(QStringLiteral("No"), g);
  // The group keeps the pair exclusive and one button is checked from the start, so the state of
  // the Yes button alone gives the answer.
  auto* gruppo = new QButtonGroup(g);
  gruppo->addButton(si);
  gruppo->addButton(no);
  (valore ? si : no)->setChecked(true);
  h->addWidget(si);
  h->addWidget(no);
  h->addStretch(1);
  v->addLayout(h);
  return g;
}

}  // namespace

// `visibile` decides only whether the question about going on is shown. Its buttons are created in
// both cases, so Prosegui never returns a null pointer.
FinestraAnomalie::FinestraAnomalie(Sessione& s, bool visibile, QWidget* genitore)
    : QDialog(genitore), s_(s), vista_(new VistaRtf(this)), copia_(new QPushButton(QStringLiteral("Copia"), this)) {
  setWindowTitle(QString::fromUtf8(kTitoloAnomalie));
  setObjectName(QStringLiteral("fraAnomalie"));
  setModal(true);
  auto* v = new QVBoxLayout(this);
  auto* attenzione = Testo(QStringLiteral("ATTENZIONE: controllare sempre gli allineamenti! Per strutture irregolari, le "
                                          "procedure automatiche di ottimizzazione o di correzione possono non essere "
                                          "sufficienti per garantire la correttezza degli allineamenti."),
                           this);
  attenzione->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); font-weight: bold;"));
  v->addWidget(attenzione);
  v->addWidget(Testo(QStringLiteral("Sono state rilevate per Pareti e Fondazioni le seguenti possibili anomalie:"), this));
  vista_->setObjectName(QStringLiteral("rtbAnomalie"));
  // Folder and file name are joined as they stand, with no separator added.
  vista_->CaricaFile(s.PercorsoFiles + kFileAnomalie);
  v->addWidget(vista_, 1);

  auto* evidenzia = new QGroupBox(QStringLiteral("Evidenziare              (con selezione):"), this);
  auto* ve = new QVBoxLayout(evidenzia);
  const QString caselle[] = {QStringLiteral("Pareti e Fondazioni con anomalie su Angoli"),
                             QStringLiteral("Pareti e Fondazioni con anomalie su Allineamenti"),
                             QStringLiteral("Pareti con anomalie su Strisce, sottoFinestra")};
  // These values pair with the captions above by position, and Risposte reads the boxes in the
  // same order; a change to one must be made in all three.
  const bool valori[] = {s.EvidenziaAnomalieAngoli, s.EvidenziaAnomalieAllineamenti, s.EvidenziaAnomalieStrisce};
  for (int i = 0; i < 3; ++i) {
    evidenzia_[i] = new QCheckBox(caselle[i], evidenzia);
    evidenzia_[i]->setObjectName(QStringLiteral("chkAnomalie%1").arg(i));
    evidenzia_[i]->setChecked(valori[i]);
    ve->addWidget(evidenzia_[i]);
  }
  v->addWidget(evidenzia);
  v->addWidget(Domanda(QStringLiteral("Correggere automaticamente gli elementi contenenti anomalie evidenziati con "
                                      "selezione ? ( la correzione esegue il salvataggio; con il comando Annulla sarà "
                                      "possibile ripristinare la struttura precedente )"),
                       correggiSi_, correggiNo_, s.CorreggiAnomalieAuto, this));
  QGroupBox* prosegui = Domanda(QStringLiteral("Proseguire con l'Analisi ?"), proseguiSi_, proseguiNo_, s.ProseguiAnalisi, this);
  // The whole box is hidden, not its buttons: Risposte tests the box to know whether the question
  // was asked.
  prosegui->setVisible(visibile);
  v->addWidget(prosegui);

  auto* pulsanti = new QDialogButtonBox;
  // As an auto-default button, Copia would become the default when focused and take the Enter key
  // from OK.
  copia_->setAutoDefault(false);
  pulsanti->addButton(copia_, QDialogButtonBox::ActionRole);
  pulsanti->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
  connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(copia_, &QPushButton::clicked, this, [this] {
    QClipboard* appunti = QApplication::clipboard();
    appunti->clear();
    // The clipboard takes ownership of the data in setMimeData, so it is not deleted here. It
    // carries the report twice, as RTF and as plain text, for programs that accept only one of
    // them.
    auto* dati = new QMimeData;
    const std::string rtf = ScriviRtf(vista_->Documento());
    dati->setData(QStringLiteral("text/rtf"), QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size())));
    dati->setText(vista_->toPlainText());
    appunti->setMimeData(dati);
  });
  v->addWidget(pulsanti);
  resize(560, 640);
}

std::vector<Risposta> FinestraAnomalie::Risposte() const {
  const auto r = [](bool si) { return si ? RispSi : RispNo; };
  std::vector<Risposta> risposte{r(evidenzia_[0]->isChecked()), r(evidenzia_[1]->isChecked()), r(evidenzia_[2]->isChecked()),
                                 r(correggiSi_->isChecked())};
  // isVisibleTo, unlike isVisible, still holds once the dialog itself is closed, so the answers
  // can be read after exec. The list has five entries when the question is shown and four when it
  // is hidden.
  if (proseguiSi_->parentWidget()->isVisibleTo(this)) risposte.push_back(r(proseguiSi_->isChecked()));
  return risposte;
}

}  // namespace rasolt
