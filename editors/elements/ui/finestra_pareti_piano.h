#pragma once
// The interventions window (13) and the reinforcements window (14): one toolbar frame over a
// storey's walls. Its own toolbar with hints in the status bar, its menus present but off, the
// main toolbars off while it is open, no close box, in the data zone; Chiudi puts the copy of
// the records back, "Conferma e chiudi" keeps the edits, and activating another window closes
// it (the interventions as with OK).
#include <QAction>
#include <QToolBar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/elements/interventi_pareti.h"
#include "editors/elements/rinforzi_pareti.h"
#include "editors/walls/ui/contesto_finestre.h"
#include "platform/qt/finestra_figlia.h"

namespace rasolt {

class GrigliaQt;

// The toolbar button under the pointer: the widths of the visible buttons added from the left
// until the sum passes x; -1 when x lies past them all.
int PulsanteSottoPuntatore(const std::vector<int>& larghezze, int x);

class FinestraPianoPareti : public FinestraFiglia {
 public:
  static constexpr int kInterventi = 13;
  static constexpr int kRinforzi = 14;

  // `numero` 13 or 14; `info` shows an intervention's help page, `manuale` opens a manual by key.
  FinestraPianoPareti(ContestoFinestre contesto, int numero, std::function<void(int)> info = {},
                      std::function<void(const std::string&)> manuale = {});
  ~FinestraPianoPareti() override;

  GrigliaPianoPareti& Logica() { return *logica_; }
  GrigliaQt& GrigliaDati() const { return *griglia_; }
  QToolBar* Barra() const { return barra_; }
  // The toolbar button of that index (null for a separator).
  QAction* Pulsante(int indice) const;
  QWidget* Griglia() override;
  InsiemiAbilitati Abilitati() const override { return {}; }
  void Attivata() override;
  void Disattivata() override;
  void RegistraModifiche() override;

 protected:
  void showEvent(QShowEvent* e) override;
  // The toolbar along the top; the grid 1.1 toolbar heights down, to 0.05 of one from the bottom.
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void CostruisciBarra();
  void Mostra();
  void Esci(bool conferma);
  // The status-bar hint of the button at `x` of the toolbar.
  void Suggerimento(int x);
  ContestoFinestre c_;
  std::unique_ptr<GrigliaPianoPareti> logica_;
  GrigliaInterventi* interventi_ = nullptr;
  GrigliaRinforzi* rinforzi_ = nullptr;
  std::function<void(const std::string&)> manuale_;
  GrigliaQt* griglia_;
  QToolBar* barra_;
  std::vector<QAction*> pulsanti_;
  bool uscita_ = false;
};

}  // namespace rasolt
