/*
 * Fills the program's project window: menus, a small toolbar, the project comment and the building
 * data, all working on one shared session. The constructor builds the menus from a table first,
 * then the bar and the data fields, and CollegaComandi comes last because it finds menu entries by
 * object name. The same commands are also registered as named procedures, so that other windows
 * can run them by text. Commands pass through Esegui, which reports exceptions and then brings the
 * recent list, the building data and the modified mark back in step with the session. At start-up
 * CaricaAllAvvio loads a project, arranges the windows and starts the timer that leads to the logo
 * and hint.
 */
#include "shell/finestra_progetto.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <exception>
#include <new>

#include "drawing/ui/finestre_ausiliarie.h"
#include "drawing/aggiornamento.h"
#include "drawing/stato_disegno.h"
#include "drawing/tipi_disegno.h"
#include "drawing/uscita/generazione_immagini.h"
#include "exchange/esportazione_dlv.h"
#include "exchange/lancio_dlv.h"
#include "exchange/file_scambio.h"
#include "model/archivio_progetto.h"
#include "model/comando_apri.h"
#include "model/comando_comune.h"
#include "model/comando_nuovo.h"
#include "model/comando_parametri.h"
#include "model/elenco_allineamenti.h"
#include "model/comando_salva.h"
#include "model/impostazioni.h"
#include "model/messaggi.h"
#include "model/progetti_recenti.h"
#include "model/residui.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/errori.h"
#include "platform/qt/colori.h"
#include "platform/qt/puntatore.h"
#include "platform/qt/twips.h"
#include "platform/servizi_ui.h"
#include "report/rapporto_elaborazione.h"
#include "report/rtf_documento.h"
#include "report/ui/finestra_stampa.h"
#include "shell/avvio.h"
#include "shell/comandi/comandi_analisi.h"
#include "shell/comandi/comandi_stampa.h"
#include "shell/comandi/dati_edificio.h"
#include "shell/disposizione.h"
#include "shell/finestra_parametri.h"
#include "shell/finestra_principale.h"
#include "shell/didascalie_menu.h"
#include "shell/comandi/comandi_esperto.h"
#include "shell/comandi/esegui_esperto.h"
#include "shell/dialogo_esportazione_dlv.h"
#include "shell/dialogo_interventi_globali.h"
#include "shell/documenti_qt.h"
#include "shell/grafico_esperto_qt.h"
#include "shell/immagini_barre.h"
#include "shell/menu_grafici.h"
#include "platform/qt/dialogo_ospite.h"
#include "shell/progetto.h"

