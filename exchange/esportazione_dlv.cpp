/*
 * Turns the walls of the open project into a model of nodes, beams and rigid links and writes it
 * as .dlv files, one for the whole building in 3D or one per alignment in 2D. TelaioDLV carries
 * the model from step to step: walls are moved into line, become vertical beams, get rigid zones
 * from the strips and beams beside them, and last come links, restraints and cuts at the nodes.
 * The moves are made on the project's own walls, which are saved before and put back afterwards.
 * The external program is started only when files were written.
 */
#include "exchange/esportazione_dlv.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "analysis/comuni/sigle_sft.h"
#include "exchange/conversione_dxf.h"
#include "exchange/file_dlv.h"
#include "exchange/lancio_dlv.h"
#include "exchange/telaio_dlv.h"
#include "model/avanzamento_modello.h"
#include "model/geometria.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/opzioni_esportazione.h"
#include "model/ordinamenti.h"
#include "model/progetto_formato.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/processi.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

bool ConX(const std::string& allineamento) { return Maiuscolo(allineamento).find('X') != std::string::npos; }
bool ConY(const std::string& allineamento) { return Maiuscolo(allineamento).find('Y') != std::string::npos; }
bool Contiene(const std::string& t, std::string_view parte) { return t.find(parte) != std::string::npos; }

// The kinds that ElementoVerticale turns into a vertical beam. Strips, parts below an opening and
// beams are left to ElementoOrizzontale, and a kind added here also enters the mean height test,
// the node lists and the corner links.
bool Verticale(int16_t c) {
  return c == TipoMaschio || c == TipoSettoCA || c == TipoPilastroCA || c == TipoPilastroAcciaio || c == TipoMuraturaArmata;
}

// The element lies along X or Y and has both dimensions: it becomes a beam.
bool Convertibile(const Parete& p) { return (ConX(p.Allineamento) || ConY(p.Allineamento)) && p.Lx != 0 && p.Ly != 0; }

// Any value but 0 counts as on; ImpostaParametriEsportazione stores -1 for on. Option 2 is no
// switch: ResisteAlSisma reads its value as a number.
bool Opzione(const ProgettoSessione& s, int i) { return s.OpzioniEsportazione(i) != 0; }

Punto P(float x, float y) { return Punto{x, y}; }

// ---- Long walls ----

// True when the user stopped the export.
bool DomandaPareteLunghe(Sessione& s) {
  Modello& m = s.modello;
  bool trovate = false;
  bool seleziona = false;
  for (int w = 1; w <= m.NumPareti(); ++w) {
    Parete& p = m.Pareti(w);
    const int16_t c = p.CodiceTipologia;
    if (c != TipoMaschio && c != TipoSettoCA && c != TipoMuraturaArmata) continue;
    float b = 0;
    if (ConX(p.Allineamento)) b = p.Lx;
    else if (ConY(p.Allineamento)) b = p.Ly;
    else b = std::max(p.Lx, p.Ly);
    // A length that is not positive is passed over before the division. A wall 2.70 high and 6.00
    // long gives 0.45, below 0.5, and counts as long; at 5.40 long it gives 0.5 and does not.
    if (!(b > 0) || !(static_cast<double>(p.HCalcolo / b) < 0.5)) continue;
    // The question is put once, at the first long wall. Clearing every selection here loses no
    // long wall, since those before this one were not long and the later ones are marked as the
    // loop reaches them.
    if (!trovate) {
      trovate = true;
      const std::string testo = std::string(" Sono state rilevate pareti molto lunghe: non è consigliabile") + Cr +
                                " effettuare tali schematizzazioni, a causa di rigidezze molto elevate" + Cr +
                                " che potrebbero non essere realistiche. In generale, sarà opportuno" + Cr +
                                " suddividere i maschi troppo lunghi, anche in base alle incidenze" + Cr +
                                " geometriche con i piani sottostanti e/o sovrastanti." + Cr + Cr +
                                " Si desidera selezionare le pareti molto lunghe, " + Cr +
                                " aventi cioè snellezza H/B < 0.5 [B/H > 2] ? ";
      seleziona = s.UI().Messaggio(testo, Stile::SiNo + Stile::Esclamativo, kTitoloEsportazioneDlv) == RispSi;
      if (seleziona)
        for (int i = 1; i <= m.NumPareti(); ++i) m.Pareti(i).Selezionato = false;
    }
    if (seleziona) p.Selezionato = true;
  }
  if (!trovate) return false;
  if (seleziona) s.Osservatore().AggiornaDisegni();
  return s.UI().Messaggio(" Si desidera comunque procedere con l'esportazione ? ", Stile::SiNo + Stile::Esclamativo,
                          kTitoloEsportazioneDlv) != RispSi;
}

// ---- Preparation ----

// The mean computed height of each floor's vertical elements against its storey; a floor without
// them stops the export (division by zero).
bool AltezzaMediaNonCoerente(const Modello& m) {
  for (int k = 1; k <= m.NumPiani(); ++k) {
    const Piano& piano = m.Piani(k);
    double somma = 0;
    int n = 0;
    for (int w = piano.PrimaParete; piano.NumPareti > 0 && w <= piano.UltimaParete; ++w) {
      if (!Verticale(m.Pareti(w).CodiceTipologia)) continue;
      somma += m.Pareti(w).AltezzaCalcolata;
      ++n;
    }
    // Both sides are rounded to two decimals before the comparison. With a storey of 3.00 and a
    // slab of 20 the limit is 3.20: a mean of 3.10 reports the floor, a mean of 3.20 passes it.
    const double media = Round(Dividi(somma, n), 2);
    if (media < Round(piano.Altezza + piano.SpessoreSolaio / 100.0, 2)) return true;
  }
  return false;
}

// Option 7: each wall moved onto its alignment's floor-1 line, its offset kept.
void UnificaPianoVerticale(TelaioDLV& t) {
  Modello& m = t.m;
  for (int w = 1; w <= m.NumPareti(); ++w) {
    Parete& p = m.Pareti(w);
    const Linea* l = t.LineaAllineamento(t.AllineamentoParete(w), 1);
    if (!l) continue;
    double e = 0;
    Punto nuovo;
    // The line is A x + B y + C = 0; with B at 0 it is x = -C / A. With A = 1 and C = -5, a wall
    // at 5.12 moves to 5 and keeps an offset of -0.12.
    if (l->B == 0) {
      const double x = Dividi(-l->C, l->A);
      nuovo = P(CSng(x), p.Yg);
      e = x - p.Xg;
    } else if (l->A == 0) {
      const double y = Dividi(-l->C, l->B);
      nuovo = P(p.Xg, CSng(y));
      e = p.Yg - y;
    } else {
      // An oblique line is turned until it runs level, so that the distance from it is a plain
      // difference of Y. The wall's centre takes the line's Y, keeps its place along it and is
      // turned back.
      const double ang = ConvertiInRadianti(l->Angolo);
      Punto p0 = P(0, CSng(Dividi(-l->C, l->B)));
      Punto c = P(p.Xg, p.Yg);
      RuotaCoordinate(p0, ang);
      RuotaCoordinate(c, ang);
      e = static_cast<double>(c.Y) - p0.Y;
      if (Contiene(m.Allineamenti(t.AllineamentoParete(w)).Nome, "Y")) e = -e;
      c.Y = p0.Y;
      RuotaCoordinate(c, -ang);
      nuovo = c;
    }
    float ef = Arr3(e);
    if (std::fabs(ef) < 0.001f) ef = 0;
    t.EccentricitaParete(w) = ef;
    t.PosizioneOriginale(w) = P(p.Xg, p.Yg);
    p.Xg = Arr3(nuovo.X);
    p.Yg = Arr3(nuovo.Y);
  }
}

}  // namespace

