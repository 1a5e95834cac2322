// The geometry commands typed into the wall window's command box, and the window's other
// commands that rework the geometry of many elements at once. A command works on a copy of the
// model's state it may change: a refused text, or a result that would not fit its field,
// leaves the model as it was.
#include <algorithm>
#include <cmath>
#include <map>

#include "editors/walls/asse_elemento.h"
#include "editors/walls/comandi_pareti.h"
#include "editors/walls/griglia_pareti.h"
#include "editors/walls/valori_comando.h"
#include "model/allineamenti.h"
#include "model/allineamenti_calcolo.h"
#include "model/finestre.h"
#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/parametri_calcolo.h"
#include "model/riferimenti.h"
#include "model/riferimenti_allineamenti.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {

// The words in the third column are compared literally in Avvia and EseguiComando, so a word
// changed here must change in both. The table is a function static, which keeps the returned
// reference valid for the life of the program.
const std::vector<ComandoEdit>& ComandiEditPareti() {
  static const std::vector<ComandoEdit> v = {
      {"mnuEditSposta", "&Sposta...", "SPOSTA"},
      {"mnuEditStira", "S&tira...", "STIRA"},
      {"mnuEditCopia", "&Copia...", "COPIA"},
      {"mnuEditUnisci", "&Unisci...", "UNISCI"},
      {"mnuEditDividi", "&Dividi...", "DIVIDI"},
      {"mnuEditSpostaSelez", "Sposta &pareti selezionate...", "SPOSTA SELEZIONE"},
      {"mnuEditCopiaSelez", "Copia p&areti selezionate...", "COPIA SELEZIONE"},
      {"mnuEditSpostaTutto", "Sposta tutt&o...", "SPOSTATUTTO"},
      {"mnuEditRuota", "&Ruota tutto...", "RUOTATUTTO"},
      {"mnuEditScala", "Sca&la tutto...", "SCALA"},
      {"mnuEditCircolare", "Se&zione Circolare...", "CERCHIO"},
      {"mnuOpzioniDHPiano", "Assegna dH al piano", "ASSEGNADH"},
      {"mnuOpzioniTiro", "Tir&o dai Tiranti...", "TIRO"},
      {"mnuOpzioniAncoraggio", "&Verifica di Ancoraggio...", "ANCORAGGIO"},
  };
  return v;
}

namespace {

constexpr double kGradi = PiGreco / 180;

bool Contiene(const std::string& t, char c) { return t.find(c) != std::string::npos; }

// Sets the count and the sizes, not the coordinates. The callers run AggiornaGeometriaElemento
// afterwards on each wall that stays in the model, so this call alone leaves a wall half
// converted.
void QuattroVertici(Parete& w) {
  w.NumVertici = 4;
  w.Vertici.Ridimensiona(4);
  w.QuoteVertici.Ridimensiona(4);
}

template <class E>
void Sposta(E& e, double dx, double dy) {
  SpostaElemento(e, dx, dy);
}

template <class E>
void Ruota(E& e, double c, double s) {
  // Turns about the origin, anticlockwise for a positive angle; c and s are its cosine and sine,
  // computed once by the caller. Both results are formed before either is stored, because ny still
  // needs the old x. With c = 0 and s = 1 the point (2, 0) goes to (0, 2). The element's Angolo is
  // left to the caller.
  const auto giro = [c, s](float& x, float& y) {
    const double nx = x * c - y * s, ny = x * s + y * c;
    x = CSng(nx);
    y = CSng(ny);
  };
  giro(e.Xg, e.Yg);
  for (int k = 1; k <= std::min<int>(e.NumVertici, e.Vertici.Conteggio()); ++k) giro(e.Vertici(k).X, e.Vertici(k).Y);
}

// The factor divides, so 100 reduces and 0.01 enlarges. Lengths go down by f and the area by f
// squared: with f = 100 a side of 450 becomes 4.5 and an area of 90000 becomes 9. f must not be
// zero, which ComandiPareti::Scala checks first.
template <class E>
void Scala(E& e, double f) {
  e.Lx = CSng(e.Lx / f);
  e.Ly = CSng(e.Ly / f);
  e.Xg = CSng(e.Xg / f);
  e.Yg = CSng(e.Yg / f);
  for (int k = 1; k <= e.Vertici.Fine(); ++k) {
    e.Vertici(k).X = CSng(e.Vertici(k).X / f);
    e.Vertici(k).Y = CSng(e.Vertici(k).Y / f);
  }
  e.Area = Finito(e.Area / (f * f));
  e.Perimetro = CSng(e.Perimetro / f);
}

// The element lies within the model's reach of a million metres from the origin.
template <class E>
bool EntroIlModello(const E& e) {
  const auto entro = [](double x) { return std::fabs(x) <= kSpostamentoMassimo; };
  bool si = entro(e.Xg) && entro(e.Yg);
  for (int k = 1; k <= e.Vertici.Fine(); ++k) si = si && entro(e.Vertici(k).X) && entro(e.Vertici(k).Y);
  return si;
}

// The new name of an alignment turned by alfa: cut after its first X (else Y), the angle after
// the letter increased by alfa.
std::string NomeRuotato(const std::string& nome, double alfa) {
  // "X30" turned by 15 gives "X45", and "X-30" turned by 30 gives plain "X", since a zero angle is
  // not written. Text before the letter is kept and text after the number is dropped. The sum is
  // not brought back within 360, and a name with neither letter is returned unchanged.
  std::size_t p = nome.find('X');
  if (p == std::string::npos) p = nome.find('Y');
  if (p == std::string::npos) return nome;
  const double somma = Val(std::string_view(nome).substr(p + 1)) + alfa;
  const std::string taglio = nome.substr(0, p + 1);
  return somma == 0 ? taglio : taglio + Testo(somma);
}

// What a command came to: refused with -1016, stopped by a No, done.
enum class Esito { Rifiutato, Fermato, Fatto };

}  // namespace

