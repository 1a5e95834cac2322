/*
 * Fills the drawing records with the results a drawing type needs, from the analysis files or by
 * calculation on the model. CaricaRisultatiTipo picks the loaders for the type, some defined here
 * and others taken from the register, where an unset one is passed over. The file loaders share
 * LettoreRisultati, which reads strictly forward, so searches, skips and reads must follow the
 * order of the file. Floor and wall records are indexed by the model's numbers and must already be
 * sized for it.
 */
#include "drawing/caricatori.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "drawing/registro.h"
#include "drawing/tipi_disegno.h"
#include "model/file_gruppi.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// Stands for a coordinate that cannot be computed because the weights add up to zero.
constexpr float kNessuno = -99999;


// The limits must start inverted, such as minimum 99999 and maximum 0. A first value of 7 then
// becomes both, and a second of 3 lowers the minimum alone.
void Allarga(StatoDisegno& d, float v) {
  d.ValoreMinimoScala = std::min(d.ValoreMinimoScala, v);
  d.ValoreMassimoScala = std::max(d.ValoreMassimoScala, v);
}

// The floor the current window shows has no masonry.
bool PianoSenzaMuratura(ProgettoSessione& s, const StatoDisegno& d) {
  // Floor 0 and numbers above the building answer false and are not looked up.
  const int16_t piano = PianoFinestra(s, d.FinestraGraficaAttiva);
  return piano >= 1 && piano <= s.modello.NumPiani() && s.modello.Piani(piano).SenzaMuratura;
}

}  // namespace

// The session's own combination is changed, so the correction outlasts the load. Combination 4
// becomes 5 under Sismica and 2 under Compressione, but stays 4 under Pressoflessione.
void ApplicaRegolaCombinazione(ProgettoSessione& s, RegolaCombinazione regola) {
  int16_t& c = s.Disegno.CombinazioneCarico;
  switch (regola) {
    case RegolaCombinazione::Sismica:
      if (c < 5) c = 5;
      break;
    case RegolaCombinazione::Compressione:
      if (c > 3) c = 2;
      break;
    case RegolaCombinazione::Pressoflessione:
      if (c > 4) c = 2;
      break;
    case RegolaCombinazione::Nessuna: break;
  }
}

LettoreRisultati::LettoreRisultati(const Sessione& s, std::string_view codice, int piano)
    : LettoreRisultati(ApriFileGruppo(s, codice, piano), ComponiPercorsoGruppo(s, codice, piano)) {
  // Group files are left positioned after their first line; DaFile does not skip it.
  f_.LeggiRiga();
}

LettoreRisultati::LettoreRisultati(LettoreTesto f, std::string percorso) : f_(std::move(f)), percorso_(std::move(percorso)) {
  std::error_code ec;
  dimensione_ = std::filesystem::file_size(percorso_, ec);
  // On failure file_size returns the largest possible value, which would let any count through.
  // Zero makes Conteggio refuse every positive count instead.
  if (ec) dimensione_ = 0;
}

LettoreRisultati LettoreRisultati::DaFile(const std::string& percorso) {
  if (!std::filesystem::is_regular_file(percorso)) throw ErroreRunTime(ErrFileNonTrovato, percorso);
  return LettoreRisultati(LettoreTesto::DaFile(percorso), percorso);
}

// Checks a count read from the file before it is used, with byte as the room taken by one item.
// With 100 bytes left, 25 items of 4 pass and 30 throw. A negative count is tested before the
// unsigned conversion, which would turn it into a huge one.
int LettoreRisultati::Conteggio(int n, int byte) {
  // A position at or past the end gives 0, as the unsigned subtraction would wrap around.
  const std::uintmax_t resto = dimensione_ > f_.Posizione() ? dimensione_ - f_.Posizione() : 0;
  if (n < 0 || static_cast<std::uintmax_t>(n) * static_cast<std::uintmax_t>(byte) > resto)
    throw ErroreRunTime(ErrOltreFineFile, percorso_);
  return n;
}

void LettoreRisultati::Cerca(std::string_view titolo) {
  // A missing title is an error, since the reads that follow would otherwise take their values
  // from the wrong place.
  if (!CercaTitolo(f_, titolo)) throw ErroreRunTime(ErrOltreFineFile, percorso_);
}

void LettoreRisultati::Salta(int voci) {
  for (int i = 0; i < voci; ++i) f_.LeggiTesto();
}

int32_t LettoreRisultati::Forza() { return CLng(f_.LeggiDoppio()); }

