/*
 * Turns the frame model into the text of the other program's input file, one call of ScriviFileDLV
 * per frame. The text is a run of titled blocks closed by "***": header and comment, the
 * calculation parameters listed by ParametriDLV, then counts, floors, materials, nodes, sections,
 * beams and slabs. Writing also changes the model held in TelaioDLV: a plane frame settles its
 * floor masters, restraints and node numbers here, and rigid beams get their name and section.
 * Block order therefore matters, since beams refer to nodes by the numbers that the node block has
 * just assigned. Fields are positional, so each record must keep its number and order of values.
 */
#include "exchange/file_dlv.h"

#include <cmath>

#include "exchange/telaio_dlv.h"
#include "model/formattazione.h"
#include "model/geometria.h"
#include "model/opzioni_calcolo.h"
#include "model/progetto_carica.h"
#include "model/progetto_formato.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

using I2 = int16_t;
using I4 = int32_t;

// With no values the row is a bare label, written as a heading line inside its group.
RigaParametroDLV R(std::string etichetta, std::vector<Voce> valori = {}) {
  return {std::move(etichetta), std::move(valori)};
}
// A row with no label at all: the writer skips the missing text, so the line starts with the
// return period itself. An empty string would instead add a field in front of the numbers.
RigaParametroDLV Periodo(I2 tr, double ag, double fo, double tc) { return {std::nullopt, {tr, ag, fo, tc}}; }

// Booleans go into the file as -1 for true and 0 for false, the same convention as the literal
// I2(-1) and I2(0) used throughout the parameter rows.
I2 Flag(bool b) { return b ? I2(-1) : I2(0); }

// Matches the text at any position, not just at the start. Tests on beam names such as "S" or "K."
// therefore depend on those letters not turning up elsewhere in a name.
bool Contiene(const std::string& t, std::string_view parte) { return t.find(parte) != std::string::npos; }

}  // namespace

