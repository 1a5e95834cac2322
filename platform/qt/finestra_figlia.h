#pragma once
// The contract of a child window of the main window. A child window is a widget with:
//  - its number (1 the project window ... 18 the navigator), by which the toolbars route their
//    buttons to it, and the window-table entry that keeps its place (usually the same number);
//  - the menus the menu bar shows while it is the active window;
//  - the buttons of the main toolbars it enables when it becomes active;
//  - its procedures by name, which the toolbar routing and the navigator call ("SpostaPareti",
//    "Legenda2D"), each taking one number where the procedure needs one (a floor, a flag);
//  - its deferred commands: a text left by the navigator or the main window names a procedure
//    the window runs once when it becomes active;
//  - whether the user may close it, and the grid that "copy table picture" takes, if any.
// The main window wraps each one in a sub-window that keeps its place in the window table.
#include <QList>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QMenu;

namespace rasolt {

// The buttons (indexes) a window enables on the four main toolbars it sets when it becomes active.
struct InsiemiAbilitati {
  std::vector<int> Standard;
  std::vector<int> Modifica;
  std::vector<int> GestioneFinestre;
  std::vector<int> Varie;
  bool operator==(const InsiemiAbilitati&) const = default;
};

class FinestraFiglia : public QWidget {
 public:
  using Procedura = std::function<void(int)>;

  explicit FinestraFiglia(int numero, QWidget* genitore = nullptr);

  int Numero() const { return numero_; }
  int VoceTabella() const { return voceTabella_; }
  const QList<QMenu*>& Menu() const { return menu_; }
  virtual InsiemiAbilitati Abilitati() const { return {}; }

  bool HaProcedura(const std::string& nome) const { return procedure_.count(nome) > 0; }
  // Runs a procedure by name; false when the window has none of that name.
  bool EseguiProcedura(const std::string& nome, int argomento = 0);
  std::vector<std::string> Procedure() const;

  bool HaComandiDifferiti() const { return !differiti_.empty(); }
  // The procedure a deferred command names (exact text), when the window knows it.
  std::optional<std::string> ProceduraDifferita(const std::string& comando) const;

  // The main window calls these when the window becomes the active one and when it stops being it.
  virtual void Attivata() {}
  virtual void Disattivata() {}
  // False while the window must not be closed (the project window never may).
  virtual bool PuoChiudere() const { return chiudibile_; }
  // Before the program ends: the edits the window still holds go into the project, as leaving
  // the window records them (a cell being typed is confirmed first).
  virtual void RegistraModifiche();
  virtual QWidget* Griglia() { return nullptr; }

 protected:
  void ImpostaVoceTabella(int voce) { voceTabella_ = voce; }
  void AggiungiMenu(QMenu* menu) { menu_.append(menu); }
  void RegistraProcedura(std::string nome, Procedura procedura);
  void RegistraComandoDifferito(std::string testo, std::string procedura);
  void ImpostaChiudibile(bool si) { chiudibile_ = si; }

 private:
  int numero_;
  int voceTabella_;
  QList<QMenu*> menu_;
  std::map<std::string, Procedura> procedure_;
  std::map<std::string, std::string> differiti_;
  bool chiudibile_ = true;
};

}  // namespace rasolt
