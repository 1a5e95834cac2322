/*
 * Converts a project file of the oldest layout into the current model. Leggi walks the file once
 * from top to bottom, filling a private model and setting aside the parameters and options it
 * meets, so a damaged file leaves the session's model alone. Applica then swaps the result into
 * the session and runs Completa there, because the default parameters, the libraries and the
 * working parameter file are handled through the session; a failure swaps the old state back.
 * ConvertiProgettoVecchio drives the two steps, shows progress and turns errors into messages
 * naming the section and line.
 */
#include "model/progetto_conversione.h"

#include <algorithm>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/classificazione_piani.h"
#include "model/geometria_elemento.h"
#include "model/impostazioni.h"
#include "model/indici_piani.h"
#include "model/interventi.h"
#include "model/librerie.h"
#include "model/opzioni_esportazione.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_elementi.h"
#include "model/progetto_formato.h"
#include "model/progetto_parametri.h"
#include "model/progetto_versioni.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "model/valori_iniziali.h"
#include "platform/codifica.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

// Items in one record of each table, given to Conteggio along with the declared count and its
// ceiling. They must agree with the reads below: a footing takes 12 reads, a slab type 5.
constexpr int kVociPiano = 16;
constexpr int kVociParete = 32;
constexpr int kVociFondazione = 12;
constexpr int kVociSolaio = 9;
constexpr int kVociMaterialeNuovo = 12;
constexpr int kVociMaterialeEsistente = 9;
constexpr int kVociTipoSolaio = 5;
constexpr int kMassimoRighe = 32767;

// Palette colour and masonry type of an old material code of a new building.
std::pair<int, int16_t> ColoreTipoDaCodice(int16_t codice) {
  switch (codice) {
    case 1: return {9, 0};
    case 2: return {1, 0};
    case 3: return {12, 4};
    case 4: return {14, 5};
    case 5: return {3, 6};
    case 6: return {11, 7};
    case 7: return {2, 3};
    case 8: return {13, 2};
    case 9: return {10, 1};
    default: return {15, 0};
  }
}

// Palette colour of a row of an existing building's table, by its place and by its pair of
// Tau,k and S,k.
int ColoreDaResistenze(int riga, float tau, float sk) {
  // The first two rows go by place alone: row 1 gets colour 9 even with Tau,k 4 and S,k 150, a
  // pair that gives 7 from row 3 on.
  if (riga == 1) return 9;
  if (riga == 2) return 1;
  struct Coppia {
    float tau;
    float sk;
    int colore;
  };
  static constexpr Coppia kCoppie[] = {{2, 50, 2},    {4, 150, 7},   {3.5f, 150, 7}, {7, 200, 10}, {12, 300, 4},
                                       {20, 500, 12}, {24, 500, 14}, {11, 300, 3},   {18, 500, 6}, {10, 300, 11},
                                       {8, 250, 5},   {18, 300, 13}, {10, 250, 8}};
  // Exact comparison works because these values, 3.5 included, are held exactly in a Single. Row 5
  // with 7 and 200 gets colour 10; a pair not in the table gets 15.
  for (const Coppia& c : kCoppie)
    if (tau == c.tau && sk == c.sk) return c.colore;
  return 15;
}

// The user library a file without tables takes them from cannot be read: the cause is the
// library, not the project file, and its own error (with its path) is what the user sees.
struct LibreriaIllegibile {
  // Derived from neither ErroreRunTime nor std::exception, so the handlers that blame the project
  // file do not catch it.
  ErroreRunTime errore;
};

class ConversioneProgetto {
 public:
  ConversioneProgetto(Sessione& s, const std::string& percorso)
      : s_(s), percorso_(percorso), file_(percorso), f_(file_.Lettore()) {}

  void Leggi() {
    data_ = DataArchiviazioneDaFile(percorso_);
    // The comment's title may be on the first or the second line; when the first does not hold it,
    // one more line is consumed.
    if (f_.LeggiRiga().find(kTitoloCommento) == std::string::npos) f_.LeggiRiga();
    m_.CommentoProgetto = LeggiCommento(f_);
    sezione_ = kTitoloEdificio;
    LeggiEdificio();
    sezione_ = kTitoloPiani;
    LeggiPiani();
    sezione_ = kTitoloPareti;
    LeggiPareti();
    sezione_ = kTitoloFondazioni;
    LeggiFondazioni();
    sezione_ = kTitoloSolaiProgetto;
    LeggiSolai();
    sezione_ = kTitoloParametriCalcolo;
    if (!f_.FineFile()) LeggiRigaParametri();
    // Whatever follows the parameter line is taken as the tables. A file that ends here leaves
    // this false, and Completa turns to the libraries.
    tabelleNelFile_ = !f_.FineFile();
    sezione_ = "tabelle dei materiali e dei solai";
    if (tabelleNelFile_) LeggiTabelle();
  }

