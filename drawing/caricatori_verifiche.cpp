// The result loaders of the check drawings: mean compressive stresses, overturning of the wall
// groups, the D.M.'87 checks, the out-of-plane and in-plane checks, the Por and PorFlex results,
// reinforced masonry, the VeT method and the interventions of the expert system. Each reads its
// group files in the common pattern and fills the wall and floor records and the scale range.
#include "drawing/caricatori_verifiche.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "analysis/comuni/file_ase.h"
#include "drawing/aggiornamento.h"
#include "drawing/caricatori.h"
#include "drawing/tipi_disegno.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

// How a loader widens the colour scale, by the type of the window being drawn.
enum class ModoIntervallo { Nessuno, Coefficiente, Rigidezza, Spostamento };

// Starts from an inverted range, with the minimum above the maximum, so that the first value given
// to Allarga sets both ends: in stiffness mode 1e9 and 0 both become 1200 after a wall of 1200. If
// no wall widens it, the range stays inverted. Nessuno leaves the scale as the previous code set
// it.
void AvviaScala(StatoDisegno& d, ModoIntervallo modo) {
  switch (modo) {
    case ModoIntervallo::Coefficiente:
      d.ValoreMassimoScala = -99999;
      d.ValoreMinimoScala = 99999;
      break;
    case ModoIntervallo::Rigidezza:
      d.ValoreMassimoScala = 0;
      d.ValoreMinimoScala = 1e9f;
      break;
    case ModoIntervallo::Spostamento:
      d.ValoreMassimoScala = -99999;
      d.ValoreMinimoScala = 999999;
      break;
    case ModoIntervallo::Nessuno: break;
  }
}

// Both ends are tested on each call, because the first value after AvviaScala has to replace the
// two of them. Callers filter out markers and zero stiffnesses beforehand; nothing is rejected
// here.
void Allarga(StatoDisegno& d, float v) {
  d.ValoreMinimoScala = std::min(d.ValoreMinimoScala, v);
  d.ValoreMassimoScala = std::max(d.ValoreMassimoScala, v);
}

// Lets the loaders that receive no drawing type choose their scale mode from the active window.
// CaricaMuraturaArmata uses its own parameter instead.
int16_t TipoDisegnato(const ProgettoSessione& s, const StatoDisegno& d) {
  return TipoFinestra(const_cast<ProgettoSessione&>(s), d.FinestraGraficaAttiva);
}

// The lists are tried in order and the first one holding the type wins. A type in none of them
// gives Nessuno, and the loader then fills the wall records without touching the scale.
ModoIntervallo ModoDelTipo(int16_t tipo, std::initializer_list<int> coefficiente, std::initializer_list<int> rigidezza,
                      std::initializer_list<int> spostamento) {
  if (In(tipo, coefficiente)) return ModoIntervallo::Coefficiente;
  if (In(tipo, rigidezza)) return ModoIntervallo::Rigidezza;
  if (In(tipo, spostamento)) return ModoIntervallo::Spostamento;
  return ModoIntervallo::Nessuno;
}

// -99999 marks a value that is absent from the results. It is a whole number that a float holds
// exactly, so the equality test is reliable.
float ZeroSeAssente(float v) { return v == -99999 ? 0.0f : v; }

// The typologies for which CaricaTensioniCompressione takes the second pair of loads from group 12
// instead of the first.
bool NonPortante(int16_t codice) {
  return codice == TipoStriscia || codice == TipoTrave || codice == TipoSottofinestra;
}

// In displacement mode the scale is the range of Spostamento2 over the walls with a stiffness.
void ScalaSpostamenti(ProgettoSessione& s, StatoDisegno& d, int piano) {
  const Piano& pn = s.modello.Piani(piano);
  // Needs Rigidezza and Spostamento2 already in the wall records, so it must follow both the wall
  // loop and CaricaSpostamenti for the same floor. Walls with no stiffness are left out, so their
  // displacement cannot stretch the range.
  for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w)
    if (d.DisegnoPareti(w).Rigidezza > 0) Allarga(d, d.DisegnoPareti(w).Spostamento2);
}

// The lines of one combination kept in locals and stored only for the drawing's combination.
struct LineaCompressione {
  int16_t stato = 0;
  int32_t n = 0, m = 0, nm = 0, mm = 0, nb = 0, mb = 0;
  float v1 = 0, tm = 0, tb = 0, v2 = 0;
};

// The in-plane loaders of the shear and combined-bending checks: a floor without masonry is
// marked, the others read after the line of the direction letter.
template <class Leggi>
void LeggiComplanari(Sessione& s, StatoDisegno& d, const std::string& codice, int saltate, Leggi leggi) {
  // The callback receives the reader, the wall and whether the combination being read is the drawn
  // one. It must consume the same items in both cases and store only when the flag is true,
  // otherwise the walls after it are read out of step.
  const Modello& m = s.modello;
  // The index follows the convention of true as -1 and false as 0, so -1 selects the letter used
  // when DirezioneSismicaX is set.
  const std::string direzione = d.LettereDirezione(s.Disegno.DirezioneSismicaX ? -1 : 0);
  for (int piano = 1; piano <= m.NumPiani(); ++piano) {
    if (m.Piani(piano).SenzaMuratura) {
      SegnaPianoNonMuratura(s, d, static_cast<int16_t>(piano));
      continue;
    }
    LettoreRisultati f(s, codice, piano);
    f.Cerca(direzione);
    f.Salta(saltate);
    for (int w = m.Piani(piano).PrimaParete; w <= m.Piani(piano).UltimaParete; ++w) {
      // A wall without a heading has no values to read: it is given state 1, not checked, and the
      // callback is not run for it.
      if (!f.IntestazioneParete()) {
        d.DisegnoPareti(w).StatoVerifica = 1;
        continue;
      }
      // Both seismic combinations are read in file order even though only one is drawn, since the
      // reader moves forward item by item. With combination 6 drawn, the lines of 5 are read and
      // dropped. The callers apply the seismic rule first, before CombinazioneCarico is compared
      // here.
      for (int c = 5; c <= 6; ++c) leggi(f, w, c == s.Disegno.CombinazioneCarico);
    }
  }
}

}  // namespace

