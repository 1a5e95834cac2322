/*
 * Writes the reinforced-concrete wall sections of one floor to a .qtr file. EsportaSezioniQTR
 * checks the needed files and options, fills one Azioni per wall from the floor's group file (44
 * without masonry, 35 or 36 with it), and keeps the walls that have actions and pass
 * SettoControvento. Each becomes a block of geometry, actions and reinforcement, and the parameter
 * file closes the output. The vector of actions and the floor's walls run in parallel: entry i
 * belongs to wall PrimaParete + i.
 */
#include "exchange/sezioni_qtr.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

#include "model/armature.h"
#include "model/file_gruppi.h"
#include "model/opzioni_calcolo.h"
#include "model/progetto_formato.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/codifica.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"

namespace rasolt {

std::string ProgrammaQtr(const ImpostazioniSessione& s) { return s.PercorsoProgramma + "/Wbn/Qtr/Qtr2000"; }
std::string ModelloQtr(const ImpostazioniSessione& s) { return s.PercorsoProgramma + "/Wbn/Qtr/Files/Default.qtr"; }
std::string ParametriQtr(const ImpostazioniSessione& s) { return s.PercorsoFiles + "ParamQtr.txt"; }
// One file per floor: project "Casa", floor 2 gives Casa_p2.qtr.
std::string FileQtr(const Sessione& s, int piano) {
  return s.PercorsoProgramma + "/Wbn/Qtr/Progetti/" + s.NomeProgetto + "_p" + std::to_string(piano) + ".qtr";
}

namespace {

// The actions of one wall: v, n, m for 5 X, 5 Y, 6 X, 6 Y.
struct Azioni {
  bool esportata = false;
  // Index 0 to 3 in the order above, that is 2 * combination + direction.
  std::array<float, 4> v{}, n{}, m{};
};

bool SettoControvento(const Parete& p) { return p.CodiceTipologia == TipoSettoCA && p.Controvento; }

void SaltaRighe(LettoreTesto& f, int n) {
  for (int i = 0; i < n; ++i) {
    // Raises at the end of the file, so a truncated results file stops the export.
    if (f.FineFile()) throw ErroreRunTime(ErrOltreFineFile);
    f.LeggiRiga();
  }
}

void Titolo(LettoreTesto& f, const char* titolo) {
  if (!CercaTitolo(f, titolo)) throw ErroreRunTime(ErrOltreFineFile);
}

void SaltaVoci(LettoreTesto& f, int n) {
  for (int i = 0; i < n; ++i) f.LeggiSingolo();
}

// Floors without masonry: group 44.
void LeggiGruppo44(Sessione& s, int piano, std::vector<Azioni>& a) {
  LettoreTesto f = ApriFileGruppo(s, "44", piano);
  SaltaRighe(f, 1);
  // Lines to skip before each of the four tables, which follow the order of the Azioni cases.
  const int saltate[4] = {5, 4, 5, 4};
  for (int caso = 0; caso < 4; ++caso) {
    SaltaRighe(f, saltate[caso]);
    for (Azioni& w : a) {
      f.LeggiSingolo();
      // A row with -1 as its second value ends there: no further values are read for it, and the
      // wall's actions for this case stay 0.
      if (f.LeggiSingolo() == -1) continue;
      float voci[26];
      for (int i = 1; i <= 25; ++i) voci[i] = f.LeggiSingolo();
      w.v[caso] = voci[9];
      // Divided by 100 here, so 2500 is stored as 25; the group 35 and 36 values are stored
      // undivided.
      w.m[caso] = voci[10] / 100;
      w.n[caso] = voci[11];
      // Only the first table decides: a wall marked -1 there is not exported, whatever the other
      // three hold.
      if (caso == 0) w.esportata = true;
    }
  }
}

// Floors with masonry: group 35 (Por) or 36.
void LeggiGruppo35(Sessione& s, int piano, std::vector<Azioni>& a) {
  const std::string& metodo = s.modello.Piani(piano).Metodo;
  LettoreTesto f = ApriFileGruppo(s, metodo == "Por" ? "35" : "36", piano);
  SaltaRighe(f, 1);
  for (int combinazione = 0; combinazione < 2; ++combinazione) {
    Titolo(f, combinazione == 0 ? "CDC 5" : "CDC 6");
    SaltaRighe(f, 1);
    SaltaVoci(f, 9);
    for (int direzione = 0; direzione < 2; ++direzione) {
      Titolo(f, direzione == 0 ? "SLV X" : "SLV Y");
      SaltaVoci(f, 6);
      f.LeggiRiga();
      // For example CDC 6 with SLV Y gives 2 * 1 + 1 = 3.
      const int caso = 2 * combinazione + direzione;
      for (Azioni& w : a) {
        float voci[10];
        for (int i = 1; i <= 9; ++i) voci[i] = f.LeggiSingolo();
        // PorFlex rows carry four more numbers; left unread, they would be taken as the start of
        // the next wall's row.
        if (metodo == "PorFlex") SaltaVoci(f, 4);
        w.v[caso] = voci[2];
        w.n[caso] = voci[6];
        w.m[caso] = voci[7];
      }
    }
  }
  // These tables have a row for every wall, so the choice is left to SettoControvento.
  for (Azioni& w : a) w.esportata = true;
}

// A number as a Print line shows it: sign or blank before, blank after.
std::string Stampa(int n) { return Str(n) + " "; }

}  // namespace

bool EsportaSezioniQTR(Sessione& s, int16_t piano) {
  if (!EsisteFile(ProgrammaQtr(s)) || !EsisteFile(ModelloQtr(s)) || !EsisteFile(ParametriQtr(s))) return false;
  Modello& m = s.modello;
  const Piano& p = m.Piani(piano);
  // A floor with masonry is exported only if the DM87 option is off, the floor is rigid and the
  // option for concrete and steel elements is on. Floors without masonry skip these conditions.
  if (!p.SenzaMuratura &&
      (s.OpzioniCalcolo(kOpzioneNormaDM87) || !(p.PianoRigido && s.OpzioniCalcolo(kOpzioneElementiCaAcciaio))))
    return false;

  std::vector<Azioni> azioni(static_cast<std::size_t>(std::max<int>(p.NumPareti, 0)));
  if (p.SenzaMuratura) LeggiGruppo44(s, piano, azioni);
  else LeggiGruppo35(s, piano, azioni);
  // Holds offsets within the floor, from 0, not wall indices.
  std::vector<int> pareti;
  for (int i = 0; i < p.NumPareti; ++i) {
    const int w = p.PrimaParete + i;
    if (azioni[static_cast<std::size_t>(i)].esportata && SettoControvento(m.Pareti(w))) pareti.push_back(i);
  }
  if (pareti.empty()) return false;
  // Read before the output is opened, so a failure here leaves no half-written .qtr file.
  const std::string coda = LeggiByteFile(ParametriQtr(s), 1u << 20);

  CreaCartella(s.PercorsoProgramma + "/Wbn/Qtr/Progetti");
  ScrittoreTesto f(FileQtr(s, piano));
  f.Riga("Data e Ora di archiviazione: " + TimbroArchiviazione(std::time(nullptr)));
  f.Riga("Dati QTR2000 Versione 0130");
  f.Riga("COMMENTO");
  f.Riga("Progetto " + s.NomeProgetto + ": Sezioni in c.a. del Piano " + std::to_string(piano));
  f.Riga("DATI PROGETTO");
  f.Riga(Stampa(static_cast<int>(pareti.size())));
  f.Riga("DATI SEZIONI");
  int numero = 0;
  for (int i : pareti) {
    Parete& w = m.Pareti(p.PrimaParete + i);
    const Azioni& a = azioni[static_cast<std::size_t>(i)];
    // Sections are numbered consecutively, while the title further down keeps the wall's number in
    // the floor: if only walls 2 and 5 qualify, sections 1 and 2 are titled "Parete n. 2" and
    // "Parete n. 5".
    f.Riga(Stampa(++numero));
    f.Riga("GEOMETRIA");
    if (w.Rettangolare) {
      f.Riga(Stampa(1));
      f.Voci({int16_t(1), int16_t(1), int16_t(-1), int16_t(3), "", int16_t(0), int16_t(0),
              Testo(CSng(Round(w.Lx, 1))) + "," + Testo(CSng(Round(w.Ly, 1))), ""});
    } else {
      f.Riga(Stampa(w.NumVertici));
      // Vertices are shifted so that the smallest X and Y become 0: X values 250 and 400 are
      // written as 0 and 150. The first vertex seeds both minima, so the initial zeros never
      // count.
      float xmin = 0, ymin = 0;
      for (int k = 1; k <= w.NumVertici; ++k) {
        if (k == 1 || w.Vertici(k).X < xmin) xmin = w.Vertici(k).X;
        if (k == 1 || w.Vertici(k).Y < ymin) ymin = w.Vertici(k).Y;
      }
      for (int k = 1; k <= w.NumVertici; ++k)
        f.Voci({int16_t(k), int16_t(1), int16_t(-1), int16_t(0), std::to_string(k), w.Vertici(k).X - xmin,
                w.Vertici(k).Y - ymin, "", ""});
    }
    f.Riga("SOLLECITAZIONI");
    f.Riga(Stampa(-1));
    // A direction is written only if its combination 5 shear is positive; otherwise its
    // combination 6 row is dropped too.
    const bool x = a.v[0] > 0, y = a.v[1] > 0;
    // Rectangular walls get one row per combination, the others a second one with reversed sign.
    // The count announced next must match the rows written by the loop: a non-rectangular wall
    // with both directions has 4 * 2 = 8.
    const int perDirezione = w.Rettangolare ? 2 : 4;
    f.Riga(Stampa(perDirezione * ((x ? 1 : 0) + (y ? 1 : 0))));
    auto riga = [&](int k, int caso, int segno, bool lungoX) {
      // The axial force changes sign for the output and is the same in both rows of a pair;
      // `segno` reverses only moment and shear.
      const float n = -a.n[static_cast<std::size_t>(caso)];
      const float mm = segno * a.m[static_cast<std::size_t>(caso)];
      const float v = segno * a.v[static_cast<std::size_t>(caso)];
      // Along X the moment goes in the fourth column and the shear in the fifth; along Y they go
      // in the third and sixth.
      if (lungoX) f.Voci({int16_t(k), n, int16_t(0), mm, v, int16_t(0), int16_t(0)});
      else f.Voci({int16_t(k), n, mm, int16_t(0), int16_t(0), v, int16_t(0)});
    };
    int k = 0;
    for (int direzione = 0; direzione < 2; ++direzione) {
      if (!(direzione == 0 ? x : y)) continue;
      for (int combinazione = 0; combinazione < 2; ++combinazione) {
        const int caso = 2 * combinazione + direzione;
        riga(++k, caso, 1, direzione == 0);
        if (!w.Rettangolare) riga(++k, caso, -1, direzione == 0);
      }
    }
    f.Riga("ARMATURE");
    f.Riga(Stampa(2));
    // Run before the bar count and diameter are taken from the wall for the rows below.
    LeggiArmaturaParete(w, s.ParametriCalcolo);
    // A rectangular wall with a Y in its alignment has its two bar rows between corners 4,1 and
    // 2,3; the rest use 1,2 and 3,4.
    const bool y4 = w.Rettangolare && w.Allineamento.find('Y') != std::string::npos;
    const std::string barre = std::to_string(w.NumeroBarre);
    f.Voci({int16_t(1), y4 ? "4,1" : "1,2", barre, int16_t(0), int16_t(0), w.DiametroBarre});
    f.Voci({int16_t(2), y4 ? "2,3" : "3,4", barre, int16_t(0), int16_t(0), w.DiametroBarre});
    f.Voci({int16_t(0), int16_t(8), int16_t(100), int16_t(2), int16_t(12), int16_t(0), int16_t(45)});
    f.Riga("VARIE");
    f.Riga(Stampa(0));
    f.Riga(Stampa(0));
    f.Riga(Stampa(1));
    f.Voci({int16_t(1), int16_t(0), int16_t(0)});
    f.Riga("Parete n. " + std::to_string(i + 1) + " - piano " + std::to_string(piano) + "°");
    f.Riga(Stampa(-999));
  }
  // The parameter tail as it is, in the file's own bytes.
  std::string testo = coda;
  // Riga ends the line itself, so one final line end, LF or CR LF, is removed to avoid an extra
  // empty line.
  if (!testo.empty() && testo.back() == '\n') testo.pop_back();
  if (!testo.empty() && testo.back() == '\r') testo.pop_back();
  f.Riga(Utf8DaWindows1252(testo));
  f.Chiudi();
  return true;
}

void CollegaSezioniQTR(Sessione& s) {
  // The result is dropped: through this hook the caller does not learn whether a file was written.
  s.EsportaSezioniQTR = [](Sessione& x, int16_t piano) { EsportaSezioniQTR(x, piano); };
}

}  // namespace rasolt
