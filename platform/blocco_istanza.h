#pragma once
// The lock that keeps two programs from working on one installation at a time: the desktop
// program and the batch front end take it on a file of the Files folder, so that neither empties
// the working files of another. The system releases it when the process ends, however it ends.
#include <optional>
#include <string>

#include "platform/errori.h"

namespace rasolt {

// The lock file, in the Files folder of the installation.
inline constexpr const char* kFileBloccoIstanza = "Rsl.lock";

class BloccoIstanza {
 public:
  // Takes the lock on the file at `percorso` (created when missing) without waiting; nullopt when
  // another program holds it. A file that cannot be opened or locked (left by another user, on a
  // read-only disk) raises the system's error naming the file and the cause: no program holds
  // the lock then, and saying so would be wrong.
  static std::optional<BloccoIstanza> Prendi(const std::string& percorso);
  BloccoIstanza(BloccoIstanza&& altro) noexcept;
  BloccoIstanza& operator=(BloccoIstanza&& altro) noexcept;
  BloccoIstanza(const BloccoIstanza&) = delete;
  BloccoIstanza& operator=(const BloccoIstanza&) = delete;
  ~BloccoIstanza();

 private:
  explicit BloccoIstanza(int descrittore) : descrittore_(descrittore) {}
  int descrittore_ = -1;
};

// The text of the message for a lock file that Prendi could not open: what the file is for, the
// file and the cause (lines separated by CR).
std::string TestoBloccoNonDisponibile(const ErroreRunTime& errore);

}  // namespace rasolt