std::optional<std::string> ComandiPareti::Avvia(const std::string& parola) {
  const Parete& w = s_.modello.Pareti(Corrente());
  // The selection commands need at least one selected row before they ask for a value. This test
  // reads the grid, while EseguiComando later reads Selezionato in the model's walls.
  if (parola == "SPOSTA SELEZIONE" || parola == "COPIA SELEZIONE") {
    bool qualcuna = false;
    for (int j = 0; j < g_.NumRighe(); ++j) qualcuna = qualcuna || g_.Selezionata(j);
    if (!qualcuna) {
      MostraCodice(s_, -261);
      return std::nullopt;
    }
  }
  // These three commands replace the outline with its representative rectangle, so a
  // non-rectangular wall needs consent, with No as the default button. For UNISCI this covers just
  // the current wall: the other one is unknown until its number is typed, and Unisci asks about it
  // then.
  if ((parola == "STIRA" || parola == "UNISCI" || parola == "DIVIDI") && !w.Rettangolare) {
    const char* verbo = parola == "STIRA" ? "stirando" : parola == "UNISCI" ? "unificando" : "dividendo";
    const std::string testo = "La parete " + std::to_string(NumeroCorrente()) + " del piano " +
                              std::to_string(s_.PianoPareti) + " non è rettangolare:" + Cr + "il comando " + parola +
                              " la trasformerà in parete rettangolare" + Cr + verbo +
                              " il rettangolo rappresentativo." + Cr + Cr + "Proseguire con l'esecuzione del comando " +
                              parola + " ?";
    if (s_.UI().Messaggio(testo, Stile::SiNo | Stile::Predefinito2, "Comando " + parola) != RispSi) return std::nullopt;
  }
  const std::string n = std::to_string(NumeroCorrente());
  static const std::map<std::string, std::string> prompt = {
      {"SPOSTA", "SPOSTA: Inserire lo spostamento [metri] del baricentro, secondo X e Y. Es.: +0.40,-0.25"},
      {"STIRA",
       "STIRA: Inserire lo spostamento [metri] dei vertici iniziale e finale (+ = allungamento, - = "
       "accorciamento), es.: +0.15,-0.50"},
      {"COPIA", "COPIA: Inserire la distanza [metri] del baricentro della nuova parete, es.: +2.60,-4.10"},
      {"UNISCI", "UNISCI: Inserire la parete (successiva, sullo stesso allineamento) da unire alla n°"},
      {"DIVIDI", "DIVIDI: Inserire il numero di parti in cui dividere la parete n°"},
      {"SPOSTA SELEZIONE",
       "SPOSTA SELEZIONE: Inserire lo spostamento [metri] dei baricentri, secondo X e Y. Es.: +0.40,-0.25"},
      {"COPIA SELEZIONE",
       "COPIA SELEZIONE: Inserire la distanza [metri] dei baricentri delle nuove pareti, es.: +2.60,-4.10"},
      {"SPOSTATUTTO", "SPOSTA tutto l'edificio: Inserire lo spostamento [metri], secondo X e Y. Es.: +0.40,-0.25"},
      {"RUOTATUTTO",
       "RUOTA l'edificio intorno all'origine O: Inserire l'angolo di rotazione [ ° ], positivo se antiorario"},
      {"SCALA",
       "SCALA: Inserire il fattore di riduzione geometrica della pianta dell'edificio (es.:100 per ridurre 100 "
       "volte; 0.01 per ingrandire 100 volte)"},
      {"CERCHIO", "SEZIONE CIRCOLARE: Inserire il diametro [metri]. Es.: 0.30"},
      {"TIRO",
       "TIRANTI: Inserire in sequenza (separati da virgola): n°, d(mm), fyd(kg/cmq), lato(m).  Es.: "
       "4,24,2740,7.50"},
      {"ANCORAGGIO",
       "ANCORAGGIO: Inserire (separate da virgola): dim.piastra:a,b (cm), d(mm), fyd(kg/cmq).  Es.: "
       "20,15,24,2740"},
  };
  // This prompt contains the floor number, so it is built at each call and cannot sit in the
  // static map.
  if (parola == "ASSEGNADH")
    return "ASSEGNA dH a tutte le pareti del piano " + std::to_string(s_.PianoPareti) +
           ": Inserire la variazione di altezza [metri]";
  const auto p = prompt.find(parola);
  // A word with no prompt does not start a command; the caller receives nullopt, as it does after
  // a failed precondition.
  if (p == prompt.end()) return std::nullopt;
  // These two prompts end in "n°", and the number of the current wall within its floor completes
  // them.
  if (parola == "UNISCI" || parola == "DIVIDI") return p->second + n;
  return p->second;
}

