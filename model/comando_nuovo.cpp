#include "model/comando_nuovo.h"

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>

#include "model/annulla.h"
#include "model/archivio_risultati.h"
#include "model/comando_apri.h"
#include "model/comando_comune.h"
#include "model/comando_salva.h"
#include "model/indici_piani.h"
#include "model/messaggi.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_carica.h"
#include "model/progetto_formato.h"
#include "model/progetto_versioni.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

constexpr int16_t kErroreRimozione = -169;
constexpr int16_t kTestoErrore = -1016;

// The template's first floor, wall, slab and foundation take their defaults. The floor keeps
// its wall and slab counts, which must go on matching the ranges of the template.
void InizializzaPrimiElementi(Modello& m) {
  if (m.Piani.Fine() >= 1) {
    const int16_t pareti = m.Piani(1).NumPareti;
    const int16_t solai = m.Piani(1).NumSolai;
    InizializzaPiano(m, 1);
    m.Piani(1).NumPareti = pareti;
    m.Piani(1).NumSolai = solai;
    if (m.Pareti.Fine() >= 1) InizializzaParete(m, 1, 1);
    if (m.Solai.Fine() >= 1) InizializzaSolaio(m, 1, 1);
  }
  if (m.Fondazioni.Fine() >= 1) InizializzaFondazione(m, 1);
}

std::string DomandaRimozione() {
  const char* righe[] = {"Attenzione: la conferma con 'Sì' cancellerà fisicamente dal disco",
                         "il progetto corrente: tutti i dati e i risultati",
                         "verranno definitivamente cancellati!",
                         "Prima di eseguire la cancellazione, se si vorrà recuperare",
                         "in futuro il progetto, occorre archiviare su altro supporto",
                         "tutti i files (l'operazione è più agevole comprimendo dati e/o risultati",
                         "su un unico file, e quindi archiviando altrove tale file. Per salvare",
                         "su un unico file compresso, utilizzare l'apposito comando del menu File).",
                         "",
                         "Si desidera veramente rimuovere il progetto?"};
  std::string testo = righe[0];
  for (std::size_t i = 1; i < std::size(righe); ++i) testo += Cr + std::string(righe[i]);
  return testo;
}

// Deletes the project's files of the projects folder; false when anything stays under one of
// their names.
bool CancellaFileProgetto(const Sessione& s) {
  if (ProgettoAnonimo(s) || !NomeSemplice(s.NomeProgetto)) return true;
  bool cancellati = true;
  for (const char* estensione : {".rsl", ".bmp", ".ast", ".asm", ".ase"}) {
    const std::string file = s.PercorsoProgetti + s.NomeProgetto + estensione;
    CancellaFile(file);
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) cancellati = false;
  }
  return cancellati;
}

// The template the new project is loaded from, as the loader finds it for the building kind in
// memory; the removal reads it before it deletes anything. Empty when it can be read, else the
// message that says which file it is.
std::string ModelloIllegibile(Sessione& s) {
  const std::string nome = std::exchange(s.NomeProgetto, NomeAnonimo);
  const std::string modello = PercorsoFileProgetto(s);
  s.NomeProgetto = nome;
  try {
    LettoreTesto::DaFile(modello, kDimensioneMassimaProgetto);
    return {};
  } catch (const ErroreRunTime& e) {
    return "Il progetto " + nome + " non è stato rimosso:" + Cr + "non è possibile leggere il modello dei nuovi progetti" +
           Cr + modello + Cr + "(" + e.Descrizione() + ").";
  }
}

// After a removal whose template could not be loaded after all: the removed project never stays
// in memory, an empty unnamed one takes its place.
void ProgettoVuoto(Sessione& s) {
  Modello vuoto;
  vuoto.Edificio.Nuovo = s.modello.Edificio.Nuovo;
  vuoto.Piani.Ridimensiona(0);
  InizializzaPiano(vuoto, 0);
  vuoto.Piani(0).NumPareti = 0;
  vuoto.Piani(0).NumSolai = 0;
  RicalcolaIndiciPiani(vuoto);
  s.modello = std::move(vuoto);
  s.NomeProgetto = NomeAnonimo;
  s.CodiceMessaggio = 0;
  s.ProgettoModificato = false;
  // The undo chain holds states of the removed project, none of them this one.
  s.PosizioneSalvata = 0;
  s.RisultatiStaticaNonValidi = true;
  s.RisultatiSismicaNonValidi = true;
  s.RisultatiEspertoNonValidi = true;
  ScriviParametriCalcolo(s);
  RicostruisciMatriceVerifiche(s);
  AzzeraFinestreProgetto(s);
  s.Osservatore().AggiornaDisegni();
}

// The new project of both commands; `rimosso` when the project in memory has just been deleted.
void Nuovo(Sessione& s, bool rimosso) {
  OsservatoreProgramma& o = s.Osservatore();
  const std::string precedente = s.NomeProgetto;
  CancellaCartellaServizio(s, precedente);
  o.ChiudiFinestre();
  s.NomeProgetto = NomeAnonimo;
  if (!CaricaProgetto(s)) {
    // The loader has shown why. A project that still has its files goes on under its name, with
    // its working parameter file written again; a removed one gives way to an empty project.
    if (rimosso) {
      ProgettoVuoto(s);
      return;
    }
    s.NomeProgetto = precedente;
    s.CodiceMessaggio = 0;
    ScriviParametriCalcolo(s);
    return;
  }
  InizializzaPrimiElementi(s.modello);

  o.MostraCommento(s.modello.CommentoProgetto);
  o.TipoEdificio();
  o.AggiornaTitoloProgramma();
  RicostruisciMatriceVerifiche(s);
  AzzeraFinestreProgetto(s);
  o.AggiornaBarreStrumenti();
  o.AggiornaNavigatore();

  CambiaProgetto(s);
  // The new project as it stands is its unmodified state, the one undo comes back to.
  s.ProgettoModificato = false;
  s.PosizioneSalvata = s.PosizioneAnnulla;
  CancellaOutputAnonimo(s);
}

}  // namespace

void NuovoFile(Sessione& s) {
  const EsitoModifiche esito = ChiediSalvataggioModifiche(s, " Nuovo File ");
  if (esito == EsitoModifiche::Interrompi) return;
  if (esito == EsitoModifiche::ProseguiDopoSalvataggio) EliminaFileRisultati(s, s.NomeProgetto);
  Nuovo(s, false);
}

void RimuoviProgetto(Sessione& s) {
  ServiziUI& ui = s.UI();
  if (ui.Messaggio(DomandaRimozione(), Stile::SiNo + Stile::Esclamativo, " Rasolt - Rimuovi progetto ") != RispSi) return;
  if (const std::string motivo = ModelloIllegibile(s); !motivo.empty()) {
    s.TestoMessaggio = motivo;
    s.CodiceMessaggio = kTestoErrore;
    MostraMessaggio(s);
    return;
  }
  ui.Clessidra(true);
  if (!CancellaFileProgetto(s)) {
    s.CodiceMessaggio = kErroreRimozione;
    MostraMessaggio(s);
  }
  s.ProgettoModificato = false;
  ui.Clessidra(false);
  Nuovo(s, true);
}

}  // namespace rasolt
