/*
 * Writes floor results already held in Calcolo to groups 13 and 19, one record per floor. The
 * order of the chained calls is the order of the items in the record, so moving a call changes the
 * layout. Group 13 is a plain copy, apart from the centres, which go through CoordinataModello
 * with the reference point of the translation; group 19 also evaluates the simplified-dimensioning
 * conditions and reports a floor that fails them.
 */
#include "analysis/statica/archivio_piani.h"

#include "analysis/calcolo.h"
#include "analysis/comuni/tipi_elemento.h"
#include "analysis/posizione_relativa.h"
#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Floor argument for groups that cover the whole building; 0 would not do, being the foundation
// level.
constexpr int kNessunPiano = -1;

}  // namespace

void ArchiviaCarichiPiani(Calcolo& c) {
  const Sessione& s = c.sessione;
  const Modello& m = s.modello;
  ScrittoreGruppo g(s, "13", kNessunPiano);
  const Punto& r = c.Traslazione.Riferimento;
  const CalcoloPiano& p0 = c.PianiCalcolo(0);
  // The foundation record is shorter, 7 items against 14, as it has no masonry values and no
  // centres.
  g.Intero(0)
      .Singolo(p0.AreaControvento)
      .Singolo(p0.PesoTotale)
      .Singolo(p0.PesoTotaleCombinato)
      .Singolo(p0.PesoCumulato)
      .Singolo(p0.PesoCumulatoCombinato)
      .Singolo(p0.TensioneMediaControvento)
      .FineRiga();
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const CalcoloPiano& p = c.PianiCalcolo(k);
    g.Intero(k)
        .Singolo(p.AreaControvento)
        .Singolo(p.AreaMuraturaControvento)
        .Singolo(p.PesoTotale)
        .Singolo(p.PesoTotaleCombinato)
        .Singolo(p.PesoCumulato)
        .Singolo(p.PesoCumulatoCombinato)
        .Singolo(p.TensioneMediaControvento)
        .Singolo(p.TensioneMediaMuratura)
        .Intero(m.Piani(k).SenzaMuratura ? -1 : 0)
        .Singolo(CoordinataModello(p.BaricentroX, r.X))
        .Singolo(CoordinataModello(p.BaricentroY, r.Y))
        .Singolo(CoordinataModello(p.CentroMasseX, r.X))
        .Singolo(CoordinataModello(p.CentroMasseY, r.Y))
        .FineRiga();
  }
  g.Chiudi();
}

void ArchiviaParametriPiani(Calcolo& c) {
  Sessione& s = c.sessione;
  const Modello& m = s.modello;
  const int n = m.NumPiani();
  // One masonry strength serves all floors. The pointer can be null, and the stress condition then
  // counts as not met.
  const Parete* muratura = PrimaMuratura(m);
  ScrittoreGruppo g(s, "19", kNessunPiano);
  for (int k = 1; k <= n; ++k) {
    const Piano& piano = m.Piani(k);
    const CalcoloPiano& p = c.PianiCalcolo(k);
    const float rapportoBD = QuozienteSingoli(piano.DimensioneMinDef, piano.DimensioneMaxDef);
    // At most three floors; this depends on the building, so it is the same in each record.
    const bool pochiPiani = n < 4;
    // The limit is computed by the same function as the ratio, so sides of 400 and 1200 meet it
    // exactly.
    const bool pianta = rapportoBD >= QuozienteSingoli(1, 3);
    const bool tozzo = p.SnellezzaMassima <= 12;
    const bool percentuali = p.PercentualeMuraturaX >= p.PercentualeMinima && p.PercentualeMuraturaY >= p.PercentualeMinima;
    // The limit is a fifth of the compressive strength: a strength of 50 allows a mean stress up
    // to 10.
    const bool tensione =
        muratura && p.TensioneMediaSemplificata <= QuozienteSingoli(muratura->ResistenzaCompressione, 5);
    g.Intero(k)
        .Singolo(QuozienteSingoli(piano.DimensioneX, 100))
        .Singolo(QuozienteSingoli(piano.DimensioneY, 100))
        .Singolo(p.TaglioVentoX)
        .Singolo(p.TaglioVentoY)
        .Singolo(p.MomentoVentoSommitaX)
        .Singolo(p.MomentoVentoSommitaY)
        .Singolo(p.MomentoVentoBaseX)
        .Singolo(p.MomentoVentoBaseY)
        .Singolo(p.AreaMuraturaX)
        .Singolo(p.AreaMuraturaY)
        .Singolo(p.AreaPiano)
        .Singolo(p.PercentualeMuraturaX)
        .Singolo(p.PercentualeMuraturaY)
        .Singolo(p.PercentualeMinima)
        .Singolo(p.TensioneMediaSemplificata)
        .Singolo(rapportoBD)
        .Singolo(p.SnellezzaMassima)
        .Intero(pochiPiani ? -1 : 0)
        .Intero(pianta ? -1 : 0)
        .Intero(tozzo ? -1 : 0)
        .Intero(percentuali ? -1 : 0)
        .Intero(tensione ? -1 : 0)
        .FineRiga();
    // The record is already written here, so a floor without masonry still appears in the group
    // but cannot fail the check. The loop goes on after a failure to keep the group complete.
    if (!piano.SenzaMuratura && !((pochiPiani && pianta && tozzo) && percentuali && tensione))
      SegnalaVerificaNonSoddisfatta(s, 5);
  }
  g.Chiudi();
}

}  // namespace rasolt
