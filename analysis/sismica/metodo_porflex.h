#pragma once
// The PorFlex method: the POR storey analysis (metodo_por.h) that also follows the in-plane
// bending of each pier. At every step the end section of a pier is a partialised section (cracked
// beyond the tensile strength, or with none at all): its stiffness drops with the cracking and the
// pier fails in bending when the section no longer carries the eccentricity or its compression
// passes the strength. In an existing building the masonry strips over the openings couple the
// piers; a strip that fails leaves its piers working as cantilevers.
//
// The driver leaves open group 36 (FileRisultati), the curve HF (FileCurva) and the domain D2
// (FileDominio), with MetodoCorrente "FLEX". Units: cm, kg, kg/cm².
//
// State codes of the elements: 0 no horizontal force; 80 elastic (also a strip still working);
// 20 plastic in shear with a whole section, 70 with a partialised one; 10 failed in shear with a
// whole section, 60 with a partialised one; 40 partialised at the design tensile strength; 30
// failed in bending; 100 strip failed in shear, 200 strip failed in bending.

namespace rasolt {

class Calcolo;
struct Parete;

// cos α, α (0 to 90°) the angle between the element's axis (its Angolo, plus 90° on an alignment
// named with Y) and the direction X; exactly 0 at 90°.
double CosenoAsseX(const Parete& p);

// The coupling data of the floor's strips with a designation: the piers they couple, the distance
// between the piers' barycentres (or between the first pier and the strip), the strip's length.
void PreparaStrisceAccoppiamento(Calcolo& c);

// The start of a pass: every element's bending and strip fields cleared, the coupling strips, the
// centre of masses with the seismic weights, the stiffness and its centre; each element keeps its
// k,X as CalcoloParete.RigidezzaInizialeX.
void PreparaPassataPorFlex(Calcolo& c);

// One step at the current imposed displacement: shear as in POR, the strips of an existing
// building, then the bending of every masonry pier still elastic; the floor's total shear and
// stiffness. The cracking of a step scales the pier's k,X of the stiffness stage
// (CalcoloParete.RigidezzaInizialeX), so that a section that stays as it is keeps its stiffness
// from one step to the next.
void EseguiPassoPorFlex(Calcolo& c);

// The stresses of the coupling strips in this step and their failures in shear (100) or bending
// (200); a strip that fails turns its piers into cantilevers.
void CalcolaContributoStrisce(Calcolo& c);

// a·(3a + 4c·z) / (2·c³·(a + c·z)²): the primitive of the bending flexibility of a pier whose
// reacting length varies with the height as a + c·z.
float CalcolaFlessibilitaMaschio(float a, float c, float z);

// The flexibility Φ (to be divided by G·t, with E = 6·G) of a pier of length l and effective
// height h' whose reacting length is l down to h,c from the loaded end and then shrinks linearly
// to ρ·l at h': 2·∫ z²/L³ dz (bending) + 1.2·∫ dz/L (shear) over the height. 0 when h,c ≥ h'.
double FlessibilitaParzializzata(double l, double hEff, double hc, double rho);

// One PorFlex analysis of the floor in the current direction and load combination, with its
// result lines and the limit states SLC, SLV and SLU. Stops as POR does when no masonry element
// takes part or the steps run past Calcolo::MassimoPassiIncrementali.
void EseguiMetodoPorFlex(Calcolo& c);

}  // namespace rasolt
