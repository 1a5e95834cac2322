#pragma once
// The main window: the maximised frame whose work area (a QMdiArea) holds the child windows,
// with the status bar at its foot and the menu bar of the active child window. It keeps the
// registry of the windows the program can open (number → factory), opens them at their places
// in the window table, runs the layout commands and the exit, and is the program's observer:
// the model's refreshes reach the windows through it (the drawing engine's through the engine).
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/osservatore.h"
#include "shell/barre.h"
#include "shell/disposizione.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace rasolt {

class BarraDiStatoQt;
class BarreQt;
class FinestraFiglia;
class OsservatoreDisegno;
class ServiziUIQt;
class Sessione;
class SottoFinestra;
struct Comando;
struct StatoDisegno;
class FinestreAusiliarieDisegno;

class FinestraPrincipale : public QMainWindow, public OsservatoreProgramma {
 public:
  using Fabbrica = std::function<FinestraFiglia*(FinestraPrincipale&)>;

  FinestraPrincipale(Sessione& s, ServiziUIQt& ui);
  ~FinestraPrincipale() override;

  Sessione& S() { return s_; }
  ServiziUIQt& UI() { return ui_; }
  QMdiArea* AreaMdi() const { return mdi_; }
  BarraDiStatoQt* Stato() const { return stato_; }
  // The drawing engine's state of the program's drawing windows.
  StatoDisegno& Disegno() { return *disegno_; }
  // The drawing-parameter and legend windows and the image gallery.
  FinestreAusiliarieDisegno& Ausiliarie() { return *ausiliarie_; }

  // The windows the program can open, with the procedures each offers the toolbars. A number
  // without a factory has no window yet: its menu entries and buttons stay disabled, as do the
  // buttons whose procedure no window offers.
  void RegistraFinestra(int numero, Fabbrica fabbrica, std::vector<std::string> procedure = {});
  bool Registrata(int numero) const { return fabbriche_.count(numero) > 0; }
  bool ProceduraDisponibile(int numero, const std::string& procedura) const;

  // The open window with that number (the first one opened when several share it), or null.
  FinestraFiglia* Finestra(int numero) const;
  std::vector<FinestraFiglia*> FinestreAperte() const;
  FinestraFiglia* FinestraAttiva() const;
  // Opens the window (at its table place) or brings it forward, and makes it active; null when
  // no window with that number is registered.
  FinestraFiglia* MostraFinestra(int numero);
  // Closes the open windows with that number, as the program unloads them.
  void ChiudiFinestra(int numero);
  // Each open window's icon after its state: up to date, or to be refreshed.
  void AggiornaIconeFinestre();
  // Runs a procedure of an open window; false when the window is not open or has no such procedure.
  bool ChiamaProcedura(int numero, const std::string& procedura, int argomento = 0);

  // The work area from the area's present size (with `leggi`, also the layout file).
  void MisuraAreaLavoro(bool leggi);
  MisureSchermo Schermo() const;
  // Moves the open windows of these table entries to their places.
  void Colloca(const std::vector<int>& voci);
  // "Disponi" (every window when n < 1, which first opens the drawing windows), "Disponi tutte le
  // finestre" (the standard places of all, then every window), "Allunga", "Allarga",
  // "Sovrapponi" (cascade), "Affianca" (full-width strips, one above the other).
  void Disponi(int n);
  void DisponiStandard();
  void Allunga(int n);
  void Allarga(int n);
  void Sovrapponi();
  void Affianca();

  // The seven toolbars: their settings read and applied, a button pressed as the user or the
  // navigator presses it, every button in step with the active window and the program.
  BarreQt* Barre() const { return barre_; }
  void LeggiImpostazioniBarre();
  void PosizionaBarreStrumenti();
  void PremiPulsante(int barra, int pulsante);
  bool PulsanteDisponibile(int barra, int pulsante, int attiva) const;
  void AbilitaBarreStrumenti(bool abilita);
  // The number of the active child window, 0 for none.
  int NumeroAttiva() const;
  // The bars' settings, enable tables and button files.
  BarreStrumenti& StatoBarre() { return statoBarre_; }
  // A button was pressed for a window it does not apply to (the navigator clears and reads it).
  bool ComandoNonEseguibile() const { return comandoNonEseguibile_; }
  void AzzeraComandoNonEseguibile() { comandoNonEseguibile_ = false; }
  // The data window the navigator shows the tree of.
  int FinestraDatiAttiva() const { return finestraDatiAttiva_; }
  void ImpostaFinestraDatiAttiva(int n) { finestraDatiAttiva_ = n; }

  // The exit command; true when the program ends (its windows are then closed). Every way of
  // leaving (this command, the title bar, Alt+F4, the end of the desktop session) first lets each
  // open window record its edits, then asks about saving.
  bool Esci(bool diretta);
  // The end of the desktop session (logging out): the exit as the project toolbar's, which asks
  // only about saving a changed project; the window closes once the session manager has its
  // answer. False when the user chose to stay.
  bool EsciAFineSessione();
  // The caption's modified mark follows the project.
  void AggiornaSegnoModifica();

  // What the model asks of the windows.
  void AggiornaTitoloProgramma() override;
  void AggiornaFinestre() override;
  void ChiudiFinestre() override;
  void AggiornaBarreStrumenti() override;
  void AggiornaPulsanteAnalisi() override;
  void AggiornaBarraElaborazioni() override;
  void AggiornaBarraVisualizzazione2() override;
  void AggiornaNavigatore() override;
  void RicaricaDopoAnnulla() override;
  void MostraCommento(std::string_view commento) override;
  void TipoEdificio() override;
  void RisistemaChild() override;
  void MostraDisegno2D() override;
  void MostraRelazione() override;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void changeEvent(QEvent* evento) override;

 private:
  bool EseguiUscita(bool diretta);
  void SottoFinestraAttivata(QMdiSubWindow* w);
  void MostraMenu(FinestraFiglia* f);
  SottoFinestra* Sotto(FinestraFiglia* f) const;
  void CostruisciBarre();
  void EseguiAzione(const Comando& c, int barra, int w);
  void RiempiTabelleAbilitati(const FinestraFiglia& f);
  // The drawing windows follow the floor of the data window that is active.
  void SeguiFinestraDatiAttiva();

  Sessione& s_;
  ServiziUIQt& ui_;
  QMdiArea* mdi_;
  BarraDiStatoQt* stato_;
  std::unique_ptr<StatoDisegno> disegno_;
  std::unique_ptr<OsservatoreDisegno> osservatoreDisegno_;
  std::unique_ptr<FinestreAusiliarieDisegno> ausiliarie_;
  std::map<int, Fabbrica> fabbriche_;
  std::map<int, std::vector<std::string>> procedure_;
  BarreQt* barre_ = nullptr;
  BarreStrumenti statoBarre_;
  bool comandoNonEseguibile_ = false;
  int finestraDatiAttiva_ = 0;
  // While undo or redo runs: the window and procedure that reload the snapshot.
  std::pair<int, std::string> ricaricaAnnulla_;
  std::vector<QMenu*> menuPropri_;
  QPointer<FinestraFiglia> attiva_;
  bool uscito_ = false;
};

}  // namespace rasolt
