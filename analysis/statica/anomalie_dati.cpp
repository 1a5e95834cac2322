/*
 * Compares walls and foundations with their alignments, collects doubtful strip designations, and
 * then lets the user highlight or correct what was found. CercaAnomalieDati reads the model
 * without changing it, gathers the findings in one AnomalieDati and writes them to three files,
 * the report through Rapporto. The files must be closed before MostraAnomalieDati runs, because it
 * reads the report back from disk. The answers are stored in the session first and applied
 * afterwards, and a save follows only if some element was corrected.
 */
#include "analysis/statica/anomalie_dati.h"

#include <cmath>
#include <string>

#include "analysis/comuni/sigle_sft.h"
#include "model/formattazione.h"
#include "model/geometria.h"
#include "model/geometria_elemento.h"
#include "model/messaggi.h"
#include "model/progetto_carica.h"
#include "model/riferimenti_allineamenti.h"
#include "model/sessione.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

constexpr int16_t kAnomalieCorrette = -113;

bool Contiene(const std::string& nome, char c) { return nome.find(c) != std::string::npos; }

// The report ErrAnom.txt: each part's title before its first line, each floor's header before
// the floor's first line.
class Rapporto {
 public:
  explicit Rapporto(ScrittoreTesto& f) : f_(f) {}
  // The title is held back until the first Riga, so a part without findings leaves no heading: a
  // second call simply replaces the pending lines. Only pointers are kept, so the texts must
  // outlive the object, as string literals do. Resetting piano_ makes the new part print its floor
  // headers again.
  void Titolo(std::initializer_list<const char*> righe) {
    titoli_.assign(righe.begin(), righe.end());
    piano_ = -1;
  }
  // Findings must arrive grouped by floor, since only the last floor is remembered: the order 1,
  // 2, 1 would print the header of floor 1 twice.
  void Riga(int piano, const std::string& testo) {
    for (const char* t : titoli_) f_.Riga(t);
    titoli_.clear();
    if (piano != piano_) {
      f_.Riga();
      f_.Riga(piano == 0 ? std::string("FONDAZIONI:") : "PIANO " + std::to_string(piano) + ":");
      piano_ = piano;
    }
    f_.Riga(testo);
    scritto_ = true;
  }
  bool Scritto() const { return scritto_; }

 private:
  ScrittoreTesto& f_;
  std::vector<const char*> titoli_;
  int piano_ = -1;
  bool scritto_ = false;
};

// The angle test, then the alignment search, of one wall (piano ≥ 1) or foundation (piano 0).
template <class T>
void CercaElemento(const Modello& m, const T& e, int piano, int indice, const std::string& nnn, Rapporto& r,
                   AnomalieDati& trovate) {
  const std::string& nome = e.Allineamento;
  const std::string chi = piano == 0 ? "Fondazione " + std::to_string(indice) : "n° " + nnn;
  const bool y = Contiene(nome, 'Y');
  // Alignments that have no line as far as this floor are skipped, and the break below stops at
  // the first usable one of that name, so one comparison is made at most.
  for (const Allineamento& a : m.Allineamenti) {
    if (a.Nome != nome || a.Linee.Fine() < piano) continue;
    // An element on a Y alignment stores its angle a quarter turn away from the line: angle 0 on a
    // line at 90 gives 90 - 90 = 0, which agrees.
    const double a1 = NormalizzaAngolo180(static_cast<double>(e.Angolo)) + (y ? 90 : 0);
    const double a2 = NormalizzaAngolo180(double{a.Linee(piano).Angolo});
    const double differenza = std::fabs(a1 - a2);
    // Differences close to 180 are accepted as well, because a line has the same direction both
    // ways: 179 against 1 gives 178 and passes.
    if (differenza > 2 && differenza < 178) {
      r.Riga(piano, chi + ": angolo diverso dall'allineamento");
      // The recorded angle is the one to store in the element, so the 90 added above for Y comes
      // off again: a Y line at 95 proposes 5.
      trovate.Allineamenti.push_back({1, static_cast<int16_t>(piano), static_cast<int16_t>(indice), a2 - (y ? 90 : 0), ""});
      // An element with a wrong angle is not searched for a nearer alignment, so it yields one
      // finding at most.
      return;
    }
    break;
  }
  // The direction the search looks in: a pile's that of the foundation it names, else that of
  // the element's longer side unless its name already agrees.
  std::string lavoro = nome;
  const std::string tipo(Rifila(e.Tipologia));
  // P2 gives 2, while P alone or another letter gives 0 and sends the element on to the comparison
  // of its sides.
  const double n = tipo.size() > 1 && tipo[0] == 'P' ? Val(std::string_view(tipo).substr(1)) : 0;
  if (piano == 0 && n >= 1 && n < m.NumFondazioni() && n == std::floor(n))
    lavoro = m.Fondazioni(static_cast<int>(n)).Allineamento;
  else if (!Contiene(nome, 'X') && e.Lx > e.Ly)
    lavoro = "1X";
  else if (Contiene(nome, 'X') && e.Lx < e.Ly)
    lavoro = "1Y";
  // With equal sides no branch above applies and the element's own name still decides. For Y both
  // the angle and the length passed below change: 90 degrees more, and Ly in place of Lx.
  const bool lungoY = Contiene(lavoro, 'Y');
  const std::string vicino = AllineamentoPiuVicino(m, Punto{e.Xg, e.Yg}, e.Angolo + (lungoY ? 90.0 : 0.0),
                                                   lungoY ? e.Ly : e.Lx, lavoro, piano);
  if (vicino.empty() || vicino == nome) return;
  r.Riga(piano, chi + ": probabile " + vicino + " anziché " + nome);
  trovate.Allineamenti.push_back({2, static_cast<int16_t>(piano), static_cast<int16_t>(indice), 0, vicino});
}

