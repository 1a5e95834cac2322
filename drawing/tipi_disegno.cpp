/*
 * Keeps the drawing type code of a window in step with the results, the calculation options and
 * the representation chosen, and builds the window's title from it. ControllaTipoDisegno replaces
 * codes that cannot be drawn with plain material drawings, while AdeguaTipoDisegno turns a code
 * into the variant that the option flags ask for. Codes are passed by reference and changed in
 * place, and the option groups, the floor and the limit state letter in the project are rewritten
 * along with them. FinestraGraficaAttiva must already name the window the code belongs to, because
 * the floor and the 2D or 3D restrictions depend on it.
 */
#include "drawing/tipi_disegno.h"

#include <initializer_list>

#include "analysis/comuni/direzioni.h"
#include "model/allineamenti_calcolo.h"
#include "model/opzioni_calcolo.h"
#include "model/opzioni_disegno.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// The position in kTipi is the code itself, so unnamed codes keep an empty row; dropping one would
// shift the names after it. base is the check a drawing is derived from: 27 to 31 are different
// views of 17.
struct VoceTipo {
  const char* nome;
  int16_t base;
};

// Codes 1..87 (index 0 unused); the codes without a name are never drawn.
constexpr VoceTipo kTipi[kNumTipiDisegno + 1] = {
    {"", 0},
    {"Tens. Compress.", 1},
    {"", 0},
    {"Statica Fond.", 3},
    {"Ribalt. Statica", 4},
    {"", 0},
    {"Compress. D.M.'87", 6},
    {"PressoFless. D.M.'87", 7},
    {"Taglio D.M.'87", 8},
    {"", 0},
    {"", 0},
    {"Sismica Fond.", 11},
    {"Ribalt. Sismica", 12},
    {"Ortog.Press.D.M.'87", 13},
    {"Ortog.Press.Circ.21745", 14},
    {"Compl.Rig.Taglio D.M.'87", 15},
    {"Compl.Rig.Press.D.M.'87", 16},
    {"Por", 17},
    {"PorFlex", 18},
    {"Compl.Rig.Press.Circ.21745", 19},
    {"Compl.Def.Taglio D.M.'87", 20},
    {"Compl.Def.Press.D.M.'87", 21},
    {"Compl.Def.Taglio Circ.21745", 22},
    {"Compl.Def.Press.Circ.21745", 23},
    {"VeT", 24},
    {"P.Arm.Taglio", 25},
    {"P.Arm.PressoFl.", 26},
    {"Por Forze e Coeff.", 17},
    {"Por Diagr.(F,Sp)", 17},
    {"Por Dominio Resist.", 17},
    {"Por Deformata", 17},
    {"Por Lesioni ", 17},
    {"PorFlex Forze e Coeff.", 18},
    {"PorFlex Diagr.(F,Sp)", 18},
    {"PorFlex Dominio Resist.", 18},
    {"PorFlex Deformata", 18},
    {"PorFlex Lesioni ", 18},
    {"Por/PorFlex Diagr.(F,Sp)", 18},
    {"Pareti (Resistenza a Taglio)", 38},
    {"Pareti (Snellezza H/L)", 39},
    {"Pareti (Tipologia)", 40},
    {"Pareti (Materiali)", 41},
    {"Fondazioni (Materiali)", 42},
    {"Pareti (Allineamenti)", 43},
    {"Fondazioni (Allineamenti)", 44},
    {"Def.'81 Forze e Coeff.", 22},
    {"Rig.'87 Forze e Coeff.", 15},
    {"Def.'87 Forze e Coeff.", 20},
    {"Vento Forze", 8},
    {"P.Arm. Forze e Coeff.", 25},
    {"Def.'81 Deformata", 22},
    {"Rig.'87 Deformata", 15},
    {"Def.'87 Deformata", 20},
    {"", 0},
    {"P.Arm. Deformata", 25},
    {"Def.'81 Lesioni ", 22},
    {"Rig.'87 Lesioni ", 15},
    {"Def.'87 Lesioni ", 20},
    {"Def.'81 Dominio Resist.", 22},
    {"Rig.'87 Dominio Resist.", 15},
    {"Def.'87 Dominio Resist.", 20},
    // 61..69: the checks 13, 14, 15, 16, 19, 20, 21, 22, 23 drawn by each wall's coefficient C.
    {"Ortog.Press.D.M.'87", 13},
    {"Ortog.Press.Circ.21745", 14},
    {"Compl.Rig.Taglio D.M.'87", 15},
    {"Compl.Rig.Press.D.M.'87", 16},
    {"Compl.Rig.Press.Circ.21745", 19},
    {"Compl.Def.Taglio D.M.'87", 20},
    {"Compl.Def.Press.D.M.'87", 21},
    {"Compl.Def.Taglio Circ.21745", 22},
    {"Compl.Def.Press.Circ.21745", 23},
    {"", 0},
    {"", 0},
    {"Taglio D.M.'87 Rigidezze", 8},
    {"Rig.'87 Rigidezze", 15},
    {"", 0},
    {"", 0},
    {"Por Rigidezze", 17},
    {"PorFlex Rigidezze", 18},
    {"P.Arm. Rigidezze", 25},
    {"", 0},
    {"Rig.'87 Spostamenti", 15},
    {"Def.'87 Spostamenti", 20},
    {"Def.'81 Spostamenti", 22},
    {"Por Spostamenti", 17},
    {"PorFlex Spostamenti", 18},
    {"P.Arm. Spostamenti", 25},
    {"Sistema Esperto", 86},
    {"Fondazioni (Tipologia)", 87},
};

