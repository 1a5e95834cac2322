#pragma once
// Removal of walls and foundations that repeat an earlier element: the same kind and the same
// vertices (with, for walls, the same vertex heights) in the same direction of travel, from
// whatever starting vertex. The first occurrence stays.
namespace rasolt {

struct ProgettoSessione;

// Floor by floor; each removed wall takes its intervention and reinforcement records with it and
// the references of that floor's connectors are renumbered (when PresenzaStrisce or
// PresenzaTravi is set). Returns true, and clears GrigliaParetiValida, when any wall was removed.
// A model whose floor counts disagree with its walls raises error 9 before anything changes.
bool EliminaParetiDoppie(ProgettoSessione& sessione);

// Over all foundations. Returns true, and clears GrigliaFondazioniValida, when any was removed.
bool EliminaFondazioniDoppie(ProgettoSessione& sessione);

}  // namespace rasolt
