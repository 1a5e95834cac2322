/*
 * Builds the column definitions of the wall grid: heading, width, format, colours, alignment, cell
 * kind and accepted keys. A column's place in the vector is its index, the one the Col...
 * constants stand for, so the order of the push_back calls is part of the contract. The first 20
 * and last 20 columns serve both building kinds, and the nine between them depend on `nuovo`. A
 * separate test tells which columns belong to the reduced table.
 */
#include "editors/walls/colonne_pareti.h"

#include <string>

namespace rasolt {
namespace {

using A = AllineamentoCella;
using T = TipoColonna;

// Heading colours of the column groups.
constexpr int32_t kS1 = ColoreRGB(192, 192, 192);
// Same grey as kS1 but a separate group: kS1 also fills the cells of the number column, while
// columns headed with kS2 have white cells.
constexpr int32_t kS2 = kS1;
// Geometry, from the vertex count to H calc.
constexpr int32_t kS3 = ColoreRGB(255, 255, 0);
// Material: the row number and the values that depend on the building kind, apart from S,po and
// S,pv.
constexpr int32_t kS4 = ColoreRGB(0, 255, 0);
// Loads, with their coefficients and eccentricities, plus the earth thrust tick and sigma,0.
constexpr int32_t kS5 = ColoreRGB(0, 255, 255);
// S,po and S,pv, present when `nuovo` is false.
constexpr int32_t kS6 = ColoreRGB(255, 192, 128);
// Cell colours.
constexpr int32_t kBianco = ColoreRGB(255, 255, 255);
constexpr int32_t kGialloChiaro = ColoreRGB(255, 255, 160);
constexpr int32_t kGialloPallido = ColoreRGB(255, 255, 192);
constexpr int32_t kVerde = ColoreRGB(128, 255, 128);
constexpr int32_t kCiano = ColoreRGB(128, 255, 255);
constexpr int32_t kArancio = ColoreRGB(255, 224, 192);

// These two strings must stay above the filters: objects in one source file are initialised in the
// order of definition, and a filter placed earlier would read a string not yet built.
const std::string kCifre = "0123456789";
const std::string kLettere = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

FiltroTasti Tasti(const std::string& ammessi, bool maiuscole = false) { return {true, maiuscole, ammessi}; }
// The "*" is needed in the type column: AggiornaList cuts a steel profile name at it.
const FiltroTasti kTesto = Tasti(kLettere + "àèìòùé" + kCifre + "-+_=()[].%*/,@ ", true);
const FiltroTasti kSetto = Tasti(kLettere + kCifre + "-", true);
// No sign and no point, so neither a negative nor a fractional number can be typed.
const FiltroTasti kInteri = Tasti(kCifre);
const FiltroTasti kDecimali = Tasti(kCifre + ".");
// For centroid coordinates, base height and eccentricities, which may be negative.
const FiltroTasti kConSegno = Tasti(kCifre + ".+-");
// Signed but without a point: angles are typed in whole degrees, matching their "0" format.
const FiltroTasti kAngolo = Tasti(kCifre + "+-");
const FiltroTasti kNessuno{};

ColonnaGriglia C(std::string titolo, int larghezza, int caratteri, std::string formato, int32_t titoloColore,
                 int32_t celle, A allinea, T tipo, FiltroTasti tasti) {
  ColonnaGriglia c =
      NuovaColonna(std::move(titolo), larghezza, caratteri, std::move(formato), titoloColore, celle, allinea, tipo);
  // NuovaColonna takes no key filter, so it is added afterwards. Bloccata and Elenco are set by
  // the caller through c.back(), straight after the push.
  c.Tasti = std::move(tasti);
  return c;
}

ColonnaGriglia Spunta(std::string titolo, int larghezza, int caratteri, int32_t titoloColore = kS2,
                      int32_t celle = kBianco) {
  return C(std::move(titolo), larghezza, caratteri, "0", titoloColore, celle, A::Centro, T::Spunta, kNessuno);
}

}  // namespace

// Inserting or removing a column shifts the index of all those after it, so the Col... constants
// and kNumColonnePareti must change with it.
std::vector<ColonnaGriglia> ColonnePareti(bool nuovo) {
  std::vector<ColonnaGriglia> c;
  c.reserve(kNumColonnePareti);
  // 0 to 19, both kinds.
  c.push_back(C("N°", 432, 3, "0", kS1, kS1, A::Destra, T::Numero, kNessuno));
  c.back().Bloccata = true;
  c.push_back(Spunta("Dis.", 500, 3));
  c.push_back(Spunta("Portante", 700, 5));
  c.push_back(Spunta("Contro-\rvento", 700, 7));
  c.push_back(C("Tipologia", 1400, 15, "", kS2, kBianco, A::Centro, T::Testo, kTesto));
  // Elenco marks four columns: type, material and the two «s» coefficients, the same choices
  // AggiornaList applies to a wall.
  c.back().Elenco = true;
  c.push_back(C("Sigla", 648, 8, "", kS2, kBianco, A::Centro, T::Testo, kTesto));
  c.push_back(C("Allineamento", 1080, 8, "", kS2, kBianco, A::Centro, T::Testo, kTesto));
  c.push_back(Spunta("Fondaz.", 648, 3));
  c.push_back(C("N°\rvert.", 648, 3, "0", kS3, kGialloChiaro, A::Destra, T::Numero, kInteri));
  // An image cell, so it takes no typed keys.
  c.push_back(C("Coord.\rvert.", 864, 5, "0", kS3, kGialloChiaro, A::Centro, T::Immagine, kNessuno));
  c.push_back(C("Lx\r(m)", 864, 5, "0.00", kS3, kGialloChiaro, A::Destra, T::Numero, kDecimali));
  c.push_back(C("Ly\r(m)", 864, 5, "0.00", kS3, kGialloChiaro, A::Destra, T::Numero, kDecimali));
  c.push_back(C("Xg\r(m)", 1188, 8, "0.000", kS3, kGialloChiaro, A::Destra, T::Numero, kConSegno));
  c.push_back(C("Yg\r(m)", 1188, 8, "0.000", kS3, kGialloChiaro, A::Destra, T::Numero, kConSegno));
  c.push_back(C("Angolo\r( ° )", 756, 4, "0", kS3, kGialloPallido, A::Destra, T::Numero, kAngolo));
  c.push_back(C("H inizio\r(m)", 864, 5, "0.00", kS3, kGialloChiaro, A::Destra, T::Numero, kDecimali));
  c.push_back(C("H fine\r(m)", 864, 5, "0.00", kS3, kGialloChiaro, A::Destra, T::Numero, kDecimali));
  c.push_back(C("H base\r(m)", 972, 6, "0.00", kS3, kGialloChiaro, A::Destra, T::Numero, kConSegno));
  c.push_back(C("H calc\r(m)", 864, 5, "0.00", kS3, kGialloChiaro, A::Destra, T::Numero, kDecimali));
  c.push_back(C("Tipo\rMat.", 648, 3, "0", kS4, kVerde, A::Destra, T::Numero, kInteri));
  c.back().Elenco = true;

  // 20 to 28 by building kind.
  const auto M = [&](std::string titolo, std::string formato, int larghezza, int caratteri, const FiltroTasti& tasti,
                     A allinea = A::Destra, int32_t titoloColore = kS4, int32_t celle = kVerde) {
    // M takes the format before the widths, while C wants it after them.
    c.push_back(C(std::move(titolo), larghezza, caratteri, std::move(formato), titoloColore, celle, allinea, T::Numero,
                  tasti));
  };
  // Both branches must add nine columns, or the shared ones from 29 on would move. Within 20 to 28
  // an index means different things by kind: 22 is M,i here and E in the other branch, and the
  // weight is 28 here and 26 there.
  if (nuovo) {
    M("f,bk\r(kg/cm²)", "0", 670, 3, kInteri);
    M("f ' ,bk\r(kg/cm²)", "0", 670, 2, kInteri);
    M("M,i", "0", 330, 1, kInteri);
    // Shown but not typed, as it has no key filter of its own.
    M("f,k\r(kg/cm²)", "0", 670, 3, kNessuno);
    M("f,vko\r(kg/cm²)", "0.0", 864, 3, kDecimali);
    M("E\r(kg/cm²)", "0", 864, 6, kInteri);
    M("G\r(kg/cm²)", "0", 864, 6, kInteri);
    M("Dutt.\r", "0.0", 540, 3, kDecimali);
    // Two units share the column: AggiornaList stores a beam's weight per metre and other weights
    // per cubic metre.
    M("Peso proprio (kg/m³)\r[ per travi: kg/m ]", "0", 1800, 4, kInteri, A::Centro);
  } else {
    M("Tau,k\r(t/m²)", "0.0", 648, 4, kDecimali);
    M("G\r(t/m²)", "0", 972, 7, kInteri);
    M("E\r(t/m²)", "0", 972, 7, kInteri);
    // Takes no typed keys, unlike the same column in the branch above.
    M("Dutt.\r", "0.0", 540, 3, kNessuno);
    M("S,k\r(t/m²)", "0", 540, 3, kInteri);
    M("S,tr\r(t/m²)", "0.0", 648, 4, kDecimali);
    M("Peso proprio (kg/m³ )\r[ per travi: kg/m ]", "0", 1800, 4, kInteri, A::Centro);
    // The unit (kg/cm²) is split across this heading and the next, so the two columns must stay
    // side by side.
    M("S,po\r(kg/", "0.0", 540, 3, kDecimali, A::Destra, kS6, kArancio);
    M("S,pv\rcm²)", "0.0", 540, 3, kDecimali, A::Destra, kS6, kArancio);
  }

  // 29 to 48, both kinds.
  c.push_back(C("V.fless.\rx*EJ/h³", 756, 4, "0.0", kS2, kBianco, A::Destra, T::Numero, kDecimali));
  c.push_back(C("Az.Ort.\rqh²/x", 756, 4, "0.0", kS2, kBianco, A::Destra, T::Numero, kDecimali));
  c.push_back(C("Interasse\rirrigid.(m)", 864, 5, "0.00", kS2, kBianco, A::Destra, T::Numero, kDecimali));
  c.push_back(Spunta("Spinta\rterr.", 648, 3, kS5, kCiano));
  c.push_back(C("G conc.\r(kg)", 864, 5, "0", kS5, kCiano, A::Destra, T::Numero, kInteri));
  c.push_back(C("Q conc.\r(kg)", 864, 5, "0", kS5, kCiano, A::Destra, T::Numero, kInteri));
  c.push_back(C("«s»\rconc.", 900, 4, "0.00", kS5, kCiano, A::Destra, T::Numero, kDecimali));
  c.back().Elenco = true;
  c.push_back(C("Ecc.conc.\r(cm)", 972, 6, "0.0", kS5, kCiano, A::Destra, T::Numero, kConSegno));
  c.push_back(C("G distr.\r(kg/ml)", 756, 4, "0", kS5, kCiano, A::Destra, T::Numero, kInteri));
  c.push_back(C("Q distr.\r(kg/ml)", 756, 4, "0", kS5, kCiano, A::Destra, T::Numero, kInteri));
  c.push_back(C("«s»\rdistr.", 900, 4, "0.00", kS5, kCiano, A::Destra, T::Numero, kDecimali));
  c.back().Elenco = true;
  c.push_back(C("Ecc.distr.\r(cm)", 972, 6, "0.0", kS5, kCiano, A::Destra, T::Numero, kConSegno));
  c.push_back(C("G sup.\r(kg/m²)", 756, 4, "0", kS5, kCiano, A::Destra, T::Numero, kInteri));
  c.push_back(C("Ecc.sup.\r(cm)", 972, 6, "0.0", kS5, kCiano, A::Destra, T::Numero, kConSegno));
  c.push_back(C("Fperm. distr.\r(kg/ml)", 1000, 4, "0", kS5, kCiano, A::Destra, T::Numero, kInteri));
  c.push_back(C("Facc. distr.\r(kg/ml)", 1000, 4, "0", kS5, kCiano, A::Destra, T::Numero, kInteri));
  c.push_back(C("Setto", 648, 3, "", kS2, kBianco, A::Centro, T::Testo, kSetto));
  c.push_back(Spunta("Vincolam.\refficace", 1000, 5));
  c.push_back(C("Tiro\r(kg/ml)", 864, 5, "0", kS2, kBianco, A::Destra, T::Numero, kInteri));
  // The heading alone follows the building kind; 1 kg/cm² is 10 t/m², and nothing is converted
  // here.
  c.push_back(C(nuovo ? "sigma,0\r(kg/cm²)" : "sigma,0\r(t/m²)", 864, 5, "0.0", kS5, kCiano, A::Destra, T::Numero,
                kDecimali));
  return c;
}

bool ColonnaTabellaRidotta(int colonna) {
  // The range runs from Lx through Ly, Xg, Yg and the angle to H inizio, indices 10 to 15. A
  // column added between them would enter the reduced table too.
  return colonna == ColTipologia || colonna == ColAllineamento || (colonna >= ColLx && colonna <= ColHInizio) ||
         colonna == ColMateriale;
}

}  // namespace rasolt