// Gathers the loads of each floor from groups 15, 11 and 12 into local arrays, then picks for each
// wall the normal force and the thrust that the options ask for. The last loop adds the linear
// forces, moments and angle from group 14. The three groups must be read before the choice,
// because some options add values that come from different files.
void CaricaTensioniCompressione(Sessione& s, StatoDisegno& d) {
  const Modello& m = s.modello;
  const auto& o = s.Disegno.OpzioniDisegno;
  const bool psi = o(45);
  d.ValoreMassimoScala = 0;
  d.ValoreMinimoScala = 99999;
  for (int piano = 1; piano <= m.NumPiani(); ++piano) {
    const Piano& pn = m.Piani(piano);
    const int primo = pn.PrimaParete, ultimo = pn.UltimaParete;
    // A floor without walls is passed over before the arrays are sized: a last wall well below the
    // first would make the size negative, and the cast would turn it into a huge one.
    if (ultimo < primo) continue;
    // Slots of each wall: 0 to 6 come from group 11, 7 and 8 from group 12, 9 from group 15. Slots
    // 0 to 8 match the numbers of the vertical-load options, so the option can be used directly as
    // the index.
    std::vector<std::array<float, 10>> carichi(static_cast<std::size_t>(ultimo - primo + 1));
    std::vector<std::array<float, 4>> spinte(carichi.size());
    const auto c = [&](int w) -> std::array<float, 10>& { return carichi[static_cast<std::size_t>(w - primo)]; };
    const auto sp = [&](int w) -> std::array<float, 4>& { return spinte[static_cast<std::size_t>(w - primo)]; };
    // A value and its psi-reduced live-load companion: the second with option 45.
    const auto coppia = [&](LettoreRisultati& f) {
      // Both items are consumed whichever one is returned, which keeps the reader aligned. They
      // are separate declarators, so a is always read before b.
      const float a = f.Singolo(), b = f.Singolo();
      return psi ? b : a;
    };
    {
      LettoreRisultati f(s, "15", piano);
      for (int w = primo; w <= ultimo; ++w) {
        DisegnoParete& r = d.DisegnoPareti(w);
        f.Salta(13);
        r.Valore = coppia(f);
        c(w)[9] = coppia(f);
        const int16_t k = m.Pareti(w).CodiceTipologia;
        // Only piers and reinforced masonry widen the stress scale, plus the typologies from
        // TipoSettoCA to TipoPilastroAcciaio while option 49 is off. The other walls still get
        // their Valore.
        if (k == TipoMaschio || k == TipoMuraturaArmata || (Tra(k, TipoSettoCA, TipoPilastroAcciaio) && !o(49)))
          Allarga(d, r.Valore);
      }
    }
    {
      LettoreRisultati f(s, "11", piano);
      // The lines of the floor slabs come before those of the walls, one for each slab, and have
      // to be passed first.
      for (int i = 0; i < pn.NumSolai; ++i) f.SaltaRiga();
      for (int w = primo; w <= ultimo; ++w) {
        std::array<float, 10>& q = c(w);
        f.Salta(1);
        q[1] = f.Singolo();
        q[2] = coppia(f);
        f.Salta(2);
        q[3] = f.Singolo();
        q[4] = coppia(f);
        f.Salta(2);
        sp(w)[0] = f.Singolo();
        sp(w)[1] = coppia(f);
        sp(w)[2] = f.Singolo();
        sp(w)[3] = coppia(f);
        f.Salta(1);
        q[5] = f.Singolo();
        q[6] = coppia(f);
        q[0] = f.Singolo();
        f.Salta(1);
      }
    }
    {
      LettoreRisultati f(s, "12", piano);
      for (int w = primo; w <= ultimo; ++w) {
        std::array<float, 10>& q = c(w);
        // The line holds two pairs of loads. Both are read for each wall, and the second replaces
        // the first in slots 7 and 8 when the typology is one of the three of NonPortante.
        const bool portato = NonPortante(m.Pareti(w).CodiceTipologia);
        f.Salta(1);
        q[7] = f.Singolo();
        q[8] = coppia(f);
        f.Salta(3);
        const float g = f.Singolo();
        const float qq = coppia(f);
        if (portato) {
          q[7] = g;
          q[8] = qq;
        }
        f.Salta(3);
      }
    }
    for (int w = primo; w <= ultimo; ++w) {
      DisegnoParete& r = d.DisegnoPareti(w);
      const std::array<float, 10>& q = c(w);
      const int16_t k = m.Pareti(w).CodiceTipologia;
      int opzione = -1;
      // The first option that is set wins and the later ones are ignored. The bound on Fine()
      // allows for a vector shorter than twelve entries. When none is set, SforzoNormale keeps the
      // value it had.
      for (int i = 0; i <= 11 && i <= s.Disegno.OpzioniCarichiVerticali.Fine(); ++i)
        if (s.Disegno.OpzioniCarichiVerticali(i)) {
          opzione = i;
          break;
        }
      if (opzione >= 0 && opzione <= 8) {
        r.SforzoNormale = CLng(q[static_cast<std::size_t>(opzione)]);
      } else if (opzione == 9) {
        r.SforzoNormale = CLng(q[1] + q[2] + q[3] + q[4]);
      } else if (opzione == 10) {
        r.SforzoNormale = CLng(q[7] + q[8]);
      } else if (opzione == 11) {
        // Option 11 is the total, and its terms depend on the typology: a strip adds slots 0 to 8,
        // a sottofinestra takes slot 0 alone, a beam leaves out 5 and 6, and any other wall uses
        // the total already read from group 15.
        if (k == TipoStriscia) {
          int32_t n = 0;
          // The running total goes back to a whole number after each term, so small fractions do
          // not build up: 10.4 followed by 0.4 leaves 10. Adding in float and converting once, as
          // the beam branch does, can give a different last unit.
          for (int i = 0; i <= 8; ++i) n = CLng(n + q[static_cast<std::size_t>(i)]);
          r.SforzoNormale = n;
        } else if (k == TipoSottofinestra) {
          r.SforzoNormale = CLng(q[0]);
        } else if (k == TipoTrave) {
          r.SforzoNormale = CLng(q[0] + q[1] + q[2] + q[3] + q[4] + q[7] + q[8]);
        } else {
          r.SforzoNormale = CLng(q[9]);
        }
      }
      const std::array<float, 4>& t = sp(w);
      const auto& spinta = s.Disegno.OpzioniSpinte;
      // Again the first option set decides: the first pair of thrusts, the second pair, or all
      // four. The third option is tested against Fine() because the vector may end before it. With
      // none set, Taglio is left alone.
      if (spinta(0))
        r.Taglio = CLng(t[0] + t[1]);
      else if (spinta(1))
        r.Taglio = CLng(t[2] + t[3]);
      else if (spinta.Fine() >= 2 && spinta(2))
        r.Taglio = CLng(t[0] + t[1] + t[2] + t[3]);
    }
  }
  for (int piano = 1; piano <= m.NumPiani(); ++piano) {
    LettoreRisultati f(s, "14", piano);
    for (int w = m.Piani(piano).PrimaParete; w <= m.Piani(piano).UltimaParete; ++w) {
      DisegnoParete& r = d.DisegnoPareti(w);
      f.Salta(1);
      r.ForzaNormaleLineare = f.Forza();
      f.Salta(1);
      r.TaglioComplanare = f.Forza();
      r.Valore68 = f.Momento();
      r.MomentoComplanare = f.Momento();
      r.Angolo = f.Intero();
      f.Salta(4);
    }
  }
}

