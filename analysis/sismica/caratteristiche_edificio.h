#pragma once
// The building's characteristics after the storey methods of a seismic run: the smallest ratio of
// resisting to design storey shear of each method, the seismic coefficients they stand for, two
// estimates of the fundamental period and the foundation values, written as group RE; and the
// Por, PorFlex and VeT checks (17, 18, 24) settled from those ratios.
namespace rasolt {

class Calcolo;

// Reads groups 35 (state "SLF", and "SLU" for check 17), 36 ("SLC", "SLU" for check 18) and 43
// (check 24) of every masonry floor, for load combinations 5 and 6; a floor without masonry
// takes C,calc for the three checks. A floor whose group lacks a record gives no ratio for it;
// a check that got no ratio applies nowhere, with coefficient 0. Writes group RE. A missing
// group file raises its error.
void CalcolaCaratteristicheEdificio(Calcolo& c);

}  // namespace rasolt
