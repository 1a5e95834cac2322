// The result loaders end to end: after the seismic command on each shipped example, every drawing
// type the type chooser offers in either window, on every floor, draws without a message.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "drawing/aggiornamento.h"
#include "drawing/dialoghi_disegno.h"
#include "drawing/osservatore_disegno.h"
#include "drawing/stato_disegno.h"
#include "drawing/tipi_disegno.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "platform/superficie_registrata.h"
#include "shell/comandi/comandi_analisi.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

// The types offered that need results the examples do not have, with the message they give
// instead of a drawing: the overturning drawings need setti, which the examples lack (-210).
const std::map<int16_t, int16_t> kSenzaRisultati = {{4, -210}, {12, -210}};

TEST(CaricatoriEsempi, EveryTypeOfferedAfterTheSeismicRunDraws) {
  for (const char* esempio : {"Casa-Nuova", "Casa-Esistente"}) {
    SCOPED_TRACE(esempio);
    test::Ambiente amb;
    Sessione& s = amb.s();
    s.PercorsoProgetti = s.PercorsoProgramma + "/Es-Progetti/";
    s.NomeProgetto = esempio;
    ASSERT_TRUE(CaricaProgetto(s));
    EseguiSismica(s);
    ASSERT_EQ(s.UltimoCodiceMostrato, 0);
    ASSERT_FALSE(s.RisultatiSismicaNonValidi);

    StatoDisegno d;
    InizializzaGrafica(s, d);
    SuperficieRegistrata pianta(1000, 600), vista(1000, 600);
    pianta.ScalaFinestra();
    vista.ScalaFinestra();
    d.Finestra2D.Superficie = &pianta;
    d.Finestra3D.Superficie = &vista;
    OsservatoreDisegno osservatore(s, d);
    int disegnati = 0;
    for (const int16_t finestra : {kFinestra2D, kFinestra3D}) {
      d.FinestraGraficaAttiva = finestra;
      const SceltaTipoDisegno scelta = PreparaSceltaTipoDisegno(s, d, TipoFinestra(s, finestra));
      for (const OpzioneTipoDisegno& o : OpzioniTipoDisegno()) {
        if (!scelta.abilitata[static_cast<std::size_t>(o.codice)]) continue;
        for (int16_t piano = 1; piano <= s.modello.NumPiani(); ++piano) {
          SCOPED_TRACE(std::string(finestra == kFinestra3D ? "3D " : "2D ") + o.didascalia + " (" +
                       std::to_string(o.codice) + "), piano " + std::to_string(piano));
          PianoFinestra(s, finestra) = piano;
          s.UltimoCodiceMostrato = 0;
          amb.ui.AzzeraEventi();
          ConfermaSceltaTipoDisegno(s, d, TipoFinestra(s, finestra), o.codice);
          d.RiadattaVista = true;
          finestra == kFinestra3D ? AggiornaGrafica3D(s, d) : AggiornaGrafica2D(s, d);
          const auto senza = kSenzaRisultati.find(o.codice);
          EXPECT_EQ(s.UltimoCodiceMostrato, senza == kSenzaRisultati.end() ? 0 : senza->second);
          EXPECT_EQ(s.CodiceMessaggio, 0);
          if (senza != kSenzaRisultati.end()) continue;
          for (const auto& m : amb.ui.Eventi(EventoUI::Tipo::Messaggio)) ADD_FAILURE() << m.testo;
          EXPECT_FALSE((finestra == kFinestra3D ? vista : pianta).Primitive().empty());
          ++disegnati;
        }
      }
    }
    EXPECT_GT(disegnati, 40);
  }
}

}  // namespace
}  // namespace rasolt
