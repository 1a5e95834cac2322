/*
 * Runs an unattended series of drawings and saves each one as a bitmap. The series sets the
 * drawing type, floor, load combination and seismic direction in the session, then has the front
 * end redraw the window through FinestreImmagini and saves the result. Each stage first asks for
 * consent with a disk estimate, and a refusal skips the stages after it. The pictures depend on
 * settings shared with the interactive windows, so these are copied before the first change and
 * put back at the end, even when the first stage is refused.
 */
#include "drawing/uscita/generazione_immagini.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "drawing/aggiornamento.h"
#include "drawing/tipi_disegno.h"
#include "drawing/uscita/salva_immagine.h"
#include "model/opzioni_disegno.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

const char* const kTitolo = " Generazione Automatica Immagini ";

// The family of a floor's default check: its floor-force diagram and its check drawing.
struct Famiglia {
  int16_t diagramma = 0;
  int16_t verifica = 0;
};

// Types outside the lists give {0, 0}, which the callers take as nothing to draw. Type 63, for
// example, gives diagram 46 and check 15.
Famiglia FamigliaDi(int16_t t) {
  if (In(t, {15, 46, 51, 56, 59, 63, 73, 80})) return {46, 15};
  if (In(t, {17, 27, 28, 29, 30, 31, 76, 83})) return {27, 17};
  if (In(t, {18, 32, 33, 34, 35, 36, 37, 77, 84})) return {32, 18};
  if (In(t, {20, 47, 52, 57, 60, 66, 81})) return {47, 20};
  if (In(t, {22, 45, 50, 55, 58, 68, 82})) return {45, 22};
  if (In(t, {25, 49, 54, 78, 85})) return {49, 25};
  return {};
}

// One picture of the 2D window as it is set.
void Immagine(Sessione& s, StatoDisegno& d, FinestreImmagini& f) {
  s.UI().Clessidra(true);
  // The window is redrawn before saving because SalvaFileBMP gets no type or floor: these must
  // already be set in the session.
  f.Ridisegna(s, d, kFinestra2D);
  SalvaFileBMP(s, d);
}

// Starts from the current 2D type and lets ImpostaTipoDisegnoPiano adjust a local copy for the
// floor; the caller decides what becomes the session's type.
int16_t TipoPredefinito(ProgettoSessione& s, StatoDisegno& d, int16_t piano) {
  int16_t tipo = s.Disegno.TipoDisegno2D;
  ImpostaTipoDisegnoPiano(s, d, piano, tipo);
  return tipo;
}

// What the series changes and puts back at the end.
struct Conservato {
  // rappresentazione and statoLimite hold the index of the option set in their group; a negative
  // index means none was, and that group is then not put back.
  int16_t finestra, tipo2D, tipo3D, piano2D, piano3D, combinazione, verso, rappresentazione, statoLimite;
  bool vistaGlobale, direzioneX;
  std::string lettera;
};

}  // namespace

// The name must match the literals used by GeneraImmaginiAutomatiche, since any other text falls
// to the last line. With 3 floors the seismic stage counts 24 pictures, the 3D stage 1 and the
// others 4: the foundation level plus each floor.
int ImmaginiStadio(const std::string& stadio, int piani) {
  if (stadio == "Risultati Analisi Sismica") return 5 * piani + 9;
  if (stadio == "Dati (3d)") return 1;
  return piani + 1;
}

bool ControllaSpazioDisco(Sessione& s, const std::string& stadio, int immagini) {
  std::error_code e;
  // This overload reports failure through e instead of throwing; the free-space line is then left
  // out and the question is still asked.
  const std::filesystem::space_info spazio = std::filesystem::space(s.PercorsoOutput, e);
  // 24 pictures give 24 * 512000 = 12288000 bytes; the conversion comes before the product, so it
  // is not computed in int.
  const double necessario = static_cast<double>(immagini) * kByteImmagine;
  std::string testo = " Salvataggio automatico di: " + stadio + Cr + Cr;
  if (!e) testo += " Spazio libero su disco: " + Format(static_cast<double>(spazio.available), "###,###,##0") + " bytes " + Cr;
  testo += " Spazio necessario stimato per il salvataggio automatico: " + Format(necessario, "###,###,##0") +
           " bytes " + Cr;
  testo += std::string(" (lo spazio necessario dipende dalle dimensioni correnti delle finestre grafiche).") + Cr;
  testo += std::string(1, Cr) + " Si desidera proseguire ? ";
  if (s.UI().Messaggio(testo, Stile::SiNo | Stile::Esclamativo, kTitolo) == RispSi) return true;
  s.UI().Messaggio(std::string(" La Generazione Automatica Immagini ") + Cr +
                       " potrà essere ripresa in un altro momento. ",
                   Stile::OK | Stile::Informazione, kTitolo);
  return false;
}

