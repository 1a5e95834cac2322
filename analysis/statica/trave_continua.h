#pragma once
// A setto as a vertical continuous beam of unit width: clamped at its base, simply supported at
// every floor with an effective restraint (or a cantilever from its base when it has none),
// loaded across its plane by partial uniform loads, forces and couples. The support moments come
// from the three-moment equations; the bending moment is scanned every 10 cm up the setto, and
// the largest and smallest moment of each span are kept with the normal force and the wall there.
// Lengths in cm, forces per unit width of wall.
#include <cstdint>
#include <vector>

#include "platform/vettore.h"

namespace rasolt {

class Sessione;
class ScrittoreGruppo;

// The beam's system has a column without a non-zero pivot.
inline constexpr int16_t kCodiceTraveSingolare = -75;

struct CaricoRipartito {
  float Intensita = 0;
  float Inizio = 0;     // from the span's lower support
  float Lunghezza = 0;
};

struct CaricoConcentrato {
  float Valore = 0;     // a force, or a couple
  float Posizione = 0;  // from the span's lower support
};

struct CampataTrave {
  int16_t PrimoPiano = 0;
  int16_t UltimoPiano = 0;
  float Luce = 0;
  float Inerzia = 0;  // per unit width
  float Modulo = 0;
  std::vector<CaricoRipartito> Carichi;
  std::vector<CaricoConcentrato> Forze;
  std::vector<CaricoConcentrato> Coppie;
  // The span's extremes, from the last scan.
  float MomentoMassimo = -99999;
  float PosizioneMassimo = 0;
  float NormaleMomentoMassimo = 0;
  int16_t PareteMomentoMassimo = 0;
  float MomentoMinimo = 99999;
  float PosizioneMinimo = 0;
  float NormaleMomentoMinimo = 0;
  int16_t PareteMomentoMinimo = 0;
};

// One floor station of a setto (its wall on that floor) under one load combination: lengths in cm,
// loads per unit length of wall, moments per unit length.
struct StazioneSetto {
  int16_t Parete = 0;
  bool Vincolata = false;  // the wall is effectively restrained at its top
  float Modulo = 0;        // the wall's elastic modulus
  float Quota = 0;  // the station's top above the base of the setto
  float Altezza = 0;
  float Spessore = 0;
  float CaricoSuperiore = 0;
  float EccentricitaSuperiore = 0;
  float CaricoSolai = 0;
  float EccentricitaSolai = 0;
  float MomentoSommita = 0;
  float PesoProprio = 0;
  float MomentoPesoProprio = 0;
  float ForzaSismica = 0;
  float ForzaSismicaSolaio = 0;
  float Vento = 0;
  float ForzeOrizzontali = 0;
  float Tiro = 0;
  float SpintaVolte = 0;
  float QuotaSpintaVolte = 0;
};

struct TraveContinua {
  // Supports: spans + 1 over restrained floors, 1 for a cantilever from the base.
  int16_t NumAppoggi = 1;
  Vettore<CampataTrave> Campate;
  // The cantilever's base moment and shear.
  float MomentoSbalzo = 0;
  float TaglioSbalzo = 0;
  // The floor stations 1..n of the setto; the base of the setto is at height 0.
  Vettore<StazioneSetto> Stazioni;
  // From the last solution: the support moments 1..n+1 (0 at the top support) and the shears at
  // the lower (TagliInizio, 1..n) and upper (TagliFine, 2..n+1) end of each span.
  Vettore<float> Momenti;
  Vettore<float> TagliInizio;
  Vettore<float> TagliFine;
};

// Solves the beam, scans it and leaves each span's extremes in its CampataTrave. With `righe` the
// stations, the line "VERIFICA", the span extremes and the closing line of the overall extremes
// are written to it. A singular system leaves kCodiceTraveSingolare in CodiceMessaggio and returns
// false before any scan, with the extremes as they were.
bool CalcolaTraveContinua(Sessione& s, TraveContinua& t, ScrittoreGruppo* righe);

}  // namespace rasolt