bool ComandiPareti::Rifiuta(const std::string& parola) {
  s_.CodiceMessaggio = -1016;
  s_.TestoMessaggio = TestoComandoNonEseguito(parola);
  MostraMessaggio(s_);
  return false;
}

bool ComandiPareti::Esegui(const std::string& parola, const std::string& testo) {
  // Commands change the model as they go and may refuse halfway, for instance when COPIA SELEZIONE
  // reaches the element limit after some copies or Scala finds the enlarged building too far out.
  // The whole copy lets them simply return false without undoing anything themselves.
  const Modello prima = s_.modello;
  // The north angle is kept in the session's calculation parameters, outside the model, so the
  // model copy does not cover it and it is saved and restored separately.
  const float nord = s_.ParametriCalcolo(kParametroNord);
  Esito e = Esito::Rifiutato;
  try {
    e = EseguiComando(parola, testo) ? Esito::Fatto : Esito::Rifiutato;
  } catch (const ErroreRunTime&) {
    // A result past its field: refused like an unusable text.
    e = Esito::Rifiutato;
  }
  // EseguiComando returns a bool and cannot tell a refusal from a No given by the user. Unisci
  // sets fermato_ for the No, which here becomes Fermato, so the rollback still happens but no
  // -1016 message appears. The flag is then cleared so that it cannot silence the next command's
  // refusal.
  if (e == Esito::Rifiutato && fermato_) e = Esito::Fermato;
  fermato_ = false;
  if (e != Esito::Fatto) {
    s_.modello = prima;
    s_.ParametriCalcolo(kParametroNord) = nord;
    g_.GrigliaDaPareti();
    if (e == Esito::Rifiutato) Rifiuta(parola);
    return false;
  }
  // ANCORAGGIO shows a result and changes nothing in the model, so it skips the common ending.
  // TIRO does go through it, because it stores its result in the wall.
  if (parola == "ANCORAGGIO") return true;
  // The rotation is the one command here that changes the calculation parameters, through the
  // north angle. They are written after success, so a refused rotation is never saved.
  if (parola == "RUOTATUTTO") ScriviParametriCalcolo(s_);
  Fine();
  return true;
}

