#include "model/annulla.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "model/allineamenti_calcolo.h"
#include "model/file_gruppi.h"
#include "model/messaggi.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_lettura.h"
#include "model/progetto_scrittura.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace fs = std::filesystem;

namespace {

// The two files of a snapshot, in the order the chain moves them.
constexpr const char* kEstensioniIstantanea[] = {".Pc", ".rsl"};

// Without a depth bound the chain still ends where its numbers stop being Integers.
constexpr int kMassimoIstantanee = std::numeric_limits<int16_t>::max();

std::string PercorsoIstantanea(const ImpostazioniSessione& s, int numero, const char* estensione) {
  return s.PercorsoServizio + NomeIstantanea(numero) + estensione;
}

// The regular files of a folder, listed before any is deleted; none when it cannot be read.
std::vector<fs::path> FileDellaCartella(const fs::path& cartella) {
  std::vector<fs::path> file;
  std::error_code ec;
  for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
    if (it->is_regular_file(ec)) file.push_back(it->path());
  return file;
}

// Deletes the files of a folder with the extension (any when empty), quietly.
void CancellaFileCartella(const fs::path& cartella, std::string_view estensione) {
  for (const fs::path& f : FileDellaCartella(cartella))
    if (estensione.empty() || UgualiSenzaMaiuscole(f.extension().string(), estensione)) CancellaFile(f.string());
}

// Removes a folder only when it has become empty; one still holding files stays.
void RimuoviCartellaVuota(const fs::path& cartella) {
  std::error_code ec;
  if (EsisteCartella(cartella.string())) fs::remove(cartella, ec);
}

// Snapshot `a` takes the files of snapshot `da`; its own are dropped even where `da` has none,
// so no file of another state stays behind. A rename gives the files a copy would.
void SpostaIstantanea(const ImpostazioniSessione& s, int numeroDa, int numeroA) {
  for (const char* estensione : kEstensioniIstantanea) {
    const std::string da = PercorsoIstantanea(s, numeroDa, estensione);
    const std::string a = PercorsoIstantanea(s, numeroA, estensione);
    CancellaFile(a);
    if (!EsisteFile(da)) continue;
    std::error_code ec;
    fs::rename(da, a, ec);
    if (ec && CopiaFile(da, a)) CancellaFile(da);
  }
}

// Snapshot `numero` of the model in memory and of the working parameter file.
bool ScriviIstantanea(Sessione& s, int numero) {
  const std::string nome = NomeIstantanea(numero);
  const std::string pc = ComponiPercorsoGruppo(s, "Pc", -1);
  if (EsisteFile(pc)) CopiaFile(pc, s.PercorsoServizio + nome + ".Pc");

  // A snapshot is no save of the project: it leaves the modified flag alone, and a working
  // folder that cannot be written is no reason to save the project under another name.
  const std::string progetto = s.NomeProgetto;
  const bool modificato = s.ProgettoModificato;
  auto salvataggioConNome = std::move(s.SalvataggioConNome);
  s.SalvataggioConNome = nullptr;
  s.NomeProgetto = nome;
  const bool scritto = ScriviProgetto(s);
  s.NomeProgetto = progetto;
  s.ProgettoModificato = modificato;
  s.SalvataggioConNome = std::move(salvataggioConNome);
  return scritto;
}

bool SpostaPosizione(Sessione& s, int passo) {
  const int16_t prima = s.PosizioneAnnulla;
  s.PosizioneAnnulla = static_cast<int16_t>(prima + passo);
  if (!RecuperaProgetto(s)) {
    s.PosizioneAnnulla = prima;
    MostraMessaggio(s, false);
    return false;
  }
  s.ProgettoModificato = s.PosizioneAnnulla != s.PosizioneSalvata;
  s.Osservatore().RicaricaDopoAnnulla();
  return true;
}

}  // namespace

std::string NomeIstantanea(int numero) {
  std::string nome(1, '$');
  nome += Format(numero, "0000");
  return nome;
}

bool SalvaProgettoRecuperabile(Sessione& s) {
  const int limite = s.MaxSalvataggiAnnulla > 0 ? s.MaxSalvataggiAnnulla : kMassimoIstantanee;
  // The first snapshot of a chain holds the project as loaded, or as it stands unmodified.
  const bool primaSalvata = s.PosizioneAnnulla == 0 && !s.ProgettoModificato;
  int posizione = s.PosizioneAnnulla + 1;
  // A saved state in the redo branch goes with it.
  if (s.PosizioneSalvata >= posizione) s.PosizioneSalvata = 0;
  // The redo branch is cut; the slot of the new snapshot is cleared even when the counts do not
  // know of it (files left behind by an earlier session).
  for (int i = posizione; i <= std::max<int>(s.NumSalvataggiAnnulla, posizione); ++i)
    CancellaFileServizio(s, NomeIstantanea(i));
  // Past the depth bound the chain moves down: the oldest snapshot is dropped and the new one
  // takes the last number. A bound lowered since the last snapshot drops as many as it must, so
  // the newest states are the ones kept.
  if (posizione > limite) {
    const int scarto = posizione - limite;
    for (int i = 1; i < limite; ++i) SpostaIstantanea(s, i + scarto, i);
    for (int i = limite; i < posizione; ++i) CancellaFileServizio(s, NomeIstantanea(i));
    posizione = limite;
    s.PosizioneSalvata = static_cast<int16_t>(std::max(0, s.PosizioneSalvata - scarto));
  }
  s.PosizioneAnnulla = static_cast<int16_t>(posizione);
  s.NumSalvataggiAnnulla = s.PosizioneAnnulla;

  const bool scritto = ScriviIstantanea(s, posizione);
  if (!scritto) {
    CancellaFileServizio(s, NomeIstantanea(posizione));
    s.PosizioneAnnulla = static_cast<int16_t>(posizione - 1);
    s.NumSalvataggiAnnulla = s.PosizioneAnnulla;
  } else if (primaSalvata) {
    s.PosizioneSalvata = s.PosizioneAnnulla;
  }
  return scritto;
}

