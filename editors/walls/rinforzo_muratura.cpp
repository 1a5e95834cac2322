/*
 * Raises the strengths and moduli of a masonry wall by one of two routes, and works out the
 * stiffness coefficients of a panel from alpha. On the D.M. 14.1.2008 route the material's
 * description gives a type, the type picks a row of the table, SommaIncrementi joins that row with
 * the session's switches, and ApplicaIncrementi multiplies the wall's fields. The Circolare route
 * writes fixed values instead. Refusals come back as message codes or an empty optional, and
 * showing them is left to the caller.
 */
#include "editors/walls/rinforzo_muratura.h"

#include <cmath>

#include "model/record.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/file_testo.h"

namespace rasolt {

SceltaMiglioramenti MiglioramentiScelti(const Sessione& s) {
  return {s.Finestre().OpzioneMaltaBuona,     s.Finestre().OpzioneGiuntiSottili, s.Finestre().OpzioneRicorsi,        s.Finestre().OpzioneConnessione,
          s.Finestre().OpzioneNucleoScadente, s.Finestre().OpzioneIniezioni,     s.Finestre().OpzioneIntonacoArmato};
}

// Returns the session's own switch, so an assignment through it is stored at once. The list must
// keep the order of MiglioramentiScelti.
bool& Miglioramento(Sessione& s, int k) {
  bool* const voci[] = {&s.Finestre().OpzioneMaltaBuona,     &s.Finestre().OpzioneGiuntiSottili, &s.Finestre().OpzioneRicorsi,
                        &s.Finestre().OpzioneConnessione,    &s.Finestre().OpzioneNucleoScadente, &s.Finestre().OpzioneIniezioni,
                        &s.Finestre().OpzioneIntonacoArmato};
  return *voci[k - 1];
}

TabellaMiglioramenti LeggiTabellaMiglioramenti(const std::string& percorso) {
  LettoreTesto f = LettoreTesto::DaFile(percorso);
  f.LeggiRiga();
  TabellaMiglioramenti tab;
  for (CoefficientiTipo& tipo : tab.t)
    for (float& c : tipo) c = f.LeggiSingolo();
  return tab;
}

// Both characters must be digits: "07-LC " gives 7, while " 7-LC " is refused with -322. The test
// for lc below 2 protects the two reads before it.
TipoDM2008 TipoMuraturaDM2008(std::string_view descrizione) {
  if (descrizione.find("(D.M. 14.1.2008)") == std::string_view::npos) return {0, -320};
  const std::size_t lc = descrizione.find("-LC ");
  if (lc == std::string_view::npos) return {0, -321};
  if (lc < 2) return {0, -322};
  const char a = descrizione[lc - 2], b = descrizione[lc - 1];
  const bool cifra = a >= '0' && a <= '9' && b >= '0' && b <= '9';
  const int tipo = cifra ? (a - '0') * 10 + (b - '0') : 0;
  if (tipo < 1 || tipo > kNumTipiMuratura) return {0, -322};
  return {tipo, 0};
}

// Increments are added, not multiplied: 1.5 and 1.2 give 0.5 + 0.2 = 0.7. An unticked switch stays
// at 1 and adds 0.
IncrementiMuratura SommaIncrementi(const SceltaMiglioramenti& scelte, const CoefficientiTipo& t) {
  // c[k][j]: switch k, quantity j (compression, shear, moduli); 1 changes nothing.
  std::array<std::array<float, 3>, kNumMiglioramenti> c;
  for (auto& riga : c) riga = {1, 1, 1};
  IncrementiMuratura inc;
  for (int k = 0; k < kNumMiglioramenti; ++k) {
    if (!scelte[static_cast<std::size_t>(k)]) continue;
    const float v = t[static_cast<std::size_t>(k)];
    auto& r = c[static_cast<std::size_t>(k)];
    switch (k + 1) {
      case 2:
        // Thin joints: half the increment on shear, so a coefficient below 2 never weakens it.
        r = {v, 1 + (v - 1) / 2, v};
        break;
      case 3:
      case 4: r = {v, v, 1}; break;
      default: r = {v, v, v}; break;
    }
    // Grout cancels the good mortar row, and plaster cancels the connection's strengths. This
    // relies on k rising, so that those rows are already filled.
    if (k + 1 == 6) c[0] = {1, 1, 1};
    if (k + 1 == 7) {
      c[3][0] = c[3][1] = 1;
      inc.Duttilita2 = true;
    }
  }
  for (const auto& r : c) {
    inc.Compressione += r[0] - 1;
    inc.Taglio += r[1] - 1;
    inc.Moduli += r[2] - 1;
  }
  return inc;
}

// Multiplies in place, so a second call compounds: an increment of 0.5 applied twice gives 2.25,
// not 2.
void ApplicaIncrementi(Parete& p, const IncrementiMuratura& inc) {
  p.ResistenzaCompressione *= 1 + inc.Compressione;
  p.ResistenzaTaglio *= 1 + inc.Taglio;
  p.ResistenzaTrazione *= 1 + inc.Taglio;
  p.ModuloElastico *= 1 + inc.Moduli;
  p.ModuloTaglio *= 1 + inc.Moduli;
  if (inc.Duttilita2) p.Duttilita = 2;
}

int ApplicaCircolare21745(Parete& p, bool intonaco) {
  struct Valori {
    float limite, g, e, duttilita, compressione;
    int codice;
  };
  const Valori v = intonaco ? Valori{18, 19800, 118800, 2, 500, -315} : Valori{11, 12100, 72600, 1.5f, 300, -316};
  // Shear strength alone decides, and a refused wall is left unchanged.
  if (p.ResistenzaTaglio >= v.limite) return v.codice;
  p.ResistenzaTaglio = v.limite;
  p.ModuloTaglio = v.g;
  p.ModuloElastico = v.e;
  p.Duttilita = v.duttilita;
  p.ResistenzaCompressione = v.compressione;
  p.ResistenzaTrazione = v.limite;
  return 0;
}

std::optional<CoefficientiPannello> CalcolaCoefficientiPannello(double alfa) {
  // exp(alfa) beyond a Double, or alfa 0, is the overflow the hyperbolic forms would raise.
  if (!(alfa > 0) || alfa > 700) return std::nullopt;
  const double ep = std::exp(alfa), em = std::exp(-alfa);
  const double ep2 = std::exp(alfa / 2), em2 = std::exp(-alfa / 2);
  const double th = (ep - em) / (ep + em), ch = (ep + em) / 2;
  const double sh2 = (ep2 - em2) / 2, ch2 = (ep2 + em2) / 2;
  const double q1 = 0.75 + th * sh2 - ch2 + 0.25 / ch;
  const double q2 = th / 4 - sh2 / ch + q1 / alfa;
  CoefficientiPannello k;
  // As alfa grows, q tends to 1 and r to 0. For a tiny alfa the cube can underflow to 0, which the
  // isfinite test below catches.
  k.q = 1 - (384.0 / 19) * q2 / (alfa * alfa * alfa);
  const double r1 = 0.5 - th / alfa + (1 - 1 / ch) / (alfa * alfa);
  k.r = 0.125 * (k.q - 1) + r1 / (alfa * alfa);
  if (!std::isfinite(k.q) || !std::isfinite(k.r)) return std::nullopt;
  return k;
}

}  // namespace rasolt
