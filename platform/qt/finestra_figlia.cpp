/*
 * Keeps the name tables of a child window: subclasses fill them through the Registra methods, and
 * callers run a procedure directly or first turn a command text into a procedure name. Registering
 * a name again replaces its earlier entry.
 */
#include "platform/qt/finestra_figlia.h"

#include "platform/qt/griglia_qt.h"

namespace rasolt {

FinestraFiglia::FinestraFiglia(int numero, QWidget* genitore) : QWidget(genitore), numero_(numero), voceTabella_(numero) {}

bool FinestraFiglia::EseguiProcedura(const std::string& nome, int argomento) {
  const auto it = procedure_.find(nome);
  if (it == procedure_.end()) return false;
  it->second(argomento);
  return true;
}

std::vector<std::string> FinestraFiglia::Procedure() const {
  // The map is ordered by key, so the names come out sorted, not in order of registration.
  std::vector<std::string> nomi;
  for (const auto& [nome, procedura] : procedure_) nomi.push_back(nome);
  return nomi;
}

// This only looks the name up; running it is a separate call to EseguiProcedura.
std::optional<std::string> FinestraFiglia::ProceduraDifferita(const std::string& comando) const {
  const auto it = differiti_.find(comando);
  if (it == differiti_.end()) return std::nullopt;
  return it->second;
}

// The search is recursive, so grids nested in other widgets are reached too.
void FinestraFiglia::RegistraModifiche() {
  // The grid is no QObject class of its own: it is told from the other widgets by its type.
  for (QWidget* w : findChildren<QWidget*>())
    if (auto* g = dynamic_cast<GrigliaQt*>(w)) g->ConfermaModifica();
}

void FinestraFiglia::RegistraProcedura(std::string nome, Procedura procedura) {
  procedure_[std::move(nome)] = std::move(procedura);
}

void FinestraFiglia::RegistraComandoDifferito(std::string testo, std::string procedura) {
  differiti_[std::move(testo)] = std::move(procedura);
}

}  // namespace rasolt