// Option 9 stacks the walls of one alignment, then every wall gets its alignment index, angle,
// zero offset and recorded position; option 7 comes last because it needs the index and replaces
// the offset. The project's own walls are moved, so the caller must have saved them.
void PreparaPareteDLV(TelaioDLV& t) {
  Sessione& s = t.s;
  Modello& m = t.m;
  if (Opzione(s, 9)) {
    for (int k = 1; k < m.NumPiani(); ++k) {
      const Piano& sotto = m.Piani(k);
      const Piano& sopra = m.Piani(k + 1);
      for (int i = sotto.PrimaParete; sotto.NumPareti > 0 && i <= sotto.UltimaParete; ++i)
        for (int j = sopra.PrimaParete; sopra.NumPareti > 0 && j <= sopra.UltimaParete; ++j) {
          Parete& pj = m.Pareti(j);
          const Parete& pi = m.Pareti(i);
          if (!Verticale(pj.CodiceTipologia) || pj.Allineamento != pi.Allineamento) continue;
          // Coordinates are multiplied by 1000 before being held against the tolerance. Floors go
          // upwards and a moved wall is the reference for the next: with a tolerance of 50 and
          // walls at 5.00, 5.04 and 5.08, the second moves to 5.00 and the third, now 80 away,
          // stays.
          if (1000.0f * CalcolaDistanza(P(pi.Xg, pi.Yg), P(pj.Xg, pj.Yg)) <= s.DistanzaUnificazioneNodi) {
            pj.Xg = pi.Xg;
            pj.Yg = pi.Yg;
          }
        }
    }
  }
  for (int w = 1; w <= m.NumPareti(); ++w) {
    const Parete& p = m.Pareti(w);
    int al = 0;
    for (int a = 1; a <= m.NumAllineamenti() && al == 0; ++a)
      if (m.Allineamenti(a).Nome == p.Allineamento) al = a;
    t.AllineamentoParete(w) = static_cast<int16_t>(al);
    const Linea* l = t.LineaAllineamento(al, 1);
    t.AngoloAllineamentoParete(w) = l ? ConvertiInRadianti(l->Angolo) : 0.0;
    t.EccentricitaParete(w) = 0;
    // Recorded after option 9 and before option 7, so it differs from the final position when
    // option 7 moves the wall.
    t.PosizioneUnificata(w) = P(p.Xg, p.Yg);
  }
  if (Opzione(s, 7)) UnificaPianoVerticale(t);
}

