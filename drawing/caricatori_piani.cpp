/*
 * Fills the floor records, curves and resistance domains of the drawing state from the result
 * files of the project, and from those of a second project for comparison. The four entry
 * functions first bring the session's load combination into range, because the later steps search
 * titles or choose columns and factors by it. For the storey forces, the rows of group 24 come
 * before the coefficients, which reuse the shears and the no-masonry flags stored from them.
 * Reading runs forward through a file, so the counts of skipped items and the order of the title
 * searches must match its layout; the curves alone go back, to count their points before storing
 * them.
 */
#include "drawing/caricatori_piani.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "drawing/caricatori.h"
#include "drawing/tipi_disegno.h"
#include "model/archivio_risultati.h"
#include "model/file_gruppi.h"
#include "model/parametri_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

bool DirezioneX(const ProgettoSessione& s) { return s.Disegno.DirezioneSismicaX; }

// A floor named by a result line: one of the building's floors, else error 9 (nothing is
// written to the model for a line that names no floor).
int PianoLetto(const ProgettoSessione& s, double v) {
  // The check comes before the number is used as an index, here and as the loop counter of the
  // callers.
  const int piano = CInt(v);
  if (piano < 1 || piano > s.modello.NumPiani()) throw ErroreRunTime(ErrIndice, std::to_string(piano));
  return piano;
}

// The wind factor of the load combination of the wind diagram.
double FattoreVento(int16_t combinazione) {
  if (combinazione == 2) return 1.125;
  if (combinazione == 3 || combinazione == 4) return 1.5;
  return 1;
}

// A coefficient of the summaries over C,calc, to two decimals.
float CoeffSuCalc(const ProgettoSessione& s, float c) {
  // A coefficient of 1.5 with C,calc 1.2 gives 1.25.
  return static_cast<float>(Round(QuozienteSingoli(c, s.CoefficienteCCalc), 2));
}

// The floor lines of group 24.
void LeggiGruppo24(Sessione& s, StatoDisegno& d, int16_t tipo) {
  Modello& m = s.modello;
  // Type 48 can do without this group: the floor records keep their values and CaricaForzePiano
  // goes on to the wind shears. The other types go on to open the file.
  if (tipo == 48 && !std::filesystem::is_regular_file(ComponiPercorsoGruppo(s, "24", -1))) return;
  LettoreRisultati f(s, "24", -1);
  const bool armata = tipo == 49;
  for (int i = 1; i <= m.NumPiani(); ++i) {
    std::array<float, 18> v{};
    v[0] = f.Singolo();
    // The terminator is tested before the other 17 numbers are read, since it stands in the place
    // of a whole row.
    if (tipo == 48 && v[0] == -9999) break;
    for (std::size_t k = 1; k < v.size(); ++k) v[k] = f.Singolo();
    // The reinforced-masonry diagram names its floor; the reading goes on from the next one.
    if (armata) i = PianoLetto(s, v[0]);
    RisultatoPiano& r = d.RisultatiPiani(i);
    if (tipo == 48) {
      r.Valore28 = v[2];
      r.Valore32 = v[4];
    } else if (armata) {
      // In this layout the four values sit one place earlier than in the other types' rows, while
      // places 14 and 17 are common to all of them.
      r.Valore28 = v[1];
      r.Valore32 = v[3];
      r.ForzaPiano = v[7];
      r.TaglioPiano = v[9];
    } else {
      r.Valore28 = v[2];
      r.Valore32 = v[4];
      r.ForzaPiano = v[8];
      r.TaglioPiano = v[10];
    }
    // These two go into the model, not the drawing: the flag is read again by
    // LeggiCoefficientiRiepilogo.
    m.Piani(i).Quota = v[14];
    m.Piani(i).SenzaMuratura = v[17] != 0;
  }
  if (armata) f.Salta(3);
}

