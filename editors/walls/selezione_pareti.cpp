// The wall selection: the 25 criteria in both modes, the selection they give, inversion,
// clearing, and the drawn, load-bearing and bracing flags set from the selection. The selection
// is not project data: only the flag commands that change project fields run the change hook.
#include <algorithm>
#include <map>
#include <utility>

#include "analysis/comuni/resistenze_muratura.h"
#include "editors/walls/comandi_pareti.h"
#include "editors/walls/griglia_pareti.h"
#include "model/armature.h"
#include "model/messaggi.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"

namespace rasolt {
namespace {

bool Contiene(const std::string& t, char c) { return t.find(c) != std::string::npos; }

using E = EsitoCriterio;
E Si(bool b) { return b ? E::Si : E::No; }

}  // namespace

// The two modes differ in more than how results are combined. With almenoUna a criterion that does
// not suit the wall's type answers No; otherwise it answers Nessuno, which SelezionaConCriteri
// also counts as not met. Numbers 23 and 24 end in the default because they are options of the
// selection, not tests of a wall.
EsitoCriterio CriterioParete(int i, bool almenoUna, const Parete& w, const ContestoCriterio& c) {
  const Parete& cw = *c.corrente;
  // Length, thickness and height as each mode reads them.
  float L = std::max(w.Lx, w.Ly), s = std::min(w.Lx, w.Ly), H = (w.HInizio + w.HFine) / 2;
  // Here the alignment's letter, not the longer side, says which side is the length: a wall with
  // Lx 0.3 and Ly 1.2 aligned on X has L 0.3 and s 1.2. Without either letter the longer side
  // stays.
  if (almenoUna) {
    H = w.HCalcolo;
    if (Contiene(w.Allineamento, 'X')) {
      L = w.Lx;
      s = w.Ly;
    } else if (Contiene(w.Allineamento, 'Y')) {
      L = w.Ly;
      s = w.Lx;
    }
  }
  const int16_t k = w.CodiceTipologia;
  const bool muratura = k == TipoMaschio || k == 7;
  switch (i) {
    case 0: return E::Si;
    case 1: return Si(c.indice == c.indiceCorrente);
    case 2: return Si(c.indice >= c.indiceCorrente);
    case 3: return Si(c.indice <= c.indiceCorrente);
    case 4: return Si(w.Disegnato);
    case 5: return Si(w.Portante);
    case 6: return Si(w.Controvento);
    case 7: return Si(w.CodiceTipologia == cw.CodiceTipologia);
    case 8: return Si(w.Sigla == cw.Sigla);
    case 9: return Si(w.Allineamento == cw.Allineamento);
    case 10: return Si(w.ConFondazione);
    case 11: return Si(w.Materiale == cw.Materiale);
    case 12: return Si(w.SpintaTerreno);
    case 13:
      // This mode counts only positive loads but also looks at the two distributed forces. The
      // other mode counts negative loads too.
      if (almenoUna)
        return Si(w.CaricoGConcentrato > 0 || w.CaricoQConcentrato > 0 || w.CaricoGDistribuito > 0 ||
                  w.CaricoQDistribuito > 0 || w.CaricoGSuperficiale > 0 || w.ForzaPermanenteDistribuita > 0 ||
                  w.ForzaAccidentaleDistribuita > 0);
      return Si(w.CaricoGConcentrato != 0 || w.CaricoQConcentrato != 0 || w.CaricoGDistribuito != 0 ||
                w.CaricoQDistribuito != 0 || w.CaricoGSuperficiale != 0);
    case 14: return Si(w.Setto == cw.Setto);
    case 15: return Si(w.Lx >= w.Ly);
    // A square wall meets both 15 and 16 in this mode, but only 15 in the other.
    case 16: return Si(almenoUna ? w.Ly >= w.Lx : w.Ly > w.Lx);
    case 17:
      // The restraint factor shortens the height in this mode only: H 3 and s 0.24 give 12.5, over
      // the limit, but a factor of 0.8 brings it to 10. A zero thickness gives No here, while the
      // negated test below gives Si. Criterion 19 treats a zero length in the same way.
      if (almenoUna) return Si(muratura && s > 0 && H * c.fattoreVincolo / s > 12);
      if (!muratura) return E::Nessuno;
      return Si(!(s > 0 && H / s <= 12));
    case 18:
      if (almenoUna) return Si(muratura && L < 0.5);
      if (!muratura) return E::Nessuno;
      return Si(L < 0.5);
    case 19:
      if (almenoUna) return Si(muratura && L > 0 && H / L > 3);
      if (!muratura) return E::Nessuno;
      return Si(!(L > 0 && H / L <= 3));
    case 20: {
      // The minimum thickness that follows the floor's height: it overtakes the fixed 0.24 once
      // the floor is higher than 3.36.
      const float h14 = c.altezzaPiano / 14;
      if (almenoUna) return Si(k == 7 && ((L > 0 && H / L > 4) || s < h14 || s < 0.24));
      if (k != 7) return E::Nessuno;
      return Si(!(L > 0 && H / L <= 4 && s >= h14 && s >= 0.24));
    }
    case 21: {
      const bool armata = k == 7 || k == 2;
      if (almenoUna) return Si(armata && (w.Copriferro > L / 200 || w.Copriferro < 5 || w.AreaArmatura < 4));
      if (!armata) return E::Nessuno;
      return Si(!(L / 200 >= w.Copriferro && w.Copriferro >= 5 && w.AreaArmatura >= 4));
    }
    case 22: return Si(c.rinforzata);
    default: return E::No;
  }
}

// The dialog works on a copy of the session's criteria, so cancelling it leaves them as they were.
// The copy is stored before the selection runs, ready for the next opening.
bool ComandiPareti::Seleziona() {
  CriteriScelti scelti;
  for (int i = 0; i <= 24; ++i) scelti.Criteri[static_cast<std::size_t>(i)] = s_.Finestre().CriteriSelezione(i);
  scelti.AlmenoUna = s_.Finestre().SelezioneConAlmenoUna;
  if (!DialogoSelezione || !DialogoSelezione(scelti)) return false;
  for (int i = 0; i <= 24; ++i) s_.Finestre().CriteriSelezione(i) = scelti.Criteri[static_cast<std::size_t>(i)];
  s_.Finestre().SelezioneConAlmenoUna = scelti.AlmenoUna;
  SelezionaConCriteri(scelti);
  return true;
}

void ComandiPareti::SelezionaConCriteri(const CriteriScelti& scelti) {
  Modello& m = s_.modello;
  const auto& cr = scelti.Criteri;
  const int c = Corrente();
  const Parete corrente = m.Pareti(c);
  const Piano& piano = m.Piani(s_.PianoPareti);
  // Criterion 23 limits the search to the current floor, yet the old selection is cleared on all
  // floors.
  const int da = cr[23] ? piano.PrimaParete : 1;
  const int a = cr[23] ? piano.UltimaParete : m.NumPareti();
  std::vector<bool> prima(static_cast<std::size_t>(m.NumPareti() + 1));
  for (int i = 1; i <= m.NumPareti(); ++i) {
    prima[static_cast<std::size_t>(i)] = m.Pareti(i).Selezionato;
    m.Pareti(i).Selezionato = false;
  }
  // Looks at 0..23, leaving out 24. With nothing ticked and all criteria required, every wall
  // would pass, so the loop is skipped and none is selected. With 23 alone the loop runs and takes
  // the whole floor.
  const bool qualcuno = std::any_of(cr.begin(), cr.begin() + 24, [](bool b) { return b; });
  if (scelti.AlmenoUna || qualcuno) {
    for (int i = da; i <= a; ++i) {
      // A copy, so that the reinforcement read for criterion 21 does not end up in the project's
      // wall.
      Parete w = m.Pareti(i);
      if (cr[21]) LeggiArmaturaParete(w, s_.ParametriCalcolo);
      ContestoCriterio ctx;
      ctx.corrente = &corrente;
      ctx.indice = i;
      ctx.indiceCorrente = c;
      const int16_t p = TrovaPianoParete(m, i);
      // A floor number past the array leaves the height 0, and then the height/14 limit of
      // criterion 20 excludes nothing.
      ctx.altezzaPiano = p <= m.Piani.Fine() ? m.Piani(p).Altezza : 0;
      // The reinforcements may be fewer than the walls, so the index is checked first.
      ctx.rinforzata = i <= m.Rinforzi.Fine() && m.Rinforzi(i).Effettivo;
      if (cr[17] && scelti.AlmenoUna) ctx.fattoreVincolo = CalcolaFattoreVincolo(w);
      // The starting value is the answer when no test decides: false if one success is enough,
      // true if all must succeed. Each break stops at the first test that settles it.
      bool scelta = !scelti.AlmenoUna;
      for (int k = 0; k <= 22; ++k) {
        if (!cr[static_cast<std::size_t>(k)]) continue;
        const EsitoCriterio e = CriterioParete(k, scelti.AlmenoUna, w, ctx);
        if (scelti.AlmenoUna && e == EsitoCriterio::Si) {
          scelta = true;
          break;
        }
        if (!scelti.AlmenoUna && e != EsitoCriterio::Si) {
          scelta = false;
          break;
        }
      }
      m.Pareti(i).Selezionato = scelta;
    }
  }
  // Counted before criterion 24 brings back earlier walls, so the message speaks of what the
  // criteria found: -205 when walls were found only on other floors, -204 when none were.
  bool delPiano = false, altrove = false;
  for (int i = 1; i <= m.NumPareti(); ++i) {
    if (!m.Pareti(i).Selezionato) continue;
    (i >= piano.PrimaParete && i <= piano.UltimaParete ? delPiano : altrove) = true;
  }
  if (!delPiano) MostraCodice(s_, altrove ? -205 : -204);
  // Adds the previous selection to the new one; it never removes a wall.
  if (cr[24])
    for (int i = 1; i <= m.NumPareti(); ++i)
      if (!m.Pareti(i).Selezionato) m.Pareti(i).Selezionato = prima[static_cast<std::size_t>(i)];
  g_.GrigliaDaPareti();
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.AggiornaDisegni(false);
}

// Acts on the walls of all floors, not only on those shown in the table.
void ComandiPareti::InvertiSelezione() {
  for (Parete& w : s_.modello.Pareti) w.Selezionato = !w.Selezionato;
  Fine();
}

void ComandiPareti::Deseleziona() {
  for (Parete& w : s_.modello.Pareti) w.Selezionato = false;
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.AggiornaDisegni(false);
  g_.GrigliaDaPareti();
}

// Selected columns count as well as selected rows. The hook is tested first because it may not be
// set.
bool ComandiPareti::ControlloSelezione() {
  if (ColonneSelezionate && !ColonneSelezionate().empty()) return true;
  for (int j = 0; j < g_.NumRighe(); ++j)
    if (g_.Selezionata(j)) return true;
  MostraCodice(s_, -261);
  return false;
}

void ComandiPareti::Disegna(int modo) {
  Modello& m = s_.modello;
  for (Parete& w : m.Pareti) {
    switch (modo) {
      case 0: w.Disegnato = true; break;
      case 1: w.Disegnato = w.Selezionato; break;
      case 2: w.Disegnato = w.Disegnato || w.Selezionato; break;
      case 3: w.Disegnato = w.Disegnato && !w.Selezionato; break;
      default: w.Disegnato = false; break;
    }
  }
  // The default branch has just cleared every flag, so only walls inside a floor's range can be
  // drawn again.
  if (modo == 4) {
    // One pass per floor: the walls sharing label and alignment with another wall of it.
    for (int p = 1; p <= m.NumPiani(); ++p) {
      // A new map for each floor, so equal labels on different floors do not match. Three walls
      // with the same label and alignment count 3 and are all drawn; a wall alone counts 1 and is
      // not.
      std::map<std::pair<std::string, std::string>, int> conta;
      const Piano& piano = m.Piani(p);
      for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i)
        ++conta[{m.Pareti(i).Sigla, m.Pareti(i).Allineamento}];
      for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i)
        m.Pareti(i).Disegnato = conta[{m.Pareti(i).Sigla, m.Pareti(i).Allineamento}] > 1;
    }
  }
  g_.GrigliaDaPareti();
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.AggiornaDisegni(false);
}

// Mode 1 replaces the flag with the selection, 2 adds the selected walls and any other value takes
// them out. Walls of all floors are affected, and the change hook runs because these flags belong
// to the project.
void ComandiPareti::FlagDaSelezione(bool portanti, int modo) {
  for (Parete& w : s_.modello.Pareti) {
    bool& f = portanti ? w.Portante : w.Controvento;
    if (modo == 1) f = w.Selezionato;
    else if (modo == 2) f = f || w.Selezionato;
    else f = f && !w.Selezionato;
  }
  g_.GrigliaDaPareti();
  g_.Cambia(false, true);
}

}  // namespace rasolt
