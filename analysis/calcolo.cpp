/*
 * Prepares the records of one run and makes sure that, however the run ends, its files are closed
 * and the model is put back. The constructor sizes the records from the model's counts, so they
 * fit the model as it stands at that moment. The destructor closes the files first and then
 * restores the model.
 */
#include "analysis/calcolo.h"

#include <exception>
#include <memory>

#include "analysis/conversione_unita.h"
#include "analysis/posizione_relativa.h"
#include "analysis/prepara_elementi.h"
#include "model/sessione.h"
#include "platform/errori.h"

namespace rasolt {

namespace {

// Releases the writer even when closing it fails, and keeps only the first exception so that the
// caller can go on to the other files.
template <class W>
void Chiudi(std::unique_ptr<W>& file, std::exception_ptr& primoErrore) {
  if (!file) return;
  try {
    file->Chiudi();
  } catch (...) {
    if (!primoErrore) primoErrore = std::current_exception();
  }
  file.reset();
}

}  // namespace

ScrittoreGruppo& FileAperto(const std::unique_ptr<ScrittoreGruppo>& file) {
  if (!file) throw ErroreRunTime(ErrNumeroFile);
  return *file;
}

Calcolo::Calcolo(Sessione& s) : sessione(s), Progresso(s) {
  const Modello& m = s.modello;
  ParetiCalcolo.Ridimensiona(m.NumPareti());
  PianiCalcolo.Ridimensiona(m.NumPiani());
  FondazioniCalcolo.Ridimensiona(m.NumFondazioni());
  SolaiCalcolo.Ridimensiona(m.NumSolai());
}

Calcolo::~Calcolo() {
  try {
    // Errors stop here because an exception leaving a destructor would end the program, and the
    // restore below would be skipped.
    ChiudiFileAperti();
  } catch (...) {
    // A run that ends while a file cannot be written has already reported its own failure.
  }
  RipristinaModello();
}

void Calcolo::RipristinaModello() {
  if (Conversione.Convertito) ConvertiUnitaModello(*this, false);
  RipristinaElementi(*this);
  TraslaModello(*this, false);
}

void Calcolo::CopiaParetiPiano(int16_t piano) {
  const Piano& p = sessione.modello.Piani(piano);
  CopiaPianoPareti.clear();
  for (int i = p.PrimaParete; i <= p.UltimaParete; ++i) CopiaPianoPareti.push_back(sessione.modello.Pareti(i));
  PianoCopiato = piano;
}

void Calcolo::RipristinaParetiPiano() {
  const Piano& p = sessione.modello.Piani(PianoCopiato);
  std::size_t j = 0;
  // The second bound stops at the end of the copy, should the floor's range now be longer than
  // what was saved.
  for (int i = p.PrimaParete; i <= p.UltimaParete && j < CopiaPianoPareti.size(); ++i, ++j)
    sessione.modello.Pareti(i) = CopiaPianoPareti[j];
  PianoSismicoRuotato = false;
}

void Calcolo::ChiudiFileAperti() {
  std::exception_ptr primoErrore;
  Chiudi(StatoCalcolo.FileRisultati, primoErrore);
  Chiudi(StatoCalcolo.FileDirezioni, primoErrore);
  Chiudi(StatoCalcolo.FileCurva, primoErrore);
  Chiudi(StatoCalcolo.FileDominio, primoErrore);
  Chiudi(StatoCalcolo.FileCheck, primoErrore);
  if (primoErrore) std::rethrow_exception(primoErrore);
}

}  // namespace rasolt