// Rebuilds GruppiRibaltamento from group 18 for type 4 or group 30 for the others. It fills only
// the groups; AssegnaGruppiRibaltamento must run afterwards to bring their moments to the walls.
void CaricaGruppiRibaltamento(Sessione& s, StatoDisegno& d, int16_t tipo) {
  const Modello& m = s.modello;
  const bool statico = tipo == 4;
  // Applied before the combination is read, because n, successivi and CercaCombinazione must all
  // refer to the combination that the rule leaves in the session.
  ApplicaRegolaCombinazione(s, statico ? RegolaCombinazione::Compressione : RegolaCombinazione::Sismica);
  const int16_t n = s.Disegno.CombinazioneCarico;
  // The number of combinations that follow the drawn one in each group, up to 3 in the static file
  // and up to 6 in the seismic one. With combination 5 drawn, one remains to be passed.
  const int successivi = statico ? 3 - n : 6 - n;
  LettoreRisultati f(s, statico ? "18" : "30", -1);
  const int gruppi = f.Conteggio(f.Intero(), 2 + 2 * m.NumPiani());
  d.GruppiRibaltamento.assign(static_cast<std::size_t>(gruppi), {});
  for (GruppoRibaltamento& g : d.GruppiRibaltamento) {
    g.Appartenenza.Ridimensiona(m.NumPiani());
    g.Stabilizzanti.Ridimensiona(m.NumPiani());
    g.Ribaltanti.Ridimensiona(m.NumPiani());
    f.Salta(1);
    g.Nome = f.Testo();
    for (int piano = 1; piano <= m.NumPiani(); ++piano) {
      f.Salta(1);
      g.Appartenenza(piano) = f.Intero();
    }
    f.CercaCombinazione(n);
    const int k = f.Conteggio(f.Intero(), 6);
    for (int i = 0; i < k; ++i) f.SaltaRiga();
    for (int i = 0; i < k; ++i) {
      const int16_t piano = f.Intero();
      f.Salta(1);
      const float stabilizzante = f.Singolo();
      const float ribaltante = f.Singolo();
      f.Salta(1);
      f.SaltaRiga();
      // The floor number comes from the file and is used as an index just below, so a number
      // outside the building is stopped with an index error before anything is written.
      if (piano < 1 || piano > m.NumPiani()) throw ErroreRunTime(ErrIndice, std::to_string(piano));
      g.Stabilizzanti(piano) = stabilizzante;
      g.Ribaltanti(piano) = ribaltante;
    }
    // Moves past the later combinations, 3k + 2 lines each, so that the next turn starts at the
    // following group. With k = 2 and one combination left, 8 lines are skipped, then the closing
    // one.
    for (int i = 0; i < (3 * k + 2) * successivi; ++i) f.SaltaRiga();
    f.SaltaRiga();
  }
}