// The storey shears of the wind (group 19) of the direction shown; each floor's force is its
// shear less that of the floor above.
void LeggiVento(Sessione& s, StatoDisegno& d) {
  const int n = s.modello.NumPiani();
  // The factor multiplies the shears, so the floor forces derived from them carry it too.
  const double b = FattoreVento(s.Disegno.CombinazioneCarico);
  LettoreRisultati f(s, "19", -1);
  for (int i = 1; i <= n; ++i) {
    // A floor takes 23 numbers: three skipped, the X and Y shears, eighteen skipped.
    f.Salta(3);
    const float x = f.Singolo();
    const float y = f.Singolo();
    f.Salta(18);
    d.RisultatiPiani(i).TaglioPiano = static_cast<float>(b * (DirezioneX(s) ? x : y));
  }
  // A second pass, because a floor needs the shear of the one above, which is read after it.
  // Shears of 30, 20 and 5 from the bottom up give forces of 10, 15 and 5; the top floor keeps its
  // whole shear.
  for (int i = 1; i <= n; ++i) {
    RisultatoPiano& r = d.RisultatiPiani(i);
    r.ForzaPiano = i < n ? r.TaglioPiano - d.RisultatiPiani(i + 1).TaglioPiano : r.TaglioPiano;
  }
}

// The caller passes the floor as positive for X and negative for Y, so one number tells both floor
// and direction of the minimum. On equal coefficients the first one met stays. The starting value
// must be set beforehand, as CaricaForzePiano does.
void Minimo(StatoDisegno& d, float c, int piano) {
  ValoriGlobaliDisegno& g = d.ValoriGlobali;
  if (c < g.CoeffMinimoPiani) {
    g.CoeffMinimoPiani = c;
    g.PianoCoeffMinimo = static_cast<int16_t>(piano);
  }
}

// Types 27 and 32: the reactive force and coefficient of each floor's Por (PorFlex) pass, both
// directions entering the minimum.
void LeggiCoefficientiPor(Sessione& s, StatoDisegno& d, int16_t tipo) {
  // The letter must already match the combination; CaricaForzePiano sets it before calling here.
  const std::string stato = "SL" + s.Disegno.LetteraStatoLimite + " ";
  for (int i = 1; i <= s.modello.NumPiani(); ++i) {
    LettoreRisultati f(s, tipo == 27 ? "35" : "36", i);
    f.CercaCombinazione(s.Disegno.CombinazioneCarico);
    RisultatoPiano& r = d.RisultatiPiani(i);
    // X comes before Y as in the file: the search only moves forward, so the opposite order would
    // run past the X block.
    for (const char direzione : {'X', 'Y'}) {
      f.Cerca(stato + direzione);
      f.SaltaRiga();
      const double forza = f.Doppio();
      f.Salta(1);
      const float c = f.Singolo();
      const bool x = direzione == 'X';
      Minimo(d, c, x ? i : -i);
      // Both directions have entered the minimum by now; the floor record takes just the one
      // shown.
      if (x == DirezioneX(s)) {
        r.ForzaReattiva = CLng(forza);
        r.CoeffSicurezza = c;
      }
    }
  }
}

