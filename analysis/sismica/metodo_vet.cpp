/*
 * Takes the floor through one elastic step: it resets the limit fields of the elements, computes
 * masses, stiffness and centre of stiffness, then divides the storey shear by the storey
 * stiffness. That displacement goes to StatoLimiteElemento for the elements that take part, and
 * the resulting state is archived under each limit-state label. Data passes through the Calcolo
 * object and the files its caller has opened.
 */
#include "analysis/sismica/metodo_vet.h"

#include "analysis/calcolo.h"
#include "analysis/comuni/tipi_elemento.h"
#include "analysis/rigidezze.h"
#include "analysis/sismica/metodo_por.h"
#include "analysis/statica/pesi_piano.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

void EseguiMetodoVeT(Calcolo& c) {
  const Modello& m = c.sessione.modello;
  const Piano& piano = m.Piani(c.PianoCalcolo);
  DatiStatoCalcolo& st = c.StatoCalcolo;
  const bool diretta = st.Direzione != ' ';
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    CalcoloParete& e = c.ParetiCalcolo(i);
    e.Collassata = false;
    e.ParzializzazioneLimite = 0;
    e.TensioneTaglioStrisciaLimite = e.TensioneFlessioneStrisciaLimite = 0;
    e.MensolaLimite = 0;
    e.RapportoReagenteLimite = 1;
  }
  CalcolaBaricentroMasse(c, 0);
  CalcolaRigidezze(c, m.Edificio.PannelliPortanti);
  CalcolaCentroRigidezze(c);
  if (diretta) ScriviTestaPianoPor(c);
  CalcolaTaglioUltimo(c);
  const float taglio = c.PianiCalcolo(c.PianoCalcolo).TaglioPiano;
  if (diretta) ScriviElementiPor(c, taglio);

  // The state at the demand: the storey shear shared by stiffness among the RC and steel elements.
  const float quota = CSng(Dividi(taglio, st.RigidezzaX));
  // quota is the displacement before torsion: 50000 kg on 100000 kg/cm give 0.5 cm, and a torsion
  // factor of 1.1 makes the storey value 0.55 cm.
  st.TaglioLimite = taglio;
  st.RigidezzaLimite = st.RigidezzaX;
  st.SpostamentoLimite = quota * st.FattoreTorsioneX;
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    CalcoloParete& e = c.ParetiCalcolo(i);
    const int16_t codice = m.Pareti(i).CodiceTipologia;
    const bool caAcciaio = codice == TipoSettoCA || codice == TipoPilastroCA || codice == TipoPilastroAcciaio;
    if (!caAcciaio || e.Esclusa) {
      // Zeroed so that no value of an earlier pass stays in an element that takes no part.
      e.RigidezzaLimite = e.SpostamentoLimite = e.TaglioLimite = e.DuttilitaLimite = 0;
      continue;
    }
    StatoLimiteElemento(e, quota);
  }

  // No further step runs between these calls, so the labels share the single state set above.
  if (c.MetodoCorrente == "POR") {
    ArchiviaPuntoCurva(c, "SLE", false);
    ArchiviaPuntoCurva(c, "SLF", false);
  }
  ArchiviaPuntoCurva(c, "SLC", false);
  ArchiviaPuntoCurva(c, "SLU", false);
  ArchiviaPuntoCurva(c, "SLV", true);
  if (diretta) FileAperto(st.FileCurva).Singolo(st.SpostamentoLimite).Singolo(st.TaglioLimite).FineRiga();
}

}  // namespace rasolt