namespace {

// ---- Model ----

void Materiali(TelaioDLV& t) {
  Modello& m = t.m;
  int n = 0;
  // Materials 1 and 2 keep their numbers whether used or not, and the others the walls use follow
  // from 3 in the order met. Walls using 5, 1, 4, 5 give 5 the number 3 and 4 the number 4, so
  // four are exported. OrigineMateriale is the way back.
  for (int r = 1; r <= std::min(2, m.NumMateriali()); ++r) {
    t.MaterialeEsportato(r) = static_cast<int16_t>(r);
    t.OrigineMateriale(r) = static_cast<int16_t>(r);
  }
  n = 2;
  for (int w = 1; w <= m.NumPareti(); ++w) {
    const int16_t mat = m.Pareti(w).Materiale;
    if (mat < 1 || mat > m.NumMateriali() || t.MaterialeEsportato(mat) != 0) continue;
    ++n;
    t.MaterialeEsportato(mat) = static_cast<int16_t>(n);
    t.OrigineMateriale(n) = mat;
  }
  t.MaterialiModello.Ridimensiona(n);
}

void ScalaMateriali(TelaioDLV& t) {
  const Modello& m = t.m;
  const bool si = t.s.SistemaMisuraSI;
  const float k = m.Edificio.Nuovo ? 1.0f : 10.0f;
  // The factor depends on the unit system and, outside SI, on whether the building is new: 30
  // becomes 30000 in SI, 300000 for a new building and 30000 for an existing one.
  auto scala = [&](float v) { return si ? v * 1000 : v / k * 10000; };
  for (int r = 3; r <= t.MaterialiModello.Conteggio(); ++r) {
    const Materiale& mat = m.Materiali(t.OrigineMateriale(r));
    MaterialeModello& mm = t.MaterialiModello(r);
    mm.Nome = std::string(Rifila(mat.Descrizione));
    mm.Colore = mat.Colore;
    mm.E = scala(mat.ModuloElastico);
    mm.G = scala(mat.ModuloTaglio);
    mm.PesoSpecifico = mat.PesoSpecifico;
    mm.Resistenza = scala(mat.ResistenzaCompressione);
    mm.ResistenzaTaglio = scala(mat.ResistenzaTaglio);
    mm.Fbk = scala(mat.Fbk);
    mm.FbkPrimo = scala(mat.FbkPrimo);
    mm.Duttilita = mat.Duttilita;
    // Mortar classes 1 to 4 pick a strength from the table, without the division for existing
    // buildings: class 2 gives 10000 in SI and 1000000 otherwise. A class outside the range gives
    // 0.
    const float malte[] = {15, 10, 5, 2.5f};
    mm.Malta = mat.ClasseMalta >= 1 && mat.ClasseMalta <= 4 ? malte[mat.ClasseMalta - 1] * (si ? 1000.0f : 100000.0f)
                                                            : 0.0f;
    int16_t tipo = mat.TipoMuratura;
    const std::string& d = mat.Descrizione;
    const std::size_t lc = d.find("-LC ");
    // A type not set is read from the two characters before "-LC " when the description names one
    // of the two standards, so "04-LC 2" gives 4. A result of 0 becomes type 1 below.
    if (tipo == 0 && (Contiene(d, "(D.M. 14.1.2008)") || Contiene(d, "(OPCM 3431/2005)")) && lc != std::string::npos)
      tipo = static_cast<int16_t>(Val(d.substr(lc >= 2 ? lc - 2 : 0, lc >= 2 ? 2 : lc)));
    mm.TipoMuratura = tipo == 0 ? int16_t(1) : tipo;
  }
}

// The geometric requirements for seismic resistance: true when the element passes.
bool ResisteAlSisma(const TelaioDLV& t, const Parete& p) {
  // An element that is not bracing fails at once. In ElementoVerticale a pass gives the beam
  // kIncastro at both ends, a failure other codes.
  if (!p.Controvento) return false;
  const Modello& m = t.m;
  const float b = std::max(p.Lx, p.Ly), sp = std::min(p.Lx, p.Ly), h = p.HCalcolo;
  struct Verifica {
    double tmin, lambda, r;
  };
  // Passes with thickness at least tmin, height over thickness at most lambda and length over
  // height at least r. For {0.24, 12, 0.4}, a wall 0.30 thick, 3.00 high and 1.00 long has 10 for
  // the second but 0.33 for the third, and fails.
  auto supera = [&](Verifica v) {
    return !(sp < v.tmin || QuozienteSingoli(h, sp) > v.lambda || static_cast<double>(QuozienteSingoli(b, h)) < v.r);
  };
  if (p.CodiceTipologia == TipoMuraturaArmata) return !(sp < 0.24 || QuozienteSingoli(h, sp) > 15);
  if (p.CodiceTipologia != TipoMaschio) return true;
  const Materiale* mat = p.Materiale >= 1 && p.Materiale <= m.NumMateriali() ? &m.Materiali(p.Materiale) : nullptr;
  const int16_t tipo = mat ? mat->TipoMuratura : 0;
  const int16_t zona = t.s.OpzioniEsportazione(2);
  // Without a type and with option 1 on, words in the lower-cased description choose the limits.
  // The order counts: a text with both "pietr" and "lapidei" takes the stricter first row.
  if (tipo == 0 && Opzione(t.s, 1)) {
    const std::string d = Minuscolo(mat ? mat->Descrizione : std::string());
    if (Contiene(d, "pietr") || Contiene(d, "conci sbozzati")) return supera({0.30, 10, 0.5});
    if (Contiene(d, "lapidei")) return supera({0.24, 12, 0.3});
    if (Contiene(d, "mattoni pieni")) return supera({0.15, 20, 0.3});
    return supera({0.24, 20, 0.3});
  }
  if (tipo <= 0 || tipo > 7) return true;
  if (tipo == 1) return false;
  if (tipo == 2) return zona == 4 && supera({0.24, 12, 0.3});
  if (tipo == 3) return zona == 3 || zona == 4 ? supera({0.24, 12, 0.3}) : supera({0.30, 10, 0.5});
  if (zona != 4) return supera({0.24, 12, 0.4});
  return tipo == 5 || tipo == 7 ? supera({0.20, 20, 0.3}) : supera({0.15, 20, 0.3});
}

// What the build steps hand on besides the model: ElementoVerticale records each wall's beam for
// ElementoOrizzontale to find, and each alignment name's place in Telai, counted from 1, so a
// frame is listed once.
struct Stato {
  TelaioDLV& t;
  Vettore<int32_t> AstaVerticale;  // per wall: its vertical beam
  std::map<std::string, int> telaiPerNome;
};

// Makes wall t.W of floor k a vertical beam between a base and a top node, with its section,
// offsets, end restraints and, where asked, two foundation beams. `f` is the floor whose alignment
// lines are used. The caller sets t.W and has checked that the wall is vertical and Convertibile.
void ElementoVerticale(Stato& st, int k, int f) {
  TelaioDLV& t = st.t;
  Sessione& s = t.s;
  Modello& m = t.m;
  const int w = t.W;
  const Parete& p = m.Pareti(w);
  const bool x = ConX(p.Allineamento);
  const std::string telaio = MaiuscoloRifilato(p.Allineamento);
  if (!st.telaiPerNome.count(telaio)) {
    const int al = t.AllineamentoDiNome(telaio);
    const Linea* l = t.LineaAllineamento(al, f);
    t.Telai.Aggiungi(telaio);
    t.AngoliTelai.Aggiungi(l ? l->Angolo : 0.0);
    t.TelaioRichiesto.Aggiungi(al != 0 && t.AllineamentoRichiesto(al));
    st.telaiPerNome[telaio] = t.Telai.Conteggio();
  }
  const bool fondazioni = Opzione(s, 4) || Opzione(s, 5);
  const float zb = m.Piani(k - 1).Quota + p.HBase;
  bool trovato = false;
  const int32_t base = t.AggiungiNodo(p.Xg, p.Yg, zb, trovato);
  // Only a new node is filled in. A wall standing on the top node of the wall below shares it, and
  // keeps the floor and restraint that node already has.
  if (!trovato) {
    Nodo& n = t.Nodi(base);
    n.Piano = static_cast<int16_t>(k - 1);
    // A wall with its own foundation puts its base on floor 0 at whatever storey it starts, which
    // keeps Vincolamento from changing the restraint.
    if (p.ConFondazione) {
      n.Piano = 0;
      n.Vincolo = fondazioni ? (t.Esportazione2D ? "001010" : "001110") : kIncastro;
    } else {
      n.Vincolo = t.CodiceEstremo();
    }
  }
  t.PrimoNodoParete(w) = base;
  // A sloping top is taken at its mean: 3.00 at one end and 2.60 at the other put the node 2.80
  // above the base.
  const float zt = zb + (p.HInizio + p.HFine) / 2;
  const int32_t cima = t.AggiungiNodo(p.Xg, p.Yg, zt, trovato);
  if (!trovato) {
    t.Nodi(cima).Piano = static_cast<int16_t>(k);
    t.Nodi(cima).Vincolo = t.CodiceEstremo();
  }
  t.SecondoNodoParete(w) = cima;

  Asta a;
  a.NodoI = base;
  a.NodoJ = cima;
  a.Parete = w;
  a.Verticale = true;
  // The offset left by option 7 goes back into the beam as a shift, so the wall's real position is
  // not lost though its nodes are on the line; it is 0 when option 7 is off.
  if (x) a.ScostamentoZI = a.ScostamentoZJ = t.EccentricitaParete(w);
  else a.ScostamentoYI = a.ScostamentoYJ = t.EccentricitaParete(w);
  const float l = x ? p.Lx : p.Ly;
  if (l > 0) a.PendenzaSommita = CSng(Round(QuozienteSingoli(p.HFine - p.HInizio, l) * 100.0, 2));
  const int32_t ia = t.NuovaAsta(a);
  st.AstaVerticale(w) = ia;
  t.CreaSezioneParete(ia, p.Ly, p.Lx);
  Asta& b = t.Aste(ia);
  b.ZonaRigidaIXY = b.ZonaRigidaJXY = b.ZonaRigidaIXZ = b.ZonaRigidaJXZ = 0;
  // Option 11 makes the top rigid by the slab thickness: 25 gives 0.25. ElementoOrizzontale may
  // later overwrite one of the two planes.
  if (Opzione(s, 11)) b.ZonaRigidaJXY = b.ZonaRigidaJXZ = CSng(m.Piani(k).SpessoreSolaio / 100.0);
  if (ResisteAlSisma(t, m.Pareti(w))) {
    b.VincoloI = b.VincoloJ = kIncastro;
  } else if (t.Esportazione2D) {
    b.VincoloI = b.VincoloJ = "000010";
  } else {
    b.VincoloI = "000111";
    b.VincoloJ = "000011";
  }

  if (fondazioni && p.ConFondazione) {
    const double ang = t.AngoloAllineamentoParete(w);
    const float h = x ? p.Ly / 2 : p.Lx / 2;
    Punto p1 = P(Arr3(p.Xg - h * std::cos(ang)), Arr3(p.Yg - h * std::sin(ang)));
    Punto p2 = P(Arr3(p.Xg + h * std::cos(ang)), Arr3(p.Yg + h * std::sin(ang)));
    const Linea* l1 = t.LineaAllineamento(t.AllineamentoParete(w), 1);
    if (l1 && x && l1->Angolo == 90) {
      p1.X = p2.X = CSng(Dividi(-l1->C, l1->A));
    } else if (l1 && l1->Angolo == 0) {
      p1.Y = p2.Y = CSng(Dividi(-l1->C, l1->B));
    }
    const float zbase = t.Nodi(base).Z;
    const std::string codice = t.Nodi(base).Vincolo;
    // One beam runs from the first end to the base node, the other from the base to the second
    // end, so both point the same way. A new end node takes the base's restraint.
    for (int i = 0; i < 2; ++i) {
      const Punto& q = i == 0 ? p1 : p2;
      const int32_t n = t.AggiungiNodo(q.X, q.Y, zbase, trovato);
      if (!trovato) t.Nodi(n).Vincolo = codice;
      const int32_t tf = t.AggiungiTraveFondazione();
      t.Aste(tf).NodoI = i == 0 ? n : base;
      t.Aste(tf).NodoJ = i == 0 ? base : n;
    }
  }
}

// Handles the strip, part below an opening or beam t.W: after ConvertiParete, its height is turned
// into rigid zones on the vertical beams of the adjoining walls. Those beams must exist already,
// which is why the caller runs the vertical walls of the floor first.
void ElementoOrizzontale(Stato& st) {
  TelaioDLV& t = st.t;
  Modello& m = t.m;
  const int w = t.W;
  t.ConvertiParete();
  const Parete& el = m.Pareti(w);
  const bool x = ConX(el.Allineamento);
  int16_t mi = 0, mj = 0;
  LeggiSiglaSFT(m, w, mi, mj, false, false, t.F);
  for (int16_t maschio : {mi, mj}) {
    if (maschio == 0 || m.Pareti(maschio).Allineamento != el.Allineamento) continue;
    const int32_t ia = st.AstaVerticale(maschio);
    if (ia == 0) continue;
    Asta& a = t.Aste(ia);
    const Parete& pm = m.Pareti(maschio);
    if (el.CodiceTipologia == TipoStriscia) {
      // The rigid part at the top is the beam's height less the strip's base: nodes 3.00 apart and
      // a base at 2.20 give 0.80. A negative result becomes 0.
      float z = (t.Nodi(a.NodoJ).Z - t.Nodi(a.NodoI).Z) - el.HBase;
      z = z < 0 ? 0.0f : Arr3(z);
      (x ? a.ZonaRigidaJXY : a.ZonaRigidaJXZ) = z;
    } else if (el.CodiceTipologia == TipoSottofinestra) {
      float z = el.HBase + el.AltezzaCalcolata - pm.HBase;
      z = z < 0 ? 0.0f : Arr3(z);
      (x ? a.ZonaRigidaIXY : a.ZonaRigidaIXZ) = z;
    } else {
      // A beam sets the zone only where it is still 0, so a depth from a strip, done in the
      // earlier pass, or from option 11 is kept.
      float& zona = x ? a.ZonaRigidaJXY : a.ZonaRigidaJXZ;
      if (zona == 0) zona = Arr3(el.HBase);
    }
  }
}

// Rigid links inside alignment `al` at floor k (line of floor f).
void CollegamentiAllineamento(Stato& st, int al, int k, int f) {
  TelaioDLV& t = st.t;
  Modello& m = t.m;
  const std::string nome = MaiuscoloRifilato(m.Allineamenti(al).Nome);
  const Linea* linea = t.LineaAllineamento(al, f);
  if (!linea) return;
  struct Voce {
    int32_t nodo;
    double x, y;
  };
  // `sopra` holds the nodes at the head of floor k, `sotto` the bases of the walls of floor k + 1
  // that stand clear of them in plan. `x` is the position along the line and `y` the offset from
  // it.
  std::vector<Voce> sopra, sotto;
  auto nellElenco = [](const std::vector<Voce>& v, const Nodo& n, const TelaioDLV& tt) {
    for (const Voce& e : v) {
      const Nodo& o = tt.Nodi(e.nodo);
      if (std::fabs(o.X - n.X) < 0.001 && std::fabs(o.Y - n.Y) < 0.001) return true;
    }
    return false;
  };
  std::map<int32_t, int> maschioDiNodo;
  const Piano& piano = m.Piani(k);
  for (int w = piano.PrimaParete; piano.NumPareti > 0 && w <= piano.UltimaParete; ++w) {
    const Parete& p = m.Pareti(w);
    if (MaiuscoloRifilato(p.Allineamento) != nome) continue;
    std::vector<int32_t> nodi;
    if (Verticale(p.CodiceTipologia)) {
      nodi.push_back(t.SecondoNodoParete(w));
      if (t.SecondoNodoParete(w) != 0) maschioDiNodo[t.SecondoNodoParete(w)] = w;
    } else if (p.CodiceTipologia == TipoStriscia || p.CodiceTipologia == TipoTrave) {
      nodi = {t.PrimoNodoParete(w), t.SecondoNodoParete(w)};
    }
    for (int32_t n : nodi)
      if (n != 0 && !nellElenco(sopra, t.Nodi(n), t)) sopra.push_back({n, 0, 0});
  }
  if (k < m.NumPiani()) {
    const Piano& su = m.Piani(k + 1);
    for (int w = su.PrimaParete; su.NumPareti > 0 && w <= su.UltimaParete; ++w) {
      const Parete& p = m.Pareti(w);
      if (!Verticale(p.CodiceTipologia) || MaiuscoloRifilato(p.Allineamento) != nome) continue;
      const int32_t n = t.PrimoNodoParete(w);
      if (n == 0 || nellElenco(sopra, t.Nodi(n), t) || nellElenco(sotto, t.Nodi(n), t)) continue;
      sotto.push_back({n, 0, 0});
    }
  }
  // The origin is where the line meets the X axis when it is vertical, otherwise the Y axis.
  // Moving there and turning by the line's angle makes x run along it.
  const Punto origine = linea->B == 0 ? P(CSng(Dividi(-linea->C, linea->A)), 0) : P(0, CSng(Dividi(-linea->C, linea->B)));
  const double ang = ConvertiInRadianti(linea->Angolo);
  auto lungoLinea = [&](float x, float y) {
    Punto q = P(x, y);
    TraslaPunto(q, origine, 1);
    RuotaCoordinate(q, ang);
    return q;
  };
  auto ordina = [](std::vector<Voce>& v) {
    const int n = static_cast<int>(v.size());
    if (n == 0) return;
    Vettore<double> chiavi(n);
    for (int i = 1; i <= n; ++i) chiavi(i) = v[static_cast<std::size_t>(i - 1)].x;
    Vettore<int32_t> ordine;
    OrdinaRapidoConIndici(n, chiavi, false, ordine);
    std::vector<Voce> r;
    for (int i = 1; i <= n; ++i) r.push_back(v[static_cast<std::size_t>(ordine(i) - 1)]);
    v = r;
  };
  for (Voce& e : sopra) {
    const Punto q = lungoLinea(t.Nodi(e.nodo).X, t.Nodi(e.nodo).Y);
    e.x = Round(q.X, 3);
    e.y = Round(q.Y, 3);
  }
  for (Voce& e : sotto) {
    const Punto q = lungoLinea(t.Nodi(e.nodo).X, t.Nodi(e.nodo).Y);
    e.x = q.X;
    e.y = q.Y;
  }
  ordina(sopra);
  ordina(sotto);

  // Beams over several upper nodes are cut at each of them.
  {
    // Beams by their ordered pair of end nodes. Going down from the last index, a pair met twice
    // ends with the lowest.
    std::map<std::pair<int32_t, int32_t>, int32_t> asta;
    for (int a = t.Aste.Conteggio(); a >= 1; --a) {
      const Asta& b = t.Aste(a);
      if (!b.Nome.empty() && b.Nome[0] == 'F') continue;
      asta[{b.NodoI, b.NodoJ}] = a;
    }
    const std::size_t n = sopra.size();
    for (std::size_t i = 0; i + 2 < n + 0 && i < n; ++i) {
      for (std::size_t j = i + 2; j < n; ++j) {
        const auto it = asta.find({sopra[i].nodo, sopra[j].nodo});
        if (it == asta.end()) continue;
        // With upper nodes a, b, c, d and a beam from a to d, the beam itself becomes a-b and
        // copies are added for b-c and c-d. Its old end is saved first because NodoJ is
        // overwritten.
        const int32_t k0 = it->second;
        const int32_t fine = t.Aste(k0).NodoJ;
        t.Aste(k0).NodoJ = sopra[i + 1].nodo;
        for (std::size_t h = i + 1; h < j; ++h) {
          Asta parte = t.Aste(k0);
          parte.Nome += ":1";
          parte.Sezione = t.NuovaSezione(t.Sezioni(parte.Sezione));
          parte.ZonaRigidaIXY = parte.ZonaRigidaJXY = parte.ZonaRigidaIXZ = parte.ZonaRigidaJXZ = 0;
          parte.InfinitamenteRigida = false;
          parte.NodoI = sopra[h].nodo;
          parte.NodoJ = h + 1 < j ? sopra[h + 1].nodo : fine;
          t.NuovaAsta(parte);
        }
        i = j - 1;
        break;
      }
    }
  }

  // Consecutive upper nodes are tied.
  for (std::size_t i = 0; i + 1 < sopra.size(); ++i) {
    const int32_t a = sopra[i].nodo, b = sopra[i + 1].nodo;
    if (t.CercaAstaTraNodi(a, b) != 0) continue;
    const int32_t k1 = t.AggiungiCollegamentoRigido(a, b, m.Allineamenti(al).Nome, false);
    if (k1 == 0) continue;
    Asta& link = t.Aste(k1);
    link.VincoloI = "000011";
    link.VincoloJ = "000111";
    const auto ma = maschioDiNodo.find(a), mb = maschioDiNodo.find(b);
    // Walls that touch are joined rigidly: lengths of 2.00 and 1.00 give 1.00 + 0.50 = 1.50, and
    // with nodes 1.50 apart both ends become kIncastro. At 1.80 apart the codes set above stay.
    if (ma != maschioDiNodo.end() && mb != maschioDiNodo.end()) {
      const Parete& pa = m.Pareti(ma->second);
      const Parete& pb = m.Pareti(mb->second);
      const bool x = ConX(pa.Allineamento);
      const double somma = (x ? pa.Lx : pa.Ly) / 2.0 + (x ? pb.Lx : pb.Ly) / 2.0;
      const double d = CalcolaDistanza(P(t.Nodi(a).X, t.Nodi(a).Y), P(t.Nodi(b).X, t.Nodi(b).Y));
      if (std::fabs(somma - d) <= 0.01) link.VincoloI = link.VincoloJ = kIncastro;
    }
  }

  // Each lower node is tied to the upper list.
  for (const Voce& giu : sotto) {
    // A lower node at the same place along the line as an upper one is linked to it only when
    // their offsets differ, and nothing more is done for it.
    std::optional<std::size_t> uguale;
    for (std::size_t i = 0; i < sopra.size() && !uguale; ++i)
      if (std::fabs(sopra[i].x - giu.x) <= 0.001) uguale = i;
    if (uguale) {
      if (std::fabs(sopra[*uguale].y - giu.y) >= 0.001)
        t.AggiungiCollegamentoRigido(giu.nodo, sopra[*uguale].nodo, m.Allineamenti(al).Nome, false);
      continue;
    }
    std::optional<std::size_t> prima, dopo;
    // The list is in order of x, so this leaves the last node before the lower one and the first
    // not before it; either may be missing at the ends.
    for (std::size_t i = 0; i < sopra.size(); ++i) {
      if (sopra[i].x < giu.x) prima = i;
      else if (!dopo) dopo = i;
    }
    double y = giu.y;
    if (dopo) y = sopra[*dopo].y;
    else if (prima) y = sopra[*prima].y;
    else if (!sopra.empty()) y = sopra[0].y;
    int32_t legame = giu.nodo;
    if (std::fabs(giu.y - y) >= 0.001) {
      // The lower node is off the line: its foot on the line, turned and moved back to plan
      // coordinates, becomes a new node at the same level, linked to it.
      Punto q = P(CSng(giu.x), CSng(y));
      RuotaCoordinate(q, -ang);
      TraslaPunto(q, origine, -1);
      Nodo n;
      n.Nome = t.Nodi(giu.nodo).Nome + ": agg.";
      n.X = Arr3(q.X);
      n.Y = Arr3(q.Y);
      n.Z = t.Nodi(giu.nodo).Z;
      n.Piano = static_cast<int16_t>(k);
      n.Vincolo = t.CodiceEstremo();
      legame = t.NuovoNodo(n);
      t.AggiungiCollegamentoRigido(giu.nodo, legame, m.Allineamenti(al).Nome, false);
    }
    // Read before the insertion, which moves the entries from `dopo` on by one place.
    const int32_t nodoPrima = prima ? sopra[*prima].nodo : 0;
    const int32_t nodoDopo = dopo ? sopra[*dopo].nodo : 0;
    // The joining node enters the list in order, so later lower nodes see it. With upper nodes at
    // 0 and 5, a lower one at 2 cuts the beam 0-5; the next, at 3, lies between 2 and 5.
    sopra.insert(sopra.begin() + static_cast<std::ptrdiff_t>(dopo ? *dopo : sopra.size()), Voce{legame, giu.x, y});
    const int32_t trave = nodoPrima && nodoDopo ? t.CercaAstaTraNodi(nodoPrima, nodoDopo) : 0;
    if (trave != 0) {
      t.SpezzaAsta(trave, legame);
    } else {
      if (nodoPrima) t.AggiungiCollegamentoRigido(nodoPrima, legame, m.Allineamenti(al).Nome, false);
      if (nodoDopo) t.AggiungiCollegamentoRigido(legame, nodoDopo, m.Allineamenti(al).Nome, false);
    }
  }
}

// An outline with its vertices rounded to three decimals, and its box.
struct Contorno {
  std::vector<Punto> v;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

Contorno ContornoArrotondato(const Parete& p) {
  Contorno c;
  for (int k = 1; k <= p.NumVertici && k <= p.Vertici.Fine(); ++k) {
    const Punto q = P(Arr3(p.Vertici(k).X), Arr3(p.Vertici(k).Y));
    if (c.v.empty() || q.X < c.xmin) c.xmin = q.X;
    if (c.v.empty() || q.X > c.xmax) c.xmax = q.X;
    if (c.v.empty() || q.Y < c.ymin) c.ymin = q.Y;
    if (c.v.empty() || q.Y > c.ymax) c.ymax = q.Y;
    c.v.push_back(q);
  }
  return c;
}

// Outlines whose boxes are apart cannot cross.
bool Separati(const Contorno& a, const Contorno& b) {
  // The margin keeps outlines that touch or nearly touch: a box ending at 5.000 and one starting
  // at 5.005 are not apart.
  constexpr float margine = 0.01f;
  return a.xmax + margine < b.xmin || b.xmax + margine < a.xmin || a.ymax + margine < b.ymin ||
         b.ymax + margine < a.ymin;
}

// Rigid links at the corners and crossings of the alignments, floor k (3D, option 10).
void CollegamentiAngoli(Stato& st, int k, int f) {
  TelaioDLV& t = st.t;
  Modello& m = t.m;
  const Piano& piano = m.Piani(k);
  if (piano.NumPareti == 0) return;
  // The node of wall w to link from: the head of a vertical wall, else the end nearer to n; with
  // only one end set that one, with none 0.
  auto nodoVicino = [&](int w, int32_t n) -> int32_t {
    const Parete& p = m.Pareti(w);
    if (Verticale(p.CodiceTipologia)) return t.SecondoNodoParete(w);
    const int32_t a = t.PrimoNodoParete(w), b = t.SecondoNodoParete(w);
    if (a == 0 || b == 0) return a ? a : b;
    const Punto pn = P(t.Nodi(n).X, t.Nodi(n).Y);
    return CalcolaDistanza(P(t.Nodi(a).X, t.Nodi(a).Y), pn) <= CalcolaDistanza(P(t.Nodi(b).X, t.Nodi(b).Y), pn) ? a : b;
  };
  std::vector<Contorno> contorni;
  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) contorni.push_back(ContornoArrotondato(m.Pareti(w)));
  auto contorno = [&](int w) -> const Contorno& { return contorni[static_cast<std::size_t>(w - piano.PrimaParete)]; };
  for (int i = piano.PrimaParete; i <= piano.UltimaParete; ++i) {
    for (int j = i + 1; j <= piano.UltimaParete; ++j) {
      const Parete& pi = m.Pareti(i);
      const Parete& pj = m.Pareti(j);
      if (pi.CodiceTipologia == TipoSottofinestra || pj.CodiceTipologia == TipoSottofinestra) continue;
      if (pi.Allineamento == pj.Allineamento || Rifila(pj.Allineamento).empty()) continue;
      const Contorno& ci = contorno(i);
      const Contorno& cj = contorno(j);
      if (ci.v.size() < 2 || cj.v.size() < 2 || Separati(ci, cj)) continue;
      // The first crossing of the two outlines; the first wall's nearest corner gives the level.
      bool incrocio = false;
      Punto x;
      const std::size_t ni = ci.v.size(), nj = cj.v.size();
      for (std::size_t a = 0; a < ni && !incrocio; ++a) {
        const Punto a1 = ci.v[a], a2 = ci.v[(a + 1) % ni];
        for (std::size_t b = 0; b < nj && !incrocio; ++b) {
          const Punto b1 = cj.v[b], b2 = cj.v[(b + 1) % nj];
          bool trovato = false, collineari = false;
          Punto r;
          IntersecaSegmenti(a1, a2, b1, b2, trovato, collineari, r);
          if (trovato && !collineari) {
            incrocio = true;
            x = r;
          }
        }
      }
      if (!incrocio) continue;
      int angolo = 1;
      float migliore = 0;
      for (std::size_t v = 0; v < ni; ++v) {
        const float d = CalcolaDistanza(ci.v[v], x);
        if (v == 0 || d < migliore) {
          migliore = d;
          angolo = static_cast<int>(v) + 1;
        }
      }
      // CalcolaQuotaVertice is given only the corner; the wall and the floor reach it through t.W
      // and t.F.
      t.W = i;
      t.F = k;
      const float quota = t.CalcolaQuotaVertice(angolo);
      const Linea* li = t.LineaAllineamento(t.AllineamentoParete(i), f);
      const Linea* lj = t.LineaAllineamento(t.AllineamentoParete(j), f);
      if (!li || !lj) continue;
      const bool stessoVerso = (ConX(pi.Allineamento) && ConX(pj.Allineamento)) || (ConY(pi.Allineamento) && ConY(pj.Allineamento));
      if (stessoVerso && li->Angolo - lj->Angolo < 5) continue;
      // The outlines only show that the walls meet; the node goes where the two alignment lines
      // cross. Lines without a crossing give no node.
      Punto c;
      if (!IntersecaRette(*li, *lj, c)) continue;
      bool trovato = false;
      const int32_t n = t.AggiungiNodo(Arr3(c.X), Arr3(c.Y), quota, trovato);
      if (!trovato) {
        Nodo& nodo = t.Nodi(n);
        nodo.Piano = static_cast<int16_t>(k);
        // CostruisciModelloDLV tied the nodes of rigid floors before this one existed, so a new
        // node takes the master and the same code here.
        if (m.Piani(k).PianoRigido) {
          nodo.NodoMaster = t.PianiModello(k).NodoMaster;
          nodo.Vincolo = "001000";
        } else {
          nodo.Vincolo = t.CodiceEstremo();
        }
        nodo.SconnessioneVerticale = true;
      }
      t.SpezzaAstePassanti(n);
      for (int w : {i, j}) {
        const int32_t da = nodoVicino(w, n);
        if (da == 0 || da == n || t.CercaAstaTraNodi(da, n) != 0) continue;
        // No link is made when the wall's node lies within 0.001 of the line of a beam listed in
        // AsteSpezzate. Beams with both ends at one plan point, such as vertical ones, have no
        // line and are passed over.
        bool sullaLinea = false;
        for (int s2 = 1; s2 <= t.AsteSpezzate.Conteggio() && !sullaLinea; ++s2) {
          const Asta& sp = t.Aste(t.AsteSpezzate(s2));
          const Punto a1 = P(t.Nodi(sp.NodoI).X, t.Nodi(sp.NodoI).Y);
          const Punto a2 = P(t.Nodi(sp.NodoJ).X, t.Nodi(sp.NodoJ).Y);
          if (CalcolaDistanza(a1, a2) == 0) continue;
          const Linea l = CalcolaRettaPerDuePunti(a1, a2);
          sullaLinea = static_cast<double>(CalcolaDistanzaPuntoRetta(P(t.Nodi(da).X, t.Nodi(da).Y), l)) <= 0.001;
        }
        if (!sullaLinea) t.AggiungiCollegamentoRigido(da, n, m.Pareti(w).Allineamento, true);
      }
    }
  }
}

// Nodes ordered by floor; every reference follows.
void OrdinaNodi(TelaioDLV& t) {
  const int n = t.Nodi.Conteggio();
  if (n == 0) return;
  Vettore<int16_t> chiavi(n);
  for (int i = 1; i <= n; ++i) chiavi(i) = t.Nodi(i).Piano;
  Vettore<int32_t> ordine;
  OrdinaPerSelezione(n, chiavi, false, ordine);
  std::vector<int32_t> nuovo(static_cast<std::size_t>(n) + 1, 0);
  Vettore<Nodo> nodi(n);
  for (int i = 1; i <= n; ++i) {
    // `nuovo` is the inverse of `ordine`, from old place to new: with the order 2, 3, 1, old node
    // 1 becomes 3. A reference of 0 means no node and stays 0.
    nuovo[static_cast<std::size_t>(ordine(i))] = i;
    nodi(i) = t.Nodi(ordine(i));
  }
  auto mappa = [&](int32_t& r) {
    if (r > 0 && r <= n) r = nuovo[static_cast<std::size_t>(r)];
  };
  t.Nodi = std::move(nodi);
  t.IndicizzaNodi();
  for (int w = 1; w <= t.PrimoNodoParete.Conteggio(); ++w) {
    mappa(t.PrimoNodoParete(w));
    mappa(t.SecondoNodoParete(w));
  }
  for (int i = 1; i <= n; ++i) mappa(t.Nodi(i).NodoMaster);
  for (int a = 1; a <= t.Aste.Conteggio(); ++a) {
    mappa(t.Aste(a).NodoI);
    mappa(t.Aste(a).NodoJ);
  }
  for (int k = 1; k <= t.PianiModello.Conteggio(); ++k) mappa(t.PianiModello(k).NodoMaster);
}

// Sets digits 4 and 5 of the node restraints by the first letter of each beam's name. With option
// 6 on, only the first pass runs and leaves out M and A. `Modificato` is cleared at the start
// because the second pass skips the nodes that carry it.
void Vincolamento(TelaioDLV& t) {
  for (int i = 1; i <= t.Nodi.Conteggio(); ++i) t.Nodi(i).Modificato = false;
  const bool opzione6 = Opzione(t.s, 6);
  auto imposta = [&](int32_t nodo, int pos, int cifra) {
    if (t.Nodi(nodo).Piano > 0) t.ImpostaVincoloNodo(nodo, pos, cifra);
  };
  for (int k = 1; k <= t.Aste.Conteggio(); ++k) {
    Asta& a = t.Aste(k);
    const char c = a.Nome.empty() ? ' ' : a.Nome[0];
    const int p = ConX(a.Telaio) || t.Esportazione2D ? 5 : 4;
    if (c == 'C') {
      imposta(a.NodoI, p, 1);
      imposta(a.NodoJ, p, 1);
      a.ZonaRigidaIXY = a.ZonaRigidaJXY = a.ZonaRigidaIXZ = a.ZonaRigidaJXZ = 0;
    } else if (c == 'R' || c == 'H' || c == 'I' || c == 'L') {
      for (int32_t n : {a.NodoI, a.NodoJ}) {
        imposta(n, 5, 1);
        imposta(n, 4, 1);
      }
      a.ZonaRigidaIXY = a.ZonaRigidaJXY = a.ZonaRigidaIXZ = a.ZonaRigidaJXZ = 0;
    } else if (!opzione6 && (c == 'M' || c == 'A')) {
      imposta(a.NodoI, p, 1);
      imposta(a.NodoJ, p, 1);
    }
  }
  if (opzione6) return;
  for (int k = 1; k <= t.Aste.Conteggio(); ++k) {
    const Asta& a = t.Aste(k);
    const char c = a.Nome.empty() ? ' ' : a.Nome[0];
    if (c != 'S' && c != 'T' && c != 'F') continue;
    const Nodo& ni = t.Nodi(a.NodoI);
    const Nodo& nj = t.Nodi(a.NodoJ);
    // A beam along X sets digit 4 to 0 and digit 5 to 1, one along Y the reverse, and an oblique
    // one sets both to 1.
    int d4 = 1, d5 = 1;
    if (ni.Y == nj.Y || ConX(a.Telaio)) {
      d4 = 0;
      d5 = 1;
    } else if (ni.X == nj.X || ConY(a.Telaio)) {
      d4 = 1;
      d5 = 0;
    }
    for (int32_t n : {a.NodoI, a.NodoJ}) {
      if (t.Nodi(n).Modificato) continue;
      imposta(n, 4, d4);
      imposta(n, 5, d5);
    }
  }
}

// Rigid links with a dangling end are dropped, with that end; beams and nodes renumbered.
void ControlliCollegamenti(TelaioDLV& t) {
  const int na = t.Aste.Conteggio(), nn = t.Nodi.Conteggio();
  // Counts how many beam ends meet at each node. It is done once, before anything is dropped, so a
  // link that only becomes loose through another's removal stays.
  std::vector<int> estremi(static_cast<std::size_t>(nn) + 1, 0);
  for (int k = 1; k <= na; ++k) {
    ++estremi[static_cast<std::size_t>(t.Aste(k).NodoI)];
    ++estremi[static_cast<std::size_t>(t.Aste(k).NodoJ)];
  }
  std::vector<bool> tieniAsta(static_cast<std::size_t>(na) + 1, true), tieniNodo(static_cast<std::size_t>(nn) + 1, true);
  for (int k = 1; k <= na; ++k) {
    const Asta& a = t.Aste(k);
    if (a.Nome.empty() || a.Nome[0] != 'K') continue;
    const bool sciolto = estremi[static_cast<std::size_t>(a.NodoI)] == 1 || estremi[static_cast<std::size_t>(a.NodoJ)] == 1;
    if (!sciolto) continue;
    tieniAsta[static_cast<std::size_t>(k)] = false;
    // Only ends met by this link alone go. A floor master node without beams counts 0 and so is
    // kept.
    for (int32_t n : {a.NodoI, a.NodoJ})
      if (estremi[static_cast<std::size_t>(n)] == 1) tieniNodo[static_cast<std::size_t>(n)] = false;
  }
  const auto tenute = [](const std::vector<bool>& v) { return static_cast<int>(std::count(v.begin() + 1, v.end(), true)); };
  const int asteTenute = tenute(tieniAsta), nodiTenuti = tenute(tieniNodo);
  if (asteTenute != 0 && asteTenute != na) {
    Vettore<Asta> aste;
    for (int k = 1; k <= na; ++k)
      if (tieniAsta[static_cast<std::size_t>(k)]) aste.Aggiungi(t.Aste(k));
    t.Aste = std::move(aste);
  }
  if (nodiTenuti != 0 && nodiTenuti != nn) {
    std::vector<int32_t> nuovo(static_cast<std::size_t>(nn) + 1, 0);
    Vettore<Nodo> nodi;
    for (int i = 1; i <= nn; ++i)
      if (tieniNodo[static_cast<std::size_t>(i)]) {
        nodi.Aggiungi(t.Nodi(i));
        nuovo[static_cast<std::size_t>(i)] = nodi.Conteggio();
      }
    t.Nodi = std::move(nodi);
    t.IndicizzaNodi();
    auto mappa = [&](int32_t& r) {
      if (r > 0 && r <= nn) r = nuovo[static_cast<std::size_t>(r)];
    };
    for (int k = 1; k <= t.Aste.Conteggio(); ++k) {
      mappa(t.Aste(k).NodoI);
      mappa(t.Aste(k).NodoJ);
    }
    for (int i = 1; i <= t.Nodi.Conteggio(); ++i) mappa(t.Nodi(i).NodoMaster);
    for (int k = 1; k <= t.PianiModello.Conteggio(); ++k) mappa(t.PianiModello(k).NodoMaster);
  }
}

void SpezzaAlleGiunzioni(TelaioDLV& t) {
  for (int n = 1; n <= t.Nodi.Conteggio(); ++n) {
    // In 3D the master nodes, named "G." and the floor, stand at a centroid; one that happens to
    // lie on a beam must not cut it.
    if (!t.Esportazione2D && !t.Nodi(n).Nome.empty() && t.Nodi(n).Nome[0] == 'G') continue;
    t.SpezzaAstePassanti(n);
  }
}

}  // namespace

