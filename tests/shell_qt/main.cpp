// The offscreen GUI tests: every registered test class, or the one named as first argument
// (the other arguments go to Qt Test).
#include <QApplication>
#include <QTest>
#include <cstring>
#include <iostream>

#include "prova_qt.h"
#include "shell/applicazione.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The program's own application, whose event handler reports what escapes a command.
  rasolt::ApplicazioneRasolt app(argc, argv);
  std::string scelta;
  if (argc > 1 && argv[1][0] != '-') {
    scelta = argv[1];
    for (int i = 1; i + 1 < argc; ++i) argv[i] = argv[i + 1];
    --argc;
  }
  int esito = 0;
  bool trovata = false;
  for (const auto& p : rasolt::test::ProveRegistrate()) {
    if (!scelta.empty() && p.nome != scelta) continue;
    trovata = true;
    const std::unique_ptr<QObject> prova = p.fabbrica();
    esito |= QTest::qExec(prova.get(), argc, argv);
  }
  if (!trovata) {
    std::cerr << "nessuna prova " << scelta << "\n";
    return 1;
  }
  return esito;
}
