/*
 * Connects the data windows to the main window. ContestoDi packs the session, the drawing and a
 * set of callbacks into one context, so a window reaches the main window through these calls.
 * RegistraFinestreDati gives the main window one factory per window number; a factory builds its
 * window, with a new context, when it is run. The vertex window's factory is the only one that
 * first reads the session's current selection, and it can return no window.
 */
#include "app/editori/finestre_dati.h"

#include "editors/elements/ui/finestra_fondazioni.h"
#include "editors/elements/ui/finestra_pareti_piano.h"
#include "editors/elements/ui/finestra_solai.h"
#include "editors/elements/ui/finestra_tabella_materiali.h"
#include "editors/elements/ui/finestra_tabella_solai.h"
#include "editors/walls/ui/contesto_finestre.h"
#include "editors/walls/ui/finestra_pareti.h"
#include "editors/walls/ui/finestra_piani.h"
#include "editors/walls/ui/finestra_vertici.h"
#include "model/finestre.h"
#include "model/stato_finestre.h"
#include "report/ui/visore_testo_qt.h"
#include "model/sessione.h"
#include "shell/comandi/documenti.h"
#include "shell/documenti_qt.h"
#include "shell/finestra_altezze_dxf.h"
#include "shell/finestra_principale.h"

namespace rasolt {

ContestoFinestre ContestoDi(FinestraPrincipale& p) {
  // The callbacks capture the main window by reference and the drawing is passed as a pointer, so
  // the context and any copy of it must not be used after that main window is gone.
  ContestoFinestre c(p.S());
  c.disegno = &p.Disegno();
  c.mostra = [&p](int n) { return p.MostraFinestra(n); };
  c.chiudi = [&p](int n) { p.ChiudiFinestra(n); };
  c.disponi = [&p](int n) { p.Disponi(n); };
  c.sovrapponi = [&p] { p.Sovrapponi(); };
  c.affianca = [&p] { p.Affianca(); };
  // The main toolbars are off while a grid cell is being edited, like the menus.
  c.abilitaBarre = [&p](bool abilita) { p.AbilitaBarreStrumenti(abilita); };
  c.aggiornaBarre = [&p] { p.AggiornaBarreStrumenti(); };
  // The floor heights of a drawing in the floor grid.
  c.altezzeDxf = FinestraAltezzeDxf::Richiesta(&p);
  c.mostraFile = [&p](const std::string& percorso, const std::string& titolo) {
    // The cast gives null when the call returns no window or one of another type; the file is then
    // silently not shown.
    if (auto* v = dynamic_cast<VisoreTestoQt*>(p.MostraFinestra(VisoreTestoQt::kNumero))) v->MostraFile(percorso, titolo);
  };
  return c;
}

void RegistraFinestreDati(FinestraPrincipale& principale) {
  principale.RegistraFinestra(FinSolai, [](FinestraPrincipale& p) -> FinestraFiglia* {
    return new FinestraSolai(ContestoDi(p));
  });
  principale.RegistraFinestra(FinFondazioni, [](FinestraPrincipale& p) -> FinestraFiglia* {
    return new FinestraFondazioni(ContestoDi(p));
  });
  principale.RegistraFinestra(FinTabMat, [](FinestraPrincipale& p) -> FinestraFiglia* {
    return new FinestraTabellaMateriali(ContestoDi(p));
  });
  principale.RegistraFinestra(FinTabSol, [](FinestraPrincipale& p) -> FinestraFiglia* {
    return new FinestraTabellaSolai(ContestoDi(p));
  });
  // The interventions and reinforcements windows: the help pages in the information window, the
  // manuals with the desktop's programs.
  for (int numero : {FinestraPianoPareti::kInterventi, FinestraPianoPareti::kRinforzi})
    principale.RegistraFinestra(numero, [numero](FinestraPrincipale& p) -> FinestraFiglia* {
      // Both callbacks hold the main window by reference and look up its session at each call. The
      // number of the window is captured by value, because the loop variable no longer exists when
      // the factory runs.
      const auto info = [&p](int n) {
        MostraInfoIntervento(p.S(), static_cast<int16_t>(n), [&p](const std::string& titolo, const std::string& file) {
          MostraFinestraInfo(&p, p.S(), titolo, file, true);
        });
      };
      const auto manuale = [&p](const std::string& chiave) { ApriManuale(p.S(), ApritoreDesktop(), chiave); };
      return new FinestraPianoPareti(ContestoDi(p), numero, info, manuale);
    });
  principale.RegistraFinestra(FinPiani, [](FinestraPrincipale& p) -> FinestraFiglia* {
    return new FinestraPiani(ContestoDi(p));
  });
  principale.RegistraFinestra(FinPareti, [](FinestraPrincipale& p) -> FinestraFiglia* {
    return new FinestraPareti(ContestoDi(p));
  });
  // The vertex window edits the current wall of the wall window, or the current foundation.
  principale.RegistraFinestra(PostoVertici, [](FinestraPrincipale& p) -> FinestraFiglia* {
    Sessione& s = p.S();
    const Modello& m = s.modello;
    if (s.Finestre().VerticiDiParete) {
      // Floors count from 1, so this check must come before the floor is used as an index below.
      if (s.PianoPareti < 1 || s.PianoPareti > m.NumPiani()) return nullptr;
      // Turns the grid row, counted from 1 within the floor, into the wall's index in the whole
      // model: with a first wall of 41, row 3 gives 41 + 3 - 1 = 43.
      const int i = m.Piani(s.PianoPareti).PrimaParete + s.Finestre().PosizionePareti.RigaCorrente - 1;
      if (i < 1 || i > m.NumPareti()) return nullptr;
      return new FinestraVertici(ContestoDi(p), true, i);
    }
    // Foundations are not grouped by floor here, so the grid row is itself the index and needs
    // only the range check.
    const int f = s.Finestre().PosizioneFondazioni.RigaCorrente;
    if (f < 1 || f > m.NumFondazioni()) return nullptr;
    return new FinestraVertici(ContestoDi(p), false, f);
  });
}

}  // namespace rasolt