// The division comes before the conversion to a whole number: 12345 gives 123.
int32_t LettoreRisultati::Momento() { return CLng(QuozienteSingoli(f_.LeggiSingolo(), 100)); }

// Consumes five fields in all, four skipped and the fifth compared with -1, so the caller goes on
// from the sixth.
bool LettoreRisultati::IntestazioneParete() {
  Salta(4);
  return f_.LeggiSingolo() == -1;
}

void CaricaRiepilogoPiani(Sessione& s, StatoDisegno& d) {
  LettoreRisultati f(s, "13", -1);
  f.SaltaRiga();  // the foundation level
  for (int piano = 1; piano <= s.modello.NumPiani(); ++piano) {
    RisultatoPiano& r = d.RisultatiPiani(piano);
    // A floor takes 14 fields: seven skipped, the average, the value, a flag and four coordinates.
    // A flag other than zero puts the average in place of the value.
    f.Salta(7);
    const float media = f.Singolo();
    r.Valore0 = f.Singolo();
    if (f.Intero() != 0) r.Valore0 = media;
    r.BaricentroX = f.Singolo();
    r.BaricentroY = f.Singolo();
    r.CentroMasseX = f.Singolo();
    r.CentroMasseY = f.Singolo();
  }
}

void CaricaCentriPiani(Sessione& s, StatoDisegno& d) {
  // The combination is raised to at least 5 before it is used to search the files, one for each
  // floor.
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Sismica);
  for (int piano = 1; piano <= s.modello.NumPiani(); ++piano) {
    LettoreRisultati f(s, "35", piano);
    LeggiCentriPiano(f, d.RisultatiPiani(piano), s.Disegno.CombinazioneCarico);
  }
}

void LeggiCentriPiano(LettoreRisultati& f, RisultatoPiano& r, int16_t combinazione) {
  f.CercaCombinazione(combinazione);
  f.SaltaRiga();
  f.Salta(1);
  r.CentroMasseX = f.Singolo();
  r.CentroMasseY = f.Singolo();
  r.CentroRigidezzeX = f.Singolo();
  r.CentroRigidezzeY = f.Singolo();
  // The last four fields are passed over so that a caller can go on reading after this record.
  f.Salta(4);
}

void CaricaSpostamenti(Sessione& s, StatoDisegno& d, int16_t piano, int16_t codice) {
  LettoreRisultati f(s, std::to_string(codice), piano);
  // The searches narrow from section to combination to direction, and each goes on from where the
  // last one stopped. Their order cannot be changed.
  f.Cerca("SPOSTAMENTI");
  f.CercaCombinazione(s.Disegno.CombinazioneCarico);
  f.Cerca(d.LettereDirezione(s.Disegno.DirezioneSismicaX ? -1 : 0));
  RisultatoPiano& r = d.RisultatiPiani(piano);
  r.Spostamento1 = f.Singolo();
  r.Spostamento2 = f.Singolo();
  r.RapportoSpostamento = f.Lungo();
  // The index read is the wall the line belongs to; reading goes on from the wall after it.
  for (int w = s.modello.Piani(piano).PrimaParete; w <= s.modello.Piani(piano).UltimaParete; ++w) {
    // For walls 1 to 5 with lines for 2 and 5, the first pass sets w to 2, the second reads 5, and
    // the increment to 6 ends the loop. Walls 1, 3 and 4 keep their records.
    w = f.Intero();
    DisegnoParete& p = d.DisegnoPareti(w);
    p.Spostamento1 = f.Singolo();
    p.Spostamento2 = f.Singolo();
    p.RapportoSpostamento = f.Lungo();
  }
}

void CalcolaSnellezze(ProgettoSessione& s, StatoDisegno& d) {
  d.ValoreMassimoScala = 0;
  d.ValoreMinimoScala = 99999;
  const Modello& m = s.modello;
  for (int w = 1; w <= m.NumPareti(); ++w) {
    const Parete& p = m.Pareti(w);
    DisegnoParete& r = d.DisegnoPareti(w);
    const bool x = p.Allineamento.find('X') != std::string::npos;
    const bool y = p.Allineamento.find('Y') != std::string::npos;
    // An X in the alignment name selects Lx and takes precedence over a Y; with neither, the
    // longer side is used. A wall of 300 by 30 and height 270 has slenderness 0.9 along X and 9
    // along Y.
    const float l = x ? p.Lx : y ? p.Ly : std::max(p.Lx, p.Ly);
    // The value -1 marks a wall without slenderness, which is also kept out of the scale limits.
    r.Snellezza = -1;
    if ((p.CodiceTipologia == TipoMaschio || p.CodiceTipologia == TipoSettoCA ||
         p.CodiceTipologia == TipoMuraturaArmata) &&
        l > 0) {
      r.Snellezza = QuozienteSingoli(p.HCalcolo, l);
      Allarga(d, r.Snellezza);
    }
  }
}