// One Yes/No choice of the dialog, its default the setting as it stands.
bool Scelta(Sessione& s, const std::string& domanda, bool attuale) {
  const int stile = Stile::SiNo | Stile::Domanda | (attuale ? 0 : Stile::Predefinito2);
  return s.UI().Messaggio(domanda, stile, kTitoloAnomalie) == RispSi;
}

// Reads the file from disk line by line, so its writer must have been closed; each line gets a
// line break again for the text window.
std::string TestoFile(const ImpostazioniSessione& s, const char* nome) {
  LettoreTesto f = LettoreTesto::DaFile(s.PercorsoFiles + nome);
  std::string testo;
  while (!f.FineFile()) testo += f.LeggiRiga() + "\r\n";
  return testo;
}

}  // namespace

AnomalieDati CercaAnomalieDati(Sessione& s, bool visibile) {
  const Modello& m = s.modello;
  AnomalieDati trovate;
  ScrittoreTesto anomalie(s.PercorsoFiles + kFileAnomalie);
  ScrittoreTesto allineamenti(s.PercorsoFiles + kFileAnomalieAllineamenti);
  Rapporto r(anomalie);
  r.Titolo({"ANGOLI - ALLINEAMENTI"});
  // Foundations go first, as floor 0, and are reported by their index, hence the empty wall
  // number.
  for (int i = 1; i <= m.NumFondazioni(); ++i) CercaElemento(m, m.Fondazioni(i), 0, i, "", r, trovate);
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const Piano& p = m.Piani(k);
    // The report numbers walls from 1 on each floor, whereas the finding keeps the index in
    // Pareti: with PrimaParete 10, wall 12 is reported as 3.
    for (int w = p.PrimaParete; w <= p.UltimaParete; ++w)
      CercaElemento(m, m.Pareti(w), k, w, FormattaComeModello(static_cast<float>(w - p.PrimaParete + 1), "###"), r,
                    trovate);
  }
  for (const AnomaliaAllineamento& a : trovate.Allineamenti) {
    if (a.Tipo == 1)
      allineamenti.Voci({Voce(int16_t{1}), Voce(a.Piano), Voce(a.Indice), Voce(a.Angolo)});
    else
      allineamenti.Voci({Voce(int16_t{2}), Voce(a.Piano), Voce(a.Indice), Voce(a.Allineamento)});
  }
  allineamenti.Chiudi();

  ScrittoreTesto strisce(s.PercorsoFiles + kFileAnomalieSFT);
  // Taken before any strip line is written, since Riga would set it: the blank lines that open the
  // second title are wanted only below a first part.
  const bool primaParte = r.Scritto();
  for (int k = 1; k <= m.NumPiani(); ++k) {
    for (const AnomaliaSFT& a : ControllaOrdineSFT(m, k)) {
      // The list is still empty only at the first strip finding of the whole building, so the
      // title is queued once and not for each floor.
      if (trovate.Strisce.empty()) {
        if (primaParte) r.Titolo({"", "", "POSSIBILI DATI INCOMPLETI", "per STRISCE, SOTTOFINESTRA, TRAVI",
                                  "(normalmente definite come: Si/J, Fi/J, Ti/J,", " facendo riferimento ai maschi murari i,J )"});
        else
          r.Titolo({"POSSIBILI DATI INCOMPLETI", "per STRISCE, SOTTOFINESTRA, TRAVI", "(normalmente definite come: Si/J, Fi/J, Ti/J,",
                    " facendo riferimento ai maschi murari i,J )"});
      }
      r.Riga(k, a.Riga);
      trovate.Strisce.push_back({a.Indice, a.SiglaProposta});
      if (a.SiglaProposta.empty())
        strisce.Voci({Voce(a.Indice)});
      else
        strisce.Voci({Voce(a.Indice), Voce(a.SiglaProposta)});
    }
  }
  strisce.Chiudi();
  // Must come before MostraAnomalieDati, which opens this same file for reading.
  anomalie.Chiudi();
  if (trovate.Trovate()) MostraAnomalieDati(s, trovate, visibile);
  return trovate;
}