// Joins walls and groups by name: a wall belongs to the group whose Nome equals its Setto. State 1
// is set first, so walls without a setto or a matching group appear as not checked. The search
// does not stop at the first match, so with two groups of the same name the last one decides.
void AssegnaGruppiRibaltamento(Sessione& s, StatoDisegno& d) {
  const Modello& m = s.modello;
  for (int piano = 1; piano <= m.NumPiani(); ++piano) {
    for (int w = m.Piani(piano).PrimaParete; w <= m.Piani(piano).UltimaParete; ++w) {
      DisegnoParete& r = d.DisegnoPareti(w);
      r.StatoVerifica = 1;
      const std::string& setto = m.Pareti(w).Setto;
      if (setto.empty()) continue;
      for (const GruppoRibaltamento& g : d.GruppiRibaltamento) {
        if (g.Nome != setto || piano > g.Stabilizzanti.Fine()) continue;
        const float stabilizzante = g.Stabilizzanti(piano), ribaltante = g.Ribaltanti(piano);
        // No overturning action would divide by zero, so the ratio is set to 9999 and the wall
        // passes. Otherwise 150 against 100 gives 1.5 and state 2, while 80 against 100 gives 0.8
        // and state 3.
        const float rapporto = ribaltante == 0 ? 9999.0f : QuozienteSingoli(stabilizzante, ribaltante);
        r.StatoVerifica = rapporto >= 1 ? 2 : 3;
        r.Valore1 = stabilizzante;
        r.Valore2 = ribaltante;
        r.CoeffSicurezza = rapporto;
      }
    }
  }
}

void CaricaCompressioneDM87(Sessione& s, StatoDisegno& d) {
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Compressione);
  // The line is read in full into locals and the combination is tested only afterwards: returning
  // earlier would leave items unread and shift the next wall.
  LeggiParetiPiani(s, d, "20", 0, 3, [](LettoreRisultati&, int) {}, [&](LettoreRisultati& f, int w, bool corrente) {
    LineaCompressione l;
    f.Salta(1);
    l.stato = f.Intero();
    l.n = f.Forza();
    l.m = f.Momento();
    l.nm = f.Forza();
    l.mm = f.Momento();
    l.nb = f.Forza();
    l.mb = f.Momento();
    f.Salta(5);
    l.v1 = f.Singolo();
    f.Salta(3);
    l.tm = f.Singolo();
    f.Salta(3);
    l.tb = f.Singolo();
    l.v2 = f.Singolo();
    if (!corrente) return;
    DisegnoParete& r = d.DisegnoPareti(w);
    // The file counts states one lower than the drawing: 0 becomes 1 (not checked), 1 becomes 2
    // (satisfied) and 2 becomes 3 (not satisfied). The other loaders that add 1 to a state follow
    // the same shift.
    r.StatoVerifica = static_cast<int16_t>(l.stato + 1);
    r.SforzoNormale = l.n;
    r.Momento = l.m;
    r.SforzoNormaleMezzeria = l.nm;
    r.MomentoMezzeria = l.mm;
    r.SforzoNormaleBase = l.nb;
    r.MomentoBase = l.mb;
    r.Valore1 = l.v1;
    r.TensioneMezzeria = l.tm;
    r.TensioneBase = l.tb;
    r.Valore2 = l.v2;
  });
}

void CaricaPressoflessioneDM87(Sessione& s, StatoDisegno& d) {
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Pressoflessione);
  LeggiParetiPiani(s, d, "21", 0, 4, [](LettoreRisultati&, int) {}, [&](LettoreRisultati& f, int w, bool corrente) {
    f.Salta(1);
    const int16_t stato = f.Intero();
    const int32_t n = f.Forza(), mm = f.Momento();
    f.Salta(4);
    const float v1 = f.Singolo(), v2 = f.Singolo();
    if (!corrente) return;
    DisegnoParete& r = d.DisegnoPareti(w);
    r.StatoVerifica = static_cast<int16_t>(stato + 1);
    r.SforzoNormale = n;
    r.Momento = mm;
    r.Valore1 = v1;
    r.Valore2 = v2;
  });
}

// Combines results from the file with stiffnesses computed here: the per-floor callback works out
// the stiffness of the floor's walls and reads the centres, then the per-wall callback stores the
// checks and widens the scale with the stiffness.
void CaricaTaglioDM87(Sessione& s, StatoDisegno& d) {
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Pressoflessione);
  AvviaScala(d, ModoIntervallo::Rigidezza);
  const Modello& m = s.modello;
  // Every run writes the floor's centres before its walls, whatever the version of the project
  // file: they are always read (skipping them read the walls four items off).
  const auto posiziona = [&](LettoreRisultati& f, int piano) {
    CalcolaRigidezzePareti(s, d, m.Piani(piano).PrimaParete, m.Piani(piano).UltimaParete);
    RisultatoPiano& rp = d.RisultatiPiani(piano);
    rp.CentroMasseX = f.Singolo();
    rp.CentroMasseY = f.Singolo();
    rp.CentroRigidezzeX = f.Singolo();
    rp.CentroRigidezzeY = f.Singolo();
  };
  LeggiParetiPiani(s, d, "22", 0, 4, posiziona, [&](LettoreRisultati& f, int w, bool corrente) {
    f.Salta(1);
    const int16_t stato = f.Intero();
    const int32_t n = f.Forza(), t = f.Forza(), mm = f.Momento();
    f.Salta(2);
    const float v1 = f.Singolo(), v2 = f.Singolo();
    f.Salta(1);
    if (!corrente) return;
    DisegnoParete& r = d.DisegnoPareti(w);
    r.StatoVerifica = static_cast<int16_t>(stato + 1);
    r.SforzoNormale = n;
    r.Taglio = t;
    r.Momento = mm;
    r.Valore1 = v1;
    r.Valore2 = v2;
    // Multiplies the stiffness left by CalcolaRigidezzePareti in place. It must stay after the
    // test on the combination: above it, the factor would be applied again for each combination
    // read.
    r.Rigidezza = r.Rigidezza * 10;
    Allarga(d, r.Rigidezza);
  });
}

