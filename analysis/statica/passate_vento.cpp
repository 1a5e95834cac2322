#include "analysis/statica/passate_vento.h"

#include "analysis/calcolo.h"
#include "analysis/statica/fasi_statiche.h"
#include "model/classificazione_piani.h"
#include "model/sessione.h"
#include "platform/errori.h"

namespace rasolt {

namespace {

// The saved flags back on every floor; swapped ones at 90°.
void ImpostaVento(ProgettoSessione& s, const Calcolo& c, bool scambiati) {
  if (!c.VentoSalvato) throw ErroreRunTime(ErrChiamataNonValida, "vento dei piani non salvato");
  for (int k = 1; k <= s.modello.NumPiani(); ++k) {
    Piano& p = s.modello.Piani(k);
    p.VentoX = scambiati ? c.VentoYSalvato(k) : c.VentoXSalvato(k);
    p.VentoY = scambiati ? c.VentoXSalvato(k) : c.VentoYSalvato(k);
  }
}

// The angle, centre and vertices of every wall, the fields the turn of the floors changes.
void RipristinaRotazione(Modello& m, const Vettore<Parete>& copia) {
  for (int w = 1; w <= m.NumPareti(); ++w) {
    Parete& p = m.Pareti(w);
    const Parete& originale = copia(w);
    p.Angolo = originale.Angolo;
    p.Xg = originale.Xg;
    p.Yg = originale.Yg;
    p.Vertici = originale.Vertici;
  }
}

// A row of the pass, with PianoCalcolo as it was before it.
void EseguiRigaPassata(Sessione& s, Calcolo& c, PassoStatico passo, int16_t piano) {
  const int16_t pianoCalcolo = c.PianoCalcolo;
  EseguiFase(s, c, (*c.FasiStatiche)[passo], piano);
  c.PianoCalcolo = pianoCalcolo;
}

}  // namespace

std::string DidascaliaPassataVento(const std::string& prefisso, int angolo) {
  std::string t = prefisso + "Vento ";
  if (angolo == 0) t += "( X ) ";
  if (angolo == 90) t += "( Y ) ";
  return t + "[ " + std::to_string(angolo) + "° ] ";
}

void EseguiPassateVento(Sessione& s, Calcolo& c, int16_t piano) {
  const Piano& p = s.modello.Piani(piano);
  const bool entrambi = p.VentoX && p.VentoY;
  const int passo = entrambi ? 1 : 90;
  for (int angolo = 0; angolo <= 180 - passo; angolo += passo) {
    if (!entrambi) ImpostaVento(s, c, angolo == 90);
    c.AngoloAnalisi = static_cast<int16_t>(angolo);
    c.PianoRuotato = true;
    EseguiRigaPassata(s, c, PassoStatico::RotazionePiano, piano);
    c.Progresso.MostraFaseElaborazione(DidascaliaPassataVento(c.Progresso.FaseAvanzamento, angolo));
    CalcolaDimensioniPiano(s.modello, -1);
    EseguiRigaPassata(s, c, PassoStatico::AzioneVentoPiani, piano);
    EseguiRigaPassata(s, c, PassoStatico::DistribuzioneVento, piano);
    // The first pass puts back every wall as the floor's checks copied them; a pass changes only
    // what the turn of the floors changes, so the later ones put back only that.
    if (angolo == 0)
      s.modello.Pareti = c.CopiaPareti;
    else
      RipristinaRotazione(s.modello, c.CopiaPareti);
    c.PianoRuotato = false;
  }
  c.AngoloAnalisi = 0;
  if (!entrambi) ImpostaVento(s, c, false);
}

void RicalcolaVentoPiano(Sessione& s, Calcolo& c, int16_t piano) {
  CalcolaDimensioniPiano(s.modello, -1);
  EseguiRigaPassata(s, c, PassoStatico::AzioneVentoPiani, piano);
}

}  // namespace rasolt
