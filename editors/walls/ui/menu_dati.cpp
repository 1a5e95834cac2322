/*
 * Helpers shared by the data windows: building menu entries that report run-time errors, finding
 * an entry by name, expanding number ranges, and switching the column views of a grid. They keep
 * no state of their own; window, session and grid come from the caller.
 */
#include "editors/walls/ui/menu_dati.h"

#include <QMenu>

#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/qt/griglia_qt.h"

namespace rasolt {

// A tasto of 0 gives no shortcut. A negative spunta makes a plain entry, 0 an unticked check
// entry, anything higher a ticked one. The connection ends with finestra, and only ErroreRunTime
// is caught.
QAction* VoceMenu(QWidget* finestra, Sessione& s, QMenu* m, const char* nome, const QString& testo,
                  std::function<void()> f, int tasto, int spunta) {
  QAction* a = m->addAction(testo);
  a->setObjectName(QString::fromUtf8(nome));
  if (tasto) a->setShortcut(QKeySequence(tasto));
  if (spunta >= 0) {
    a->setCheckable(true);
    a->setChecked(spunta != 0);
  }
  QObject::connect(a, &QAction::triggered, finestra, [&s, f = std::move(f)] {
    try {
      f();
    } catch (const ErroreRunTime& e) {
      MostraErroreRunTime(s, e);
    }
  });
  return a;
}

// Looks at the direct entries of each menu, not inside submenus; the first match wins.
QAction* AzioneMenu(const QList<QMenu*>& menu, const QString& nome) {
  for (QMenu* m : menu)
    for (QAction* a : m->actions())
      if (a->objectName() == nome) return a;
  return nullptr;
}

std::vector<int> Intervalli(std::initializer_list<std::pair<int, int>> intervalli) {
  std::vector<int> v;
  for (auto [a, b] : intervalli)
    for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

bool ColonneTabella(GrigliaQt& griglia, Sessione& s, int tipo, int numColonne, PosizioneGriglia& posizione,
                    const std::function<bool(int)>& ridotta, int colonnaRidotta) {
  PosizioneGriglia p = griglia.LeggiPosizione();
  if (tipo == 3) {
    const std::vector<int> scelte = griglia.ColonneSelezionate();
    if (scelte.empty()) {
      MostraCodice(s, -260);
      return false;
    }
    for (int c : scelte) griglia.NascondiColonna(c, true);
    p.Colonna = 0;
    // The current column becomes the first one still visible from 1 on. With numColonne 5, hiding
    // 1 and 2 gives 3; hiding 1 to 4 leaves none, so all four are shown again and 1 becomes
    // current.
    for (int c = 1; c < numColonne && p.Colonna == 0; ++c)
      if (!griglia.ColonnaNascosta(c)) p.Colonna = static_cast<int16_t>(c);
    if (p.Colonna == 0) {
      for (int c = 1; c < numColonne; ++c) griglia.NascondiColonna(c, false);
      p.Colonna = 1;
    }
    griglia.PulisciSelezioneColonne();
  } else {
    // Type 2 without a ridotta test behaves as the complete table. Every column from 1 on is set
    // either way, so columns hidden earlier reappear.
    const bool riduci = tipo == 2 && ridotta;
    for (int c = 1; c < numColonne; ++c) griglia.NascondiColonna(c, riduci && !ridotta(c));
    p.Colonna = static_cast<int16_t>(riduci ? colonnaRidotta : 1);
  }
  p.PrimaColonna = 0;
  posizione = p;
  return true;
}

}  // namespace rasolt