// Types 45..47: the coefficients of the check summaries over C,calc; the minimum over both
// directions of the combination shown.
void LeggiCoefficientiRiepilogo(ProgettoSessione& s, StatoDisegno& d, int16_t tipo) {
  const Modello& m = s.modello;
  const int16_t colonna = ColonnaVerificaDiagramma(tipo);
  // The seismic rule has already raised anything below 5 to 5, so the second pair of tables serves
  // the combinations above it.
  const bool prima = s.Disegno.CombinazioneCarico == 5;
  const auto& cx = prima ? s.CoeffXComb1 : s.CoeffXComb2;
  const auto& cy = prima ? s.CoeffYComb1 : s.CoeffYComb2;
  for (int i = 1; i <= m.NumPiani(); ++i) {
    // Raw coefficients are stored and compared first; the division by C,calc and the rounding
    // follow in one go, so that rounding cannot create ties while the minimum is sought.
    d.RisultatiPiani(i).CoeffSicurezza = (DirezioneX(s) ? cx : cy)(i)(colonna);
    Minimo(d, cx(i)(colonna), i);
    Minimo(d, cy(i)(colonna), -i);
  }
  ValoriGlobaliDisegno& g = d.ValoriGlobali;
  g.CoeffMinimoPiani = CoeffSuCalc(s, g.CoeffMinimoPiani);
  for (int i = 1; i <= m.NumPiani(); ++i) {
    RisultatoPiano& r = d.RisultatiPiani(i);
    // A floor without masonry shows 1, which makes its reactive force equal to its shear.
    r.CoeffSicurezza = m.Piani(i).SenzaMuratura ? 1.0f : CoeffSuCalc(s, r.CoeffSicurezza);
    // Uses the rounded coefficient and the shear stored by LeggiGruppo24: a shear of 12000 with
    // 1.25 gives 15000.
    r.ForzaReattiva = CLng(ProdottoSingoli(r.TaglioPiano, r.CoeffSicurezza));
  }
}

// Reads lines up to one holding `titolo`; false when a line reads -9999 first (the existing
// state's analysis stopped before it).
bool CercaSenzaInterruzione(LettoreRisultati& f, const std::string& titolo) {
  for (;;) {
    // The title is tested before the number, and the line that ends the search is consumed either
    // way.
    const std::string riga = f.Riga();
    if (ContieneTitolo(riga, titolo)) return true;
    if (Val(riga) == -9999) return false;
  }
}

// One curve of the window's floor (group HP or HF): counting pass, then reading pass. Returns
// the largest displacement.
float LeggiCurva(Sessione& s, StatoDisegno& d, const char* codice, int16_t piano, int16_t& numero,
                 Vettore0<float>& spostamenti, Vettore0<float>& forze, float& forzaMassima) {
  const int16_t combinazione = s.Disegno.CombinazioneCarico;
  const bool x = DirezioneX(s);
  LettoreRisultati f(s, codice, piano);
  // Taken just after the marker line, so that the second pass finds the reference value, which
  // comes before the combination blocks.
  const std::size_t inizio = f.Posizione();
  f.CercaCombinazione(combinazione);
  f.SaltaRiga();
  // The X points run up to the line holding Y; the Y points run from there to the title of
  // combination 6 or, when that is the one drawn, to the end of the file.
  int conta = 0;
  if (x) {
    while (!ContieneTitolo(f.Riga(), "Y")) ++conta;
  } else {
    f.Cerca("Y");
    while (!f.FineFile() && !ContieneTitolo(f.Riga(), "CDC 6")) ++conta;
  }
  // The count is kept in 16 bits, so a longer curve is refused before the narrowing.
  if (conta > 32767) throw ErroreRunTime(ErrOverflow, codice);
  numero = static_cast<int16_t>(conta);
  spostamenti.Ridimensiona(numero);
  forze.Ridimensiona(numero);

  f.Riposiziona(inizio);
  f.Salta(1);
  d.ValoreRiferimentoCurva = f.Singolo();
  f.CercaCombinazione(combinazione);
  // The reference value enters the vertical extent too. With two curves the extent keeps the
  // larger, while ValoreRiferimentoCurva holds that of the last curve read.
  d.MassimiCurve.Y = std::max(d.MassimiCurve.Y, d.ValoreRiferimentoCurva);
  forzaMassima = 0;
  float massimo = 0;
  if (x)
    f.SaltaRiga();
  else
    f.Cerca("Y");
  for (int j = 1; j <= numero; ++j) {
    const float spostamento = f.Singolo();
    const float forza = f.Singolo();
    // Displacements must grow: a point that does not advance repeats the one before and its force
    // enters no maximum. 0.1, 0.3, 0.2 become 0.1, 0.3, 0.3. Element 0 is not read from the file;
    // it is what the first point is compared with.
    if (spostamento > spostamenti(j - 1)) {
      spostamenti(j) = spostamento;
      forze(j) = forza;
      massimo = std::max(massimo, spostamento);
      d.MassimiCurve.Y = std::max(d.MassimiCurve.Y, forza);
      forzaMassima = std::max(forzaMassima, forza);
    } else {
      spostamenti(j) = spostamenti(j - 1);
      forze(j) = forze(j - 1);
    }
  }
  return massimo;
}

}  // namespace

