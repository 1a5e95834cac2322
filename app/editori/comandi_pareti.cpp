// The batch verbs "pareti" and "vertici": a value typed into a cell of the wall window, or a
// polygon edited in the vertex window, through the windows' own rules, questions and change
// hook; the status line says what the cell holds afterwards.
#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "app/comandi.h"
#include "editors/elements/interventi_pareti.h"
#include "editors/elements/rinforzi_pareti.h"
#include "editors/walls/comandi_pareti.h"
#include "editors/walls/griglia_pareti.h"
#include "editors/walls/pannello.h"
#include "editors/walls/rinforzo_muratura.h"
#include "editors/walls/vertici.h"
#include "model/classificazione_piani.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "shell/comandi/comandi_esperto.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

// Message code that Rifiuta stores next to a text composed here. The refusals with a code of their
// own, -306, -307 and -81, don't use it.
constexpr int16_t kTestoAvviso = -1048;

// The "1-48" here and in the refusal text of Pareti is fixed wording, while the check itself uses
// kNumColonnePareti - 1. A change in the number of columns must be carried into both texts by
// hand.
const char* const kDomandaPareti =
    "Pareti, voci separate da spazi: piano=<n> parete=<n> colonna=<1-48> valore=<testo> "
    "[hf=-1|0] [hcalc=-1|0] [mat1=-1|0] [mat2=-1|0] [mat3=-1|0]";
const char* const kDomandaVertici =
    "Vertici, voci separate da spazi: piano=<n> parete=<n> [unifica=<vertice>] "
    "[v<vertice>x=<m>] [v<vertice>y=<m>] [v<vertice>h=<m>] [esito=conferma|chiudi]";

// Puts the text and its code in the session before calling MostraMessaggio, which is handed
// nothing but the session and a flag. It doesn't stop the verb: a caller that refuses halfway must
// return by itself.
void Rifiuta(Sessione& s, const std::string& testo) {
  s.TestoMessaggio = testo;
  s.CodiceMessaggio = kTestoAvviso;
  MostraMessaggio(s, false);
}

// Accepts a whole decimal number within both bounds. The test p == fine rejects trailing
// characters, so "12a" fails, and so do an empty text and "+3", which from_chars doesn't read. On
// false, valore isn't dependable: a number outside the bounds has already been written to it,
// while an unreadable one leaves it as it was.
bool Intero(const std::string& testo, int minimo, int massimo, int& valore) {
  const char* fine = testo.data() + testo.size();
  const auto [p, e] = std::from_chars(testo.data(), fine, valore);
  return e == std::errc() && p == fine && valore >= minimo && valore <= massimo;
}

// The items of the answer, in order, as key (lower case) and value; nullopt for an item without "=".
std::optional<std::vector<std::pair<std::string, std::string>>> Voci(const std::string& risposta) {
  std::vector<std::pair<std::string, std::string>> voci;
  std::istringstream in(risposta);
  for (std::string voce; in >> voce;) {
    // The first "=" divides the item, so "valore=a=b" gives the key "valore" and the value "a=b".
    // An empty value passes ("valore="), an empty key doesn't. Since items end at white space, a
    // value can't contain a space: in "valore=a b" the "b" is an item without "=" and the whole
    // answer is refused.
    const std::size_t uguale = voce.find('=');
    if (uguale == std::string::npos || uguale == 0) return std::nullopt;
    // Just the key is lowered. Values keep their case, so later comparisons such as "conferma" or
    // "h-piano" match lower case alone.
    voci.emplace_back(Minuscolo(voce.substr(0, uguale)), voce.substr(uguale + 1));
  }
  // An empty answer arrives here as an empty list, not as nullopt; the callers then refuse it in
  // PianoParete because the floor is missing.
  return voci;
}