void MostraAnomalieDati(Sessione& s, const AnomalieDati& anomalie, bool visibile) {
  Modello& m = s.modello;
  s.UI().MostraTesto(kTitoloAnomalie,
                     "ATTENZIONE: controllare sempre gli allineamenti! Per strutture irregolari, le procedure automatiche di "
                     "ottimizzazione o di correzione possono non essere sufficienti per garantire la correttezza degli "
                     "allineamenti.\r\nSono state rilevate per Pareti e Fondazioni le seguenti possibili anomalie:\r\n" +
                         TestoFile(s, kFileAnomalie));
  const std::string evidenzia = "Evidenziare (con selezione): ";
  // Each answer replaces the session setting at once, so the tests further down already see the
  // new choices, and the next dialog offers them as defaults.
  s.EvidenziaAnomalieAngoli =
      Scelta(s, evidenzia + "Pareti e Fondazioni con anomalie su Angoli ?", s.EvidenziaAnomalieAngoli);
  s.EvidenziaAnomalieAllineamenti =
      Scelta(s, evidenzia + "Pareti e Fondazioni con anomalie su Allineamenti ?", s.EvidenziaAnomalieAllineamenti);
  s.EvidenziaAnomalieStrisce = Scelta(s, evidenzia + "Pareti con anomalie su Strisce, sottoFinestra ?", s.EvidenziaAnomalieStrisce);
  s.CorreggiAnomalieAuto = Scelta(s,
                                  "Correggere automaticamente gli elementi contenenti anomalie evidenziati con selezione ? "
                                  "( la correzione esegue il salvataggio; con il comando Annulla sarà possibile ripristinare "
                                  "la struttura precedente )",
                                  s.CorreggiAnomalieAuto);
  if (visibile) s.ProseguiAnalisi = Scelta(s, "Proseguire con l'Analisi ?", s.ProseguiAnalisi);
  s.Osservatore().AggiornaFinestre();

  const bool allineamenti = !anomalie.Allineamenti.empty();
  const bool strisce = !anomalie.Strisce.empty();
  const bool correggi = s.CorreggiAnomalieAuto;
  // The user's selection is cleared only when at least one finding is going to be highlighted;
  // otherwise it stays as it was.
  if (((s.EvidenziaAnomalieAngoli || s.EvidenziaAnomalieAllineamenti) && allineamenti) ||
      (s.EvidenziaAnomalieStrisce && strisce)) {
    for (Parete& p : m.Pareti) p.Selezionato = false;
    for (Fondazione& f : m.Fondazioni) f.Selezionato = false;
  }
  bool corretto = false;
  // Returns a reference, so the same lambda both tests and sets the flag; Piano 0 leads to the
  // foundations, other values to the walls.
  const auto selezionato = [&](const AnomaliaAllineamento& a) -> bool& {
    return a.Piano == 0 ? m.Fondazioni(a.Indice).Selezionato : m.Pareti(a.Indice).Selezionato;
  };
  for (const AnomaliaAllineamento& a : allineamenti ? anomalie.Allineamenti : std::vector<AnomaliaAllineamento>{}) {
    if (a.Tipo == 1 && s.EvidenziaAnomalieAngoli) {
      if (correggi) {
        const int16_t angolo = CInt(a.Angolo);
        if (a.Piano == 0)
          m.Fondazioni(a.Indice).Angolo = angolo;
        else
          m.Pareti(a.Indice).Angolo = angolo;
        // The geometry is refreshed after the new angle is stored, because it has to follow that
        // angle; the third argument tells walls from foundations.
        AggiornaGeometriaElemento(s, a.Indice, a.Piano != 0, true);
        corretto = true;
      }
      // Set with or without correction, so corrected elements also stay visible to the user.
      selezionato(a) = true;
    } else if (a.Tipo == 2 && s.EvidenziaAnomalieAllineamenti) {
      // The selection was cleared above, so an element found selected here was marked by an
      // earlier finding in this loop, and its alignment is then left alone.
      if (correggi && !selezionato(a)) {
        (a.Piano == 0 ? m.Fondazioni(a.Indice).Allineamento : m.Pareti(a.Indice).Allineamento) = a.Allineamento;
        corretto = true;
      }
      selezionato(a) = true;
    }
  }
  if (strisce && s.EvidenziaAnomalieStrisce)
    for (const AnomalieDati::SFT& a : anomalie.Strisce) {
      m.Pareti(a.Indice).Selezionato = true;
      // A finding without a proposed designation can only be highlighted, as there is nothing to
      // write into Tipologia.
      if (!correggi || a.Sigla.empty()) continue;
      m.Pareti(a.Indice).Tipologia = a.Sigla;
      bool esito = false;
      ControllaSiglaSFT(s, a.Sigla, a.Indice, esito, false);
      corretto = true;
    }
  // Highlighting alone changes no input data, so it causes no save and leaves the grids valid.
  if (!corretto) return;
  SalvaDopoModifiche(s);
  // Both grids are marked stale before the windows are refreshed, since angles, alignments or
  // designations may have changed under them.
  s.GrigliaParetiValida = false;
  s.GrigliaFondazioniValida = false;
  s.Osservatore().AggiornaFinestre();
  if (!visibile) {
    s.CodiceMessaggio = kAnomalieCorrette;
    MostraMessaggio(s, true);
  }
}

}  // namespace rasolt
