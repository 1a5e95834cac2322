// The local collapse mechanism of the 3D view: a project named "<base>_Cinematismo_<m>" with the
// files <base>_Cinematismi.cn1, .cn2 and .ris beside it (written by another program) shows
// mechanism m: the walls coloured by the verdict, the wedge walls shifted, and the panel with the
// accelerations in place of the title.
#include <string>
#include <vector>

#include "drawing/vista3d.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

// The text before this marker is the base of the mechanism's file names, and the last character of
// the whole project name is the mechanism number.
constexpr const char* kMarcatore = "_Cinematismo_";
constexpr std::size_t kLimiteFile = 1u << 20;

// Reads up to `quanti` numbers of a file in order; what is missing or unreadable stays 0.
std::vector<float> LeggiNumeri(const std::string& percorso, int quanti) {
  // Filled with zeros before reading, so a file that stops early or cannot be read still gives a
  // vector of `quanti` items that callers can index freely.
  std::vector<float> valori(static_cast<std::size_t>(quanti), 0.0f);
  try {
    LettoreTesto l = LettoreTesto::DaFile(percorso, kLimiteFile);
    for (int k = 0; k < quanti && !l.FineFile(); ++k) valori[static_cast<std::size_t>(k)] = l.LeggiSingolo();
  } catch (const ErroreRunTime&) {
  }
  return valori;
}

}  // namespace

// The early returns leave cinematism mode off, and both coefficient files must exist before it
// goes on. The wall colours are touched last, and just when MostraCinematismi is set, so they must
// come after the normal colouring of the walls.
Cinematismo PreparaCinematismo(Sessione& s, StatoDisegno& d) {
  Cinematismo c;
  c.coloreVerdetto = ColorePalette(2);
  d.ModalitaCinematismo = false;
  const std::string& nome = s.NomeProgetto;
  const std::size_t p = nome.find(kMarcatore);
  if (p == std::string::npos) return c;
  const std::string base = s.PercorsoProgetti + nome.substr(0, p) + "_Cinematismi";
  const bool cn1 = EsisteFile(base + ".cn1"), cn2 = EsisteFile(base + ".cn2");
  if (!cn1 || !cn2) return c;

  const Modello& m = s.modello;
  const int n = m.NumPiani();
  const char ultimo = nome.back();
  // One digit is read: a name ending in 3 gives mechanism 3, and a name ending in a letter gives
  // 0, which the range test below treats as no mechanism.
  const int16_t mc = static_cast<int16_t>(ultimo >= '0' && ultimo <= '9' ? ultimo - '0' : 0);
  d.NumeroCinematismo = mc;
  const bool letto = mc >= 1 && mc <= n;
  // C(j, i) of mechanism j and floor i is item (i - 1)·N + j.
  std::vector<float> c1, c2;
  if (letto) {
    c1 = LeggiNumeri(base + ".cn1", n * n);
    c2 = LeggiNumeri(base + ".cn2", n * n);
  }
  // Turns the one-based mechanism and floor into a zero-based position: with 3 floors, mechanism 2
  // at floor 3 is (3 - 1)·3 + 1 = 7, the eighth number of the file.
  const auto voce = [&](const std::vector<float>& v, int j, int i) {
    return v[static_cast<std::size_t>((i - 1) * n + (j - 1))];
  };
  c.cimaCuneo.assign(static_cast<std::size_t>(m.NumPareti() + 1), 0.0f);
  c.baseCuneo = c.cimaCuneo;
  if (letto)
    for (int i = 1; i <= n; ++i)
      for (int w = m.Piani(i).PrimaParete; w <= m.Piani(i).UltimaParete; ++w) {
        if (m.Pareti(w).Tipologia != "M.Cuneo") continue;
        c.cimaCuneo[static_cast<std::size_t>(w)] = voce(c1, mc, i) + voce(c2, mc, i);
        // The base takes the first coefficient from the floor below and the second from the wall's
        // own floor, so top and base differ by the step of the first coefficient between the two
        // floors. Floor 1 stands still at its base.
        c.baseCuneo[static_cast<std::size_t>(w)] = i == 1 ? 0.0f : voce(c1, mc, i - 1) + voce(c2, mc, i);
      }
  c.zm = mc >= 1 && mc <= n ? m.Piani(mc).QuotaEsplosa : 0.0f;
  d.ModalitaCinematismo = true;
  d.PgaSostenibile = Vettore<float>(n);
  d.PgaRichiesta = Vettore<float>(n);
  if (letto && EsisteFile(base + ".ris")) {
    const std::vector<float> pga = LeggiNumeri(base + ".ris", 2 * n);
    // The file holds one pair for each floor, sustainable value first: floor 1 uses items 0 and 1,
    // floor 2 items 2 and 3.
    for (int i = 1; i <= n; ++i) {
      d.PgaSostenibile(i) = pga[static_cast<std::size_t>(2 * i - 2)];
      d.PgaRichiesta(i) = pga[static_cast<std::size_t>(2 * i - 1)];
    }
  }
  // With no valid mechanism the verdict counts as satisfied; equal values satisfy it too.
  const bool soddisfatta = !letto || d.PgaSostenibile(mc) >= d.PgaRichiesta(mc);
  c.coloreVerdetto = ColorePalette(soddisfatta ? 2 : 12);

  if (!d.MostraCinematismi) return c;
  // The animation fades the verdict colour with the amplitude: 0 gives full brightness 255, 50
  // gives 0, which is black.
  const int16_t r = static_cast<int16_t>(CLng((50 - d.AmpiezzaCinematismo) / 50.0 * 255));
  for (int i = 1; i <= n; ++i) {
    int32_t colore;
    // Floors below the hinge stay pale yellow; the hinge floor and those above it move, so they
    // carry the verdict colour.
    if (i < mc)
      colore = ColoreRGB(255, 255, 192);
    else if (d.AnimazioneInCorso)
      colore = soddisfatta ? ColoreRGB(0, r, 0) : ColoreRGB(r, 0, 0);
    else
      colore = c.coloreVerdetto;
    // The extra bound protects the drawing records, whose array may end before the model's last
    // wall.
    for (int w = m.Piani(i).PrimaParete; w <= m.Piani(i).UltimaParete && w <= d.DisegnoPareti.Fine(); ++w)
      d.DisegnoPareti(w).Colore = colore;
  }
  return c;
}

