#include "analysis/conversione_unita.h"

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/calcolo.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// The calculation parameters that are lengths in metres.
constexpr int kParametriLunghezza[] = {kParametroQuotaRiferimento, kParametroDimensioneX,   kParametroDimensioneY,
                                       kParametroScostamentoB1,    kParametroScostamentoB2, kParametroQuotaCampagna};

double Potenza(int esponente) {
  double p = 1;
  for (int i = 0; i < std::abs(esponente); ++i) p *= 10;
  return p;
}

// Every model field the conversion touches, in a fixed order, with the power of ten it is
// multiplied by on the way to centimetres (negative: divided). The visitor gets float& or double&.
template <class Visitatore>
void VisitaModello(ProgettoSessione& s, Visitatore&& v) {
  for (int i : kParametriLunghezza) v(s.ParametriCalcolo(i), 2);
  Modello& m = s.modello;
  for (Piano& p : m.Piani) {
    v(p.Altezza, 2);
    v(p.DimensioneMax, 2);
    v(p.DimensioneMin, 2);
    v(p.DimensioneX, 2);
    v(p.DimensioneY, 2);
    v(p.Quota, 2);
    v(p.QuotaRelativa, 2);
  }
  const bool esistente = !m.Edificio.Nuovo;
  for (Parete& p : m.Pareti) {
    for (Punto& q : p.Vertici) {
      v(q.X, 2);
      v(q.Y, 2);
    }
    for (float& z : p.QuoteVertici) v(z, 2);
    for (float* x : {&p.Lx, &p.Ly, &p.Perimetro, &p.Lunghezza, &p.Spessore, &p.Xg, &p.Yg, &p.HInizio, &p.HFine,
                     &p.HBase, &p.HCalcolo, &p.AltezzaCalcolata, &p.InterasseIrrigidimenti})
      v(*x, 2);
    v(p.Area, 4);
    v(p.InerziaMassima, 8);
    v(p.InerziaMinima, 8);
    if (esistente)
      for (float* x : {&p.ResistenzaTaglio, &p.ModuloTaglio, &p.ModuloElastico, &p.ResistenzaCompressione,
                       &p.ResistenzaTrazione, &p.Sigma0})
        v(*x, -1);
    // A beam's weight is per metre of beam, every other element's per cubic metre.
    v(p.PesoSpecifico, p.CodiceTipologia == TipoTrave ? -2 : -6);
  }
  for (Fondazione& f : m.Fondazioni) {
    v(f.Area, 4);
    for (float* x : {&f.Perimetro, &f.Lx, &f.Ly, &f.Xg, &f.Yg, &f.SpessoreSuola, &f.QuotaEstradosso}) v(*x, 2);
    v(f.PesoSpecifico, -6);
  }
}

// The run-record fields computed in metres by the vertical loads, converted on the way only.
template <class Visitatore>
void VisitaRecordCalcolo(Calcolo& c, Visitatore&& v) {
  for (CalcoloParete& e : c.ParetiCalcolo)
    for (float* x : {&e.EccentricitaGSovrastante, &e.EccentricitaQSovrastante, &e.EccentricitaQcSovrastante,
                     &e.EccentricitaGApplicata, &e.EccentricitaQApplicata, &e.EccentricitaQcApplicata,
                     &e.EccentricitaPesoProprio})
      v(*x, 2);
  for (CalcoloFondazione& f : c.FondazioniCalcolo) {
    v(f.Lunghezza, 2);
    v(f.Larghezza, 2);
  }
}

// A value scaled by 10^esponente, in the field's own type: a Single is rounded once, as the
// product of a Single and a whole number is. Error 6 when it leaves the type's range.
float Scala(float x, int esponente) {
  const double p = Potenza(esponente);
  return CSng(esponente > 0 ? static_cast<double>(x) * p : static_cast<double>(x) / p);
}
double Scala(double x, int esponente) {
  const double p = Potenza(esponente);
  return Finito(esponente > 0 ? x * p : x / p);
}

// Forward: every new value is computed before any is stored, so a value out of range leaves the
// model as it was.
struct Avanti {
  std::vector<double> originali, nuovi;
  template <class T>
  void operator()(T& campo, int esponente) {
    originali.push_back(campo);
    nuovi.push_back(Scala(campo, esponente));
  }
};

struct Scrittura {
  const std::vector<double>& valori;
  std::size_t i = 0;
  template <class T>
  void operator()(T& campo, int) {
    campo = static_cast<T>(valori[i++]);
  }
};

// Backward: a field still holding what the forward conversion gave it takes back its value from
// before; one a stage wrote is scaled back, or keeps its value from before when that would leave
// its type's range. It never fails, so the model always leaves the run in its own units.
struct Indietro {
  const StatoConversione& stato;
  bool allineato;
  std::size_t i = 0;
  template <class T>
  void operator()(T& campo, int esponente) {
    const std::size_t k = i++;
    if (allineato && static_cast<double>(campo) == stato.Convertiti[k]) {
      campo = static_cast<T>(stato.Originali[k]);
      return;
    }
    try {
      campo = Scala(campo, -esponente);
    } catch (const ErroreRunTime&) {
      if (allineato) campo = static_cast<T>(stato.Originali[k]);
    }
  }
};

struct Conta {
  std::size_t n = 0;
  template <class T>
  void operator()(T&, int) {
    ++n;
  }
};

}  // namespace

void ConvertiUnitaModello(Calcolo& c, bool versoCentimetri) {
  Sessione& s = c.sessione;
  StatoConversione& stato = c.Conversione;
  if (versoCentimetri == stato.Convertito)
    throw ErroreRunTime(ErrChiamataNonValida, versoCentimetri ? "modello già convertito" : "modello non convertito");

  if (versoCentimetri) {
    Avanti modello;
    VisitaModello(s, modello);
    Avanti record;
    VisitaRecordCalcolo(c, record);
    VisitaModello(s, Scrittura{modello.nuovi});
    VisitaRecordCalcolo(c, Scrittura{record.nuovi});
    stato.Originali = std::move(modello.originali);
    stato.Convertiti = std::move(modello.nuovi);
    stato.Convertito = true;
    return;
  }

  // A model whose shape changed during the run (it never should) cannot be matched field by
  // field: every field is then scaled back.
  Conta conta;
  VisitaModello(s, conta);
  const bool allineato = conta.n == stato.Originali.size() && conta.n == stato.Convertiti.size();
  VisitaModello(s, Indietro{stato, allineato});
  stato = StatoConversione{};
}

}  // namespace rasolt