  // Puts the converted project in place of the session's; a failure of these last steps puts
  // the previous one back. Gives back the state it replaced.
  StatoProgetto Applica() {
    sezione_ = "completamento con i file standard";
    // From here on nothing is read from the project file, so Riga gives 0 instead of the last line
    // reached.
    riga_ = false;
    StatoProgetto stato = StatoSenzaModello(s_);
    stato.modello = std::move(m_);
    stato.DataArchiviazione = data_;
    stato.PresenzaStrisce = strisce_;
    stato.PresenzaTravi = travi_;
    // After this swap `stato` holds the previous project: it is what the handler below swaps back
    // and what a success returns.
    ScambiaStato(s_, stato);
    try {
      Completa();
    } catch (...) {
      ScambiaStato(s_, stato);
      throw;
    }
    return stato;
  }

  const std::string& Sezione() const { return sezione_; }
  std::size_t Riga() const { return riga_ ? f_.RigaCorrente() : 0; }

 private:
  void LeggiEdificio() {
    // Read first because it decides the shape of later records: an existing building has two more
    // items per wall and a shorter material row.
    m_.Edificio.Nuovo = f_.LeggiFlag();
    const int n = file_.Conteggio(f_.LeggiIntero(), kVociPiano, kMassimoPiani);
    m_.Edificio.NumPiani = static_cast<int16_t>(n);
    // The file's value is tripled for parameter 22: 0.5 becomes 1.5. The pairs wait in parametri_,
    // since Completa loads the defaults first and would overwrite values stored now.
    parametri_.emplace_back(22, CSng(3.0 * f_.LeggiSingolo()));
    // The list follows the order of the items in the file. Parameter 5 is not among them and keeps
    // its default.
    for (int i : {2, 3, 4, 6, 7, 8, 9, 10}) parametri_.emplace_back(i, f_.LeggiSingolo());
    f_.LeggiTesto();
    f_.LeggiRiga();
  }

  void LeggiPiani() {
    const int n = m_.NumPiani();
    m_.Piani.Ridimensiona(n);
    InizializzaPiano(m_, 0);
    long pareti = 0;
    long solai = 0;
    for (int k = 1; k <= n; ++k) {
      InizializzaPiano(m_, k);
      Piano& p = m_.Piani(k);
      f_.LeggiDoppio();
      LeggiDatiPiano(f_, p);
      // Tested floor by floor, because a negative count could hide in the total: 8 and -3 add up
      // to a plausible 5.
      if (p.NumPareti < 0 || p.NumSolai < 0) throw ErroreRunTime(ErrIndice, "conteggio negativo");
      pareti += p.NumPareti;
      solai += p.NumSolai;
    }
    file_.Conteggio(pareti, kVociParete, kMassimoElementi);
    // The ceiling is one lower here to leave room for floor 0's slab, which the file does not
    // count.
    file_.Conteggio(solai, kVociSolaio, kMassimoElementi - 1);
    // Floor 0 keeps the one slab its reset gives it: the slab put in front of the others.
    m_.Piani(0).NumPareti = 0;
    // Sets the first and last indices that LeggiPareti and LeggiSolai loop over, so the counts
    // must be final by now. With 4 and 6 slabs on two floors, Solai gets 11 places.
    RicalcolaIndiciPiani(m_);
    m_.Pareti.Ridimensiona(static_cast<int>(pareti));
    m_.Solai.Ridimensiona(static_cast<int>(solai) + m_.Piani(0).NumSolai);
  }