// Builds the parameter rows without writing anything, so the text output stays in ScriviFileDLV.
// Most rows are fixed settings; those that vary follow the building, the unit system, the
// calculation options and the two arguments numPiani and altezza. The order of groups and rows is
// the order in the file.
std::vector<GruppoParametriDLV> ParametriDLV(const Sessione& s, bool esportazione2D, int numPiani, float altezza) {
  const Modello& m = s.modello;
  const bool nuovo = m.Edificio.Nuovo;
  const bool si = s.SistemaMisuraSI;
  // A plane export is 1 whatever the options say. A space export gives 2 when option 10 is set and
  // 3 when it is not; the test is against zero because a ticked option is stored as a negative
  // value.
  const I2 gestione = esportazione2D ? I2(1) : (s.OpzioniEsportazione(10) != 0 ? I2(2) : I2(3));
  const float h = Arr3(altezza);
  // The period comes from 0.05 * H^(3/4): a height of 9 m gives 0.05 * 5.196, about 0.26 s, and
  // height 0 gives 0. The factor must agree with the coefficient row of the seismic group, where
  // choice 3 stands for 0.050. The same value serves both directions.
  const float t1 = Arr3(0.05 * std::pow(static_cast<double>(h), 0.75));
  const bool miglioramento = s.OpzioniCalcolo(kOpzioneStatoAttuale);
  std::vector<GruppoParametriDLV> g;

  g.push_back({"PARAMETRI DI CALCOLO: Generali",
               {R("Progetto di Edificio in Muratura", {I2(-1)}), R("Modifiche senza limitazioni", {I2(-1)}),
                R("Gestione modello: 1=piano 2D,3D:2=globale,3=interpiani,4=telai 2D", {gestione}),
                R("Analisi Statica Lineare NON Sismica", {I2(0)}), R("Analisi Sismica Statica Lineare", {I2(0)}),
                R("Analisi Sismica Dinamica Modale", {I2(0)}),
                R("- per edifici in muratura, in analisi sismica lineare: ridistribuzione taglio base pareti", {I2(0)}),
                R("Analisi Modale", {I2(-1)}), R("Analisi Sismica Statica NON Lineare Pushover", {I2(0)}),
                R("Rigidezze elastiche in Analisi Statica", {I2(-1)}), R("Vita Nominale (anni)", {I2(50)}),
                R("Classe d'uso (1=I,2=II,3=III,4=IV)", {I2(2)}), R("Sistema Internazionale", {Flag(si)}),
                R("Influenza della deformabilità a taglio", {I2(-1)}),
                R("Calcolo con zone rigide agli estremi delle aste", {I2(-1)}),
                R("Contributo Rigidezza Trasversale (maschi murari)", {I2(-1)}),
                R("Assemblaggio Pareti con stesso Allineamento e stessa Sigla", {I2(0)}),
                R("Angolo d'attrito fondazione-terreno (°)", {I2(24)})}});

  // Only the height and the two periods vary here; the other figures are a fixed set that hangs
  // together and should be changed as a whole. A 50-year reference period with 10 % probability
  // gives -50 / ln(0.9), about 475 years, the SLV row, which repeats the 475-year line above.
  // Likewise for SLO, TB is 0.24 / 3 = 0.08 and TD is 4 * 0.044 + 1.6 = 1.776.
  g.push_back({"PARAMETRI DI CALCOLO: Sismica",
               {R("Individuazione del sito: Longitudine ED50 (gradi sessadecimali)", {10.851111}),
                R("- Latitudine ED50 (gradi sessadecimali)", {43.681667}),
                R("Tipo di interpolazione: 1=media ponderata, 2=superficie rigata", {I2(2)}),
                R("Tab.2,All.B: 0=località non in Tab.2, i(1-20)=isola", {I2(0)}),
                R("ag(g),Fo,Tc*(sec) per i periodi di ritorno di riferimento"),
                Periodo(30, 0.044, 2.549, 0.24), Periodo(50, 0.054, 2.56, 0.254), Periodo(72, 0.062, 2.57, 0.26),
                Periodo(101, 0.072, 2.546, 0.265), Periodo(140, 0.081, 2.542, 0.269),
                Periodo(201, 0.093, 2.532, 0.275), Periodo(475, 0.126, 2.527, 0.285),
                Periodo(975, 0.164, 2.472, 0.285), Periodo(2475, 0.213, 2.505, 0.296),
                R("PVR (%) Probabilità di superamento nel periodo di riferimento VR"), R("SLE: SLO", {I2(81)}),
                R("SLE: SLD", {I2(63)}), R("SLU: SLV", {I2(10)}), R("SLU: SLC", {I2(5)}),
                R("ag(g),Fo,Tc*(sec) e altri parametri di spettro per i periodi di ritorno associati a ciascuno stato limite"),
                R("SLO: TR(anni),ag(g),Fo,Tc*(sec)", {I2(30), 0.044, 2.549, 0.24}),
                R("SLD: TR(anni),ag(g),Fo,Tc*(sec)", {I2(50), 0.054, 2.56, 0.254}),
                R("SLV: TR(anni),ag(g),Fo,Tc*(sec)", {I2(475), 0.126, 2.527, 0.285}),
                R("SLC: TR(anni),ag(g),Fo,Tc*(sec)", {I2(975), 0.164, 2.472, 0.285}),
                R("SLO: S,TB,TC,TD", {I2(1), 0.08, 0.24, 1.776}), R("SLD: S,TB,TC,TD", {I2(1), 0.085, 0.254, 1.816}),
                R("SLV: S,TB,TC,TD", {I2(1), 0.095, 0.285, 2.104}), R("SLC: S,TB,TC,TD", {I2(1), 0.095, 0.285, 2.256}),
                R("Categoria di sottosuolo (1=A,2=B,3=C,4=D,5=E)", {I2(1)}),
                R("Categoria topografica (1=T1,2=T2,3=T3,4=T4)", {I2(1)}),
                R("Rapporto quota sito / altezza rilievo topografico", {I2(0)}),
                R("Coefficiente di amplificazione topografica ST", {I2(1)}),
                R("SLE: Smorzamento viscoso (csi) (%)", {I2(5)}), R("SLU: Rapporto alfa,u/alfa,1", {1.4}),
                R("Regolarità in altezza", {I2(-1)}), R("SLU: Fattore di struttura", {2.8}),
                R("Microzonazione sismica", {I2(0)}),
                R("Definizione di PGA: 1=acc. su roccia (come a,g), 2=a,g*S (S=S,S*S,T)", {I2(1)}),
                R("Zona Sismica (1,2,3,4)", {I2(2)}), R("Progettazione semplificata in Zona 4", {I2(0)}),
                R("Angolo di ingresso del sisma (a°)", {I2(0)}),
                R("Altezza dell'edificio dal piano di fondazione (m)", {h}),
                R("Primo periodo di vibrazione (sec) in direzione X: T1,X", {t1}), R("- in direzione Y: T1,Y", {t1}),
                R("Calcolo di T1 con relazione T1 = C1 * H^(3/4)", {I2(-1)}),
                R("Coefficiente C1 per il calcolo di T1: 1=0.085, 2=0.075, 3=0.050", {I2(3)}),
                R("Coeff.lambda=1.00 nella definizione delle forze in Sismica Lineare", {I2(0)}),
                R("Quota di riferimento per forze sismiche (Sismica Statica Lineare) (m)", {I2(0)}),
                R("Metodo di combinazione delle componenti dell'azione sismica", {I2(4)}),
                R("Ignorare effetti eccentricità accidentali in Sismica Lineare", {I2(0)})}});

  // A plane frame gets one mode per floor and a space frame three, so a building of 4 floors asks
  // for 4 modes in 2D and 12 in 3D.
  g.push_back({"PARAMETRI DI CALCOLO: Analisi Modale",
               {R("Metodo di calcolo per Analisi Modale", {I2(1)}),
                R("Metodo di normalizzazione degli autovettori", {I2(2)}),
                R("Numero modi da calcolare per Analisi Modale", {I2(esportazione2D ? numPiani : 3 * numPiani)}),
                R("Numero modi da considerare per Analisi Modale", {I2(-3)}),
                R("Metodo di combinazione dei modi", {I2(2)})}});

  // Nuovo switches several rows together. A new building has confidence factor 1.0 and the sliding
  // shear check on; an existing one has 1.35 and the diagonal cracking check on instead, so
  // exactly one of these two shear checks is active. The reference slenderness is written even
  // when its limiting flag is off, which keeps the row in place.
  g.push_back({"PARAMETRI DI CALCOLO: Muratura",
               {R("Muratura: 1=ordinaria, 2=armata, 3=arm. con gerarchia resist.",
                  {m.Edificio.MuraturaOrdinaria ? I2(1) : I2(2)}),
                R("Muratura: 1=ed.nuovo;ed.esistente: 2=LC1,3=LC2,4=LC3", {nuovo ? I2(1) : I2(2)}),
                R("- per ed.nuovo: verifica di robustezza secondo §3.1.1", {I2(0)}),
                R("- fattore di confidenza per muratura esistente", {nuovo ? 1.0f : 1.35f}),
                R("- gamma,m in Analisi Statica", {I2(2)}),
                R("- verifiche press.compl. e taglio in sommità", {I2(1)}),
                R("- pressoflessione ortogonale statica: a) da calcolo 3D", {I2(-1)}),
                R("- per a): eccentricità h/200", {I2(0)}),
                R("- b) da metodo semplificato (articolazione)", {I2(-1)}),
                R("- per a),b): verifiche solo in mezzeria", {I2(-1)}),
                R("- strisce: comportamento ad arco in Analisi Statica non sismica", {I2(0)}),
                R("Tipo di valutazione sicurezza sismica: 1=Adeguamento/Nuovo, 2=Miglioramento",
                  {nuovo || miglioramento ? I2(1) : I2(2)}),
                R("- per ed.esistenti: valutare la sicurezza solo per SLU", {I2(-1)}),
                R("- calcolo indicatore di rischio sismico", {I2(0)}),
                R("- per Stati di Progetto di Miglioramento: nome file Stato Attuale",
                  {miglioramento ? s.NomeStatoAttuale : std::string()}),
                R("Muratura: pressoflessione complanare", {I2(-1)}),
                R("- - limitare la press.compl. alle pareti snelle", {Flag(s.OpzioniCalcolo(kOpzioneSoloSnelle))}),
                R("- - snellezza di riferimento", {s.ParametriCalcolo(kParametroSnellezza)}),
                R("- taglio per scorrimento", {Flag(nuovo)}),
                R("- - prescindere da parzializzazione", {I2(-1)}),
                R("- - zona reagente: 1=triangolare, 2=da pressoflessione", {I2(1)}),
                R("- taglio per fessurazione diagonale", {Flag(!nuovo)}),
                R("- - indipendente da snellezza parete", {I2(0)}),
                R("- - mur.nuova: tauo = fvmo", {I2(-1)}),
                R("- pressoflessione ortogonale: da calcolo 3D", {I2(0)}),
                R("- - da forze equivalenti", {I2(-1)}),
                R("- requisiti tab.7.8.II anche per murature esistenti", {I2(-1)}),
                R("- tensione-deformazione: 1=stress-block, 2=parabola-rettangolo", {I2(1)}),
                R("- anche le combinazioni NminMmax - NmaxMmin", {I2(0)}),
                R("- max riduzione taglio base pareti (%)", {I2(25)}),
                R("- max aumento taglio base pareti (%)", {I2(25)}),
                R("- confronto con 0.1 * Vpiano", {I2(-1)})}});

  // The increment follows the unit of force, 100 in kN or 10000 in kgf. It is held as a Voce
  // because two rows use it, the step at the start and the one after the first plastic hinge.
  const Voce incremento = si ? Voce(I2(100)) : Voce(I2(10000));
  g.push_back({"PARAMETRI DI CALCOLO: Pushover",
               {R("Analisi Pushover: distribuzione A", {I2(0)}), R("  - B", {I2(-1)}), R("  - C", {I2(0)}),
                R("  - D", {I2(0)}), R("  - E", {I2(-1)}), R("  - F", {I2(0)}), R("  - G", {I2(0)}),
                R("  - H", {I2(0)}),
                R("- masse per fattore part.modale (1=complete; 2=solo equiverse ad analisi)", {I2(2)}),
                R("- fattore part.modale = 1.00 in distribuz. uniforme (E)", {I2(-1)}),
                R("- incremento di taglio alla base iniziale (kN - kgf)", {incremento}),
                R("- incremento dopo taglio di prima plasticizzazione (kN - kgf)", {incremento}),
                R("- direzione e verso di analisi +X", {I2(-1)}), R("  -X", {I2(0)}), R("  +Y", {I2(-1)}),
                R("  -Y", {I2(0)}),
                R("- punto di controllo (1=al piano indicato; 2=al piano con spostamento modale maggiore)", {I2(1)}),
                R("- effetti eccentricità accidentale (3D)", {I2(0)}), R("- spostamento ultimo: secondo NTC", {I2(-1)}),
                R("- spostamento ultimo: controllo in duttilità", {I2(0)}),
                R("- sistema bilineare equivalente: riduzione forza rispetto alla massima (%)", {I2(20)}),
                R("  - definizione tratto elastico: passa per il punto x Fbu. x = ", {0.7}),
                R("- spostamento massimo rispetto all'altezza dell'edificio", {I2(0)}),
                R("- spostamento max consentito: H/x; x = ", {I2(100)}),
                R("- spostamento massimo rispetto all'altezza di interpiano", {I2(0)}),
                R("- massima diminuzione di rigidezza fra due passi incrementali consecutivi", {I2(0)}),
                R("- massima diminuzione di rigidezza = ", {I2(50)}),
                R("- controllo di max forza (taglio globale alla base)", {I2(0)}),
                R("- max forza (taglio globale alla base) (kN - kgf)", {si ? Voce(I2(1000)) : Voce(I4(100000))}),
                R("- criterio di riduzione del 20% rispetto alla forza massima", {I2(2)}),
                R("- SLU ad ultimo punto prima della condizione limite", {I2(0)}),
                R("- non verificare i maschi murari a trazione", {I2(-1)}),
                R("- non verificare le strisce a taglio per scorrimento", {I2(-1)}),
                R("- non verificare le strisce a pressoflessione", {I2(0)}),
                R("- non eseguire verifiche di resistenza in fase plastica", {I2(0)}),
                R("- non eseguire verifiche a taglio e pressoflessione anche in direzione ortogonale", {I2(0)}),
                R("- per fondazioni: trascurare aste su suolo elastico in Analisi Pushover", {I2(-1)}),
                R("- no tratti plastici orizzontali se collasso piano non di controllo", {I2(-1)}),
                R("- incremento di taglio autocorrettivo", {I2(0)}),
                R("- archiviazione dei risultati completi", {I2(-1)}),
                R("- controllo dei tempi di esecuzione", {I2(0)}), R("- tempo massimo di esecuzione (') = ", {I2(5)}),
                R("- pausa ad ogni curva", {I2(0)}),
                R("- limitazione ad un numero prefissato di curve intermedie", {I2(0)}),
                R("- numero massimo di curve intermedie = ", {I2(1)}),
                R("- comportamento meccanico maschi (1=bilin.elast.; 2=bilin.fessur.)", {I2(1)}),
                R("- comportamento meccanico strisce (1=elasto fragile; 2=elasto plastico)", {I2(2)}),
                R("- dopo il collasso le strisce non svolgono più funzione di accoppiamento", {I2(0)})}});

  // The steel figures depend on one another: 4500 / 1.15 gives the design value 3913, and 3913 /
  // 2100000 gives a yield strain of 1.863333 per thousand. Changing the first means working out
  // the other two again, as nothing here computes them.
  g.push_back({"PARAMETRI DI CALCOLO: Muratura Armata",
               {R("Acciaio: fyk (N/mm^2 - kgf/cm^2)", {I2(4500)}), R("- fyd (N/mm^2 - kgf/cm^2)", {I2(3913)}),
                R("- eps,su (per mille)", {I2(10)}), R("- Es (N/mm^2 - kgf/cm^2)", {I4(2100000)}),
                R("- eps,sy (per mille)", {1.863333}), R("- tipo di traliccio", {I2(1)}),
                R("- sezione traliccio Asw (mm^2)", {I2(25)}), R("- passo traliccio (mm)", {I2(500)}),
                R("- fyk (N/mm^2 - kgf/cm^2)", {I2(4500)}), R("- CAM: spessore nastro singolo (mm)", {0.9}),
                R("- - larghezza nastro (mm)", {I2(19)}), R("- - raggio curvatura spigoli (mm)", {I2(30)}),
                R("Muratura: eps,m2 (per mille)", {I2(2)}), R("- eps,mu (per mille)", {3.5}),
                R("- confinamento CAM: incremento di deformazione", {I2(-1)}),
                R("- confinamento CAM: incremento di resistenza", {I2(0)}),
                R("Parametri vari: acciaio reagente a compressione", {I2(0)}),
                R("- resistenza a taglio (1=no contrib.arm.; 2=da §7.8.3.2.2)", {I2(2)}),
                R("- muratura confinata: rigidezza con contributo pilastrini", {I2(0)}),
                R("- - resistenza a taglio definita da (ftd + 0.3 s,o) * 0.85 lc t", {I2(0)})}});

  // The steel rows repeat the literals of the reinforced masonry group rather than sharing them,
  // so a change of steel has to be made in both groups.
  g.push_back({"PARAMETRI DI CALCOLO: Cemento Armato",
               {R("Acciaio: fyk (N/mm^2 - kgf/cm^2)", {I2(4500)}), R("- fyd (N/mm^2 - kgf/cm^2)", {I2(3913)}),
                R("- eps,su (per mille)", {I2(10)}), R("- Es (N/mm^2 - kgf/cm^2)", {I4(2100000)}),
                R("- eps,sy (per mille)", {1.863333}), R("Calcestruzzo: eps,c2 (per mille)", {I2(2)}),
                R("- eps,cu (per mille)", {3.5}), R("Fattore di confidenza per c.a. esistente", {1.2})}});
  return g;
}

