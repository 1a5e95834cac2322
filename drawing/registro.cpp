/*
 * Fills the table of function pointers through which the drawing pipeline reaches its loaders and
 * drawers, so that callers need no direct dependency on them. The program's table is built once
 * and then shared by every caller. A drawing state can carry a table of its own, and the lookup at
 * the end chooses between the two for each call.
 */
#include "drawing/registro.h"

#include "drawing/caricatori.h"
#include "drawing/caricatori_fondazioni.h"
#include "drawing/caricatori_piani.h"
#include "drawing/caricatori_verifiche.h"
#include "drawing/colori.h"
#include "drawing/diagrammi.h"
#include "drawing/legenda.h"
#include "drawing/pianta.h"
#include "drawing/proiezione3d.h"
#include "drawing/stato_disegno.h"
#include "drawing/vista3d.h"

namespace rasolt {

// The function-local static is filled by the lambda on the first call, and C++ makes that
// initialisation run once even with concurrent callers. Later calls return a reference to the same
// constant table.
const Disegnatori& DisegnatoriRegistrati() {
  static const Disegnatori disegnatori = [] {
    Disegnatori r;
    r.CaricaRisultati = CaricaRisultatiTipo;
    // A reference into r, not a copy: assignments through it land in the table that the lambda
    // returns.
    CaricatoriRisultati& c = r.Caricatori;
    c.CaricaTensioniCompressione = CaricaTensioniCompressione;
    c.CaricaFondazioniStatica = CaricaFondazioniStatica;
    c.CaricaFondazioniSismica = CaricaFondazioniSismica;
    c.CaricaGruppiRibaltamento = CaricaGruppiRibaltamento;
    c.AssegnaGruppiRibaltamento = AssegnaGruppiRibaltamento;
    c.CaricaCompressioneDM87 = CaricaCompressioneDM87;
    c.CaricaPressoflessioneDM87 = CaricaPressoflessioneDM87;
    c.CaricaTaglioDM87 = CaricaTaglioDM87;
    c.CaricaOrtogonaliDM87 = CaricaOrtogonaliDM87;
    c.CaricaOrtogonaliCirc = CaricaOrtogonaliCirc;
    c.CaricaComplanariTaglioDM87 = CaricaComplanariTaglioDM87;
    c.CaricaComplanariTaglioCirc = CaricaComplanariTaglioCirc;
    c.CaricaComplanariPressoflessioneDM87 = CaricaComplanariPressoflessioneDM87;
    c.CaricaComplanariPressoflessioneCirc = CaricaComplanariPressoflessioneCirc;
    c.CaricaRisultatiPor = CaricaRisultatiPor;
    c.CaricaVerificaVeT = CaricaVerificaVeT;
    c.CaricaMuraturaArmata = CaricaMuraturaArmata;
    c.CaricaInterventiEsperto = CaricaInterventiEsperto;
    c.CaricaForzePiano = CaricaForzePiano;
    c.CaricaConfrontoStatoAttuale = CaricaConfrontoStatoAttuale;
    c.CaricaDominioResistenza = CaricaDominioResistenza;
    r.CaricaCurveForzaSpostamento = CaricaCurveForzaSpostamento;
    r.ColoraPiani = ColoraPiani;
    r.DisegnaPianta2D = DisegnaPianta2D;
    r.EstensioneVista3D = EstensioneVista3D;
    // This name has two overloads; the type of the member pointer selects the one taking both the
    // session and the state.
    r.CalcolaPuntoDiVista = CalcolaPuntoDiVista;
    r.DisegnaVista3D = DisegnaVista3D;
    r.DisegnaPannelloCinematismo = DisegnaPannelloCinematismo;
    r.DisegnaLegenda = DisegnaLegenda;
    r.DisegnaDiagrammaForze = DisegnaDiagrammaForze;
    r.DisegnaCurvaForzaSpostamento = DisegnaCurvaForzaSpostamento;
    StratiPianta& st = r.Strati;
    st.NoccioloPieno = DisegnaNoccioloPieno;
    st.DominiResistenza = DisegnaDominiResistenza;
    st.PianiAdiacenti = DisegnaPianiAdiacenti;
    st.NoccioloContorno = DisegnaNoccioloContorno;
    st.AreeSolai = DisegnaAreeSolai;
    st.Nord = DisegnaNord;
    st.SegniDominio = DisegnaSegniDominio;
    st.Riferimenti = DisegnaRiferimenti;
    st.Orditure = DisegnaOrditure;
    st.DisegnaFondazioni2D = DisegnaFondazioni2D;
    return r;
  }();
  return disegnatori;
}

// The choice is for the whole table, not entry by entry: a null entry in the state's own table
// stays null and does not fall back to the program's function.
const Disegnatori& RegistroDi(const StatoDisegno& d) { return d.Registro ? *d.Registro : DisegnatoriRegistrati(); }

}  // namespace rasolt