// Builds the model in an order the steps depend on: elevations, then the elements floor by floor,
// alignment links once all floors exist, floor masters once those nodes exist, then sorting,
// restraints, cuts and, in 3D, corner links and the removal of loose ones. PreparaPareteDLV must
// have run.
void CostruisciModelloDLV(TelaioDLV& t, AvanzamentoModello& av) {
  Sessione& s = t.s;
  Modello& m = t.m;
  const int np = m.NumPiani();

  av.MostraFaseElaborazione("Calcolo altezze di piano");
  // Elevations add up from floor 0: with 0.50 there, a first storey of 3.00 and a slab of 20,
  // floor 1 lies at 0.50 + 3.00 + 0.20 = 3.70.
  m.Piani(0).Quota = m.Piani(0).Altezza;
  for (int k = 1; k <= np; ++k) {
    const Piano& p = m.Piani(k);
    const float sotto = k == 1 ? m.Piani(0).Altezza : m.Piani(k - 1).Quota;
    m.Piani(k).Quota = CSng(sotto + p.Altezza + p.SpessoreSolaio / 100.0);
  }
  av.AggiornaAvanzamento(1);
  av.MostraFaseElaborazione("Creazione di Nodi e di Aste");
  av.AggiornaAvanzamento(2);

  Materiali(t);
  t.PianiModello.Ridimensiona(np);
  Stato st{t, Vettore<int32_t>(m.NumPareti()), {}};

  // The alignments taking part: in 2D those holding a selected wall, else all of them.
  bool qualcuno = false;
  if (t.Esportazione2D) {
    for (int w = 1; w <= m.NumPareti(); ++w) {
      if (!m.Pareti(w).Selezionato) continue;
      const int a = t.AllineamentoDiNome(MaiuscoloRifilato(m.Pareti(w).Allineamento));
      if (a != 0) {
        t.AllineamentoRichiesto(a) = true;
        qualcuno = true;
      }
    }
  }
  if (!qualcuno)
    for (int a = 1; a <= m.NumAllineamenti(); ++a) t.AllineamentoRichiesto(a) = true;

  for (int k = 1; k <= np; ++k) {
    // With option 7 the walls stand on the lines of floor 1, so those lines serve all floors.
    const int f = Opzione(s, 7) ? 1 : k;
    t.PianoLineeAllineamenti = f;
    const Piano& piano = m.Piani(k);
    PianoModello& pm = t.PianiModello(k);
    pm.Z = piano.Quota;
    pm.PianoRigido = piano.PianoRigido;
    double sa = 0, sx = 0, sy = 0;
    for (int w = piano.PrimaParete; piano.NumPareti > 0 && w <= piano.UltimaParete; ++w) {
      const Parete& p = m.Pareti(w);
      const int16_t c = p.CodiceTipologia;
      // Only bearing walls weigh in the centroid, steel columns not included: areas 1 at x 0 and 3
      // at x 4 give 12 / 4 = 3. Without any the centroid is the origin.
      if (!p.Portante || !(c == TipoMaschio || c == TipoSettoCA || c == TipoPilastroCA || c == TipoMuraturaArmata)) continue;
      sa += p.Area;
      sx += p.Area * p.Xg;
      sy += p.Area * p.Yg;
    }
    t.BaricentroPiano(k) = sa == 0 ? Punto{} : P(CSng(sx / sa), CSng(sy / sa));
    // A floor without walls stops the export; the loops below rely on it and go through the wall
    // range without a test.
    if (piano.NumPareti == 0) throw ErroreRunTime(ErrIndice);
    const double angolo =
        s.ParametriCalcolo(kParametroAngolo) > 0 ? ConvertiInRadianti(s.ParametriCalcolo(kParametroAngolo)) : 0.0;
    bool primo = true;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
      const Parete& p = m.Pareti(w);
      for (int v = 1; v <= p.NumVertici && v <= p.Vertici.Fine(); ++v) {
        Punto q = p.Vertici(v);
        if (angolo > 0) {
          RuotaCoordinate(q, angolo);
          q = P(Arr3(q.X), Arr3(q.Y));
        }
        if (primo || q.X < xmin) xmin = q.X;
        if (primo || q.X > xmax) xmax = q.X;
        if (primo || q.Y < ymin) ymin = q.Y;
        if (primo || q.Y > ymax) ymax = q.Y;
        primo = false;
      }
    }
    pm.EccentricitaY = CSng(0.05 * (ymax - ymin));
    pm.EccentricitaX = CSng(0.05 * (xmax - xmin));

    t.F = k;
    for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
      if (!Verticale(m.Pareti(w).CodiceTipologia) || !Convertibile(m.Pareti(w))) continue;
      t.W = w;
      ElementoVerticale(st, k, f);
    }
    // Strips and parts below openings come before beams, because a beam fills a rigid zone only
    // where it finds 0.
    for (int passata = 0; passata < 2; ++passata)
      for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
        const int16_t c = m.Pareti(w).CodiceTipologia;
        const bool giusto = passata == 0 ? (c == TipoStriscia || c == TipoSottofinestra) : c == TipoTrave;
        if (!giusto || !Convertibile(m.Pareti(w))) continue;
        t.W = w;
        t.F = k;
        ElementoOrizzontale(st);
      }
  }
  if ((Opzione(s, 4) || Opzione(s, 5)) && !t.Esportazione2D) t.SpezzaTraviFondazione();
  if (Opzione(s, 3)) {
    // Needs every floor's elements, since floor k is tied to the bases of the walls of floor k +
    // 1.
    for (int a = 1; a <= m.NumAllineamenti(); ++a) {
      if (!t.AllineamentoRichiesto(a)) continue;
      for (int k = 1; k <= np; ++k) {
        t.F = k;
        CollegamentiAllineamento(st, a, k, Opzione(s, 7) ? 1 : k);
      }
    }
  }
  if (!t.Esportazione2D) {
    // Every node of a rigid floor is tied to a master at the centroid and its restraint replaced.
    // Coming after the alignment links, this also catches the nodes they added.
    for (int k = 1; k <= np; ++k) {
      if (!m.Piani(k).PianoRigido) continue;
      Nodo g;
      g.X = Arr3(t.BaricentroPiano(k).X);
      g.Y = Arr3(t.BaricentroPiano(k).Y);
      g.Z = Arr3(m.Piani(k).Quota);
      g.Nome = "G." + std::to_string(k);
      g.Piano = static_cast<int16_t>(k);
      g.Vincolo = "110001";
      const int32_t master = t.NuovoNodo(g);
      t.PianiModello(k).NodoMaster = master;
      for (int n = 1; n <= t.Nodi.Conteggio(); ++n) {
        if (n == master || t.Nodi(n).Piano != k) continue;
        t.Nodi(n).NodoMaster = master;
        t.Nodi(n).Vincolo = "001000";
      }
    }
  }

  av.MostraFaseElaborazione("Esportazione Materiali");
  ScalaMateriali(t);
  av.AggiornaAvanzamento(3);
  av.AggiornaAvanzamento(4);
  av.MostraFaseElaborazione("Ordinamento nodi");
  OrdinaNodi(t);
  av.AggiornaAvanzamento(5);
  if (t.SezioneRigida == 0) {
    Sezione z;
    z.Nome = "Sez. Rigida";
    t.SezioneRigida = t.NuovaSezione(z);
  }
  // In 3D the frames listed while the walls were built give way to a single unnamed one, so one
  // file is written.
  if (!t.Esportazione2D) {
    t.Telai = Vettore<std::string>::Di({std::string()});
    t.AngoliTelai = Vettore<double>::Di({0.0});
    t.TelaioRichiesto = Vettore<bool>::Di({true});
    t.SeparatoreTelaio.clear();
  } else {
    t.SeparatoreTelaio = "_";
  }
  av.MostraFaseElaborazione("Vincolamento dei nodi");
  Vincolamento(t);
  SpezzaAlleGiunzioni(t);
  av.AggiornaAvanzamento(6);
  if (!t.Esportazione2D) {
    if (Opzione(s, 10)) {
      av.MostraFaseElaborazione("Collegamenti rigidi in angoli e intersezioni");
      // Runs before ControlliCollegamenti, which renumbers nodes without updating PrimoNodoParete
      // and SecondoNodoParete, the arrays read here.
      for (int k = 1; k <= np; ++k) CollegamentiAngoli(st, k, Opzione(s, 7) ? 1 : k);
    }
    av.AggiornaAvanzamento(7);
    av.MostraFaseElaborazione("Controlli sui collegamenti rigidi");
    ControlliCollegamenti(t);
    av.AggiornaAvanzamento(8);
    SpezzaAlleGiunzioni(t);
    if (Opzione(s, 10)) {
      av.MostraFaseElaborazione("Gestione sconnessioni a traslazione verticale");
      t.ImpostaSconnessioniVerticali();
    }
    t.RipristinaContinuitaVerticale();
    av.AggiornaAvanzamento(9);
  }
}