  void LeggiParete(Parete& p) {
    const bool nuovo = m_.Edificio.Nuovo;
    f_.LeggiDoppio();
    LeggiTestaParete(f_, p);
    // The typology text is searched for the letter anywhere in it. Such a wall loses its
    // foundation, and the flag goes into the project's state in Applica.
    if (p.Tipologia.find('S') != std::string::npos) {
      strisce_ = true;
      p.ConFondazione = false;
    }
    if (p.Tipologia.find('T') != std::string::npos) {
      travi_ = true;
      p.ConFondazione = false;
    }
    LeggiValoriMuratura(f_, p, nuovo);
    // Three pairs of loads are kept in Double and summed before the one rounding: 1200.4 + 300.4 +
    // 0.2 gives 1501, while rounding each first would give 1500. The coefficient between the
    // second and third pair is read where it stands in the row.
    const double g1 = f_.LeggiSingolo();
    const double q1 = f_.LeggiSingolo();
    const double g2 = f_.LeggiSingolo();
    const double q2 = f_.LeggiSingolo();
    p.CoeffSConcentrato = f_.LeggiSingolo();
    const double g3 = f_.LeggiSingolo();
    const double q3 = f_.LeggiSingolo();
    p.EccentricitaConcentrato = f_.LeggiSingolo();
    p.Sigma0 = f_.LeggiSingolo();
    // These two items exist only in the rows of existing buildings; reading them for a new one
    // would shift everything after them.
    if (!nuovo) {
      p.Spo = f_.LeggiSingolo();
      p.Spv = f_.LeggiSingolo();
    }
    p.CaricoGConcentrato = CLng(g1 + g2 + g3);
    p.CaricoQConcentrato = CLng(q1 + q2 + q3);
    // A beam takes its base height; other walls take the mean of their two ends, so 3.0 and 4.0
    // give 3.5.
    p.HCalcolo = p.CodiceTipologia == TipoTrave ? p.HBase : (p.HInizio + p.HFine) / 2;
    // The rectangle gives the polygon, a steel column's section area and a beam's weight per metre.
    PareteDaRettangolo(s_, p);
    CalcolaAltezzaCalcolo(p);
  }

  void LeggiPareti() {
    f_.LeggiRiga();
    for (int k = 1; k <= m_.NumPiani(); ++k) {
      f_.LeggiDoppio();
      for (int i = m_.Piani(k).PrimaParete; i <= m_.Piani(k).UltimaParete; ++i) {
        // The reset comes before the read, so fields the old layout lacks hold their initial
        // values.
        InizializzaParete(m_, i, k);
        LeggiParete(m_.Pareti(i));
      }
    }
  }

  void LeggiFondazioni() {
    f_.LeggiRiga();
    const int n = file_.Conteggio(f_.LeggiIntero(), kVociFondazione, kMassimoElementi);
    // Floor 0's wall count holds the number of footings, which are kept in Fondazioni and not in
    // Pareti.
    m_.Piani(0).NumPareti = static_cast<int16_t>(n);
    m_.Fondazioni.Ridimensiona(n);
    for (int i = 1; i <= n; ++i) {
      InizializzaFondazione(m_, i);
      Fondazione& f = m_.Fondazioni(i);
      f_.LeggiDoppio();
      f.Piano = f_.LeggiIntero();
      f_.LeggiDoppio();
      f.Allineamento = f_.LeggiTesto();
      f.Lx = f_.LeggiSingolo();
      f.Ly = f_.LeggiSingolo();
      f.Xg = f_.LeggiSingolo();
      f.Yg = f_.LeggiSingolo();
      f.Angolo = f_.LeggiIntero();
      f.SpessoreSuola = f_.LeggiSingolo();
      f.QuotaEstradosso = f_.LeggiSingolo();
      const double pesoMetro = f_.LeggiSingolo();
      // The weight per metre becomes a unit weight over the footing's section.
      const float lato = std::min(f.Lx, f.Ly);
      // With 1000 per metre, a thickness of 0.5 and a shorter side of 0.8 this gives 1000 / 0.5 /
      // 0.8 = 2500. A zero thickness or side would divide by zero, so the reset's value stays.
      if (f.SpessoreSuola > 0 && lato > 0) f.PesoSpecifico = CSng(pesoMetro / f.SpessoreSuola / lato);
      f.TipoMateriale = 4;
      AggiornaGeometriaFondazione(f, true, false);
      f.Sigla.clear();
    }
  }

  void LeggiSolai() {
    f_.LeggiRiga();
    for (int k = 1; k <= m_.NumPiani(); ++k) {
      f_.LeggiDoppio();
      for (int i = m_.Piani(k).PrimoSolaio; i <= m_.Piani(k).UltimoSolaio; ++i) {
        InizializzaSolaio(m_, i, k);
        Solaio& s = m_.Solai(i);
        f_.LeggiDoppio();
        LeggiDatiSolaio(f_, s);
      }
    }
    // Floor 0's slab has no row in the file and gets just its reset.
    for (int i = m_.Piani(0).PrimoSolaio; i <= m_.Piani(0).UltimoSolaio; ++i) InizializzaSolaio(m_, i, 0);
  }

