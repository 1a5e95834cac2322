#include "analysis/esperto/coefficienti.h"

#include <string>
#include <string_view>

#include "analysis/sismica/pareti_vincolate.h"
#include "analysis/sismica/righe_verifiche.h"
#include "model/file_gruppi.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "platform/errori.h"
#include "platform/file_testo.h"

namespace rasolt {
namespace {

bool DM87(const ProgettoSessione& s) { return s.OpzioniCalcolo(kOpzioneNormaDM87); }

// Lowers x and y to the floor's two combinations of check c, for every floor it applies to.
void MinimoVerifica(const Sessione& s, int c, float& x, float& y) {
  for (int j = 1; j <= s.modello.NumPiani(); ++j) {
    if (!s.VerificheAttive(j)(c)) continue;
    x = CalcolaMinimo(CalcolaMinimo(x, s.CoeffXComb1(j)(c)), s.CoeffXComb2(j)(c));
    y = CalcolaMinimo(CalcolaMinimo(y, s.CoeffYComb1(j)(c)), s.CoeffYComb2(j)(c));
  }
}

// A group file of one floor read line by line, each line whole.
class GruppoPiano {
 public:
  GruppoPiano(const Sessione& s, std::string_view codice, int piano)
      : f_(ApriFileGruppo(s, codice, piano)), percorso_(ComponiPercorsoGruppo(s, codice, piano)) {}

  // The group is the empty form a run starts from: its title and "-9999".
  bool Vuoto() {
    const std::size_t inizio = f_.Posizione();
    f_.Riposiziona(0);
    Riga();
    const bool vuoto = f_.FineFile() || Riga() == "-9999";
    f_.Riposiziona(inizio);
    return vuoto;
  }

  std::string Riga() {
    if (f_.FineFile()) throw ErroreRunTime(ErrOltreFineFile, percorso_);
    return f_.LeggiRiga();
  }

  void Cerca(std::string_view titolo) {
    if (!CercaTitolo(f_, titolo)) throw ErroreRunTime(ErrOltreFineFile, percorso_);
  }

  // The Single at `posizione` of a whole line of `voci` items (error 62 when the line is short).
  float Voce(int voci, int posizione) {
    LettoreTesto riga(Riga());
    float valore = 0;
    for (int p = 1; p <= voci; ++p) {
      if (riga.FineFile()) throw ErroreRunTime(ErrOltreFineFile, percorso_);
      if (p == posizione)
        valore = riga.LeggiSingolo();
      else
        riga.LeggiTesto();
    }
    return valore;
  }

  // An element's line, then its marker: true when its result lines follow.
  bool ElementoConRisultati() {
    Voce(RigaElementoVerifica::Riga::Voci, RigaElementoVerifica::Indice);
    return Voce(1, 1) == -1;
  }

 private:
  LettoreTesto f_;
  std::string percorso_;
};

// Where a result line of an in-plane group carries C.
struct TracciatoComplanare {
  const char* gruppo;
  int voci;
  int coefficiente;
  bool rigaPiano;  // the shear groups open each direction with the floor's line
};

constexpr TracciatoComplanare kTaglioDM87{"39", RigaTaglioDM87::Riga::Voci, RigaTaglioDM87::Coefficiente, true};
constexpr TracciatoComplanare kFlessioneDM87{"40", RigaPressoFlessioneDM87::Riga::Voci,
                                             RigaPressoFlessioneDM87::Coefficiente, false};
constexpr TracciatoComplanare kTaglioCircolare{"41", RigaTaglioCircolare::Riga::Voci,
                                               RigaTaglioCircolare::Coefficiente, true};
constexpr TracciatoComplanare kFlessioneCircolare{"42", RigaPressoFlessioneCircolare::Riga::Voci,
                                                  RigaPressoFlessioneCircolare::Coefficiente, false};

// One floor's section of direction `lettera` lowers the walls' values; the first reading of the
// floor starts them at 9999.
void LeggiPianoComplanare(const Sessione& s, const TracciatoComplanare& t, int j, const char* lettera,
                          Vettore<bool>& pianiLetti, Vettore<float>& coeff) {
  const Piano& piano = s.modello.Piani(j);
  if (!pianiLetti(j)) {
    for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) coeff(i) = kCoefficienteEspertoNullo;
    pianiLetti(j) = true;
  }
  GruppoPiano g(s, t.gruppo, j);
  if (g.Vuoto()) return;
  g.Riga();
  g.Cerca(lettera);
  if (t.rigaPiano) g.Voce(RigaPianoTaglio::Riga::Voci, RigaPianoTaglio::Piano);
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    if (!g.ElementoConRisultati()) continue;
    for (int cdc = 0; cdc < 2; ++cdc) coeff(i) = CalcolaMinimo(coeff(i), g.Voce(t.voci, t.coefficiente));
  }
}

}  // namespace

void CoefficientiCTPO(const Sessione& s, float& C1Tx, float& C1Ty, float& C1Px, float& C1Py, float& C2) {
  C1Tx = C1Ty = C1Px = C1Py = kCoefficienteEspertoNullo;
  C2 = s.CoefficientiMinimi(DM87(s) ? 13 : 14);
  for (const int c : {15, 17, 18, 20, 22}) MinimoVerifica(s, c, C1Tx, C1Ty);
  for (const int c : {16, 19, 21, 23}) MinimoVerifica(s, c, C1Px, C1Py);
}

void ImpostaCParetiComplanariLocali(const Sessione& s, Vettore<float>& coeffPareti) {
  const bool dm87 = DM87(s);
  const TracciatoComplanare& taglio = dm87 ? kTaglioDM87 : kTaglioCircolare;
  const TracciatoComplanare& flessione = dm87 ? kFlessioneDM87 : kFlessioneCircolare;
  const int verificaTaglio = dm87 ? 20 : 22;
  const int verificaFlessione = dm87 ? 21 : 23;
  const int n = s.modello.NumPiani();
  Vettore<bool> pianiLetti(n);
  // Circ. 21745 reads both directions, D.M. 20.11.1987 direction X only.
  for (const char* lettera : {"X", "Y"}) {
    if (dm87 && lettera[0] == 'Y') break;
    for (int j = 1; j <= n; ++j)
      if (!s.modello.Piani(j).SenzaMuratura && s.VerificheAttive(j)(verificaTaglio))
        LeggiPianoComplanare(s, taglio, j, lettera, pianiLetti, coeffPareti);
    for (int j = 1; j <= n; ++j)
      if (!s.modello.Piani(j).SenzaMuratura && s.VerificheAttive(j)(verificaFlessione))
        LeggiPianoComplanare(s, flessione, j, lettera, pianiLetti, coeffPareti);
  }
}

void ImpostaCParetiOrtogonali(const Sessione& s, Vettore<float>& coeffPareti) {
  const bool dm87 = DM87(s);
  const char* codice = dm87 ? "31" : "32";
  const int voci = dm87 ? RigaParetiVincolateDM87::Riga::Voci : RigaParetiVincolateCircolare::Riga::Voci;
  for (int j = 1; j <= s.modello.NumPiani(); ++j) {
    const Piano& piano = s.modello.Piani(j);
    for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) coeffPareti(i) = kCoefficienteEspertoNullo;
    GruppoPiano g(s, codice, j);
    if (g.Vuoto()) continue;
    g.Riga();
    for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
      if (!g.ElementoConRisultati()) continue;
      const float c5 = g.Voce(voci, voci);
      const float c6 = g.Voce(voci, voci);
      coeffPareti(i) = CalcolaMinimo(c5, c6);
    }
  }
}

}  // namespace rasolt