// Appends the text of a catalogue message and a rule of dashes. If the catalogue cannot be read or
// lacks the code, only the rule is added: a warning does not stop the export.
void LeggiAvvisoEsportazione(ImpostazioniSessione& s, int16_t codice, std::string& rapporto) {
  std::optional<VoceCatalogo> voce;
  try {
    voce = CercaVoceCatalogo(s.PercorsoFiles + kFileMessaggi, codice);
  } catch (const ErroreRunTime&) {
    voce.reset();
  }
  if (voce)
    for (const std::string& r : voce->righe) rapporto += r + "\r\n";
  rapporto += std::string(40, '-') + "\r\n";
}

namespace {

// Puts every wall back when the export ends, whatever the ending.
class RipristinoPareti {
 public:
  explicit RipristinoPareti(Modello& m) : m_(m) {}
  void Salva() {
    salvate_ = m_.Pareti;
    salvato_ = true;
  }
  void Ripristina() {
    // The copy is moved out, so the flag is cleared to keep a second call, such as the
    // destructor's, from emptying the walls.
    if (salvato_) m_.Pareti = std::move(salvate_);
    salvato_ = false;
  }
  ~RipristinoPareti() { Ripristina(); }

 private:
  Modello& m_;
  bool salvato_ = false;
  Vettore<Parete> salvate_;
};

}  // namespace

