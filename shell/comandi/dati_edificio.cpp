#include "shell/comandi/dati_edificio.h"

#include "model/allineamenti_calcolo.h"
#include "model/classificazione_piani.h"
#include "model/comando_comune.h"
#include "model/indici_piani.h"
#include "model/librerie.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

// Rows 1 and 2 of the materials table are the program's own; the others are the user's, and
// they differ between a new and an existing building.
constexpr int kUltimaRigaFissa = 2;

// &HBBGGRR of the kind label's backgrounds.
constexpr int32_t kGialloChiaro = 0xC0FFFF;   // RGB(255, 255, 192)
constexpr int32_t kAzzurroChiaro = 0xFFFFC0;  // RGB(192, 255, 255)
constexpr int32_t kVerdeChiaro = 0xC0FFC0;    // RGB(192, 255, 192)
constexpr int32_t kAzzurro = 0xFFFF00;        // RGB(0, 255, 255)

void TogliPiani(Modello& m, int n) {
  ImpostaNumeroPiani(m, n);
  for (Fondazione& f : m.Fondazioni)
    if (f.Piano > n) f.Piano = static_cast<int16_t>(n);
}

// Each new floor gets its defaults with one wall and one slab, appended after those of the
// floors below.
void AggiungiPiani(Modello& m, int precedenti, int n) {
  ImpostaNumeroPiani(m, n);
  for (int k = precedenti + 1; k <= n; ++k) {
    InizializzaPiano(m, k);
    AdeguaElementiPiano(m, k);
    InizializzaParete(m, m.Piani(k).PrimaParete, k);
    InizializzaRinforzo(m, m.Piani(k).PrimaParete);
    InizializzaSolaio(m, m.Piani(k).PrimoSolaio, k);
  }
}

// The drawings go back to floor 1 after the building changed shape.
void DisegniAlPrimoPiano(ProgettoSessione& s) {
  s.PianoGrafica2D = 1;
  s.PianoGrafica3D = 1;
}

}  // namespace

EsitoNumeroPiani ApplicaNumeroPiani(Sessione& s, std::string_view testo) {
  Modello& m = s.modello;
  double n = 0;
  const bool numero = ValDigitato(testo, n);
  const int precedenti = m.Edificio.NumPiani;
  if (numero && n == precedenti) return EsitoNumeroPiani::Invariato;
  if (!numero || n < 1 || n > kMassimoPiani) {
    s.UI().Segnale();
    return EsitoNumeroPiani::Rifiutato;
  }
  const int piani = CInt(n);
  if (piani < precedenti) TogliPiani(m, piani);
  else if (piani > precedenti) AggiungiPiani(m, precedenti, piani);
  ElaboraAllineamenti(m);
  s.Osservatore().RisistemaChild();
  DisegniAlPrimoPiano(s);
  CambiaProgetto(s, piani != precedenti, false);
  return EsitoNumeroPiani::Applicato;
}

bool CambiaTipoEdificio(Sessione& s, bool nuovo) {
  Modello& m = s.modello;
  if (m.Edificio.Nuovo == nuovo) return false;
  m.Edificio.Nuovo = nuovo;
  s.Osservatore().RisistemaChild();
  // The user rows are cleared before the table is read, so that a row beyond the new table's
  // end loses its values as well as its number.
  for (Parete& p : m.Pareti)
    if (p.Materiale > kUltimaRigaFissa) AzzeraMateriale(p);
  LeggiTabellaMateriali(s, "tab");
  CambiaProgetto(s, true, false);
  s.Osservatore().TipoEdificio();
  DisegniAlPrimoPiano(s);
  return true;
}

EtichettaTipoEdificio TipoEdificio(ProgettoSessione& s) {
  Modello& m = s.modello;
  DeterminaTipoEdificio(m);
  if (m.Edificio.PannelliPortanti) return {"Edificio a Pannelli Portanti in c.a.", kAzzurro};
  if (!m.Edificio.Nuovo) return {"Edificio in Muratura Ordinaria", kVerdeChiaro};
  if (m.Edificio.MuraturaOrdinaria) return {"Edificio in Muratura Ordinaria", kGialloChiaro};
  return {"Edificio in Muratura Armata", kAzzurroChiaro};
}

}  // namespace rasolt
