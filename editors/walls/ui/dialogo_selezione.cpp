/*
 * Lets the user choose by which criteria walls or foundations are selected, with one dialog
 * serving both kinds. The index of a criterion ties everything together: it is the position in
 * CriteriScelti::Criteri, the number in the check box name and the key to its caption and grid
 * place. CreaDialogoSelezione fills the boxes from the choices, LeggiDialogoSelezione collects
 * them by name, and SelezionaElementi joins the two around the modal run.
 */
#include "editors/walls/ui/dialogo_selezione.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <memory>

#include "platform/qt/dialogo_ospite.h"
#include "platform/qt/twips.h"

namespace rasolt {
namespace {

constexpr int kLarghezza = 5892;  // the frame, twips
constexpr int kAltezza = 5172;

// Indexed by criterion. The null entries, 0 to 4 and 24, have wording that depends on walls or
// foundations and is composed in CreaDialogoSelezione, so they must not reach fromUtf8 as
// captions.
const char* const kDidascalie[25] = {
    nullptr, nullptr, nullptr, nullptr, nullptr,
    "Pareti Portanti", "Pareti di Controvento", "Tipologia corrente", "Sigla corrente", "Allineamento corrente",
    "Con Fondazione", "Materiale corrente", "Con Spinta Terreno", "Con Carichi G,Q,F specificati", "Setto corrente",
    "Orientate secondo X", "Orientate secondo Y", "Con Snellezza ( ho / t ) > 12", "Con Lunghezza L < 50 cm.",
    "Con Rapporto ( H / L ) > 3", "Armate, con: ( H / L ) > 4, oppure s < H/14, o s < 24 cm.",
    "Armate, con: Armatura o Copriferro non validi", "Rinforzate con barre in acciaio o laminati in FRP",
    "Seleziona solo fra le pareti del piano corrente", nullptr};

// The loads criterion applies to foundations too (their distributed G and Q).
bool NascostaPerFondazioni(int i) {
  return i == 5 || i == 6 || i == 10 || i == 12 || i == 14 || (i >= 17 && i <= 23);
}

}  // namespace

DialogoOspite* CreaDialogoSelezione(QWidget* principale, bool diPareti, const CriteriScelti& scelti) {
  auto* cornice = new QWidget;
  cornice->setObjectName(QStringLiteral("fraFiltroPareti"));
  auto* g = new QGridLayout(cornice);
  const QString tutte = diPareti ? QStringLiteral("Tutte le pareti") : QStringLiteral("Tutte le fondazioni");
  const QString parola = diPareti ? QStringLiteral("Pareti") : QStringLiteral("Fondazioni");
  const QString singolare = diPareti ? QStringLiteral("Parete") : QStringLiteral("Fondazione");
  const QString generali[5] = {tutte, singolare + QStringLiteral(" corrente"), parola + QStringLiteral(" seguenti"),
                               parola + QStringLiteral(" precedenti"), parola + QStringLiteral(" Disegnate")};
  for (int i = 0; i < 25; ++i) {
    QString testo;
    if (i < 5) testo = generali[i];
    else if (i == 24)
      testo = diPareti ? QStringLiteral("Aggiungi alle pareti già selezionate")
                       : QStringLiteral("Aggiungi alle fondazioni già selezionate");
    else testo = QString::fromUtf8(kDidascalie[i]);
    auto* c = new QCheckBox(testo, cornice);
    c->setObjectName(QStringLiteral("chkSelez%1").arg(i));
    c->setChecked(scelti.Criteri[static_cast<std::size_t>(i)]);
    // Boxes that do not apply to foundations are hidden but still created, so the reader finds all
    // 25 and a hidden criterion comes back with the value it was given.
    c->setVisible(diPareti || !NascostaPerFondazioni(i));
    // Criteria 0 to 4 fill rows 0 to 4 and leave row 5 to the label. Criteria 5 to 22 form two
    // columns of nine from row 6: 13 gives 8 % 9 and 8 / 9, so row 14, column 0, while 14 starts
    // again at row 6, column 1. The last two take rows 16 and 17, above the mode buttons in row
    // 18.
    if (i < 5) g->addWidget(c, i, 0, 1, 2);
    else if (i <= 22) g->addWidget(c, 6 + (i - 5) % 9, (i - 5) / 9);
    else g->addWidget(c, 16 + (i - 23), 0, 1, 2);
  }
  auto* etichetta = new QLabel(diPareti ? QStringLiteral("Solo le pareti:") : QStringLiteral("Solo le fondazioni:"), cornice);
  etichetta->setObjectName(QStringLiteral("lblSelez1"));
  g->addWidget(etichetta, 5, 0, 1, 2);
  auto* almeno = new QRadioButton(QStringLiteral("Con almeno una delle proprietà selezionate"), cornice);
  auto* tutteProp = new QRadioButton(QStringLiteral("Con tutte le proprietà"), cornice);
  almeno->setObjectName(QStringLiteral("optSelez0"));
  tutteProp->setObjectName(QStringLiteral("optSelez1"));
  (scelti.AlmenoUna ? almeno : tutteProp)->setChecked(true);
  g->addWidget(almeno, 18, 0);
  g->addWidget(tutteProp, 18, 1);

  ParametriDialogo p;
  p.titolo = diPareti ? QStringLiteral(" Selezione Pareti") : QStringLiteral(" Selezione Fondazioni");
  MisuraCornice(p, principale, cornice, kLarghezza, kAltezza);
  p.ridimensionabile = true;
  return new DialogoOspite(principale, cornice, p);
}

CriteriScelti LeggiDialogoSelezione(DialogoOspite* d) {
  CriteriScelti s;
  for (int i = 0; i < 25; ++i)
    if (auto* c = d->Cornice()->findChild<QCheckBox*>(QStringLiteral("chkSelez%1").arg(i)))
      s.Criteri[static_cast<std::size_t>(i)] = c->isChecked();
  // The two modes exclude each other, so the state of the first button is enough to know which one
  // holds.
  if (auto* r = d->Cornice()->findChild<QRadioButton*>(QStringLiteral("optSelez0"))) s.AlmenoUna = r->isChecked();
  return s;
}

bool SelezionaElementi(QWidget* principale, bool diPareti, CriteriScelti& scelti) {
  std::unique_ptr<DialogoOspite> d(CreaDialogoSelezione(principale, diPareti, scelti));
  // Leaving here keeps scelti exactly as the caller passed it, since the dialog worked on its own
  // widgets.
  if (!d->Esegui()) return false;
  scelti = LeggiDialogoSelezione(d.get());
  return true;
}

}  // namespace rasolt