// Sets the group so that only option `v` is on.
template <class V>
void Solo(V& gruppo, int v) {
  ImpostaGruppo(gruppo, v);
}

// The representation is reset: all off, "walls / limit state" on.
void AzzeraRappresentazione(OpzioniDisegnoProgetto& o) { Solo(o.OpzioniRappresentazione, 1); }

// Some floor 1..N is rigid (or not rigid) and some floor has in-plane bending on.
bool PianoRigido(const ProgettoSessione& s, bool rigido) {
  // A building with mixed floors answers true for both values of rigido, so the rigid and the
  // deformable families can be available together. Floor 0 is not looked at.
  for (int p = 1; p <= s.modello.NumPiani() && p <= s.modello.Piani.Fine(); ++p)
    if (s.modello.Piani(p).PianoRigido == rigido) return true;
  return false;
}
bool PressoflessioneComplanare(const ProgettoSessione& s) {
  for (int p = 1; p <= s.modello.NumPiani() && p <= s.modello.Piani.Fine(); ++p)
    if (s.modello.Piani(p).PressoflessioneComplanare) return true;
  return false;
}

// Steps 1 and 2 of the validation: results available and calculation options.
void ControllaRisultatiEOpzioni(const ProgettoSessione& s, int16_t& t) {
  // Codes 41 and 42 are the fallbacks because they show materials and need no results; foundation
  // types fall to 42 so that they stay foundation drawings. Codes 38..44 and 87 pass through the
  // empty branch for the same reason, 86 needs both sets of results, and the codes left over need
  // the seismic ones.
  if (In(t, {1, 4, 6, 7, 8, 48, 72})) {
    if (s.RisultatiStaticaNonValidi) t = 41;
  } else if (t == 3) {
    if (s.RisultatiStaticaNonValidi) t = 42;
  } else if (t == 11) {
    if (s.RisultatiSismicaNonValidi) t = 42;
  } else if (Tra(t, 38, 44) || t == 87) {
  } else if (t == 86) {
    if (s.RisultatiStaticaNonValidi || s.RisultatiSismicaNonValidi) t = 41;
  } else if (s.RisultatiSismicaNonValidi) {
    t = 41;
  }

  const auto& opz = s.OpzioniCalcolo;
  // The second chain splits the floor checks by two questions, rigid or deformable floors and dm87
  // on or off. A fallback already set above matches none of its lists and stays.
  const bool dm87 = opz(kOpzioneNormaDM87);
  const bool ortogonali = opz(kOpzioneOrtogonaliFuoriSetti) || opz(kOpzioneOrtogonaliInSetti);
  const bool flessione = PressoflessioneComplanare(s);
  if (In(t, {6, 7, 8, 48, 72})) {
    if (!s.modello.Edificio.Nuovo && opz(kOpzioneTrascurabilitaDM87)) t = 41;
  } else if (In(t, {13, 61})) {
    if (!(ortogonali && dm87)) t = 41;
  } else if (In(t, {14, 62})) {
    if (!(ortogonali && !dm87)) t = 41;
  } else if (In(t, {15, 16, 46, 51, 56, 59, 63, 64, 73, 80})) {
    // The in-plane bending types have one more condition: 16 with a rigid floor and dm87 on still
    // becomes 41 when no floor has PressoflessioneComplanare.
    if (!(PianoRigido(s, true) && dm87) || (In(t, {16, 64}) && !flessione)) t = 41;
  } else if (In(t, {17, 18, 19, 24, 65, 76, 77, 83, 84}) || Tra(t, 27, 37)) {
    if (!(PianoRigido(s, true) && !dm87) || (In(t, {19, 65}) && !flessione)) t = 41;
  } else if (In(t, {20, 21, 47, 52, 57, 60, 66, 67, 81})) {
    if (!(PianoRigido(s, false) && dm87) || (In(t, {21, 67}) && !flessione)) t = 41;
  } else if (In(t, {22, 23, 45, 50, 55, 58, 68, 69, 82})) {
    if (!(PianoRigido(s, false) && !dm87) || (In(t, {23, 69}) && !flessione)) t = 41;
  }
}

