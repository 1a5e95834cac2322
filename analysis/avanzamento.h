#pragma once
// Progress of an analysis run: the stage codes left in CodiceMessaggio, the progress frame with
// its two caption lines, bar and percentage (shown through ServiziUI), and the limit-state
// records that the incremental storey methods leave at each point of their capacity curve.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/avanzamento_modello.h"

namespace rasolt {

class Sessione;
class Calcolo;

// The code of each stage, stored in CodiceMessaggio before the stage runs: when the stage fails
// it is still there and names the stage in the message.
enum CodiceFase : int16_t {
  // Static analysis.
  FaseElaborazioneAllineamenti = -10,
  FaseTrasmissioneCarichi = -11,
  FasePesiPropri = -12,
  FaseCarichiSolai = -13,
  FaseCarichiTravi = -14,
  FaseCarichiStrisce = -15,
  FasePesiPiano = -16,
  FaseBaricentriPiano = -17,
  FasePesiTotali = -18,
  FaseFondazioniStatiche = -19,
  FaseDimensioniPiano = -20,
  FaseDimensionamentoSemplificato = -21,
  FaseAzioneVento = -22,
  FasePassateVento = -23,
  FaseSpintaTerre = -24,
  FaseCompressione = -25,
  FasePressoflessioneVento = -26,
  FaseTaglioVento = -27,
  FaseRibaltamentoSetti = -28,
  // Seismic analysis.
  FaseDimensionamentoSismico = -50,
  FaseMasseSismiche = -51,
  FaseRapportoDB = -52,
  FaseForzeSismiche = -53,
  FaseTaglioDM87Rigidi = -54,
  FaseTaglioDM87Deformabili = -55,
  FasePressoflessioneDM87Rigidi = -56,
  FasePressoflessioneDM87Deformabili = -57,
  FaseTaglioCircolareDeformabili = -58,
  FasePressoflessioneCircolareRigidi = -59,
  FasePressoflessioneCircolareDeformabili = -60,
  FaseMetodoPor = -61,
  FaseMetodoPorFlex = -62,
  FaseOrtogonaliDM87 = -63,
  FaseOrtogonaliCircolare = -64,
  FaseMuraturaArmata = -65,
  FaseSpostamenti = -66,
  FaseDominioResistenza = -67,
  FaseSettiDM87 = -68,
  FaseSettiCircolare = -69,
  FaseVerificheConvenzionali = -70,
  FaseFondazioniSismiche = -71,
  FaseCaratteristicheEdificio = -72,
};

// Width of the progress bar's track, in twips.
inline constexpr int kLarghezzaTraccia = 4692;

// The progress frame of a run: the model's progress with the bar, the frame itself and the
// floor prefix. The driver sets AvanzamentoTotale (the steps of the whole run) and, per floor or
// group of stages, AvanzamentoBase and FaseAvanzamento ("Piano 3: "); each stage shows its
// caption and moves the bar.
class Avanzamento : public AvanzamentoModello {
 public:
  explicit Avanzamento(Sessione& s) : AvanzamentoModello(s) {}

  int32_t AvanzamentoBase = 0;
  std::string FaseAvanzamento;

  // FaseAvanzamento for floor k: "Piano 3: ".
  void ImpostaFasePiano(int k);
  // Opens and closes the frame (the expert system keeps it open across its runs).
  void Apri(std::string_view titolo);
  void Chiudi();
  // Sets the bar to passo / AvanzamentoTotale of the track, leaving the percentage.
  void ImpostaBarraAvanzamento(int32_t passo);
  // One progress step. While the expert system runs the percentage is the runs done out of the
  // runs planned and the bar stays, except that step -1 fills it; otherwise, after the pause
  // when the option asks for it, bar and percentage follow passo / AvanzamentoTotale.
  void AggiornaAvanzamento(int32_t passo);

  float LarghezzaBarra() const { return larghezzaBarra_; }

 private:
  float larghezzaBarra_ = 0;
};

// The element line of a limit-state record (groups 35 and 36), by position from 1: every writer
// and reader by position takes the positions from here. With the method "FLEX" the line has the
// four items from kParzializzazione on.
namespace rigastatolimite {
inline constexpr int kElemento = 1;
inline constexpr int kTaglio = 2;
inline constexpr int kRigidezza = 3;
inline constexpr int kSpostamento = 4;
inline constexpr int kDuttilita = 5;
inline constexpr int kSforzoNormale = 6;
inline constexpr int kMomento = 7;  // doubled for a pier working as a cantilever
inline constexpr int kStato = 8;
inline constexpr int kMensola = 9;
inline constexpr int kNumeroVoci = 9;
inline constexpr int kParzializzazione = 10;
inline constexpr int kLunghezzaReagente = 11;
inline constexpr int kTensioneTaglioStriscia = 12;
inline constexpr int kTensioneFlessioneStriscia = 13;
inline constexpr int kNumeroVociFlex = 13;
}  // namespace rigastatolimite

// Writes one limit state ("SLE", "SLF", "SLV", "SLC" or "SLU") of the floor PianoCalcolo, reached
// in this pass or not, from the values the method left in StatoCalcolo and in the elements'
// ...Limite fields: its last letter and V / F (3 decimals) to the open domain file; then, unless
// the direction is blank, to the open result group the line k,"<state> <direction>",flag, the
// floor's V, stiffness and displacement, V, F and their ratio, C = V / W, Cr and C / Cr, and one
// line per element of the floor (four more items with the method "FLEX"). Error 52 when a file
// is not open, 11 when F, W or Cr is zero.
void ArchiviaPuntoCurva(Calcolo& c, std::string_view stato, bool raggiunto);

}  // namespace rasolt