// Reads two layouts of the out-of-plane check with one loop, group 32 when circolare is true and
// group 31 otherwise. Only the middle part of the line differs; the state and normal force before
// it and the coefficient after it are shared.
void CaricaOrtogonali(Sessione& s, StatoDisegno& d, bool circolare) {
  const Modello& m = s.modello;
  const std::string codice = circolare ? "32" : "31";
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Sismica);
  AvviaScala(d, ModoIntervallo::Coefficiente);
  for (int piano = 1; piano <= m.NumPiani(); ++piano) {
    const Piano& pn = m.Piani(piano);
    {
      // A separate reader probes the marker, so the one used for the walls still starts from the
      // top of the file. On a floor with the marker, all walls get state 1 and the walls are not
      // read.
      LettoreRisultati prova(s, codice, piano);
      // A floor the run did not check holds -9999 on its second line.
      if (Val(prova.Riga().substr(0, 5)) == -9999) {
        for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w) d.DisegnoPareti(w).StatoVerifica = 1;
        continue;
      }
    }
    LettoreRisultati f(s, codice, piano);
    for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w) {
      DisegnoParete& r = d.DisegnoPareti(w);
      if (!f.IntestazioneParete()) {
        r.StatoVerifica = 1;
        continue;
      }
      // Cleared once for each wall and not for each combination, because it gathers the outcome of
      // both.
      r.Indicatore56 = false;
      for (int c = 5; c <= 6; ++c) {
        // Works on a copy, so the values of a combination that is not drawn can be read and thrown
        // away. Fields that this layout does not read keep their present value when the copy is
        // written back.
        DisegnoParete l = r;
        f.Salta(1);
        const int16_t stato = f.Intero();
        l.SforzoNormale = f.Forza();
        if (circolare) {
          f.Salta(1);
          l.SforzoNormaleMezzeria = f.Forza();
          l.Momento = f.Momento();
          f.Salta(3);
          l.Valore1 = f.Singolo();
          l.TensioneTrazione = f.Singolo();
          f.Salta(1);
          l.TensioneMezzeria = f.Singolo();
          l.TensioneTrazioneMezzeria = f.Singolo();
          f.Salta(3);
          l.Valore2 = f.Singolo();
          l.Valore116 = f.Singolo();
          f.Salta(3);
        } else {
          l.Momento = f.Momento();
          l.SforzoNormaleMezzeria = f.Forza();
          l.MomentoMezzeria = f.Momento();
          l.SforzoNormaleBase = f.Forza();
          l.MomentoBase = f.Momento();
          f.Salta(5);
          l.Valore1 = ZeroSeAssente(f.Singolo());
          f.Salta(3);
          l.TensioneMezzeria = ZeroSeAssente(f.Singolo());
          f.Salta(3);
          l.TensioneBase = ZeroSeAssente(f.Singolo());
          l.Valore2 = f.Singolo();
          f.Salta(3);
        }
        l.Valore124 = f.Singolo();
        if (stato > 1) r.Indicatore56 = true;
        if (c != s.Disegno.CombinazioneCarico) continue;
        l.Indicatore56 = r.Indicatore56;
        l.StatoVerifica = static_cast<int16_t>(stato + 1);
        r = l;
        Allarga(d, r.Valore124);
      }
    }
  }
}

void CaricaOrtogonaliDM87(Sessione& s, StatoDisegno& d) { CaricaOrtogonali(s, d, false); }
void CaricaOrtogonaliCirc(Sessione& s, StatoDisegno& d) { CaricaOrtogonali(s, d, true); }

void CaricaComplanariTaglioDM87(Sessione& s, StatoDisegno& d, bool rigido) {
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Sismica);
  // The same results serve several drawings, and the window type decides what the scale measures:
  // coefficients for 63 and 66, stiffness for 73, displacements for 80 and 81.
  const ModoIntervallo modo = ModoDelTipo(TipoDisegnato(s, d), {63, 66}, {73}, {80, 81});
  AvviaScala(d, modo);
  const std::string codice = rigido ? "33" : "39";
  LeggiComplanari(s, d, codice, 4, [&](LettoreRisultati& f, int w, bool corrente) {
    f.Salta(1);
    const int16_t stato = f.Intero();
    f.Salta(1);
    const int32_t n = f.Forza(), t = f.Forza(), mm = f.Momento();
    f.Salta(2);
    const float v1 = f.Singolo(), v2 = f.Singolo(), k = f.Singolo();
    f.Salta(1);
    const float c = f.Singolo();
    f.Salta(1);
    if (!corrente) return;
    DisegnoParete& r = d.DisegnoPareti(w);
    r.SforzoNormale = n;
    r.Taglio = t;
    r.Momento = mm;
    r.Valore1 = v1;
    r.Valore2 = v2;
    r.Valore124 = c;
    r.Rigidezza = static_cast<float>(Int(k));
    // A wall that takes no shear has nothing to check and gets state 1 whatever the file says. The
    // crack flag and CodiceStato on the next lines derive from this final state, so they must come
    // after it.
    r.StatoVerifica = t != 0 ? static_cast<int16_t>(stato + 1) : int16_t{1};
    r.LesioneTaglio = r.StatoVerifica == 3;
    r.CodiceStato = r.StatoVerifica == 3 ? 10 : 80;
    r.LesioneFlessione = false;
    if (modo == ModoIntervallo::Rigidezza && k > 0) Allarga(d, k);
    // Values from 99999 upwards are kept in the record but not in the scale, where a single one
    // would flatten the differences between all the other walls.
    if (modo == ModoIntervallo::Coefficiente && c < 99999) Allarga(d, c);
  });
  for (int16_t piano = 1; piano <= s.modello.NumPiani(); ++piano) {
    // Runs after the wall results of all floors are stored, since ScalaSpostamenti picks its walls
    // by the Rigidezza written in the callback above.
    CaricaSpostamenti(s, d, piano, rigido ? 33 : 39);
    if (modo == ModoIntervallo::Spostamento) ScalaSpostamenti(s, d, piano);
  }
}

