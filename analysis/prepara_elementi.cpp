/*
 * Copies the geometry of walls and foundations into the run, recomputes it in place in the model,
 * and later writes the copies back. The run's ElementiPreparati flag ties the two halves together:
 * preparing sets it, restoring needs it and clears it. Preparing twice without restoring would
 * save working values over the originals.
 */
#include "analysis/prepara_elementi.h"

#include <string>
#include <utility>

#include "analysis/calcolo.h"
#include "model/armature.h"
#include "model/sessione.h"
#include "model/sezione.h"

namespace rasolt {

namespace {

bool Contiene(const std::string& nome, char c) { return nome.find(c) != std::string::npos; }

template <class Elemento>
SezioneElemento Salva(const Elemento& e) {
  SezioneElemento z;
  z.Lx = e.Lx;
  z.Ly = e.Ly;
  z.Xg = e.Xg;
  z.Yg = e.Yg;
  z.Perimetro = e.Perimetro;
  z.AngoloPrincipale = e.AngoloPrincipale;
  z.Angolo = e.Angolo;
  z.Area = e.Area;
  z.InerziaMassima = e.InerziaMassima;
  z.InerziaMinima = e.InerziaMinima;
  z.PuntiAssi = e.PuntiAssi;
  z.Rettangolare = e.Rettangolare;
  z.Vertici = e.Vertici;
  return z;
}

template <class Elemento>
void Ripristina(const SezioneElemento& z, Elemento& e) {
  e.Lx = z.Lx;
  e.Ly = z.Ly;
  e.Xg = z.Xg;
  e.Yg = z.Yg;
  e.Perimetro = z.Perimetro;
  e.AngoloPrincipale = z.AngoloPrincipale;
  e.Angolo = z.Angolo;
  e.Area = z.Area;
  e.InerziaMassima = z.InerziaMassima;
  e.InerziaMinima = z.InerziaMinima;
  e.PuntiAssi = z.PuntiAssi;
  e.Rettangolare = z.Rettangolare;
  e.Vertici = z.Vertici;
}

}  // namespace

void PreparaElementi(Calcolo& c) {
  Sessione& s = c.sessione;
  Modello& m = s.modello;
  c.SezioniPareti.Ridimensiona(m.NumPareti());
  for (int i = 1; i <= m.NumPareti(); ++i) {
    const Parete& p = m.Pareti(i);
    SezioneElemento& z = c.SezioniPareti(i);
    z = Salva(p);
    z.QuoteVertici = p.QuoteVertici;
    z.Lunghezza = p.Lunghezza;
    z.Spessore = p.Spessore;
  }
  c.SezioniFondazioni.Ridimensiona(m.NumFondazioni());
  for (int i = 1; i <= m.NumFondazioni(); ++i) c.SezioniFondazioni(i) = Salva(m.Fondazioni(i));
  c.AllineamentiSalvati = m.Allineamenti;
  // Set once the copies are complete and before the first change, so that a failure in the loops
  // below, such as a missing steel section, still leaves a state RipristinaElementi can undo.
  c.ElementiPreparati = true;

  for (Parete& p : m.Pareti) {
    CalcolaProprietaSezione(p);
    p.Lunghezza = p.Lx;
    p.Spessore = p.Ly;
    // With Lx 0.3 and Ly 4 on "Y1", Lunghezza becomes 4 and Spessore 0.3. A name holding both
    // letters swaps too, unlike for foundations.
    if (Contiene(p.Allineamento, 'Y')) std::swap(p.Lunghezza, p.Spessore);
    if (p.CodiceTipologia == TipoPilastroAcciaio) LeggiSezioneAcciaio(s, p, true);
  }
  for (int i = 1; i <= m.NumFondazioni(); ++i) {
    Fondazione& f = m.Fondazioni(i);
    CalcolaProprietaSezione(f);
    // The run's foundation records must already be sized; this loop only fills them.
    CalcoloFondazione& r = c.FondazioniCalcolo(i);
    r.Lunghezza = f.Lx;
    r.Larghezza = f.Ly;
    const bool x = Contiene(f.Allineamento, 'X'), y = Contiene(f.Allineamento, 'Y');
    // Without either letter the longer side becomes the length: Lx 1 and Ly 5 give Lunghezza 5,
    // Larghezza 1.
    if ((y && !x) || (!x && !y && f.Ly > f.Lx)) std::swap(r.Lunghezza, r.Larghezza);
  }
}

void RipristinaElementi(Calcolo& c) {
  if (!c.ElementiPreparati) return;
  Modello& m = c.sessione.modello;
  // The copies match elements by index alone, so with a different count they are dropped and the
  // walls stay as they are.
  if (c.SezioniPareti.Conteggio() == m.NumPareti())
    for (int i = 1; i <= m.NumPareti(); ++i) {
      const SezioneElemento& z = c.SezioniPareti(i);
      Parete& p = m.Pareti(i);
      Ripristina(z, p);
      p.QuoteVertici = z.QuoteVertici;
      p.Lunghezza = z.Lunghezza;
      p.Spessore = z.Spessore;
    }
  if (c.SezioniFondazioni.Conteggio() == m.NumFondazioni())
    for (int i = 1; i <= m.NumFondazioni(); ++i) Ripristina(c.SezioniFondazioni(i), m.Fondazioni(i));
  m.Allineamenti = std::move(c.AllineamentiSalvati);
  c.SezioniPareti.Svuota();
  c.SezioniFondazioni.Svuota();
  c.AllineamentiSalvati.Svuota();
  c.ElementiPreparati = false;
}

}  // namespace rasolt
