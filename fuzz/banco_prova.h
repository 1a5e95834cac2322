#pragma once
// The bench every fuzz target runs on: a session over a temporary installation made once per
// process, the parts of the session a reader may replace (to compare them after a failure and to
// put them back), and a watch over the temporary tree that finds every file an input created,
// refuses those outside the folders the reader may write and puts the disk back as it was.
#include <sys/types.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "model/modello.h"
#include "model/opzioni_disegno.h"
#include "model/sessione.h"
#include "platform/servizi_ui.h"
#include "platform/vettore.h"

namespace rasolt::fuzz {

// A property of a reader failed: the reason goes to the standard error and the process aborts,
// so that the fuzzer keeps the input that caused it.
[[noreturn]] void Fallisci(std::string_view motivo);
inline void Verifica(bool condizione, std::string_view motivo) {
  if (!condizione) Fallisci(motivo);
}

// The parts of the session that loading a project or an undo snapshot, reading parameters,
// settings, libraries, tables, result summaries or the recent-projects list replace.
struct StatoSessione {
  Modello modello;
  OpzioniDisegnoProgetto Disegno;
  Vettore0<bool> OpzioniStampa;
  Vettore<int16_t> OpzioniEsportazione;
  float DistanzaUnificazioneNodi = 0;
  bool PresenzaStrisce = false;
  bool PresenzaTravi = false;
  std::string NomeProgetto;
  std::string DataArchiviazione;
  bool ProgettoModificato = false;
  bool RisultatiStaticaNonValidi = true;
  bool RisultatiSismicaNonValidi = true;
  bool RisultatiEspertoNonValidi = true;
  Vettore<float> ParametriCalcolo;
  Vettore0<bool> OpzioniCalcolo;
  std::string NomeStatoAttuale;
  float CoefficienteCRif = 0;
  float CoefficienteCCalc = 0;
  float CoefficienteK = 0;
  bool StatoAttualeDisponibile = false;
  Vettore<ProdottoFRP> ProdottiFRP;
  int16_t MaxSalvataggiAnnulla = 0;
  bool MenuGrafici = false;
  int32_t StileMenu = 0;
  bool AvvioRapido = false;
  std::string IndirizzoAssistenza;
  Vettore0<Vettore<bool>> VerificheAttive;
  Vettore<bool> VerificheEseguite;
  Vettore<float> CoefficientiMinimi;
  Vettore0<Vettore0<float>> CoeffXComb1, CoeffYComb1, CoeffXComb2, CoeffYComb2;
  bool CondizioniRegolarita = false;
  float CoefficienteC0 = 0;
  float CoefficienteCFin = 0;
  Vettore<float> CoefficientiRegionali;
  bool CapitoliRelazioneScritti = false;
  int32_t VersioneFile = 0;
  int16_t PosizioneAnnulla = 0;
  int16_t NumSalvataggiAnnulla = 0;
  Vettore<std::string> ProgettiRecenti;

  static StatoSessione Di(const Sessione& s);
  // Puts the state back, with no message pending.
  void Ripristina(Sessione& s) const;
  bool operator==(const StatoSessione&) const = default;
};

// What the watch remembers of one entry of the temporary tree.
struct Impronta {
  bool cartella = false;
  std::uintmax_t dimensione = 0;
  int64_t modificato = 0;  // nanoseconds
  ino_t inode = 0;
  bool operator==(const Impronta&) const = default;
};

class Banco {
 public:
  // The temporary tree under $TMPDIR (or /tmp), the installation deep inside it so that a path
  // climbing out of its folders still lands in the watched tree, and a session over it.
  Banco();
  ~Banco();
  Banco(const Banco&) = delete;
  Banco& operator=(const Banco&) = delete;

  Sessione& s() { return *sessione_; }
  ServiziUIScriptati& ui() { return ui_; }
  // The installation folder, without a final separator.
  const std::string& Installazione() const { return installazione_; }

  // The disk and the session as they are now become the state every input starts from.
  void FissaPartenza();
  // Writes an input file for the reader: the one change to the tree that is not the reader's.
  void ScriviIngresso(const std::string& percorso, std::string_view byte);
  // After an input: every file the reader created, changed or deleted must lie in one of the
  // installation's folders `consentite` (relative to the installation, with a final "/"), and no
  // temporary file of a writer may be left behind; then the disk and the session go back to
  // the start.
  void Ripristina(std::initializer_list<std::string_view> consentite);
  // The session as it was fixed.
  const StatoSessione& Partenza() const { return partenza_; }
  // The bytes of a file as it was fixed (the file must be in the tree).
  const std::string& ContenutoIniziale(const std::string& percorso) const;

 private:
  std::map<std::string, Impronta> Rileva() const;
  bool Consentito(const std::string& percorso, std::initializer_list<std::string_view> consentite) const;
  std::string radice_;
  std::string installazione_;
  ServiziUIScriptati ui_;
  std::unique_ptr<Sessione> sessione_;
  StatoSessione partenza_;
  std::map<std::string, Impronta> impronte_;  // the tree as fixed
  std::map<std::string, Impronta> attese_;    // the same with the inputs written since
  std::map<std::string, std::string> contenuti_;
};

// The one bench of the process, made on first use.
Banco& BancoDelProcesso();

// The name of the project the bench loads, in the projects folder.
inline constexpr const char* kNomeProgetto = "Fuzz";
// The bench of the process with the FRP catalogue read and the project kNomeProgetto loaded from
// the seed corpus/progetto/edificio-nuovo.rsl, fixed as the starting state.
Banco& BancoConProgetto();
// <PercorsoProgetti>Fuzz<estensione>.
std::string PercorsoProgetto(Banco& b, std::string_view estensione = ".rsl");

// The bench with the project loaded and its results marked valid, fixed as the starting state:
// the bench of the targets that read result bundles.
Banco& BancoConRisultati();
// The input as the project's result bundles: up to its first NUL byte the static one (.ast);
// after it, when there is one, the seismic one (.asm).
struct Fascicoli {
  std::string statica;
  std::string sismica;
  bool conSismica = false;
};
Fascicoli ScriviFascicoli(Banco& b, std::string_view ingresso);

// Whole files, byte for byte.
std::string LeggiTutto(const std::string& percorso);
void ScriviTutto(const std::string& percorso, std::string_view byte);

}  // namespace rasolt::fuzz
