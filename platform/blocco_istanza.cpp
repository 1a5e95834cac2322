#include "platform/blocco_istanza.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace rasolt {

std::optional<BloccoIstanza> BloccoIstanza::Prendi(const std::string& percorso) {
  int d = ::open(percorso.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file left by another user can still be locked through a descriptor for reading.
  if (d < 0 && errno == EACCES) d = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC);
  if (d < 0) throw ErroreDiSistema(errno, percorso);
  // flock belongs to the open file, so a second open in the same process is refused as well.
  if (::flock(d, LOCK_EX | LOCK_NB) != 0) {
    const int codice = errno;
    ::close(d);
    if (codice == EWOULDBLOCK) return std::nullopt;
    throw ErroreDiSistema(codice, percorso);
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

std::string TestoBloccoNonDisponibile(const ErroreRunTime& errore) {
  std::string t = "Il programma non può partire: il file di blocco dell'installazione";
  t += '\r';
  t += errore.Dettaglio();
  t += '\r';
  t += "non può essere aperto";
  if (!errore.Causa().empty()) t += " (" + errore.Causa() + ")";
  t += ".\rIl file impedisce che due programmi lavorino insieme sulla stessa installazione:\r";
  t += "verificare i permessi della cartella Files, o eliminare il file se nessun programma è in esecuzione.";
  return t;
}

}  // namespace rasolt