bool ComandiPareti::EseguiComando(const std::string& parola, const std::string& testo) {
  Modello& m = s_.modello;
  const int i = Corrente();
  double a = 0, b = 0;
  // The text is read both as a pair and as a single value before the command is known to need
  // either. A failed reading counts only in the branch that uses it; TIRO and ANCORAGGIO read
  // their four values themselves.
  std::array<double, 4> q{};
  // Every command of two values moves or stretches by a shift in metres.
  const bool due = LeggiSpostamento(testo, a, b);
  const std::optional<double> letto = LeggiUnValore(testo);
  const double uno = letto.value_or(0);
  const bool unValore = parola == "UNISCI" || parola == "DIVIDI" || parola == "SCALA" || parola == "RUOTATUTTO" ||
                        parola == "ASSEGNADH" || parola == "CERCHIO";
  if (unValore && !letto) return false;
  const Piano& piano = m.Piani(s_.PianoPareti);
  if (parola == "SPOSTA") {
    if (!due) return false;
    Sposta(m.Pareti(i), a, b);
  } else if (parola == "SPOSTA SELEZIONE") {
    if (!due) return false;
    for (int k = piano.PrimaParete; k <= piano.UltimaParete; ++k)
      if (m.Pareti(k).Selezionato) Sposta(m.Pareti(k), a, b);
  } else if (parola == "COPIA") {
    if (!due) return false;
    return CopiaSpostata(i, a, b);
  } else if (parola == "COPIA SELEZIONE") {
    if (!due) return false;
    // The indices are gathered before any copy is made. Each copy is added at the end of the floor
    // and carries the Selezionato flag of its source, so a loop up to the live UltimaParete would
    // go on to copy the copies.
    std::vector<int> scelte;
    for (int k = piano.PrimaParete; k <= piano.UltimaParete; ++k)
      if (m.Pareti(k).Selezionato) scelte.push_back(k);
    for (int k : scelte)
      if (!CopiaSpostata(k, a, b)) return false;
  } else if (parola == "STIRA") {
    return due && Stira(a, b);
  } else if (parola == "UNISCI") {
    return Unisci(CInt(uno));
  } else if (parola == "DIVIDI") {
    if (std::fabs(uno) > 32767) return false;
    return Dividi(CInt(uno));
  } else if (parola == "SPOSTATUTTO") {
    if (!due) return false;
    // The foundations are about to move, so their window is closed first. The hook may be unset,
    // hence the test.
    if (ChiudiFinestra) ChiudiFinestra(FinFondazioni);
    for (Parete& w : m.Pareti) Sposta(w, a, b);
    for (Fondazione& f : m.Fondazioni) Sposta(f, a, b);
  } else if (parola == "SCALA") {
    return Scala(uno);
  } else if (parola == "RUOTATUTTO") {
    RuotaEdificio(uno);
    OttimizzaAllineamenti(s_);
    // North turns with the building and is stored as a whole number from 0 to 359. The remainder
    // is taken twice because % keeps the sign in C++: -30 gives -30, then 330, and 370 gives 10.
    int16_t nord = CInt(s_.ParametriCalcolo(kParametroNord) + uno);
    nord = static_cast<int16_t>(((nord % 360) + 360) % 360);
    s_.ParametriCalcolo(kParametroNord) = nord;
  } else if (parola == "ASSEGNADH") {
    if (uno == 0) return false;
    const float dh = CSng(uno);
    for (int k = piano.PrimaParete; k <= piano.UltimaParete; ++k) {
      Parete& w = m.Pareti(k);
      const int16_t c = w.CodiceTipologia;
      // Walls of this kind keep their heights. Below, a TipoTrave element has its two end heights
      // changed but not HCalcolo, and AggiornaAltezze runs just for codes 1 to 7.
      if (c == TipoSottofinestra) continue;
      w.HInizio = SommaSingoli(w.HInizio, dh);
      w.HFine = SommaSingoli(w.HFine, dh);
      if (c != TipoTrave) w.HCalcolo = SommaSingoli(w.HCalcolo, dh);
      if (c >= 1 && c <= 7) AggiornaAltezze(w, dh, true);
    }
  } else if (parola == "CERCHIO") {
    const double r = uno / 2;
    if (r == 0) return false;
    // Twelve points at steps of 30 degrees on a unit circle, starting at the left and going
    // clockwise through the top; 0.866 stands for the cosine of 30 degrees. With a diameter of
    // 0.30 the first vertex lies at Xg - 0.15 and the fourth at Yg + 0.15.
    static constexpr double kDx[] = {-1, -0.866, -0.5, 0, 0.5, 0.866, 1, 0.866, 0.5, 0, -0.5, -0.866};
    static constexpr double kDy[] = {0, 0.5, 0.866, 1, 0.866, 0.5, 0, -0.5, -0.866, -1, -0.866, -0.5};
    Parete& w = m.Pareti(i);
    w.NumVertici = 12;
    w.Vertici.Ridimensiona(12);
    w.QuoteVertici.Ridimensiona(12);
    // All twelve vertices take the mean of the two end heights, so the top of the section is
    // level.
    const float h = (w.HInizio + w.HFine) / 2;
    for (int k = 1; k <= 12; ++k) {
      w.Vertici(k).X = CSng(w.Xg + kDx[k - 1] * r);
      w.Vertici(k).Y = CSng(w.Yg + kDy[k - 1] * r);
      w.QuoteVertici(k) = h;
    }
    AggiornaGeometriaElemento(s_, i, true, false, true);
  } else if (parola == "TIRO" || parola == "ANCORAGGIO") {
    if (!LeggiQuattroValori(testo, q)) return false;
    return parola == "TIRO" ? Tiro(q) : Ancoraggio(q);
  } else {
    return false;
  }
  return true;
}

