#include "strumenti/progetti_esempio.h"

#include "model/interventi.h"

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/allineamenti.h"
#include "model/allineamenti_calcolo.h"
#include "model/geometria_elemento.h"
#include "model/impostazioni.h"
#include "model/indici_piani.h"
#include "model/interventi.h"
#include "model/librerie.h"
#include "model/opzioni_esportazione.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_formato.h"
#include "model/progetto_scrittura.h"
#include "model/riferimenti.h"
#include "model/riferimenti_allineamenti.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/cartelle.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt::strumenti {

namespace {

namespace fs = std::filesystem;

void Verifica(bool condizione, const std::string& cosa) {
  if (!condizione) throw std::runtime_error(cosa);
}

// Material rows of the standard tables, and the slab-type rows of Sol.std.
constexpr int16_t kCalcestruzzo = 1;
constexpr int16_t kSemipieni100M2 = 3;
constexpr int16_t kSemipieni150M2 = 4;
constexpr int16_t kMattoniPieniCalce = 4;
constexpr int16_t kPietrameListato = 9;
constexpr int16_t kLateroCemento16 = 1;
constexpr int16_t kLateroCemento20 = 2;
constexpr int16_t kPutrelleTavelloni = 9;
constexpr int16_t kPutrelleVoltine = 10;
constexpr int16_t kCoperturaLegno = 17;
constexpr int16_t kCoperturaLateroCemento = 18;

// The reduction coefficient of live loads in a dwelling.
constexpr float kCoeffSAbitazione = 0.33f;

// The session's project replaced by an empty one of the building kind, with the standard tables
// and parameters a new project starts from.
void PreparaProgetto(Sessione& s, bool nuovo, const std::string& commento) {
  s.modello = Modello();
  s.modello.Edificio.Nuovo = nuovo;
  s.modello.CommentoProgetto = commento;
  LeggiTabellaMateriali(s, "std");
  LeggiTabellaSolai(s, "std");
  LeggiParametriCalcoloPredefiniti(s);
  LeggiParametriStampa(s);
  LeggiParametriDisegno(s);
  InizializzaParametriEsportazione(s);
}

void CostruisciModello(Sessione& s, bool nuovo) {
  PreparaProgetto(s, nuovo, {});
  Modello& m = s.modello;
  ImpostaNumeroPiani(m, 1);
  for (int k = 0; k <= 1; ++k) {
    InizializzaPiano(m, k);
    m.Piani(k).NumPareti = 0;
    m.Piani(k).NumSolai = 0;
  }
  RicalcolaIndiciPiani(m);
  InserisciFondazione(m, 1);
  InizializzaFondazione(m, 1);
  InserisciParete(m, 1, 1);
  InizializzaParete(m, 1, 1);
  InserisciSolaio(m, 1, 1);
  InizializzaSolaio(m, 1, 1);
  InizializzaRinforzo(m, 1);
}

// ---- Houses on a grid of wall lines ----

// What spans an opening: a window has a spandrel above it and masonry below it, a door only the
// spandrel, a wide opening a reinforced-concrete beam.
enum class Vano { Finestra, Porta, Trave };

struct Apertura {
  double da, a;  // along the line, m
  Vano tipo;
};

struct LivelloCasa {
  double altezza;          // storey height, m
  int16_t spessoreSolaio;  // of the slab at its top, cm
  double esterno, interno;  // wall thicknesses of the outer and inner lines, m
  int16_t materialeEsterno, materialeInterno;
  int16_t tipoSolaio;  // the slab type of the slabs at its top
  std::map<std::string, std::vector<Apertura>> aperture;  // by alignment name
};

struct Casa {
  bool nuova;
  std::string commento;
  std::vector<double> lineeX;  // y of 1X, 2X, ...
  std::vector<double> lineeY;  // x of 1Y, 2Y, ...
  double altezzaFondazione;    // from the bottom of the foundations to floor 0, m
  int16_t spessoreSolaioTerra, tipoSolaioTerra;
  double fondazioneEsterna, fondazioneInterna, spessoreSuola;  // m
  int16_t materialeFondazione;
  float pesoFondazione;  // kg/m³
  std::vector<LivelloCasa> livelli;  // floors 1..N
};

struct Linea {
  std::string nome;
  bool lungoX;
  bool esterna;
  double posizione;  // y of an X line, x of a Y line
};

// The X lines from south to north, then the Y lines from west to east.
std::vector<Linea> Linee(const Casa& c) {
  std::vector<Linea> linee;
  for (std::size_t i = 0; i < c.lineeX.size(); ++i)
    linee.push_back({std::to_string(i + 1) + "X", true, i == 0 || i + 1 == c.lineeX.size(), c.lineeX[i]});
  for (std::size_t j = 0; j < c.lineeY.size(); ++j)
    linee.push_back({std::to_string(j + 1) + "Y", false, j == 0 || j + 1 == c.lineeY.size(), c.lineeY[j]});
  return linee;
}

// The stretches a line's masonry (or footing) occupies, for outer and inner thicknesses. The outer X
// lines own the corners and run to the outer faces; inner X lines and outer Y lines run between
// the inner faces of the outer lines across; inner Y lines also stop at each inner X line.
std::vector<std::pair<double, double>> Tratti(const Casa& c, const Linea& l, double esterno, double interno) {
  const std::vector<double>& attraverso = l.lungoX ? c.lineeY : c.lineeX;
  const double meta = esterno / 2;
  if (l.lungoX && l.esterna) return {{attraverso.front() - meta, attraverso.back() + meta}};
  if (l.lungoX || l.esterna) return {{attraverso.front() + meta, attraverso.back() - meta}};
  std::vector<std::pair<double, double>> tratti;
  double inizio = attraverso.front() + meta;
  for (std::size_t k = 1; k + 1 < attraverso.size(); ++k) {
    tratti.push_back({inizio, attraverso[k] - interno / 2});
    inizio = attraverso[k] + interno / 2;
  }
  tratti.push_back({inizio, attraverso.back() - meta});
  return tratti;
}

// Appends an element of the line to floor `piano`, from `da` to `a` along it, as the walls window
// enters one: a new wall of the floor, its code, alignment and rectangle, the heights that a
// strip, spandrel or beam takes from the piers beside it, the material, the polygon.
void AggiungiElemento(Sessione& s, int piano, const Linea& l, double da, double a, double spessore,
                      const std::string& tipologia, int16_t materiale) {
  Modello& m = s.modello;
  const int i = m.Piani(piano).UltimaParete + 1;
  InserisciParete(m, piano, i);
  InizializzaParete(m, i, piano);
  Parete& p = m.Pareti(i);
  p.Tipologia = tipologia;
  p.CodiceTipologia = RicavaTipoElemento(tipologia, true);
  p.Allineamento = l.nome;
  const float centro = CSng((da + a) / 2), lunghezza = CSng(a - da), trasversale = CSng(l.posizione);
  p.Xg = l.lungoX ? centro : trasversale;
  p.Yg = l.lungoX ? trasversale : centro;
  p.Lx = l.lungoX ? lunghezza : CSng(spessore);
  p.Ly = l.lungoX ? CSng(spessore) : lunghezza;

  // The piers of a floor all stand to the storey height plus the slab (their HFine).
  const float hPiano = p.HFine;
  const int16_t spessoreSolaio = m.Piani(piano).SpessoreSolaio;
  switch (p.CodiceTipologia) {
    case TipoStriscia:
      p.HBase = CSng(hPiano - 1.0);
      p.HInizio = p.HFine = p.HCalcolo = 1;
      p.ConFondazione = false;
      break;
    case TipoSottofinestra:
      p.HBase = 0;
      p.HInizio = p.HFine = p.HCalcolo = 1;
      p.ConFondazione = false;
      break;
    case TipoTrave:
      p.HBase = spessoreSolaio >= 1 ? CSng(spessoreSolaio / 100.0) : 0.2f;
      p.HCalcolo = p.HBase;
      p.ConFondazione = false;
      break;
    default: break;
  }
  AssegnaMateriale(m, i, materiale);
  AggiornaGeometriaElemento(s, i, true, true);
}

void AggiungiParetiLinea(Sessione& s, int piano, const Casa& c, const Linea& l) {
  const LivelloCasa& v = c.livelli[static_cast<std::size_t>(piano - 1)];
  const double spessore = l.esterna ? v.esterno : v.interno;
  const int16_t muratura = l.esterna ? v.materialeEsterno : v.materialeInterno;
  const auto trovate = v.aperture.find(l.nome);
  const std::vector<Apertura> nessuna;
  const std::vector<Apertura>& aperture = trovate == v.aperture.end() ? nessuna : trovate->second;
  std::size_t prossima = 0;
  for (const auto& [inizio, fine] : Tratti(c, l, v.esterno, v.interno)) {
    double cursore = inizio;
    for (; prossima < aperture.size() && aperture[prossima].a <= fine; ++prossima) {
      const Apertura& ap = aperture[prossima];
      Verifica(ap.da > cursore && ap.a < fine, "apertura fuori dal tratto " + l.nome);
      AggiungiElemento(s, piano, l, cursore, ap.da, spessore, "M", muratura);
      switch (ap.tipo) {
        case Vano::Finestra:
          AggiungiElemento(s, piano, l, ap.da, ap.a, spessore, "S", muratura);
          AggiungiElemento(s, piano, l, ap.da, ap.a, spessore, "F", muratura);
          break;
        case Vano::Porta: AggiungiElemento(s, piano, l, ap.da, ap.a, spessore, "S", muratura); break;
        case Vano::Trave: AggiungiElemento(s, piano, l, ap.da, ap.a, spessore, "T", kCalcestruzzo); break;
      }
      cursore = ap.a;
    }
    AggiungiElemento(s, piano, l, cursore, fine, spessore, "M", muratura);
  }
  Verifica(prossima == aperture.size(), "aperture fuori dalla linea " + l.nome);
}

void AggiungiFondazioniLinea(Sessione& s, const Casa& c, const Linea& l) {
  Modello& m = s.modello;
  const double larghezza = l.esterna ? c.fondazioneEsterna : c.fondazioneInterna;
  for (const auto& [inizio, fine] : Tratti(c, l, c.fondazioneEsterna, c.fondazioneInterna)) {
    const int i = m.NumFondazioni() + 1;
    InserisciFondazione(m, i);
    InizializzaFondazione(m, i);
    Fondazione& f = m.Fondazioni(i);
    f.Allineamento = l.nome;
    const float centro = CSng((inizio + fine) / 2), lunghezza = CSng(fine - inizio);
    f.Xg = l.lungoX ? centro : CSng(l.posizione);
    f.Yg = l.lungoX ? CSng(l.posizione) : centro;
    f.Lx = l.lungoX ? lunghezza : CSng(larghezza);
    f.Ly = l.lungoX ? CSng(larghezza) : lunghezza;
    f.SpessoreSuola = CSng(c.spessoreSuola);
    f.TipoMateriale = c.materialeFondazione;
    f.PesoSpecifico = c.pesoFondazione;
    AggiornaGeometriaElemento(s, i, false, true);
  }
}

// A slab of floor `piano` bounded by the alignments of `maglia`, taking the values of its slab
// type as the slabs window copies them.
void AggiungiSolaio(Modello& m, int piano, const std::string& maglia, int16_t tipo, int16_t orditura) {
  const int i = m.Piani(piano).UltimoSolaio + 1;
  InserisciSolaio(m, piano, i);
  InizializzaSolaio(m, i, piano);
  Solaio& sl = m.Solai(i);
  sl.Maglia = maglia;
  sl.AngoloOrditura = orditura;
  const TipoSolaio& t = m.TipiSolaio(tipo);
  sl.TipoSolaio = tipo;
  sl.Spessore = t.Spessore;
  sl.PesoProprio = t.PesoProprio;
  sl.CaricoG = t.CaricoG;
  sl.CaricoQ = t.CaricoQ;
  sl.CoeffS = t.CoeffS;
  sl.CoeffCombinazione = t.CoeffCombinazione;
  sl.HImposta = t.HImposta;
}

// The floor perimeter over the outer lines, with the load values the data check-up clears.
void AggiungiPerimetro(Modello& m, int piano, const Casa& c) {
  const int i = m.Piani(piano).UltimoSolaio + 1;
  InserisciSolaio(m, piano, i);
  InizializzaSolaio(m, i, piano);
  Solaio& sl = m.Solai(i);
  sl.Maglia = "1Y " + std::to_string(c.lineeX.size()) + "X " + std::to_string(c.lineeY.size()) + "Y 1X";
  sl.Schema = 'E';
  sl.CoeffS = 0;
  sl.CoeffCombinazione = 0;
}

// One slab per room, its mesh clockwise (west, north, east, south) and its joists across the
// shorter span, so that they bear on the longer walls.
void AggiungiSolaiStanze(Modello& m, int piano, const Casa& c, int16_t tipo) {
  for (std::size_t i = 0; i + 1 < c.lineeX.size(); ++i)
    for (std::size_t j = 0; j + 1 < c.lineeY.size(); ++j) {
      const std::string maglia = std::to_string(j + 1) + "Y " + std::to_string(i + 2) + "X " +
                                 std::to_string(j + 2) + "Y " + std::to_string(i + 1) + "X";
      const double luceY = c.lineeX[i + 1] - c.lineeX[i];
      const double luceX = c.lineeY[j + 1] - c.lineeY[j];
      AggiungiSolaio(m, piano, maglia, tipo, luceY <= luceX ? 90 : 0);
    }
}

std::vector<std::string> NomiAllineamenti(const Modello& m) {
  std::vector<std::string> nomi;
  for (const Parete& p : m.Pareti) nomi.push_back(p.Allineamento);
  for (const Fondazione& f : m.Fondazioni) nomi.push_back(f.Allineamento);
  return nomi;
}

void CostruisciCasa(Sessione& s, const Casa& c) {
  PreparaProgetto(s, c.nuova, c.commento);
  Modello& m = s.modello;
  const int piani = static_cast<int>(c.livelli.size());
  ImpostaNumeroPiani(m, piani);
  for (int k = 0; k <= piani; ++k) {
    InizializzaPiano(m, k);
    Piano& p = m.Piani(k);
    p.NumPareti = 0;
    p.NumSolai = 0;
    p.CoeffS = kCoeffSAbitazione;
    p.Altezza = CSng(k == 0 ? c.altezzaFondazione : c.livelli[static_cast<std::size_t>(k - 1)].altezza);
    p.SpessoreSolaio = k == 0 ? c.spessoreSolaioTerra : c.livelli[static_cast<std::size_t>(k - 1)].spessoreSolaio;
  }
  RicalcolaIndiciPiani(m);

  const std::vector<Linea> linee = Linee(c);
  for (int k = 1; k <= piani; ++k)
    for (const Linea& l : linee) AggiungiParetiLinea(s, k, c, l);
  for (const Linea& l : linee) AggiungiFondazioniLinea(s, c, l);

  // The alignments are generated as for an imported drawing: elements ordered along them, labels
  // numbered, connectors referred to the piers beside them. The lines were entered in the order
  // the generation numbers them, so every name stays as given.
  const std::vector<std::string> nomi = NomiAllineamenti(m);
  GeneraAllineamenti(s, true);
  Verifica(NomiAllineamenti(m) == nomi, "la generazione degli allineamenti ha cambiato i nomi");
  OrdinaParetiSuAllineamenti(s);
  for (const Parete& p : m.Pareti) {
    if (p.CodiceTipologia != TipoStriscia && p.CodiceTipologia != TipoTrave && p.CodiceTipologia != TipoSottofinestra)
      continue;
    int16_t primo = 0, secondo = 0;
    LeggiRiferimentiCodice(p.Tipologia, primo, secondo);
    Verifica(primo > 0 && secondo > 0, "connettore senza maschi: " + p.Tipologia);
  }

  AggiungiSolaiStanze(m, 0, c, c.tipoSolaioTerra);
  for (int k = 1; k <= piani; ++k) {
    AggiungiSolaiStanze(m, k, c, c.livelli[static_cast<std::size_t>(k - 1)].tipoSolaio);
    AggiungiPerimetro(m, k, c);
  }
  for (int i = 1; i <= m.NumPareti(); ++i) InizializzaRinforzo(m, i);
  ElaboraAllineamenti(m);
  std::string motivo;
  Verifica(ModelloCoerente(m, &motivo), motivo);
}

Casa CasaNuova() {
  Casa c;
  c.nuova = true;
  c.commento =
      "Esempio: casa unifamiliare di nuova costruzione, due piani fuori terra (10 x 8 m).\r\n"
      "Muratura portante in blocchi di laterizio semipieni e malta M2: fbk 150 al piano terra, "
      "fbk 100 al primo piano.\r\n"
      "Solaio intermedio in latero-cemento 20+4, copertura in latero-cemento 16+4, "
      "architravi in c.a. sulle aperture larghe.\r\n"
      "Fondazioni continue in calcestruzzo armato.";
  c.lineeX = {0, 4.5, 8};
  c.lineeY = {0, 5, 10};
  c.altezzaFondazione = 1.0;
  c.spessoreSolaioTerra = 20;
  c.tipoSolaioTerra = kLateroCemento16;
  c.fondazioneEsterna = 0.8;
  c.fondazioneInterna = 0.7;
  c.spessoreSuola = 0.5;
  c.materialeFondazione = 1;
  c.pesoFondazione = 2500;
  const std::map<std::string, std::vector<Apertura>> comuni = {
      {"2X", {{2.8, 3.7, Vano::Porta}, {6.3, 7.2, Vano::Porta}}},
      {"1Y", {{1.8, 3.0, Vano::Finestra}, {5.8, 6.8, Vano::Finestra}}},
      {"3Y", {{1.6, 2.8, Vano::Finestra}, {5.6, 6.6, Vano::Finestra}}},
      {"2Y", {{1.2, 2.1, Vano::Porta}}},
  };
  LivelloCasa terra{3.0, 24, 0.3, 0.25, kSemipieni150M2, kSemipieni150M2, kLateroCemento20, comuni};
  terra.aperture["1X"] = {{1.4, 2.6, Vano::Finestra}, {5.8, 8.2, Vano::Trave}};
  terra.aperture["3X"] = {{1.6, 2.6, Vano::Porta}, {6.4, 7.4, Vano::Finestra}};
  LivelloCasa primo{2.9, 20, 0.3, 0.25, kSemipieni100M2, kSemipieni100M2, kCoperturaLateroCemento, comuni};
  primo.aperture["1X"] = {{1.4, 2.6, Vano::Finestra}, {5.8, 8.2, Vano::Trave}};
  primo.aperture["3X"] = {{1.6, 2.6, Vano::Finestra}, {6.4, 7.4, Vano::Finestra}};
  c.livelli = {terra, primo};
  return c;
}

Casa CasaEsistente() {
  Casa c;
  c.nuova = false;
  c.commento =
      "Esempio: edificio esistente in muratura, tre piani fuori terra (9,2 x 10,4 m).\r\n"
      "Muri perimetrali in pietrame listato con ricorsi in mattoni al piano terra e al primo piano, "
      "muri interni e secondo piano in mattoni pieni e malta di calce.\r\n"
      "Solai in putrelle e voltine, copertura in legno e coppi, trave in c.a. sul vano del negozio.\r\n"
      "Fondazioni continue in muratura di pietrame.";
  c.lineeX = {0, 5.6, 10.4};
  c.lineeY = {0, 4.8, 9.2};
  c.altezzaFondazione = 1.0;
  c.spessoreSolaioTerra = 22;
  c.tipoSolaioTerra = kPutrelleTavelloni;
  c.fondazioneEsterna = 1.0;
  c.fondazioneInterna = 0.8;
  c.spessoreSuola = 0.6;
  c.materialeFondazione = 3;
  c.pesoFondazione = 2000;
  const std::map<std::string, std::vector<Apertura>> comuni = {
      {"1X", {{1.4, 2.6, Vano::Finestra}, {6.5, 7.7, Vano::Finestra}}},
      {"3X", {{1.6, 2.6, Vano::Finestra}, {6.6, 7.6, Vano::Finestra}}},
      {"2X", {{2.8, 3.7, Vano::Porta}, {6.0, 6.9, Vano::Porta}}},
      {"1Y", {{2.0, 3.0, Vano::Finestra}, {7.4, 8.4, Vano::Finestra}}},
      {"3Y", {{2.2, 3.2, Vano::Finestra}}},
      {"2Y", {{1.6, 2.5, Vano::Porta}, {7.6, 8.5, Vano::Porta}}},
  };
  LivelloCasa terra{3.4, 22, 0.6, 0.4, kPietrameListato, kMattoniPieniCalce, kPutrelleVoltine, comuni};
  terra.aperture["1X"] = {{1.4, 2.6, Vano::Porta}, {6.0, 8.2, Vano::Trave}};
  LivelloCasa primo{3.2, 22, 0.5, 0.3, kPietrameListato, kMattoniPieniCalce, kPutrelleVoltine, comuni};
  LivelloCasa secondo{3.0, 25, 0.4, 0.25, kMattoniPieniCalce, kMattoniPieniCalce, kCoperturaLegno, comuni};
  c.livelli = {terra, primo, secondo};
  return c;
}

// One room of 6 x 5 m on one floor, the project whose own drawing Ampliamento.dxf holds, on its
// "$" layers, a room to add beside it.
Casa Ampliamento() {
  Casa c;
  c.nuova = true;
  c.commento =
      "Esempio: un vano di 6 x 5 m a un piano, in blocchi semipieni e malta M2.\r\n"
      "Il suo disegno Ampliamento.dxf ha sui layer \"$\" un vano da aggiungere sul lato est.";
  c.lineeX = {0.15, 4.85};
  c.lineeY = {0.15, 5.85};
  c.altezzaFondazione = 1.0;
  c.spessoreSolaioTerra = 20;
  c.tipoSolaioTerra = kLateroCemento16;
  c.fondazioneEsterna = 0.6;
  c.fondazioneInterna = 0.6;
  c.spessoreSuola = 0.5;
  c.materialeFondazione = 1;
  c.pesoFondazione = 2500;
  c.livelli = {{3.0, 20, 0.3, 0.3, kSemipieni150M2, kSemipieni150M2, kCoperturaLateroCemento, {}}};
  return c;
}

// A temporary folder for the working files of the writer, removed at the end.
class CartellaLavoro {
 public:
  CartellaLavoro() {
    std::string modello = (fs::temp_directory_path() / "rasolt-dati-XXXXXX").string();
    Verifica(::mkdtemp(modello.data()) != nullptr, "cartella temporanea");
    percorso_ = modello;
  }
  ~CartellaLavoro() {
    std::error_code ec;
    fs::remove_all(percorso_, ec);
  }
  const std::string& Percorso() const { return percorso_; }