namespace rasolt {

namespace {

// Passes the length explicitly, because a string_view need not end in a null character.
QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// The comment box: the window less these margins (twips), never smaller than the minimum.
constexpr int kSinistraCommento = 3960;
constexpr int kSopraCommento = 60;
// The left edge and this margin work together: 3960 + (W - 4160) = W - 200, so the box ends 200
// twips short of the window's outer width W. Change one and the gap on the right changes with it.
constexpr int kMargineLarghezzaCommento = 4160;
constexpr int kMargineAltezzaCommento = 860;
constexpr int kLarghezzaMinimaCommento = 144;
constexpr int kAltezzaMinimaCommento = 288;

// An entry of the project window's menus: its name, caption and key, and what it runs: a project
// command, or the window it shows; an entry with neither waits for its command or window and
// stays disabled. An entry without a caption is a separator.
enum Spunta { SenzaSpunta, NonSpuntata, Spuntata };
// The table fills the fields by position, so their order must not change. Zero in tasto means no
// shortcut and zero in finestra means no window. A separator may still carry a name, which lets
// later code find it.
struct VoceMenu {
  const char* nome = nullptr;
  const char* testo = nullptr;
  int tasto = 0;
  void (*comando)(Sessione&) = nullptr;
  int finestra = 0;
  Spunta spunta = SenzaSpunta;
};
// The entries sit in an array that lives as long as the initializer_list it initialises directly.
// That suits the namespace-scope table below; a MenuProgetto filled from a list local to a
// function would be left pointing at dead entries.
struct MenuProgetto {
  const char* titolo;
  std::initializer_list<VoceMenu> voci;
};

// Packs modifier and key into one int, so a table entry can hold a shortcut as a plain number and
// keep 0 for none.
constexpr int Ctrl(Qt::Key tasto) { return (Qt::CTRL | tasto).toCombined(); }
constexpr int Tasto(Qt::Key tasto) { return QKeyCombination(tasto).toCombined(); }

// A plain void(Sessione&) function, the exact type that the table's comando field and the
// constructor's comando helper take.
void Salva(Sessione& s) { SalvataggioFile(s); }
void SalvaCompresso(Sessione& s) { SalvaProgettoCompresso(s); }

// The window shortcuts are the program's own and win over desktop habit: Ctrl+S shows the slabs.
const MenuProgetto kMenuProgetto[] = {
    {"&File",
     {{"mnuFileNuovo", "&Nuovo progetto", 0, NuovoFile},
      {"mnuFileApri", "&Apri progetto...", 0, AperturaFile},
      {"mnuFileSalva", "&Salva progetto", (Qt::SHIFT | Qt::Key_F12).toCombined(), Salva},
      {"mnuFileSalvaConNome", "Salva progetto &con nome...", 0, SalvataggioConNome},
      {"mnuFileSalvaZip", "Salva progetto in &formato compresso", 0, SalvaCompresso},
      {"mnuFileRimuovi", "Rimu&ovi progetto", 0, RimuoviProgetto},
      {"mnuFileImposta", "&Imposta come progetto di Avvio", 0, ImpostaProgettoAvvio},
      {},
      {"mnuFileStampa", "S&tampa..."},
      {"mnuFileRipetiStampa", "Ripeti Stampa", 0, nullptr, 0, NonSpuntata},
      {"mnuFileMostraStampa", "Mostra Relazione di &Calcolo", 0, nullptr, 0, NonSpuntata},
      {"mnuFileStampaParametriStandard", "Parametri di Stampa Standard"},
      {},
      {"mnuFileElaboraRTF", "Documenti RTF..."},
      {"mnuFileElaboraBMP", "Immagini BMP..."},
      {"mnuFileElaboraDXF", "Disegni DXF..."},
      {"mnuFileArray0"},
      {"mnuFileFineRecenti"},
      {"mnuFileEsci", "&Esci", Ctrl(Qt::Key_Q)}}},
    {"Ese&gui",
     {{"mnuEseguiCheckUp", "Chec&k-up Dati", Ctrl(Qt::Key_K)},
      {"mnuEseguiStatica", "Analisi &Statica", Tasto(Qt::Key_F7)},
      {"mnuEseguiSismica", "&Analisi Sismica", Tasto(Qt::Key_F8)},
      {"mnuEseguiPausa", ">   pause per visualizzazione fasi di analisi", 0, nullptr, 0, NonSpuntata},
      {"mnuEseguiNonMessaggi", ">   non mostrare messaggi intermedi", 0, nullptr, 0, NonSpuntata},
      {},
      {"mnuEseguiRapporto", "Mostra &Rapporto di Elaborazione"},
      {"mnuEseguiRapportoAutomatico", ">   automaticamente dopo l'&elaborazione", 0, nullptr, 0, Spuntata},
      {},
      {"mnuEseguiParametri", "Parametri di &Calcolo...", Tasto(Qt::Key_F11)},
      {"mnuEseguiParametriStandard", "Parametri di Calcolo Standar&d"},
      {"mnuEseguiCambiaSistemaMisura", "Cambia &Sistema di Unità di misura"},
      {},
      {"mnuEseguiImportaPareti", "Importa pareti di Rasolt"},
      {"mnuEseguiImportaFondazioni", "Importa fondazioni di Rasolt"},
      {"mnuEseguiInvariata", ">   numerazione invariata per pareti e fondazioni importate", 0, nullptr, 0, Spuntata},
      {"mnuEseguiExportDLV2D", "Esportazione verso Dalvin: &2D (Telai piani)"},
      {"mnuEseguiExportDLV3D", ">   &3D (Telaio spaziale)"},
      {"mnuEseguiRslTvk", "Analisi Cine&matica..."}}},
    {"&Opzioni",
     {{"mnuOpzioniStrumenti", "&Barre degli Strumenti..."},
      {"mnuOpzioniCalcolatrice", "&Calcolatrice..."},
      {"mnuOpzioniGenerazione", "Genera&zione Automatica Immagini..."},
      {"mnuOpzioniGalleria", "Finestra &Galleria"},
      {"mnuOpzioniUndo", "Impostazioni per &Annulla / Ripristina..."},
      {"mnuOpzioniAvvio", "A&vvio rapido", 0, nullptr, 0, NonSpuntata}}},
    {"&Esperto",
     {{"mnuEspertoIntervG", "Proposte di Intervento: Parametri Globali"},
      {"mnuEspertoIntervP", "Proposte di Intervento: Pareti"},
      {"mnuEspertoAnalisi", "Esegui Analisi Sistema Esperto"},
      {"mnuEspertoRisultati", "Risultati Analisi Sistema Esperto"},
      {"mnuEspertoGrafico", "Grafico Risultati Analisi Sistema Esperto"},
      {"mnuEspertoDisegno", "Disegno Risultati Analisi Sistema Esperto"},
      {"mnuEspertoGuida", "Guida al Sistema Esperto"}}},
    {"Fi&nestra",
     {{"mnuFinestraPiani", "Pia&ni", Ctrl(Qt::Key_N), nullptr, FinPiani},
      {"mnuFinestraPareti", "&Pareti", Ctrl(Qt::Key_P), nullptr, FinPareti},
      {"mnuFinestraFondazioni", "&Fondazioni", Ctrl(Qt::Key_F), nullptr, FinFondazioni},
      {"mnuFinestraSolai", "&Solai", Ctrl(Qt::Key_S), nullptr, FinSolai},
      {"mnuFinestraTabellaMateriali", "&Tabella Materiali", Ctrl(Qt::Key_T), nullptr, FinTabMat},
      {"mnuFinestraTabellaSolai", "Tabella S&olai", Ctrl(Qt::Key_O), nullptr, FinTabSol},
      {"mnuFinestraGrafica2D", "Grafica &2D", Ctrl(Qt::Key_F2), nullptr, FinGrafica2D},
      {"mnuFinestraGrafica3D", "Grafica &3D", Ctrl(Qt::Key_F3), nullptr, FinGrafica3D},
      {"mnuFinestraRelazione", "&Relazione", Ctrl(Qt::Key_R), nullptr, FinRelazione},
      {},
      {"mnuFinestraSovrapponi", "Sovrapponi"},
      {"mnuFinestraAffianca", "Affianca"},
      {"mnuFinestraDisponi", "Disponi"}}},
    {"Man&uali",
     {{"mnuManualiTutorial2011", "Tutorial per Rasolt-Dalvin"},
      {"mnuManualiProgettazione", ">   Rasolt (La Teoria)"},
      {"mnuManualiCompleto", ">   Manuale Completo (Manuale d'Uso + Esempi Applicativi)"},
      {"mnuManualiTutorial", ">   Tutorial per Rasolt e Dalvin", Tasto(Qt::Key_F1)},
      {"mnuManualiNovita", "Novità più recenti per Rasolt-Dalvin"}}},
    {"Normati&va",
     {{"mnuNormativaDM14012008", "D.M. 14.1.2008 (completo)"},
      {"mnuNormativaMuraturaDM", ">   Muratura (estratto)"},
      {"mnuNormativaSismicaDM", ">   Sismica (estratto)"},
      {"mnuNormativaCircolare", "Circolare 2.2.2009 (completa)"},
      {"mnuNormativaMuraturaSismicaCirc", ">   Muratura, Sismica (estratto)"},
      {"mnuNormativaMonumenti", "Linee Guida Patrimonio Culturale (Circ.26 2.12.2010)"},
      {"mnuNormativaFRP", "FRP: Linee Guida del 24.7.2009"},
      {"mnuNormativaAbruzzo", "Indirizzi di esecuzione per OPCM 3790 del 17.7.2009 (Abruzzo)"},
      {"mnuNormativaEmiliaRomagna", "Normativa Regionale: Emilia Romagna"},
      {"mnuNormativaDM16011996", "Norme precedenti: D.M. 16.1.1996 (Sismica)"},
      {"mnuNormativaDM20111987", ">   D.M. 20.11.1987 (Muratura)"},
      {"mnuNormativaCommentario", ">   Commentario al D.M. 16.1.1996"},
      {"mnuNormativaCriteriCalcolo", ">   Criteri di Calcolo per la Progettazione degli Interventi (L.61/98)"},
      {"mnuNormativaEC6", "EuroCodice 6"},
      {"mnuNormativaEC8", "EuroCodice 8 (english)"}}},
    {"&?",
     {{"mnuGuidaIniziare", "Per iniziare con Rasolt..."},
      {"mnuGuidaInfoVANTOR", "Informazioni su VANTOR 2012..."},
      {"mnuGuidaInformazioniSu", "Informazioni su  Rasolt..."},
      {"mnuGuidaOS", "Informazioni sul Sistema Operativo..."}}},
};

// The documents of the Manuali and Normativa menus by key; the entries without a document shipped
// for this release stay hidden.
constexpr std::pair<const char*, const char*> kVociManuali[] = {
    {"mnuManualiTutorial2011", "Tutorial2011"},
    {"mnuManualiProgettazione", "Progettazione"},
    {"mnuManualiCompleto", "Completo"},
    {"mnuManualiTutorial", "Tutorial"},
    {"mnuManualiNovita", "RslDlv_Novita"},
    {"mnuNormativaDM14012008", "DM14012008"},
    {"mnuNormativaMuraturaDM", "Muratura_DM14012008"},
    {"mnuNormativaSismicaDM", "Sismica_DM14012008"},
    {"mnuNormativaCircolare", "C02022009"},
    {"mnuNormativaMuraturaSismicaCirc", "Muratura_Sismica_C02022009"},
    {"mnuNormativaMonumenti", "Monumenti"},
    {"mnuNormativaFRP", "FRP"},
    {"mnuNormativaAbruzzo", "Abruzzo"},
    {"mnuNormativaEmiliaRomagna", "EmiliaRomagna"},
    {"mnuNormativaDM16011996", "DM16011996"},
    {"mnuNormativaDM20111987", "DM20111987"},
    {"mnuNormativaCommentario", "Commentario"},
    {"mnuNormativaCriteriCalcolo", "CriteriCalcolo"},
    {"mnuNormativaEC6", "EC6"},
    {"mnuNormativaEC8", "EC8"},
};
constexpr const char* kVociNascoste[] = {"mnuManualiNovita", "mnuNormativaEC6", "mnuNormativaEC8"};

// The window's own bar: index, image and tooltip; index 0 is a gap. The last button, the
// kinematic analysis, does nothing.
struct PulsanteProprio {
  int indice;
  int16_t immagine;
  const char* suggerimento;
};
// The index equals the position in this table plus 2, gaps included: the first row is 2, the gap
// after it stands where 3 would be, and the last row is 17. The index becomes part of the button's
// object name, and the handlers are attached by that name, so renumbering a row means changing the
// handler list in CostruisciBarra too.
constexpr PulsanteProprio kBarraPropria[] = {
    {2, 180, "Esci"},
    {0, 0, nullptr},
    {4, 177, "Barre degli Strumenti"},
    {0, 0, nullptr},
    {6, 181, "Elaborazione files RTF"},
    {7, 182, "Elaborazione files BMP"},
    {8, 183, "Elaborazione files DXF"},
    {9, 184, "Calcolatrice"},
    {0, 0, nullptr},
    {11, 185, "Generazione Automatica Immagini"},
    {12, 186, "Finestra Galleria"},
    {0, 0, nullptr},
    {14, 202, "Esportazione 2D per Dalvin (Singoli allineamenti evidenziati)"},
    {15, 203, "Esportazione 3D per Dalvin: modello spaziale"},
    {0, 0, nullptr},
    {17, 187, "Analisi Cinematica"},
};

// The deferred commands the navigator and the main window leave for this window (exact text).
constexpr std::pair<const char*, const char*> kComandiDifferiti[] = {
    {"%FF", "SalvaProgettoCompresso"}, {"%FO", "RimuoviProgetto"}, {"%FI", "ImpostaProgettoAvvio"}, {"%FE", "Esci"},
    {"%FT", "StampaSuFile"}, {"%OG", "FinestraGalleria"}, {"F4", "mnuEseguiExportDLV2D_Click"},
    {"+F4", "mnuEseguiExportDLV3D_Click"}, {"%GM", "mnuEseguiRslTvk_Click"}};

// The building data left of the comment box (twips).
constexpr int kMargineDati = 120;
// 120 + 3720 = 3840 twips, which leaves 120 twips free before the comment box at 3960.
constexpr int kLarghezzaDati = 3720;

}  // namespace

const char* const FinestraProgetto::kSuggerimento =
    "Per l'apprendimento delle funzionalità più recenti di Rasolt-Dalvin,\r"
    "eseguite le procedure descritte nel Tutorial,\r"
    "che sarà automaticamente aperto dopo questo messaggio.\r"
    "\r"
    "Per non mostrare più questi suggerimenti, scegliere\r"
    "il comando 'Avvio Rapido' dal menu Opzioni.\r"
    "\r"
    "Il Tutorial 2012 sarà in ogni caso consultabile\r"
    "attraverso il menu Manuali";

// Needs the main window to have its factories registered already, because the menus decide here,
// once, which window entries are enabled.
FinestraProgetto::FinestraProgetto(FinestraPrincipale& principale)
    : FinestraFiglia(kNumero),
      principale_(principale),
      s_(principale.S()),
      commento_(new QPlainTextEdit(this)),
      apri_(ApritoreDesktop()) {
  setWindowTitle(QStringLiteral(" Dati Progetto"));
  ImpostaChiudibile(false);
  commento_->setObjectName(QStringLiteral("txtCommento"));
  commento_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(commento_, &QPlainTextEdit::textChanged, this, [this] {
    // A comment edit marks the project modified; it takes no undo snapshot and leaves the
    // results valid.
    const std::string testo = commento_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
    // The editor separates lines with a bare \n and the model keeps \r\n, so the text is converted
    // before this test: "a\nb" is compared as "a\r\nb". When the signal brings no real difference,
    // the project is not marked modified.
    if (testo == s_.modello.CommentoProgetto) return;
    s_.modello.CommentoProgetto = testo;
    s_.ProgettoModificato = true;
    principale_.AggiornaSegnoModifica();
  });
  // The order matters: CollegaComandi looks its entries up by name and uses the result unchecked,
  // so the menus must be built before it runs.
  CostruisciMenu();
  CostruisciBarra();
  CostruisciDatiEdificio();
  CollegaComandi();
  // Turns a free command into a procedure of the registry: the int argument is ignored and the
  // call goes through Esegui. The function pointer is captured by value, so the procedure stays
  // valid after this local helper is gone.
  const auto comando = [this](void (*c)(Sessione&)) { return [this, c](int) { Esegui([this, c] { c(s_); }); }; };
  RegistraProcedura("mnuFileNuovo_Click", comando(NuovoFile));
  RegistraProcedura("AperturaFile", comando(AperturaFile));
  RegistraProcedura("SalvataggioFile", comando(Salva));
  RegistraProcedura("SalvaProgettoCompresso", comando(SalvaCompresso));
  RegistraProcedura("RimuoviProgetto", comando(RimuoviProgetto));
  RegistraProcedura("ImpostaProgettoAvvio", comando(ImpostaProgettoAvvio));
  // Called without Esegui, so no refresh follows the exit and an exception would reach the caller
  // of the procedure. False asks for the ordinary exit; the window's own bar passes true.
  RegistraProcedura("Esci", [this](int) { principale_.Esci(false); });
  RegistraProcedura("FinestraGalleria", [this](int) { FinestraGalleria(); });
  RegistraProcedura("mnuEspertoIntervG_Click", [this](int) {
    Esegui([this] {
      if (ControlliProposteEsperto(s_)) MostraInterventiGlobali(&principale_, s_);
    });
  });
  RegistraProcedura("mnuEspertoIntervP_Click", [this](int) {
    Esegui([this] {
      if (ControlliProposteEsperto(s_)) principale_.MostraFinestra(FinIntervP);
    });
  });
  RegistraProcedura("mnuEspertoRisultati_Click", [this](int) { Esegui([this] { RisultatiEsperto(); }); });
  RegistraProcedura("mnuEspertoGrafico_Click", [this](int) { Esegui([this] { GraficoEsperto(); }); });
  RegistraProcedura("mnuEspertoDisegno_Click", [this](int) { Esegui([this] { DisegnoEsperto(); }); });
  RegistraProcedura("ApriManualeTutorial", [this](int) { Esegui([this] { ApriManuale(s_, apri_, "Tutorial"); }); });
  RegistraProcedura("ApriManualeCompleto", [this](int) { Esegui([this] { ApriManuale(s_, apri_, "Completo"); }); });
  // Runs outside Esegui as well: an exception leaves for the caller, and the method does its own
  // refreshing.
  RegistraProcedura("AnnullaRipristinaEdificio", [this](int) { AnnullaRipristinaEdificio(); });
  RegistraProcedura("mnuEseguiExportDLV2D_Click", [this](int) { Esegui([this] { EsportazioneDLV(true); }); });
  RegistraProcedura("mnuEseguiExportDLV3D_Click", [this](int) { Esegui([this] { EsportazioneDLV(false); }); });
  RegistraProcedura("mnuEseguiRslTvk_Click", [this](int) { Esegui([this] { AvviaAnalisiCinematica(s_); }); });
  RegistraProcedura("InputDaFileDXF", comando(InputDaFileDxf));
  // The procedure's argument picks what is imported: any value but 0 means the walls, 0 the
  // foundations, just as the two import entries of the menu pass true and false.
  RegistraProcedura("ImportaDallEsterno", [this](int pareti) { Esegui([this, pareti] { ImportaDallEsterno(s_, pareti != 0); }); });
  // Another program has rewritten the project's mechanism files: the project is read again.
  RegistraProcedura("AggiornaCinematismo", comando(RiapriProgettoCorrente));
  // Ties each deferred text to a procedure name, not to a function. The names must match
  // registered ones exactly; StampaSuFile is registered in CollegaComandi, the others above.
  for (const auto& [testo, procedura] : kComandiDifferiti) RegistraComandoDifferito(testo, procedura);
  // Fires once, 1 ms after CaricaAllAvvio starts it, so the logo and hint come up from the event
  // loop and not in the middle of loading.
  logo_.setSingleShot(true);
  logo_.setInterval(1);
  connect(&logo_, &QTimer::timeout, this, &FinestraProgetto::MostraSuggerimento);
}

// Works in two passes. The first creates the entries from the table and connects those that carry
// a command or a window; the second attaches actions by name to entries the table left without
// either. An entry given both would run both on one click.
void FinestraProgetto::CostruisciMenu() {
  for (const MenuProgetto& m : kMenuProgetto) {
    auto* menu = new QMenu(QString::fromUtf8(m.titolo), this);
    AggiungiMenu(menu);
    for (const VoceMenu& v : m.voci) {
      if (!v.testo) {
        QAction* separatore = menu->addSeparator();
        // Two separators are named: one heads the recent projects, the other marks where they end.
        // Both are looked up below and stored for AggiornaMenuRecenti.
        if (v.nome) separatore->setObjectName(QString::fromUtf8(v.nome));
        continue;
      }
      QAction* a = menu->addAction(QString::fromUtf8(v.testo));
      a->setObjectName(QString::fromUtf8(v.nome));
      if (v.tasto) a->setShortcut(QKeySequence(v.tasto));
      // NonSpuntata still makes the entry checkable, only without a tick at the start; SenzaSpunta
      // makes it an ordinary command.
      a->setCheckable(v.spunta != SenzaSpunta);
      a->setChecked(v.spunta == Spuntata);
      // Decided once, while the menu is built. A window registered later would leave its entry
      // disabled, and an entry with neither command nor window waits for one of the collega
      // helpers to enable it.
      a->setEnabled(v.comando || (v.finestra && principale_.Registrata(v.finestra)));
      if (v.comando) {
        connect(a, &QAction::triggered, this, [this, comando = v.comando] { Esegui([this, comando] { comando(s_); }); });
      } else if (v.finestra) {
        connect(a, &QAction::triggered, this, [this, finestra = v.finestra] {
          // Restores a minimised project window before the requested one is shown, so that the
          // requested window is brought forward last.
          if (QWidget* sotto = parentWidget(); sotto && sotto->isMinimized()) sotto->showNormal();
          principale_.MostraFinestra(finestra);
        });
      }
    }
  }
  // Relies on the File menu being the first row of the table; moving it would send the recent
  // projects into another menu.
  menuFile_ = Menu().front();
  // The recent projects go between their separator (shown while there are some) and the exit.
  separatoreRecenti_ = Azione(QStringLiteral("mnuFileArray0"));
  // Hidden until AggiornaMenuRecenti finds at least one recent project.
  separatoreRecenti_->setVisible(false);
  fineRecenti_ = Azione(QStringLiteral("mnuFileFineRecenti"));

  // Enables a table entry and runs the action through Esegui. The name must exist in the table,
  // since the action found is used without a null check.
  const auto collega = [this](const char* nome, std::function<void()> azione) {
    QAction* a = Azione(QString::fromUtf8(nome));
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, [this, azione = std::move(azione)] { Esegui(azione); });
  };
  collega("mnuFileEsci", [this] { principale_.Esci(false); });
  // The start-up hint sends the user here to switch it off: the setting is written at once.
  collega("mnuOpzioniAvvio", [this] {
    // The signal arrives after the entry has flipped its tick, so isChecked gives the new state
    // and not the one before the click.
    s_.AvvioRapido = Azione(QStringLiteral("mnuOpzioniAvvio"))->isChecked();
    ScriviImpostazioni(s_);
  });
  collega("mnuOpzioniStrumenti", [this] { BarreDegliStrumenti(); });
  collega("mnuOpzioniCalcolatrice", [this] { calcolatrice_.Apri(s_); });
  collega("mnuOpzioniGalleria", [this] { FinestraGalleria(); });
  collega("mnuOpzioniUndo", [this] { ImpostaProfonditaAnnulla(s_); });
  collega("mnuFileElaboraRTF", [this] { ApriDocumentoRTF(s_, apri_); });
  collega("mnuFileElaboraBMP", [this] { ApriImmagineBMP(s_, apri_); });
  collega("mnuFileElaboraDXF", [this] { ApriDisegnoDXF(s_, apri_); });
  // The key is copied into the lambda as a pointer to a string literal, which stays valid for the
  // whole run. The copy is needed because the loop variable is gone by the time the entry is
  // clicked.
  for (const auto& [nome, chiave] : kVociManuali) collega(nome, [this, chiave = chiave] { ApriManuale(s_, apri_, chiave); });
  // Must follow the loop above, which enables every listed document; run earlier, the disabling
  // here would be undone.
  for (const char* nome : kVociNascoste) {
    Azione(QString::fromLatin1(nome))->setVisible(false);
    Azione(QString::fromLatin1(nome))->setEnabled(false);
  }
  collega("mnuGuidaIniziare", [this] { ApriManuale(s_, apri_, "Tutorial2011"); });
  collega("mnuGuidaInfoVANTOR", [this] { MostraLogo(&principale_, s_, 2, 0); });
  collega("mnuGuidaInformazioniSu", [this] { MostraLogo(&principale_, s_, 1, 0); });
  collega("mnuGuidaOS", [this] { MostraInfoSistema(s_); });
  collega("mnuEspertoIntervG", [this] {
    if (ControlliProposteEsperto(s_)) MostraInterventiGlobali(&principale_, s_);
  });
  collega("mnuEspertoIntervP", [this] {
    if (ControlliProposteEsperto(s_)) principale_.MostraFinestra(FinIntervP);
  });
  collega("mnuEspertoRisultati", [this] { RisultatiEsperto(); });
  collega("mnuEspertoGrafico", [this] { GraficoEsperto(); });
  collega("mnuEspertoDisegno", [this] { DisegnoEsperto(); });
  collega("mnuOpzioniGenerazione", [this] { GenerazioneImmagini(); });
  collega("mnuEspertoGuida", [this] { ApriManuale(s_, apri_, "Completo"); });
  collega("mnuEseguiExportDLV2D", [this] { EsportazioneDLV(true); });
  collega("mnuEseguiExportDLV3D", [this] { EsportazioneDLV(false); });
  // The kinematic analysis is reached from the navigator only.
  Azione(QStringLiteral("mnuEseguiRslTvk"))->setVisible(false);
  collega("mnuFinestraSovrapponi", [this] { principale_.Sovrapponi(); });
  collega("mnuFinestraAffianca", [this] { principale_.Affianca(); });
  // Arranges first, then brings the 2D, the 3D and the project window forward in turn, so the
  // project window ends up active. The int casts give the list a single element type, as kNumero
  // is not one of the enumerators.
  collega("mnuFinestraDisponi", [this] {
    principale_.Disponi(kNumero);
    for (int n : {int(FinGrafica2D), int(FinGrafica3D), kNumero}) principale_.MostraFinestra(n);
  });
}