// The column serves both the summary tables of the session and the numbered tables of group RS; 0
// stands for a type without one.
int16_t ColonnaVerificaDiagramma(int16_t tipo) {
  switch (tipo) {
    case 27: return 17;
    case 32: return 18;
    case 45: return 22;
    case 46: return 15;
    case 47: return 20;
    case 48: return 8;
    case 49: return 25;
    default: return 0;
  }
}

void CaricaForzePiano(Sessione& s, StatoDisegno& d, int16_t tipo) {
  // A reference into the session: the corrected combination stays there after the drawing.
  int16_t& combinazione = s.Disegno.CombinazioneCarico;
  if (tipo == 48) {
    if (combinazione > 4) combinazione = 2;
  } else {
    ApplicaRegolaCombinazione(s, RegolaCombinazione::Sismica);
    // Follows the correction of the combination, and precedes LeggiCoefficientiPor, which builds
    // its titles with the letter.
    ImpostaLetteraStatoLimite(s);
  }
  d.RisultatiPiani.Ridimensiona(s.modello.NumPiani());
  LeggiGruppo24(s, d, tipo);
  if (tipo == 48) LeggiVento(s, d);
  // A start above the expected coefficients; types 48 and 49 run no coefficient loader and leave
  // it as it is.
  d.ValoriGlobali.CoeffMinimoPiani = 99999;
  if (tipo == 27 || tipo == 32) LeggiCoefficientiPor(s, d, tipo);
  else if (tipo >= 45 && tipo <= 47) LeggiCoefficientiRiepilogo(s, d, tipo);
}

void CaricaConfrontoStatoAttuale(Sessione& s, StatoDisegno& d, int16_t tipo) {
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Sismica);
  // Stays false on the early returns below, so a missing project or archive means no comparison,
  // not an error.
  d.StatoAttualeDisponibile = false;
  // The name is joined into a path: a name that is no plain project name compares with nothing.
  const std::string& nome = s.NomeStatoAttuale;
  if (nome.empty() || !NomeStatoAttualeValido(nome)) return;
  const std::string progetto = s.PercorsoProgetti + nome + ".rsl";
  if (!std::filesystem::is_regular_file(progetto)) return;
  {
    LettoreRisultati f = LettoreRisultati::DaFile(progetto);
    f.Cerca("DATI EDIFICIO");
    f.Salta(1);
    // The floor count of the other building, which may differ from this one's; the loops below run
    // on it and not on NumPiani.
    d.NumPianiStatoAttuale = f.Intero();
  }
  const std::string archivio = PercorsoRisultati(s, nome, ".asm");
  const int n = d.NumPianiStatoAttuale;
  if (n <= 0 || !std::filesystem::is_regular_file(archivio)) return;
  LettoreRisultati f = LettoreRisultati::DaFile(archivio);
  // Every floor has at least a line of its own in the bundle.
  f.Conteggio(n, 2);
  d.StatoAttualeDisponibile = true;
  d.CoeffPianiStatoAttuale.Ridimensiona(n);
  const bool x = DirezioneX(s);
  if (tipo == 27 || tipo == 32) {
    const std::string gruppo = tipo == 27 ? "GRUPPO 35" : "GRUPPO 36";
    const std::string combinazione = "CDC " + std::to_string(s.Disegno.CombinazioneCarico);
    // The search goes on from where the previous floor ended, so the i-th group section met is
    // taken as floor i.
    for (int i = 1; i <= n; ++i) {
      f.Cerca(gruppo);
      if (!CercaSenzaInterruzione(f, combinazione)) {
        // Withdraws the whole comparison, even if lower floors have already been read.
        d.StatoAttualeDisponibile = false;
        return;
      }
      f.Cerca(std::string("SLU ") + (x ? 'X' : 'Y'));
      f.Salta(5);
      d.CoeffPianiStatoAttuale(i) = f.Singolo();
    }
  } else {
    // For combination 6 in Y the item below is 3 + 1 = 4, the last of the row.
    const int16_t colonna = ColonnaVerificaDiagramma(tipo);
    // Items of a floor row: label, X and Y of combination 5, X and Y of combination 6.
    const int voce = (s.Disegno.CombinazioneCarico == 5 ? 1 : 3) + (x ? 0 : 1);
    f.Cerca("GRUPPO RS");
    // The tables follow one another, so those before the wanted one must be read through to reach
    // it. Each has three heading items and n + 1 rows; row 0 is read but not stored.
    for (int verifica = 9; verifica <= 26; ++verifica) {
      f.Salta(3);
      for (int j = 0; j <= n; ++j) {
        float riga[5];
        for (float& v : riga) v = f.Singolo();
        if (verifica == colonna && j > 0) d.CoeffPianiStatoAttuale(j) = CoeffSuCalc(s, riga[voce]);
      }
    }
  }
}