  // The old parameter line, a title and one data line, read item by item up to its own end.
  void LeggiRigaParametri() {
    f_.LeggiRiga();
    // The line gets a reader of its own, so a short line runs out of items instead of taking them
    // from the next one.
    LettoreTesto r(Windows1252DaUtf8(f_.LeggiRiga()));
    const auto salta = [&](int n) {
      for (int i = 0; i < n; ++i) r.LeggiDoppio();
    };
    const auto opzione = [&](int i) { opzioni_.emplace_back(i, r.LeggiFlag()); };
    // The sequence of calls is the sequence of items in the line: one read moved, added or dropped
    // shifts the meaning of those after it.
    salta(4);
    opzione(1);
    salta(1);
    for (int i : {4, 5, 6, 12}) opzione(i);
    // One item selects among three options: 1 sets option 8, 0.5 sets 9 and 0 sets 10; another
    // value leaves the three off.
    const double sezione = r.LeggiDoppio();
    opzioni_.emplace_back(8, sezione == 1);
    opzioni_.emplace_back(9, sezione == 0.5);
    opzioni_.emplace_back(10, sezione == 0);
    for (int i : {14, 15, 17}) opzione(i);
    const float azioneOrtogonale = r.LeggiSingolo();
    // The old layout has a single value for the whole building, copied here to each wall, so the
    // walls must have been read already.
    for (Parete& p : m_.Pareti) p.AzioneOrtogonale = azioneOrtogonale;
    opzione(0);
    salta(4);
    const int16_t percentuale = r.LeggiIntero();
    for (Solaio& s : m_.Solai) s.PercentualeSchemaD = percentuale;
    opzione(11);
    salta(1);
    // The line may end here; then parameters 27 to 29 and option 26 keep their defaults.
    if (!r.FineFile()) {
      for (int i : {27, 28, 29}) parametri_.emplace_back(i, r.LeggiSingolo());
      opzione(26);
    }
  }

  void LeggiTabelle() {
    const bool nuovo = m_.Edificio.Nuovo;
    f_.LeggiRiga();
    const int nm =
        file_.Conteggio(f_.LeggiIntero(), nuovo ? kVociMaterialeNuovo : kVociMaterialeEsistente, kMassimoRighe);
    m_.Materiali.Ridimensiona(nm);
    for (int i = 1; i <= nm; ++i) {
      Materiale& r = m_.Materiali(i);
      f_.LeggiDoppio();
      r.Descrizione = f_.LeggiTesto();
      if (nuovo) {
        const auto [colore, tipo] = ColoreTipoDaCodice(f_.LeggiIntero());
        r.Colore = ColoreTavolozza(colore);
        r.TipoMuratura = tipo;
        LeggiValoriMuratura(f_, r, true);
      } else {
        LeggiValoriMuratura(f_, r, false);
        CorreggiPesoTufo(r);
        // The colour is chosen from the two strengths, so it has to follow the read that fills
        // them.
        r.Colore = ColoreTavolozza(ColoreDaResistenze(i, r.ResistenzaTaglio, r.ResistenzaCompressione));
      }
    }
    f_.LeggiRiga();
    const int nt = file_.Conteggio(f_.LeggiIntero(), kVociTipoSolaio, kMassimoRighe);
    m_.TipiSolaio.Ridimensiona(nt);
    for (int i = 1; i <= nt; ++i) {
      InizializzaTipoSolaio(m_, i);
      TipoSolaio& t = m_.TipiSolaio(i);
      f_.LeggiDoppio();
      t.CaricoG = f_.LeggiIntero();
      t.CaricoQ = f_.LeggiIntero();
      t.CoeffS = f_.LeggiSingolo();
      t.Descrizione = f_.LeggiTesto();
    }
  }