bool ComandiPareti::CopiaSpostata(int indice, double dx, double dy) {
  Modello& m = s_.modello;
  if (m.NumPareti() >= kMassimoElementi) return false;
  // The wall is copied by value before the insertion, which can move the records that a reference
  // would point to. The new place is just after the floor's last wall, so the existing walls of
  // the floor keep their numbers.
  Parete copia = m.Pareti(indice);
  Sposta(copia, dx, dy);
  const int nuova = m.Piani(s_.PianoPareti).UltimaParete + 1;
  InserisciParete(m, s_.PianoPareti, nuova);
  m.Pareti(nuova) = std::move(copia);
  return true;
}

bool ComandiPareti::Stira(double d1, double d2) {
  Modello& m = s_.modello;
  const int i = Corrente();
  Parete& w = m.Pareti(i);
  // The stretch comes first: it works on the wall as it stands, along the axis AsseSuX finds from
  // the alignment name and the sides. A refusal therefore returns before the outline is reduced to
  // four vertices.
  if (!StiraElemento(w, AsseSuX(w.Allineamento, w.Lx, w.Ly), d1, d2)) return false;
  QuattroVertici(w);
  AggiornaGeometriaElemento(s_, i, true, true);
  return true;
}

bool ComandiPareti::Unisci(int n) {
  Modello& m = s_.modello;
  const int w = NumeroCorrente();
  const int conta = g_.NumRighe();
  // n is a number within the floor, not an index in Pareti, and must follow the current wall. On a
  // floor whose PrimaParete is 21, number 5 is index 25.
  if (n <= w || n > conta) return false;
  const int i = Corrente();
  const int j = m.Piani(s_.PianoPareti).PrimaParete + n - 1;
  const std::string& all = m.Pareti(i).Allineamento;
  // Both walls must lie on the same alignment, and its name must hold an X or a Y, because that
  // letter gives the direction of the union.
  if (m.Pareti(j).Allineamento != all || (!Contiene(all, 'X') && !Contiene(all, 'Y'))) return false;
  if (!m.Pareti(j).Rettangolare) {
    const std::string testo = "La parete " + std::to_string(n) + " del piano " + std::to_string(s_.PianoPareti) +
                              " non è rettangolare:" + Cr + "il comando UNISCI la trasformerà in parete rettangolare" +
                              Cr + "unificando il rettangolo rappresentativo." + Cr + Cr +
                              "Proseguire con l'esecuzione del comando UNISCI ?";
    if (s_.UI().Messaggio(testo, Stile::SiNo | Stile::Predefinito2, "Comando UNISCI") != RispSi) {
      // Tells Esegui that this false is the user's choice and not an unusable number.
      fermato_ = true;
      return false;
    }
  }
  const bool x = Contiene(all, 'X');
  Parete& c = m.Pareti(i);
  Parete& u = m.Pareti(j);
  QuattroVertici(c);
  QuattroVertici(u);
  UnisciElementi(c, u, x);
  // The merged wall runs from the start of the first to the end of the second, so it keeps its own
  // HInizio and takes the other's HFine. With 3.0 and 3.6 HCalcolo becomes 3.3. All reading from u
  // must be finished before EliminaParete removes it.
  c.HFine = u.HFine;
  c.HCalcolo = (c.HInizio + c.HFine) / 2;
  AggiornaGeometriaElemento(s_, i, true, true);
  const bool ultima = n == conta;
  EliminaParete(m, j);
  // The references after the merged wall move down by one.
  if (!ultima) RinumeraRiferimenti(s_, j, -1);
  return true;
}