void CaricaComplanariTaglioCirc(Sessione& s, StatoDisegno& d) {
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Sismica);
  const ModoIntervallo modo = ModoDelTipo(TipoDisegnato(s, d), {68}, {}, {82});
  AvviaScala(d, modo);
  LeggiComplanari(s, d, "41", 4, [&](LettoreRisultati& f, int w, bool corrente) {
    f.Salta(1);
    const int16_t stato = f.Intero();
    f.Salta(1);
    const float a = f.Singolo();
    f.Salta(2);
    const float b = f.Singolo();
    f.Salta(1);
    const int32_t t = f.Forza();
    const float k = f.Singolo();
    f.Salta(1);
    const float c = f.Singolo();
    if (!corrente) return;
    DisegnoParete& r = d.DisegnoPareti(w);
    // The normal force is not taken from one item but obtained as the product of two: 0.5 and
    // 12000 give 6000.
    r.SforzoNormale = CLng(ProdottoSingoli(a, b));
    r.Taglio = t;
    r.Valore124 = c;
    r.Rigidezza = static_cast<float>(Int(k));
    r.StatoVerifica = t != 0 ? static_cast<int16_t>(stato + 1) : int16_t{1};
    r.LesioneTaglio = r.StatoVerifica == 3;
    r.CodiceStato = r.StatoVerifica == 3 ? 10 : 80;
    r.LesioneFlessione = false;
    if (modo == ModoIntervallo::Coefficiente && c < 99999) Allarga(d, c);
  });
  for (int16_t piano = 1; piano <= s.modello.NumPiani(); ++piano) {
    CaricaSpostamenti(s, d, piano, 41);
    if (modo == ModoIntervallo::Spostamento) ScalaSpostamenti(s, d, piano);
  }
}

void CaricaComplanariPressoflessione(Sessione& s, StatoDisegno& d, bool rigido, bool circolare) {
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Sismica);
  AvviaScala(d, ModoIntervallo::Coefficiente);
  // The two flags choose among four groups: 34 for rigid and 40 for not rigid in the plain layout,
  // 37 and 42 in the circolare one.
  const std::string codice = circolare ? (rigido ? "37" : "42") : (rigido ? "34" : "40");
  LeggiComplanari(s, d, codice, 0, [&](LettoreRisultati& f, int w, bool corrente) {
    f.Salta(1);
    const int16_t stato = f.Intero();
    const int32_t n = f.Forza(), mm = f.Momento();
    float trazione = 0, v116 = 0;
    // The circolare layout skips one item fewer here and has two more values further on, each read
    // exactly at its place in the line. The order of these conditional reads is the file format
    // and cannot be regrouped.
    f.Salta(circolare ? 3 : 4);
    const float v1 = ZeroSeAssente(f.Singolo());
    if (circolare) trazione = f.Singolo();
    const float v2 = f.Singolo();
    if (circolare) v116 = f.Singolo();
    const float c = f.Singolo();
    if (!corrente) return;
    DisegnoParete& r = d.DisegnoPareti(w);
    r.SforzoNormale = n;
    r.Momento = mm;
    r.Valore1 = v1;
    r.Valore2 = v2;
    r.Valore124 = c;
    if (circolare) {
      r.TensioneTrazione = trazione;
      r.Valore116 = v116;
    }
    // As with shear in the other in-plane loaders, a wall with no moment is shown as not checked.
    r.StatoVerifica = mm != 0 ? static_cast<int16_t>(stato + 1) : int16_t{1};
    if (c < 99999) Allarga(d, c);
  });
}

void CaricaComplanariPressoflessioneDM87(Sessione& s, StatoDisegno& d, bool rigido) {
  CaricaComplanariPressoflessione(s, d, rigido, false);
}
void CaricaComplanariPressoflessioneCirc(Sessione& s, StatoDisegno& d, bool rigido) {
  CaricaComplanariPressoflessione(s, d, rigido, true);
}

