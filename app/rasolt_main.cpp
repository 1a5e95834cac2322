/*
 * Starts the desktop program: it builds the application object, parses the arguments, and hands
 * them to EseguiProgramma with the hooks that connect the file commands and register the windows.
 * The result of that call is the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/comandi.h"
#include "app/editori/finestre_dati.h"
#include "app/finestre_grafiche.h"
#include "shell/applicazione.h"
#include "shell/avvio.h"
#include "shell/avvio_programma.h"

int main(int argc, char** argv) {
  // Takes the raw argv because QApplication::arguments() needs the application object, which does
  // not exist yet.
  rasolt::PiattaformaFuoriSchermoPerProva(std::vector<std::string>(argv + 1, argv + argc));
  rasolt::ApplicazioneRasolt app(argc, argv);
  rasolt::FissaSeparatoriNumerici();
  QApplication::setApplicationName(QStringLiteral("Rasolt"));

  std::vector<std::string> argomenti;
  const QStringList lista = QApplication::arguments();
  // Starts at 1 to skip the program name.
  for (qsizetype i = 1; i < lista.size(); ++i) argomenti.push_back(lista[i].toStdString());
  std::string errore;
  const std::optional<rasolt::ArgomentiAvvio> letti = rasolt::LeggiArgomentiAvvio(argomenti, errore);
  // Rejected arguments end the program with code 2 before any window is registered.
  if (!letti) {
    std::cerr << "rasolt: " << errore << "\n"
              << "Uso: rasolt [--home CARTELLA] [--smoke] [PROGETTO.rsl]\n";
    return 2;
  }
  rasolt::CollegamentiProgramma collegamenti;
  collegamenti.collegaSessione = rasolt::CollegaComandiFile;
  collegamenti.registraFinestre = [](rasolt::FinestraPrincipale& p) {
    rasolt::RegistraFinestreDati(p);
    rasolt::RegistraFinestreGrafiche(p);
  };
  return rasolt::EseguiProgramma(*letti, collegamenti, std::cout, std::cerr);
}
