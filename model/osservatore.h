#pragma once
// What the model and the analysis ask of the windows above them: refreshes, captions, the
// comment box, a picture of the open drawing. The desktop program implements it; the core,
// the tests and the batch front end use the do-nothing defaults.
#include <cstdint>
#include <string>
#include <string_view>

namespace rasolt {

class OsservatoreProgramma {
 public:
  virtual ~OsservatoreProgramma() = default;

  // Main window and toolbars.
  virtual void AggiornaTitoloProgramma() {}
  virtual void AggiornaFinestre() {}
  virtual void ChiudiFinestre() {}
  virtual void AggiornaBarreStrumenti() {}
  virtual void AggiornaPulsanteAnalisi() {}
  virtual void AggiornaBarraElaborazioni() {}
  virtual void AggiornaBarraVisualizzazione2() {}
  virtual void AggiornaNavigatore() {}
  // Undo or redo has reloaded a snapshot: the active data window rebuilds its grid and runs its
  // change hook without taking a new snapshot.
  virtual void RicaricaDopoAnnulla() {}

  // Project window.
  virtual void MostraCommento(std::string_view /*commento*/) {}
  virtual void TipoEdificio() {}
  virtual void RisistemaChild() {}
  virtual void AggiornaDisegni() {}
  // Brings the 2D drawing window to the front (opening it when closed), as the commands do after
  // an analysis or a check-up that found errors.
  virtual void MostraDisegno2D() {}

  // Calculation report: the report window shows the report just written (NomeRelazione).
  virtual void MostraRelazione() {}

  // Drawing engine.
  virtual void AdeguaTipoDisegno(int16_t& /*tipo*/) {}
  virtual void CalcolaPuntoDiVista() {}
  virtual void AzzeraStatoVista() {}
  virtual void ControllaTipoDisegno() {}
  virtual void AggiornaVista() {}
  // Saves the picture of the open drawing window (3D first, else 2D) as a BMP file; false when
  // no drawing window is open.
  virtual bool SalvaImmagineDisegno(const std::string& /*percorso*/) { return false; }
};

}  // namespace rasolt
