#pragma once
// A floor for the storey methods: centimetres, piers along X placed symmetrically (no torsion),
// two piers along Y for the stiffness across, the result files of a pass open in direction X,
// load combination 5.
#include <memory>
#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "model/file_gruppi.h"

namespace rasolt::test {

class PianoPor {
 public:
  PianoPor() : e(1) {
    for (const float x : {-500.0f, 500.0f}) Parametri(e.Elemento(1, DatiElemento{"1Y", x, 0, 30, 200}), 2);
  }

  // Height 300, E = 6·G, τ,k = 3, fixed at both ends; a masonry compressive strength of 1000.
  void Parametri(int w, float duttilita) {
    Parete& p = e.m().Pareti(w);
    p.HCalcolo = 300;
    p.ModuloElastico = 15000;
    p.ModuloTaglio = 2500;
    p.ResistenzaTaglio = 3;
    if (p.CodiceTipologia == TipoMaschio) p.ResistenzaCompressione = 1000;
    p.Duttilita = duttilita;
    p.VincoloFlessionale = 12;
  }

  // A pier 200 × 30 × 300 at (0, y) with τ,k = 3: V,u = 6000 kg at σ,0 = 0.
  int Maschio(float y, float duttilita = 2, const std::string& tipologia = "M") {
    const int w = e.Elemento(1, DatiElemento{"1X", 0, y, 200, 30, 0, tipologia});
    Parametri(w, duttilita);
    return w;
  }

  // The run with the files of the pass `metodo` ("POR" or "FLEX") open and the storey demand.
  Calcolo& Avvia(float domanda, const std::string& metodo = "POR") {
    Calcolo& c = e.Avvia();
    c.PianoCalcolo = 1;
    c.StatoCalcolo.Divisore = 3;
    c.StatoCalcolo.Direzione = 'X';
    c.MetodoCorrente = metodo;
    c.CombinazioneCorrente = 5;
    CalcoloPiano& p = c.PianiCalcolo(1);
    p.TaglioPianoCombinato = domanda;
    p.PesoSismicoCombinatoSovrastante = 100000;
    p.CoeffSismicoPiano = 0.1f;
    p.PesoCumulato = 100000;
    for (int i = 1; i <= e.m().NumPareti(); ++i) c.ParetiCalcolo(i).TensioneMediaCombinata = 1;
    DatiStatoCalcolo& st = c.StatoCalcolo;
    const bool por = metodo == "POR";
    st.FileRisultati = std::make_unique<ScrittoreGruppo>(e.s(), por ? "35" : "36", 1);
    if (por) st.FileDirezioni = std::make_unique<ScrittoreGruppo>(e.s(), "43", 1);
    st.FileCurva = std::make_unique<ScrittoreGruppo>(e.s(), por ? "HP" : "HF", 1);
    st.FileDominio = std::make_unique<ScrittoreGruppo>(e.s(), por ? "D1" : "D2", 1, AperturaGruppo::SenzaTitolo);
    return c;
  }

  // The limit-state lines of a results group in the order written ("SLE X,-1"...).
  std::vector<std::string> Stati(const std::string& gruppo = "35") {
    e.calcolo->ChiudiFileAperti();
    std::vector<std::string> stati;
    for (const std::string& r : e.Gruppo(gruppo, 1))
      if (r.rfind("1,\"SL", 0) == 0) stati.push_back(r.substr(3, 5) + r.substr(9));
    return stati;
  }

  EdificioCalcolo e;
};

}  // namespace rasolt::test
