/*
 * Turns the saved lines of an intervention search into an RTF report. ScriviRisultatiEsperto
 * drives it: the lines are read before the report is opened, the first gives the starting
 * coefficients, and the later ones are parsed, checked, described from the model and printed in
 * turn. The parsed choices are kept, because the last one supplies the closing coefficients and
 * Appendice walks them again to copy the explanation files. Failures travel as ErroreRunTime to
 * one handler, which also finishes a report already begun.
 */
#include "report/risultati_esperto.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "analysis/comuni/file_ase.h"
#include "model/formattazione.h"
#include "model/interventi.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/testo.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione_rtf.h"

namespace rasolt {

namespace {

// A combined-bending coefficient from this value up means that check was left out.
constexpr float kFlessioneTrascurata = 9999;
constexpr int kNumTipiParete = 10;

// The coefficients of a line, in the file's order.
struct Coefficienti {
  float TaglioX = 0, TaglioY = 0, FlessioneX = 0, FlessioneY = 0, MinimoX = 0, MinimoY = 0, C1 = 0, C2 = 0;
  bool ConFlessione() const { return FlessioneX < kFlessioneTrascurata && FlessioneY < kFlessioneTrascurata; }
};

struct Scelta {
  int16_t Numero = 0;
  int32_t Elemento = 0;  // 0 for a global intervention
  int16_t Tipo = 0;
  Coefficienti C;
};

// The reader moves on by eight values, in the order of the list below, which must match the order
// in the file. It starts wherever f stands, so it serves both the first line, which begins with
// the coefficients, and the others, where five integers come first.
Coefficienti LeggiCoefficienti(LettoreTesto& f) {
  Coefficienti c;
  for (float* v : {&c.TaglioX, &c.TaglioY, &c.FlessioneX, &c.FlessioneY, &c.MinimoX, &c.MinimoY, &c.C1, &c.C2})
    *v = f.LeggiSingolo();
  return c;
}

Scelta LeggiScelta(const std::string& riga) {
  LettoreTesto f(riga);
  Scelta s;
  s.Numero = f.LeggiIntero();
  // Read only to step over them: without these two reads the element and what follows it would
  // come from the wrong columns.
  f.LeggiIntero();  // phase
  f.LeggiIntero();  // proposal
  s.Elemento = f.LeggiLungo();
  s.Tipo = f.LeggiIntero();
  s.C = LeggiCoefficienti(f);
  return s;
}

std::string Tre(float v) { return Format(v, "0.000"); }

// "##": the running number right-aligned in two characters.
std::string DueSpazi(int n) {
  std::string t = std::to_string(n);
  return t.size() < 2 ? " " + t : t;
}

class ReportEsperto {
 public:
  ReportEsperto(RelazioneRtf& r, float obiettivo) : r_(r), P(r.P), obiettivo_(obiettivo) {}

  void Riga(const std::string& testo) { ScriviRigaSemplice(r_, testo); }

  // A coefficient line highlighted green when it reaches the target, red otherwise.
  void Evidenzia(const std::string& testo, float valore) {
    const bool raggiunto = Val(Tre(valore)) >= static_cast<double>(obiettivo_);
    Riga(Evidenziato(P, raggiunto ? P.Colore11 : P.Colore6, testo + Tre(valore)));
  }

  void Finali(const Coefficienti& c) {
    Evidenzia("- per Azioni nel Piano : C,1 = ", c.C1);
    Evidenzia("- per Azioni Ortogonali: C,2 = ", c.C2);
  }

  // Ends with the sentence that introduces the chosen interventions, so it must run before the
  // first Voce. A direction whose bending was left out loses its two bending lines; the note about
  // it appears only if both were.
  void Iniziali(const Coefficienti& c) {
    Riga("- per Azioni nel Piano: Taglio in direzione X: " + Tre(c.TaglioX));
    if (c.FlessioneX < kFlessioneTrascurata) {
      Riga("               PressoFlessione in direzione X: " + Tre(c.FlessioneX));
      Riga("                 minimo valore in direzione X: " + Tre(c.MinimoX));
    }
    Riga("                                          ----------");
    Riga("                        Taglio in direzione Y: " + Tre(c.TaglioY));
    if (c.FlessioneY < kFlessioneTrascurata) {
      Riga("               PressoFlessione in direzione Y: " + Tre(c.FlessioneY));
      Riga("                 minimo valore in direzione Y: " + Tre(c.MinimoY));
    }
    Riga("                                          ----------");
    if (c.FlessioneX >= kFlessioneTrascurata && c.FlessioneY >= kFlessioneTrascurata)
      Riga("  (è stata trascurata la PressoFlessione Complanare)");
    Riga("                                pertanto: ");
    Finali(c);
    r_.ScriviRigheVuote(1);
    Riga("Gli interventi consecutivamente scelti fra tutti quelli proposti sono:");
    r_.ScriviRigheVuote(1);
  }