// Floor and wall (1-based within the floor) of the answer; false with the message shown.
bool PianoParete(Sessione& s, const std::map<std::string, std::string>& v, const char* verbo, int& piano, int& parete) {
  const Modello& m = s.modello;
  const auto p = v.find("piano"), w = v.find("parete");
  // The floor is checked before m.Piani(piano) is read below, so that access always has an index
  // between 1 and NumPiani().
  if (p == v.end() || !Intero(p->second, 1, m.NumPiani(), piano)) {
    Rifiuta(s, std::string(verbo) + ": piano mancante o inesistente; nessuna modifica.");
    return false;
  }
  const Piano& pi = m.Piani(piano);
  // PrimaParete and UltimaParete are both inclusive. With 5 and 8 the floor has 8 - 5 + 1 = 4
  // walls and parete may be 1 to 4; if the last comes before the first, the upper bound drops
  // below 1 and every number is refused.
  if (w == v.end() || !Intero(w->second, 1, pi.UltimaParete - pi.PrimaParete + 1, parete)) {
    Rifiuta(s, std::string(verbo) + ": parete mancante o inesistente sul piano; nessuna modifica.");
    return false;
  }
  return true;
}

void Pareti(Sessione& s) {
  const std::optional<std::string> risposta = s.UI().Inserimento(kDomandaPareti, " Pareti ", "");
  if (!risposta) return;
  const auto voci = Voci(*risposta);
  if (!voci) {
    Rifiuta(s, "Pareti: voce non riconosciuta; nessuna modifica.");
    return;
  }
  // Building the map keeps the first of two items with the same key: "colonna=3 colonna=7" writes
  // to column 3. The map isn't const because v["valore"] is used further down, after the check
  // that the key exists.
  std::map<std::string, std::string> v(voci->begin(), voci->end());
  int piano = 0, parete = 0, colonna = 0;
  if (!PianoParete(s, v, "Pareti", piano, parete)) return;
  const auto c = v.find("colonna");
  if (c == v.end() || !Intero(c->second, 1, kNumColonnePareti - 1, colonna) || !v.count("valore")) {
    Rifiuta(s, "Pareti: colonna (1-48) o valore mancante; nessuna modifica.");
    return;
  }
  // The floor is put in the session before the grid is built and shown, since the grid gets no
  // floor as an argument and its rows are then addressed by the wall's number within the floor.
  s.PianoPareti = static_cast<int16_t>(piano);
  GrigliaPareti g(s, nullptr);
  g.ShowPareti();
  // Ties each option word to the flag it sets. Four flags belong to this grid's options, so the
  // map can be built only once g exists; hcalc is a flag of the session and outlives the grid.
  const std::map<std::string, bool*> opzioni = {{"hf", &g.Opzioni().HfUgualeHi},
                                                {"mat1", &g.Opzioni().Mat[0]},
                                                {"mat2", &g.Opzioni().Mat[1]},
                                                {"mat3", &g.Opzioni().Mat[2]},
                                                {"hcalc", &s.HCalcoloAutomatica}};
  for (const auto& [chiave, valore] : v) {
    if (chiave == "piano" || chiave == "parete" || chiave == "colonna" || chiave == "valore") continue;
    const auto o = opzioni.find(chiave);
    if (o == opzioni.end() || (valore != "-1" && valore != "0")) {
      Rifiuta(s, "Pareti: voce non riconosciuta \"" + chiave + "\"; nessuna modifica.");
      return;
    }
    *o->second = valore == "-1";
  }
  // The options are written before this call so that they are in force when the value is judged.
  // Rows count from 0 and walls from 1, hence parete - 1; the column number is passed as typed.
  const EsitoConferma esito = g.Conferma(parete - 1, colonna, v["valore"]);
  // Read back from the grid after Conferma, so the status line shows the cell's content in its
  // column format, which can differ from the text typed.
  const std::string cella = TestoCella(g.Cella(parete - 1, colonna), g.Colonne()[colonna].Formato);
  const char* parola = esito == EsitoConferma::Accettato ? "accettato" : esito == EsitoConferma::Invariato ? "invariato"
                                                                                                             : "rifiutato";
  s.UI().BarraDiStato("Parete " + std::to_string(parete) + ", piano " + std::to_string(piano) + ", colonna " +
                          std::to_string(colonna) + ": valore " + parola + ", la cella mostra \"" + cella + "\"",
                      0, 15, false);
  // The status line has already reported the outcome at this point; a refused value also raises
  // the message.
  if (esito == EsitoConferma::Rifiutato)
    Rifiuta(s, "Pareti: il valore \"" + v["valore"] + "\" della colonna " + std::to_string(colonna) +
                   " è rifiutato dalla finestra; nessuna modifica.");
}

