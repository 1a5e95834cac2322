// The benchmarks' synthetic building, small: the check-up finds nothing and saves nothing, and the
// static and seismic runs go to their end without a message, so the benchmarks time real work.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bench/edificio_analizzabile.h"
#include "shell/comandi/comandi_analisi.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

TEST(EdificioSintetico, TheAnalysesAcceptIt) {
  for (const auto& [piani, pareti] : {std::pair{1, 6}, {2, 40}}) {
    SCOPED_TRACE(std::to_string(piani) + " piani, " + std::to_string(pareti) + " pareti");
    test::Ambiente amb;
    Sessione& s = amb.s();
    ASSERT_TRUE(bench::PreparaEdificioAnalizzabile(s, piani, pareti, "Sintetico"));
    EXPECT_EQ(s.modello.NumPareti(), pareti);
    const std::string progetto = s.PercorsoProgetti + "Sintetico.rsl";
    const auto salvato = std::filesystem::last_write_time(progetto);
    amb.ui.AzzeraEventi();

    EseguiCheckUp(s);
    const auto m = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
    for (const auto& e : amb.ui.Eventi(EventoUI::Tipo::Testo)) ADD_FAILURE() << e.testo;
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].testo, "Check-up Dati eseguito: nessun errore intercettabile è stato rilevato.");
    EXPECT_EQ(std::filesystem::last_write_time(progetto), salvato);

    s.UltimoCodiceMostrato = 0;
    EseguiStatica(s);
    EXPECT_EQ(s.UltimoCodiceMostrato, 0) << amb.ui.UltimoStato();
    EXPECT_FALSE(s.RisultatiStaticaNonValidi);
    EseguiSismica(s);
    EXPECT_EQ(s.UltimoCodiceMostrato, 0) << amb.ui.UltimoStato();
    EXPECT_FALSE(s.RisultatiSismicaNonValidi);
    EXPECT_EQ(s.CodiceMessaggio, 0);
    EXPECT_TRUE(std::filesystem::exists(s.PercorsoProgetti + "Sintetico.asm"));
  }
}

}  // namespace
}  // namespace rasolt
