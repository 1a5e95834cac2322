#pragma once
// The simplified dimensioning of the floors: the masonry-area percentages along X and Y, the
// percentage they must reach and the mean stress of the floor's masonry under the weight above.
// The static run applies D.M. 20.11.1987 (all masonry over the floor's area, at least 4%); the
// seismic run D.M. 16.1.1996 (stocky masonry, a percentage from the seismicity grade, the number
// of floors and the governing masonry). Areas in m², stresses in kg/cm².
namespace rasolt {

class Calcolo;

// Every floor 1..N, by the rules of StatoCalcolo.AnalisiSismica; PianoCalcolo runs over the floors
// and is left past the last. A floor without masonry gets zeros; one with masonry and a zero
// AreaPiano raises error 11 (6 when its masonry area is 0 too).
void CalcolaDimensionamentoSemplificato(Calcolo& c);

}  // namespace rasolt