// Runs one export from question to report. The result tells apart an export the user declined, one
// stopped by an error and one that wrote files, whose names it lists.
EsitoEsportazioneDLV EseguiEsportazioneDLV(Sessione& s, bool esportazione2D) {
  EsitoEsportazioneDLV esito;
  Modello& m = s.modello;
  // Asked before the walls are saved, so the selection it makes on long walls outlives the export.
  if (!s.ModalitaConversioneDxf && DomandaPareteLunghe(s)) {
    esito.Annullata = true;
    return esito;
  }
  TelaioDLV t(s, esportazione2D);
  RipristinoPareti ripristino(m);
  // The build takes steps 1 to 9 and each frame two more: in 3D the total is 11 and the only file
  // takes 10 and 11; with four alignments it is 17.
  AvanzamentoModello av(s, 2 * (esportazione2D ? m.NumAllineamenti() : 1) + 9);
  bool avvisi = false;
  std::string rapporto;
  bool aperto = false;
  try {
    const bool altezzaNonCoerente = AltezzaMediaNonCoerente(m);
    ripristino.Salva();
    PreparaPareteDLV(t);

    s.UI().Clessidra(true);
    s.UI().BarraDiStato("Esportazione verso Dalvin in corso.", Colore::Nero, Colore::GialloChiaro, false);
    s.UI().AvanzamentoApri(std::string(" Esportazione ") +
                           (esportazione2D ? "2D (singoli allineamenti = telai piani)" : "3D (modello spaziale)") +
                           " verso Dalvin ");
    aperto = true;
    CostruisciModelloDLV(t, av);

    t.DataOraEsportazione = TimbroArchiviazione(std::time(nullptr));
    s.DataArchiviazione = t.DataOraEsportazione;
    CreaCartella(t.CartellaProgettiDLV);
    bool interrotta = false;
    for (int i = 1; i <= t.Telai.Conteggio() && !interrotta; ++i) {
      const std::string base = NomeBaseTelaio(t, i);
      const std::string percorso = t.CartellaProgettiDLV + base + ".dlv";
      av.MostraFaseElaborazione("Esportazione verso: " + t.CartellaProgettiDLV, base + ".dlv");
      bool scrivi = !esportazione2D || t.TelaioRichiesto(i);
      if (scrivi && EsisteFile(percorso) &&
          s.UI().Messaggio("Il file " + percorso + " esiste già." + Cr + "Sostituirlo?", Stile::SiNo + Stile::Esclamativo,
                           kTitoloEsportazioneDlv) != RispSi) {
        scrivi = false;
        if (i == t.Telai.Conteggio()) interrotta = true;
      }
      if (scrivi) {
        av.MostraFaseElaborazione("Scrittura file dati: " + t.CartellaProgettiDLV, base + ".dlv");
        ScrittoreTesto f(percorso);
        ScriviFileDLV(t, i, f);
        f.Chiudi();
        if (esito.NomeProgettoEsportato.empty()) esito.NomeProgettoEsportato = base;
        esito.FileScritti.push_back(base + ".dlv");
        av.AggiornaAvanzamento(2 * i + 8);
      }
      av.AggiornaAvanzamento(2 * i + 9);
    }
    if (!interrotta) {
      av.MostraFaseElaborazione("Comandi di esportazione verso Dalvin eseguiti");
      av.AggiornaAvanzamento(av.AvanzamentoTotale);
      if (altezzaNonCoerente) {
        LeggiAvvisoEsportazione(s, kAvvisoAltezzaMedia, rapporto);
        avvisi = true;
      }
      if (t.PareteNonRettangolare) {
        LeggiAvvisoEsportazione(s, kAvvisoSezioneNonRettangolare, rapporto);
        avvisi = true;
      }
      // For an existing building, one masonry wall whose material lacks this text is enough for
      // the warning, which is added once.
      if (!m.Edificio.Nuovo) {
        for (int w = 1; w <= m.NumPareti(); ++w) {
          const Parete& p = m.Pareti(w);
          const int16_t c = p.CodiceTipologia;
          if (c != TipoMaschio && c != TipoStriscia && c != TipoMuraturaArmata && c != TipoSottofinestra) continue;
          if (p.Materiale < 1 || p.Materiale > m.NumMateriali()) continue;
          if (!Contiene(m.Materiali(p.Materiale).Descrizione, "(D.M. 14.1.2008)")) {
            LeggiAvvisoEsportazione(s, kAvvisoMaterialiNonDM2008, rapporto);
            avvisi = true;
            break;
          }
        }
      }
      s.UI().Pausa(1);
    }
  } catch (const ErroreRunTime& e) {
    s.UI().Clessidra(false);
    s.UI().BarraDiStato("Esportazione verso Dalvin interrotta.", Colore::Nero, Colore::GialloChiaro, false);
    // A file or folder that cannot be written is named with its cause; the rest is the data's.
    if (ErroreDiFile(e.Numero()))
      MostraErroreRunTime(s, e);
    else
      MostraCodice(s, kEsportazioneInterrotta);
    esito.Interrotta = true;
    avvisi = false;
  }
  // The walls go back before the windows are refreshed, or they could show the moved ones.
  ripristino.Ripristina();
  if (aperto) s.UI().AvanzamentoChiudi();
  s.Osservatore().AggiornaFinestre();
  s.UI().BarraDiStato("", Colore::Nero, Colore::GrigioChiaro, false);
  s.UI().Clessidra(false);
  if (avvisi) s.UI().MostraTesto(kTitoloRapportoDlv, rapporto);
  return esito;
}