// The names offered to the toolbars, in the form RegistraFinestra takes them. Each must match,
// letter for letter, a procedure registered in the constructor or in CollegaComandi; otherwise a
// button would be enabled for a procedure that ChiamaProcedura cannot find.
std::vector<std::string> FinestraProgetto::Procedure() {
  return {"mnuFileNuovo_Click",       "AperturaFile",          "SalvataggioFile",  "SalvaProgettoCompresso",
          "RimuoviProgetto",          "ImpostaProgettoAvvio",  "Esci",             "AnnullaRipristinaEdificio",
          "EseguiCheckUp",            "EseguiStatica",         "EseguiSismica",    "StampaSuFile",
          "MostraRapportoElaborazione", "ImpostaParametriCalcolo", "MostraElencoAllineamenti", "TipoEdificio",
          "ApriManualeTutorial",      "ApriManualeCompleto",   "mnuEspertoRisultati_Click", "mnuEspertoGrafico_Click",
          "mnuEspertoDisegno_Click",  "mnuEspertoIntervG_Click",  "mnuEspertoIntervP_Click",
          "mnuEspertoAnalisi_Click",  "mnuEseguiExportDLV2D_Click", "mnuEseguiExportDLV3D_Click",
          "mnuEseguiRslTvk_Click",    "InputDaFileDXF",        "ImportaDallEsterno",   "AggiornaCinematismo"};
}

