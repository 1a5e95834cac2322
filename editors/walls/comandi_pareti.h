#pragma once
// The wall window's commands without its widgets: whole rows (copy, cut, paste, insert, append,
// delete, delete the selection, delete all), the selection by criteria and the flags set from
// it, the geometry commands typed into the command box, the unify commands, the copies between
// floors, the floor moves and undo. Each works on the floor PianoPareti at the position
// PosizionePareti and ends with the window's change hook; the Qt window then puts the grid at
// the position the command left.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/record.h"

namespace rasolt {

class GrigliaPareti;
class Sessione;

// "Aggiungi Pareti" (tipo 1), "Fondazioni" (2), "Solai" (3): how many rows to append. 0 when
// cancelled, empty, or past what an Integer holds.
int ChiediNumeroRighe(Sessione& s, int tipo);

// The selection criteria 0..24 and the mode, as the selection dialog confirms them.
struct CriteriScelti {
  std::array<bool, 25> Criteri{};
  bool AlmenoUna = true;  // "Con almeno una delle proprietà selezionate"
};

// What one criterion says of a wall. `Nessuno`: the criterion does not apply to the wall's kind
// (mode *all* then removes it).
enum class EsitoCriterio { No, Si, Nessuno };

// The values of a wall the criteria compare, and those of the current wall.
struct ContestoCriterio {
  const Parete* corrente = nullptr;
  int indice = 0, indiceCorrente = 0;  // in Pareti
  float altezzaPiano = 0;              // Piano.Altezza of the wall's floor
  bool rinforzata = false;             // Rinforzo.Effettivo of the wall
  float fattoreVincolo = 1;            // CalcolaFattoreVincolo of the wall
};

// Criterion i (0..22) for a wall, in mode *at least one* (`almenoUna`) or *all*; the wall's
// reinforcement is read first for criterion 21 (LeggiArmaturaParete fills the wall's copy).
EsitoCriterio CriterioParete(int i, bool almenoUna, const Parete& parete, const ContestoCriterio& c);

// The typed commands of the window: the command word, the prompt and the menu entry.
struct ComandoEdit {
  const char* menu;
  const char* didascalia;
  const char* parola;
};
const std::vector<ComandoEdit>& ComandiEditPareti();

// The unify scope ("Pareti seguenti", "Pareti selezionate", "Tutte le pareti").
enum class AmbitoUnifica { Seguenti, Selezionate, Tutte };

class ComandiPareti {
 public:
  explicit ComandiPareti(GrigliaPareti& griglia);

  GrigliaPareti& Griglia() { return g_; }
  // Closes the window with that number when it is open (foundations, slabs).
  std::function<void(int numero)> ChiudiFinestra;
  // Shows the selection dialog; true when confirmed (the choices then in `scelti`).
  std::function<bool(CriteriScelti& scelti)> DialogoSelezione;
  // Asks which walls the column selection copies (the grid's selected columns; empty for the
  // current column only).
  std::function<std::vector<int>()> ColonneSelezionate;

  // The index in Pareti of the current wall, and its number within the floor.
  int Corrente() const;
  int NumeroCorrente() const;

  // Rows.
  void Copia();
  void Taglia();
  // False when the clipboard was never filled: nothing happens.
  bool Incolla();
  void Elimina();
  void Inserisci();
  // n 0 asks how many; returns the number added.
  int Aggiungi(int n);
  void EliminaSelezione();
  void EliminaTutto();

  // Selection.
  bool Seleziona();                              // the dialog, then SelezionaConCriteri
  void SelezionaConCriteri(const CriteriScelti& scelti);
  void InvertiSelezione();
  void Deseleziona();
  // Something to work on: a column selection, or a selected wall of the floor; else -261.
  bool ControlloSelezione();
  // Drawn flags: 0 all, 1 only the selection, 2 also the selection, 3 without the selection,
  // 4 the walls paired for assembly.
  void Disegna(int modo);
  // Load-bearing (portanti) or bracing flags: 1 only the selection, 2 also, 3 without it.
  void FlagDaSelezione(bool portanti, int modo);

  // Typed commands: the prompt of the command (after its precondition), or nullopt when it does
  // not start; then the run on the typed text (upper-cased). False when refused or stopped.
  std::optional<std::string> Avvia(const std::string& parola);
  bool Esegui(const std::string& parola, const std::string& testo);
  // The same pieces the commands are made of, without the common ending.
  void RuotaEdificio(double alfa);

  // Other geometry commands.
  bool SezioneRettangolare();
  bool OttimizzaOrigine();
  bool OttimizzaAllineamentiChiesto();
  bool RiferisciSFT();
  bool RiferisciAllineamenti();

  // Unify and copies between floors.
  AmbitoUnifica Ambito = AmbitoUnifica::Selezionate;
  bool StessaNumerazione = false;  // "numerazione invariata per le pareti esportate"
  bool UnificaColonna(int colonna);
  bool UnificaSpessori();
  bool UnificaBaricentri();
  bool UnificaAltezze();
  bool UnificaMateriali();
  // Export/import of the selection: walls when `colonne` is empty, else those columns.
  bool CopiaSelezione(bool inferiore, bool importa);
  void CopiaParete(bool inferiore, bool importa);
  void CopiaColonne(bool inferiore, bool importa, const std::vector<int>& colonne);
  void CopiaPiano(bool inferiore);
  // Moves the window to another floor; false outside 1..NumPiani.
  bool SpostaPareti(int piano);
  // The floor-move entries that apply: above, below, last, first.
  std::array<bool, 4> StatoMenuPiani() const;

  // The Opzioni menu on the current wall: heights from its floor (with the slab when
  // `conSolaio`), the Circolare 21745/1981 values (reinforced plaster or injections), the
  // D.M. 14.1.2008 improvements of the session's switches; the whole floor in masonry or RC.
  // False when refused (its message shown) or nothing changed.
  bool AltezzaDaPiano(bool conSolaio);
  bool Circolare21745(bool intonaco);
  bool ApplicaAllaParete();
  bool PianoMuraturaCA();
  // TIRANTI.rtf of the Files folder, when it exists.
  std::optional<std::string> FileTiranti() const;
  // The load-bearing panel of the current wall: the dialog edits the session's panel values and
  // says whether it was confirmed (no dialog: the values as they are); false when refused.
  std::function<bool(int indice, int piano)> DialogoPannello;
  bool Pannello();

  // Undo and redo; the reload that follows either (AnnullaRipristinaPareti).
  bool Annulla();
  bool Ripristina();
  void DopoAnnulla();

 private:
  void Fine(bool ridisegna = true);
  void FineParete(int indice);
  bool Rifiuta(const std::string& parola);
  bool InScopo(int numero, int numeroSorgente) const;
  bool EseguiComando(const std::string& parola, const std::string& testo);
  bool Stira(double d1, double d2);
  bool Unisci(int n);
  bool Dividi(int n);
  bool CopiaSpostata(int indice, double dx, double dy);
  bool Scala(double f);
  void Ruota(double alfa);
  bool Tiro(const std::array<double, 4>& v);
  bool Ancoraggio(const std::array<double, 4>& v);
  std::string IntestazioneCalcolo() const;
  void ColonnaDa(const Parete& s, Parete& t, int indiceT, int colonna, bool unifica);

  GrigliaPareti& g_;
  Sessione& s_;
  std::optional<Parete> appunti_;
  bool fermato_ = false;  // the running command was stopped by a No
};

}  // namespace rasolt
