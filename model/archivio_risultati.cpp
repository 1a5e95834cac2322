#include "model/archivio_risultati.h"

#include <algorithm>
#include <span>
#include <vector>

#include "model/file_gruppi.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"

namespace rasolt {

namespace {

constexpr const char* kSeparatoreGlobali = "ALTRI RISULTATI";
constexpr int16_t kErroreRisultatiArchiviati = -262;

// The groups of each bundle, in the order the bundle holds them.
struct SchemaFascicolo {
  const char* estensione;
  const char* titolo;
  std::span<const char* const> perPiano;
  std::span<const char* const> globali;
  bool gruppo11Fondazione;  // the static bundle starts with group 11 of floor 0
  const char* superato;     // the bundle that new results of this kind make out of date
};

constexpr const char* kStaticiPiano[] = {"11", "12", "14", "15", "20", "21", "22"};
constexpr const char* kStaticiGlobali[] = {"13", "17", "18", "19", "RV"};
constexpr const char* kSismiciPiano[] = {"31", "32", "33", "34", "35", "36", "37", "39",
                                         "40", "41", "42", "43", "44", "HP", "HF"};
constexpr const char* kSismiciGlobali[] = {"24", "26", "28", "30", "45", "46", "47", "RE", "RS"};

constexpr SchemaFascicolo kStatica{".ast", "Analisi Statica RSL Versione ", kStaticiPiano, kStaticiGlobali, true, ".asm"};
constexpr SchemaFascicolo kSismica{".asm", "Analisi Sismica RSL Versione ", kSismiciPiano, kSismiciGlobali, false,
                                   nullptr};

std::string Titolo(std::string_view codice) { return "GRUPPO " + std::string(codice); }
std::string RigaPiano(int k) { return "PIANO " + std::to_string(k); }

// The lines the bundle adds between groups: "PIANO <k>" and "ALTRI RISULTATI".
bool Separatore(const std::string& riga) {
  if (riga == kSeparatoreGlobali) return true;
  if (riga.size() <= 6 || riga.compare(0, 6, "PIANO ") != 0) return false;
  for (std::size_t i = 6; i < riga.size(); ++i)
    if (riga[i] < '0' || riga[i] > '9') return false;
  return true;
}

int NumeroPiani(const ProgettoSessione& s) { return std::max<int>(s.modello.NumPiani(), 0); }

// Group 11 of floor 0 has its title, one line per slab of floor 0 and one per foundation.
int RigheGruppo11Fondazione(const ProgettoSessione& s) {
  const Piano& p = s.modello.Piani(0);
  return std::max(0, p.UltimoSolaio - p.PrimoSolaio + 1) + s.modello.NumFondazioni();
}

void GeneraFascicolo(Sessione& s, const SchemaFascicolo& schema) {
  ScrittoreTesto f(PercorsoRisultati(s, s.NomeProgetto, schema.estensione));
  f.Riga(schema.titolo + std::to_string(VersioneCorrente));
  const int n = NumeroPiani(s);
  for (int k = 1; k <= n; ++k) {
    f.Riga(RigaPiano(k));
    if (k == 1 && schema.gruppo11Fondazione) AccodaFileGruppo(s, "11", 0, f);
    for (const char* codice : schema.perPiano) AccodaFileGruppo(s, codice, k, f);
  }
  f.Riga(kSeparatoreGlobali);
  for (const char* codice : schema.globali) AccodaFileGruppo(s, codice, -1, f);
  // The seismic results of an earlier run go before the new static ones are put in place: a run
  // stopped in between leaves the old pair, or the new static results alone, never a mix.
  if (schema.superato) {
    const std::string superato = PercorsoRisultati(s, s.NomeProgetto, schema.superato);
    CancellaFile(superato);
    if (EsisteFile(superato)) throw ErroreRunTime(ErrAccessoPercorso, superato);
  }
  f.Chiudi();
}

// A bundle that does not hold what the project's floors, slabs and foundations say.
[[noreturn]] void Rifiuta(const std::string& dettaglio) { throw ErroreRunTime(ErrTipo, dettaglio); }

// A group's lines joined by CR LF, starting with its title: the memory a bundle takes grows with
// its bytes and not with its number of lines.
struct GruppoEstratto {
  std::string codice;
  int piano;
  std::string testo;
  void Aggiungi(const std::string& riga) {
    testo += "\r\n";
    testo += riga;
  }
};

// Copies the lines of a group up to the title of the next one, which it returns; the bundle's
// own separators are dropped. A bundle ending first raises error 62.
std::string CopiaFinoA(LettoreTesto& f, GruppoEstratto* gruppo, const std::string& titolo) {
  for (;;) {
    std::string r = f.LeggiRiga();
    if (r == titolo) return r;
    if (Separatore(r)) continue;
    if (gruppo) gruppo->Aggiungi(r);
  }
}

// Splits a whole bundle in memory, so that nothing is written unless all of it is sound.
std::vector<GruppoEstratto> DividiFascicolo(const ProgettoSessione& s, LettoreTesto& f, const SchemaFascicolo& schema) {
  std::vector<GruppoEstratto> gruppi;
  const int n = NumeroPiani(s);
  f.LeggiRiga();  // the bundle's title with the version that wrote it
  std::string titolo;
  if (n >= 1) {
    if (f.LeggiRiga() != RigaPiano(1)) Rifiuta("PIANO 1");
    if (schema.gruppo11Fondazione) {
      GruppoEstratto g{"11", 0, f.LeggiRiga()};
      if (g.testo != Titolo("11")) Rifiuta("GRUPPO 11 del piano 0");
      for (int i = RigheGruppo11Fondazione(s); i > 0; --i) g.Aggiungi(f.LeggiRiga());
      gruppi.push_back(std::move(g));
    }
    titolo = f.LeggiRiga();
    if (titolo != Titolo(schema.perPiano.front())) Rifiuta(Titolo(schema.perPiano.front()));
    for (int k = 1; k <= n; ++k) {
      for (std::size_t i = 0; i < schema.perPiano.size(); ++i) {
        GruppoEstratto g{schema.perPiano[i], k, titolo};
        const char* prossimo = i + 1 < schema.perPiano.size() ? schema.perPiano[i + 1]
                               : k < n                        ? schema.perPiano.front()
                                                              : schema.globali.front();
        titolo = CopiaFinoA(f, &g, Titolo(prossimo));
        gruppi.push_back(std::move(g));
      }
    }
  } else {
    titolo = CopiaFinoA(f, nullptr, Titolo(schema.globali.front()));
  }
  for (std::size_t i = 0; i < schema.globali.size(); ++i) {
    GruppoEstratto g{schema.globali[i], -1, titolo};
    if (i + 1 < schema.globali.size()) {
      titolo = CopiaFinoA(f, &g, Titolo(schema.globali[i + 1]));
    } else {
      while (!f.FineFile()) g.Aggiungi(f.LeggiRiga());
    }
    gruppi.push_back(std::move(g));
  }
  return gruppi;
}

void EstraiFascicolo(Sessione& s, const SchemaFascicolo& schema) {
  LettoreTesto f = LettoreTesto::DaFile(PercorsoRisultati(s, s.NomeProgetto, schema.estensione));
  const std::vector<GruppoEstratto> gruppi = DividiFascicolo(s, f, schema);
  CreaCartella(CartellaGruppi(s));
  for (const GruppoEstratto& g : gruppi) {
    ScrittoreTesto w(ComponiPercorsoGruppo(s, g.codice, g.piano));
    w.Riga(g.testo);
    w.Chiudi();
  }
}

// Unpacks one bundle when it exists; false when it exists and could not be unpacked.
bool EstraiSePresente(Sessione& s, const SchemaFascicolo& schema, bool& estratto) {
  estratto = false;
  if (!NomeSemplice(s.NomeProgetto) || !EsisteFile(PercorsoRisultati(s, s.NomeProgetto, schema.estensione)))
    return true;
  try {
    EstraiFascicolo(s, schema);
  } catch (const ErroreRunTime&) {
    return false;
  }
  estratto = true;
  return true;
}

}  // namespace

std::string PercorsoRisultati(const ImpostazioniSessione& s, std::string_view nome, std::string_view estensione) {
  return s.PercorsoProgetti + std::string(nome) + std::string(estensione);
}

void GeneraFileRisultatiStatica(Sessione& s) { GeneraFascicolo(s, kStatica); }
void GeneraFileRisultatiSismica(Sessione& s) { GeneraFascicolo(s, kSismica); }

EsitoEstrazione EstraiFileRisultati(Sessione& s) {
  EsitoEstrazione esito;
  const bool staticaSana = EstraiSePresente(s, kStatica, esito.statica);
  const bool sismicaSana = EstraiSePresente(s, kSismica, esito.sismica);
  s.CapitoliRelazioneScritti = false;
  if (staticaSana && sismicaSana) return esito;
  // The bundles stay where they are: marking their results out of date keeps the drawings and
  // the report off them until a new run, and no file the user may still want is lost.
  if (!staticaSana) s.RisultatiStaticaNonValidi = true;
  if (!sismicaSana) s.RisultatiSismicaNonValidi = true;
  s.CodiceMessaggio = kErroreRisultatiArchiviati;
  MostraMessaggio(s);
  return esito;
}

void EliminaFileRisultati(Sessione& s, const std::string& nome) {
  if (!NomeSemplice(nome)) return;
  if (s.RisultatiStaticaNonValidi) CancellaFile(PercorsoRisultati(s, nome, ".ast"));
  if (s.RisultatiSismicaNonValidi) {
    CancellaFile(PercorsoRisultati(s, nome, ".asm"));
    CancellaFile(PercorsoRisultati(s, nome, ".ase"));
    // The expert results go with the seismic ones they were found from.
    s.RisultatiEspertoNonValidi = true;
  }
  if (s.RisultatiEspertoNonValidi) CancellaFile(PercorsoRisultati(s, nome, ".ase"));
}

}  // namespace rasolt