bool ComandiPareti::Dividi(int n) {
  Modello& m = s_.modello;
  const int i = Corrente();
  Parete& w = m.Pareti(i);
  if (n <= 1 || (!Contiene(w.Allineamento, 'X') && !Contiene(w.Allineamento, 'Y'))) return false;
  // Dividing into n parts adds n - 1 walls, since the first part takes the place of the original.
  if (m.NumPareti() + n - 1 > kMassimoElementi) return false;
  const bool x = Contiene(w.Allineamento, 'X');
  QuattroVertici(w);
  // The parts are computed before the insertions, after which the reference w may no longer point
  // to this wall. With n = 3 and i = 10, two records are inserted at 11, the references after 10
  // move up by 2, and the parts are written to 10, 11 and 12.
  std::vector<Parete> parti = DividiElemento(w, x, n);
  for (int k = 1; k < n; ++k) InserisciParete(m, s_.PianoPareti, i + 1);
  RinumeraRiferimenti(s_, i, n - 1);
  for (int k = 1; k <= n; ++k) {
    m.Pareti(i + k - 1) = std::move(parti[static_cast<std::size_t>(k - 1)]);
    AggiornaGeometriaElemento(s_, i + k - 1, true, true);
  }
  return true;
}

bool ComandiPareti::Scala(double f) {
  if (f == 0) return false;
  Modello& m = s_.modello;
  if (ChiudiFinestra) ChiudiFinestra(FinFondazioni);
  // The qualified name is needed: inside the class, plain Scala finds the member function, which
  // hides the free template. The same holds for rasolt::Ruota in RuotaEdificio.
  for (Parete& w : m.Pareti) rasolt::Scala(w, f);
  for (Fondazione& fo : m.Fondazioni) rasolt::Scala(fo, f);
  // An enlargement may not carry the building out of the model's reach.
  if (std::fabs(f) >= 1) return true;
  return std::all_of(m.Pareti.begin(), m.Pareti.end(), [](const Parete& w) { return EntroIlModello(w); }) &&
         std::all_of(m.Fondazioni.begin(), m.Fondazioni.end(), [](const Fondazione& fo) { return EntroIlModello(fo); });
}

void ComandiPareti::RuotaEdificio(double alfa) {
  Modello& m = s_.modello;
  const bool allineamenti = m.NumAllineamenti() > 0;
  // Brings the alignment table up to date before the turn, because the new names are derived from
  // it further down. A building without alignments skips both this and the renaming.
  if (allineamenti) ElaboraAllineamenti(m);
  if (ChiudiFinestra) {
    ChiudiFinestra(FinFondazioni);
    ChiudiFinestra(FinSolai);
  }
  const double c = std::cos(alfa * kGradi), s = std::sin(alfa * kGradi);
  for (Parete& w : m.Pareti) {
    // The stored angle stays a whole number while the coordinates turn by the full alfa: an angle
    // of 10 turned by 22.3 is stored as 32.
    w.Angolo = CInt(w.Angolo + alfa);
    rasolt::Ruota(w, c, s);
  }
  for (Fondazione& f : m.Fondazioni) {
    f.Angolo = CInt(f.Angolo + alfa);
    rasolt::Ruota(f, c, s);
  }
  if (!allineamenti) return;
  // Every name is renamed once, from the table as it stood: a new name that equals an old one
  // is not renamed again.
  std::map<std::string, std::string> nuovi;
  // With both "X" and "X90" in the table and a turn of 90, the elements on "X" go to "X90" and
  // those on "X90" to "X180". Renaming in place, one alignment after another, could carry the
  // first group on to "X180" as well.
  for (const Allineamento& a : m.Allineamenti) nuovi[a.Nome] = NomeRuotato(a.Nome, alfa);
  const auto rinomina = [&nuovi](std::string& nome) {
    if (const auto n = nuovi.find(nome); n != nuovi.end()) nome = n->second;
  };
  for (Parete& w : m.Pareti) rinomina(w.Allineamento);
  for (Fondazione& f : m.Fondazioni) rinomina(f.Allineamento);
  for (Solaio& sol : m.Solai) {
    sol.AngoloOrditura = CInt(sol.AngoloOrditura + alfa);
    int16_t conta = 0;
    Vettore0<std::string> nomi;
    // Maglia holds a list of alignment names in one string, so it is split, renamed name by name
    // and joined again with single spaces, the last one being cut. A list that yields no names is
    // left as it was.
    LeggiListaAllineamenti(m, sol.Maglia, conta, nomi);
    std::string maglia;
    for (int k = 1; k <= conta; ++k) {
      std::string nome = nomi(k);
      rinomina(nome);
      maglia += nome + " ";
    }
    if (conta > 0) sol.Maglia = maglia.substr(0, maglia.size() - 1);
  }
  // The table keeps the old names until walls, foundations and slabs have all been renamed, and is
  // rebuilt from the new ones here.
  ElaboraAllineamenti(m);
}

