#pragma once
// Programs started beside this one: a program file and its arguments passed as a list, never
// through a shell, so no text from outside can change what is run. The start does not wait;
// a watcher notes when the process ends and runs what must follow its end.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rasolt {

class ProcessoAvviato {
 public:
  // Still running.
  bool Attivo() const { return attivo_->load(); }
  int32_t Pid() const { return pid_; }

 private:
  friend std::shared_ptr<ProcessoAvviato> AvviaProcesso(const std::string&, const std::vector<std::string>&,
                                                        std::function<void()>);
  int32_t pid_ = 0;
  std::shared_ptr<std::atomic<bool>> attivo_ = std::make_shared<std::atomic<bool>>(true);
};

// Starts `programma` (a full path) with `argomenti`; `allaFine` runs once the process has ended.
// Error 53 when the program file is missing, 75 when it cannot be started.
std::shared_ptr<ProcessoAvviato> AvviaProcesso(const std::string& programma, const std::vector<std::string>& argomenti,
                                               std::function<void()> allaFine = {});

// The file exists and may be run.
bool Eseguibile(const std::string& percorso);

}  // namespace rasolt
