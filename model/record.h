#pragma once
// The records of the building model. Types follow the model's conventions: Integer int16_t,
// Long int32_t, Single float, Double double, flags bool (-1/0 in files); lengths in metres,
// strengths in kg/cm² (new building) or t/m² (existing building).
#include <array>
#include <cstdint>
#include <string>

#include "platform/vettore.h"

namespace rasolt {

struct Punto {
  float X = 0;
  float Y = 0;
  bool operator==(const Punto&) const = default;
};

// The line A·x + B·y + C = 0 with its direction in degrees in [0, 360): A = 0, B = 1 when
// parallel to X; A = 1, B = 0 when parallel to Y; otherwise B = 1 and A minus the slope.
struct Linea {
  float A = 0;
  float B = 0;
  float C = 0;
  double Angolo = 0;
  bool operator==(const Linea&) const = default;
};

struct Terna {
  float X = 0;
  float Y = 0;
  float Z = 0;
  bool operator==(const Terna&) const = default;
};

// The description of the operating system written into the project file's header.
struct InfoSistema {
  std::string SistemaOperativo;
  std::string Versione;
  std::string ServicePack;
  std::string ModalitaEsecuzione;
};

struct DatiEdificio {
  bool Nuovo = true;               // new building (else existing)
  int16_t NumPiani = 0;            // floors above the foundation level
  bool MuraturaOrdinaria = false;  // not stored
  float DimensioneX = 0;           // not stored
  float DimensioneY = 0;           // not stored
  bool PannelliPortanti = false;   // not stored
  bool PianiCaAcciaio = false;     // not stored
  bool operator==(const DatiEdificio&) const = default;
};

struct Piano {
  int16_t NumPareti = 0;  // on floor 0 the number of foundations
  int16_t NumSolai = 0;
  float Altezza = 0;
  int16_t SpessoreSolaio = 0;  // cm
  int32_t CaricoG = 0;
  int32_t CaricoGDef = 0;
  int32_t CaricoQ = 0;
  int32_t CaricoQDef = 0;
  float CoeffS = 0;
  int32_t ForzaSismica = 0;
  int32_t ForzaSismicaDef = 0;
  float DimensioneMax = 0;
  float DimensioneMaxDef = 0;
  float DimensioneMin = 0;
  float DimensioneMinDef = 0;
  // Derived index ranges in Pareti and Solai; an empty range has its last one below its first.
  int16_t PrimaParete = 0;
  int16_t UltimaParete = 0;
  int16_t PrimoSolaio = 0;
  int16_t UltimoSolaio = 0;
  float Quota = 0;          // not stored
  float QuotaEsplosa = 0;   // not stored
  bool SenzaMuratura = false;  // not stored
  float QuotaRelativa = 0;  // not stored
  bool VentoX = false;
  bool VentoY = false;
  bool PianoRigido = false;
  std::string Metodo;  // "VeT", "Por" or "PorFlex"; empty on floor 0
  bool PressoflessioneComplanare = false;
  float DimensioneX = 0;  // not stored
  float DimensioneY = 0;  // not stored
  bool operator==(const Piano&) const = default;
};

// Element kinds of a wall record.
enum TipoElemento : int16_t {
  TipoMaschio = 1,         // M masonry pier
  TipoSettoCA = 2,         // C reinforced-concrete wall
  TipoPilastroCA = 3,      // R reinforced-concrete column
  TipoPilastroAcciaio = 4, // H or L steel column
  TipoStriscia = 5,        // S masonry strip
  TipoTrave = 6,           // T beam
  TipoMuraturaArmata = 7,  // A reinforced masonry
  TipoSottofinestra = 8,   // F masonry below an opening
};

// Element kinds of a foundation record.
enum TipoFondazione : int16_t { FondazioneDiretta = 1, FondazioneSuPali = 2, FondazionePalo = 3, FondazioneCordolo = 4 };

struct Parete {
  std::string Tipologia;
  int16_t CodiceTipologia = 0;
  std::string Sigla;
  std::string Allineamento;
  float Lx = 0;
  float Ly = 0;
  float Lunghezza = 0;  // working copy, not stored
  float Spessore = 0;   // working copy, not stored
  float Xg = 0;
  float Yg = 0;
  int16_t Angolo = 0;
  float HInizio = 0;
  float HFine = 0;
  float HBase = 0;
  int16_t Materiale = 0;
  float ResistenzaTaglio = 0;
  float ModuloTaglio = 0;
  float ModuloElastico = 0;
  float Duttilita = 0;
  float ResistenzaCompressione = 0;
  float ResistenzaTrazione = 0;
  float PesoSpecifico = 0;
  float Sigma0 = 0;
  float Spo = 0;
  float Spv = 0;
  bool Disegnato = false;  // not stored
  bool Controvento = false;
  float RigidezzaX = 0;  // not stored
  float RigidezzaY = 0;  // not stored
  int16_t Fbk = 0;
  int16_t FbkPrimo = 0;
  int16_t ClasseMalta = 0;
  int16_t NumeroBarre = 0;    // not stored
  int16_t DiametroBarre = 0;  // not stored
  float Copriferro = 0;       // not stored
  float AreaArmatura = 0;     // not stored
  bool Selezionato = false;   // not stored
  bool Portante = false;
  bool ConFondazione = false;
  float HCalcolo = 0;
  float VincoloFlessionale = 0;
  float AzioneOrtogonale = 0;
  std::string Setto;
  bool SpintaTerreno = false;
  int32_t CaricoGConcentrato = 0;
  int32_t CaricoQConcentrato = 0;
  float CoeffSConcentrato = 0;
  float EccentricitaConcentrato = 0;
  int16_t CaricoGDistribuito = 0;
  int16_t CaricoQDistribuito = 0;
  float CoeffSDistribuito = 0;
  float EccentricitaDistribuito = 0;
  int16_t CaricoGSuperficiale = 0;
  float EccentricitaSuperficiale = 0;
  int16_t ForzaPermanenteDistribuita = 0;
  int16_t ForzaAccidentaleDistribuita = 0;
  float InterasseIrrigidimenti = 0;
  bool VincolamentoEfficace = false;
  int32_t Tiro = 0;
  int16_t NumVertici = 0;
  Vettore<Punto> Vertici;
  Vettore<float> QuoteVertici;
  float Perimetro = 0;
  double Area = 0;
  double InerziaMassima = 0;    // not stored
  double InerziaMinima = 0;     // not stored
  float AngoloPrincipale = 0;   // radians, not stored
  std::array<Punto, 8> PuntiAssi{};  // not stored
  bool Rettangolare = false;
  float AltezzaCalcolata = 0;   // not stored
  bool operator==(const Parete&) const = default;
};

struct Fondazione {
  int16_t Piano = 0;
  std::string Allineamento;
  float Lx = 0;
  float Ly = 0;
  float Xg = 0;
  float Yg = 0;
  int16_t Angolo = 0;
  float SpessoreSuola = 0;
  float QuotaEstradosso = 0;
  float PesoSpecifico = 0;
  float AltezzaAnima = 0;
  float SpessoreAnima = 0;
  float DistanzaAnima = 0;
  int16_t CaricoGDistribuito = 0;
  int16_t CaricoQDistribuito = 0;
  float CoeffSDistribuito = 0;
  bool Disegnato = false;  // not stored
  std::string Sigla;
  int16_t TipoMateriale = 0;  // 1 concrete, 2 solid brick, 3 rubble stone, 4 other
  bool Selezionato = false;   // not stored
  std::string Tipologia;
  int16_t CodiceTipologia = 0;
  int16_t NumVertici = 0;
  Vettore<Punto> Vertici;
  float Perimetro = 0;
  double Area = 0;
  double InerziaMassima = 0;   // not stored
  double InerziaMinima = 0;    // not stored
  float AngoloPrincipale = 0;  // not stored
  std::array<Punto, 8> PuntiAssi{};  // not stored
  bool Rettangolare = false;
  bool operator==(const Fondazione&) const = default;
};

struct Solaio {
  int16_t TipoSolaio = 0;
  int16_t CaricoG = 0;
  int16_t CaricoQ = 0;
  float CoeffS = 0;
  std::string Maglia;  // names of the bounding alignments separated by blanks
  int16_t AngoloOrditura = 0;
  char Schema = ' ';   // "M", "D", "L", "B", "P", "E"
  int16_t HImposta = 0;
  int16_t Spessore = 0;
  int16_t PesoProprio = 0;
  float CoeffCombinazione = 0;
  int16_t Pendenza = 0;
  int16_t PercentualeSchemaD = 0;
  bool SpintaEliminata = false;
  bool Selezionato = false;  // not stored
  bool operator==(const Solaio&) const = default;
};

struct Materiale {
  int32_t Colore = 0;
  std::string Descrizione;
  float ResistenzaTaglio = 0;
  float ModuloTaglio = 0;
  float ModuloElastico = 0;
  float Duttilita = 0;
  float ResistenzaCompressione = 0;
  float ResistenzaTrazione = 0;  // existing building only
  float PesoSpecifico = 0;
  int16_t Fbk = 0;               // new building only
  int16_t FbkPrimo = 0;          // new building only
  int16_t ClasseMalta = 0;       // new building only
  int16_t TipoMuratura = 0;      // new building only, 1..7, 0 none
  bool operator==(const Materiale&) const = default;
};

struct TipoSolaio {
  std::string Descrizione;
  int16_t Spessore = 0;
  int16_t PesoProprio = 0;
  int16_t CaricoG = 0;
  int16_t CaricoQ = 0;
  float CoeffS = 0;
  float CoeffCombinazione = 0;
  int16_t HImposta = 0;
  bool operator==(const TipoSolaio&) const = default;
};

// One per wall, at the wall's index: the changes the expert system or the user apply to it.
// The "...Parete" values are copies of the wall's present values, refilled before every save.
struct Intervento {
  bool IncrementoSpessore = false;
  float Spessore = 0;
  float SpessoreParete = 0;
  bool IncrementoTau = false;
  float ResistenzaTaglio = 0;
  float ResistenzaTaglioParete = 0;
  bool Iniezioni = false;
  bool IntonacoArmato = false;
  bool IncrementoDuttilita = false;
  float Duttilita = 0;
  float DuttilitaParete = 0;
  bool PrecompressioneOrizzontale = false;
  float Spo = 0;
  float SpoParete = 0;
  bool PrecompressioneVerticale = false;
  float Spv = 0;
  float SpvParete = 0;
  bool IncrementoAzioneOrtogonale = false;
  float AzioneOrtogonale = 0;
  float AzioneOrtogonaleParete = 0;
  bool VariazioneHCalcolo = false;
  float HCalcolo = 0;
  float HCalcoloParete = 0;
  bool operator==(const Intervento&) const = default;
};

// One per wall, at the wall's index: steel or FRP strips on a masonry pier.
struct Rinforzo {
  bool Effettivo = false;
  bool Proposto = false;
  float AreaStriscia = 0;
  float LarghezzaStriscia = 0;
  int16_t NumeroStrati = 0;
  float Passo = 0;
  int16_t NumeroRinforzi = 0;
  float DistanzaBordo = 0;  // not stored
  int16_t AngoloVerticale = 0;
  bool EntrambeFacce = false;
  float PercentualeRinforzo = 0;
  int16_t IncrementoRigidezza = 0;
  int16_t IncrementoFuComplanare = 0;
  float DuttilitaFinale = 0;
  int16_t IncrementoFuOrtogonale = 0;
  bool operator==(const Rinforzo&) const = default;
};

struct Allineamento {
  std::string Nome;
  Vettore0<Linea> Linee;  // one per floor 0..N
  float Posizione = 0;
  float SpessoreRiferimento = 0;
  bool operator==(const Allineamento&) const = default;
};

struct ProdottoFRP {
  std::string Nome;
  int16_t Densita = 0;
  float Spessore = 0;            // mm
  int32_t ModuloElastico = 0;    // GPa
  int32_t ResistenzaTrazione = 0;  // MPa
  float DeformazioneUltima = 0;  // %
  bool operator==(const ProdottoFRP&) const = default;
};

}  // namespace rasolt