CentriPiano CalcolaRigidezzePareti(ProgettoSessione& s, StatoDisegno& d, int primo, int ultimo) {
  Modello& m = s.modello;
  double area = 0, areaX = 0, areaY = 0;
  double rigX = 0, rigY = 0, rigXY = 0, rigYX = 0;
  for (int w = primo; w <= ultimo; ++w) {
    Parete& p = m.Pareti(w);
    const double a = p.Area;
    const int16_t k = p.CodiceTipologia;
    // Area counts for bearing elements, while stiffness below depends on Controvento, so a wall
    // can enter one sum and not the other.
    if (p.Portante && (Tra(k, TipoMaschio, TipoPilastroCA) || k == TipoMuraturaArmata)) {
      area += a;
      areaX += a * p.Xg;
      areaY += a * p.Yg;
    }
    double kx = 0, ky = 0;
    const float e = p.ModuloElastico, g = p.ModuloTaglio;
    if (e > 0 && p.Lx > 0 && p.Ly > 0 && p.Controvento) {
      // Without a calculation height, the mean of the two end heights less the base is used: 300
      // and 340 over a base of 20 give 300.
      const float h = p.HCalcolo > 0 ? p.HCalcolo : (p.HInizio + p.HFine) / 2 - p.HBase;
      // Zero stands for 12, the bending coefficient of an element fixed at both ends.
      const float x = p.VincoloFlessionale == 0 ? 12 : p.VincoloFlessionale;
      if (k == TipoMaschio || k == TipoSettoCA || k == TipoMuraturaArmata) {
        // Shear and bending flexibility are added, h³ / (x E I) + 1.2 h / (G A) with I = A L² /
        // 12. Factoring out G A / h leaves this denominator: with x = 12, G / E = 0.4 and h = L it
        // is 1.2 + 0.4 = 1.6.
        const float c = 12 * g / (x * e);
        kx = Dividi(Dividi(g * a, h), 1.2 + c * std::pow(h / p.Lx, 2));
        ky = Dividi(Dividi(g * a, h), 1.2 + c * std::pow(h / p.Ly, 2));
      } else if (k == TipoPilastroCA) {
        // Columns count bending alone, x E I / h³, with the same I.
        kx = Dividi(x * e * a * p.Lx * p.Lx, 12 * std::pow(h, 3));
        ky = Dividi(x * e * a * p.Ly * p.Ly, 12 * std::pow(h, 3));
      }
      d.DisegnoPareti(w).Rigidezza = CSng(std::max(kx, ky));
    }
    // At 90 and -90 degrees exact values avoid the small residue a computed cosine would leave.
    // The sign does not matter, because both are used squared.
    double sn = 1, cs = 0;
    if (p.Angolo != 90 && p.Angolo != -90) {
      const double alfa = p.Angolo * PiGreco / 180;
      sn = std::sin(alfa);
      cs = std::cos(alfa);
    }
    p.RigidezzaX = CSng(kx * cs * cs + ky * sn * sn);
    p.RigidezzaY = CSng(ky * cs * cs + kx * sn * sn);
    rigX += p.RigidezzaX;
    rigY += p.RigidezzaY;
    // Stiffness along X is weighted by the Y coordinate, and the other way round, because a force
    // along X has its lever arm in Y. Dividing by the matching sum gives the centre of stiffness.
    rigXY += static_cast<double>(p.RigidezzaX) * p.Yg;
    rigYX += static_cast<double>(p.RigidezzaY) * p.Xg;
  }
  CentriPiano c;
  c.G = area == 0 ? Punto{kNessuno, kNessuno} : Punto{CSng(areaX / area), CSng(areaY / area)};
  c.R = {rigY == 0 ? kNessuno : CSng(rigYX / rigY), rigX == 0 ? kNessuno : CSng(rigXY / rigX)};
  return c;
}