  // The minimum values are printed even when bending was left out, whereas the shear and bending
  // detail needs both directions.
  void Voce(const std::string& descrizione, const Scelta& s) {
    r_.Riga(P.Par + P.Chiudi + P.Apri + P.Font11 + P.Corpo16 + P.Grassetto + P.Spazio + DueSpazi(s.Numero) + ") " +
            TestoRtf(descrizione) + P.Chiudi);
    ScriviRigaAperta(r_, "    Coefficienti sismici raggiunti:");
    Riga("    - per Azioni nel Piano: in dir.X: " + Tre(s.C.MinimoX) + "; in dir.Y: " + Tre(s.C.MinimoY) + "; pertanto: ");
    Evidenzia("      C,1 = ", s.C.C1);
    if (s.C.ConFlessione()) {
      Riga("       ed in dettaglio: a Taglio: X: " + Tre(s.C.TaglioX) + "; Y: " + Tre(s.C.TaglioY));
      Riga("               a PressoFlessione: X: " + Tre(s.C.FlessioneX) + "; Y: " + Tre(s.C.FlessioneY));
    } else {
      Riga("      (è stata trascurata la PressoFlessione Complanare)");
    }
    Riga("    - per Azioni Ortogonali:");
    Evidenzia("      C,2 = ", s.C.C2);
    r_.ScriviRigheVuote(1);
  }

 private:
  RelazioneRtf& r_;
  const ParoleRtf& P;
  float obiettivo_;
};

// The text of a wall intervention of kind `tipo` on wall w.
std::string TestoIntervento(const Modello& m, int32_t w, int tipo) {
  // The quantities come from the model in memory, not from the .ase line, which gives only the
  // wall and the kind. The text therefore shows what the model holds for wall w when the report is
  // written.
  const Intervento& i = m.Interventi(w);
  switch (tipo) {
    case 1: return "Incremento di Spessore (sp.=" + Testo(i.Spessore) + " m.)";
    case 2: return "Incremento di Tau,k (tau,K =" + Testo(i.ResistenzaTaglio) + " t/mq)";
    case 3: return "Iniezioni cementizie";
    case 4: return "Intonaco armato";
    case 5: return "Incremento di duttilità (dutt. =" + Testo(i.Duttilita) + " )";
    case 6: return "Precompressione orizzontale (s,po =" + Testo(i.Spo) + " kg/cmq)";
    case 7: return "Precompressione verticale (s,pv =" + Testo(i.Spv) + " kg/cmq)";
    case 8: return "Incremento di x [qh^2/x per Az.Ortog.] (x =" + Testo(i.AzioneOrtogonale) + ")";
    case 9: return "Variazione di Hcalc (H,calc =" + Testo(i.HCalcolo) + " m.)";
    case 10:
      return std::string("Rinforzo con ") +
             (m.Rinforzi(w).AreaStriscia > 0 ? "barre di acciaio FeB44k" : "strisce di laminato in FRP");
    default: throw ErroreRunTime(ErrIndice, "tipo di intervento " + std::to_string(tipo));
  }
}

// The explanation file of wall-intervention kinds 1..10.
constexpr std::array<int, kNumTipiParete> kInfoParete = {11, 14, 17, 18, 19, 22, 25, 28, 31, 32};

// For a wall the caller must have checked the kind beforehand; a global kind is checked here, as
// it indexes the caption table from Tipo - 1.
std::string Descrizione(const Modello& m, const Scelta& s) {
  if (s.Elemento == 0) {
    if (s.Tipo < 1 || s.Tipo > kNumInterventiGlobali) throw ErroreRunTime(ErrIndice, "intervento globale " + std::to_string(s.Tipo));
    return std::string("Globale: ") + kDidascalieInterventiGlobali[static_cast<std::size_t>(s.Tipo - 1)];
  }
  // Walls are numbered through the building, while the report shows the number within the floor.
  // If floor 2 runs from 13 to 24, element 15 becomes "Parete n.3, piano 2".
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const Piano& p = m.Piani(k);
    if (s.Elemento >= p.PrimaParete && s.Elemento <= p.UltimaParete)
      return "Parete n." + std::to_string(s.Elemento - p.PrimaParete + 1) + ", piano " + std::to_string(k) + ": " +
             TestoIntervento(m, s.Elemento, s.Tipo);
  }
  throw ErroreRunTime(ErrIndice, "parete " + std::to_string(s.Elemento));
}

// Indexes its tables by Tipo without a check, so the caller must have validated the choices first.
// A wall kind is explained once, under the number of the first choice that used it, while a global
// intervention is copied each time it occurs.
void Appendice(RelazioneRtf& r, const std::vector<Scelta>& scelte) {
  const ParoleRtf& P = r.P;
  ScriviTitolo(r, "Informazioni dettagliate sugli Interventi scelti");
  ScriviRigaAperta(r, std::string(48, '-'));
  r.ScriviRigheVuote(1);
  std::array<bool, kNumTipiParete + 1> copiato{};
  for (const Scelta& s : scelte) {
    int nn = 0;
    if (s.Elemento == 0) {
      nn = s.Tipo - 1;
    } else {
      if (copiato[static_cast<std::size_t>(s.Tipo)]) continue;
      copiato[static_cast<std::size_t>(s.Tipo)] = true;
      // Wall kind 3, for example, takes entry 2, which is 17, and so the file Info17rtf.txt; a
      // global kind uses its own number less one.
      nn = kInfoParete[static_cast<std::size_t>(s.Tipo - 1)];
    }
    r.Riga(P.Par + P.Chiudi + P.Apri + P.Font11 + P.Corpo16 + P.Grassetto + P.Spazio + "Intervento n." +
           DueSpazi(s.Numero) + ") " + P.Chiudi + P.Apri + P.Font11 + P.Corpo16 + P.Spazio);
    r.CopiaFileInRelazione(r.s.PercorsoFiles + "Info" + DueCifre(static_cast<int16_t>(nn)) + "rtf.txt");
    r.ScriviRigheVuote(1);
  }
  ScriviFine(r);
}

}  // namespace