// Step 3: the checks run for the whole building.
void ControllaVerificheEseguite(const ProgettoSessione& s, int16_t& t) {
  // Row 0 of the active checks stands for the whole building, not for the foundation floor.
  const auto attiva = [&s](int k) { return VerificaAttivaSuPiano(s, 0, k); };
  bool ok = true;
  // Up to 26 the type code is also the check number; the later codes are led back to the check
  // they draw. Codes found in no branch, such as 41 and 42, keep ok true.
  if (Tra(t, 1, 26)) ok = attiva(t);
  else if (In(t, {27, 28, 29, 30, 31, 76, 83})) ok = attiva(17);
  else if (In(t, {32, 33, 34, 35, 36, 37, 77, 84})) ok = attiva(17) || attiva(18);
  else if (In(t, {45, 50, 55, 58, 68, 82})) ok = attiva(22);
  else if (In(t, {46, 51, 56, 59, 63, 73, 80})) ok = attiva(15);
  else if (In(t, {47, 52, 57, 60, 66, 81})) ok = attiva(20);
  else if (In(t, {48, 72})) ok = attiva(8);
  else if (In(t, {49, 54, 78, 85})) ok = attiva(25);
  else if (t == 64) ok = attiva(16);
  else if (t == 65) ok = attiva(19);
  else if (t == 67) ok = attiva(21);
  else if (t == 69) ok = attiva(23);
  if (!ok) t = 41;
}

// The family of a rigid or deformable floor check: forces, walls (or the values variant),
// deformed shape or displacements, cracks, resistance domain, and which of them take the check
// limit state.
struct FamigliaPiani {
  // Filled by position in the braces of AdeguaTipoDisegno, so the field order must not change: in
  // {46, 15, 63, 51, 80, 56, 59} the first is forces and the last the domain.
  int16_t forze, pareti, valori, deformata, spostamenti, lesioni, dominio;
};

void AdeguaFamigliaPiani(ProgettoSessione& s, int16_t& t, const FamigliaPiani& f) {
  OpzioniDisegnoProgetto& o = s.Disegno;
  // Representation 4, the curve, does not exist for these checks: it is treated as walls, and the
  // option is moved to 1 so that the flags agree with the drawing. An index outside 0..5 leaves t
  // as it is.
  const int r = OpzioneImpostata(o.OpzioniRappresentazione);
  if (r == 0) t = f.forze;
  else if (r == 1 || r == 4) {
    Solo(o.OpzioniRappresentazione, 1);
    t = o.RappresentaValori ? f.valori : f.pareti;
  } else if (r == 2) t = o.DisegnaDeformata ? f.deformata : f.spostamenti;
  else if (r == 3) t = f.lesioni;
  else if (r == 5) t = f.dominio;
  // These four views exist for the check limit state, so the user's choice is overwritten; the
  // wall and domain views leave it alone.
  if (In(t, {f.forze, f.deformata, f.lesioni, f.spostamenti})) ImpostaStatoLimiteVerifica(s);
}

// A type and its variant drawn by stiffness (or values): the variant while the flag is on.
void Variante(int16_t& t, int16_t base, int16_t variante, bool attiva) {
  // Works in both directions and leaves other codes untouched: with 15 and 73, the flag on turns
  // 15 into 73 and off turns 73 into 15. Repeating the call changes nothing more.
  if (t == base && attiva) t = variante;
  else if (t == variante && !attiva) t = base;
}