void Vertici(Sessione& s) {
  const std::optional<std::string> risposta = s.UI().Inserimento(kDomandaVertici, " Vertici ", "");
  if (!risposta) return;
  const auto voci = Voci(*risposta);
  if (!voci) {
    Rifiuta(s, "Vertici: voce non riconosciuta; nessuna modifica.");
    return;
  }
  // This map serves PianoParete alone. The edits below run over voci, because a map would sort
  // them by key and drop repeated ones.
  const std::map<std::string, std::string> v(voci->begin(), voci->end());
  int piano = 0, parete = 0;
  if (!PianoParete(s, v, "Vertici", piano, parete)) return;
  s.PianoPareti = static_cast<int16_t>(piano);
  // Turns the number within the floor into the index in the whole model: with PrimaParete 5, wall
  // 3 is 5 + 3 - 1 = 7.
  const int indice = s.modello.Piani(piano).PrimaParete + parete - 1;
  const Parete& w = s.modello.Pareti(indice);
  // These walls are turned away before the editor is created. A wall that meets both conditions
  // gets -306, as the material is tested first.
  if (w.Materiale == 2 || w.CodiceTipologia == TipoTrave) {
    s.CodiceMessaggio = w.Materiale == 2 ? -306 : -307;
    MostraMessaggio(s);
    return;
  }
  EditorVertici e(s, true, indice);
  bool chiudi = false;
  // Items take effect in the order typed. This matters when "unifica" is mixed with heights:
  // "v2h=3 unifica=2" and "unifica=2 v2h=3" are different sequences of edits. The number of rows
  // is asked again for each vertex item, so the bounds follow the editor's current state.
  for (const auto& [chiave, valore] : *voci) {
    int k = 0;
    if (chiave == "piano" || chiave == "parete") continue;
    if (chiave == "esito" && (valore == "conferma" || valore == "chiudi")) {
      // Records the choice without leaving the loop, so items after "esito" are still applied, and
      // the last "esito" wins if there are several.
      chiudi = valore == "chiudi";
    } else if (chiave == "unifica" && Intero(valore, 1, e.NumRighe(), k)) {
      e.UnificaAltezze(k - 1);
    } else if (chiave.size() >= 3 && chiave[0] == 'v' &&
               Intero(chiave.substr(1, chiave.size() - 2), 1, e.NumRighe(), k) &&
               std::string("xyh").find(chiave.back()) != std::string::npos) {
      // The key is "v", the vertex number and one letter. For "v12h", substr(1, 2) gives 12, so
      // the row is 11, and "h" is at position 2 of "xyh", so the column is 3; x and y give columns
      // 1 and 2.
      if (e.Conferma(k - 1, static_cast<int>(std::string("xyh").find(chiave.back())) + 1, valore) ==
          EsitoConferma::Rifiutato) {
        // The first refused value ends the verb: the remaining items aren't read and
        // ConfermaModifiche isn't reached.
        e.Chiudi();
        Rifiuta(s, "Vertici: il valore \"" + valore + "\" di " + chiave +
                       " è rifiutato dalla finestra; la finestra si chiude senza modifiche.");
        return;
      }
    } else {
      Rifiuta(s, "Vertici: voce non riconosciuta \"" + chiave + "\"; la finestra si chiude senza modifiche.");
      e.Chiudi();
      return;
    }
  }
  // Without an "esito" item the edits are confirmed; discarding them has to be asked for with
  // "esito=chiudi".
  if (chiudi)
    e.Chiudi();
  else
    e.ConfermaModifiche();
}