// Creates the buttons from the table, then attaches the handlers by object name. Index 2 has no
// place in the handler list because the exit is connected on its own, as the first action of the
// bar.
void FinestraProgetto::CostruisciBarra() {
  barra_ = new QToolBar(this);
  barra_->setObjectName(QStringLiteral("ToolbarTop"));
  barra_->setIconSize(QSize(22, 22));
  for (const PulsanteProprio& p : kBarraPropria) {
    if (p.indice == 0) {
      barra_->addSeparator();
      continue;
    }
    QAction* a = barra_->addAction(IconaImmagine(p.immagine), QString::fromUtf8(p.suggerimento));
    // The name is the key for both the handler loop below and PulsanteBarra: index 4 becomes
    // "ToolbarTop4". Separators are left unnamed, so they never match.
    a->setObjectName(QStringLiteral("ToolbarTop%1").arg(p.indice));
    a->setEnabled(p.indice != 17);
    // The text is stored as a property of the button's widget, where eventFilter reads it when the
    // pointer enters and writes it to the status bar.
    if (QWidget* w = barra_->widgetForAction(a)) {
      w->setProperty("rasolt_suggerimento", QString::fromUtf8(p.suggerimento));
      w->installEventFilter(this);
    }
  }
  // The exit of the window's own bar asks no confirmation for an unchanged project.
  connect(barra_->actions().front(), &QAction::triggered, this, [this] { principale_.Esci(true); });
  const std::pair<int, std::function<void()>> pulsanti[] = {
      {4, [this] { BarreDegliStrumenti(); }},
      {6, [this] { ApriDocumentoRTF(s_, apri_); }},
      {7, [this] { ApriImmagineBMP(s_, apri_); }},
      {8, [this] { ApriDisegnoDXF(s_, apri_); }},
      {9, [this] { calcolatrice_.Apri(s_); }},
      {11, [this] { GenerazioneImmagini(); }},
      {12, [this] { FinestraGalleria(); }},
      {14, [this] { EsportazioneDLV(true); }},
      {15, [this] { EsportazioneDLV(false); }},
  };
  // Copies each action into its connection, since the local array is destroyed when the method
  // returns.
  for (const auto& [indice, azione] : pulsanti)
    for (QAction* a : barra_->actions())
      if (a->objectName() == QStringLiteral("ToolbarTop%1").arg(indice))
        connect(a, &QAction::triggered, this, [this, azione = azione] { Esegui(azione); });
}

