#include "shell/dialogo_file_qt.h"

#include <QFileDialog>
#include <QFileSystemModel>

#include "model/residui.h"

namespace rasolt {

bool FiltroFileTemporanei::filterAcceptsRow(int riga, const QModelIndex& genitore) const {
  const QModelIndex voce = sourceModel()->index(riga, 0, genitore);
  // The dialog's own model gives the whole file name; a plain model its text.
  QVariant nome = voce.data(QFileSystemModel::FileNameRole);
  if (!nome.isValid()) nome = voce.data(Qt::DisplayRole);
  return !NomeResiduo(nome.toString().toStdString());
}

void NascondiFileTemporanei(QFileDialog& dialogo) { dialogo.setProxyModel(new FiltroFileTemporanei(&dialogo)); }

}  // namespace rasolt