// For each floor reads the centres, then the reactive force and coefficient of the direction, then
// the walls, from group 36 for PorFlex or 35 for Por. Displacements are added only on request.
// StatoVerifica is written only in the stiffness and displacement modes, so in other drawings it
// keeps its earlier value.
void CaricaRisultatiPor(Sessione& s, StatoDisegno& d, bool porFlex, bool spostamenti) {
  const Modello& m = s.modello;
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Sismica);
  // Must come before direzione is composed, because the search text contains the limit-state
  // letter that the session holds at that moment.
  ImpostaLetteraStatoLimite(s);
  const ModoIntervallo modo = ModoDelTipo(TipoDisegnato(s, d), {}, {76, 77}, {83, 84});
  AvviaScala(d, modo);
  const std::string codice = porFlex ? "36" : "35";
  const std::string direzione =
      "SL" + s.Disegno.LetteraStatoLimite + " " + d.LettereDirezione(s.Disegno.DirezioneSismicaX ? -1 : 0);
  for (int16_t piano = 1; piano <= m.NumPiani(); ++piano) {
    {
      LettoreRisultati f(s, codice, piano);
      RisultatoPiano& rp = d.RisultatiPiani(piano);
      LeggiCentriPiano(f, rp, s.Disegno.CombinazioneCarico);
      f.Cerca(direzione);
      f.Salta(3);
      rp.ForzaReattiva = f.Forza();
      f.Salta(1);
      rp.CoeffSicurezza = f.Singolo();
      f.SaltaRiga();
      for (int w = m.Piani(piano).PrimaParete; w <= m.Piani(piano).UltimaParete; ++w) {
        DisegnoParete& r = d.DisegnoPareti(w);
        f.Salta(1);
        r.Taglio = f.Forza();
        r.Rigidezza = static_cast<float>(Int(f.Singolo()));
        r.Valore28 = f.Singolo();
        r.CoeffSicurezza = f.Singolo();
        r.SforzoNormale = f.Forza();
        r.Momento = f.Forza();
        r.CodiceStato = f.Intero();
        r.Valore48 = f.Intero();
        // The PorFlex lines carry four more items per wall; leaving them unread would shift the
        // walls that follow.
        if (porFlex) f.Salta(4);
        // Sorts the state code into the two kinds of cracking. The sets have no code in common, so
        // a wall never has both flags, and a code in neither set leaves both false.
        r.LesioneTaglio = In(r.CodiceStato, {10, 20, 60, 70, 100});
        r.LesioneFlessione = In(r.CodiceStato, {30, 40, 200});
        if (modo == ModoIntervallo::Rigidezza) {
          r.StatoVerifica = 1;
          if (r.Rigidezza > 0) {
            r.StatoVerifica = 2;
            Allarga(d, r.Rigidezza);
          }
        }
      }
    }
    // The reader's block is closed by now and the wall records hold the stiffness, which decides
    // below which walls get state 2 and enter the displacement scale.
    if (!spostamenti) continue;
    CaricaSpostamenti(s, d, piano, porFlex ? 36 : 35);
    if (modo != ModoIntervallo::Spostamento) continue;
    for (int w = m.Piani(piano).PrimaParete; w <= m.Piani(piano).UltimaParete; ++w) {
      DisegnoParete& r = d.DisegnoPareti(w);
      r.StatoVerifica = 1;
      if (r.Rigidezza > 0) {
        r.StatoVerifica = 2;
        Allarga(d, r.Spostamento2);
      }
    }
  }
}

// Type 25 and the other reinforced-masonry drawings read the same 25 values of each wall and
// differ in which of them reach the record. A floor or a wall without results gets state 1 and is
// passed over.
void CaricaMuraturaArmata(Sessione& s, StatoDisegno& d, int16_t tipo) {
  const Modello& m = s.modello;
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Sismica);
  const ModoIntervallo modo = ModoDelTipo(tipo, {}, {78}, {85});
  AvviaScala(d, modo);
  const std::string direzione = d.LettereDirezione(s.Disegno.DirezioneSismicaX ? -1 : 0);
  for (int16_t piano = 1; piano <= m.NumPiani(); ++piano) {
    const Piano& pn = m.Piani(piano);
    LettoreRisultati f(s, "44", piano);
    // The combination is found first and the direction after it, so that the direction letter is
    // met inside the block of the drawn combination.
    f.CercaCombinazione(s.Disegno.CombinazioneCarico);
    f.Cerca(direzione);
    // The two uses of -1 are opposite: here it announces that the floor has results, while as the
    // state of a wall, further down, it means that the wall has none.
    if (f.Intero() != -1) {
      // A floor without reinforced-masonry results.
      for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w) d.DisegnoPareti(w).StatoVerifica = 1;
      continue;
    }
    RisultatoPiano& rp = d.RisultatiPiani(piano);
    rp.CentroMasseX = f.Singolo();
    rp.CentroMasseY = f.Singolo();
    rp.CentroRigidezzeX = f.Singolo();
    rp.CentroRigidezzeY = f.Singolo();
    f.Salta(4);
    for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w) {
      DisegnoParete& r = d.DisegnoPareti(w);
      f.Salta(1);
      const int16_t stato = f.Intero();
      if (stato == -1) {
        r.StatoVerifica = 1;
        continue;
      }
      // One slot more than the values, so that v[1] to v[25] carry the position of the value in
      // the line; v[0] is unused.
      std::array<float, 26> v{};
      for (int i = 1; i <= 25; ++i) v[static_cast<std::size_t>(i)] = f.Singolo();
      r.Rigidezza = static_cast<float>(Int(v[4]));
      if (modo == ModoIntervallo::Rigidezza && v[4] > 0) Allarga(d, v[4]);
      r.Taglio = CLng(v[9]);
      if (tipo == 25) {
        r.TensioneMezzeria = v[22];
        r.Valore1 = v[23];
        r.TensioneTrazione = v[21];
        r.Valore2 = v[24];
        // In this drawing the state comes from value 17 of the line, not from the one read ahead
        // of the values, which here only tells whether the wall has results.
        r.StatoVerifica = static_cast<int16_t>(CInt(v[17]) + 1);
        r.SforzoNormale = CLng(v[19]);
        // The moment is divided by 100 before it is stored, so 250000 becomes 2500. The branch
        // below does the same with its own value.
        r.Momento = CLng(QuozienteSingoli(v[18], 100));
        r.Valore120 = v[20];
      } else {
        r.SforzoNormale = CLng(v[11]);
        r.Momento = CLng(QuozienteSingoli(v[10], 100));
        r.Valore1 = v[12];
        r.Valore2 = v[13];
        r.TensioneMezzeria = v[14];
        r.StatoVerifica = static_cast<int16_t>(stato + 1);
        r.Valore120 = v[16];
      }
    }
    // The displacements of a floor that has reinforced-masonry results.
    CaricaSpostamenti(s, d, piano, 44);
    if (modo != ModoIntervallo::Spostamento) continue;
    for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w)
      if (d.DisegnoPareti(w).StatoVerifica > 1) Allarga(d, d.DisegnoPareti(w).Spostamento2);
  }
}

