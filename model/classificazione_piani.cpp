/*
 * Derives floor classes, masonry flags, plan sizes and an element's calculation height from the
 * walls and writes them back into the records. The floor loops start at 1, so floor 0 is never
 * classified or measured, and each floor reaches its walls through the index range PrimaParete to
 * UltimaParete. DeterminaTipoEdificio runs ClassificaPiani itself, because its last decision needs
 * a fresh PannelliPortanti.
 */
#include "model/classificazione_piani.h"

#include <algorithm>
#include <cmath>

#include "platform/numeri.h"

namespace rasolt {

void ClassificaPiani(Modello& modello) {
  // Starts true and falls at the first floor with masonry, so a model without floors keeps it
  // true.
  modello.Edificio.PannelliPortanti = true;
  modello.Edificio.PianiCaAcciaio = false;
  for (int pianoCalcolo = 1; pianoCalcolo <= modello.NumPiani(); ++pianoCalcolo) {
    Piano& piano = modello.Piani(pianoCalcolo);
    bool conMuratura = false;
    for (int w = piano.PrimaParete; w <= piano.UltimaParete && !conMuratura; ++w) {
      const Parete& parete = modello.Pareti(w);
      const bool muraria = parete.CodiceTipologia == TipoMaschio || parete.CodiceTipologia == TipoMuraturaArmata;
      // A pier that neither bears nor braces does not count; the first wall that does ends the
      // loop.
      conMuratura = muraria && (parete.Portante || parete.Controvento);
    }
    piano.SenzaMuratura = !conMuratura;
    if (piano.SenzaMuratura) {
      // Only floors without masonry are overwritten; the others keep the PianoRigido and Metodo
      // they had.
      piano.PianoRigido = true;
      piano.Metodo = "Por";
      modello.Edificio.PianiCaAcciaio = true;
    } else {
      modello.Edificio.PannelliPortanti = false;
    }
  }
}

void DeterminaTipoEdificio(Modello& modello) {
  DatiEdificio& e = modello.Edificio;
  e.MuraturaOrdinaria = !e.Nuovo;
  for (const Parete& p : modello.Pareti)
    e.MuraturaOrdinaria = e.MuraturaOrdinaria || (p.CodiceTipologia == TipoMaschio && (p.Portante || p.Controvento));
  ClassificaPiani(modello);
  if (e.PannelliPortanti) e.MuraturaOrdinaria = false;
}

void CalcolaDimensioniPiano(Modello& modello, int modo) {
  float massimaX = 0;
  float massimaY = 0;
  for (int pianoCalcolo = 1; pianoCalcolo <= modello.NumPiani(); ++pianoCalcolo) {
    Piano& piano = modello.Piani(pianoCalcolo);
    // A floor without vertices has no extent; the box starts at the first vertex found.
    bool primo = true;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
      for (const Punto& p : modello.Pareti(w).Vertici) {
        if (primo) {
          xMin = xMax = p.X;
          yMin = yMax = p.Y;
          primo = false;
        } else {
          xMin = std::min(xMin, p.X);
          xMax = std::max(xMax, p.X);
          yMin = std::min(yMin, p.Y);
          yMax = std::max(yMax, p.Y);
        }
      }
    }
    piano.DimensioneX = xMax - xMin;
    piano.DimensioneY = yMax - yMin;
    if (modo != -1) {
      piano.DimensioneMaxDef = std::max(piano.DimensioneX, piano.DimensioneY);
      piano.DimensioneMinDef = std::min(piano.DimensioneX, piano.DimensioneY);
    }
    massimaX = std::max(massimaX, piano.DimensioneX);
    massimaY = std::max(massimaY, piano.DimensioneY);
  }
  modello.Edificio.DimensioneX = massimaX;
  modello.Edificio.DimensioneY = massimaY;
}

void CalcolaAltezzaCalcolo(Parete& parete) {
  if (parete.CodiceTipologia == TipoTrave) {
    parete.AltezzaCalcolata = parete.HBase;
    return;
  }
  if (parete.Rettangolare) {
    parete.AltezzaCalcolata = (parete.HInizio + parete.HFine) / 2;
    return;
  }
  // Only the vertices that have both a position and a height take part.
  const int n = std::min({static_cast<int>(parete.NumVertici), parete.Vertici.Conteggio(),
                          parete.QuoteVertici.Conteggio()});
  double sommaPesi = 0;
  double sommaQuote = 0;
  for (int i = 1; i <= n; ++i) {
    const double dx = static_cast<double>(parete.Vertici(i).X) - parete.Xg;
    const double dy = static_cast<double>(parete.Vertici(i).Y) - parete.Yg;
    const double d = std::sqrt(dx * dx + dy * dy);
    // A vertex on the barycentre would divide by zero below; its own height is the exact answer.
    if (d == 0) {
      parete.AltezzaCalcolata = parete.QuoteVertici(i);
      return;
    }
    sommaPesi += 1 / d;
    // Heights 3 and 4 at distances 1 and 3 give (3 + 1.333) / (1 + 0.333) = 3.25, nearer to the
    // closer vertex.
    sommaQuote += parete.QuoteVertici(i) / d;
  }
  // Without a usable vertex the weights sum to 0 and the height is 0.
  parete.AltezzaCalcolata = sommaPesi > 0 ? CSng(Dividi(sommaQuote, sommaPesi)) : 0.0f;
}

}  // namespace rasolt
