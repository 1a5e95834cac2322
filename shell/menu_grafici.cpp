/*
 * Walks a window's menus and gives entries a picture or a coloured check mark, chosen by object
 * name through two functions of the caller. The marked caption lives in a property of the action,
 * while the visible text stays plain; later renewals start from the property.
 */
#include "shell/menu_grafici.h"

#include <QAction>
#include <QMenu>
#include <string>

#include "shell/didascalie_menu.h"
#include "shell/immagini_barre.h"

namespace rasolt {

namespace {

QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

void RinnovaSpuntaMenu(QAction* a) {
  const std::string marcata = RinnovaSpunta(a->property(kProprietaDidascalia).toString().toStdString(), a->isChecked(), true);
  a->setProperty(kProprietaDidascalia, Q(marcata));
  a->setText(Q(DidascaliaSenzaMarche(marcata)));
  a->setIcon(IconaSpunta(static_cast<int32_t>(ColoreSpunta(a->isChecked())), a->isChecked()));
}

}  // namespace

void MarcaIconaMenu(QAction* a, std::string_view chiave) {
  a->setProperty(kProprietaDidascalia, Q(ConIcona(a->text().toStdString(), chiave)));
  // The property keeps the key as given; only the picture lookup drops a closing bar.
  QString icona = Q(chiave);
  if (icona.endsWith(QLatin1Char('|'))) icona.chop(1);
  a->setIcon(IconaMenu(icona));
}

void MarcaSpuntaMenu(QAction* a) {
  // A valid property means the entry is already marked, so a repeated call only refreshes it and
  // does not connect the toggle twice.
  if (!a->property(kProprietaDidascalia).isValid()) {
    a->setProperty(kProprietaDidascalia, a->text());
    QObject::connect(a, &QAction::toggled, a, [a] { RinnovaSpuntaMenu(a); });
  }
  RinnovaSpuntaMenu(a);
}

void EtichettaMenu(const QList<QMenu*>& menu, const std::function<std::string_view(std::string_view)>& chiave,
                   const std::function<bool(std::string_view)>& spunta) {
  for (QMenu* m : menu)
    for (QAction* a : m->actions()) {
      // An entry that opens a sub-menu is itself marked too, after its children.
      if (a->menu()) EtichettaMenu({a->menu()}, chiave, spunta);
      const std::string nome = a->objectName().toStdString();
      if (const std::string_view k = chiave(nome); !k.empty())
        MarcaIconaMenu(a, k);
      else if (a->isCheckable() && spunta(nome))
        MarcaSpuntaMenu(a);
    }
}

}  // namespace rasolt