void CaricaCurveForzaSpostamento(Sessione& s, StatoDisegno& d, int16_t tipo) {
  Modello& m = s.modello;
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Sismica);
  d.RisultatiPiani.Ridimensiona(m.NumPiani());
  {
    LettoreRisultati f(s, "24", -1);
    for (int i = 1; i <= m.NumPiani(); ++i) {
      // The row names its floor and the loop resumes from it. With the 16 items skipped and the
      // flag, a row is 18 numbers, as in LeggiGruppo24.
      i = PianoLetto(s, f.Doppio());
      f.Salta(16);
      m.Piani(i).SenzaMuratura = f.Singolo() != 0;
    }
  }
  // Cleared before the curves, since LeggiCurva only raises it; type 37 thus gets one extent over
  // both.
  d.MassimiCurve.Y = 0;
  const int16_t piano = PianoFinestra(s, d.FinestraGraficaAttiva);
  const bool por = tipo == 28 || tipo == 37;
  const bool porFlex = tipo == 33 || tipo == 37;
  float massimo = 0;
  if (por)
    massimo = LeggiCurva(s, d, "HP", piano, d.NumPuntiCurvaPor, d.SpostamentiCurvaPor, d.ForzeCurvaPor,
                         d.ForzaMassimaPor);
  if (porFlex)
    massimo = std::max(massimo, LeggiCurva(s, d, "HF", piano, d.NumPuntiCurvaPorFlex, d.SpostamentiCurvaPorFlex,
                                           d.ForzeCurvaPorFlex, d.ForzaMassimaPorFlex));
  d.MassimiCurve.X = massimo;
  // A curve without points leaves no extent: error 11, never an infinite ratio.
  d.RapportoAssiCurva = QuozienteSingoli(d.MassimiCurve.Y, d.MassimiCurve.X);
  // Stretches displacements to the scale of the forces, making the drawing square. With a largest
  // displacement of 2 and a vertical extent of 5000 the ratio is 2500: a displacement of 1 becomes
  // 2500 and the horizontal extent 5000.
  const auto scala = [&](Vettore0<float>& v) {
    for (float& x : v) x = ProdottoSingoli(x, d.RapportoAssiCurva);
  };
  if (por) scala(d.SpostamentiCurvaPor);
  if (porFlex) scala(d.SpostamentiCurvaPorFlex);
  d.MassimiCurve.X = ProdottoSingoli(d.MassimiCurve.X, d.RapportoAssiCurva);
}

