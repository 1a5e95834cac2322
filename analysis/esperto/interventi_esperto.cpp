/*
 * Applies a proposal to the session's model or options and undoes it again. Both directions split
 * the same way: wall 0 goes to the global functions, any other wall number to the wall functions,
 * and the kind then picks the case. ValoriSalvati is the only link between the two, so an undo
 * needs the same proposal and the record that its own application filled. A trial applies,
 * analyses and undoes; an adopted proposal stays applied, and ScartaProposte then reads the
 * changed wall to drop candidates that have lost their purpose.
 */
#include "analysis/esperto/interventi_esperto.h"

#include <string>
#include <utility>

#include "model/geometria_elemento.h"
#include "model/opzioni_calcolo.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "platform/errori.h"

namespace rasolt {

namespace {

// The calculation options a global kind 1..8 sets, with their new values.
std::vector<std::pair<int, bool>> OpzioniDelTipo(int tipo) {
  switch (tipo) {
    case 1:  // floor masses by mean bands
      return {{kOpzioneMassePianiCompleti, false}, {kOpzioneMasseFasceMedieB, true}, {kOpzioneMasseFasceMedieC, false}};
    case 2:  // shear checks at mid-height
      return {{kOpzioneSezioneSommita, false}, {kOpzioneSezioneMezzeria, true}, {kOpzioneSezioneBase, false}};
    case 3:  // 1.0 on the ultimate shear
      return {{kOpzioneMoltiplicatore09, false}};
    case 4:  // beyond the first wall's collapse
      return {{kOpzioneCollassoPrimaParete, false}};
    case 5:  // transverse stiffness
      return {{kOpzioneRigidezzaTrasversale, true}};
    case 6:  // concrete and steel elements
      return {{kOpzioneElementiCaAcciaio, true}};
    case 7:  // partly tensile in-plane bending
      return {{kOpzioneInteramenteReagente, false}};
    case 8:  // slender walls limited
      return {{kOpzioneSoloSnelle, true}};
    default: return {};
  }
}

[[noreturn]] void TipoSconosciuto(const PropostaEsperto& p) {
  throw ErroreRunTime(ErrIndice, std::to_string(p.tipo));
}

void ApplicaGlobale(ProgettoSessione& s, const PropostaEsperto& p, ValoriSalvati& v) {
  Modello& m = s.modello;
  const int n = m.NumPiani();
  // Kinds 1 to 8 differ only in their option table, so one loop serves them all. Kind 2, for
  // example, saves and sets three options, kind 3 a single one.
  if (p.tipo >= 1 && p.tipo <= 8) {
    for (auto [opzione, valore] : OpzioniDelTipo(p.tipo)) {
      // The old value must be saved before the next line overwrites it, paired with its option
      // number so the undo needs no table.
      v.opzioni.emplace_back(opzione, s.OpzioniCalcolo(opzione));
      s.OpzioniCalcolo(opzione) = valore;
    }
    return;
  }
  switch (p.tipo) {
    case 9:
    case 10:
      for (int f = 1; f <= n; ++f) {
        Piano& piano = m.Piani(f);
        bool& flag = p.tipo == 9 ? piano.PianoRigido : piano.PressoflessioneComplanare;
        // One flag is pushed per floor, starting from floor 1, so position f - 1 belongs to floor
        // f when the undo reads them back.
        v.flagPiani.push_back(flag);
        flag = p.tipo == 9;
      }
      return;
    case 11:
      // Two-way slabs at 20 % in place of the one-way ones "M" of the floors above the foundations.
      for (int f = 1; f <= n; ++f)
        for (int i = m.Piani(f).PrimoSolaio; i <= m.Piani(f).UltimoSolaio; ++i) {
          Solaio& solaio = m.Solai(i);
          if (solaio.Schema != 'M') continue;
          // The whole slab is kept with its index, since three of its fields change. Slabs of
          // another scheme are neither saved nor touched, so the undo writes back just the
          // converted ones.
          v.solai.emplace_back(i, solaio);
          solaio.Schema = 'D';
          solaio.PercentualeSchemaD = 20;
          solaio.HImposta = 0;
        }
      return;
    default:
      TipoSconosciuto(p);
  }
}

void RipristinaGlobale(ProgettoSessione& s, const PropostaEsperto& p, const ValoriSalvati& v) {
  Modello& m = s.modello;
  if (p.tipo >= 1 && p.tipo <= 8) {
    for (auto [opzione, valore] : v.opzioni) s.OpzioniCalcolo(opzione) = valore;
    return;
  }
  switch (p.tipo) {
    case 9:
    case 10:
      // The loop runs over the flags saved, not over the model's floors: an empty record restores
      // nothing.
      for (int f = 1; f <= static_cast<int>(v.flagPiani.size()); ++f) {
        Piano& piano = m.Piani(f);
        (p.tipo == 9 ? piano.PianoRigido : piano.PressoflessioneComplanare) = v.flagPiani[f - 1];
      }
      return;
    case 11:
      for (const auto& [i, solaio] : v.solai) m.Solai(i) = solaio;
      return;
    default:
      TipoSconosciuto(p);
  }
}

// The values kinds 3 and 4 change, in the units of existing buildings (t/m²).
void ImpostaMateriale(Parete& w, float tau, float compressione, float trazione) {
  w.ResistenzaTaglio = tau;
  w.ResistenzaCompressione = compressione;
  // Both moduli follow from the shear strength: tau 11 gives a shear modulus of 12100 and an
  // elastic modulus of 72600, tau 18 gives 19800 and 118800.
  w.ModuloTaglio = 1100 * tau;
  w.ModuloElastico = 6 * w.ModuloTaglio;
  w.ResistenzaTrazione = trazione;
}

// The one wall value kinds 5 to 9 change, with the new value of the intervention record.
std::pair<float*, float> ValoreDelTipo(Parete& w, const Intervento& i, int tipo) {
  // Applying and undoing both find the field through this table, so they cannot disagree on which
  // one a kind changes. The null pointer marks a kind without a field, and callers must test it
  // before use.
  switch (tipo) {
    case 5: return {&w.Duttilita, i.Duttilita};
    case 6: return {&w.Spo, i.Spo};
    case 7: return {&w.Spv, i.Spv};
    case 8: return {&w.AzioneOrtogonale, i.AzioneOrtogonale};
    case 9: return {&w.HCalcolo, i.HCalcolo};
    default: return {nullptr, 0};
  }
}

void ApplicaParete(Sessione& s, const PropostaEsperto& p, ValoriSalvati& v) {
  Modello& m = s.modello;
  Parete& w = m.Pareti(p.parete);
  const Intervento& i = m.Interventi(p.parete);
  switch (p.tipo) {
    case 1:
      // The copy must come before the thickness and the geometry update, because the undo relies
      // on it alone and recomputes nothing.
      v.parete = w;
      (w.Allineamento.find('X') != std::string::npos ? w.Ly : w.Lx) = i.Spessore;
      AggiornaGeometriaElemento(s, p.parete, true, true, false);
      return;
    case 2:
    case 3:
    case 4:
      // All six values are saved whichever of the three kinds runs, although kind 2 changes three
      // and kind 3 leaves the ductility alone. One undo can therefore serve them all.
      v.resistenzaTaglio = w.ResistenzaTaglio;
      v.resistenzaCompressione = w.ResistenzaCompressione;
      v.duttilita = w.Duttilita;
      v.moduloTaglio = w.ModuloTaglio;
      v.moduloElastico = w.ModuloElastico;
      v.resistenzaTrazione = w.ResistenzaTrazione;
      if (p.tipo == 2) {
        w.ResistenzaTaglio = i.ResistenzaTaglio;
        w.ModuloTaglio = 1100 * w.ResistenzaTaglio;
        w.ModuloElastico = 6 * w.ModuloTaglio;
      } else if (p.tipo == 3) {
        ImpostaMateriale(w, 11, 300, 11);
      } else {
        ImpostaMateriale(w, 18, 500, 18);
        w.Duttilita = 2;
      }
      return;
    case 10:
      // Nothing is saved here: the undo simply writes false, so it gives back the earlier state
      // only if the strips were not in effect before.
      m.Rinforzi(p.parete).Effettivo = true;
      return;
    default: {
      auto [valore, nuovo] = ValoreDelTipo(w, i, p.tipo);
      // The test comes before the field is read or written, so an unknown kind raises its error
      // with the wall unchanged.
      if (!valore) TipoSconosciuto(p);
      v.valore = *valore;
      *valore = nuovo;
    }
  }
}

void RipristinaParete(ProgettoSessione& s, const PropostaEsperto& p, const ValoriSalvati& v) {
  Modello& m = s.modello;
  Parete& w = m.Pareti(p.parete);
  switch (p.tipo) {
    case 1:
      // The copy holds the vertices as they were: rebuilding them from the rectangle could move
      // a vertex of a wall drawn by its polygon by a rounding.
      if (v.parete) w = *v.parete;
      return;
    case 2:
    case 3:
    case 4:
      w.ResistenzaTaglio = v.resistenzaTaglio;
      w.ResistenzaCompressione = v.resistenzaCompressione;
      w.Duttilita = v.duttilita;
      w.ModuloTaglio = v.moduloTaglio;
      w.ModuloElastico = v.moduloElastico;
      w.ResistenzaTrazione = v.resistenzaTrazione;
      return;
    case 10:
      m.Rinforzi(p.parete).Effettivo = false;
      return;
    default: {
      float* valore = ValoreDelTipo(w, m.Interventi(p.parete), p.tipo).first;
      if (!valore) TipoSconosciuto(p);
      *valore = v.valore;
    }
  }
}

}  // namespace

void ApplicaIntervento(Sessione& s, const PropostaEsperto& p, ValoriSalvati& salvati) {
  // The lists in the record are appended to, so entries left from an earlier proposal would
  // otherwise be restored together with this one's.
  salvati = ValoriSalvati{};
  // The same kind number means different things on the two sides: kind 9 makes the floors rigid
  // for wall 0, but sets HCalcolo for a wall.
  if (p.parete == 0)
    ApplicaGlobale(s, p, salvati);
  else
    ApplicaParete(s, p, salvati);
}

void RipristinaIntervento(ProgettoSessione& s, const PropostaEsperto& p, const ValoriSalvati& salvati) {
  if (p.parete == 0)
    RipristinaGlobale(s, p, salvati);
  else
    RipristinaParete(s, p, salvati);
}

std::vector<int> ScartaProposte(const ProgettoSessione& s, Vettore<PropostaEsperto>& proposte, int k, FaseRicerca fase) {
  const PropostaEsperto adottata = proposte(k);
  std::vector<int> scartate;
  // A global proposal drops nothing, and it must leave here because the lines below index the
  // model by wall.
  if (adottata.parete == 0) return scartate;
  // This is the strength after the proposal was applied, so the call must follow
  // ApplicaIntervento. If kind 2 has just set 15, phase 2 drops kind 3, which would give only 11,
  // and keeps kind 4, which gives 18.
  const float tau = s.modello.Pareti(adottata.parete).ResistenzaTaglio;
  const float tauProposta = s.modello.Interventi(adottata.parete).ResistenzaTaglio;
  const bool fase1 = fase == FaseRicerca::Complanare, fase2 = fase == FaseRicerca::PianiDeformabili;
  // Whether the adopted kind makes a candidate of the given kind of the same wall pointless.
  auto scarta = [&](int tipo) {
    switch (adottata.tipo) {
      case 2:
        if (fase1) return tipo == 3 || tipo == 4;
        if (fase2) return (tipo == 3 && tau >= 11) || (tipo == 4 && tau >= 18);
        return false;
      case 3:
        if (fase1) return tipo == 2 || tipo == 4;
        if (fase2) return tipo == 2 && tauProposta <= 11;
        return false;
      case 4:
        // Kinds 4 and 10 exclude each other in every phase, as the case of kind 10 shows from its
        // side. Kind 2 survives phase 2 only if its own strength is above 18.
        if (tipo == 3 || tipo == 10) return true;
        if (fase1) return tipo == 2;
        if (fase2) return tipo == 2 && tauProposta <= 18;
        return false;
      case 10:
        return tipo == 4;
      default:
        return false;
    }
  };
  for (int j = 1; j <= proposte.Fine(); ++j) {
    PropostaEsperto& p = proposte(j);
    // Only proposals that are still candidates are dropped and listed. The caller turns every
    // listed index back into a candidate when it rejects the step, so one dropped earlier or
    // already adopted must not appear.
    if (j == k || p.parete != adottata.parete || p.stato != StatoProposta::Candidata || !scarta(p.tipo)) continue;
    p.stato = StatoProposta::Scartata;
    scartate.push_back(j);
  }
  return scartate;
}

bool PianoRigidoParete(const ProgettoSessione& s, int parete) {
  const int f = TrovaPianoParete(s.modello, parete);
  // The range tests come first and stop the evaluation, so the floor is not read when the number
  // found lies outside the model's floors or the array's end.
  return f >= 1 && f <= s.modello.NumPiani() && f <= s.modello.Piani.Fine() && s.modello.Piani(f).PianoRigido;
}

}  // namespace rasolt