void CaricaRisultatiTipo(Sessione& s, StatoDisegno& d, int16_t& tipo) {
  const CaricatoriRisultati& c = RegistroDi(d).Caricatori;
  const auto esegui = [&](CaricatoriRisultati::Caricatore f) {
    if (f) f(s, d);
  };
  const auto eseguiTipo = [&](CaricatoriRisultati::CaricatoreTipo f) {
    if (f) f(s, d, tipo);
  };
  const auto por = [&](bool porFlex, bool spostamenti) {
    if (c.CaricaRisultatiPor) c.CaricaRisultatiPor(s, d, porFlex, spostamenti);
  };
  const bool senzaMuratura = PianoSenzaMuratura(s, d);
  // The in-plane shear families: Por results on a floor without masonry.
  const auto taglioComplanare = [&](auto caricatore) {
    // Without masonry the Por results replace both the centres and the given loader. Otherwise the
    // centres come first, and they also raise the combination to a seismic one before the loader
    // runs.
    if (senzaMuratura) {
      por(false, false);
      return;
    }
    CaricaCentriPiani(s, d);
    caricatore();
  };

  if (tipo == 1) {
    CaricaRiepilogoPiani(s, d);
    esegui(c.CaricaTensioniCompressione);
  } else if (tipo == 3) {
    esegui(c.CaricaFondazioniStatica);
  } else if (tipo == 4 || tipo == 12) {
    // The groups are loaded before they are assigned.
    eseguiTipo(c.CaricaGruppiRibaltamento);
    esegui(c.AssegnaGruppiRibaltamento);
  } else if (tipo == 6) {
    esegui(c.CaricaCompressioneDM87);
  } else if (tipo == 7) {
    esegui(c.CaricaPressoflessioneDM87);
  } else if (tipo == 8 || tipo == 72) {
    esegui(c.CaricaTaglioDM87);
  } else if (tipo == 11) {
    esegui(c.CaricaFondazioniStatica);
    esegui(c.CaricaFondazioniSismica);
  } else if (tipo == 13 || tipo == 61) {
    esegui(c.CaricaOrtogonaliDM87);
  } else if (tipo == 14 || tipo == 62) {
    esegui(c.CaricaOrtogonaliCirc);
  } else if (In(tipo, {15, 51, 56, 63, 73, 80}) || In(tipo, {20, 52, 57, 66, 81})) {
    // The first family passes true and the second false to the same loader, so 15 and 20 differ in
    // this flag.
    const bool rigido = In(tipo, {15, 51, 56, 63, 73, 80});
    taglioComplanare([&] {
      if (c.CaricaComplanariTaglioDM87) c.CaricaComplanariTaglioDM87(s, d, rigido);
    });
  } else if (In(tipo, {22, 50, 55, 68, 82})) {
    taglioComplanare([&] { esegui(c.CaricaComplanariTaglioCirc); });
  } else if (In(tipo, {16, 64, 21, 67})) {
    if (c.CaricaComplanariPressoflessioneDM87) c.CaricaComplanariPressoflessioneDM87(s, d, tipo == 16 || tipo == 64);
  } else if (In(tipo, {19, 65, 23, 69})) {
    if (c.CaricaComplanariPressoflessioneCirc) c.CaricaComplanariPressoflessioneCirc(s, d, tipo == 19 || tipo == 65);
  } else if (In(tipo, {17, 30, 31, 76, 83}) || In(tipo, {18, 35, 36, 77, 84})) {
    const bool porFlex = In(tipo, {18, 35, 36, 77, 84});
    CaricaRiepilogoPiani(s, d);
    por(porFlex, true);
    // Types 31 and 36 add the orthogonal results after the Por ones, when the session asks for
    // those effects.
    if ((tipo == 31 || tipo == 36) && s.Disegno.EffettiAzioniOrtogonali) esegui(c.CaricaOrtogonaliCirc);
  } else if (tipo == 24) {
    if (senzaMuratura)
      por(false, false);
    else
      esegui(c.CaricaVerificaVeT);
  } else if (In(tipo, {25, 54, 78, 85})) {
    CaricaRiepilogoPiani(s, d);
    // Unlike type 24, where the Por results replace the other loader, here both run and the Por
    // results come first.
    if (senzaMuratura) por(false, false);
    eseguiTipo(c.CaricaMuraturaArmata);
  } else if (In(tipo, {27, 32, 45, 46, 47})) {
    eseguiTipo(c.CaricaForzePiano);
    // The comparison follows the floor forces; types 48 and 49 below load the forces without it.
    eseguiTipo(c.CaricaConfrontoStatoAttuale);
  } else if (tipo == 48 || tipo == 49) {
    eseguiTipo(c.CaricaForzePiano);
  } else if (In(tipo, {29, 34, 58, 59, 60})) {
    eseguiTipo(c.CaricaDominioResistenza);
  } else if (tipo == 86) {
    esegui(c.CaricaInterventiEsperto);
  }
}

}  // namespace rasolt
