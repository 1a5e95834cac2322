#pragma once
// The pieces of the project-file layout that its writer, its reader and the converter of the
// oldest layout share: the titles and fixed labels, the comment as raw lines, the checks on the
// counts read from a file, the 16-colour palette of the oldest files, the archive stamps, and
// the parts of the session that a load replaces as a whole.
#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "model/modello.h"
#include "model/opzioni_disegno.h"
#include "platform/file_testo.h"
#include "platform/vettore.h"

namespace rasolt {

struct ProgettoSessione;
struct ImpostazioniSessione;

class Sessione;

inline constexpr const char* kEtichettaDataArchiviazione = "Data e Ora di archiviazione: ";
inline constexpr const char* kEtichettaVersione = "Dati RSL Versione ";
inline constexpr const char* kEtichettaSistemaOperativo = "Sistema operativo: ";
inline constexpr const char* kEtichettaVersioneSistema = " Versione: ";
inline constexpr const char* kEtichettaServicePack = " Service Pack: ";
inline constexpr const char* kEtichettaModalita = " Modalità di esecuzione: ";
inline constexpr const char* kTitoloCommento = "COMMENTO";
inline constexpr const char* kTitoloEdificio = "DATI EDIFICIO";
inline constexpr const char* kTitoloPiani = "DATI PIANI";
inline constexpr const char* kTitoloPareti = "DATI PARETI";
inline constexpr const char* kTitoloFondazioni = "DATI FONDAZIONI";
inline constexpr const char* kTitoloSolaiProgetto = "DATI SOLAI";
inline constexpr const char* kTitoloDisegno = "PARAMETRI DI DISEGNO";
inline constexpr const char* kTitoloStampa = "PARAMETRI DI STAMPA";
inline constexpr const char* kTitoloInterventi = "GESTIONE INTERVENTI";
inline constexpr const char* kTitoloRinforzi = "RINFORZI PARETI";
inline constexpr const char* kTitoloEsportazione = "PARAMETRI DI ESPORTAZIONE VERSO Dalvin";
// The first line after the interventions' and reinforcements' titles when their data follow.
inline constexpr int16_t kSezionePresente = -1;

// The labels of the 12 lines of the export section; line 10 holds the node distance.
inline constexpr std::array<const char*, 12> kEtichetteEsportazione = {
    "Applicazione Requisiti geometrici Tab.7.8.II D.M.14.1.2008",
    "Zona Sismica",
    "Creazione Collegamenti Rigidi interni agli Allineamenti",
    "Crea Fondazioni in muratura sovrastante",
    "Crea Fondazioni in calcestruzzo",
    "Shear-type",
    "Unificazione piano verticale per stesso allineamento",
    "Non esportare carichi",
    "Unificazione nodi sommita' inferiore - base superiore",
    "Distanza nodi per unificazione (mm)",
    "Creazione Collegamenti Rigidi in angoli e intersezioni",
    "Creazione zone rigide superiori ortogonali",
};

// The comment as the raw lines that follow "COMMENTO": every line break (CR LF, or a lone CR or
// LF) separates two lines, and a line that is exactly the title "DATI EDIFICIO" gets a blank
// after it, so that no line of the user's text can end the comment.
std::vector<std::string> RigheCommento(std::string_view commento);
// Reads the comment lines up to the line that is exactly "DATI EDIFICIO" and joins them with
// CR LF (none at the end). A file that ends first raises error 62.
std::string LeggiCommento(LettoreTesto& f);

// A project file open for reading, with the checks that a count read from it must pass before
// anything is allocated for it.
class FileProgetto {
 public:
  explicit FileProgetto(const std::string& percorso);
  LettoreTesto& Lettore() { return f_; }
  // The count itself, or error 9 when it is negative, 6 when it is above `massimo`, 62 when the
  // rest of the file is too short for `voci` items per element (every item takes at least its
  // delimiter).
  int Conteggio(long conteggio, long voci, long massimo);

 private:
  LettoreTesto f_;
  std::size_t dimensione_;
};

// The RGB colour (red + 256 green + 65536 blue) of an index of the 16-colour palette; error 5
// for any other index.
int32_t ColoreTavolozza(int indice);

// "( " + date + " - " + time + " )" for the moment `t`, as the writer stamps a project.
std::string TimbroArchiviazione(std::time_t t);
// The archive date of a file without a stamp: its own date and time, "( " + date + "  - " +
// time + " )". Error 53 when the file does not exist.
std::string DataArchiviazioneDaFile(const std::string& percorso);

// The parts of the session that loading a project replaces: the model, the drawing, print and
// export options, the archive date, the strip and beam flags, and the calculation parameters
// that the conversion of the oldest layout sets.
struct StatoProgetto {
  Modello modello;
  OpzioniDisegnoProgetto Disegno;
  Vettore0<bool> OpzioniStampa;
  Vettore<int16_t> OpzioniEsportazione;
  float DistanzaUnificazioneNodi = 0;
  bool PresenzaStrisce = false;
  bool PresenzaTravi = false;
  std::string DataArchiviazione;
  Vettore<float> ParametriCalcolo;
  Vettore0<bool> OpzioniCalcolo;
  std::string NomeStatoAttuale;
  float CoefficienteCRif = 0;
  float CoefficienteCCalc = 0;
  float CoefficienteK = 0;
  bool StatoAttualeDisponibile = false;
};

// The session's state with an empty model in place of its own, ready to be filled by a reader.
StatoProgetto StatoSenzaModello(const ProgettoSessione& s);
// Exchanges every part of the state with the session's: once to put a state read in, once more
// to put the previous one back.
void ScambiaStato(ProgettoSessione& s, StatoProgetto& stato);

// What a reader of the project file at `percorso` leaves for the error `e` met in its section
// `sezione` (at line `riga`, when the error does not give its own): a damaged file is -158 with
// the file, the section, the line and what was found in TestoMessaggio; an error of the disk or
// of another file (a library, a parameter file) is that error's number with its text, naming
// its file; an index out of bounds is a fault of the reader (ErroreInattesoLettura). The message
// is left pending for the caller to show.
void ErroreLetturaProgetto(Sessione& s, const std::string& percorso, const std::string& sezione, std::size_t riga,
                           const ErroreRunTime& e);
// An error that no check of the reader raises (an index out of bounds, an exception of the
// library): left pending as message -1016 with its text, the file and where it was met, the
// project in memory unchanged; the error is also written to the installation's log.
void ErroreInattesoLettura(Sessione& s, const std::string& percorso, const std::string& dove, const std::exception& e);
// Memory refused while reading the file: error 7 naming the file, left pending.
void MemoriaEsauritaLettura(Sessione& s, const std::string& percorso);

// The project's name leads to its files: error 52 unless it is a plain name.
void ControllaNomeProgetto(const ProgettoSessione& s);
// True for the unnamed project ("Anonimo" in any letter case).
bool ProgettoAnonimo(const ProgettoSessione& s);

// A wall of a file that holds its rectangle only (the oldest layouts): the polygon comes from the
// rectangle, a steel column looks its section up and a beam turns its unit weight into a weight
// per metre.
void PareteDaRettangolo(ImpostazioniSessione& s, Parete& p);
// True for an undo snapshot ("$" and its number).
bool ProgettoIstantanea(const ProgettoSessione& s);

}  // namespace rasolt
