#pragma once
// Pieces shared by the menus of the data windows: a menu entry that reports a runtime error
// instead of letting it escape, an entry found by its name, the toolbar buttons as ranges, and
// the column views "Tabella completa" / "Nascondi colonne".
#include <QAction>
#include <QList>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/griglia.h"

class QMenu;
class QWidget;

namespace rasolt {

class GrigliaQt;
class Sessione;

// An entry of menu `m` named `nome`; `tasto` its shortcut, `spunta` >= 0 makes it a check item.
QAction* VoceMenu(QWidget* finestra, Sessione& s, QMenu* m, const char* nome, const QString& testo,
                  std::function<void()> f, int tasto = 0, int spunta = -1);
// The entry of one of the menus by its name, or null.
QAction* AzioneMenu(const QList<QMenu*>& menu, const QString& nome);
// The numbers of the ranges [a, b].
std::vector<int> Intervalli(std::initializer_list<std::pair<int, int>> intervalli);

// 1 every column shown (column 1 current); 2 only the columns `ridotta` keeps, `colonnaRidotta`
// current; 3 the selected columns hidden (-260 when none is selected; all shown again when none
// would be left). The position to put the grid at ends with the left column 0; false when
// nothing changed.
bool ColonneTabella(GrigliaQt& griglia, Sessione& s, int tipo, int numColonne, PosizioneGriglia& posizione,
                    const std::function<bool(int)>& ridotta = {}, int colonnaRidotta = 1);

}  // namespace rasolt