// A command typed into the wall window's command box on the building as a whole: the text is
// the answer to the command's prompt.
void ComandoEdificio(Sessione& s, const std::string& parola) {
  // The command concerns the whole building, so no floor is asked for and the window is opened on
  // the first one.
  s.PianoPareti = 1;
  GrigliaPareti g(s, nullptr);
  g.ShowPareti();
  // The word "class" is required: the function ComandiPareti() has the same name and hides the
  // class in ordinary lookup. The same holds for the other two places that create this object.
  class ComandiPareti c(g);
  // A command takes two steps. Avvia receives the word and returns the prompt for its data, or
  // nullopt to end here; Esegui then gets the same word with the answer in upper case.
  const std::optional<std::string> prompt = c.Avvia(parola);
  if (!prompt) return;
  const std::optional<std::string> testo = s.UI().Inserimento(*prompt, " " + parola + " ", "");
  if (!testo) return;
  if (c.Esegui(parola, Maiuscolo(*testo)))
    s.UI().BarraDiStato("Comando " + parola + " eseguito: " + std::to_string(s.modello.NumPareti()) + " pareti, " +
                            std::to_string(s.modello.NumFondazioni()) + " fondazioni",
                        0, 15, false);
}

const char* const kDomandaOpzioni =
    "Opzioni parete, voci separate da spazi: piano=<n> parete=<n> comando=h-piano|h-solaio|intonaco|iniezioni|"
    "applica|piano-ca|tiranti [malta=-1|0] [giunti=-1|0] [ricorsi=-1|0] [connessione=-1|0] [nucleo=-1|0] "
    "[iniezioni=-1|0] [intonaco=-1|0]";
const char* const kDomandaPannello =
    "Pannello portante, voci separate da spazi: piano=<n> parete=<n> tipo=<0-5> [s1=<cm>] [s2=<cm>] [b1=<cm>] "
    "[b2=<cm>] [ht=<cm>] [it=<cm>] [h=<cm>] [coefficienti=-1|0]";

// What the wall holds after an option: the values the options change.
void MostraParete(Sessione& s, int piano, int parete) {
  // Looks the wall up again from floor and number, so the values shown are those in the model
  // after the command has run.
  const Parete& p = s.modello.Pareti(s.modello.Piani(piano).PrimaParete + parete - 1);
  s.UI().BarraDiStato("Parete " + std::to_string(parete) + ", piano " + std::to_string(piano) + ": " + p.Tipologia +
                          ", materiale " + std::to_string(p.Materiale) + ", Tau " + Testo(p.ResistenzaTaglio) +
                          ", G " + Testo(p.ModuloTaglio) + ", E " + Testo(p.ModuloElastico) + ", Dutt. " +
                          Testo(p.Duttilita) + ", S,k " + Testo(p.ResistenzaCompressione) + ", S,tr " +
                          Testo(p.ResistenzaTrazione) + ", H " + Testo(p.HInizio) + "-" +
                          Testo(p.HFine) + ", H calc " + Testo(p.HCalcolo) + ", vertici " +
                          std::to_string(p.NumVertici) + ", carico G " + std::to_string(p.CaricoGConcentrato),
                      0, 15, false);
}

