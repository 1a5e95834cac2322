#pragma once
// The element services read from its designation (Parete.Tipologia): the reinforcement of a
// reinforced-masonry or reinforced-concrete wall ("A4D16,3": four bars of 16 mm, cover 3 cm),
// its bar area, and the steel section of a steel column ("HEA 200*2": two profiles).
#include <cstdint>

#include "model/acciai.h"
#include "model/record.h"
#include "platform/vettore.h"

namespace rasolt {

struct ImpostazioniSessione;

// NumeroBarre, DiametroBarre (mm), Copriferro (cm) and AreaArmatura from the designation;
// the parts missing or out of range take parameters 27 (bars), 28 (diameter), 29 (cover) of
// parametri = ParametriCalcolo(1..35).
void LeggiArmaturaParete(Parete& parete, const Vettore<float>& parametri);

// AreaArmatura (cm², one end) = NumeroBarre · π · (DiametroBarre / 10)² / 4.
void CalcolaAreaArmatura(Parete& parete);

// What the look-up of a steel section gives besides the element's Area: the number of
// profiles (negative: turned by 90°) and the inertias (cm⁴) and moduli (cm³) for the element.
struct ProfiloAcciaio {
  int16_t NumeroProfili = 1;
  float Jx = 0;
  float Jy = 0;
  float Wx = 0;
  float Wy = 0;
};

// Looks the section named by the designation (the text before "*") up and sets Parete.Area
// (m² when inMetri, else cm²). A name missing from the table gives area and inertias 0 and
// no error. The session's table is read on first use; a missing Acciaio.dat raises error 53.
ProfiloAcciaio LeggiSezioneAcciaio(ImpostazioniSessione& sessione, Parete& parete, bool inMetri);
ProfiloAcciaio LeggiSezioneAcciaio(const TabellaAcciai& tabella, Parete& parete, bool inMetri);

}  // namespace rasolt
