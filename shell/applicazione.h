#pragma once
// The desktop program's application object: every event goes through its one handler, so that
// an exception which escapes what an event started (a menu entry, a button, a typed cell) is
// reported and leaves the project as it was, instead of ending the program.
#include <QApplication>
#include <functional>
#include <string>

#include "model/modello.h"

namespace rasolt {

class FinestraPrincipale;

class ApplicazioneRasolt : public QApplication {
 public:
  ApplicazioneRasolt(int& argc, char** argv);

  // What the handler calls: `inizio` when a user's input (a key, a click, a shortcut, a
  // window's closing) reaches the program with no other event under way; `errore` with the
  // command's description and the exception's text, and whether the exception escaped that
  // input's handling as a whole (otherwise it came out of an event inside it, a dialog's).
  struct Gestore {
    std::function<void()> inizio;
    std::function<void(const std::string& comando, const std::string& testo, bool esterno)> errore;
  };
  void ImpostaGestore(Gestore g) { gestore_ = std::move(g); }

  bool notify(QObject* destinatario, QEvent* evento) override;

 private:
  Gestore gestore_;
  int profondita_ = 0;
};

// What the user did, as the error message names it: the menu entry or button and its window.
std::string DescriviComando(QObject* destinatario, QEvent* evento);

// The handler of the main window's session: before each input the project (model and its
// modified and results flags) is kept; an exception that escapes the input's handling is shown
// with the command and written to the installation's error log, and the project kept is put
// back, the active data window and the drawings refreshed from it; a project that the input
// loaded whole (another name) stays, as the load left it. Nothing happens when the application
// is not an ApplicazioneRasolt.
void CollegaGestoreErrori(FinestraPrincipale& principale);

}  // namespace rasolt
