/*
 * Prepares the proposals that the expert search works through. InizializzaInterventi copies each
 * wall's present values into its Intervento record, and ControllaInterventiPareti compares the
 * proposed values with those copies, so the copies must be current when it runs.
 * ControllaInterventiGlobali settles which global proposals are still open, and
 * ConfermaInterventiGlobali changes only those. ScriviProposteInterventi takes flags and states as
 * it finds them, without repeating the checks.
 */
#include "model/interventi.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/file_testo.h"

namespace rasolt {

// The order is shared: entry i goes with InterventiGlobali(i) and with entry i of
// CondizioniGiaPresenti, and is written to the proposals file as kind i + 1. Moving one entry
// means moving it in all of them.
const std::array<const char*, kNumInterventiGlobali> kDidascalieInterventiGlobali = {
    "Masse di piano: Fasce medie",
    "Sezione di calcolo per Verifiche a Taglio: A metà altezza",
    "Moltiplicatore 1.0 per Taglio Ultimo (anziché 0.9)",
    "Stato Limite Ultimo oltre il Collasso della prima parete",
    "Contributo Rigidezza Trasversale",
    "Contributo Elementi in C.a.-Acciaio",
    "PressoFless. Complanare: Parzialmente reagente a Trazione",
    "PressoFless. Complanare: Limitazione alle pareti Snelle",
    "Piani Rigidi",
    "Trascurabilità della PressoFlessione Complanare",
    "Solai Bidirezionali (20%)",
};

namespace {

// `tipo` has a meaning only together with `parete`: kind 10 with wall 0 is the tenth global
// proposal, while with wall 3 it is that wall's reinforcement.
struct Proposta {
  int16_t parete;
  int16_t tipo;
};

// The walls of floor k as they lie in Pareti (a range that points outside gives none).
template <class F>
void PerOgniParete(const Modello& m, int k, F&& f) {
  const Piano& p = m.Piani(k);
  // The bounds are cut to the array, so a partly wrong range visits only existing walls. Floor 0's
  // range 0..0 becomes 1..0 and visits none.
  const int prima = std::max<int>(p.PrimaParete, 1);
  const int ultima = std::min<int>(p.UltimaParete, m.NumPareti());
  for (int i = prima; i <= ultima; ++i) f(m.Pareti(i));
}

template <class F>
void PerOgniSolaio(const Modello& m, int k, F&& f) {
  const Piano& p = m.Piani(k);
  const int primo = std::max<int>(p.PrimoSolaio, 1);
  const int ultimo = std::min<int>(p.UltimoSolaio, m.NumSolai());
  for (int i = primo; i <= ultimo; ++i) f(m.Solai(i));
}

// Whether each global proposal is already so in the options or the data (state 2).
std::array<bool, kNumInterventiGlobali> CondizioniGiaPresenti(const ProgettoSessione& s) {
  const Modello& m = s.modello;
  const auto opz = [&](int i) { return static_cast<bool>(s.OpzioniCalcolo(i)); };
  // These start true and are cleared by the first counterexample, so a floor without slabs does
  // not stand against two-way slabs, and a model without floors above 0 leaves all three true.
  bool tuttiRigidi = true;
  bool nessunaPressoflessione = true;
  bool solaiBidirezionali = true;
  for (int k = 1; k <= m.NumPiani(); ++k) {
    if (!m.Piani(k).PianoRigido) tuttiRigidi = false;
    if (m.Piani(k).PressoflessioneComplanare) nessunaPressoflessione = false;
    PerOgniSolaio(m, k, [&](const Solaio& sol) {
      if (sol.Schema != 'D' && sol.Schema != 'E') solaiBidirezionali = false;
    });
  }
  // The negated entries are proposals that consist in an option being off, so they are already
  // present when it is not set.
  return {opz(kOpzioneMasseFasceMedieB) || opz(kOpzioneMasseFasceMedieC),
          opz(kOpzioneSezioneMezzeria) || opz(kOpzioneSezioneBase),
          !opz(kOpzioneMoltiplicatore09),
          !opz(kOpzioneCollassoPrimaParete),
          opz(kOpzioneRigidezzaTrasversale),
          opz(kOpzioneElementiCaAcciaio),
          !opz(kOpzioneInteramenteReagente),
          opz(kOpzioneSoloSnelle),
          tuttiRigidi,
          nessunaPressoflessione,
          solaiBidirezionali};
}

bool ControventiCaAcciaio(const Modello& m) {
  bool trovato = false;
  for (int k = 1; k <= m.NumPiani(); ++k) {
    // Bracing elements on a floor marked SenzaMuratura do not count, so a model with bracing only
    // there ends in state 4.
    if (m.Piani(k).SenzaMuratura) continue;
    PerOgniParete(m, k, [&](const Parete& p) {
      if (p.Controvento && (p.CodiceTipologia == TipoSettoCA || p.CodiceTipologia == TipoPilastroCA ||
                            p.CodiceTipologia == TipoPilastroAcciaio))
        trovato = true;
    });
  }
  return trovato;
}

// The apply flags of kinds 1 to 9 of one wall, in kind order.
std::array<bool, 9> FlagTipi(const Intervento& iv) {
  return {iv.IncrementoSpessore,         iv.IncrementoTau,
          iv.Iniezioni,                  iv.IntonacoArmato,
          iv.IncrementoDuttilita,        iv.PrecompressioneOrizzontale,
          iv.PrecompressioneVerticale,   iv.IncrementoAzioneOrtogonale,
          iv.VariazioneHCalcolo};
}

// One strip dimension above zero is enough, but a reinforcement already in effect is no longer a
// proposal.
bool RinforzoProposto(const Rinforzo& r) {
  return (r.AreaStriscia > 0 || r.LarghezzaStriscia > 0) && r.Proposto && !r.Effettivo;
}

}  // namespace

void InizializzaInterventi(Modello& m) {
  m.Interventi.RidimensionaMantieni(m.NumPareti());
  for (int i = 1; i <= m.NumPareti(); ++i) {
    const Parete& p = m.Pareti(i);
    Intervento& iv = m.Interventi(i);
    // A wall whose alignment contains an X takes its thickness from Ly, any other from Lx.
    iv.SpessoreParete = p.Allineamento.find('X') != std::string::npos ? p.Ly : p.Lx;
    // For a new building the wall's value is stored ten times larger, so 0.2 is held as 2.
    iv.ResistenzaTaglioParete = m.Edificio.Nuovo ? p.ResistenzaTaglio * 10 : p.ResistenzaTaglio;
    iv.DuttilitaParete = p.Duttilita;
    iv.SpoParete = p.Spo;
    iv.SpvParete = p.Spv;
    iv.AzioneOrtogonaleParete = p.AzioneOrtogonale;
    iv.HCalcoloParete = p.HCalcolo;
  }
}

void ControllaInterventiPareti(Modello& m) {
  m.Interventi.RidimensionaMantieni(m.NumPareti());
  for (int i = 1; i <= m.NumPareti(); ++i) {
    const Parete& p = m.Pareti(i);
    Intervento& iv = m.Interventi(i);
    if (p.CodiceTipologia == TipoMaschio) {
      // The checks only clear flags and never set one. A proposed value equal to the wall's also
      // loses its flag, because it would change nothing.
      if (!p.Rettangolare || iv.Spessore <= iv.SpessoreParete) iv.IncrementoSpessore = false;
      if (iv.ResistenzaTaglio <= iv.ResistenzaTaglioParete) iv.IncrementoTau = false;
      // These two limits look at the wall's present value, not at a proposed one, and include the
      // limit itself: at 11 injections are dropped while reinforced plaster stays possible up to
      // just below 18.
      if (iv.ResistenzaTaglioParete >= 11) iv.Iniezioni = false;
      if (iv.ResistenzaTaglioParete >= 18) iv.IntonacoArmato = false;
      if (iv.Duttilita <= iv.DuttilitaParete) iv.IncrementoDuttilita = false;
      if (iv.Spo <= iv.SpoParete) iv.PrecompressioneOrizzontale = false;
      if (iv.Spv <= iv.SpvParete) iv.PrecompressioneVerticale = false;
      if (iv.AzioneOrtogonale <= iv.AzioneOrtogonaleParete) iv.IncrementoAzioneOrtogonale = false;
      // The calculation height may go up or down, so only an equal value clears it.
      if (iv.HCalcolo == iv.HCalcoloParete) iv.VariazioneHCalcolo = false;
    } else {
      iv.IncrementoSpessore = iv.IncrementoTau = iv.Iniezioni = iv.IntonacoArmato = false;
      iv.IncrementoDuttilita = iv.PrecompressioneOrizzontale = iv.PrecompressioneVerticale = false;
      iv.IncrementoAzioneOrtogonale = iv.VariazioneHCalcolo = false;
    }
    // Runs after the tests above, so on a new building only thickness, orthogonal action and
    // calculation height can still be flagged.
    if (m.Edificio.Nuovo) {
      iv.IncrementoTau = iv.Iniezioni = iv.IntonacoArmato = false;
      iv.IncrementoDuttilita = iv.PrecompressioneOrizzontale = iv.PrecompressioneVerticale = false;
    }
  }
}

void ControllaInterventiGlobali(ProgettoSessione& s) {
  const auto gia = CondizioniGiaPresenti(s);
  auto& stati = s.modello.InterventiGlobali;
  for (int i = 0; i < kNumInterventiGlobali; ++i) {
    // A state 2, 3 or 4 left from an earlier run falls back to 0 when its cause is gone. A
    // proposal that was 1 before such a state replaced it therefore does not return by itself.
    if (gia[i])
      stati(i) = InterventoGiaPresente;
    else if (stati(i) != InterventoNonProposto && stati(i) != InterventoProposto)
      stati(i) = InterventoNonProposto;
  }
  // Set after the loop so that it prevails over state 2. The numbers are array indices, which are
  // kinds 3, 4 and 7 in the proposals file.
  if (s.OpzioniCalcolo(kOpzioneNormaDM87))
    for (int i : {2, 3, 6}) stati(i) = InterventoIninfluenteNorma;
  if (!ControventiCaAcciaio(s.modello)) stati(5) = InterventoSenzaControventi;
}

void ConfermaInterventiGlobali(ProgettoSessione& s, const std::array<bool, kNumInterventiGlobali>& caselle) {
  auto& stati = s.modello.InterventiGlobali;
  bool cambiati = false;
  for (int i = 0; i < kNumInterventiGlobali; ++i) {
    if (stati(i) != InterventoNonProposto && stati(i) != InterventoProposto) continue;
    const int16_t nuovo = caselle[i] ? InterventoProposto : InterventoNonProposto;
    cambiati = cambiati || nuovo != stati(i);
    stati(i) = nuovo;
  }
  // Confirming without a real change leaves the expert results valid, so they need not be computed
  // again.
  if (cambiati) {
    s.ProgettoModificato = true;
    s.RisultatiEspertoNonValidi = true;
  }
}

void ScriviProposteInterventi(Sessione& s) {
  // Cleared first, so that a failure further down leaves counts of zero and not those of an
  // earlier list.
  s.NumProposteGlobali = 0;
  s.NumPropostePareti = 0;
  s.NumAnalisiEsperto = 0;
  const Modello& m = s.modello;

  std::vector<Proposta> globali;
  for (int i = 0; i < kNumInterventiGlobali; ++i)
    if (m.InterventiGlobali(i) == InterventoProposto) globali.push_back({0, static_cast<int16_t>(i + 1)});
  std::vector<Proposta> pareti;
  for (int i = 1; i <= m.NumPareti(); ++i) {
    // Interventi and Rinforzi may be shorter than Pareti here; a wall without a record simply adds
    // no proposal.
    if (i <= m.Interventi.Fine()) {
      const auto flag = FlagTipi(m.Interventi(i));
      for (int t = 0; t < 9; ++t)
        if (flag[t]) pareti.push_back({static_cast<int16_t>(i), static_cast<int16_t>(t + 1)});
    }
    if (i <= m.Rinforzi.Fine() && RinforzoProposto(m.Rinforzi(i))) pareti.push_back({static_cast<int16_t>(i), 10});
  }
  // The proposal numbers are Integers in the file.
  if (globali.size() + pareti.size() > 32767) throw ErroreRunTime(ErrOverflow, kFileProposte);

  // Opened only after the limit on the number of proposals has been checked, so a list that is too
  // long never reaches the file.
  ScrittoreTesto w(s.PercorsoServizio + kFileProposte, ModoScrittura::Sostituisci);
  // The numbering runs on from the global to the wall proposals: two global and three wall ones
  // are numbered 1 to 5.
  int16_t numero = 0;
  for (const auto* elenco : {&globali, &pareti})
    for (const Proposta& p : *elenco) w.Voci({Voce(++numero), Voce(p.parete), Voce(p.tipo), Voce(int16_t{1})});
  w.Chiudi();

  const int64_t n = numero;
  s.NumProposteGlobali = static_cast<int16_t>(globali.size());
  s.NumPropostePareti = static_cast<int16_t>(pareti.size());
  // Five proposals give 15. The largest possible list, 32767, gives 536854528, which still fits
  // the 32-bit field.
  s.NumAnalisiEsperto = static_cast<int32_t>(n * (n + 1) / 2);
}

}  // namespace rasolt
