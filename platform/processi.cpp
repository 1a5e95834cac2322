/*
 * Starts a program with posix_spawn and leaves a detached thread waiting for its end. The thread
 * shares only the attivo_ flag with the returned ProcessoAvviato, so that object may be dropped
 * while the program runs.
 */
#include "platform/processi.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/errori.h"

extern char** environ;

namespace rasolt {

bool Eseguibile(const std::string& percorso) {
  struct stat st {};
  return ::stat(percorso.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(percorso.c_str(), X_OK) == 0;
}

std::shared_ptr<ProcessoAvviato> AvviaProcesso(const std::string& programma, const std::vector<std::string>& argomenti,
                                               std::function<void()> allaFine) {
  struct stat st {};
  if (::stat(programma.c_str(), &st) != 0) throw ErroreRunTime(ErrFileNonTrovato, programma);
  if (!Eseguibile(programma)) throw ErroreRunTime(ErrAccessoPercorso, programma);
  std::vector<std::string> testi{programma};
  testi.insert(testi.end(), argomenti.begin(), argomenti.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of testi, which must not change before the spawn.
  for (std::string& t : testi) argv.push_back(t.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, programma.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    throw ErroreRunTime(ErrAccessoPercorso, programma);
  auto p = std::shared_ptr<ProcessoAvviato>(new ProcessoAvviato());
  p->pid_ = pid;
  std::thread([pid, attivo = p->attivo_, fine = std::move(allaFine)] {
    int stato = 0;
    while (::waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
    }
    // Runs on the watcher thread, before the flag falls: once Attivo() is false, fine has already
    // returned.
    if (fine) fine();
    attivo->store(false);
  }).detach();
  return p;
}

}  // namespace rasolt
