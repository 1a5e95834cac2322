/*
 * Binds the drawing engine to a session for the lifetime of one object. The constructor installs
 * it, the drawing hooks hand the kept session and state to the engine's free functions, and the
 * destructor undoes the installation, so both references must outlive the object.
 */
#include "drawing/osservatore_disegno.h"

#include "drawing/aggiornamento.h"
#include "drawing/registro.h"
#include "drawing/tipi_disegno.h"
#include "model/sessione.h"

namespace rasolt {

OsservatoreDisegno::OsservatoreDisegno(Sessione& s, StatoDisegno& d, OsservatoreProgramma* avanti)
    : s_(s), d_(d), avanti_(avanti ? avanti : &nessuno_), precedente_(&s.Osservatore()) {
  s.ImpostaOsservatore(this);
  s.ImpostaTipoDisegnoPiano = [&d](Sessione& x, int16_t& piano, int16_t& tipo) {
    rasolt::ImpostaTipoDisegnoPiano(x, d, piano, tipo);
  };
}

OsservatoreDisegno::~OsservatoreDisegno() {
  s_.ImpostaOsservatore(precedente_);
  s_.ImpostaTipoDisegnoPiano = nullptr;
}

// The rasolt:: prefix reaches the free function; without it the member's own name would hide it.
void OsservatoreDisegno::AdeguaTipoDisegno(int16_t& tipo) { rasolt::AdeguaTipoDisegno(s_, d_, tipo); }

void OsservatoreDisegno::AzzeraStatoVista() { rasolt::AzzeraStatoVista(d_); }

void OsservatoreDisegno::ControllaTipoDisegno() { rasolt::ControllaTipoDisegno(s_); }

void OsservatoreDisegno::AggiornaVista() { rasolt::AggiornaVista(s_, d_); }

void OsservatoreDisegno::AggiornaDisegni() { rasolt::AggiornaDisegni(s_, d_); }

void OsservatoreDisegno::CalcolaPuntoDiVista() {
  const Disegnatori& r = RegistroDi(d_);
  if (r.CalcolaPuntoDiVista) r.CalcolaPuntoDiVista(s_, d_);
}

}  // namespace rasolt