std::string ComandiPareti::IntestazioneCalcolo() const {
  const Parete& w = s_.modello.Pareti(Corrente());
  std::string t = "Calcolo eseguito in corrispondenza della parete " + std::to_string(NumeroCorrente()) +
                  " del piano " + std::to_string(s_.PianoPareti);
  if (!Rifila(w.Setto).empty()) t += "\r\n(dove è stato definito il Setto denominato: " + w.Setto + ") :";
  return t;
}

bool ComandiPareti::Tiro(const std::array<double, 4>& v) {
  const double n = v[0], d = v[1], fyd = v[2], L = v[3];
  if (L == 0 || n == 0) return false;
  // The diameter goes from mm to cm, so the area in cm² times fyd in kg/cm² gives kg. The prompt's
  // example 4,24,2740,7.50 gives 18.10 cm² and about 49582 kg, or 6611 kg per metre of side. n and
  // L are both divisors, hence the refusal of zero above.
  const double N = n * PiGreco * (d / 10) * (d / 10) / 4 * fyd;
  Parete& w = s_.modello.Pareti(Corrente());
  // Converted before anything is shown or stored, so a value too large for the field refuses the
  // command without first displaying a result.
  const int32_t tiro = CLng(N / L);
  const std::string testo = IntestazioneCalcolo() + "\r\nTIRO DA TIRANTI\r\nL'Azione Orizzontale prodotta da n°" +
                            Testo(n) + " tiranti,\r\ndi diametro " + Testo(d) + " mm., tensione di calcolo fyd = " +
                            Testo(fyd) + " kg/cmq,\r\ndistribuiti su un lato di lunghezza complessiva " + Testo(L) +
                            " m., è pari a:\r\nComplessiva = " + Format(N, "0") + " kg; Per ogni tirante = " +
                            Format(N / n, "0") + " kg; Distribuita = " + Format(N / L, "0") + " kg/ml";
  w.Tiro = tiro;
  s_.UI().MostraTesto("Azioni da tiranti", testo);
  return true;
}

bool ComandiPareti::Ancoraggio(const std::array<double, 4>& v) {
  const double a = v[0], b = v[1], d = v[2], fyd = v[3];
  if (fyd == 0) return false;
  const Parete& w = s_.modello.Pareti(Corrente());
  const double N = PiGreco * (d / 10) * (d / 10) / 4 * fyd;
  // The smaller side is taken as the thickness and turned from metres into centimetres, to match
  // the plate's dimensions.
  const float sp = 100 * std::min(w.Lx, w.Ly);
  // An existing building holds its material values in t/m², and 1 t/m² is 0.1 kg/cm², hence the
  // division by 10.
  const float tau = s_.modello.Edificio.Nuovo ? w.ResistenzaTaglio : w.ResistenzaTaglio / 10;
  // The resisting surface is the perimeter of the plate, each side enlarged by the thickness,
  // times the thickness. A 20 x 15 plate on a 40 cm wall gives 2 x (60 + 55) x 40 = 9200 cm²; with
  // tau 0.6 that is 5520 kg. The check below fails when R is less than N, so equality passes.
  const double R = tau * 2 * ((a + sp) + (b + sp)) * sp;
  const std::string n = std::to_string(NumeroCorrente()), p = std::to_string(s_.PianoPareti);
  const std::string testo =
      IntestazioneCalcolo() + "\r\nVERIFICA DI ANCORAGGIO\r\nLa forza di trazione corrispondente al tirante di diametro " +
      Testo(d) + " mm., \r\ntensione di calcolo fyd = " + Testo(fyd) + " kg/cmq, è pari a:" + Format(N, "0") +
      " kg\r\nLa forza resistente della muratura della parete n° " + n + " del piano " + p +
      "\r\ncaratterizzata da tau,K pari a " + Testo(tau) + " kg/cmq, e spessore " + Testo(sp) +
      " cm.,\r\ncon piastra di ancoraggio di dimensioni " + Testo(a) + " x " + Testo(b) + " cm., è pari a: " +
      Format(R, "0") + " kg\r\nLa Verifica " + (R < N ? "NON " : "") + "è soddisfatta.";
  s_.UI().MostraTesto("Verifica di Ancoraggio", testo);
  return true;
}

