// The window layout PosizFin.txt: any bytes give each window its standard place or a stored
// place inside the work area, never an error; the table written back reads back the same. The
// same bytes as the toolbar settings Toolbar.txt (read, or deleted for the defaults; settings
// read write back the same) and as a button file (its bar's table keeps its size).
#include <cstdint>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/stato_finestre.h"
#include "platform/cartelle.h"
#include "shell/barre.h"
#include "shell/disposizione.h"
#include "shell/posizioni_finestre.h"

namespace rasolt::fuzz {
namespace {

Banco& Prepara() {
  Banco& b = BancoDelProcesso();
  Sessione& s = b.s();
  s.Finestre().Area.LarghezzaInternaPrincipale = 19200;
  s.Finestre().Area.AltezzaInternaPrincipale = 10000;
  CalcolaAreaFinestre(s, false, {}, {});
  b.FissaPartenza();
  return b;
}

void ControllaTabella(Sessione& s, const Vettore<StatoFinestra>& standard) {
  const AreaFinestre& a = s.Finestre().Area;
  for (int i = 1; i <= kNumFinestre; ++i) {
    const StatoFinestra& f = s.Finestre().StatiFinestre(i);
    const StatoFinestra& d = standard(i);
    const bool orizzontale = (f.Larghezza == d.Larghezza && f.Sinistra == d.Sinistra) ||
                             (f.Sinistra >= 0 && f.Larghezza >= 0 && double(f.Sinistra) + f.Larghezza <= a.LarghezzaAreaLavoro);
    const bool verticale = (f.Altezza == d.Altezza && f.Sopra == d.Sopra) ||
                           (f.Sopra >= 0 && f.Altezza >= 0 && double(f.Sopra) + f.Altezza <= a.AltezzaAreaLavoro);
    Verifica(orizzontale && verticale, "un posto fuori dall'area di lavoro");
  }
}

}  // namespace
}  // namespace rasolt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt;
  using namespace rasolt::fuzz;
  static Banco& b = Prepara();
  Sessione& s = b.s();
  static const Vettore<StatoFinestra> standard = [&s] {
    for (int i = 1; i <= kNumFinestre; ++i) ImpostaPosizioneStandard(s, i);
    return s.Finestre().StatiFinestre;
  }();
  b.ScriviIngresso(s.PercorsoFiles + kFilePosizioniFinestre, std::string_view(reinterpret_cast<const char*>(dati), n));
  LeggiPosizioniFinestre(s);
  ControllaTabella(s, standard);
  const Vettore<StatoFinestra> letti = s.Finestre().StatiFinestre;
  ScriviPosizioniFinestre(s);
  LeggiPosizioniFinestre(s);
  Verifica(s.Finestre().StatiFinestre == letti, "la disposizione riscritta si rilegge diversa");
  s.Finestre().StatiFinestre = standard;

  const std::string_view ingresso(reinterpret_cast<const char*>(dati), n);
  b.ScriviIngresso(s.PercorsoFiles + kFileImpostazioniBarre, ingresso);
  const ImpostazioniBarre impostazioni = LeggiImpostazioniBarre(s.PercorsoFiles);
  if (EsisteFile(s.PercorsoFiles + kFileImpostazioniBarre)) {
    ScriviImpostazioniBarre(s.PercorsoFiles, impostazioni);
    Verifica(LeggiImpostazioniBarre(s.PercorsoFiles) == impostazioni, "le impostazioni delle barre riscritte si rileggono diverse");
  } else {
    Verifica(impostazioni == ImpostazioniBarre{}, "un file delle barre rifiutato senza le impostazioni predefinite");
  }
  b.ScriviIngresso(s.PercorsoFiles + kFileBarre[BarraModifica], ingresso);
  BarreStrumenti barre;
  LeggiFileBarre(s.PercorsoFiles, barre);
  for (int barra = 1; barra <= kNumBarre; ++barra)
    Verifica(barre.Tabelle[barra].Fine() == kRigheTabellaBarra[barra], "una tabella delle barre di misura diversa");
  ImpostaPulsantiBarre(barre, BarreCostruite());
  b.Ripristina({"Files/"});
  return 0;
}