// The method gives one ratio for the whole floor, so all the piers of a floor share the same
// verdict, while stiffness and shear are read wall by wall.
void CaricaVerificaVeT(Sessione& s, StatoDisegno& d) {
  const Modello& m = s.modello;
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Sismica);
  const std::string direzione = "DIR. " + d.LettereDirezione(s.Disegno.DirezioneSismicaX ? -1 : 0);
  for (int16_t piano = 1; piano <= m.NumPiani(); ++piano) {
    const Piano& pn = m.Piani(piano);
    if (pn.SenzaMuratura) {
      SegnaPianoNonMuratura(s, d, piano);
      continue;
    }
    LettoreRisultati f(s, "43", piano);
    f.CercaCombinazione(s.Disegno.CombinazioneCarico);
    f.Cerca(direzione);
    f.Salta(2);
    const float rapporto = f.Singolo();
    for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w) {
      DisegnoParete& r = d.DisegnoPareti(w);
      f.Salta(2);
      r.Rigidezza = static_cast<float>(Int(f.Singolo()));
      f.Salta(1);
      r.Taglio = f.Forza();
      f.Salta(1);
      if (m.Pareti(w).CodiceTipologia == TipoMaschio) r.StatoVerifica = rapporto >= 1 ? 2 : 3;
      // A wall that is no pier shows no verdict of its own.
      else r.StatoVerifica = 1;
      // Comes last so that it overrides the verdict: a pier without shear goes back to state 1
      // even when the floor's ratio is below 1.
      if (r.Taglio == 0) r.StatoVerifica = 1;
    }
  }
}

void CaricaInterventiEsperto(Sessione& s, StatoDisegno& d) {
  static constexpr const char* kLettere[10] = {"S", "T", "i", "A", "D", "O", "V", "X", "H", "R"};
  const Modello& m = s.modello;
  // The zero is what later marks a wall as not yet met in the list. Without this reset, a second
  // drawing would append its letters to those of the first.
  for (int w = 1; w <= m.NumPareti(); ++w) d.DisegnoPareti(w).NumInterventi = 0;
  const std::string percorso = s.PercorsoProgetti + s.NomeProgetto + ".ase";
  // Only a whole, sound file is drawn: a damaged one raises its error before anything is read.
  const int scelti = static_cast<int>(RigheFileAse(percorso).size()) - 1;
  // Sized from 0 to scelti: entry 0 holds the pair read ahead of the list, before any
  // intervention, and entry i the pair read with the i-th one.
  s.CoeffC1Interventi = Vettore0<float>(scelti);
  s.CoeffC2Interventi = Vettore0<float>(scelti);
  LettoreRisultati f = LettoreRisultati::DaFile(percorso);
  f.Conteggio(scelti, 26);
  f.Salta(6);
  s.CoeffC1Interventi(0) = f.Singolo();
  s.CoeffC2Interventi(0) = f.Singolo();
  for (int i = 1; i <= scelti; ++i) {
    const int16_t contatore = f.Intero();
    f.Salta(2);
    const int16_t w = f.Intero();
    const int16_t tipo = f.Intero();
    f.Salta(6);
    const float c1 = f.Singolo(), c2 = f.Singolo();
    s.CoeffC1Interventi(i) = c1;
    s.CoeffC2Interventi(i) = c2;
    // An intervention that names no wall still has its two coefficients stored above, but leaves
    // no mark on the drawing.
    if (w <= 0) continue;
    // Checks both numbers before they are used as indices, the wall in the records and the type,
    // from 1 to 10, in the ten letters. The error reports the wall number even when the type is
    // the one out of range.
    if (w > m.NumPareti() || tipo < 1 || tipo > 10) throw ErroreRunTime(ErrIndice, std::to_string(w));
    DisegnoParete& r = d.DisegnoPareti(w);
    if (r.NumInterventi > 0) {
      // Further interventions on the same wall only add their letter, so types 1 and 4 give "SA".
      // The counter and the two coefficients stay those of the first one.
      r.Interventi += kLettere[tipo - 1];
    } else {
      r.NumInterventi = contatore;
      r.Interventi = kLettere[tipo - 1];
      r.Valore148 = c1;
      r.Valore152 = c2;
    }
  }
  // The scale runs over the position in the list of interventions, from 1 to their number, and not
  // over a computed result.
  d.ValoreMinimoScala = 1;
  d.ValoreMassimoScala = scelti;
}

}  // namespace rasolt
