// picco_memoria FILE PROGRAM [ARGS...]: runs the program and writes to FILE its peak resident
// memory in kilobytes, as wait4 gives it; exits with the program's status. A test process that
// forks the program itself would see its own memory in the figure (a forked child starts with a
// copy of its parent's), so the tests bound a program's memory through this small process.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "uso: picco_memoria FILE PROGRAMMA [ARGOMENTI...]\n");
    return 2;
  }
  const pid_t pid = ::fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    ::execv(argv[2], argv + 2);
    ::_exit(127);
  }
  int stato = 0;
  struct rusage uso {};
  if (::wait4(pid, &stato, 0, &uso) != pid) return 2;
  std::FILE* f = std::fopen(argv[1], "w");
  if (!f) return 2;
  std::fprintf(f, "%ld\n", uso.ru_maxrss);
  std::fclose(f);
  return WIFEXITED(stato) ? WEXITSTATUS(stato) : 2;
}