// The common end of the menu entries, the bar buttons and the two procedures: true exports the
// plane frames (2D), false the spatial model (3D). The caller is expected to be inside Esegui, as
// this method catches nothing itself.
void FinestraProgetto::EsportazioneDLV(bool piana) {
  EsportazioneVersoDalvin(s_, piana, FinestraEsportazioneQt(&principale_));
}

void FinestraProgetto::FinestraGalleria() {
  if (GalleriaDisponibile(s_)) principale_.Ausiliarie().ApriGalleria();
}

// Returns null for a gap or an unknown index: 3, for example, falls on a separator and finds
// nothing.
QAction* FinestraProgetto::PulsanteBarra(int indice) const {
  for (QAction* a : barra_->actions())
    if (a->objectName() == QStringLiteral("ToolbarTop%1").arg(indice)) return a;
  return nullptr;
}

void FinestraProgetto::ImpostaMenuGrafici() { EtichettaMenu(Menu(), ChiaveIconaProgetto, VoceConSpunta); }

// Passes two checks before showing anything: the general one for expert results, then whether the
// report is available. Either one failing ends the command without touching the windows.
void FinestraProgetto::RisultatiEsperto() {
  if (!ControlliRisultatiEsperto(s_)) return;
  // Without a chart file the notice comes first; the report is looked for all the same.
  LeggiGraficoEsperto(s_);
  if (!RisultatiEspertoDisponibili(s_)) return;
  if (QWidget* sotto = parentWidget(); sotto && sotto->isMinimized()) sotto->showNormal();
  principale_.MostraRelazione();
}

void FinestraProgetto::GraficoEsperto() {
  if (ControlliRisultatiEsperto(s_)) MostraGraficoEsperto(&principale_, s_);
}

namespace {

// The automatic series drives the program's drawing windows.
class FinestreDesktop : public FinestreImmagini {
 public:
  explicit FinestreDesktop(FinestraPrincipale& p) : p_(p) {}
  // Brings the window forward and then records it as the active drawing window, so the recorded
  // state has the last word over anything that activation changes in it.
  void Attiva(Sessione&, StatoDisegno& d, int16_t finestra) override {
    p_.MostraFinestra(finestra);
    d.FinestraGraficaAttiva = finestra;
  }
  void Ridisegna(Sessione& s, StatoDisegno& d, int16_t finestra) override { RidisegnaFinestraImmagini(s, d, finestra); }

 private:
  // A borrowed reference: the adapter must not outlive the main window. It is created on the stack
  // for a single run.
  FinestraPrincipale& p_;
};

}  // namespace

// The adapter is a local object passed by reference, so it serves only while the generation call
// is running.
void FinestraProgetto::GenerazioneImmagini() {
  FinestreDesktop finestre(principale_);
  GeneraImmaginiAutomatiche(s_, principale_.Disegno(), finestre);
}

void FinestraProgetto::DisegnoEsperto() {
  if (!ControlliDisegnoEsperto(s_)) return;
  // The drawing window in use shows the interventions.
  StatoDisegno& d = principale_.Disegno();
  // Anything other than the 3D window counts as 2D, so a session in which no drawing window has
  // been active yet still gets a valid target.
  const int16_t finestra = d.FinestraGraficaAttiva == kFinestra3D ? kFinestra3D : kFinestra2D;
  d.FinestraGraficaAttiva = finestra;
  // TipoFinestra gives access to the stored view type, so this assignment changes the session. It
  // has to come before AggiornaVista, which brings the view up to date from that state.
  TipoFinestra(s_, finestra) = 86;
  AggiornaVista(s_, d);
}

// Shows the toolbar settings in a dialog and, if confirmed, applies them with as much rearranging
// as the outcome calls for. Cancelling returns before the current settings are touched.
void FinestraProgetto::BarreDegliStrumenti() {
  auto* cornice = new DialogoBarre(principale_.StatoBarre().Impostazioni);
  ParametriDialogo p;
  p.titolo = QStringLiteral(" Barre degli Strumenti");
  p.icona = IconaImmagine(177);
  // The frame's size, wider where this screen's font needs it so no caption is cut.
  const double tpp = TwipsPerPixel(this);
  // The size hint comes in pixels and is converted before comparing. At 15 twips to the pixel,
  // 5892 twips are about 393 pixels, so a hint of 420 pixels (6300 twips) wins and widens the
  // frame.
  p.larghezza = std::max(5892, static_cast<int>(Twips(cornice->sizeHint().width(), tpp)));
  p.altezza = std::max(2772, static_cast<int>(Twips(cornice->sizeHint().height(), tpp)));
  p.ridimensionabile = true;
  p.altezzaMinima = s_.Finestre().Area.AltezzaMinimaFinestre;
  DialogoOspite ospite(&principale_, cornice, p);
  if (!ospite.Esegui()) return;
  ImpostazioniBarre& attuali = principale_.StatoBarre().Impostazioni;
  // Works on the live settings through a reference and reads the choice from the frame after the
  // dialog has ended, so the frame must still exist here.
  const EsitoSceltaBarre esito = ApplicaSceltaBarre(attuali, cornice->Scelta());
  // A BarreMisurate flag that is already set is enough to take the full path, even if the choice
  // itself changed neither the bars nor their measures.
  if (esito.Cambiate || esito.Misurate || s_.Finestre().Area.BarreMisurate) {
    s_.Finestre().Area.BarreMisurate = true;
    // The steps build on one another: the work area is measured with the new bars, the standard
    // places of windows 1 to 17 are worked out from it, and only then are windows and bars moved.
    // Showing the project window last leaves it active after Disponi has opened the drawing
    // windows.
    principale_.MisuraAreaLavoro(false);
    for (int n = 1; n <= 17; ++n) ImpostaPosizioneStandard(s_, n);
    principale_.Disponi(0);
    principale_.PosizionaBarreStrumenti();
    principale_.AggiornaBarreStrumenti();
    principale_.MostraFinestra(kNumero);
  } else if (esito.Pulsanti) {
    // Only the choice of buttons changed, so the bars are refreshed and no window moves.
    principale_.AggiornaBarreStrumenti();
  }
}