// The family of the Por or PorFlex method: forces, walls, deformed shape or displacements,
// cracks, curve (or both methods' curves), resistance domain, and the stiffness variant.
struct FamigliaMetodo {
  // Also filled by position, in the order forces, walls, deformed shape, displacements, cracks,
  // curve, domain, stiffness.
  int16_t forze, pareti, deformata, spostamenti, lesioni, curva, dominio, rigidezze;
};

void AdeguaFamigliaMetodo(ProgettoSessione& s, int16_t& t, const FamigliaMetodo& f) {
  const OpzioniDisegnoProgetto& o = s.Disegno;
  // With both methods asked for, the curve is 37 whichever family the code came from; a Por
  // drawing then belongs to the PorFlex group at the next call, and returns to 33 there if the
  // flag is switched off.
  const int r = OpzioneImpostata(o.OpzioniRappresentazione);
  if (r == 0) t = f.forze;
  else if (r == 1) t = f.pareti;
  else if (r == 2) t = o.DisegnaDeformata ? f.deformata : f.spostamenti;
  else if (r == 3) t = f.lesioni;
  else if (r == 4) t = o.EntrambiMetodi ? 37 : f.curva;
  else if (r == 5) t = f.dominio;
  if (t == f.deformata || t == f.spostamenti) ImpostaStatoLimiteVerifica(s);
  // Must follow the choice by representation, since that always yields the plain walls code. For
  // Por with walls chosen and the stiffness flag on, t goes to 17 and then to 76.
  Variante(t, f.pareti, f.rigidezze, o.RappresentaRigidezze);
}

}  // namespace

// An unknown code gives an empty string, not null, so the title can be built from it directly.
const char* NomeTipoDisegno(int16_t tipo) { return tipo >= 1 && tipo <= kNumTipiDisegno ? kTipi[tipo].nome : ""; }

int16_t TipoDisegnoBase(int16_t tipo) { return tipo >= 1 && tipo <= kNumTipiDisegno ? kTipi[tipo].base : 0; }

GruppoDisegno GruppoDi(int16_t tipo) {
  // Codes that are neither floor-force diagrams nor curves count as pictures, unknown ones
  // included.
  if (In(tipo, {27, 32}) || Tra(tipo, 45, 49)) return GruppoDisegno::DiagrammaForze;
  if (In(tipo, {28, 33, 37})) return GruppoDisegno::Curva;
  return GruppoDisegno::Immagine;
}

bool TipoDiFondazione(int16_t tipo) { return In(tipo, {3, 11, 42, 44, 87}); }

// Gives the stored setting itself, so an assignment changes the project. A window number other
// than kFinestra3D means the 2D window.
int16_t& TipoFinestra(ProgettoSessione& s, int16_t finestra) {
  return finestra == kFinestra3D ? s.Disegno.TipoDisegno3D : s.Disegno.TipoDisegno2D;
}

int16_t& PianoFinestra(ProgettoSessione& s, int16_t finestra) {
  return finestra == kFinestra3D ? s.PianoGrafica3D : s.PianoGrafica2D;
}

// A floor or check outside the stored range counts as not run, so callers may pass codes without
// testing them first.
bool VerificaAttivaSuPiano(const ProgettoSessione& s, int piano, int k) {
  const auto& v = s.VerificheAttive;
  if (piano < v.Inizio() || piano > v.Fine()) return false;
  const auto& riga = v(piano);
  return k >= riga.Inizio() && k <= riga.Fine() && riga(k);
}

void ControllaTipoDisegno(ProgettoSessione& s) {
  int16_t* tipi[] = {&s.Disegno.TipoDisegno2D, &s.Disegno.TipoDisegno3D};
  for (int16_t* t : tipi) ControllaRisultatiEOpzioni(s, *t);
  // The second pass works on the codes the first one left, so a type already sent back to 41 or 42
  // is not rejected again.
  for (int16_t* t : tipi) ControllaVerificheEseguite(s, *t);
}

