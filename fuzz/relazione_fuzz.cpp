// The calculation report over the files it takes from outside: the RTF header and trailer and a
// chapter description of the Files folder, which the user may edit, a result group it reads (the
// displacement blocks of group 33, as the displacement appendix reads them) and the seismic
// summary sheets of the output folder that chapter 44 copies. The first byte of an input chooses
// the file, the rest is its content. Whatever the file holds, the report is
// written whole or interrupted with a message, the report on disk passes the RTF check, and
// nothing outside the project's output and working folders is touched.
#include <cstdint>
#include <iterator>
#include <string>

#include "fuzz/banco_prova.h"
#include "model/file_gruppi.h"
#include "platform/cartelle.h"
#include "report/capitoli.h"
#include "report/convenzioni_capitoli.h"
#include "report/relazione.h"
#include "report/relazione_rtf.h"
#include "supporto/controllo_rtf.h"

namespace {

using namespace rasolt;

constexpr int kCapitoloSpostamenti = 33;

// The displacement appendix's reading: every floor, both combinations, both directions.
void Spostamenti(RelazioneRtf& r) {
  const Modello& m = r.s.modello;
  r.SpostamentiPiano.Ridimensiona(m.NumPiani());
  r.SpostamentiPareti.Ridimensiona(m.NumPareti());
  for (int k = 1; k <= m.NumPiani(); ++k)
    for (int combinazione : {5, 6})
      for (const char* direzione : {"X", "Y"}) {
        LeggiSpostamenti(r, k, kCapitoloSpostamenti, direzione, combinazione);
        ScriviRigaSemplice(r, TestoSingolo(r.SpostamentiPiano(k).X) + " " + TestoRtf(direzione));
      }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  using namespace rasolt::fuzz;
  static Banco& b = [] () -> Banco& {
    Banco& banco = BancoConProgetto();
    CreaCartella(CartellaGruppi(banco.s()));
    CreaCartella(banco.s().PercorsoOutput + kNomeProgetto);
    banco.FissaPartenza();
    return banco;
  }();
  if (n == 0) return 0;
  Sessione& s = b.s();
  const std::string byte(reinterpret_cast<const char*>(dati) + 1, n - 1);
  const std::string uscita = s.PercorsoOutput + kNomeProgetto + "/";
  const std::string ingressi[] = {s.PercorsoFiles + kFileIntestazioneRtf, s.PercorsoFiles + kFileChiusuraRtf,
                                  s.PercorsoFiles + "02rtf.txt", ComponiPercorsoGruppo(s, "33", 1),
                                  uscita + "Scheda3.rtf", uscita + "Scheda3C.rtf", uscita + "Scheda4C.rtf"};
  b.ScriviIngresso(ingressi[dati[0] % std::size(ingressi)], byte);

  TabellaCapitoli scrittori = ScrittoriCapitoli();
  scrittori[kCapitoloSpostamenti] = Spostamenti;
  for (int i = 0; i < kNumCapitoli; ++i) s.OpzioniStampa(i) = i == 1 || i == 2 || i == kCapitoloSpostamenti || i == 44;
  s.RipetiStampa = true;
  s.NomeFileRelazione = "Fuzz";
  ScriviRelazione(s, false, scrittori);
  const std::string relazione = uscita + "Fuzz.rtf";
  if (EsisteFile(relazione)) {
    const std::string difetto = test::DifettoRtf(LeggiTutto(relazione));
    Verifica(difetto.empty(), "relazione non ben formata: " + difetto);
  }
  b.Ripristina({"Output/Fuzz/", "Servizio/Fuzz/"});
  return 0;
}