void GeneraImmaginiPiani(Sessione& s, StatoDisegno& d, FinestreImmagini& f, int modo) {
  const int16_t n = s.modello.NumPiani();
  // Modes 0 and 1 behave alike: the type set by the caller is saved for floors 1 to n. The
  // foundation level is not included, and the session is left on the last floor.
  if (modo != 2) {
    for (int16_t piano = 1; piano <= n; ++piano) {
      s.PianoGrafica2D = piano;
      Immagine(s, d, f);
    }
    return;
  }
  // A floor-force diagram is saved once per family, at the first floor that has it. Floors of
  // families 46, 46 and 27 give two diagrams, at floors 1 and 3.
  std::set<int16_t> diagrammi;
  for (int16_t piano = 1; piano <= n; ++piano) {
    s.PianoGrafica2D = piano;
    const Famiglia fam = FamigliaDi(TipoPredefinito(s, d, piano));
    if (fam.diagramma == 0 || !diagrammi.insert(fam.diagramma).second) continue;
    s.Disegno.TipoDisegno2D = fam.diagramma;
    Immagine(s, d, f);
  }
  for (int16_t piano = 1; piano <= n; ++piano) {
    s.PianoGrafica2D = piano;
    // The type is worked out again for this floor because the first loop has overwritten the
    // session's type with diagram types.
    const int16_t tipo = TipoPredefinito(s, d, piano);
    const Famiglia fam = FamigliaDi(tipo);
    if (fam.verifica == 0) continue;
    s.Disegno.TipoDisegno2D = tipo == 77 || tipo == 84 ? 18 : fam.verifica;
    Immagine(s, d, f);
  }
}

void SalvaImmagineFondazioni(Sessione& s, StatoDisegno& d, FinestreImmagini& f) {
  s.PianoGrafica2D = 0;
  Immagine(s, d, f);
}

void RidisegnaFinestraImmagini(Sessione& s, StatoDisegno& d, int16_t finestra) {
  SuperficieDisegno* p = d.Finestra(finestra).Superficie;
  // A window with no picture surface has nothing to redraw.
  if (!p) return;
  ColoriFinestra(s, finestra, *p);
  p->Cls();
  d.RiadattaVista = true;
  if (finestra == kFinestra3D)
    AggiornaGrafica3D(s, d);
  else
    AggiornaGrafica2D(s, d);
}