void AdeguaTipoDisegno(ProgettoSessione& s, StatoDisegno& d, int16_t& t) {
  OpzioniDisegnoProgetto& o = s.Disegno;
  int16_t& piano = PianoFinestra(s, d.FinestraGraficaAttiva);
  // Foundation types are drawn on floor 0 alone, and the others cannot stay there. Changing from
  // 42 to 41 therefore moves the window from floor 0 to floor 1.
  if (TipoDiFondazione(t)) piano = 0;
  else if (piano == 0) piano = 1;
  ImpostaLetteraStatoLimite(s);
  // 70 and 71 have no row in the name table and are folded into 13 and 14 first, so that the
  // branches below can still turn them into 61 and 62.
  if (t == 70) t = 13;
  if (t == 71) t = 14;
  if (o.OpzioniOrtogonali(1)) {
    o.OpzioniOrtogonali(0) = true;
    o.OpzioniOrtogonali(1) = false;
  }

  const int r = OpzioneImpostata(o.OpzioniRappresentazione);
  if (In(t, {13, 61})) {
    t = o.RappresentaValori ? 61 : 13;
  } else if (In(t, {14, 62})) {
    t = o.RappresentaValori ? 62 : 14;
  } else if (In(t, {17, 27, 28, 29, 30, 31, 76, 83})) {
    AdeguaFamigliaMetodo(s, t, {27, 17, 30, 83, 31, 28, 29, 76});
  } else if (In(t, {18, 32, 33, 34, 35, 36, 37, 77, 84})) {
    // PorFlex drawings do not use limit states 0 and 1. If switching them off leaves none on,
    // state 2 and its letter are set together.
    o.OpzioniStatoLimite(0) = false;
    o.OpzioniStatoLimite(1) = false;
    if (!o.OpzioniStatoLimite(2) && !o.OpzioniStatoLimite(3) && !o.OpzioniStatoLimite(4)) {
      o.OpzioniStatoLimite(2) = true;
      o.LetteraStatoLimite = "U";
    }
    AdeguaFamigliaMetodo(s, t, {32, 18, 35, 84, 36, 33, 34, 77});
  } else if (In(t, {8, 48, 72})) {
    // These types have two representations, forces and walls. Any other choice is reset to walls,
    // and the stiffness variant then applies to 8 but not to 48.
    if (r == 0) {
      t = 48;
    } else if (r >= 1) {
      AzzeraRappresentazione(o);
      t = 8;
    }
    Variante(t, 8, 72, o.RappresentaRigidezze);
  } else if (In(t, {15, 46, 51, 56, 59, 63, 73, 80})) {
    // A type 51 with cracks chosen becomes 56, for example. The stiffness step comes afterwards
    // and affects just the plain walls code 15.
    AdeguaFamigliaPiani(s, t, {46, 15, 63, 51, 80, 56, 59});
    Variante(t, 15, 73, o.RappresentaRigidezze);
  } else if (In(t, {20, 47, 52, 57, 60, 66, 81})) {
    AdeguaFamigliaPiani(s, t, {47, 20, 66, 52, 81, 57, 60});
  } else if (In(t, {22, 45, 50, 55, 58, 68, 82})) {
    AdeguaFamigliaPiani(s, t, {45, 22, 68, 50, 82, 55, 58});
  } else if (In(t, {16, 64, 19, 65, 21, 67, 23, 69})) {
    static constexpr int16_t kCoppie[][2] = {{16, 64}, {19, 65}, {21, 67}, {23, 69}};
    for (const auto& c : kCoppie) Variante(t, c[0], c[1], o.RappresentaValori);
  } else if (t == 24) {
    AzzeraRappresentazione(o);
  } else if (In(t, {25, 49, 54, 78, 85})) {
    if (r == 0) {
      t = 49;
    } else if (In(r, {1, 3, 4, 5})) {
      AzzeraRappresentazione(o);
      t = 25;
    } else if (r == 2) {
      t = o.DisegnaDeformata ? 54 : 85;
    }
    if (t != 49) ImpostaStatoLimiteVerifica(s);
    if (t == 49 && s.modello.Edificio.MuraturaOrdinaria) {
      // The forces diagram of the analysis that was run; the last that applies wins.
      static constexpr int16_t kDiagrammi[][2] = {{22, 45}, {20, 47}, {15, 46}, {18, 32}, {17, 27}};
      // With checks 20 and 15 both active, t goes from 49 to 47 and then to 46, where it stays. If
      // none of the five is active it remains 49.
      for (const auto& c : kDiagrammi)
        if (VerificaAttivaSuPiano(s, 0, c[0])) t = c[1];
    }
    Variante(t, 25, 78, o.RappresentaRigidezze);
  }

  static constexpr int16_t kRestrizioni[][2] = {{29, 17}, {34, 18}, {58, 22}, {59, 15}, {60, 20}};
  static constexpr int16_t kLesioni[][2] = {{31, 17}, {36, 18}, {55, 22}, {56, 15}, {57, 20}};
  if (d.FinestraGraficaAttiva == kFinestra3D) {
    // The 3D window has no resistance domain, so such a type returns to the walls of its base
    // check: 59 becomes 15. The representation is reset too, otherwise the next call would choose
    // the domain again.
    for (const auto& c : kRestrizioni)
      if (t == c[0]) {
        t = c[1];
        AzzeraRappresentazione(o);
        o.TipoDisegno3D = t;
        break;
      }
    if (In(t, {31, 36, 55, 56, 57})) {
      o.OpzioniDisegno(31) = false;
      // Cracks in 3D are shown for limit states 2 and 4. The others are switched off, and 4 with
      // its letter is the default when neither is on.
      o.OpzioniStatoLimite(0) = o.OpzioniStatoLimite(1) = o.OpzioniStatoLimite(3) = false;
      if (!o.OpzioniStatoLimite(2) && !o.OpzioniStatoLimite(4)) {
        o.OpzioniStatoLimite(4) = true;
        o.LetteraStatoLimite = "V";
      }
    }
  } else {
    // The reverse restriction: crack views belong to the 3D window, so in 2D 56 goes back to 15.
    for (const auto& c : kLesioni)
      if (t == c[0]) {
        t = c[1];
        AzzeraRappresentazione(o);
        o.TipoDisegno2D = t;
        break;
      }
  }

  if (o.OpzioniDisegno(7) || o.OpzioniDisegno(10)) ElaboraAllineamenti(s.modello);
  // Line widths are derived from options 27 and 34, so a value set elsewhere is replaced here.
  d.Finestra2D.SpessoreLinee = o.OpzioniDisegno(27) ? 2 : 1;
  d.Finestra3D.SpessoreLinee = o.OpzioniDisegno(34) ? 2 : 1;
  d.VersoDirezione = 1;
}

