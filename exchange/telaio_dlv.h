#pragma once
// The equivalent frame handed to the reinforced-concrete program: nodes, beams and sections,
// with the working state of one export and the operations that build the model. One object
// lives for one export and is built anew by each.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/record.h"
#include "platform/vettore.h"

namespace rasolt {

class Sessione;
struct Modello;

// Six-character codes, one per degree of freedom (u, v, w, φx, φy, φz). A node's restraint:
// 1 free, 0 fixed; a beam end's release: 0 connected, 1 released.
inline constexpr const char* kNodoLibero = "111111";
inline constexpr const char* kIncastro = "000000";

struct Nodo {
  std::string Nome;
  float X = 0, Y = 0, Z = 0;
  int16_t Piano = 0;
  std::string Vincolo;
  int32_t NodoMaster = 0;
  int16_t MarcaControllo = 0;
  int32_t Numero = 0;
  bool SconnessioneVerticale = false;
  bool Modificato = false;  // a digit of its code was set by the restraint stage
};

struct Asta {
  std::string Nome;
  std::string Telaio;
  std::string Sigla;
  int32_t NodoI = 0, NodoJ = 0;
  std::string VincoloI, VincoloJ;
  int32_t Sezione = 0;
  int16_t Materiale = 0;
  float AngoloDeviazione = 0;
  float ScostamentoYI = 0, ScostamentoZI = 0, ScostamentoYJ = 0, ScostamentoZJ = 0;
  float PendenzaSommita = 0;
  float Suola = 0;
  float ZonaRigidaIXY = 0, ZonaRigidaJXY = 0, ZonaRigidaIXZ = 0, ZonaRigidaJXZ = 0;
  bool Verticale = false;
  int32_t Parete = 0;
  bool InfinitamenteRigida = false;
  bool MarcaControllo = false;
  bool SconnessioneVerticale = false;
};

struct Sezione {
  int16_t Tipo = 0;  // 0 polygon in a section file or the rigid section, 1 rectangle, 5 inverted T
  std::string Nome;
  float Base = 0, Altezza = 0, BaseAla = 0, AltezzaAla = 0;
};

struct PianoModello {
  float Z = 0;
  bool PianoRigido = false;
  int32_t NodoMaster = 0;
  float EccentricitaY = 0, EccentricitaX = 0;
  std::string Telaio;
  float CoeffAmplificazione = 0;
};

struct MaterialeModello {
  std::string Nome;
  int32_t Colore = 0;
  float E = 0, G = 0, PesoSpecifico = 0, Resistenza = 0, ResistenzaTaglio = 0;
  int16_t TipoMuratura = 0;
  float Fbk = 0, FbkPrimo = 0, Malta = 0, Duttilita = 0;
};

// Node and beam indexes are Integers in the format: a model beyond that raises error 6.
inline constexpr int kMassimoElementiTelaio = 32767;

class TelaioDLV {
 public:
  TelaioDLV(Sessione& s, bool esportazione2D);

  Sessione& s;
  Modello& m;
  bool Esportazione2D;
  std::string CartellaProgettiDLV;

  Vettore<Nodo> Nodi;
  Vettore<Asta> Aste;
  Vettore<Sezione> Sezioni;
  Vettore<PianoModello> PianiModello;
  Vettore<MaterialeModello> MaterialiModello;

  Vettore<std::string> Telai;
  Vettore<double> AngoliTelai;
  Vettore<bool> TelaioRichiesto;
  std::string SeparatoreTelaio;
  Vettore<bool> AllineamentoRichiesto;

  // Per wall.
  Vettore<int16_t> AllineamentoParete;
  Vettore<double> AngoloAllineamentoParete;  // radians
  Vettore<float> EccentricitaParete;
  Vettore<int32_t> PrimoNodoParete, SecondoNodoParete;
  Vettore<Punto> PosizioneUnificata, PosizioneOriginale;
  // Per floor 1..N.
  Vettore<Punto> BaricentroPiano;

  int PianoLineeAllineamenti = 1;
  int32_t SezioneRigida = 0;
  Vettore<int16_t> MaterialeEsportato, OrigineMateriale;
  Vettore<int32_t> AsteSpezzate;
  bool PareteNonRettangolare = false;
  std::string DataOraEsportazione;

  // The element and floor the operations work on.
  int W = 0;
  int F = 0;

  // The node index of AggiungiNodo, rebuilt after the nodes are reordered or dropped.
  void IndicizzaNodi();

  // ---- Builder operations ----
  // The node within 0.01 m of P (3D: master nodes skipped), or a new one named after the
  // current element; `trovato` tells which.
  int32_t AggiungiNodo(float x, float y, float z, bool& trovato);
  // The same; a new node gets the floor and the restraint of an element end.
  int32_t AggiungiNodoElemento(float x, float y, float z);
  void ImpostaVincoloNodo(int32_t nodo, int posizione, int cifra);
  int32_t CercaAstaTraNodi(int32_t a, int32_t b) const;
  // Height difference, plan length and slope (radians) from i to j; i and j become W's ends.
  double CalcolaPendenzaAsta(int32_t i, int32_t j);
  void ConvertiParete();
  void CreaSezioneParete(int32_t asta, float d1, float d2);
  // The link appended, or 0 when none was made or it was removed again.
  int32_t AggiungiCollegamentoRigido(int32_t a, int32_t b, const std::string& telaio, bool sconnessione);
  void SpezzaAsta(int32_t k, int32_t n);
  void SpezzaAstePassanti(int32_t n);
  // The foundation beam under W (its ends are set by the caller).
  int32_t AggiungiTraveFondazione();
  void SpezzaTraviFondazione();
  float CalcolaQuotaVertice(int k);
  void ImpostaSconnessioniVerticali();
  void RipristinaContinuitaVerticale();

  // ---- Helpers shared with the driver and the writer ----
  int32_t NuovoNodo(const Nodo& n);
  int32_t NuovaAsta(const Asta& a);
  int32_t NuovaSezione(const Sezione& z);
  // L.n.F of the current element and floor.
  std::string NomeElemento() const;
  std::string CodiceEstremo() const { return Esportazione2D ? "101000" : "111001"; }
  // The line of floor `piano` of alignment `a` (1-based), or nullptr.
  const Linea* LineaAllineamento(int a, int piano) const;
  // The alignment whose name, trimmed and in upper case, is `nome`; 0 when none.
  int AllineamentoDiNome(const std::string& nome) const;
  // The folder of the exported project's section files.
  std::string CartellaSezioni() const;

 private:
  Punto CentroParete(int p) const;
  void IndicizzaNodo(int32_t k);
  // Nodes by cell of 2 cm: a point within 1 cm of a node lies in the node's cell or a neighbour.
  std::unordered_map<int64_t, std::vector<int32_t>> celle_;
};

// Rounding to three decimals, stored as a Single.
float Arr3(double x);
// The text trimmed and in upper case.
std::string MaiuscoloRifilato(std::string_view t);

}  // namespace rasolt
