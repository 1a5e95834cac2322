#include "analysis/statica/dimensionamento_semplificato.h"

#include "analysis/calcolo.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Material rows 1 and 2 are not masonry.
constexpr int kPrimaRigaMuratura = 3;

// The masonry that governs the seismic rules of a floor: its material row and f,bk.
struct MuraturaDeterminante {
  int materiale = 0;
  int16_t fbk = 0;
};

// The percentage of D.M. 16.1.1996 for floor k of n, by the seismicity grade.
int PercentualeTabella(float s, int n, int k) {
  if (s == 12) {
    if (n >= 5) return 0;
    return k <= n - 2 ? 7 : 6;
  }
  if (n >= 6) return 0;
  if (n == 5) {
    constexpr int kCinquePiani[] = {7, 7, 6, 6, 5};
    return kCinquePiani[k - 1];
  }
  return k <= n - 2 ? 6 : 5;
}

// A new building's required percentage from the table's p by the governing masonry type. A floor
// with no governing masonry yet, and squared stone of f,bk 30 or more (or not given), keep p.
double PercentualeNuovo(const Modello& m, int p, const MuraturaDeterminante& d) {
  double richiesta = p;
  if (p > 0 && !m.Edificio.MuraturaOrdinaria) richiesta = p - 1.5;
  if (d.materiale == 0) return richiesta;
  switch (m.Materiali(d.materiale).TipoMuratura) {
    case 1:
    case 2: return 0;
    case 3: return d.fbk > 0 && d.fbk < 30 ? richiesta * 30 / d.fbk : richiesta;
    case 4:
    case 6: return richiesta / 1.25;
    default: return richiesta;
  }
}

void Statico(CalcoloPiano& cp) {
  cp.PercentualeMuraturaX = QuozienteSingoli(cp.AreaMuraturaX, cp.AreaPiano) * 100;
  cp.PercentualeMuraturaY = QuozienteSingoli(cp.AreaMuraturaY, cp.AreaPiano) * 100;
  cp.PercentualeMinima = 4;
  const float area = cp.AreaMuraturaX + cp.AreaMuraturaY;
  cp.TensioneMediaSemplificata = area > 0 ? CSng(cp.PesoCumulato / 0.65 / area / 10000) : 0.0f;
}

void Sismico(const ProgettoSessione& s, CalcoloPiano& cp, int k, const MuraturaDeterminante& d) {
  const Modello& m = s.modello;
  cp.PercentualeMuraturaX = QuozienteSingoli(cp.AreaMuraturaTozzaX, cp.AreaPiano) * 100;
  cp.PercentualeMuraturaY = QuozienteSingoli(cp.AreaMuraturaTozzaY, cp.AreaPiano) * 100;
  const int p = PercentualeTabella(s.ParametriCalcolo(kParametroGradoSismicita), m.NumPiani(), k);
  cp.PercentualeMinima = m.Edificio.Nuovo ? CSng(PercentualeNuovo(m, p, d)) : static_cast<float>(p);
  const float area = cp.AreaMuraturaTozzaX + cp.AreaMuraturaTozzaY;
  const double k0 = m.Edificio.MuraturaOrdinaria ? 0.5 : 0.6;
  cp.TensioneMediaSemplificata = area > 0 ? CSng(cp.PesoCumulato / k0 / area / 10000) : 0.0f;
}

}  // namespace

void CalcolaDimensionamentoSemplificato(Calcolo& c) {
  const Sessione& s = c.sessione;
  const Modello& m = s.modello;
  MuraturaDeterminante determinante;
  for (c.PianoCalcolo = 1; c.PianoCalcolo <= m.NumPiani(); ++c.PianoCalcolo) {
    const int k = c.PianoCalcolo;
    const Piano& piano = m.Piani(k);
    CalcoloPiano& cp = c.PianiCalcolo(k);
    if (piano.SenzaMuratura) {
      cp.PercentualeMuraturaX = cp.PercentualeMuraturaY = cp.PercentualeMinima = cp.TensioneMediaSemplificata = 0;
      continue;
    }
    if (!c.StatoCalcolo.AnalisiSismica) {
      Statico(cp);
      continue;
    }
    // The first wall of the floor in masonry; a floor without one keeps the last floor's.
    for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
      const Parete& p = m.Pareti(w);
      if (p.Materiale >= kPrimaRigaMuratura && p.Materiale <= m.NumMateriali()) {
        determinante = {p.Materiale, p.Fbk};
        break;
      }
    }
    Sismico(s, cp, k, determinante);
  }
}

}  // namespace rasolt
