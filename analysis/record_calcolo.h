#pragma once
// The working records of an analysis run: one per wall, floor, foundation and slab, and the record
// of the floor being processed. They live in the run object (analysis/calcolo.h) from the start of
// a run to its end; the result group files take from them what must outlive the run.
#include <cstdint>
#include <memory>

#include "analysis/comuni/tipi_elemento.h"
#include "model/file_gruppi.h"
#include "model/record.h"
#include "platform/file_testo.h"
#include "platform/vettore.h"

namespace rasolt {

// One per element of Pareti, same index. Values are Singles unless typed otherwise; lengths in
// m before the unit conversion of the run and cm after it, loads in kg, stresses in kg/cm².
struct CalcoloParete {
  // Influence rectangle and its centre (slab loads)
  float LxInfluenza = 0;
  float LyInfluenza = 0;
  float XgInfluenza = 0;
  float YgInfluenza = 0;
  // Vertical loads: own weight, beams and strips, slabs by side, vault thrusts
  float PesoProprio = 0;
  float CaricoGTraviStrisce = 0;
  float CaricoQTraviStrisce = 0;
  float CaricoQcTraviStrisce = 0;
  float CaricoGSolaiLato1 = 0;
  float CaricoQSolaiLato1 = 0;
  float CaricoQcSolaiLato1 = 0;
  float CaricoSQSolaiLato1 = 0;
  float CaricoSQcSolaiLato1 = 0;
  float CaricoGSolaiLato2 = 0;
  float CaricoQSolaiLato2 = 0;
  float CaricoQcSolaiLato2 = 0;
  float CaricoSQSolaiLato2 = 0;
  float CaricoSQcSolaiLato2 = 0;
  float SpintaGSolaiLato1 = 0;
  float SpintaQSolaiLato1 = 0;
  float SpintaQcSolaiLato1 = 0;
  float SpintaGSolaiLato2 = 0;
  float SpintaQSolaiLato2 = 0;
  float SpintaQcSolaiLato2 = 0;
  float QuotaSpinta = 0;
  // Earth thrust
  float SpintaTerrenoStatica = 0;
  float QuotaSpintaStatica = 0;
  float SpintaTerrenoSismica = 0;
  float QuotaSpintaSismica = 0;
  // Loads from above and their eccentricities
  float CaricoGSovrastante = 0;
  float CaricoQSovrastante = 0;
  float CaricoQcSovrastante = 0;
  float EccentricitaGSovrastante = 0;
  float EccentricitaQSovrastante = 0;
  float EccentricitaQcSovrastante = 0;
  float EccentricitaGApplicata = 0;
  float EccentricitaQApplicata = 0;
  float EccentricitaQcApplicata = 0;
  float EccentricitaPesoProprio = 0;
  // Mean stresses
  float TensionePesoProprio = 0;
  float TensioneMedia = 0;
  float TensioneMediaCombinata = 0;
  float TensionePermanente = 0;
  float TensioneVariabile = 0;
  float TensioneNormale = 0;
  float TensioneMassima = 0;
  float TensioneMinima = 0;
  // Stiffness, resisting shear and the incremental analyses
  float RigidezzaX = 0;
  float RigidezzaY = 0;
  float RigidezzaLocaleX = 0;
  float RigidezzaLocaleY = 0;
  float TaglioUltimoUnitario = 0;
  float TaglioUltimo = 0;
  float SpostamentoElastico = 0;
  float Spostamento = 0;
  float Duttilita = 0;
  float FattoreTorsioneX = 0;
  float FattoreTorsioneY = 0;
  float Taglio = 0;
  bool Collassata = false;
  // Values at the last recorded limit state, exclusion from the pass, strip stresses
  float TaglioLimite = 0;
  float RigidezzaLimite = 0;
  float SpostamentoLimite = 0;
  float DuttilitaLimite = 0;
  bool Esclusa = false;
  float TensioneTaglioStriscia = 0;
  float TensioneFlessioneStriscia = 0;
  // Normal forces and the seismic shear distribution
  float SforzoNormale = 0;
  float SforzoNormaleCombinato = 0;
  float SforzoNormaleCarichi = 0;
  float TaglioSismico = 0;
  float MomentoBase = 0;
  float MomentoSommita = 0;
  // Coupling strips and the PorFlex regime
  float LunghezzaStriscia = 0;
  float DistanzaMaschi = 0;
  int16_t PrimoMaschio = 0;
  int16_t SecondoMaschio = 0;
  int16_t Parzializzazione = 0;
  int16_t Mensola = 0;
  int16_t Stato = 0;
  float RapportoReagente = 0;
  int16_t MensolaLimite = 0;
  int16_t ParzializzazioneLimite = 0;
  int16_t StatoLimite = 0;
  float RapportoReagenteLimite = 0;
  float TensioneTaglioStrisciaLimite = 0;
  float TensioneFlessioneStrisciaLimite = 0;
  // k,X as the stiffness stage of a PorFlex pass left it: the cracking of each step scales it.
  float RigidezzaInizialeX = 0;
  // Wind
  float CaricoVento = 0;
  float MomentoVento = 0;
  float TaglioVento = 0;
  float MomentoVentoBase = 0;
  float MomentoVentoSommita = 0;
  float AngoloVento = 0;
  float Snellezza = 0;
  // Displacements (mm)
  float SpostamentoRelativoX = 0;
  float SpostamentoRelativoY = 0;
  float SpostamentoAssolutoX = 0;
  float SpostamentoAssolutoY = 0;
  float RapportoSpostamentoX = 0;
  float RapportoSpostamentoY = 0;
};

// One per floor 0..N (0 the foundation level).
struct CalcoloPiano {
  // Floor loads and weights
  float CaricoPermanente = 0;
  float CaricoVariabile = 0;
  float CaricoVariabileCombinato = 0;
  float CaricoVariabileRidotto = 0;
  float CaricoVariabileRidottoCombinato = 0;
  float PesoProprio = 0;
  float PesoTotale = 0;
  float PesoTotaleCombinato = 0;
  float PesoCumulato = 0;
  float PesoCumulatoCombinato = 0;
  // Seismic weights, forces and storey shears
  float PesoSismico = 0;
  float PesoSismicoCombinato = 0;
  float PesoSismicoSovrastante = 0;
  float PesoSismicoCombinatoSovrastante = 0;
  float CoeffDistribuzione = 0;
  float CoeffDistribuzioneCombinato = 0;
  float SommaGammaPeso = 0;
  float ForzaSismicaCombinata = 0;
  float ForzaSismica = 0;
  float TaglioPianoCombinato = 0;
  float TaglioPiano = 0;
  float MomentoTorcenteCombinato = 0;
  float MomentoTorcente = 0;
  float EccentricitaAccidentale = 0;
  float CoeffSismicoPiano = 0;
  // Bracing areas and mean stresses
  float AreaControvento = 0;
  float AreaMuraturaControvento = 0;
  float TensioneMediaControvento = 0;
  float TensioneMediaMuratura = 0;
  float AreaPiano = 0;
  float AreaMuraturaX = 0;
  float AreaMuraturaY = 0;
  float AreaMuraturaTozzaX = 0;
  float AreaMuraturaTozzaY = 0;
  // Wind
  float TaglioVentoX = 0;
  float TaglioVentoY = 0;
  float MomentoVentoSommitaX = 0;
  float MomentoVentoSommitaY = 0;
  float MomentoVentoBaseX = 0;
  float MomentoVentoBaseY = 0;
  // Simplified dimensioning and overturning
  float PercentualeMuraturaX = 0;
  float PercentualeMuraturaY = 0;
  float PercentualeMinima = 0;
  float TensioneMediaSemplificata = 0;
  float SnellezzaMassima = 0;
  float MomentoRibaltanteSommita = 0;
  float MomentoRibaltanteBase = 0;
  // Centres (m) and stiffness sums
  float CentroMasseX = 0;
  float CentroMasseY = 0;
  float BaricentroX = 0;
  float BaricentroY = 0;
  float QuotaNonFondata = 0;
  float RigidezzaX = 0;
  float RigidezzaY = 0;
  // Displacements (mm)
  float SpostamentoRelativoX = 0;
  float SpostamentoRelativoY = 0;
  float SpostamentoAssolutoX = 0;
  float SpostamentoAssolutoY = 0;
  float RapportoSpostamentoX = 0;
  float RapportoSpostamentoY = 0;
  float CaricoPermanenteControvento = 0;
  float CaricoVariabileControvento = 0;
};

// One per foundation; the per-point arrays are sized by the foundation analysis (1..points).
struct CalcoloFondazione {
  float LxInfluenza = 0;
  float LyInfluenza = 0;
  float XgInfluenza = 0;
  float YgInfluenza = 0;
  float Lunghezza = 0;
  float Larghezza = 0;
  // Loads
  float CaricoGSolaiLato1 = 0;
  float CaricoQSolaiLato1 = 0;
  float CaricoQcSolaiLato1 = 0;
  float CaricoSQSolaiLato1 = 0;
  float CaricoSQcSolaiLato1 = 0;
  float CaricoGSolaiLato2 = 0;
  float CaricoQSolaiLato2 = 0;
  float CaricoQcSolaiLato2 = 0;
  float CaricoSQSolaiLato2 = 0;
  float CaricoSQcSolaiLato2 = 0;
  float CaricoGDistribuitoTotale = 0;
  float CaricoQDistribuitoTotale = 0;
  float CaricoProprio = 0;
  float CaricoGPareti = 0;
  float CaricoQPareti = 0;
  float XCaricoGPareti = 0;
  float YCaricoGPareti = 0;
  float XCaricoQPareti = 0;
  float YCaricoQPareti = 0;
  float PesoProprio = 0;
  Vettore<Punto> VerticiVerifica;
  float PressioneMediaPareti = 0;
  float PressioneMediaPropria = 0;
  Vettore<float> PressioniVertici;
  float PressioneMedia = 0;
  float PressioneMassima = 0;
  Vettore<float> IncrementoSismicoX;
  Vettore<float> IncrementoSismicoXNegativo;
  float MassimaXMedia = 0;
  float MassimaXPiano = 0;
  float MassimaXVertici = 0;
  float MassimaXNegativoMedia = 0;
  float MassimaXNegativoPiano = 0;
  float MassimaXNegativoVertici = 0;
  Vettore<float> IncrementoSismicoY;
  Vettore<float> IncrementoSismicoYNegativo;
  float MassimaYMedia = 0;
  float MassimaYPiano = 0;
  float MassimaYVertici = 0;
  float MassimaYNegativoMedia = 0;
  float MassimaYNegativoPiano = 0;
  float MassimaYNegativoVertici = 0;
};

// The section of the foundations under the static loads (metres, kg, kg/cm²), left by the static
// foundation analysis for the seismic one and for the report.
struct DatiSezioneFondazioni {
  int16_t Schema = 0;  // 1 local loads, 2 rigid plane
  // The code each foundation is analysed with (a lone pile or ground beam counts as direct) and
  // its centroid in plan.
  Vettore<int16_t> Codici;
  Vettore<Punto> Baricentri;
  float CaricoGSuPali = 0;
  float CaricoQSuPali = 0;
  float CaricoFondazioniDirette = 0;
  double AreaPareteFondate = 0;
  double AreaFondazioni = 0;
  double AreaFondazioniDirette = 0;
  Punto BaricentroFondazioni;
  double AngoloPrincipaleFondazioni = 0;  // radians
  double InerziaMassimaFondazioni = 0;
  double InerziaMinimaFondazioni = 0;
  Punto PuntoRisultanteFondazioni;  // in plan
  float PressioneMediaMassima = 0;
  float PressioneMediaMinima = 0;
  float PressioneMassimaVertici = 0;
  float PressioneMinimaVertici = 0;
  float PressioneMediaMassimaDirette = 0;
  float PressioneMediaMinimaDirette = 0;
  float PressioneMassimaVerticiDirette = 0;
  float PressioneMinimaVerticiDirette = 0;
  float PressioneVerifica = 0;
  float PressioneVerificaDirette = 0;
};

// One per slab.
struct CalcoloSolaio {
  float Area = 0;
  float CaricoG = 0;
  float CaricoQ = 0;
  float Perimetro = 0;
};

// The working record of the floor being processed, with the result files the methods write
// step by step.
struct DatiStatoCalcolo {
  float BaricentroX = 0;
  float BaricentroY = 0;
  // Check-up findings and pass state
  bool ErroriDati = false;
  bool AnomalieAllineamenti = false;
  bool AnomalieSFT = false;
  bool AnalisiSismica = false;
  int16_t Divisore = 0;
  bool PianiRigidi = false;
  // Stiffness, centres and torsion of the floor
  float RigidezzaX = 0;
  float RigidezzaY = 0;
  float CentroMasseX = 0;
  float CentroMasseY = 0;
  float CentroRigidezzeX = 0;
  float CentroRigidezzeY = 0;
  float EccentricitaX = 0;
  float EccentricitaY = 0;
  float RigidezzaPolareX = 0;
  float RigidezzaPolareY = 0;
  float RigidezzaTorsionale = 0;
  float FattoreTorsioneX = 0;
  float FattoreTorsioneY = 0;
  // Incremental analyses
  float TaglioTotale = 0;
  float SpostamentoPiano = 0;
  float SpostamentoImposto = 0;
  int16_t NumeroCollassi = 0;
  float DuttilitaRichiesta = 0;
  float TaglioLimite = 0;
  float RigidezzaLimite = 0;
  float SpostamentoLimite = 0;
  // "X" at a°, "Y" at a°+90°, blank at any other angle.
  char Direzione = ' ';
  // Result files kept open across the steps of a method (groups 35 or 36, 43, HP or HF, the
  // domain file) and the check-up list; none outside the passes that use them.
  std::unique_ptr<ScrittoreGruppo> FileRisultati;
  std::unique_ptr<ScrittoreGruppo> FileDirezioni;
  std::unique_ptr<ScrittoreGruppo> FileCurva;
  std::unique_ptr<ScrittoreGruppo> FileDominio;
  std::unique_ptr<ScrittoreTesto> FileCheck;
};

// The wall's influence length along its alignment: LxInfluenza on an alignment named with X,
// else LyInfluenza.
inline float LunghezzaCaricata(const Parete& p, const CalcoloParete& c) {
  return NomeConX(p.Allineamento) ? c.LxInfluenza : c.LyInfluenza;
}

}  // namespace rasolt
