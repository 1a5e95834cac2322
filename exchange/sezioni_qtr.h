#pragma once
// The section-checker files the seismic analysis leaves for a floor: the reinforced-concrete
// walls that take horizontal actions, with their seismic actions of combinations 5 and 6 and a
// default reinforcement, one file Wbn/Qtr/Progetti/<project>_p<floor>.qtr per floor.
#include <cstdint>
#include <string>

namespace rasolt {

struct ImpostazioniSessione;

class Sessione;

std::string ProgrammaQtr(const ImpostazioniSessione& s);         // Wbn/Qtr/Qtr2000
std::string ModelloQtr(const ImpostazioniSessione& s);           // Wbn/Qtr/Files/Default.qtr
std::string ParametriQtr(const ImpostazioniSessione& s);         // Files/ParamQtr.txt
std::string FileQtr(const Sessione& s, int piano);   // Wbn/Qtr/Progetti/<project>_p<floor>.qtr

// Writes the floor's file when the checker, its template and ParamQtr.txt are installed and the
// floor qualifies; true when a file was written. A group file that is missing, short or damaged
// raises its run-time error before anything is written.
bool EsportaSezioniQTR(Sessione& s, int16_t piano);

// Sets the session's hook the seismic analysis calls.
void CollegaSezioniQTR(Sessione& s);

}  // namespace rasolt
