/*
 * Builds the drawing-type dialog from a fixed table of options, runs it and hands the pick on.
 * PreparaSceltaTipoDisegno supplies the caption, the labels, the enabled flags and the selected
 * type, while the table here settles the order, the column and the labels above an option. The
 * type code doubles as the button's id in the group, so the checked id is the type passed to
 * ConfermaSceltaTipoDisegno, which runs just when the dialog is accepted.
 */
#include "drawwin/dialogo_tipo_disegno.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <map>
#include <vector>

#include "drawing/dialoghi_disegno.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/qt/dialogo_ospite.h"

namespace rasolt {

namespace {

// The headings (labels by index) that stand above an option, in the frame's order.
struct Posto {
  int16_t codice;
  std::vector<int> etichette;
  bool destra;
};
// Built at the first call and kept. Entry {6, {2, 10}, false} puts labels 2 and 10, in that order,
// above option 6 in the left column. A code added here must also index `scelta.abilitata` and have
// a caption in OpzioniTipoDisegno, or its button shows no text.
const std::vector<Posto>& Posti() {
  static const std::vector<Posto> posti = {
      {40, {9, 11}, false}, {41, {}, false},    {38, {}, false},     {43, {}, false},    {39, {}, false},
      {87, {12}, false},    {42, {}, false},    {44, {}, false},     {1, {0}, false},    {3, {}, false},
      {4, {}, false},       {6, {2, 10}, false}, {7, {}, false},     {8, {}, false},     {11, {1}, true},
      {12, {}, true},       {13, {3}, true},    {14, {}, true},      {15, {4, 5}, true}, {16, {}, true},
      {17, {}, true},       {18, {}, true},     {19, {}, true},      {20, {6}, true},    {21, {}, true},
      {22, {}, true},       {23, {}, true},     {24, {7}, true},     {25, {8}, true},    {26, {}, true},
      {86, {}, true},
  };
  return posti;
}

}  // namespace

bool ApriSceltaTipoDisegno(QWidget* principale, Sessione& s, StatoDisegno& d, int16_t& tipo) {
  const SceltaTipoDisegno scelta = PreparaSceltaTipoDisegno(s, d, tipo);
  std::map<int16_t, const char*> didascalie;
  for (const OpzioneTipoDisegno& o : OpzioniTipoDisegno()) didascalie[o.codice] = o.didascalia;

  auto* cornice = new QWidget;
  cornice->setObjectName(QStringLiteral("fraDisegni"));
  auto* griglia = new QGridLayout(cornice);
  QVBoxLayout* colonne[2] = {new QVBoxLayout, new QVBoxLayout};
  griglia->addLayout(colonne[0], 0, 0, Qt::AlignTop);
  griglia->addLayout(colonne[1], 0, 1, Qt::AlignTop);
  // One group spans both columns, so picking on one side clears the other.
  auto* gruppo = new QButtonGroup(cornice);
  for (const Posto& p : Posti()) {
    QVBoxLayout* colonna = colonne[p.destra ? 1 : 0];
    for (int e : p.etichette) {
      const VoceDialogo& v = scelta.etichette[static_cast<std::size_t>(e)];
      auto* l = new QLabel(QString::fromUtf8(v.testo), cornice);
      l->setObjectName(QStringLiteral("lblDisegni%1").arg(e));
      l->setEnabled(v.abilitata);
      if (e == 0 || e == 1 || e == 9) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        colonna->addSpacing(6);
      }
      colonna->addWidget(l);
    }
    auto* o = new QRadioButton(QString::fromUtf8(didascalie[p.codice]), cornice);
    o->setObjectName(QStringLiteral("optDisegni%1").arg(p.codice));
    o->setEnabled(scelta.abilitata[static_cast<std::size_t>(p.codice)]);
    o->setChecked(p.codice == scelta.selezionata);
    gruppo->addButton(o, p.codice);
    colonna->addWidget(o);
  }

  ParametriDialogo parametri;
  parametri.titolo = QString::fromUtf8(scelta.didascalia);
  // The frame is at least as wide as its longest option: two options must never read alike.
  MisuraCornice(parametri, principale, cornice, 11052, 7572);
  parametri.ridimensionabile = true;
  parametri.altezzaMinima = s.Finestre().Area.AltezzaMinimaFinestre;
  DialogoOspite ospite(principale, cornice, parametri);
  // checkedId() is -1 when no button is checked, as when the current type has no option in the
  // table; OK then counts as a cancel and `tipo` is not confirmed.
  if (!ospite.Esegui() || gruppo->checkedId() < 0) return false;
  ConfermaSceltaTipoDisegno(s, d, tipo, static_cast<int16_t>(gruppo->checkedId()));
  return true;
}

}  // namespace rasolt