// The sign and the fraction are dropped before the limits: -12.7 gives 12, 0.4 gives 1 and 2500
// gives 1000.
float LimitaDistanzaUnificazione(float distanza) {
  // Digits only, at most five of them, then 1..1000.
  double d = Int(std::fabs(static_cast<double>(distanza)));
  if (d > 99999) d = 99999;
  return static_cast<float>(std::clamp(d, 1.0, 1000.0));
}

bool ImpostaParametriEsportazione(Sessione& s, bool esportazione2D, const FinestraEsportazione& finestra) {
  SchedaEsportazione scheda;
  scheda.Esportazione2D = esportazione2D;
  for (int i = 1; i <= kNumOpzioniEsportazione; ++i) scheda.Caselle(i) = s.OpzioniEsportazione(i) != 0;
  scheda.Distanza = s.DistanzaUnificazioneNodi;
  finestra(s, scheda);
  if (!scheda.Confermata) return false;
  bool cambiate = false;
  // Options 2 and 8 are not read back. On is stored as -1, so another value that also meant on is
  // rewritten and counts as a change.
  for (int i : {1, 3, 4, 5, 6, 7, 9, 10, 11}) {
    const int16_t nuovo = scheda.Caselle(i) ? int16_t(-1) : int16_t(0);
    if (s.OpzioniEsportazione(i) != nuovo) cambiate = true;
    s.OpzioniEsportazione(i) = nuovo;
  }
  s.DistanzaUnificazioneNodi = LimitaDistanzaUnificazione(scheda.Distanza);
  if (cambiate) s.ProgettoModificato = true;
  return true;
}