// The name correction is applied to the whole joined string, so characters coming from the
// separator or the frame name are covered as well as those of the project name. The writer puts
// the same result on the first line of the file. The index must be that of an existing frame.
std::string NomeBaseTelaio(const TelaioDLV& t, int telaio) {
  std::string nome = t.s.NomeProgetto + t.SeparatoreTelaio + t.Telai(telaio);
  return CorreggiNomeFile(nome);
}

namespace {

// Lets a call mix text and numbers in one braced list, each item becoming a Voce; f.Riga is used
// for lines that are a single piece of text.
void Riga(ScrittoreTesto& f, std::initializer_list<Voce> v) { f.Voci(v); }

// Takes a vector because the parameter rows have a length known only at run time, which a braced
// list cannot express. An empty vector still ends the line.
void ScriviVoci(ScrittoreTesto& f, const std::vector<Voce>& voci) {
  for (const Voce& v : voci) f.Accoda(v);
  f.FineRiga();
}

}  // namespace

// Writes one frame and leaves its changes in t: node masters, restraints and numbers, floor data,
// beam names, sections, angles and offsets. A later call for another plane frame starts from that
// state, so whatever depends on the frame has to be set again here before it is written. In 3D the
// index serves only for the file's name, since every node and beam is included.
void ScriviFileDLV(TelaioDLV& t, int telaio, ScrittoreTesto& f) {
  Sessione& s = t.s;
  Modello& m = t.m;
  const bool d2 = t.Esportazione2D;
  const std::string nomeTelaio = t.Telai(telaio);
  const int np = t.PianiModello.Conteggio();
  const bool nuovo = m.Edificio.Nuovo;
  const bool si = s.SistemaMisuraSI;

  // The frame's beams and nodes (a space frame: all of them).
  std::vector<bool> astaNelTelaio(static_cast<std::size_t>(t.Aste.Conteggio()) + 1, !d2);
  // One slot more than the count, because nodes and beams are numbered from 1; slot 0 stays
  // unused. Starting from !d2 marks everything as included in a space frame, so the later loops
  // need no separate case.
  std::vector<bool> nodoNelTelaio(static_cast<std::size_t>(t.Nodi.Conteggio()) + 1, !d2);
  int numAste = d2 ? 0 : t.Aste.Conteggio();
  int numNodi = d2 ? 0 : t.Nodi.Conteggio();
  if (d2) {
    for (int k = 1; k <= t.Aste.Conteggio(); ++k) {
      const Asta& a = t.Aste(k);
      // Membership is decided by the beams alone: a node enters a plane frame because a beam of
      // that frame ends on it, and a node without such a beam is left out.
      if (a.Telaio != nomeTelaio) continue;
      astaNelTelaio[static_cast<std::size_t>(k)] = true;
      ++numAste;
      nodoNelTelaio[static_cast<std::size_t>(a.NodoI)] = true;
      nodoNelTelaio[static_cast<std::size_t>(a.NodoJ)] = true;
    }
    // Nodes are counted from the marks and not while visiting the beams, since a node shared by
    // several beams would be counted more than once. Beams 1-2, 2-3 and 2-4 have six ends but only
    // four nodes.
    for (int k = 1; k <= t.Nodi.Conteggio(); ++k) numNodi += nodoNelTelaio[static_cast<std::size_t>(k)] ? 1 : 0;
  }

  // Header.
  f.Riga(NomeBaseTelaio(t, telaio));
  // The time is taken from the model and not from the clock, so files written one after another
  // from the same model carry the same stamp.
  f.Riga("Data e Ora di archiviazione: " + t.DataOraEsportazione);
  f.Riga("Dati DLV Versione " + std::to_string(VersioneCorrente));
  f.Riga();
  LeggiVersioneWindows(s);
  const InfoSistema& os = s.DatiSistemaOperativo;
  f.Riga("Sistema operativo: " + os.SistemaOperativo);
  f.Riga(" Versione: " + os.Versione);
  f.Riga(" Service Pack: " + os.ServicePack);
  f.Riga(" Modalità di esecuzione: " + os.ModalitaEsecuzione);
  f.Riga("COMMENTO");
  // A comment line "***" would read as the end of the block: it gets a leading blank.
  std::string commento;
  const std::vector<std::string> righe = RigheCommento(m.CommentoProgetto);
  for (std::size_t i = 0; i < righe.size(); ++i) {
    // The line break goes before every line but the first, so the comment has no trailing break;
    // an empty comment leaves only the marker.
    if (i) commento += "\r\n";
    commento += righe[i] == "***" ? " ***" : righe[i];
  }
  f.Riga("{$}" + commento);
  f.Riga("***");

  // The building height is the elevation of the top floor. With no floors it is 0, which also
  // avoids reading a floor numbered 0.
  for (const GruppoParametriDLV& g : ParametriDLV(s, d2, np, np > 0 ? t.PianiModello(np).Z : 0.0f)) {
    f.Riga(g.Titolo);
    for (const RigaParametroDLV& r : g.Righe) {
      std::vector<Voce> voci;
      if (r.Etichetta) voci.emplace_back(*r.Etichetta);
      voci.insert(voci.end(), r.Valori.begin(), r.Valori.end());
      ScriviVoci(f, voci);
    }
    f.Riga("***");
  }

  f.Riga("Dati PROGETTO");
  Riga(f, {"Numero Piani", I2(np)});
  Riga(f, {"Numero Materiali", I2(t.MaterialiModello.Conteggio())});
  Riga(f, {"Numero Nodi", I2(numNodi)});
  // Identifiers stay those of the whole model even in a plane frame, so this is the full count and
  // not the frame's. A frame using 12 of 40 nodes writes 12 above and 40 here; the same holds for
  // the beams.
  Riga(f, {"Ultimo ID Nodi utilizzato", I2(t.Nodi.Conteggio())});
  Riga(f, {"Numero Sezioni", I2(t.Sezioni.Conteggio())});
  Riga(f, {"Numero Aste", I2(numAste)});
  Riga(f, {"Ultimo ID Aste utilizzato", I2(t.Aste.Conteggio())});
  // Must agree with the single slab record written in the slab block near the end.
  Riga(f, {"Numero Solai", I2(1)});
  Riga(f, {"Numero Condizioni di Carico elementari", I2(1)});
  Riga(f, {"Numero Combinazioni di Condizioni di Carico", I2(1)});
  f.Riga("***");

  // Floors; a plane frame first settles its floor data.
  f.Riga("Dati PIANI");
  f.Riga("N°, Z (alt.da fondaz.)(m), Piano Rigido (master/slave), ID master; 3D: Ecc.Agg.in dir.Y (m), Ecc.Agg.in dir.X (m); 2D: Telaio (Allin.), Coeff.Ampl., Controllo in Pushover,");
  f.Riga("  Wdef.:X,Y,Fdef.SLO:X,Y-SLD:X,Y-SLV:X,Y,W:X,Y,FSLO:X,Y-SLD:X,Y-SLV:X,Y (kN - kgf); Ktot.X-.Y (kN/mm-kgf/mm), R.X-.Y,G.X-.Y,Ecc.GR .X-.Y (m), MassaTot.X,.Y (k*kgm-k*kgf s^2/m), NodoG,NodoR, Vento+X/-X/+Y/-Y, Press./Depress.X/Y (kN/m^2-kgf/m^2)");
  if (d2) {
    const int al = t.AllineamentoDiNome(nomeTelaio);
    // Clears the masters left by the frame written before, which would otherwise show up on floors
    // that are not rigid or as references to nodes outside this frame.
    for (int n = 1; n <= t.Nodi.Conteggio(); ++n) t.Nodi(n).NodoMaster = 0;
    for (int k = 1; k <= np; ++k) {
      PianoModello& pm = t.PianiModello(k);
      // With option 7 set every floor is measured from the alignment line of floor 1; otherwise
      // each floor uses its own.
      const int f1 = s.OpzioniEsportazione(7) != 0 ? 1 : k;
      pm.NodoMaster = 0;
      if (m.Piani(k).PianoRigido) {
        // The master is the end node J of the first beam, in model order, that belongs to this
        // frame and ends on this floor. Changing the order of the beams can therefore change which
        // node is chosen.
        for (int a = 1; a <= t.Aste.Conteggio(); ++a)
          if (t.Aste(a).Telaio == nomeTelaio && t.Nodi(t.Aste(a).NodoJ).Piano == k) {
            pm.NodoMaster = t.Aste(a).NodoJ;
            break;
          }
        for (int n = 1; n <= t.Nodi.Conteggio(); ++n) {
          Nodo& nodo = t.Nodi(n);
          if (nodo.Piano != k) continue;
          if (n == pm.NodoMaster) {
            // In these codes 1 frees a movement and 0 blocks it. The master keeps the first and
            // third free, while the other nodes of the floor keep just the third and are tied to
            // the master. Nodes of other frames on the same floor are altered too, but they are
            // not written in this file.
            nodo.Vincolo = "101000";
          } else {
            nodo.NodoMaster = pm.NodoMaster;
            nodo.Vincolo = "001000";
          }
        }
      }
      pm.EccentricitaY = pm.EccentricitaX = 0;
      const Linea* linea = t.LineaAllineamento(al, f1);
      // Without an alignment line on the chosen floor the distance and the angle are both 0, so
      // the coefficient comes to 1 when the walls have some extent.
      const float x = linea ? CalcolaDistanzaPuntoRetta(t.BaricentroPiano(k), *linea) : 0.0f;
      const double angolo = linea ? linea->Angolo : 0.0;
      const Piano& p = m.Piani(k);
      float ymin = 0, ymax = 0;
      // The check on the number of walls keeps a floor without any from using its first and last
      // wall numbers. The first wall sets both limits, so the initial zeros never count as a
      // position.
      for (int w = p.PrimaParete; p.NumPareti > 0 && w <= p.UltimaParete; ++w) {
        Punto c{m.Pareti(w).Xg, m.Pareti(w).Yg};
        if (angolo != 0) {
          RuotaCoordinate(c, ConvertiInRadianti(angolo));
          // Rounding after the turn removes the small residue of the trigonometry. Otherwise walls
          // lying on one line could give a tiny extent instead of 0, and the division below would
          // yield an enormous coefficient.
          c.Y = Arr3(c.Y);
        }
        if (w == p.PrimaParete || c.Y < ymin) ymin = c.Y;
        if (w == p.PrimaParete || c.Y > ymax) ymax = c.Y;
      }
      const float le = ymax - ymin;
      // The frame is amplified by its distance from the floor's centroid relative to the extent of
      // the walls: a distance of 3 m over an extent of 10 m gives 1 + 0.6 * 0.3 = 1.18. A floor
      // with no walls, one wall or walls all in line has extent 0 and gets 0 in place of a
      // division by zero.
      pm.CoeffAmplificazione = le > 0 ? CSng(1 + 0.6 * x / le) : 0.0f;
      pm.Telaio = nomeTelaio;
    }
  }
  for (int k = 1; k <= np; ++k) {
    const PianoModello& pm = t.PianiModello(k);
    f.Accoda(I2(k));
    f.Accoda(Arr3(pm.Z));
    f.Accoda(Flag(pm.PianoRigido));
    f.Accoda(I2(pm.NodoMaster));
    // Eccentricities have meaning in the space frame, frame name and coefficient in the plane one.
    // The fields that do not apply are still written, as zero or empty text, so that the later
    // columns do not shift.
    f.Accoda(d2 ? 0.0f : Arr3(pm.EccentricitaY));
    f.Accoda(d2 ? 0.0f : Arr3(pm.EccentricitaX));
    f.Accoda(d2 ? nomeTelaio : std::string());
    f.Accoda(d2 ? Arr3(pm.CoeffAmplificazione) : 0.0f);
    // The top floor alone is marked as the control floor for the pushover analysis.
    f.Accoda(Flag(k == np));
    // The loop bounds are field positions in the floor record. Nine fields come before, 10 to 37
    // are results left at zero, 38 to 41 the four wind directions, and four pressures close the
    // record at 45.
    for (int i = 10; i <= 37; ++i) f.Accoda(I2(0));
    for (int i = 38; i <= 41; ++i) f.Accoda(I2(-1));
    for (I2 v : {I2(50), I2(25), I2(50), I2(25)}) f.Accoda(v);
    f.FineRiga();
  }
  f.Riga("***");

  // Materials.
  f.Riga("Dati MATERIALI");
  f.Riga("N°,Nome,Colore,Tipo Mat.,Mur.Nuova,Tipo Mur., E,G (N/mm^2 - kgf/cm^2), fm,fk,fvmo,fvko,ftdMalta,ftdFessDiag,fhm,fhk,fbk,f'bk,Malta:fm (N/mm^2 - kgf/cm^2), Duttilita, Coeff.Attrito, Coeff.Dilataz.Term.(°^-1), Peso Sp.(kN/m^3 - kgf/m^3)");
  const int nm = t.MaterialiModello.Conteggio();
  // Materials 1 and 2 are fixed concrete and steel, and those taken from the model's data begin at
  // 3. The test on the count keeps the block in step with the number announced in the project
  // data.
  if (nm >= 1) {
    // Each branch is wrapped in Voce before the choice. A plain conditional between I2 and I4
    // would turn both into a 32-bit integer, while this way each keeps its own type; 310000 would
    // not fit in 16 bits.
    f.Voci({I2(1), "Conglomerato Cementizio Armato C25/30", I4(8421504), I2(1), I2(0), I2(1),
            si ? Voce(I2(31000)) : Voce(I4(310000)), si ? Voce(I2(13000)) : Voce(I4(130000)), I2(0),
            si ? I2(25) : I2(250), I2(0), I2(0), I2(0), I2(0), I2(0), si ? Voce(12.5) : Voce(I2(125)), I2(0), I2(0),
            I2(0), I2(0), I2(0), 0.00001, si ? I2(25) : I2(2500)});
  }
  if (nm >= 2) {
    f.Voci({I2(2), "Acciaio S235", I4(8388608), I2(2), I2(0), I2(1), si ? Voce(I4(210000)) : Voce(I4(2100000)),
            si ? Voce(I4(80769)) : Voce(I4(807690)), I2(0), I2(0), I2(0), I2(0), I2(0), I2(0), I2(0), I2(0), I2(0),
            I2(0), I2(0), I2(0), I2(0), 0.000012, si ? Voce(78.5) : Voce(I2(7850))});
  }
  // Model stresses are per square metre and the file wants them per mm^2 or per cm^2. In SI
  // 1500000 kN/m^2 divided by 1000 becomes 1500 N/mm^2; otherwise 15000000 kgf/m^2 divided by
  // 10000 becomes 1500 kgf/cm^2. The number of decimals kept follows the unit as well.
  const int dec = si ? 3 : 2;
  const float sc = si ? 1000.0f : 10000.0f;
  auto r = [&](float v) { return CSng(Round(v, dec)); };
  for (int k = 3; k <= nm; ++k) {
    const MaterialeModello& mm = t.MaterialiModello(k);
    const float e = r(mm.E / sc), g = r(mm.G / sc), fr = r(mm.Resistenza / sc), fv = r(mm.ResistenzaTaglio / sc);
    const float fbk = r(mm.Fbk / sc), fbk1 = r(mm.FbkPrimo / sc), malta = r(mm.Malta / sc);
    // Timber is recognised solely by the word in the material's name, in upper or lower case. It
    // decides the material type and the thermal expansion coefficient, so renaming a material can
    // change how it is exported.
    const bool legno = Maiuscolo(mm.Nome).find("LEGNO") != std::string::npos;
    f.Accoda(I2(k));
    f.Accoda(mm.Nome);
    f.Accoda(I4(mm.Colore));
    f.Accoda(legno ? I2(4) : I2(3));
    f.Accoda(Flag(nuovo));
    f.Accoda(I2(mm.TipoMuratura));
    f.Accoda(e);
    f.Accoda(g);
    // The model keeps one strength, read as characteristic for a new building and as mean for an
    // existing one; the other is derived with the factor 0.7. A value of 3.5 gives mean 5 and
    // characteristic 3.5 when new, mean 3.5 and characteristic 2.45 when existing. Shear follows
    // the same rule.
    if (nuovo) {
      f.Accoda(Arr3(r(CSng(fr / 0.7))));
      f.Accoda(fr);
      f.Accoda(Arr3(r(CSng(fv / 0.7))));
      f.Accoda(fv);
    } else {
      f.Accoda(fr);
      f.Accoda(Arr3(r(CSng(0.7 * fr))));
      f.Accoda(fv);
      f.Accoda(Arr3(r(CSng(0.7 * fv))));
    }
    f.Accoda(I2(0));
    f.Accoda(I2(0));
    // The horizontal strengths are half of the vertical mean and characteristic values. With 3.5
    // in a new building they are 2.5 and 1.75.
    f.Accoda(Arr3(r(nuovo ? CSng(fr / 0.7 / 2) : fr / 2)));
    f.Accoda(Arr3(r(nuovo ? fr / 2 : CSng(0.7 * fr / 2))));
    f.Accoda(fbk);
    f.Accoda(fbk1);
    f.Accoda(malta);
    f.Accoda(mm.Duttilita);
    f.Accoda(0.4);
    f.Accoda(legno ? 0.000004f : 0.000006f);
    f.Accoda(mm.PesoSpecifico);
    f.FineRiga();
  }
  f.Riga("***");

  // Nodes.
  f.Riga("Dati NODI");
  f.Riga("N°, ID, Nome, X,Y,Z (m), Piano, Vinc.est.[111111=libero, 000000=incastro], ID.nodo master");
  const double angoloTelaio = d2 ? ConvertiInRadianti(t.AngoliTelai(telaio)) : 0.0;
  Punto origine;
  int numero = 0;
  for (int k = 1; k <= t.Nodi.Conteggio(); ++k) {
    if (!nodoNelTelaio[static_cast<std::size_t>(k)]) continue;
    Nodo& n = t.Nodi(k);
    float x = n.X, y = n.Y;
    if (d2) {
      Punto q{n.X, n.Y};
      RuotaCoordinate(q, angoloTelaio);
      // The first node written supplies the origin, taken after the turn so that it lies in the
      // same axes as the points shifted by it. The test works because numero is raised only
      // further down.
      if (numero == 0) origine = q;
      TraslaPunto(q, origine, 1);
      x = q.X;
      y = q.Y;
      // Consecutive numbers inside the frame, kept on the node because the beam block reads them
      // for its ends. The identifier column and the master column go on using the model-wide
      // index.
      n.Numero = ++numero;
    }
    f.Voci({I2(d2 ? n.Numero : k), I2(k), n.Nome, Arr3(x), Arr3(y), Arr3(n.Z), n.Piano, n.Vincolo, I2(n.NodoMaster)});
  }
  f.Riga("Vincoli Elastici:");
  f.Riga("ID Nodo, Ku,Kv,Kw,Kphix,Kphiy,Kphiz (kN/m, kN m/mrad - kgf/cm e kgf m/mrad)");
  // A single 0 stands for a list with no elastic restraints.
  f.Voci({I2(0)});
  f.Riga("***");

  // Sections; in a plane frame a rectangular pier on a Y alignment is turned by 90°.
  f.Riga("Dati SEZIONI");
  f.Riga("N°, Tipo, Nome, H Sez.(m), A (m^2), Jx,Jy,Jz (m^4), Aty,Atz (m^2)");
  if (d2) {
    for (int k = 1; k <= t.Aste.Conteggio(); ++k) {
      Asta& a = t.Aste(k);
      if (!astaNelTelaio[static_cast<std::size_t>(k)] || !a.Verticale || !Contiene(a.Telaio, "Y")) continue;
      const int16_t tipo = t.Sezioni(a.Sezione).Tipo;
      // The turn is recorded on the beam and not on its section, which other beams may share. It
      // has to happen before the beam block, where the angle is written.
      if (tipo == 1 || tipo == 4) a.AngoloDeviazione = 90;
    }
  }
  for (int k = 1; k <= t.Sezioni.Conteggio(); ++k) {
    const Sezione& z = t.Sezioni(k);
    // A section of type 0 without a name is the rigid one, written with dummy values of 1; with a
    // name it keeps its own base and height. The remaining types add only the dimensions they
    // need, and types with a flange also give its width and height. The project data count every
    // section, so a type added to the model needs a branch here.
    if (z.Tipo == 0 && z.Nome.empty()) {
      f.Voci({I2(k), I2(0), "Sez. Rigida", I2(1), I2(1), I2(1), I2(1), I2(1), I2(1), I2(1), I2(1), I2(1)});
    } else if (z.Tipo == 0) {
      f.Voci({I2(k), I2(0), z.Nome, z.Base, z.Altezza, I2(1), I2(1), I2(1), I2(1), I2(1), I2(1), I2(1)});
    } else if (z.Tipo == 1 || z.Tipo == 4) {
      f.Voci({I2(k), z.Tipo, z.Nome, z.Base, z.Altezza});
    } else if (z.Tipo == 2 || (z.Tipo >= 5 && z.Tipo <= 11)) {
      f.Voci({I2(k), z.Tipo, z.Nome, z.Base, z.Altezza, z.BaseAla, z.AltezzaAla});
    }
  }
  f.Riga("***");

  // Beams.
  f.Riga("Dati ASTE");
  f.Riga("N°, Colore, ID, Nome, Telaio, Sigla, N°nodo i,N°nodo j, Vinc.int.i, Vinc.int.j, G.Inc.ixy,jxy,ixz,jxz, N°Sez., Ang.Dev.(°), Scost.:yi,yj,zi,zj (m), Pend.somm.(%), K Winkler (N/mm^3 - kgf/cm^3), Suola (m), q,lim (N/mm^2 - kgf/cm^2), %K elast., Verif.,");
  f.Riga("  Precompr.or.,vert. (N/mm^2 - kgf/cm^2), Materiale, Rinforzi a taglio, Malta buona, Giunti sottili, Ricorsi, Connessione, Nucleo scadente, Iniezioni, Intonaco armato, Verif.Press.Compl.,Verif.Taglio Scorr.,Verif.Taglio Fess.Diag., Drift:Press.,Taglio(%)");
  f.Riga("  Verif.N trazione,Verif.Press.Ortog., Inter.irrigid.(m), Ecc(cm):app.sx,app.dx,sup., Arm.:Asxy(mm^2),cxy(mm),Asxz,cxz,Sez.Pilastrino, Rinforzi CAM,passo vert.,passo orizz.(mm),n°avvolg.orizz.-vert.,fp orizz.-vert.(N/mm^2 - kgf/cm^2),Quinconce, C.a.:Aswxy,xz(mm^2),s(mm)");
  const float drift = nuovo ? 0.8f : 0.6f;
  numero = 0;
  for (int k = 1; k <= t.Aste.Conteggio(); ++k) {
    if (!astaNelTelaio[static_cast<std::size_t>(k)]) continue;
    Asta& a = t.Aste(k);
    // Horizontal beams are told apart by the letters in their name, as nothing else in this block
    // marks them.
    const bool orizzontale = Contiene(a.Nome, "S") || Contiene(a.Nome, "F") || Contiene(a.Nome, "T");
    // The test for an existing prefix keeps it from being added twice, for instance when a file is
    // written again from the same model: S12 becomes K.S12 and stays so.
    if (orizzontale && a.InfinitamenteRigida && !Contiene(a.Nome, "K.")) a.Nome = "K." + a.Nome;
    if (Contiene(a.Nome, "K.") || (orizzontale && a.InfinitamenteRigida)) {
      // Beams named as rigid take the common rigid section and lose their offsets, including those
      // that already carried the prefix when they arrived here.
      a.Sezione = t.SezioneRigida;
      a.ScostamentoYI = a.ScostamentoZI = a.ScostamentoYJ = a.ScostamentoZJ = 0;
    }
    if (d2) {
      a.ScostamentoYI = Arr3(a.ScostamentoYI);
      a.ScostamentoZI = Arr3(a.ScostamentoZI);
      a.ScostamentoYJ = Arr3(a.ScostamentoYJ);
      a.ScostamentoZJ = Arr3(a.ScostamentoZJ);
    }
    ++numero;
    const bool fondazione = Contiene(a.Nome, "Z.");
    // A plane frame refers to nodes by the numbers assigned in the node block, a space frame by
    // their index in the model.
    const I2 ni = d2 ? I2(t.Nodi(a.NodoI).Numero) : I2(a.NodoI);
    const I2 nj = d2 ? I2(t.Nodi(a.NodoJ).Numero) : I2(a.NodoJ);
    f.Accoda(I2(d2 ? numero : k));
    f.Accoda(I4(10551295));
    f.Accoda(I2(k));
    f.Accoda(a.Nome);
    f.Accoda(a.Telaio);
    f.Accoda(a.Sigla);
    f.Accoda(ni);
    f.Accoda(nj);
    f.Accoda(a.VincoloI);
    f.Accoda(a.VincoloJ);
    for (int i = 0; i < 4; ++i) f.Accoda(I2(1));
    f.Accoda(I2(a.Sezione));
    f.Accoda(a.AngoloDeviazione);
    f.Accoda(a.ScostamentoYI);
    f.Accoda(a.ScostamentoYJ);
    f.Accoda(a.ScostamentoZI);
    f.Accoda(a.ScostamentoZJ);
    f.Accoda(a.PendenzaSommita);
    // Both branches write seven fields, 22 to 28, so the material falls in position 29 either way.
    // Only foundations carry a soil stiffness, with the footing width taken from the beam in a
    // plane frame and fixed at 1 in space.
    if (fondazione) {
      f.Accoda(I2(5));
      if (d2) f.Accoda(a.Suola);
      else f.Accoda(I2(1));
      f.Accoda(4.5);
      f.Accoda(I2(100));
      f.Accoda(I2(-1));
      f.Accoda(I2(0));
      f.Accoda(I2(0));
    } else {
      // A beam with no wall behind it has wall number 0, which must not be used as an index; its
      // prestress is then 0.
      const float spv = a.Parete > 0 ? m.Pareti(a.Parete).Spv : 0.0f;
      const float spo = a.Parete > 0 ? m.Pareti(a.Parete).Spo : 0.0f;
      f.Accoda(I2(0));
      f.Accoda(I2(0));
      f.Accoda(4.5);
      // Concrete and steel, materials 1 and 2, enter with half their elastic stiffness unless the
      // beam is rigid; masonry and rigid beams keep 100 %.
      f.Accoda(a.Materiale < 3 && !a.InfinitamenteRigida ? I2(50) : I2(100));
      f.Accoda(I2(-1));
      f.Accoda(spv);
      f.Accoda(spo);
    }
    f.Accoda(I2(a.Materiale));
    // As in the floor records, the bounds of these loops are field positions, and the record
    // closes at 64. The three strength checks in 38 to 40 are switched off for foundations.
    for (int i = 30; i <= 37; ++i) f.Accoda(I2(0));
    for (int i = 38; i <= 40; ++i) f.Accoda(fondazione ? I2(0) : I2(-1));
    f.Accoda(drift);
    f.Accoda(0.4);
    // Switches off the tension and out-of-plane bending checks for foundations and for names
    // containing S or F. The letter T is not tested here, unlike in the choice of horizontal beams
    // above.
    const I2 controllo = fondazione || Contiene(a.Nome, "S") || Contiene(a.Nome, "F") ? I2(0) : I2(-1);
    f.Accoda(controllo);
    f.Accoda(controllo);
    for (int i = 45; i <= 64; ++i) f.Accoda(I2(0));
    f.FineRiga();
  }
  f.Riga("Rigidità:");
  f.Riga("ID Asta, Zixy,Zjxy,Zixz,Zjxz (m), Inf.Rigida");
  bool scritta = false;
  for (int k = 1; k <= t.Aste.Conteggio(); ++k) {
    if (!astaNelTelaio[static_cast<std::size_t>(k)]) continue;
    const Asta& a = t.Aste(k);
    // Beams with no rigid end zone and no rigid flag are left out of this list. Each record names
    // the beam by its model identifier, not by its number in the frame.
    if (a.ZonaRigidaIXY > 0 || a.ZonaRigidaJXY > 0 || a.ZonaRigidaIXZ > 0 || a.ZonaRigidaJXZ > 0) {
      f.Voci({I2(k), a.ZonaRigidaIXY, a.ZonaRigidaJXY, a.ZonaRigidaIXZ, a.ZonaRigidaJXZ, Flag(a.InfinitamenteRigida)});
      scritta = true;
    } else if (a.InfinitamenteRigida) {
      f.Voci({I2(k), I2(0), I2(0), I2(0), I2(0), I2(-1)});
      scritta = true;
    }
  }
  // An empty list still needs one record, a lone 0, before the block is closed.
  if (!scritta) f.Voci({I2(0)});
  f.Riga("***");

  f.Riga("Dati SOLAI");
  f.Riga("N°,Colore,Trasp.,Commento, Rigido, P.pr.,G,Q (kN/m^2 - kgf/m^2), CCE P.pr.,G,Q, Maglia, Orditura(°), Schema statico, % per Schema D, Spinta elim.,H imposta (cm), Pendenza(%)");
  // One neutral slab with zero loads and mesh "0", there to match the count of 1 in the project
  // data; no floor loads are exported through it.
  f.Voci({I2(1), I4(16744703), I2(-1), "", I2(-1), I2(0), I2(0), I2(0), I2(0), I2(0), I2(0), "0", I2(0), "M", I2(20),
          I2(-1), I2(50), I2(0)});
  f.Riga("***");
  f.Riga("PARAMETRI DI DISEGNO");
  // Drawing and printing settings are not exported: each of the two blocks holds just a 0.
  f.Voci({I2(0)});
  f.Riga("***");
  f.Riga("PARAMETRI DI STAMPA");
  f.Voci({I2(0)});
  f.Riga("***");
}

}  // namespace rasolt
