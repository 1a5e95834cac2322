#pragma once
// The library tables of the Files folder: for each building kind a standard (".std") and a user
// (".tab") materials table, Mat-New.* and Mat-Old.*; the standard and user slab-type tables
// Sol.*; the FRP catalogue Frp.txt. File names are matched without regard to letter case.
//
// A library replaces the project's table only when it has been read whole: a missing, short or
// garbled file raises its ErroreRunTime to the calling command and leaves the model as it was.
#include <string>
#include <string_view>

#include "model/record.h"
#include "platform/file_testo.h"

namespace rasolt {

class Sessione;
struct ImpostazioniSessione;

inline constexpr const char* kTitoloMaterialiNuovi = "TABELLA MATERIALI per EDIFICI NUOVI";
inline constexpr const char* kTitoloMaterialiEsistenti = "TABELLA MATERIALI per EDIFICI ESISTENTI";
inline constexpr const char* kTitoloSolai = "TABELLA SOLAI";
inline constexpr const char* kFileProdottiFRP = "Frp.txt";

// Rows 17 to 30 of Mat-Old.std: the standard materials that existing-building projects of the
// oldest releases lack.
inline constexpr int kRigheMaterialiSaltate = 16;
inline constexpr int kNumMaterialiStandard = 14;

// The path of the file of the Files folder whose name is `nome` in any letter case; the path
// with `nome` as given when there is none (reading it then fails with error 53).
std::string PercorsoInFiles(const ImpostazioniSessione& sessione, std::string_view nome);

// One row of a materials table in the layout of the building kind (new: 13 items, existing:
// 10), or of the slab-type table (9 items), as the project file and the libraries hold them.
// The reader ignores the row index; the writer trims material descriptions and writes
// slab-type descriptions as held.
void LeggiRigaMateriale(LettoreTesto& f, Materiale& materiale, bool nuovo);
// The masonry values of a materials row and of a wall, in the order every file holds them: for a
// new building Fbk, f'bk, the mortar class, the resistances, the moduli and the ductility; for
// an existing one τ,k, G, E, the ductility, σ,k and the tensile strength; then the unit weight.
void LeggiValoriMuratura(LettoreTesto& f, Materiale& materiale, bool nuovo);
void LeggiValoriMuratura(LettoreTesto& f, Parete& parete, bool nuovo);
void ScriviRigaMateriale(ScrittoreTesto& f, int indice, const Materiale& materiale, bool nuovo);
void LeggiRigaTipoSolaio(LettoreTesto& f, TipoSolaio& tipo);
void ScriviRigaTipoSolaio(ScrittoreTesto& f, int indice, const TipoSolaio& tipo);

// Replaces the materials table by Mat-New.<estensione> (new building) or Mat-Old.<estensione>
// (existing building; tuff weights corrected). Walls referring to a row above the new count
// lose their reference (Materiale 0) and keep their material values.
void LeggiTabellaMateriali(Sessione& sessione, std::string_view estensione);
// Writes the materials table as Mat-New.tab or Mat-Old.tab by the building kind.
void ScriviTabellaMateriali(Sessione& sessione);
// Appends rows 17 to 30 of Mat-Old.std (tuff weights corrected) to the materials table.
void AggiungiMaterialiStandard(Sessione& sessione);
// Replaces the slab-type table by Sol.<estensione>; slabs referring to a type above the new
// count lose their reference (TipoSolaio 0).
void LeggiTabellaSolai(Sessione& sessione, std::string_view estensione);
// Writes the slab-type table as Sol.tab.
void ScriviTabellaSolai(Sessione& sessione);
// Fills ProdottiFRP from Frp.txt.
void LeggiProdottiFRP(ImpostazioniSessione& sessione);

}  // namespace rasolt