void CaricaDominioResistenza(Sessione& s, StatoDisegno& d, int16_t tipo) {
  ApplicaRegolaCombinazione(s, RegolaCombinazione::Sismica);
  // How many letter and value pairs follow an angle in the file of the type; a wrong number would
  // make the next letter be read as an angle.
  int valori = 1;
  const char* codice = "41";
  switch (tipo) {
    case 29: valori = 5, codice = "35"; break;
    case 34: valori = 3, codice = "36"; break;
    case 59: codice = "33"; break;
    case 60: codice = "39"; break;
    default: break;
  }
  const int16_t piano = s.PianoGrafica2D;
  RisultatoPiano& rp = d.RisultatiPiani(piano);
  {
    // The centre of masses comes from group 35 whatever group holds the domain.
    LettoreRisultati f(s, "35", piano);
    f.CercaCombinazione(s.Disegno.CombinazioneCarico);
    f.SaltaRiga();
    f.Salta(1);
    rp.CentroMasseX = f.Singolo();
    rp.CentroMasseY = f.Singolo();
  }
  LettoreRisultati f(s, codice, piano);
  f.Cerca("DOMINIO DI RESISTENZA");
  f.Salta(1);
  // Stands ahead of the combination blocks, so it must be read before the search below.
  d.ValoreDominio = f.Singolo();
  f.CercaCombinazione(s.Disegno.CombinazioneCarico);
  // The count and the four vectors restart together and grow together, one index per angle.
  d.NumPuntiDominio = 0;
  for (Vettore<float>* v : {&d.AngoliDominio, &d.DominioElastico, &d.DominioFessurato, &d.DominioUltimo})
    v->Svuota();
  // The ultimate values alone move these two; with none read, the maximum stays at -1 and the
  // scale below divides by 1.
  float massimo = -1, minimo = 999999;
  while (!f.FineFile()) {
    const std::string voce = f.Testo();
    if (voce == "CDC 6") break;
    double angolo = 0;
    if (!InterpretaNumero(voce, angolo)) throw ErroreRunTime(ErrTipo, voce);
    if (d.NumPuntiDominio == 32767) throw ErroreRunTime(ErrOverflow, codice);
    ++d.NumPuntiDominio;
    for (Vettore<float>* v : {&d.AngoliDominio, &d.DominioElastico, &d.DominioFessurato, &d.DominioUltimo})
      v->RidimensionaMantieni(d.NumPuntiDominio);
    const int n = d.NumPuntiDominio;
    d.AngoliDominio(n) = CSng(angolo);
    // The letter decides the vector, so the order of the pairs does not matter; a pair with
    // another letter is read and dropped.
    for (int k = 0; k < valori; ++k) {
      const std::string lettera = f.Testo();
      const float v = f.Singolo();
      if (lettera == "E") {
        d.DominioElastico(n) = v;
      } else if (lettera == "F") {
        d.DominioFessurato(n) = v;
      } else if (lettera == "U") {
        d.DominioUltimo(n) = v;
        // Strict comparisons: among equal extremes the first angle keeps the index.
        if (v > massimo) {
          massimo = v;
          d.IndiceDominioMassimo = static_cast<float>(n);
        }
        if (v < minimo) {
          minimo = v;
          d.IndiceDominioMinimo = static_cast<float>(n);
        }
      }
    }
  }
  const Punto g{rp.CentroMasseX, rp.CentroMasseY};
  const Punto& a = d.MinimiPiani(piano);
  const Punto& b = d.MassimiPiani(piano);
  // The distance from the centre of masses to the nearest side of the floor's bounding rectangle,
  // whose extents must already be set. The largest ultimate value is drawn that long: distance 4
  // and maximum 2 give a scale of 2. A maximum below 1 counts as 1, so 0.5 gives 4 and not 8.
  const float distanza = std::min({g.X - a.X, b.X - g.X, g.Y - a.Y, b.Y - g.Y});
  d.ScalaDominio = QuozienteSingoli(distanza, massimo < 1 ? 1.0f : massimo);
}

}  // namespace rasolt