void SegnaProgettoSalvato(Sessione& s) {
  s.PosizioneSalvata = 0;
  if (s.EspertoInCorso || s.PosizioneAnnulla < 1) return;
  if (ScriviIstantanea(s, s.PosizioneAnnulla)) s.PosizioneSalvata = s.PosizioneAnnulla;
}

bool RecuperaProgetto(Sessione& s) {
  const std::string nome = NomeIstantanea(s.PosizioneAnnulla);
  const std::string progetto = s.NomeProgetto;
  s.CodiceMessaggio = 0;
  s.NomeProgetto = nome;
  std::optional<StatoProgetto> precedente = LeggiProgettoSenzaAggiornare(s, s.PercorsoServizio + nome);
  if (!precedente) {
    s.NomeProgetto = progetto;
    return false;
  }
  try {
    LeggiParametriCalcolo(s, -1);
  } catch (const ErroreRunTime& e) {
    // The snapshot without its parameters is no state of the project: the previous one stays.
    ScambiaStato(s, *precedente);
    s.NomeProgetto = progetto;
    s.CodiceMessaggio = static_cast<int16_t>(e.Numero());
    s.TestoMessaggio = TestoErroreRunTime(e);
    return false;
  }
  s.NomeProgetto = progetto;
  AggiornaDopoLettura(s);
  // The working folder may be gone (a project never analysed, a folder cleared by hand).
  try {
    CreaCartella(CartellaGruppi(s));
  } catch (const ErroreRunTime&) {
  }
  CopiaFile(s.PercorsoServizio + nome + ".Pc", ComponiPercorsoGruppo(s, "Pc", -1));

  s.ProgettoModificato = false;
  s.RisultatiStaticaNonValidi = true;
  s.RisultatiSismicaNonValidi = true;
  s.RisultatiEspertoNonValidi = true;
  s.Osservatore().AggiornaPulsanteAnalisi();
  ElaboraAllineamenti(s.modello);
  return true;
}

bool Annulla(Sessione& s) {
  if (s.PosizioneAnnulla <= 1) {
    s.CodiceMessaggio = -3;
    MostraMessaggio(s);
    return false;
  }
  return SpostaPosizione(s, -1);
}

bool Ripristina(Sessione& s) {
  if (s.PosizioneAnnulla >= s.NumSalvataggiAnnulla) {
    s.CodiceMessaggio = -4;
    MostraMessaggio(s);
    return false;
  }
  return SpostaPosizione(s, 1);
}

void ImpostaAnnullaAttivo(Sessione& s, bool attivo) {
  s.AnnullaAttivo = attivo;
  s.PosizioneAnnulla = 0;
  SalvaProgettoRecuperabile(s);
}

void CancellaIstantanee(Sessione& s) {
  for (int i = 1; i <= s.NumSalvataggiAnnulla; ++i) CancellaFileServizio(s, NomeIstantanea(i));
  s.PosizioneAnnulla = 0;
  s.NumSalvataggiAnnulla = 0;
}

void CancellaFileServizio(const ImpostazioniSessione& s, const std::string& nome) {
  if (!NomeSemplice(nome)) return;
  const std::string prefisso = nome + ".";
  for (const fs::path& f : FileDellaCartella(s.PercorsoServizio)) {
    const std::string file = f.filename().string();
    if (file.compare(0, prefisso.size(), prefisso) == 0) CancellaFile(f.string());
  }
}

void CancellaCartellaServizio(const ImpostazioniSessione& s, const std::string& nome) {
  if (!NomeSemplice(nome)) return;
  const fs::path cartella = fs::path(s.PercorsoServizio) / nome;
  CancellaFileCartella(cartella, ".txt");
  CancellaFileCartella(cartella, ".rtf");
  RimuoviCartellaVuota(cartella);
}

void CancellaOutputAnonimo(const ImpostazioniSessione& s) {
  const fs::path cartella = fs::path(s.PercorsoOutput) / NomeAnonimo;
  CancellaFileCartella(cartella, {});
  RimuoviCartellaVuota(cartella);
}

}  // namespace rasolt