// Confirmed options are stored before the project's name is checked, so they stay even when an
// unnamed project stops the export.
void EsportazioneVersoDalvin(Sessione& s, bool esportazione2D, const FinestraEsportazione& finestra) {
  if (!ImpostaParametriEsportazione(s, esportazione2D, finestra)) return;
  s.Osservatore().AggiornaFinestre();
  if (ProgettoAnonimo(s)) {
    MostraCodice(s, kProgettoSenzaNome);
    return;
  }
  if (esportazione2D) MostraCodice(s, kNotaTelaiPiani);
  const EsitoEsportazioneDLV esito = EseguiEsportazioneDLV(s, esportazione2D);
  // The other program is started only on an export that ended with its files written.
  if (esito.Annullata || esito.Interrotta || esito.NomeProgettoEsportato.empty()) return;
  if (!Eseguibile(ProgrammaDlv(s))) {
    std::string elenco = CartellaProgettiDlv(s);
    for (const std::string& f : esito.FileScritti) elenco += std::string(1, Cr) + "   " + f;
    s.TestoMessaggio = elenco;
    s.CodiceMessaggio = kProgrammaDlvAssente;
    MostraMessaggio(s);
    return;
  }
  LanciaDLV(s, esito.NomeProgettoEsportato);
}

// No options window and no start of the external program here; true only when the export ended and
// wrote a file.
bool EsportazioneConversioneDxf(Sessione& s) {
  const EsitoEsportazioneDLV esito = EseguiEsportazioneDLV(s, false);
  return !esito.Annullata && !esito.Interrotta && !esito.NomeProgettoEsportato.empty();
}

}  // namespace rasolt