  // The steps that work on the session: the standard parameters with the file's values over
  // them, the tables from the libraries when the file has none, the references beyond the
  // tables, the companions of the walls, the export defaults and the working Pc.txt.
  void Completa() {
    // The defaults must come before the file's pairs, or they would overwrite them.
    LeggiParametriCalcoloPredefiniti(s_);
    LeggiParametriDisegno(s_);
    LeggiParametriStampa(s_);
    for (const auto& [i, valore] : parametri_) s_.ParametriCalcolo(i) = valore;
    for (const auto& [i, valore] : opzioni_) s_.OpzioniCalcolo(i) = valore;
    Modello& m = s_.modello;
    if (!tabelleNelFile_) {
      try {
        LeggiTabellaMateriali(s_, "tab");
        LeggiTabellaSolai(s_, "tab");
      } catch (const ErroreRunTime& e) {
        // Wrapped so that the error passes by the handler for project-file errors; Applica still
        // swaps the old state back on its way out.
        throw LibreriaIllegibile{e};
      }
    } else if (!m.Edificio.Nuovo) {
      AggiungiMaterialiStandard(s_);
    }
    // Has to wait until the tables have their final size: with 10 materials a wall pointing to 12
    // is set to 0, meaning no row.
    for (Parete& p : m.Pareti)
      if (p.Materiale > m.NumMateriali()) p.Materiale = 0;
    for (Solaio& sol : m.Solai)
      if (sol.TipoSolaio > m.NumTipiSolaio()) sol.TipoSolaio = 0;
    // Interventions and reinforcements run parallel to the walls, one entry for each, so both are
    // sized before being initialised.
    m.Interventi.Ridimensiona(m.NumPareti());
    InizializzaInterventi(m);
    m.Rinforzi.Ridimensiona(m.NumPareti());
    AdeguaDuttilitaRinforzi(m);
    InizializzaParametriEsportazione(s_);
    std::string motivo;
    if (!ModelloCoerente(m, &motivo)) throw ErroreRunTime(ErrIndice, motivo);
    // CaricaProgetto reads Pc.txt back right after the conversion; parameters that would fail
    // there are refused before the file is written.
    ControllaParametriCalcolo(m, s_.ParametriCalcolo);
    // The writer reports failure by its result, so it is turned into an exception here to make
    // Applica restore the previous project.
    if (!ScriviParametriCalcolo(s_)) throw ErroreRunTime(ErrAccessoPercorso, "Pc.txt");
  }

  Sessione& s_;
  std::string percorso_;
  FileProgetto file_;
  // Obtained from file_, so it must stay declared after it: members are initialised in this order.
  LettoreTesto& f_;
  Modello m_;
  std::string data_;
  bool strisce_ = false;
  bool travi_ = false;
  bool tabelleNelFile_ = false;
  std::vector<std::pair<int, float>> parametri_;
  std::vector<std::pair<int, bool>> opzioni_;
  std::string sezione_ = "intestazione";
  bool riga_ = true;
};

}  // namespace

std::optional<StatoProgetto> ConvertiProgettoVecchio(Sessione& s) {
  ServiziUI& ui = s.UI();
  ui.BarraDiStato("Conversione di dati di versioni precedenti di Rasolt in corso.", Colore::Nero,
                  Colore::GialloChiaro, false);
  ui.Clessidra(true);
  const auto fine = [&ui] {
    ui.BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
    ui.Clessidra(false);
  };
  std::string percorso;
  // Declared outside the try so that the handlers can still ask the converter for its section and
  // line.
  std::optional<ConversioneProgetto> conversione;
  std::optional<StatoProgetto> precedente;
  // The path or the constructor may fail before a converter exists; the error then names the
  // heading section.
  const auto sezione = [&] { return conversione ? conversione->Sezione() : std::string("intestazione"); };
  try {
    percorso = PercorsoFileProgetto(s);
    conversione.emplace(s, percorso);
    conversione->Leggi();
    precedente = conversione->Applica();
  } catch (const LibreriaIllegibile& l) {
    // The status bar and pointer are reset here because rethrowing skips the normal end of the
    // function.
    fine();
    throw l.errore;
  } catch (const ErroreRunTime& e) {
    ErroreLetturaProgetto(s, percorso, sezione(), conversione ? conversione->Riga() : 0, e);
  } catch (const std::bad_alloc&) {
    MemoriaEsauritaLettura(s, percorso);
  } catch (const std::exception& e) {
    ErroreInattesoLettura(s, percorso, "sezione " + sezione(), e);
  }
  // Keeps the status text up for a second before it is cleared. When a handler above has returned,
  // `precedente` is still empty, which tells the caller that nothing was converted.
  AttendiSecondi(ui, 1);
  fine();
  return precedente;
}

}  // namespace rasolt
