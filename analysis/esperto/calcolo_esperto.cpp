/*
 * Condenses an analysis into the scores C1x and C1y, where LeggiCoefficientiEsperto must fill the
 * four in-plane values before CalcolaC1 combines them, and separately loads the list of proposals
 * from its file.
 */
#include "analysis/esperto/calcolo_esperto.h"

#include "analysis/esperto/coefficienti.h"
#include "model/interventi.h"
#include "model/sessione.h"
#include "model/valori.h"
#include "platform/file_testo.h"

namespace rasolt {

float CoefficientiEsperto::C1() const { return CalcolaMinimo(C1x, C1y); }

float CoefficientiEsperto::Somma() const { return C1x + C1y; }

void CalcolaC1(CoefficientiEsperto& c) {
  // One missing bending value drops bending in both directions: with C1Px missing, C1y is C1Ty
  // even if C1Py is smaller.
  if (c.C1Px == kCoefficienteEspertoNullo || c.C1Py == kCoefficienteEspertoNullo) {
    c.C1x = c.C1Tx;
    c.C1y = c.C1Ty;
  } else {
    c.C1x = CalcolaMinimo(c.C1Tx, c.C1Px);
    c.C1y = CalcolaMinimo(c.C1Ty, c.C1Py);
  }
}

CoefficientiEsperto LeggiCoefficientiEsperto(const Sessione& s) {
  CoefficientiEsperto c;
  CoefficientiCTPO(s, c.C1Tx, c.C1Ty, c.C1Px, c.C1Py, c.C2);
  CalcolaC1(c);
  return c;
}

Vettore<PropostaEsperto> LeggiProposteEsperto(const ImpostazioniSessione& s) {
  LettoreTesto f = LettoreTesto::DaFile(s.PercorsoServizio + kFileProposte);
  Vettore<PropostaEsperto> proposte;
  while (!f.FineFile()) {
    PropostaEsperto p;
    p.numero = f.LeggiIntero();
    p.parete = f.LeggiIntero();
    p.tipo = f.LeggiIntero();
    // Read to move past it and dropped: stato keeps its default.
    f.LeggiIntero();
    proposte.Aggiungi(p);
  }
  return proposte;
}

}  // namespace rasolt