// Depends on PreparaCinematismo having filled the mechanism number and both acceleration vectors;
// a number outside them prints 0.000 for both values.
std::vector<std::string> RigheCinematismo(const ProgettoSessione& s, const StatoDisegno& d) {
  const int16_t mc = d.NumeroCinematismo;
  const bool presente = mc >= 1 && mc <= d.PgaSostenibile.Fine() && mc <= d.PgaRichiesta.Fine();
  const float sostenibile = presente ? d.PgaSostenibile(mc) : 0.0f;
  const float richiesta = presente ? d.PgaRichiesta(mc) : 0.0f;
  const std::string verdetto = sostenibile >= richiesta ? "  Cinematismo non attivato: VERIFICA SODDISFATTA "
                                                        : "  Cinematismo attivato: VERIFICA NON SODDISFATTA ";
  return {"   ",
          "   " + std::string(" Cinematismo di collasso fuori dal piano per parete muraria a ") +
              Testo(s.modello.NumPiani()) + " piani ",
          "   " + std::string(" Cerniera in corrispondenza del piano ") + Testo(mc) + " ",
          "   " + std::string(" PGA sostenibile dal meccanismo = ") + Format(sostenibile, "0.000") + " g ",
          "   " + std::string(" PGA richiesta per SLV = ") + Format(richiesta, "0.000") + " g ",
          "   ",
          "  " + verdetto};
}

void DisegnaPannelloCinematismo(Sessione& s, StatoDisegno& d) {
  SuperficieDisegno* p = d.Superficie();
  if (!p) return;
  const std::vector<std::string> righe = RigheCinematismo(s, d);
  const int16_t mc = d.NumeroCinematismo;
  const bool presente = mc >= 1 && mc <= d.PgaSostenibile.Fine();
  // The verdict is worked out again because the lines carry text alone; it must keep the same
  // comparison as RigheCinematismo, or colour and wording would disagree.
  const bool soddisfatta = !presente || d.PgaSostenibile(mc) >= d.PgaRichiesta(mc);
  const Carattere carattere = p->Font;
  const int32_t fore = p->ForeColor;
  p->Font.nome = "Verdana";
  p->Font.dimensione = 8;
  const float passo = static_cast<float>(CLng(p->Font.dimensione * kTwipPerPixel));
  for (std::size_t i = 0; i < righe.size(); ++i) {
    const bool ultima = i + 1 == righe.size();
    p->Font.grassetto = ultima;
    p->ForeColor = ultima ? ColorePalette(soddisfatta ? 2 : 12) : fore;
    p->CurrentX = p->ScaleLeft();
    // Lines are two steps apart, and subtracting moves down the picture because the vertical scale
    // grows upwards.
    p->CurrentY = p->ScaleTop() - 2 * passo * static_cast<float>(i);
    p->Print(righe[i]);
  }
  // Colour and font go back to what they were, otherwise whatever is drawn next on this surface
  // would inherit the panel's style.
  p->ForeColor = fore;
  p->Font = carattere;
}

}  // namespace rasolt