// Called directly and not through Esegui, so no copy of the model is taken and the command
// refreshes the grid and the drawings itself. Selected walls that are already rectangular are left
// untouched.
bool ComandiPareti::SezioneRettangolare() {
  Modello& m = s_.modello;
  const Piano& piano = m.Piani(s_.PianoPareti);
  bool qualcuna = false;
  for (int k = piano.PrimaParete; k <= piano.UltimaParete; ++k) qualcuna = qualcuna || m.Pareti(k).Selezionato;
  if (!qualcuna) {
    MostraCodice(s_, -261);
    return false;
  }
  for (int k = piano.PrimaParete; k <= piano.UltimaParete; ++k) {
    Parete& w = m.Pareti(k);
    if (!w.Selezionato || w.Rettangolare) continue;
    QuattroVertici(w);
    AggiornaGeometriaElemento(s_, k, true, true);
  }
  g_.ShowPareti();
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.Cambia(false, true);
  return true;
}

bool ComandiPareti::OttimizzaOrigine() {
  Modello& m = s_.modello;
  bool qualcuno = false;
  double xmin = 0, ymin = 0;
  const auto considera = [&](const auto& e) {
    // An element with a zero side neither counts towards the minimum nor is moved below; the two
    // tests must stay alike.
    if (e.Lx == 0 || e.Ly == 0) return;
    for (int k = 1; k <= std::min<int>(e.NumVertici, e.Vertici.Conteggio()); ++k) {
      // The first vertex found sets both minimums, whatever its sign, so the initial zeros never
      // take part. The two may come from different elements: a lowest X of 3.20 and a lowest Y of
      // -1.50 shift the building by -3.20 and +1.50.
      if (!qualcuno || e.Vertici(k).X < xmin) xmin = e.Vertici(k).X;
      if (!qualcuno || e.Vertici(k).Y < ymin) ymin = e.Vertici(k).Y;
      qualcuno = true;
    }
  };
  for (const Parete& w : m.Pareti) considera(w);
  for (const Fondazione& f : m.Fondazioni) considera(f);
  if (!qualcuno) return false;
  for (Parete& w : m.Pareti)
    if (w.Lx != 0 && w.Ly != 0) Sposta(w, -xmin, -ymin);
  for (Fondazione& f : m.Fondazioni)
    if (f.Lx != 0 && f.Ly != 0) Sposta(f, -xmin, -ymin);
  g_.ShowPareti();
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.Cambia(false, true);
  return true;
}

bool ComandiPareti::OttimizzaAllineamentiChiesto() {
  const std::string r(1, Cr);
  const std::string testo = "Controllare sempre gli allineamenti!" + r + r +
                            "Per strutture irregolari, le procedure automatiche" + r +
                            "di ottimizzazione o di correzione possono non essere sufficienti" + r +
                            "per garantire la correttezza degli allineamenti:" + r +
                            "in particolare, in presenza di elementi a sezione non rettangolare." + r + r +
                            "Ogni allineamento coincide concettualmente con un piano verticale" + r +
                            "corrispondente ad un paramento murario: pertanto, gli elementi" + r +
                            "posti sullo stesso paramento murario (ad esempio, un prospetto)" + r +
                            "devono normalmente appartenere al medesimo allineamento." + r + r +
                            " Si desidera veramente eseguire l'ottimizzazione automatica ? ";
  if (s_.UI().Messaggio(testo, Stile::Esclamativo | Stile::SiNo, " Rasolt - Attenzione! ") != RispSi) {
    s_.UI().Messaggio("Ottimizzazione NON eseguita", Stile::Informazione, " Rasolt");
    return false;
  }
  OttimizzaAllineamenti(s_);
  s_.UI().Messaggio("Ottimizzazione eseguita", Stile::Informazione, " Rasolt");
  g_.ShowPareti();
  g_.Ridisegna2D = g_.Ridisegna3D = true;
  g_.Cambia(false, true);
  return true;
}

bool ComandiPareti::RiferisciSFT() {
  // On failure the message is shown and the common ending is skipped. This command hands over the
  // whole session, whereas RiferisciAllineamenti passes the model and the current floor.
  if (!OrdinaParetiSuAllineamenti(s_)) {
    MostraCodice(s_, -110);
    return false;
  }
  Fine();
  return true;
}

bool ComandiPareti::RiferisciAllineamenti() {
  if (!AssegnaAllineamenti(s_.modello, s_.PianoPareti)) {
    MostraCodice(s_, -111);
    return false;
  }
  Fine();
  return true;
}

}  // namespace rasolt
