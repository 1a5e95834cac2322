#pragma once
// What an analysis run may write back into the model, for the tests and the fuzz targets that
// check a run leaves the model as it found it.
#include <string>

#include "model/modello.h"

namespace rasolt::test {

// `prima` with what a static or seismic run writes back into the model taken from `dopo`: the
// floor classification (and whether the building has ordinary masonry), the plan dimensions and
// their defaults, the elevations, the default floor loads and seismic forces, the elements'
// calculation heights and the fill weight of "L" steel columns. A run, with the report chapters
// written after it, must leave the model equal to it.
inline Modello ModelloAttesoDopoAnalisi(const Modello& prima, const Modello& dopo) {
  Modello atteso = prima;
  if (atteso.Piani.Conteggio() != dopo.Piani.Conteggio() || atteso.Pareti.Conteggio() != dopo.Pareti.Conteggio())
    return atteso;
  atteso.Edificio.DimensioneX = dopo.Edificio.DimensioneX;
  atteso.Edificio.DimensioneY = dopo.Edificio.DimensioneY;
  atteso.Edificio.MuraturaOrdinaria = dopo.Edificio.MuraturaOrdinaria;
  atteso.Edificio.PannelliPortanti = dopo.Edificio.PannelliPortanti;
  atteso.Edificio.PianiCaAcciaio = dopo.Edificio.PianiCaAcciaio;
  for (int k = 0; k <= atteso.NumPiani(); ++k) {
    Piano& p = atteso.Piani(k);
    const Piano& d = dopo.Piani(k);
    p.SenzaMuratura = d.SenzaMuratura;
    p.PianoRigido = d.PianoRigido;
    p.Metodo = d.Metodo;
    p.DimensioneX = d.DimensioneX;
    p.DimensioneY = d.DimensioneY;
    p.DimensioneMaxDef = d.DimensioneMaxDef;
    p.DimensioneMinDef = d.DimensioneMinDef;
    p.Quota = d.Quota;
    p.QuotaRelativa = d.QuotaRelativa;
    p.CaricoGDef = d.CaricoGDef;
    p.CaricoQDef = d.CaricoQDef;
    p.ForzaSismicaDef = d.ForzaSismicaDef;
  }
  for (int i = 1; i <= atteso.NumPareti(); ++i) {
    Parete& p = atteso.Pareti(i);
    p.AltezzaCalcolata = dopo.Pareti(i).AltezzaCalcolata;
    // The self weights give a wall without a calculation height its computed one, and an "L" steel
    // column without a fill weight of its own the weight 1800.
    if (p.HCalcolo == 0) p.HCalcolo = dopo.Pareti(i).HCalcolo;
    if (p.CodiceTipologia == TipoPilastroAcciaio && p.Tipologia.find('L') != std::string::npos &&
        (p.PesoSpecifico == 0 || p.PesoSpecifico == 7850))
      p.PesoSpecifico = dopo.Pareti(i).PesoSpecifico;
  }
  return atteso;
}

}  // namespace rasolt::test