// The walls window's Opzioni commands on one wall, the D.M. 14.1.2008 switches set first.
void OpzioniParete(Sessione& s) {
  const std::optional<std::string> risposta = s.UI().Inserimento(kDomandaOpzioni, " Opzioni Parete ", "");
  if (!risposta) return;
  const auto voci = Voci(*risposta);
  if (!voci) {
    Rifiuta(s, "Opzioni parete: voce non riconosciuta; nessuna modifica.");
    return;
  }
  std::map<std::string, std::string> v(voci->begin(), voci->end());
  int piano = 0, parete = 0;
  if (!PianoParete(s, v, "Opzioni parete", piano, parete)) return;
  // The position is the link to the session: entry k belongs to Miglioramento(s, k + 1), so
  // "nucleo" at k = 4 sets number 5. Reordering the names would set the wrong switches, and the
  // list must have kNumMiglioramenti entries, as the search below runs up to that count.
  const char* const interruttori[] = {"malta", "giunti", "ricorsi", "connessione", "nucleo", "iniezioni", "intonaco"};
  for (const auto& [chiave, valore] : v) {
    if (chiave == "piano" || chiave == "parete" || chiave == "comando") continue;
    int k = 0;
    while (k < kNumMiglioramenti && chiave != interruttori[k]) ++k;
    if (k == kNumMiglioramenti || (valore != "-1" && valore != "0")) {
      Rifiuta(s, "Opzioni parete: voce non riconosciuta \"" + chiave + "\"; nessuna modifica.");
      return;
    }
    // Switches absent from the answer aren't touched here. "iniezioni" and "intonaco" are switches
    // when used as keys and commands when used as the value of "comando"; the two uses are
    // independent.
    Miglioramento(s, k + 1) = valore == "-1";
  }
  s.PianoPareti = static_cast<int16_t>(piano);
  GrigliaPareti g(s, nullptr);
  g.ShowPareti();
  // RigaCorrente counts from 1, unlike the row arguments of Conferma and Cella. It is set after
  // ShowPareti and before the command, whose calls below don't name a wall.
  s.Finestre().PosizionePareti.RigaCorrente = parete;
  class ComandiPareti c(g);
  // A missing "comando" yields an empty string here, which matches no branch and ends in the
  // refusal that also handles unknown words.
  const std::string comando = v["comando"];
  bool fatto = false;
  // Related commands share one method and the flag picks the variant: true stands for "h-solaio"
  // here and for "intonaco" in the next branch.
  if (comando == "h-piano" || comando == "h-solaio") {
    fatto = c.AltezzaDaPiano(comando == "h-solaio");
  } else if (comando == "intonaco" || comando == "iniezioni") {
    fatto = c.Circolare21745(comando == "intonaco");
  } else if (comando == "applica") {
    fatto = c.ApplicaAllaParete();
  } else if (comando == "piano-ca") {
    fatto = c.PianoMuraturaCA();
    if (!fatto) s.UI().BarraDiStato("Nessuna parete in muratura o in c.a. sul piano: nessuna modifica", 0, 15, false);
  } else if (comando == "tiranti") {
    // Returns directly because the outcome is a text for the status line, not a changed wall to be
    // shown by MostraParete.
    if (const std::optional<std::string> f = c.FileTiranti())
      s.UI().BarraDiStato("Tipi di acciaio per tiranti: " + *f, 0, 15, false);
    return;
  } else {
    Rifiuta(s, "Opzioni parete: comando mancante o non riconosciuto \"" + comando + "\"; nessuna modifica.");
    return;
  }
  if (fatto) MostraParete(s, piano, parete);
}

// The load-bearing panel of one wall, with the dialog's values from the answer (the others as
// the session keeps them).
void PannelloPortante(Sessione& s) {
  const std::optional<std::string> risposta = s.UI().Inserimento(kDomandaPannello, " Pannello Portante ", "");
  if (!risposta) return;
  const auto voci = Voci(*risposta);
  if (!voci) {
    Rifiuta(s, "Pannello: voce non riconosciuta; nessuna modifica.");
    return;
  }
  std::map<std::string, std::string> v(voci->begin(), voci->end());
  int piano = 0, parete = 0, tipo = 0;
  if (!PianoParete(s, v, "Pannello", piano, parete)) return;
  // The count test comes first so that v["tipo"] is read only when the key exists; otherwise the
  // lookup would add an empty entry to the map.
  if (!v.count("tipo") || !Intero(v["tipo"], 0, 5, tipo)) {
    Rifiuta(s, "Pannello: tipo di sezione (0-5) mancante; nessuna modifica.");
    return;
  }
  const char* const dati[] = {"s1", "s2", "b1", "b2", "ht", "it", "h"};
  // Holds just the values present in the answer. The loop reads them all before the session or the
  // grid is touched, so a bad item leaves with nothing applied.
  std::map<std::string, float> valori;
  for (const auto& [chiave, valore] : v) {
    if (chiave == "piano" || chiave == "parete" || chiave == "tipo") continue;
    // With another value, such as "coefficienti=1", the item goes on to the search below, isn't
    // found among the names and is refused as unrecognized.
    if (chiave == "coefficienti" && (valore == "-1" || valore == "0")) continue;
    if (std::find(std::begin(dati), std::end(dati), chiave) == std::end(dati)) {
      Rifiuta(s, "Pannello: voce non riconosciuta \"" + chiave + "\"; nessuna modifica.");
      return;
    }
    // A box reads its leading number, as the dialog does.
    const std::optional<float> letto = LeggiDatoPannello(valore);
    if (!letto) {
      Rifiuta(s, TestoDatoPannelloRifiutato(chiave, valore));
      return;
    }
    valori[chiave] = *letto;
  }
  s.PianoPareti = static_cast<int16_t>(piano);
  GrigliaPareti g(s, nullptr);
  g.ShowPareti();
  s.Finestre().PosizionePareti.RigaCorrente = parete;
  class ComandiPareti c(g);
  // The answer stands for the dialog's OK, after the command's own presets.
  c.DialogoPannello = [&](int, int) {
    // Runs inside c.Pannello(), not here. The captures are by reference, which works because tipo,
    // v and valori live until that call has returned; the function mustn't be kept beyond this
    // verb.
    s.Finestre().TipoSezionePannello = static_cast<int16_t>(tipo);
    if (v.count("coefficienti")) s.Finestre().CoeffCorrettiviRichiesti = v["coefficienti"] == "-1";
    // Names and numbers go by position: "ht" is entry 4 and fills DatiPannello(5). A value that
    // wasn't given is skipped, so what the session holds at that moment stays.
    for (int k = 0; k < 7; ++k)
      if (valori.count(dati[k])) s.Finestre().DatiPannello(k + 1) = valori[dati[k]];
    return true;
  };
  if (c.Pannello()) MostraParete(s, piano, parete);
}

