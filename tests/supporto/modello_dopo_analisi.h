#pragma once
// What an analysis run may write back into the model, for the tests and the fuzz targets that
// check a run leaves the model as it found it.
#include <string>

#include "model/modello.h"
#include "model/sezione.h"

namespace rasolt::test {

// `prima` with what a run writes back into the model taken from `dopo`: the floor
// classification (and whether the building has ordinary masonry), plan dimensions and their defaults, the elevations, the default floor loads,
// the elements' calculation heights, the fill weight of "L" steel columns, and the section
// properties the report's geometry tables recompute from each polygon (a wall or foundation is
// taken recomputed only when `dopo` holds exactly that). A run must leave the model equal to it.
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
    Parete ricalcolata = p;
    CalcolaProprietaSezione(ricalcolata);
    // A steel column's area comes from the section catalogue, not from its polygon.
    if (p.CodiceTipologia == TipoPilastroAcciaio) ricalcolata.Area = dopo.Pareti(i).Area;
    if (ricalcolata == dopo.Pareti(i)) p = ricalcolata;
  }
  if (atteso.Fondazioni.Conteggio() == dopo.Fondazioni.Conteggio())
    for (int i = 1; i <= atteso.NumFondazioni(); ++i) {
      Fondazione ricalcolata = atteso.Fondazioni(i);
      CalcolaProprietaSezione(ricalcolata);
      if (ricalcolata == dopo.Fondazioni(i)) atteso.Fondazioni(i) = ricalcolata;
    }
  return atteso;
}

// The same for a seismic run, which also gives the plan sides the user left at 0 the computed
// ones, in metres.
inline Modello ModelloAttesoDopoSismica(const Modello& prima, const Modello& dopo) {
  Modello atteso = ModelloAttesoDopoAnalisi(prima, dopo);
  if (atteso.Piani.Conteggio() != dopo.Piani.Conteggio()) return atteso;
  for (int k = 1; k <= atteso.NumPiani(); ++k) {
    Piano& p = atteso.Piani(k);
    if (p.DimensioneMax * p.DimensioneMin == 0) {
      p.DimensioneMax = dopo.Piani(k).DimensioneMaxDef;
      p.DimensioneMin = dopo.Piani(k).DimensioneMinDef;
    }
  }
  return atteso;
}

}  // namespace rasolt::test