// Serves two kinds of object: the box for the number of floors, with its own keyboard rules, and
// the bar's buttons, whose hint goes to the status bar. Returning true swallows the event;
// everything else goes on to the base class.
bool FinestraProgetto::eventFilter(QObject* oggetto, QEvent* evento) {
  if (oggetto == piani_) {
    if (evento->type() == QEvent::FocusIn) {
      // Deferred to the next turn of the event loop, because the mouse press that gives the focus
      // would place the cursor afterwards and clear the selection. With the box as context, the
      // call is dropped if the box is destroyed first.
      QTimer::singleShot(0, piani_, [this] { piani_->selectAll(); });
    } else if (evento->type() == QEvent::FocusOut) {
      // Leaving the box without Enter discards what was typed.
      piani_->setText(QString::number(s_.modello.Edificio.NumPiani));
    } else if (evento->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(evento);
      // Takes both the main Enter key and the one on the keypad, and consumes the event so that
      // the box does not process it again.
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        ApplicaNumeroPiani();
        return true;
      }
      // Brings back the last number shown from the model and selects it, so typing replaces it at
      // once.
      if (k->key() == Qt::Key_Escape) {
        piani_->setText(QString::fromStdString(testoPiani_));
        piani_->selectAll();
        return true;
      }
      const QString testo = k->text();
      // Lets in at most two ASCII digits. With "12" in the box a typed 3 is refused, unless some
      // text is selected and would be replaced. Digits of other scripts pass isDigit but are
      // stopped by the test against 127. Keys without a printable character, such as Backspace,
      // skip this test and work as usual.
      if (testo.size() == 1 && testo[0].isPrint())
        return !testo[0].isDigit() || testo[0].unicode() > 127 || (piani_->text().size() >= 2 && !piani_->hasSelectedText());
    }
    return FinestraFiglia::eventFilter(oggetto, evento);
  }
  if (evento->type() == QEvent::Enter) {
    const QString testo = oggetto->property("rasolt_suggerimento").toString();
    auto* w = qobject_cast<QWidget*>(oggetto);
    // A disabled button, or an object without the property, writes a single blank and so clears
    // the hint left by the previous button.
    if (testo.isEmpty() || (w && !w->isEnabled())) s_.UI().BarraDiStato(" ", 0, 15, false);
    else if (!testo.isEmpty()) s_.UI().BarraDiStato(" " + testo.toStdString() + " ", 0, 15, false);
  }
  return FinestraFiglia::eventFilter(oggetto, evento);
}

// Lists the toolbar buttons that apply while this window is active, one set per bar.
InsiemiAbilitati FinestraProgetto::Abilitati() const {
  InsiemiAbilitati a;
  // Both ends are included: da(a.Standard, 5, 14) adds the ten numbers from 5 to 14. Numbers
  // outside the ranges, such as 15 to 17, stay out of the set.
  const auto da = [](std::vector<int>& v, int primo, int ultimo) {
    for (int i = primo; i <= ultimo; ++i) v.push_back(i);
  };
  da(a.Standard, 5, 14);
  da(a.Standard, 18, 22);
  a.Standard.push_back(24);
  da(a.Standard, 31, 40);
  a.Modifica = {4, 6, 7};
  da(a.GestioneFinestre, 2, 3);
  da(a.GestioneFinestre, 5, 11);
  da(a.GestioneFinestre, 13, 19);
  a.Varie = {11, 12, 13};
  return a;
}

// Makes this the data window in force, reloads comment and building data from the model, and
// closes the six data and table windows. Activating the project window therefore always ends
// editing in those windows.
void FinestraProgetto::Attivata() {
  principale_.ImpostaFinestraDatiAttiva(kNumero);
  MostraCommento(s_.modello.CommentoProgetto);
  MostraDatiEdificio();
  for (int n : {FinPiani, FinPareti, FinFondazioni, FinSolai, FinTabMat, FinTabSol}) principale_.ChiudiFinestra(n);
}

// Brings the windows in line after undo or redo has replaced the building. The order counts: the
// grids are invalidated and the floors reset before any window is shown, and the project window
// comes last so that it ends up active.
void FinestraProgetto::AnnullaRipristinaEdificio() {
  s_.GrigliaParetiValida = false;
  s_.GrigliaFondazioniValida = false;
  s_.GrigliaSolaiValida = false;
  principale_.RisistemaChild();
  // Back to floor 1, since the floor shown before may not exist in the restored building. Set
  // before the drawing windows are brought forward, so they already find the new floor.
  s_.PianoGrafica2D = 1;
  s_.PianoGrafica3D = 1;
  for (int n : {int(FinGrafica3D), int(FinGrafica2D)}) principale_.MostraFinestra(n);
  ControllaDisegnoEdificio(s_);
  CambiaProgetto(s_, true, true);
  principale_.MostraFinestra(kNumero);
}

// Searches the entries directly inside each menu, submenus excluded, and returns the first match
// or null. Names therefore have to be unique across all the menus.
QAction* FinestraProgetto::Azione(const QString& nome) const {
  for (QMenu* m : Menu())
    for (QAction* a : m->actions())
      if (a->objectName() == nome) return a;
  return nullptr;
}

// Hidden entries are listed too when they are disabled, such as the documents in kVociNascoste.
// Separators are left out, named or not.
QStringList FinestraProgetto::VociDisabilitate() const {
  QStringList voci;
  for (QMenu* m : Menu())
    for (QAction* a : m->actions())
      if (!a->isSeparator() && !a->isEnabled()) voci << a->objectName();
  return voci;
}

// The common frame around a command. The refresh at the end runs after success and after a
// reported error alike, because a command that failed halfway may already have changed the
// session. MostraDatiEdificio also overwrites a floor number typed but not confirmed.
void FinestraProgetto::Esegui(const std::function<void()>& comando) {
  try {
    comando();
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s_, e);
  } catch (const std::bad_alloc&) {
    MostraErroreRunTime(s_, ErroreRunTime(ErrMemoria));
  } catch (const std::exception& e) {
    MostraErroreRunTime(s_, ErroreRunTime(ErrChiamataNonValida, e.what()));
  }
  AggiornaMenuRecenti();
  MostraDatiEdificio();
  principale_.AggiornaSegnoModifica();
}

