#include "platform/blocco_istanza.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace rasolt {

std::optional<BloccoIstanza> BloccoIstanza::Prendi(const std::string& percorso) {
  const int d = ::open(percorso.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (d < 0) return std::nullopt;
  // flock belongs to the open file, so a second open in the same process is refused as well.
  if (::flock(d, LOCK_EX | LOCK_NB) != 0) {
    ::close(d);
    return std::nullopt;
  }
  return BloccoIstanza(d);
}

BloccoIstanza::BloccoIstanza(BloccoIstanza&& altro) noexcept : descrittore_(std::exchange(altro.descrittore_, -1)) {}

BloccoIstanza& BloccoIstanza::operator=(BloccoIstanza&& altro) noexcept {
  if (this != &altro) {
    if (descrittore_ >= 0) ::close(descrittore_);
    descrittore_ = std::exchange(altro.descrittore_, -1);
  }
  return *this;
}

BloccoIstanza::~BloccoIstanza() {
  if (descrittore_ >= 0) ::close(descrittore_);
}

}  // namespace rasolt