void ScriviRisultatiEsperto(Sessione& s) {
  const std::string cartella = s.PercorsoOutput + s.NomeProgetto;
  // Declared outside the try so that the handler below can still reach a report that was begun,
  // and can tell by a null pointer that none was.
  std::unique_ptr<RelazioneRtf> r;
  try {
    // The file is read whole and checked before the report is begun: a damaged one gives no report.
    std::vector<std::string> righe;
    try {
      righe = RigheFileAse(s.PercorsoProgetti + s.NomeProgetto + ".ase");
    } catch (const FileAseDanneggiato& e) {
      // Only damage is handled here; another read error passes to the outer handler, which finds r
      // still null and just shows the message.
      MostraFileAseDanneggiato(s, e);
      return;
    }
    const float obiettivo = static_cast<float>(Val(Format(s.CoefficienteCCalc, "0.000")));
    try {
      CreaCartella(cartella);
    } catch (const ErroreRunTime& e) {
      // These two errors do not stop the work, as the folder may be there already from an earlier
      // run. Others are rethrown to the outer handler.
      if (e.Numero() != ErrAccessoPercorso && e.Numero() != ErrPercorsoNonTrovato) throw;
    }
    r = std::make_unique<RelazioneRtf>(s, cartella + "/" + kFileRisultatiEsperto, false);
    r->ScriviIntestazioneRtf();
    LettoreTesto prima(righe[0]);
    const Coefficienti iniziali = LeggiCoefficienti(prima);

    ReportEsperto rep(*r, obiettivo);
    ScriviTitolo(*r, "RISULTATI ANALISI SISTEMA Esperto applicato all'edificio: " + TestoRtf(s.NomeProgetto));
    ScriviRigaAperta(*r, "");
    rep.Riga("Coefficienti sismici iniziali:");
    rep.Iniziali(iniziali);

    std::vector<Scelta> scelte;
    for (std::size_t k = 1; k < righe.size(); ++k) {
      scelte.push_back(LeggiScelta(righe[k]));
      const Scelta& sc = scelte.back();
      // Checked before the entry is described, because the kind later indexes kInfoParete and
      // copiato in Appendice. Global kinds, with Elemento 0, are checked in Descrizione.
      if (sc.Elemento != 0 && (sc.Tipo < 1 || sc.Tipo > kNumTipiParete))
        throw ErroreRunTime(ErrIndice, "tipo di intervento " + std::to_string(sc.Tipo));
      rep.Voce(Descrizione(s.modello, sc), sc);
    }
    r->ScriviRigheVuote(1);
    rep.Riga("Coefficienti sismici finali raggiunti: ");
    // With no choices the initial coefficients are also the final ones, and back() on an empty
    // vector would be undefined.
    rep.Finali(scelte.empty() ? iniziali : scelte.back().C);
    r->ScriviRigheVuote(1);
    ScriviFine(*r);

    // Comes after the results, so a missing explanation file costs only the appendix from that
    // point on.
    Appendice(*r, scelte);
    r->ScriviChiusuraRtf();
    r->Concludi();
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e, false);
    if (r) {
      try {
        r->ConcludiInterrotta();
      } catch (const ErroreRunTime&) {
        // The message of the first error has been shown; the file could not be written at all.
      }
    }
  }
}

}  // namespace rasolt