const char* const kDomandaPianoPareti =
    "voci separate da spazi: piano=<n> parete=<n> colonna=<n> valore=<testo> [esito=conferma|chiudi]";

// A cell of the interventions (13) or reinforcements (14) window typed on one wall, then
// "Conferma e chiudi" or "Chiudi"; the status line shows the row as the window leaves it.
void FinestraPianoPareti(Sessione& s, bool interventi) {
  const char* nome = interventi ? "Interventi Pareti" : "Rinforzi Pareti";
  // The building kind as the project window shows it.
  DeterminaTipoEdificio(s.modello);
  // A reference taken after DeterminaTipoEdificio, because the test below has to see the building
  // kind just worked out.
  const DatiEdificio& e = s.modello.Edificio;
  if (interventi) {
    // Both windows check their access conditions before asking anything. Interventions rely on
    // ControlliProposteEsperto; reinforcements need ordinary masonry without load-bearing panels,
    // or message -81 is shown.
    if (!ControlliProposteEsperto(s)) return;
  } else if (!e.MuraturaOrdinaria || e.PannelliPortanti) {
    MostraCodice(s, -81);
    return;
  }
  const std::optional<std::string> risposta =
      s.UI().Inserimento(std::string(nome) + ", " + kDomandaPianoPareti, std::string(" ") + nome + " ", "");
  if (!risposta) return;
  const auto voci = Voci(*risposta);
  if (!voci) {
    Rifiuta(s, std::string(nome) + ": voce non riconosciuta; nessuna modifica.");
    return;
  }
  std::map<std::string, std::string> v(voci->begin(), voci->end());
  int piano = 0, parete = 0, colonna = 0;
  if (!PianoParete(s, v, nome, piano, parete)) return;
  const int colonne = interventi ? kNumColonneInterventi : kNumColonneRinforzi;
  // A missing "esito" counts as "conferma", as in the vertex verb.
  const std::string esito = v.count("esito") ? v["esito"] : "conferma";
  if (!v.count("colonna") || !Intero(v["colonna"], 1, colonne - 1, colonna) || !v.count("valore") ||
      (esito != "conferma" && esito != "chiudi")) {
    Rifiuta(s, std::string(nome) + ": colonna (1-" + std::to_string(colonne - 1) +
                   "), valore o esito mancante; nessuna modifica.");
    return;
  }
  std::unique_ptr<GrigliaPianoPareti> g;
  if (interventi) g = std::make_unique<GrigliaInterventi>(s);
  else g = std::make_unique<GrigliaRinforzi>(s);
  // The floor must be selected before the cell is written, as parete - 1 is a row within that
  // floor.
  g->SpostaPiano(piano);
  const EsitoConferma r = g->Conferma(parete - 1, colonna, v["valore"]);
  // The row is gathered after the value has been tried and before the window is confirmed or
  // closed. It starts from column 1, the lowest the verb accepts, and runs to colonne - 1.
  std::string riga;
  for (int c = 1; c < colonne; ++c)
    riga += (c > 1 ? " " : "") + TestoCella(g->Cella(parete - 1, c), g->Colonne()[static_cast<std::size_t>(c)].Formato);
  // Exactly one of the two pointers is non-null, according to interventi. The closing calls go
  // through the concrete types, while the cell work above uses the common base.
  auto* k = dynamic_cast<GrigliaInterventi*>(g.get());
  auto* q = dynamic_cast<GrigliaRinforzi*>(g.get());
  if (esito == "conferma") {
    // The closing follows "esito" alone: a refused value doesn't stop a confirmation, and its
    // message comes at the end.
    if (k) k->Conferma();
    if (q) q->Conferma();
  } else {
    if (k) k->Chiudi();
    if (q) q->Chiudi();
  }
  // Reinforcements need this further step after either way of closing; interventions don't have
  // it.
  if (q) q->Scarica();
  const char* parola = r == EsitoConferma::Accettato ? "accettato" : r == EsitoConferma::Invariato ? "invariato"
                                                                                                    : "rifiutato";
  s.UI().BarraDiStato(std::string(nome) + ", parete " + std::to_string(parete) + ", piano " + std::to_string(piano) +
                          ", colonna " + std::to_string(colonna) + ": valore " + parola + "; riga: " + riga,
                      0, 15, false);
  if (r == EsitoConferma::Rifiutato)
    Rifiuta(s, std::string(nome) + ": il valore \"" + v["valore"] + "\" della colonna " + std::to_string(colonna) +
                   " è rifiutato dalla finestra; nessuna modifica.");
}

}  // namespace

