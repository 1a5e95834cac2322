#pragma once
// The model in the units of the checks: lengths in cm, areas in cm², inertias in cm⁴, strengths
// in kg/cm², unit weights in kg/cm³ (a beam's weight per length in kg/cm), for the time of a run.
// The drivers convert once after the floor loads are stored and back once when the run ends.
namespace rasolt {

class Calcolo;

// versoCentimetri true: metres to centimetres, and t/m² to kg/cm² for an existing building;
// the eccentricities of the walls' run records and the foundations' working length and width go
// with them. false: back, each converted field to exactly the value it had before the run unless
// a stage wrote a new one. Converting twice in the same direction raises error 5 and changes
// nothing; a value that leaves the Single range raises error 6 with the model as it was.
//
// Converted: parameters 11, 17, 18, 19, 20, 26; floors 0..N Altezza, DimensioneMax,
// DimensioneMin, DimensioneX, DimensioneY, Quota, QuotaRelativa; walls' vertices and vertex
// heights, Lx, Ly, Perimetro, Lunghezza, Spessore, Xg, Yg, HInizio, HFine, HBase, HCalcolo,
// AltezzaCalcolata, InterasseIrrigidimenti, Area, InerziaMassima, InerziaMinima, PesoSpecifico
// and, existing building only, the strengths and moduli and Sigma0; foundations' Area,
// Perimetro, Lx, Ly, Xg, Yg, SpessoreSuola, QuotaEstradosso, PesoSpecifico.
void ConvertiUnitaModello(Calcolo& c, bool versoCentimetri);

}  // namespace rasolt