// Rebuilds the recent entries from scratch after each command, because every entry opens its
// project by position and the positions shift when the list changes.
void FinestraProgetto::AggiornaMenuRecenti() {
  for (QAction* a : recenti_) {
    menuFile_->removeAction(a);
    // Deleted later, not now: this method also runs at the end of a click on one of these very
    // entries, while that action is still sending its signal.
    a->deleteLater();
  }
  recenti_.clear();
  const int n = s_.ProgettiRecenti.Conteggio();
  // The list counts from 1, and so do the captions: the first entry starts with 1, which is also
  // its keyboard mnemonic. The names continue from mnuFileArray0, the separator.
  for (int i = 1; i <= n; ++i) {
    auto* a = new QAction(QStringLiteral("&%1 %2").arg(i).arg(Q(s_.ProgettiRecenti(i))), menuFile_);
    a->setObjectName(QStringLiteral("mnuFileArray%1").arg(i));
    connect(a, &QAction::triggered, this, [this, i] { Esegui([this, i] { ApriProgettoRecente(s_, i); }); });
    // Inserting each entry before the same fixed separator keeps them in the order 1, 2, 3.
    menuFile_->insertAction(fineRecenti_, a);
    recenti_.append(a);
  }
  separatoreRecenti_->setVisible(n > 0);
}