// Each entry joins the verb's name, its help text and a handler that takes just the session.
// Handlers that need one more argument are wrapped in a lambda that fixes it, so the three
// building verbs share ComandoEdificio and the two wall windows share FinestraPianoPareti. The
// upper-case words are passed on to Avvia and Esegui, so they must stay spelled as those expect.
std::vector<ComandoBatch> ComandiPareti() {
  return {
      {"pareti", "scrive un valore in una cella della finestra Pareti (piano, parete, colonna e valore tra le risposte)",
       Pareti},
      {"vertici",
       "modifica i vertici di una parete nella finestra Vertici (coordinate, Unifica Altezze, Conferma o Chiudi)",
       Vertici},
      {"sposta-edificio", "sposta tutte le pareti e fondazioni (dx,dy tra le risposte), come Sposta tutto",
       [](Sessione& s) { ComandoEdificio(s, "SPOSTATUTTO"); }},
      {"ruota-edificio", "ruota l'edificio intorno all'origine (angolo in gradi tra le risposte), come Ruota tutto",
       [](Sessione& s) { ComandoEdificio(s, "RUOTATUTTO"); }},
      {"opzioni-parete",
       "un comando del menu Opzioni della finestra Pareti su una parete (altezze dal piano, Circ. 21745/1981, "
       "D.M. 14.1.2008 Applica alla parete, piano in muratura / c.a., tipi di acciaio per tiranti)",
       OpzioniParete},
      {"pannello", "trasforma una parete in pannello portante (tipo di sezione e dati del pannello tra le risposte)",
       PannelloPortante},
      {"interventi-pareti",
       "scrive un valore nella finestra Proposte di Intervento: Pareti e la chiude (piano, parete, colonna, valore, "
       "esito tra le risposte)",
       [](Sessione& s) { FinestraPianoPareti(s, true); }},
      {"rinforzi-pareti",
       "scrive un valore nella finestra Rinforzi Pareti e la chiude (piano, parete, colonna, valore, esito tra le "
       "risposte)",
       [](Sessione& s) { FinestraPianoPareti(s, false); }},
      {"scala-edificio", "riduce la pianta dell'edificio (fattore tra le risposte), come Scala tutto",
       [](Sessione& s) { ComandoEdificio(s, "SCALA"); }},
  };
}

}  // namespace rasolt
