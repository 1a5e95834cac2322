#pragma once
// The synthetic building made ready for a whole analysis in a session over an installation
// filled from the shipped data: every side of its grid built, a perimeter slab a floor, slab and
// foundation data, the standard calculation parameters with their Pc.txt, and the project saved,
// so that the check-up finds nothing to correct and the static and seismic runs go to their end.
#include <string>

#include "edificio_sintetico.h"
#include "model/allineamenti_calcolo.h"
#include "model/comando_salva.h"
#include "model/impostazioni.h"
#include "model/indici_piani.h"
#include "model/parametri_calcolo.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"

namespace rasolt::bench {

// `pareti` walls in all over `piani` floors (at least 4 a floor), as the project `nome` of the
// session's projects folder. False when the project could not be saved.
inline bool PreparaEdificioAnalizzabile(Sessione& s, int piani, int pareti, const std::string& nome) {
  OpzioniEdificio o;
  o.piani = piani;
  o.paretiPerPiano = pareti / piani;
  o.latiCompleti = true;
  CostruisciEdificioSintetico(s.modello, o);
  Modello& m = s.modello;
  const std::string ultima = std::to_string(BaieLato(o) + 1);
  for (int k = 1; k <= m.NumPiani(); ++k) {
    // Each strip rests on the piers before and after it, by their numbers on the floor.
    const int prima = m.Piani(k).PrimaParete;
    for (int i = prima; i <= m.Piani(k).UltimaParete; ++i)
      if (m.Pareti(i).CodiceTipologia == TipoStriscia)
        m.Pareti(i).Tipologia = "S" + std::to_string(i - prima) + "/" + std::to_string(i - prima + 2);
    for (int i = m.Piani(k).PrimoSolaio; i <= m.Piani(k).UltimoSolaio; ++i) {
      Solaio& sl = m.Solai(i);
      sl.Spessore = 20;
      sl.PesoProprio = 280;
      sl.CaricoG = 150;
      sl.CaricoQ = 200;
      sl.AngoloOrditura = 90 * (i % 2);
    }
    const int sl = m.Piani(k).UltimoSolaio + 1;
    InserisciSolaio(m, k, sl);
    InizializzaSolaio(m, sl, k);
    m.Solai(sl).Schema = 'E';
    m.Solai(sl).Maglia = "1Y " + ultima + "X " + ultima + "Y 1X";
  }
  ElaboraAllineamenti(m);
  for (Fondazione& f : m.Fondazioni) {
    f.SpessoreSuola = 0.5f;
    f.PesoSpecifico = 2500;
    f.TipoMateriale = 1;
  }
  s.NomeProgetto = nome;
  LeggiParametriCalcoloPredefiniti(s);
  ScriviParametriCalcolo(s);
  s.ProgettoModificato = true;
  return SalvataggioFile(s);
}

}  // namespace rasolt::bench