// The signals are blocked so that loading a comment does not count as an edit and mark the project
// modified. The line ends are the reverse of the conversion in the constructor: \r\n in the model,
// \n in the editor.
void FinestraProgetto::MostraCommento(std::string_view commento) {
  const QSignalBlocker blocco(commento_);
  commento_->setPlainText(Q(commento).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The start-up sequence: settings and recent list first, then the choice and loading of the
// project, then the layout. The busy pointer is held by a local object and so lasts until the
// method returns.
void FinestraProgetto::CaricaAllAvvio(const std::string& rigaComando) {
  PuntatoreOccupato occupato;
  // setChecked does not emit triggered, so showing the saved setting does not write it back to the
  // settings.
  if (QAction* avvio = Azione(QStringLiteral("mnuOpzioniAvvio"))) avvio->setChecked(s_.AvvioRapido);
  if (s_.MenuGrafici) ImpostaMenuGrafici();
  CancellazioneIniziale(s_);
  // Emptied before reading, so entries already in the list are not kept beside those read.
  s_.ProgettiRecenti.Svuota();
  LeggiProgettiRecenti(s_);
  AggiornaMenuRecenti();
  RicavaZonaDati(s_);
  const bool anonimo = ScegliProgettoAvvio(s_, rigaComando);
  CaricaProgettoAvvio(s_, anonimo);
  // Refreshed a second time because loading the start-up project may have changed the recent list.
  // These calls do by hand what Esegui does after a command, as this method does not run inside
  // it.
  AggiornaMenuRecenti();
  MostraDatiEdificio();
  principale_.AggiornaSegnoModifica();
  logo_.start();
  // The area is measured before anything is placed. The navigator, if it is recorded as open,
  // comes back before Disponi so that the arrangement finds it in place.
  s_.Finestre().Area.BarreMisurate = true;
  principale_.MisuraAreaLavoro(false);
  if (s_.Finestre().StatiFinestre(FinNavigatore).Aperta) principale_.MostraFinestra(FinNavigatore);
  principale_.Disponi(0);
}

// Chooses among three endings: a DXF conversion run shows nothing and behaves as a quick start for
// this session, a quick start shows only the logo, and a normal start shows the logo, the hint and
// then the tutorial.
void FinestraProgetto::MostraSuggerimento() {
  if (s_.ModalitaConversioneDxf) {
    // Changes the session only; nothing is written to the settings here.
    s_.AvvioRapido = true;
    return;
  }
  if (s_.AvvioRapido) {
    MostraLogo(&principale_, s_, 1, 0.1);
    return;
  }
  MostraLogo(&principale_, s_, 1, 1);
  s_.UI().Messaggio(kSuggerimento, Stile::OK + Stile::Informazione, " Suggerimento");
  ApriManuale(s_, apri_, "Tutorial2011");
}

// Places every child by hand, with no layout object, so a new field needs its own lines here.
// Margins are given in twips and converted for this screen; the small gaps are in pixels.
void FinestraProgetto::resizeEvent(QResizeEvent* evento) {
  FinestraFiglia::resizeEvent(evento);
  const double tpp = TwipsPerPixel(this);
  // The box follows the window's outer size, as the sub-window shows it.
  const QSize esterno = parentWidget() ? parentWidget()->size() : size();
  // At 15 twips to the pixel the 4160 margin is about 277 pixels, so an outer width of 800 gives a
  // box of about 523. In a very narrow window the difference could turn negative, and the minimum
  // takes over.
  const int larghezza = std::max(Pixel(kLarghezzaMinimaCommento, tpp), esterno.width() - Pixel(kMargineLarghezzaCommento, tpp));
  const int altezza = std::max(Pixel(kAltezzaMinimaCommento, tpp), esterno.height() - Pixel(kMargineAltezzaCommento, tpp));
  // The window's own bar runs along its top; the box starts below it.
  const int sopra = barra_ ? barra_->sizeHint().height() : 0;
  if (barra_) barra_->setGeometry(0, 0, width(), sopra);
  // The building data in the band left of the comment box.
  const int x = Pixel(kMargineDati, tpp);
  const int l = Pixel(kLarghezzaDati, tpp);
  int y = sopra + Pixel(kSopraCommento, tpp);
  // One row height fits both the radio buttons and the edit box. These widgets are used without a
  // null check, so CostruisciDatiEdificio must have run before the first resize arrives.
  const int riga = std::max(nuovo_->sizeHint().height(), piani_->sizeHint().height());
  esistente_->setGeometry(x, y, l / 2, riga);
  nuovo_->setGeometry(x + l / 2, y, l / 2, riga);
  y += riga + 2;
  // Room for three digits plus 16 pixels for frame and padding, although the box accepts two
  // digits from the keyboard.
  const int casella = piani_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16;
  // The label ends 4 pixels before the edit box, which is aligned to the right edge of the band.
  etichettaPiani_->setGeometry(x, y, l - casella - 4, riga);
  piani_->setGeometry(x + l - casella, y, casella, riga);
  y += riga;
  confermaPiani_->setGeometry(x, y, l, riga - 4);
  y += riga;
  tipo_->setGeometry(x, y, l, riga + 4);
  // The bar's height is taken off only here, after the first limit, so the minimum height has to
  // be applied a second time.
  commento_->setGeometry(Pixel(kSinistraCommento, tpp), sopra + Pixel(kSopraCommento, tpp), larghezza,
                         std::max(Pixel(kAltezzaMinimaCommento, tpp), altezza - sopra));
}

// Creates the fields without placing them; resizeEvent does that. The two radio buttons exclude
// each other because they share this window as parent.
void FinestraProgetto::CostruisciDatiEdificio() {
  esistente_ = new QRadioButton(QStringLiteral("Esistente"), this);
  esistente_->setObjectName(QStringLiteral("optEdificio0"));
  nuovo_ = new QRadioButton(QStringLiteral("Nuovo"), this);
  nuovo_->setObjectName(QStringLiteral("optEdificio1"));
  // Set before the signals are connected, so this first choice does not run the command that
  // changes the building type.
  esistente_->setChecked(true);
  etichettaPiani_ = new QLabel(QStringLiteral("N° di piani ="), this);
  etichettaPiani_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  piani_ = new QLineEdit(this);
  piani_->setObjectName(QStringLiteral("txtNpiani"));
  piani_->setAlignment(Qt::AlignRight);
  piani_->installEventFilter(this);
  confermaPiani_ = new QLabel(QStringLiteral("( confermare con INVIO )"), this);
  confermaPiani_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  tipo_ = new QLabel(this);
  tipo_->setObjectName(QStringLiteral("lblTipoEdificio"));
  tipo_->setAlignment(Qt::AlignCenter);
  tipo_->setWordWrap(true);
  tipo_->setAutoFillBackground(true);
  tipo_->setFrameShape(QFrame::Panel);
  tipo_->setFrameShadow(QFrame::Sunken);
  // One click makes both buttons emit toggled: choosing Nuovo sends true from nuovo_ and false
  // from esistente_, and only the first gets past the test. A choice equal to the model's is
  // ignored too. If the change is refused, the refresh in Esegui sets the buttons back to the
  // model's type.
  const auto scelta = [this](bool nuovo) {
    return [this, nuovo](bool acceso) {
      if (!acceso || s_.modello.Edificio.Nuovo == nuovo) return;
      Esegui([this, nuovo] {
        if (CambiaTipoEdificio(s_, nuovo)) MostraFinestreGrafiche();
      });
    };
  };
  connect(nuovo_, &QRadioButton::toggled, this, scelta(true));
  connect(esistente_, &QRadioButton::toggled, this, scelta(false));
}

// Copies from the model to the fields and never the other way, discarding a number typed but not
// confirmed.
void FinestraProgetto::MostraDatiEdificio() {
  {
    // Both buttons are blocked, since checking one unchecks the other and each would otherwise
    // announce it as a user's choice.
    const QSignalBlocker a(nuovo_), b(esistente_);
    (s_.modello.Edificio.Nuovo ? nuovo_ : esistente_)->setChecked(true);
  }
  // Kept as text besides the box's content, so that Escape and a refused entry have a value to
  // return to.
  testoPiani_ = std::to_string(s_.modello.Edificio.NumPiani);
  piani_->setText(QString::fromStdString(testoPiani_));
  TipoEdificio();
}

void FinestraProgetto::TipoEdificio() {
  // The qualification is needed: inside this method the bare name would find the member itself and
  // not the function that works out text and colour.
  const EtichettaTipoEdificio e = rasolt::TipoEdificio(s_);
  tipo_->setText(QString::fromStdString(e.Testo));
  QPalette p = tipo_->palette();
  // The colour shows because the label was created with autoFillBackground on.
  p.setColor(QPalette::Window, ColoreQt(e.Colore));
  tipo_->setPalette(p);
}

// Runs when Enter is pressed in the box. The drawing windows and the type label are updated only
// if the model accepted the number.
void FinestraProgetto::ApplicaNumeroPiani() {
  Esegui([this] {
    if (rasolt::ApplicaNumeroPiani(s_, piani_->text().toStdString()) == EsitoNumeroPiani::Applicato) {
      testoPiani_ = std::to_string(s_.modello.Edificio.NumPiani);
      MostraFinestreGrafiche();
      TipoEdificio();
    }
  });
  // Done whatever the outcome. Esegui has just reread testoPiani_ from the model, so a refused
  // number gives way to the one in force. The focus is taken back because showing the drawing
  // windows may have moved it.
  piani_->setText(QString::fromStdString(testoPiani_));
  piani_->setFocus();
  piani_->selectAll();
}

// The order decides who is active at the end: the project window is shown last, so the user can go
// on typing here.
void FinestraProgetto::MostraFinestreGrafiche() {
  for (int n : {int(FinGrafica3D), int(FinGrafica2D)}) principale_.MostraFinestra(n);
  principale_.MostraFinestra(kNumero);
}

// Binds the analysis, printing and parameter commands twice, as procedures for other windows and
// as menu entries. Shared lambdas keep the two routes doing the same work.
void FinestraProgetto::CollegaComandi() {
  const auto stampa = [this] { Stampa(s_, FinestraStampaQt::Finestra(&principale_)); };
  const auto parametri = [this] { ImpostaParametriCalcolo(s_, FinestraParametriQt::Finestra(&principale_)); };
  const auto elenco = [this] {
    const std::string percorso = MostraElencoAllineamenti(s_);
    // An empty path means there is no list to show, so the viewer is not opened.
    if (!percorso.empty()) MostraFileNelVisore(s_, percorso, kTitoloElencoAllineamenti);
  };
  // The expert system's run offers its results command when it has chosen something.
  const auto esperto = [this] { EseguiAnalisiEsperto(s_, [this](Sessione&) { RisultatiEsperto(); }); };
  const std::pair<const char*, std::function<void()>> comandi[] = {
      {"EseguiCheckUp", [this] { EseguiCheckUp(s_); }},
      {"EseguiStatica", [this] { EseguiStatica(s_); }},
      {"EseguiSismica", [this] { EseguiSismica(s_); }},
      {"StampaSuFile", stampa},
      {"MostraRapportoElaborazione", [this] { MostraRapportoElaborazione(s_); }},
      {"ImpostaParametriCalcolo", parametri},
      {"MostraElencoAllineamenti", elenco},
      {"mnuEspertoAnalisi_Click", esperto},
  };
  // Each procedure keeps its own copy of the command, because the array exists only until this
  // method returns. The integer argument is not used.
  for (const auto& [nome, comando] : comandi) RegistraProcedura(nome, [this, comando](int) { Esegui(comando); });
  // Registered without Esegui: it only repaints the label from the session and changes no data.
  RegistraProcedura("TipoEdificio", [this](int) { TipoEdificio(); });

  const auto collega = [this](const char* nome, std::function<void()> azione) {
    QAction* a = Azione(QString::fromUtf8(nome));
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, [this, azione = std::move(azione)] { Esegui(azione); });
  };
  collega("mnuEseguiCheckUp", [this] { EseguiCheckUp(s_); });
  collega("mnuEseguiStatica", [this] { EseguiStatica(s_); });
  collega("mnuEseguiSismica", [this] { EseguiSismica(s_); });
  collega("mnuEspertoAnalisi", esperto);
  collega("mnuEseguiRapporto", [this] { MostraRapportoElaborazione(s_); });
  collega("mnuEseguiParametri", parametri);
  // Unlike the commands above, this entry and some of those below have no shared lambda because
  // they are reached here from the menu alone.
  collega("mnuEseguiParametriStandard", [this] { ParametriCalcoloStandard(s_); });
  collega("mnuEseguiCambiaSistemaMisura", [this] { CambiaSistemaMisura(s_); });
  collega("mnuFileStampa", stampa);
  collega("mnuFileStampaParametriStandard", [this] { ParametriStampaStandard(s_); });
  collega("mnuEseguiImportaPareti", [this] { ImportaDallEsterno(s_, true); });
  collega("mnuEseguiImportaFondazioni", [this] { ImportaDallEsterno(s_, false); });

  // The run switches: a tick each, not saved, each program start as the window starts.
  const std::pair<const char*, bool Sessione::*> interruttori[] = {
      {"mnuEseguiPausa", &Sessione::PausaFasi},
      {"mnuEseguiNonMessaggi", &Sessione::NonMostrareMessaggi},
      {"mnuEseguiRapportoAutomatico", &Sessione::RapportoAutomatico},
      {"mnuFileRipetiStampa", &Sessione::RipetiStampa},
      {"mnuFileMostraStampa", &Sessione::MostraRelazione},
      {"mnuEseguiInvariata", &Sessione::NumerazioneInvariata},
  };
  for (const auto& [nome, campo] : interruttori) {
    QAction* a = Azione(QString::fromUtf8(nome));
    a->setEnabled(true);
    // The tick from the menu table is the source of the starting value and replaces whatever the
    // session held: the automatic report and the unchanged numbering start on, the other four off.
    s_.*campo = a->isChecked();
    // Connected to toggled and not to triggered, so the session also follows a tick changed by
    // code.
    connect(a, &QAction::toggled, this, [this, campo = campo](bool spuntata) { s_.*campo = spuntata; });
  }
}

}  // namespace rasolt
