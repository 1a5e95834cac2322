#pragma once
// The foundation window's commands without its widgets: whole rows through the model's
// foundation operations, the selection by criteria and the drawn flags, unify (column, width,
// centroids), labels and alignments from the walls, the rectangle of a polygon, undo, the
// creation from the walls and the geometry commands typed into the command box.
#include <functional>
#include <optional>
#include <string>

#include "editors/walls/comandi_pareti.h"
#include "model/record.h"
#include "platform/servizi_ui.h"

namespace rasolt {

class GrigliaFondazioni;
class Sessione;

class ComandiFondazioni {
 public:
  explicit ComandiFondazioni(GrigliaFondazioni& griglia);

  // The current foundation (1-based).
  int Corrente() const;
  AmbitoUnifica Ambito = AmbitoUnifica::Seguenti;
  bool Continue = true;       // "Fondazioni Continue"
  bool TabellaVuota = false;  // the table holds only the placeholder of "Elimina tutto"
  int RispostaAllarga = RispNo;

  // Shows the selection dialog in its foundation mode; true when confirmed.
  std::function<bool(CriteriScelti& scelti)> DialogoSelezione;
  // After "Elimina tutto": the drawing windows shown again from a reset view.
  std::function<void()> MostraDisegni;

  // Rows.
  void Copia();
  bool Incolla();  // false (nothing happens) before any copy or cut
  void Taglia();
  void Elimina();
  void Inserisci();
  int Aggiungi(int n);  // n 0 asks how many; returns the number added
  void EliminaSelezione();
  void EliminaTutto();

  // Selection and drawn flags (0 all, 1 only the selection, 2 also, 3 without it).
  bool Seleziona();
  void SelezionaConCriteri(const CriteriScelti& scelti);
  void InvertiSelezione();
  void Deseleziona();
  void Disegna(int modo);

  // Unify and the other commands of the menus.
  bool UnificaColonna(int colonna);
  bool UnificaLarghezza();
  bool UnificaBaricentri();
  void RiferisciSigla();
  bool RiferisciAllineamenti();
  bool SezioneRettangolare();
  void CreaDaPareti();

  bool Annulla();
  bool Ripristina();
  void DopoAnnulla();

  // Typed commands: the prompt (after the command's question or check), or nullopt when it does
  // not start; then the run on the typed text. `esci` ends CERCHIO without the refresh.
  std::optional<std::string> Avvia(const std::string& parola);
  bool Esegui(const std::string& parola, const std::string& testo, bool esci = false);

 private:
  void Fine(bool ridisegna = true);
  bool EseguiComando(const std::string& parola, const std::string& testo);
  bool CopiaSpostata(int indice, double dx, double dy);
  bool Allineamento(const std::string& testo);
  bool Domanda(const std::string& parola, int numero);
  bool InScopo(int i, int c) const;

  GrigliaFondazioni& g_;
  Sessione& s_;
  std::optional<Fondazione> appunti_;
  bool fermato_ = false;
};

}  // namespace rasolt
