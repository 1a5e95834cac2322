#pragma once
// The file dialogs offer no temporary file of the program's own: what a save, an archive or the
// expert system is writing, or what a program stopped by force left behind (model/residui.h), is
// never shown beside the projects.
#include <QSortFilterProxyModel>

class QFileDialog;

namespace rasolt {

class FiltroFileTemporanei : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool filterAcceptsRow(int riga, const QModelIndex& genitore) const override;
};

// Puts the filter between the dialog and its files; before the dialog is shown.
void NascondiFileTemporanei(QFileDialog& dialogo);

}  // namespace rasolt
