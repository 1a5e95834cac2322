#include "arresto_passi.h"

#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>

namespace rasolt::test {
namespace {

// Set in the child only: the paths watched and the steps left before the kill.
const std::function<bool(const std::string&)>* osservato = nullptr;
std::atomic<int> rimanenti{0};

void Passo(const char* a, const char* b) {
  if (!osservato) return;
  if (!(*osservato)(a) && !(b && (*osservato)(b))) return;
  if (rimanenti.fetch_sub(1) == 1) ::kill(::getpid(), SIGKILL);
}

template <class F>
F Reale(const char* nome) {
  auto* f = reinterpret_cast<F>(::dlsym(RTLD_NEXT, nome));
  if (!f) ::_exit(3);
  return f;
}

}  // namespace

bool EseguiFinoAlPasso(const std::function<bool(const std::string&)>& filtro, int passo,
                       const std::function<void()>& corpo) {
  const pid_t figlio = ::fork();
  if (figlio < 0) throw std::runtime_error("fork");
  if (figlio == 0) {
    rimanenti = passo;
    osservato = &filtro;
    corpo();
    ::_exit(0);
  }
  int stato = 0;
  if (::waitpid(figlio, &stato, 0) != figlio) throw std::runtime_error("waitpid");
  if (WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL) return true;
  if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) throw std::runtime_error("the child failed");
  return false;
}

}  // namespace rasolt::test

// The program's renames and deletions, its own and those of the standard library, come here
// first: the test program's definitions take the place of the C library's.
extern "C" int rename(const char* da, const char* a) noexcept {
  static const auto reale = rasolt::test::Reale<int (*)(const char*, const char*)>("rename");
  rasolt::test::Passo(da, a);
  return reale(da, a);
}

extern "C" int remove(const char* percorso) noexcept {
  static const auto reale = rasolt::test::Reale<int (*)(const char*)>("remove");
  rasolt::test::Passo(percorso, nullptr);
  return reale(percorso);
}

extern "C" int unlink(const char* percorso) noexcept {
  static const auto reale = rasolt::test::Reale<int (*)(const char*)>("unlink");
  rasolt::test::Passo(percorso, nullptr);
  return reale(percorso);
}