void ImpostaTipoDisegnoPiano(ProgettoSessione& s, StatoDisegno& d, int16_t piano, int16_t& tipo) {
  const auto& piani = s.modello.Piani;
  if (piano >= piani.Inizio() && piano <= piani.Fine() && piani(piano).SenzaMuratura) {
    tipo = 25;
  } else {
    // The first active check in this order wins: with 17 and 22 both active on the floor the type
    // is 17. If none is active the incoming type is kept. A floor without masonry always starts
    // from 25, and AdeguaTipoDisegno may still turn the choice into a variant.
    for (int16_t k : {15, 17, 18, 20, 22, 24})
      if (VerificaAttivaSuPiano(s, piano, k)) {
        tipo = k;
        break;
      }
  }
  AdeguaTipoDisegno(s, d, tipo);
}

void AdeguaCombinazioneCarico(ProgettoSessione& s, int16_t t) {
  // Moves the combination into the range the type accepts: up to 3 for 4 and 6, up to 4 for 7, 8,
  // 48 and 72, and from 5 upwards for the long list. Going from 13 to 7 turns 5 into 0, and going
  // back turns it into 5 again.
  int16_t& c = s.Disegno.CombinazioneCarico;
  if (In(t, {4, 6})) {
    if (c > 3) c = 0;
  } else if (In(t, {7, 8, 48, 72})) {
    if (c > 4) c = 0;
  } else if (Tra(t, 12, 37) || Tra(t, 45, 47) || Tra(t, 49, 69) || Tra(t, 73, 78) || Tra(t, 80, 85)) {
    if (c < 5) c = 5;
  }
}

void ImpostaLetteraStatoLimite(ProgettoSessione& s) {
  OpzioniDisegnoProgetto& o = s.Disegno;
  // When several limit states are on, the letter follows the highest one. The qualified call below
  // goes to the overload taking the letter and the index, not back to this method.
  int alto = -1;
  for (int i = 0; i <= 4; ++i)
    if (o.OpzioniStatoLimite(i)) alto = i;
  if (alto < 0) o.LetteraStatoLimite = "E";
  else rasolt::ImpostaLetteraStatoLimite(o.LetteraStatoLimite, alto);
}

void ImpostaStatoLimiteVerifica(ProgettoSessione& s) {
  Solo(s.Disegno.OpzioniStatoLimite, 4);
  s.Disegno.LetteraStatoLimite = "V";
}

