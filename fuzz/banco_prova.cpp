/*
 * Gives the fuzz targets one session per process, set in a temporary folder tree that returns to a
 * fixed starting state after each input. FissaPartenza records that state: a fingerprint of each
 * entry, the bytes of each file and the session's values. A target then writes its input with
 * ScriviIngresso, runs the code under test and calls Ripristina, which first checks what changed
 * on disk and then repairs tree and session. impronte_ holds the starting fingerprints, attese_
 * the same plus the inputs written since, and contenuti_ the bytes to write back. A broken
 * property ends the process through Fallisci.
 */
#include "fuzz/banco_prova.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "model/librerie.h"
#include "model/progetto_carica.h"
#include "platform/cartelle.h"

namespace rasolt::fuzz {

namespace fs = std::filesystem;

// Aborts instead of throwing, so that no catch in a target can swallow the failure and the fuzzer
// sees a crash. No destructor runs, so the temporary tree stays on disk. The precision in the
// format is needed because a string_view need not end in a NUL.
void Fallisci(std::string_view motivo) {
  std::fprintf(stderr, "\n==== proprietà violata: %.*s\n", static_cast<int>(motivo.size()), motivo.data());
  std::fflush(stderr);
  std::abort();
}

// Targets compare these snapshots to show that a refused input changed nothing. A field added here
// must also be added to Ripristina, or its changes carry over into the next input.
StatoSessione StatoSessione::Di(const Sessione& s) {
  StatoSessione t;
  t.modello = s.modello;
  t.Disegno = s.Disegno;
  t.OpzioniStampa = s.OpzioniStampa;
  t.OpzioniEsportazione = s.OpzioniEsportazione;
  t.DistanzaUnificazioneNodi = s.DistanzaUnificazioneNodi;
  t.PresenzaStrisce = s.PresenzaStrisce;
  t.PresenzaTravi = s.PresenzaTravi;
  t.NomeProgetto = s.NomeProgetto;
  t.DataArchiviazione = s.DataArchiviazione;
  t.ProgettoModificato = s.ProgettoModificato;
  t.RisultatiStaticaNonValidi = s.RisultatiStaticaNonValidi;
  t.RisultatiSismicaNonValidi = s.RisultatiSismicaNonValidi;
  t.RisultatiEspertoNonValidi = s.RisultatiEspertoNonValidi;
  t.ParametriCalcolo = s.ParametriCalcolo;
  t.OpzioniCalcolo = s.OpzioniCalcolo;
  t.NomeStatoAttuale = s.NomeStatoAttuale;
  t.CoefficienteCRif = s.CoefficienteCRif;
  t.CoefficienteCCalc = s.CoefficienteCCalc;
  t.CoefficienteK = s.CoefficienteK;
  t.StatoAttualeDisponibile = s.StatoAttualeDisponibile;
  t.ProdottiFRP = s.ProdottiFRP;
  t.MaxSalvataggiAnnulla = s.MaxSalvataggiAnnulla;
  t.MenuGrafici = s.MenuGrafici;
  t.StileMenu = s.StileMenu;
  t.AvvioRapido = s.AvvioRapido;
  t.IndirizzoAssistenza = s.IndirizzoAssistenza;
  t.VerificheAttive = s.VerificheAttive;
  t.VerificheEseguite = s.VerificheEseguite;
  t.CoefficientiMinimi = s.CoefficientiMinimi;
  t.CoeffXComb1 = s.CoeffXComb1;
  t.CoeffYComb1 = s.CoeffYComb1;
  t.CoeffXComb2 = s.CoeffXComb2;
  t.CoeffYComb2 = s.CoeffYComb2;
  t.CondizioniRegolarita = s.CondizioniRegolarita;
  t.CoefficienteC0 = s.CoefficienteC0;
  t.CoefficienteCFin = s.CoefficienteCFin;
  t.CoefficientiRegionali = s.CoefficientiRegionali;
  t.CapitoliRelazioneScritti = s.CapitoliRelazioneScritti;
  t.VersioneFile = s.VersioneFile;
  t.PosizioneAnnulla = s.PosizioneAnnulla;
  t.NumSalvataggiAnnulla = s.NumSalvataggiAnnulla;
  t.ProgettiRecenti = s.ProgettiRecenti;
  return t;
}

void StatoSessione::Ripristina(Sessione& s) const {
  s.modello = modello;
  s.Disegno = Disegno;
  s.OpzioniStampa = OpzioniStampa;
  s.OpzioniEsportazione = OpzioniEsportazione;
  s.DistanzaUnificazioneNodi = DistanzaUnificazioneNodi;
  s.PresenzaStrisce = PresenzaStrisce;
  s.PresenzaTravi = PresenzaTravi;
  s.NomeProgetto = NomeProgetto;
  s.DataArchiviazione = DataArchiviazione;
  s.ProgettoModificato = ProgettoModificato;
  s.RisultatiStaticaNonValidi = RisultatiStaticaNonValidi;
  s.RisultatiSismicaNonValidi = RisultatiSismicaNonValidi;
  s.RisultatiEspertoNonValidi = RisultatiEspertoNonValidi;
  s.ParametriCalcolo = ParametriCalcolo;
  s.OpzioniCalcolo = OpzioniCalcolo;
  s.NomeStatoAttuale = NomeStatoAttuale;
  s.CoefficienteCRif = CoefficienteCRif;
  s.CoefficienteCCalc = CoefficienteCCalc;
  s.CoefficienteK = CoefficienteK;
  s.StatoAttualeDisponibile = StatoAttualeDisponibile;
  s.ProdottiFRP = ProdottiFRP;
  s.MaxSalvataggiAnnulla = MaxSalvataggiAnnulla;
  s.MenuGrafici = MenuGrafici;
  s.StileMenu = StileMenu;
  s.AvvioRapido = AvvioRapido;
  s.IndirizzoAssistenza = IndirizzoAssistenza;
  s.VerificheAttive = VerificheAttive;
  s.VerificheEseguite = VerificheEseguite;
  s.CoefficientiMinimi = CoefficientiMinimi;
  s.CoeffXComb1 = CoeffXComb1;
  s.CoeffYComb1 = CoeffYComb1;
  s.CoeffXComb2 = CoeffXComb2;
  s.CoeffYComb2 = CoeffYComb2;
  s.CondizioniRegolarita = CondizioniRegolarita;
  s.CoefficienteC0 = CoefficienteC0;
  s.CoefficienteCFin = CoefficienteCFin;
  s.CoefficientiRegionali = CoefficientiRegionali;
  s.CapitoliRelazioneScritti = CapitoliRelazioneScritti;
  s.VersioneFile = VersioneFile;
  s.PosizioneAnnulla = PosizioneAnnulla;
  s.NumSalvataggiAnnulla = NumSalvataggiAnnulla;
  s.ProgettiRecenti = ProgettiRecenti;
  // From here on nothing comes from the snapshot. Acciai is dropped so that no section table
  // outlives the input it was read from.
  s.Acciai.reset();
  s.CodiceMessaggio = 0;
  s.TestoMessaggio.clear();
  // Targets take a nonzero code as proof that this input showed a message; one left from an
  // earlier input would hide a missing message.
  s.UltimoCodiceMostrato = 0;
}

// A file that cannot be opened ends the run, while an empty file gives an empty string.
std::string LeggiTutto(const std::string& percorso) {
  std::ifstream f(percorso, std::ios::binary);
  if (!f) Fallisci("file del banco illeggibile: " + percorso);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

void ScriviTutto(const std::string& percorso, std::string_view byte) {
  std::ofstream f(percorso, std::ios::binary | std::ios::trunc);
  f.write(byte.data(), static_cast<std::streamsize>(byte.size()));
  // Closed before the test, so that a failure while flushing the last bytes is caught too.
  f.close();
  if (!f) Fallisci("file del banco non scrivibile: " + percorso);
}

Banco::Banco() {
  std::string modello = (fs::temp_directory_path() / "rasolt-fuzz-XXXXXX").string();
  // mkdtemp replaces the six X in the string itself, so modello holds the real folder name
  // afterwards.
  if (!::mkdtemp(modello.data())) Fallisci("mkdtemp");
  radice_ = modello;
  // The installation lies five levels below radice_, so a path climbing up to five folders out of
  // it still lands in the tree that Rileva scans.
  const std::string profonda = radice_ + "/a/b/c/d";
  fs::create_directories(profonda);
  installazione_ = profonda + "/Rasolt";
  const Cartelle c = PreparaCartelle(installazione_, RASOLT_SHIPPED_DATA);
  sessione_ = std::make_unique<Sessione>(ui_, c);
}

Banco::~Banco() {
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(radice_, ec);
}

namespace {

// Returns false when the entry cannot be examined, for example because it does not exist. lstat
// describes a symbolic link itself, not its target.
bool ImprontaDi(const std::string& percorso, Impronta& i) {
  struct stat st {};
  if (::lstat(percorso.c_str(), &st) != 0) return false;
  i.cartella = S_ISDIR(st.st_mode);
  // A folder's own size depends on the file system, so it is recorded as 0.
  i.dimensione = i.cartella ? 0 : static_cast<std::uintmax_t>(st.st_size);
  // Seconds and nanoseconds are joined in one number: 2 s and 5 ns give 2000000005.
  i.modificato = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  i.inode = st.st_ino;
  return true;
}

}  // namespace

// The keys are full paths in sorted order, so a folder comes before what it contains; Ripristina
// relies on this both when deleting and when recreating.
std::map<std::string, Impronta> Banco::Rileva() const {
  std::map<std::string, Impronta> r;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(radice_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    Impronta i;
    if (ImprontaDi(it->path().string(), i)) r.emplace(it->path().string(), i);
  }
  // A failed step also ends the loop, so the error has to be looked at here or a partial scan
  // would pass for a complete one.
  if (ec) Fallisci("albero temporaneo illeggibile: " + ec.message());
  return r;
}

// Makes the present tree and session the state to return to. It must be called again after any
// deliberate change to either, or the next Ripristina undoes that change.
void Banco::FissaPartenza() {
  impronte_ = Rileva();
  attese_ = impronte_;
  contenuti_.clear();
  for (const auto& [percorso, i] : impronte_)
    if (!i.cartella) contenuti_.emplace(percorso, LeggiTutto(percorso));
  partenza_ = StatoSessione::Di(s());
  ui_.AzzeraEventi();
}

// The reference points into contenuti_ and is valid until the next FissaPartenza. Asking for a
// path that was not there at that time ends the run.
const std::string& Banco::ContenutoIniziale(const std::string& percorso) const {
  const auto it = contenuti_.find(percorso);
  if (it == contenuti_.end()) Fallisci("file non fissato: " + percorso);
  return it->second;
}

namespace {

bool TemporaneoDiScrittura(const std::string& percorso) {
  return percorso.ends_with(".~tmp") || percorso.ends_with(".~z01");
}

}  // namespace

// The names are relative to the installation and end in a slash, so "Progetti/" covers
// Progetti/x.rsl but not a folder ProgettiB. The second test admits the folder itself, whose path
// has no final slash.
bool Banco::Consentito(const std::string& percorso, std::initializer_list<std::string_view> consentite) const {
  for (std::string_view c : consentite) {
    const std::string prefisso = installazione_ + "/" + std::string(c);
    if (percorso.compare(0, prefisso.size(), prefisso) == 0 || percorso + "/" == prefisso) return true;
  }
  return false;
}

void Banco::ScriviIngresso(const std::string& percorso, std::string_view byte) {
  ScriviTutto(percorso, byte);
  Impronta i;
  if (!ImprontaDi(percorso, i)) Fallisci("ingresso non scritto: " + percorso);
  // Only attese_ learns of the input: Ripristina then does not report it as a change, yet still
  // removes it or puts the starting file back, because impronte_ is untouched.
  attese_[percorso] = i;
}

// All checks run before any repair, against a single scan of the tree, so a failure leaves the
// files as the input left them.
void Banco::Ripristina(std::initializer_list<std::string_view> consentite) {
  const std::map<std::string, Impronta> ora = Rileva();
  std::vector<std::string> nuovi;
  for (const auto& [percorso, i] : ora) {
    const auto atteso = attese_.find(percorso);
    const bool creato = atteso == attese_.end();
    // A folder's time moves with every entry made or removed in it: only its files count.
    const bool cambiato = !creato && !i.cartella && !(atteso->second == i);
    if ((creato || cambiato) && !Consentito(percorso, consentite))
      Fallisci(std::string(creato ? "creato" : "modificato") + " fuori dalle cartelle consentite: " + percorso);
    // Applies inside the permitted folders too: a newly created file with a temporary suffix must
    // not be left behind by any command.
    if (creato && TemporaneoDiScrittura(percorso)) Fallisci("file temporaneo rimasto: " + percorso);
    // Compared with impronte_, not attese_, so that input files absent at the start are removed as
    // well.
    if (!impronte_.count(percorso)) nuovi.push_back(percorso);
  }
  for (const auto& [percorso, i] : attese_)
    if (!ora.count(percorso) && !Consentito(percorso, consentite))
      Fallisci("cancellato fuori dalle cartelle consentite: " + percorso);
  // The deepest first, so that a folder is empty when its turn comes.
  for (auto it = nuovi.rbegin(); it != nuovi.rend(); ++it) {
    std::error_code ec;
    fs::remove_all(*it, ec);
  }
  for (auto& [percorso, i] : impronte_) {
    const auto trovato = ora.find(percorso);
    if (trovato != ora.end() && trovato->second == i) continue;
    if (i.cartella) {
      // A folder whose time alone has moved also gets here; create_directories does nothing if it
      // exists, and its new time is taken up below.
      fs::create_directories(percorso);
    } else {
      std::error_code ec;
      // Restores the owner's access in case the input's run removed it. An error is ignored
      // because the file may be gone; ScriviTutto reports a real failure.
      fs::permissions(percorso, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
      ScriviTutto(percorso, contenuti_.at(percorso));
    }
    // An entry put back carries a new time: it becomes the one to compare with.
    if (!ImprontaDi(percorso, i)) Fallisci("non ripristinato: " + percorso);
  }
  // Forgets the inputs written since the last call, ready for the next one.
  attese_ = impronte_;
  partenza_.Ripristina(s());
  ui_.AzzeraEventi();
}

// Built at the first call and shared by later ones; a normal exit destroys it and removes its
// tree.
Banco& BancoDelProcesso() {
  static Banco banco;
  return banco;
}

std::string PercorsoProgetto(Banco& b, std::string_view estensione) {
  return b.s().PercorsoProgetti + kNomeProgetto + std::string(estensione);
}

Banco& BancoConProgetto() {
  Banco& b = BancoDelProcesso();
  Sessione& s = b.s();
  LeggiProdottiFRP(s);
  // Set before PercorsoProgetto and CaricaProgetto are used, so that the project is loaded under
  // the name its file is written with.
  s.NomeProgetto = kNomeProgetto;
  ScriviTutto(PercorsoProgetto(b), LeggiTutto(std::string(RASOLT_FUZZ_CORPUS) + "/progetto/edificio-nuovo.rsl"));
  if (!CaricaProgetto(s)) Fallisci("il progetto di partenza non si carica");
  // Fixed after loading, so whatever the load changed belongs to the starting state.
  b.FissaPartenza();
  return b;
}

Banco& BancoConRisultati() {
  Banco& b = BancoConProgetto();
  b.s().RisultatiStaticaNonValidi = false;
  b.s().RisultatiSismicaNonValidi = false;
  // Needed a second time: BancoConProgetto recorded the state before the two flags were cleared,
  // and Ripristina would bring the old values back.
  b.FissaPartenza();
  return b;
}

Fascicoli ScriviFascicoli(Banco& b, std::string_view ingresso) {
  Fascicoli f;
  const std::size_t nul = ingresso.find('\0');
  // Without a NUL, nul is npos and substr takes the whole input. "AB", NUL, "CD" gives "AB" and
  // "CD"; "AB" followed by a final NUL gives an empty seismic bundle, which is still written.
  f.statica = std::string(ingresso.substr(0, nul));
  f.conSismica = nul != std::string_view::npos;
  if (f.conSismica) f.sismica = std::string(ingresso.substr(nul + 1));
  b.ScriviIngresso(PercorsoProgetto(b, ".ast"), f.statica);
  if (f.conSismica) b.ScriviIngresso(PercorsoProgetto(b, ".asm"), f.sismica);
  return f;
}

}  // namespace rasolt::fuzz
