#include "model/armature.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "model/opzioni_calcolo.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

// The leading plain decimal number of a text: sign, digits and point only, so that a letter
// ("D", "E") ends it instead of starting an exponent.
double NumeroSemplice(std::string_view testo) {
  std::size_t fine = 0;
  while (fine < testo.size() && std::string_view("0123456789.+- \t").find(testo[fine]) != std::string_view::npos) ++fine;
  return Val(testo.substr(0, fine));
}

bool StaInIntero(double v) { return v > -32768.5 && v < 32767.5; }

}  // namespace

void CalcolaAreaArmatura(Parete& parete) {
  const double diametro = parete.DiametroBarre / 10.0;
  parete.AreaArmatura = CSng(parete.NumeroBarre * PiGreco * diametro * diametro / 4);
}

void LeggiArmaturaParete(Parete& parete, const Vettore<float>& parametri) {
  const int16_t barreDefault = CInt(parametri(kParametroBarre));
  const int16_t diametroDefault = CInt(parametri(kParametroDiametroBarre));
  const float copriferroDefault = parametri(kParametroCopriferro);
  parete.Copriferro = copriferroDefault;
  parete.NumeroBarre = barreDefault;
  parete.DiametroBarre = diametroDefault;
  CalcolaAreaArmatura(parete);

  const std::string s = Maiuscolo(std::string(Rifila(parete.Tipologia)));
  // The "D" follows the element's letter; the letter itself is never the separator.
  const std::size_t posD = s.size() > 1 ? s.find('D', 1) : std::string::npos;
  if (posD == std::string::npos || posD + 1 == s.size()) return;

  // A value that does not fit an Integer is out of range like any other and takes the default.
  const double n = NumeroSemplice(std::string_view(s).substr(1, posD - 1));
  parete.NumeroBarre = StaInIntero(n) ? CInt(n) : 0;
  if (parete.NumeroBarre < 1) parete.NumeroBarre = barreDefault;

  const std::size_t posVirgola = s.find(',', posD + 1);
  const std::size_t lunghezzaD = posVirgola == std::string::npos ? std::string::npos : posVirgola - posD - 1;
  const double d = NumeroSemplice(std::string_view(s).substr(posD + 1, lunghezzaD));
  parete.DiametroBarre = StaInIntero(d) ? CInt(d) : 0;
  if (parete.DiametroBarre > 30 || parete.DiametroBarre < 6) parete.DiametroBarre = diametroDefault;

  if (posVirgola != std::string::npos && posVirgola + 1 < s.size()) {
    const double c = NumeroSemplice(std::string_view(s).substr(posVirgola + 1));
    parete.Copriferro = c >= 1 && c <= std::numeric_limits<float>::max() ? static_cast<float>(c) : copriferroDefault;
  }
  CalcolaAreaArmatura(parete);
}

ProfiloAcciaio LeggiSezioneAcciaio(ImpostazioniSessione& sessione, Parete& parete, bool inMetri) {
  return LeggiSezioneAcciaio(TabellaAcciaiDi(sessione), parete, inMetri);
}

ProfiloAcciaio LeggiSezioneAcciaio(const TabellaAcciai& tabella, Parete& parete, bool inMetri) {
  ProfiloAcciaio r;
  const std::string_view designazione = parete.Tipologia;
  const std::size_t posStella = designazione.find('*');
  const std::string_view nome = designazione.substr(0, posStella);
  if (posStella != std::string_view::npos) {
    const double n = Val(designazione.substr(posStella + 1));
    // A count that does not fit an Integer names no section: the element takes no stiffness.
    if (!StaInIntero(n)) {
      parete.Area = 0;
      r.NumeroProfili = 0;
      return r;
    }
    r.NumeroProfili = CInt(n);
  }

  const SezioneAcciaio* sezione = tabella.Cerca(nome);
  if (!sezione) {
    parete.Area = 0;
    return r;
  }

  const double u = inMetri ? 100 : 1;
  const double area = sezione->Area;
  if (nome.find('L') != std::string_view::npos) {
    // Four angles at the corners of the element's rectangle.
    const double lx = parete.Lx * u;
    const double ly = parete.Ly * u;
    const double jx = 4.0 * sezione->Jx + area * lx * lx;
    const double jy = 4.0 * sezione->Jy + area * ly * ly;
    parete.Area = 4 * area / (u * u);
    r.Jx = CSng(jx);
    r.Jy = CSng(jy);
    // An element without width has no lever arm: its modulus is 0, not a division by zero.
    r.Wx = lx != 0 ? CSng(jx / (lx / 2)) : 0.0f;
    r.Wy = ly != 0 ? CSng(jy / (ly / 2)) : 0.0f;
  } else {
    parete.Area = std::abs(static_cast<double>(r.NumeroProfili)) * area / (u * u);
    r.Jx = sezione->Jx;
    r.Jy = sezione->Jy;
    r.Wx = sezione->Wx;
    r.Wy = sezione->Wy;
  }
  if (r.NumeroProfili < 0) {
    std::swap(r.Jx, r.Jy);
    std::swap(r.Wx, r.Wy);
  }
  if (parete.Allineamento.find('Y') != std::string::npos) {
    std::swap(r.Jx, r.Jy);
    std::swap(r.Wx, r.Wy);
  }
  return r;
}

}  // namespace rasolt
