#pragma once
// Connects the drawing engine to a session: the model's drawing hooks (type resolution and
// validation, view reset, refreshes, point of view) go to the engine, every other call to the
// program's own observer; the session's default type of a floor is the engine's.
#include <cstdint>
#include <string>
#include <string_view>

#include "drawing/stato_disegno.h"
#include "model/osservatore.h"

namespace rasolt {

class Sessione;

class OsservatoreDisegno : public OsservatoreProgramma {
 public:
  // Installs itself on the session; `avanti` (may be null) receives the other calls.
  OsservatoreDisegno(Sessione& s, StatoDisegno& d, OsservatoreProgramma* avanti = nullptr);
  // Gives the session back its previous observer and no default type of a floor.
  ~OsservatoreDisegno() override;
  OsservatoreDisegno(const OsservatoreDisegno&) = delete;
  OsservatoreDisegno& operator=(const OsservatoreDisegno&) = delete;

  // Drawing engine.
  void AdeguaTipoDisegno(int16_t& tipo) override;
  void AzzeraStatoVista() override;
  void ControllaTipoDisegno() override;
  void AggiornaVista() override;
  void AggiornaDisegni() override;
  void CalcolaPuntoDiVista() override;

  // Passed on.
  void AggiornaTitoloProgramma() override { avanti_->AggiornaTitoloProgramma(); }
  void AggiornaFinestre() override { avanti_->AggiornaFinestre(); }
  void ChiudiFinestre() override { avanti_->ChiudiFinestre(); }
  void AggiornaBarreStrumenti() override { avanti_->AggiornaBarreStrumenti(); }
  void AggiornaPulsanteAnalisi() override { avanti_->AggiornaPulsanteAnalisi(); }
  void AggiornaBarraElaborazioni() override { avanti_->AggiornaBarraElaborazioni(); }
  void AggiornaBarraVisualizzazione2() override { avanti_->AggiornaBarraVisualizzazione2(); }
  void AggiornaNavigatore() override { avanti_->AggiornaNavigatore(); }
  void RicaricaDopoAnnulla() override { avanti_->RicaricaDopoAnnulla(); }
  void MostraCommento(std::string_view commento) override { avanti_->MostraCommento(commento); }
  void TipoEdificio() override { avanti_->TipoEdificio(); }
  void RisistemaChild() override { avanti_->RisistemaChild(); }
  void MostraDisegno2D() override { avanti_->MostraDisegno2D(); }
  void MostraRelazione() override { avanti_->MostraRelazione(); }
  bool SalvaImmagineDisegno(const std::string& percorso) override { return avanti_->SalvaImmagineDisegno(percorso); }

 private:
  Sessione& s_;
  StatoDisegno& d_;
  OsservatoreProgramma nessuno_;
  OsservatoreProgramma* avanti_;
  OsservatoreProgramma* precedente_;
};

}  // namespace rasolt