void GeneraImmaginiAutomatiche(Sessione& s, StatoDisegno& d, FinestreImmagini& f) {
  OpzioniDisegnoProgetto& o = s.Disegno;
  s.UI().Clessidra(true);
  d.GenerazioneAutomatica = true;
  s.UI().BarraDiStato("Generazione automatica dei disegni in corso", Colore::Nero, Colore::GialloChiaro, false);
  // Taken before the options and the active window change below; the field order must follow that
  // of Conservato.
  const Conservato c{d.FinestraGraficaAttiva, o.TipoDisegno2D, o.TipoDisegno3D, s.PianoGrafica2D, s.PianoGrafica3D,
                     o.CombinazioneCarico, d.VersoDirezione, OpzioneImpostata(o.OpzioniRappresentazione),
                     OpzioneImpostata(o.OpzioniStatoLimite), d.VistaGlobale3D, o.DirezioneSismicaX,
                     o.LetteraStatoLimite};
  ImpostaGruppo(o.OpzioniRappresentazione, 0);
  ImpostaGruppo(o.OpzioniStatoLimite, 2);
  o.LetteraStatoLimite = "U";
  for (int k : {19, 20, 21, 22, 23, 42}) o.OpzioniDisegno(k) = true;

  f.Attiva(s, d, kFinestra2D);
  d.Finestra2D.NomiEstesi = true;
  const int16_t n = s.modello.NumPiani();
  const auto stadio = [&](const char* nome) { return ControllaSpazioDisco(s, nome, ImmaginiStadio(nome, n)); };

  const bool avviata = stadio("Dati (2d)");
  if (avviata) {
    o.TipoDisegno2D = 42;
    SalvaImmagineFondazioni(s, d, f);
    o.TipoDisegno2D = 41;
    GeneraImmaginiPiani(s, d, f, 0);
    // Once a question is answered no, prosegui keeps the later stages from asking. Invalid static
    // results also skip the seismic stage, but leave it true, so the 3D picture is still offered.
    bool prosegui = true;
    if (!s.RisultatiStaticaNonValidi) {
      prosegui = stadio("Risultati Analisi Statica");
      if (prosegui) {
        o.TipoDisegno2D = 3;
        SalvaImmagineFondazioni(s, d, f);
        // Combinations above 4 are replaced by 0 for the static pictures; the seismic series below
        // sets 5 and 6.
        if (o.CombinazioneCarico > 4) o.CombinazioneCarico = 0;
        o.TipoDisegno2D = 1;
        GeneraImmaginiPiani(s, d, f, 1);
      }
      if (prosegui && !s.RisultatiSismicaNonValidi) {
        prosegui = stadio("Risultati Analisi Sismica");
        if (prosegui) {
          // Four foundation pictures: both senses, each with X and then the other direction. The
          // order matters because the sense left by the last pass, +1, is used by the floor
          // series.
          for (int16_t verso : {-1, 1})
            for (bool x : {true, false}) {
              o.TipoDisegno2D = 11;
              d.VersoDirezione = verso;
              o.DirezioneSismicaX = x;
              SalvaImmagineFondazioni(s, d, f);
            }
          // The per-floor series keep the sense the foundation pictures left: +1.
          for (int16_t combinazione : {5, 6})
            for (bool x : {true, false}) {
              o.CombinazioneCarico = combinazione;
              o.DirezioneSismicaX = x;
              GeneraImmaginiPiani(s, d, f, 2);
            }
        }
      }
    }
    if (prosegui && stadio("Dati (3d)")) {
      f.Attiva(s, d, kFinestra3D);
      d.Finestra3D.NomiEstesi = true;
      d.VistaGlobale3D = true;
      s.PianoGrafica3D = 1;
      o.TipoDisegno3D = 41;
      f.Ridisegna(s, d, kFinestra3D);
      SalvaFileBMP(s, d);
    }
    s.UI().BarraDiStato("E' stata eseguita la Generazione automatica dei disegni ", Colore::Nero,
                        Colore::VerdeChiaro, false);
  }

  // Reached whether the series ran, stopped early or never started. The flag goes down before the
  // final redraws, which then show the user's own settings.
  d.GenerazioneAutomatica = false;
  o.TipoDisegno2D = c.tipo2D, o.TipoDisegno3D = c.tipo3D;
  s.PianoGrafica2D = c.piano2D, s.PianoGrafica3D = c.piano3D;
  o.CombinazioneCarico = c.combinazione, d.VersoDirezione = c.verso, o.DirezioneSismicaX = c.direzioneX;
  d.VistaGlobale3D = c.vistaGlobale;
  if (c.rappresentazione >= 0) ImpostaGruppo(o.OpzioniRappresentazione, c.rappresentazione);
  if (c.statoLimite >= 0) ImpostaGruppo(o.OpzioniStatoLimite, c.statoLimite);
  o.LetteraStatoLimite = c.lettera;
  f.Ridisegna(s, d, kFinestra2D);
  f.Ridisegna(s, d, kFinestra3D);
  // The window that was active at the start is activated last, after both pictures are up to date.
  f.Attiva(s, d, c.finestra);
  s.UI().BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
  s.UI().Clessidra(false);
}

}  // namespace rasolt
