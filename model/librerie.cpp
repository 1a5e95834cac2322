/*
 * Loads and saves the tables of the Files folder: masonry materials, slab types and FRP products.
 * A table is a title line, a row count and rows that begin with their number, which the readers
 * skip because position alone decides the index. Edificio.Nuovo selects both the materials file
 * and its column layout, so it must be set before that table is read or written. Each loader fills
 * a local array and hands it to the session only at the end, so a failed read leaves the old table
 * in place.
 */
#include "model/librerie.h"

#include <cstdint>
#include <filesystem>

#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/cartelle.h"
#include "platform/errori.h"

namespace rasolt {

namespace {

// Items per row, the leading row number included. LeggiConteggio uses them to judge whether a
// count is plausible, so they must follow the row readers when a column is added or dropped.
constexpr int kVociMaterialeNuovo = 13;
constexpr int kVociMaterialeEsistente = 10;
constexpr int kVociTipoSolaio = 9;
constexpr int kVociProdottoFRP = 7;

// A materials row and a wall carry the masonry values under the same names.
template <class T>
void LeggiMuratura(LettoreTesto& f, T& m, bool nuovo) {
  // The sequence of reads is the column order of the file, and the two layouts differ in more than
  // length: the elastic modulus comes before the shear modulus for new masonry and after it for
  // existing masonry. A field missing from a layout, such as ResistenzaTrazione for new masonry,
  // keeps its value.
  if (nuovo) {
    m.Fbk = f.LeggiIntero();
    m.FbkPrimo = f.LeggiIntero();
    m.ClasseMalta = f.LeggiIntero();
    m.ResistenzaCompressione = f.LeggiSingolo();
    m.ResistenzaTaglio = f.LeggiSingolo();
    m.ModuloElastico = f.LeggiSingolo();
    m.ModuloTaglio = f.LeggiSingolo();
    m.Duttilita = f.LeggiSingolo();
  } else {
    m.ResistenzaTaglio = f.LeggiSingolo();
    m.ModuloTaglio = f.LeggiSingolo();
    m.ModuloElastico = f.LeggiSingolo();
    m.Duttilita = f.LeggiSingolo();
    m.ResistenzaCompressione = f.LeggiSingolo();
    m.ResistenzaTrazione = f.LeggiSingolo();
  }
  m.PesoSpecifico = f.LeggiSingolo();
}

std::string NomeTabellaMateriali(bool nuovo, std::string_view estensione) {
  return std::string(nuovo ? "Mat-New." : "Mat-Old.") + std::string(estensione);
}

// The row count of a table, checked before anything is allocated: a negative count is a
// subscript error (9), and a count the rest of the file cannot hold (every item takes at least
// its delimiter) is input past the end of the file (62).
int LeggiConteggio(LettoreTesto& f, const std::string& percorso, int vociPerRiga) {
  const int16_t conteggio = f.LeggiIntero();
  if (conteggio < 0) throw f.Errore(ErroreRunTime(ErrIndice, "righe " + std::to_string(conteggio)));
  std::error_code ec;
  const std::uintmax_t dimensione = std::filesystem::file_size(percorso, ec);
  if (ec) throw ErroreRunTime(ErrAccessoPercorso, percorso);
  const std::uintmax_t resto = dimensione > f.Posizione() ? dimensione - f.Posizione() : 0;
  // The 1 is added because the last item may end with the file, without a delimiter. Three rows of
  // 10 items pass with 29 bytes left and fail with 28. A count of 0 passes and gives an empty
  // table.
  if (conteggio > 0 && static_cast<std::uintmax_t>(conteggio) * vociPerRiga > resto + 1)
    throw f.Errore(ErroreRunTime(ErrOltreFineFile, "righe " + std::to_string(conteggio)));
  return conteggio;
}

Vettore<Materiale> LeggiMateriali(LettoreTesto& f, const std::string& percorso, bool nuovo) {
  const int conteggio = LeggiConteggio(f, percorso, nuovo ? kVociMaterialeNuovo : kVociMaterialeEsistente);
  Vettore<Materiale> materiali(conteggio);
  for (Materiale& m : materiali) {
    LeggiRigaMateriale(f, m, nuovo);
    if (!nuovo) CorreggiPesoTufo(m);
  }
  return materiali;
}

}  // namespace

std::string PercorsoInFiles(const ImpostazioniSessione& sessione, std::string_view nome) {
  // The name is joined directly to the folder path, so anything NomeSemplice does not accept is
  // refused before a path is built.
  if (!NomeSemplice(nome)) throw ErroreRunTime(ErrNumeroFile, std::string(nome));
  std::string trovato = TrovaFileSenzaMaiuscole(sessione.PercorsoFiles, nome);
  // When no file matches in any case, the name is used as given, so that a writer can create the
  // file.
  return trovato.empty() ? sessione.PercorsoFiles + std::string(nome) : trovato;
}

void LeggiRigaMateriale(LettoreTesto& f, Materiale& m, bool nuovo) {
  f.LeggiTesto();
  m.Colore = f.LeggiLungo();
  m.Descrizione = f.LeggiTesto();
  if (nuovo) m.TipoMuratura = f.LeggiIntero();
  LeggiValoriMuratura(f, m, nuovo);
}

// Both overloads go through one template, so a change of column order reaches materials rows and
// walls together.
void LeggiValoriMuratura(LettoreTesto& f, Materiale& m, bool nuovo) { LeggiMuratura(f, m, nuovo); }
void LeggiValoriMuratura(LettoreTesto& f, Parete& p, bool nuovo) { LeggiMuratura(f, p, nuovo); }

void ScriviRigaMateriale(ScrittoreTesto& f, int indice, const Materiale& m, bool nuovo) {
  const int16_t i = static_cast<int16_t>(indice);
  const std::string descrizione = TestoSicuroRifilato(m.Descrizione);
  // The items must stay in the order in which LeggiRigaMateriale and LeggiMuratura take them back,
  // since the columns carry no labels.
  if (nuovo) {
    f.Voci({i, m.Colore, descrizione, m.TipoMuratura, m.Fbk, m.FbkPrimo, m.ClasseMalta, m.ResistenzaCompressione,
            m.ResistenzaTaglio, m.ModuloElastico, m.ModuloTaglio, m.Duttilita, m.PesoSpecifico});
  } else {
    f.Voci({i, m.Colore, descrizione, m.ResistenzaTaglio, m.ModuloTaglio, m.ModuloElastico, m.Duttilita,
            m.ResistenzaCompressione, m.ResistenzaTrazione, m.PesoSpecifico});
  }
}

// The order must match ScriviRigaTipoSolaio, and the number of reads kVociTipoSolaio.
void LeggiRigaTipoSolaio(LettoreTesto& f, TipoSolaio& t) {
  f.LeggiTesto();
  t.Descrizione = f.LeggiTesto();
  t.Spessore = f.LeggiIntero();
  t.PesoProprio = f.LeggiIntero();
  t.CaricoG = f.LeggiIntero();
  t.CaricoQ = f.LeggiIntero();
  t.CoeffS = f.LeggiSingolo();
  t.CoeffCombinazione = f.LeggiSingolo();
  t.HImposta = f.LeggiIntero();
}

void ScriviRigaTipoSolaio(ScrittoreTesto& f, int indice, const TipoSolaio& t) {
  f.Voci({static_cast<int16_t>(indice), t.Descrizione, t.Spessore, t.PesoProprio, t.CaricoG, t.CaricoQ, t.CoeffS,
          t.CoeffCombinazione, t.HImposta});
}

void LeggiTabellaMateriali(Sessione& sessione, std::string_view estensione) {
  Modello& m = sessione.modello;
  const bool nuovo = m.Edificio.Nuovo;
  const std::string percorso = PercorsoInFiles(sessione, NomeTabellaMateriali(nuovo, estensione));
  LettoreTesto f = LettoreTesto::DaFile(percorso);
  f.LeggiRiga();
  Vettore<Materiale> materiali = LeggiMateriali(f, percorso, nuovo);
  // Done only once the whole table has been read. With a table of 12 rows, a wall using material
  // 15 goes to 0 and one using 12 keeps its number, whatever that row now contains.
  for (Parete& p : m.Pareti)
    if (p.Materiale > materiali.Conteggio()) p.Materiale = 0;
  m.Materiali = std::move(materiali);
}

void ScriviTabellaMateriali(Sessione& sessione) {
  const Modello& m = sessione.modello;
  const bool nuovo = m.Edificio.Nuovo;
  // Saving goes to the .tab file whichever extension the table was loaded from, so the .std tables
  // are not overwritten here.
  ScrittoreTesto f(PercorsoInFiles(sessione, NomeTabellaMateriali(nuovo, "tab")), ModoScrittura::Sostituisci);
  f.Riga(nuovo ? kTitoloMaterialiNuovi : kTitoloMaterialiEsistenti);
  f.Voci({static_cast<int16_t>(m.NumMateriali())});
  for (int i = 1; i <= m.NumMateriali(); ++i) ScriviRigaMateriale(f, i, m.Materiali(i), nuovo);
  f.Chiudi();
}

void AggiungiMaterialiStandard(Sessione& sessione) {
  // Taken from the table for existing masonry even when the building is new.
  LettoreTesto f = LettoreTesto::DaFile(PercorsoInFiles(sessione, NomeTabellaMateriali(false, "std")));
  f.LeggiRiga();
  // The file's own count is read only to get past it: which rows are taken is fixed by the two
  // constants.
  f.LeggiIntero();
  for (int i = 0; i < kRigheMaterialiSaltate; ++i) f.LeggiRiga();
  Vettore<Materiale> standard(kNumMaterialiStandard);
  for (Materiale& r : standard) {
    LeggiRigaMateriale(f, r, false);
    CorreggiPesoTufo(r);
  }
  // Appended only after every row has been read, so a damaged file adds nothing. The rows go to
  // the end, which keeps the material numbers already used by the walls valid.
  for (Materiale& r : standard) sessione.modello.Materiali.Aggiungi(std::move(r));
}

void LeggiTabellaSolai(Sessione& sessione, std::string_view estensione) {
  Modello& m = sessione.modello;
  const std::string percorso = PercorsoInFiles(sessione, "Sol." + std::string(estensione));
  LettoreTesto f = LettoreTesto::DaFile(percorso);
  f.LeggiRiga();
  Vettore<TipoSolaio> tipi(LeggiConteggio(f, percorso, kVociTipoSolaio));
  for (TipoSolaio& t : tipi) LeggiRigaTipoSolaio(f, t);
  // Slabs follow the same rule as walls do for materials: a type number beyond the new table
  // becomes 0.
  for (Solaio& s : m.Solai)
    if (s.TipoSolaio > tipi.Conteggio()) s.TipoSolaio = 0;
  m.TipiSolaio = std::move(tipi);
}

void ScriviTabellaSolai(Sessione& sessione) {
  const Modello& m = sessione.modello;
  ScrittoreTesto f(PercorsoInFiles(sessione, "Sol.tab"), ModoScrittura::Sostituisci);
  f.Riga(kTitoloSolai);
  f.Voci({static_cast<int16_t>(m.NumTipiSolaio())});
  for (int i = 1; i <= m.NumTipiSolaio(); ++i) ScriviRigaTipoSolaio(f, i, m.TipiSolaio(i));
  f.Chiudi();
}

void LeggiProdottiFRP(ImpostazioniSessione& sessione) {
  const std::string percorso = PercorsoInFiles(sessione, kFileProdottiFRP);
  LettoreTesto f = LettoreTesto::DaFile(percorso);
  f.LeggiRiga();
  Vettore<ProdottoFRP> prodotti(LeggiConteggio(f, percorso, kVociProdottoFRP));
  for (ProdottoFRP& p : prodotti) {
    f.LeggiTesto();
    p.Nome = f.LeggiTesto();
    p.Densita = f.LeggiIntero();
    p.Spessore = f.LeggiSingolo();
    p.ModuloElastico = f.LeggiLungo();
    p.ResistenzaTrazione = f.LeggiLungo();
    p.DeformazioneUltima = f.LeggiSingolo();
  }
  // The old product list is replaced only here, after the last row has been read without an error.
  sessione.ProdottiFRP = std::move(prodotti);
}

}  // namespace rasolt