 private:
  std::string percorso_;
};

// The system lines 4 to 6 of a written project file made neutral: the kernel name alone, without
// the release and build of the machine the file was generated on.
void NeutralizzaSistema(const std::string& percorso) {
  std::string byte;
  {
    std::ifstream f(percorso, std::ios::binary);
    byte.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  const std::string neutre[] = {std::string(kEtichettaSistemaOperativo) + "Linux", kEtichettaVersioneSistema,
                                kEtichettaServicePack};
  std::size_t inizio = 0;
  for (int riga = 1; riga <= 6; ++riga) {
    const std::size_t fine = byte.find("\r\n", inizio);
    Verifica(fine != std::string::npos, "intestazione di " + percorso);
    if (riga >= 4) {
      byte.replace(inizio, fine - inizio, neutre[riga - 4]);
      inizio += neutre[riga - 4].size() + 2;
    } else {
      inizio = fine + 2;
    }
  }
  std::ofstream f(percorso, std::ios::binary | std::ios::trunc);
  f << byte;
  Verifica(static_cast<bool>(f.flush()), "scrittura di " + percorso);
}

}  // namespace

void CostruisciModelloNuovo(Sessione& s) { CostruisciModello(s, true); }
void CostruisciModelloEsistente(Sessione& s) { CostruisciModello(s, false); }
// A new building in ordinary masonry takes β1 = 2 and β2 = 1, as the seismic command expects.
void CostruisciCasaNuova(Sessione& s) {
  CostruisciCasa(s, CasaNuova());
  s.ParametriCalcolo(8) = 2;
  s.ParametriCalcolo(9) = 1;
}
void CostruisciAmpliamento(Sessione& s) {
  CostruisciCasa(s, Ampliamento());
  s.ParametriCalcolo(8) = 2;
  s.ParametriCalcolo(9) = 1;
}
// Three intervention proposals give the expert system something to try: the walls' transverse
// stiffness, two-way slabs and injections into the first wall.
void CostruisciCasaEsistente(Sessione& s) {
  CostruisciCasa(s, CasaEsistente());
  Modello& m = s.modello;
  m.InterventiGlobali(4) = InterventoProposto;
  m.InterventiGlobali(10) = InterventoProposto;
  m.Interventi.RidimensionaMantieni(m.NumPareti());
  m.Interventi(1).Iniezioni = true;
}

const std::vector<ProgettoGenerato>& ProgettiGenerati() {
  static const std::vector<ProgettoGenerato> progetti = {
      {"Files", "Def-New", CostruisciModelloNuovo},
      {"Files", "Def-Old", CostruisciModelloEsistente},
      {"Progetti/Es-Progetti", "Casa-Nuova", CostruisciCasaNuova},
      {"Progetti/Es-Progetti", "Casa-Esistente", CostruisciCasaEsistente},
      {"Progetti/Es-Progetti", "Ampliamento", CostruisciAmpliamento},
  };
  return progetti;
}

void GeneraProgetti(const std::string& datiInstallati, const std::string& destinazione) {
  CartellaLavoro lavoro;
  ServiziUIScriptati ui;
  Cartelle cartelle = PercorsiDi(lavoro.Percorso());
  cartelle.PercorsoFiles = datiInstallati + "/Files/";
  CreaCartella(cartelle.PercorsoServizio);
  Sessione s(ui, cartelle);
  for (const ProgettoGenerato& g : ProgettiGenerati()) {
    g.costruisci(s);
    s.NomeProgetto = g.nome;
    s.PercorsoProgetti = destinazione + "/" + g.cartella + "/";
    CreaCartella(s.PercorsoProgetti);
    Verifica(ScriviParametriCalcolo(s) && ScriviProgetto(s), "scrittura di " + g.nome);
    NeutralizzaSistema(s.PercorsoProgetti + g.nome + ".rsl");
  }
}

}  // namespace rasolt::strumenti