void ControllaCambioGruppo(StatoDisegno& d, int16_t tipoNuovo, int16_t tipoVecchio) {
  // Assigned both ways, so a change within a group also clears an earlier request. From 17 to 28
  // the view is refitted, from 17 to 15 it is not.
  d.RiadattaVista = GruppoDi(tipoNuovo) != GruppoDi(tipoVecchio);
}

void ImpostaTitoloDisegno(Sessione& s, StatoDisegno& d, int16_t t) {
  const OpzioniDisegnoProgetto& o = s.Disegno;
  const float angolo = s.ParametriCalcolo(kParametroAngolo);
  // The labels are set before the title because it reads them back further down. An angle of 30
  // gives 30 for X and 120 for Y.
  d.EtichetteDirezioni(-1) = Testo(angolo);
  d.EtichetteDirezioni(0) = Testo(static_cast<float>(angolo + 90));

  std::string titolo = NomeTipoDisegno(t);
  static constexpr const char* kStatiVerifica[] = {" Elast.", " Fess.", " Ult.", " Coll.1ªpar.", " Verif."};
  static constexpr const char* kStatiLimite[] = {" SLE", " SLF", " SLU", " SLC", " SLV"};
  // Types outside both lists have no limit state in the title; the null pointer then stops the
  // loop at once. If more than one state is on, each adds its suffix.
  const char* const* stati = t == 17 || t == 18                                    ? kStatiVerifica
                             : In(t, {27, 30, 31, 32, 35, 36, 76, 77, 83, 84}) ? kStatiLimite
                                                                                : nullptr;
  for (int i = 0; stati && i <= 4; ++i)
    if (o.OpzioniStatoLimite(i)) titolo += stati[i];
  const int16_t piano = PianoFinestra(s, d.FinestraGraficaAttiva);
  // Force diagrams show all the floors together, so they carry no floor number; floor 0 has none
  // either.
  if (!(In(t, {27, 32}) || Tra(t, 45, 49)) && piano > 0) titolo += " p." + Testo(piano) + "°";

  if (t == 11) {
    const bool piu = d.VersoDirezione == 1;
    int x;
    if (o.DirezioneSismicaX) {
      titolo += piu ? " : + Csi" : " : - Csi";
      // x is the offset from the principal axis angle to the direction named in brackets. With an
      // angle of 12.7 and + Csi the sum is 192.7, and Int leaves 192.
      x = piu ? 180 : 0;
    } else {
      titolo += piu ? " : + Eta" : " : - Eta";
      x = piu ? 270 : 90;
    }
    const double a = d.ValoriGlobali.AngoloAssiPrincipali;
    titolo += " [" + DescriviDirezione(s, CInt(Int(a + x))) + "]";
  } else if (Tra(t, 15, 28) || Tra(t, 30, 33) || Tra(t, 35, 37) || Tra(t, 45, 57) || Tra(t, 63, 69) ||
             Tra(t, 73, 78) || Tra(t, 80, 85)) {
    const std::string& etichetta = d.EtichetteDirezioni(o.DirezioneSismicaX ? -1 : 0);
    titolo += " - " + etichetta + "° [" + DescriviDirezione(s, CInt(Val(etichetta))) + "]";
  }

  if (In(t, {4, 6, 7, 8}) || Tra(t, 12, 37) || Tra(t, 45, 85)) {
    // Combinations 5 and 6 are shown as 1 and 2 again, so 0 and 5 both read "Comb.1". An index
    // outside 0..6 leaves the word without a number.
    static constexpr const char* kCombinazioni[] = {"1", "2", "A", "B", "C", "1", "2"};
    titolo += " - Comb.";
    if (o.CombinazioneCarico >= 0 && o.CombinazioneCarico <= 6) titolo += kCombinazioni[o.CombinazioneCarico];
  }
  d.TitoloDisegno = titolo;

  FinestraGrafica& f = d.FinestraCorrente();
  f.Didascalia = " " + titolo;
  if (!f.PrefissoTitolo.empty()) f.Didascalia += " [" + f.PrefissoTitolo + "]";
  if (d.GenerazioneAutomatica)
    s.UI().BarraDiStato("Generazione automatica disegno (" +
                            std::string(d.FinestraGraficaAttiva == kFinestra3D ? "3D" : "2D") + "): " + titolo,
                        Colore::Nero, Colore::GialloChiaro, false);
}

}  // namespace rasolt
