#include "shell/avvio_programma.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QWindow>
#include <QFontMetrics>
#include <QLocale>
#include <clocale>
#include <exception>
#include <ostream>

#include "analysis/statica/anomalie_dati.h"
#include "drawing/stato_disegno.h"
#include "exchange/conversione_dxf.h"
#include "exchange/esportazione_dlv.h"
#include "exchange/importazione.h"
#include "model/finestre.h"
#include "model/impostazioni.h"
#include "model/messaggi.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "model/stato_finestre.h"
#include "platform/blocco_istanza.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/qt/barra_stato.h"
#include "platform/qt/finestra_figlia.h"
#include "platform/qt/puntatore.h"
#include "platform/qt/servizi_ui_qt.h"
#include "shell/barre.h"
#include "shell/documenti_qt.h"
#include "shell/finestra_principale.h"
#include "shell/finestra_altezze_dxf.h"
#include "shell/finestra_anomalie.h"
#include "shell/anteprima_qt.h"
#include "shell/applicazione.h"
#include "shell/dialogo_file_qt.h"
#include "shell/finestra_navigatore.h"
#include "shell/finestra_progetto.h"
#include "shell/menu_finestra.h"
#include "report/ui/cornice_rapporto.h"
#include "report/ui/finestra_relazione_qt.h"
#include "report/ui/visore_testo_qt.h"
#include "shell/progetto.h"
#include "shell/splash.h"

namespace rasolt {

namespace {

constexpr int16_t kAltraIstanza = -266;
// How long the start waits for the main window to be shown, ms.
constexpr int kAttesaFinestra = 2000;
// The caption of the processing report (followed by the project and the mode).
constexpr std::string_view kTitoloRapporto = " Rapporto di Elaborazione";
// A text taller than this many pixels means the screen uses large fonts.
constexpr int kAltezzaCaratteriPiccoli = 16;

QString Q(const std::string& t) { return QString::fromStdString(t); }

// One step of the load: a step that fails on a file or its data is skipped and the next one runs.
template <class F>
void Passo(F&& f) {
  try {
    f();
  } catch (const ErroreRunTime&) {
  }
}

// What the smoke run prints once the program has started.
void StampaStato(FinestraPrincipale& principale, std::ostream& uscita) {
  QString titolo = principale.windowTitle();
  titolo.remove(QStringLiteral("[*]"));
  uscita << "TITOLO " << titolo.toStdString() << "\n";
  uscita << "STATO " << principale.Stato()->Contenuto().testo << "\n";
  for (FinestraFiglia* f : principale.FinestreAperte())
    uscita << "FINESTRA " << f->Numero() << " " << f->windowTitle().toStdString() << "\n";
  uscita.flush();
}

// The smoke run opens each registered data window through the entry of the project window's
// Finestra menu that its shortcut runs; false when one of them does not open.
bool ApriFinestreDati(FinestraPrincipale& principale, std::ostream& uscita) {
  auto* progetto = dynamic_cast<FinestraProgetto*>(principale.Finestra(FinestraProgetto::kNumero));
  if (!progetto) return true;
  static const std::pair<const char*, int> kFinestre[] = {
      {"mnuFinestraPiani", FinPiani},   {"mnuFinestraPareti", FinPareti},         {"mnuFinestraFondazioni", FinFondazioni},
      {"mnuFinestraSolai", FinSolai},   {"mnuFinestraTabellaMateriali", FinTabMat}, {"mnuFinestraTabellaSolai", FinTabSol}};
  bool tutte = true;
  for (const auto& [nome, numero] : kFinestre) {
    if (!principale.Registrata(numero)) continue;
    principale.MostraFinestra(FinestraProgetto::kNumero);
    QAction* voce = progetto->Azione(QString::fromUtf8(nome));
    if (voce && voce->isEnabled() && !voce->shortcut().isEmpty()) voce->trigger();
    QCoreApplication::processEvents();
    const FinestraFiglia* f = principale.FinestraAttiva();
    if (!f || f->Numero() != numero) {
      uscita << "FINESTRA " << numero << " NON APERTA\n";
      tutte = false;
    } else {
      // Opening a data window may close the one before: each is listed as it opens.
      uscita << "FINESTRA " << numero << " " << f->windowTitle().toStdString() << "\n";
    }
  }
  return tutte;
}

}  // namespace

void RegistraFinestreShell(FinestraPrincipale& principale) {
  principale.RegistraFinestra(
      FinestraProgetto::kNumero, [](FinestraPrincipale& p) -> FinestraFiglia* { return new FinestraProgetto(p); },
      FinestraProgetto::Procedure());
  principale.RegistraFinestra(
      FinestraNavigatore::kNumero, [](FinestraPrincipale& p) -> FinestraFiglia* { return new FinestraNavigatore(p); },
      FinestraNavigatore::Procedure());
  principale.RegistraFinestra(
      FinestraRelazioneQt::kNumero,
      [](FinestraPrincipale& p) -> FinestraFiglia* { return new FinestraRelazioneQt(p.S(), AmbienteRelazione(p)); },
      FinestraRelazioneQt::Procedure());
  principale.RegistraFinestra(
      VisoreTestoQt::kNumero,
      [](FinestraPrincipale& p) -> FinestraFiglia* { return new VisoreTestoQt(p.S(), AmbienteRelazione(p)); },
      VisoreTestoQt::Procedure());
  // A drawing opened as a new project asks its floor heights in the floor grid.
  CollegaImportazione(principale.S(), FinestraAltezzeDxf::Richiesta(&principale));
  // The file dialogs preview projects, texts and pictures, and hide the program's temporary files.
  principale.UI().ImpostaPreparaDialogoFile([](QFileDialog& d) {
    NascondiFileTemporanei(d);
    AggiungiAnteprima(d);
  });
  // The text window of the commands is the text viewer; the processing report has its frame and
  // the check-up's anomalies their dialog, which answers the questions that follow.
  principale.UI().ImpostaFinestraTesto(
      [&principale](std::string_view titolo, std::string_view testo) {
        if (titolo == kTitoloAnomalie) {
          FinestraAnomalie f(principale.S(), false, &principale);
          f.exec();
          principale.UI().RispostePreparate(kTitoloAnomalie, f.Risposte());
        } else if (titolo.rfind(kTitoloRapporto, 0) == 0) {
          CorniceRapportoQt::Mostra(principale.S(), &principale);
        } else {
          MostraFinestraTestoVario(principale, std::string(titolo), std::string(testo), false, true);
        }
      },
      [&principale] { principale.ChiudiFinestra(VisoreTestoQt::kNumero); });
  principale.UI().ImpostaFinestraFile([&principale](std::string_view titolo, const std::string& percorso) {
    MostraFinestraTestoVario(principale, std::string(titolo), percorso, true, true);
  });
}

void FissaSeparatoriNumerici() {
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
}

void CaricaFinestraPrincipale(FinestraPrincipale& principale, const std::string& progetto) {
  Sessione& s = principale.S();
  PuntatoreOccupato occupato;
  Passo([&principale] { principale.MisuraAreaLavoro(true); });
  ChiudiFinestreAvvio(s);
  s.GrigliaParetiValida = true;
  s.GrigliaFondazioniValida = true;
  s.GrigliaSolaiValida = true;
  s.AnnullaAttivo = true;
  Passo([&] { InizializzaGrafica(s, principale.Disegno()); });
  ImpostaValoriIniziali(s);
  LeggiFileBarre(s.PercorsoFiles, principale.StatoBarre());
  if (auto* finestra = dynamic_cast<FinestraProgetto*>(principale.MostraFinestra(FinestraProgetto::kNumero)))
    Passo([&] { finestra->CaricaAllAvvio(progetto); });
  Passo([&] { InizializzaGrafica(s, principale.Disegno()); });
  for (int grafica : {FinGrafica3D, FinGrafica2D}) principale.MostraFinestra(grafica);
  principale.AggiornaBarreStrumenti();
  principale.MostraFinestra(FinestraProgetto::kNumero);
}

bool ConversioneDxfAllAvvio(FinestraPrincipale& principale) {
  Sessione& s = principale.S();
  if (!ImpostaModalitaConversioneDxf(s)) return false;
  try {
    EseguiConversioneDxf(s, EsportazioneConversioneDxf);
  } catch (const ErroreRunTime& e) {
    MostraErroreRunTime(s, e);
    CancellaFile(s.PercorsoFiles + kFileConversioneDxf);
  } catch (...) {
    // Nothing was converted: the asking program must not find a name. The fault itself is for
    // the top-level handler to show.
    CancellaFile(s.PercorsoFiles + kFileConversioneDxf);
    throw;
  }
  principale.Esci(true);
  return true;
}

int EseguiProgramma(const ArgomentiAvvio& argomenti, const CollegamentiProgramma& collegamenti, std::ostream& uscita,
                    std::ostream& errori) {
  Cartelle cartelle;
  try {
    cartelle = PreparaCartelle(CartellaInstallazione(argomenti.home), CartellaDatiInstallati());
  } catch (const ErroreRunTime& e) {
    errori << "rasolt: " << e.what() << "\n";
    return 2;
  }
  if (!argomenti.smoke) {
    FinestraSplash splash(Q(cartelle.PercorsoFiles + "Spl2012.jpg"),
                          EsisteFile(cartelle.PercorsoFiles + kFileConversioneDxf));
    splash.Attendi();
  }

  ServiziUIQt ui(TestoVersione());
  // The smoke run never waits for a user: boxes take their default answer and are printed.
  ServiziUIScriptati risposte;
  if (argomenti.smoke) {
    ui.ImpostaSostituto(&risposte);
    ui.ImpostaPauseReali(false);
    risposte.SuEvento([&uscita](const EventoUI& e) { uscita << e.Riga() << "\n"; });
  }
  Sessione s(ui, cartelle);
  if (collegamenti.collegaSessione) collegamenti.collegaSessione(s);
  FinestraPrincipale principale(s, ui);
  CollegaGestoreErrori(principale);
  RegistraFinestreShell(principale);
  if (collegamenti.registraFinestre) collegamenti.registraFinestre(principale);

  std::optional<BloccoIstanza> blocco;
  {
    PuntatoreOccupato occupato;
    Passo([&s] { LeggiImpostazioni(s); });
    principale.LeggiImpostazioniBarre();
    principale.PosizionaBarreStrumenti();
    if (argomenti.smoke) s.AvvioRapido = true;
    s.Finestre().CaratteriPiccoli = QFontMetrics(QApplication::font()).height() <= kAltezzaCaratteriPiccoli;
    Passo([&s] { LeggiVersioneWindows(s); });
    ImpostaModalitaConversioneDxf(s);
    principale.showMaximized();
    // The work area is measured once the window manager has shown the window at its full size.
    QElapsedTimer attesa;
    attesa.start();
    while (attesa.elapsed() < kAttesaFinestra &&
           !(principale.windowHandle() && principale.windowHandle()->isExposed()))
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();

    try {
      blocco = BloccoIstanza::Prendi(s.PercorsoFiles + kFileBloccoIstanza);
    } catch (const ErroreRunTime& e) {
      s.TestoMessaggio = TestoBloccoNonDisponibile(e);
      MostraCodice(s, kCodiceTestoErrore);
      return 1;
    }
    if (!blocco) {
      s.CodiceMessaggio = kAltraIstanza;
      MostraMessaggio(s);
      return 1;
    }
    Passo([&s] {
      ScrittoreTesto marcatore(s.PercorsoFiles + kFileMarcatoreAvvio);
      marcatore.Chiudi();
    });
    s.UltimoCodiceMostrato = 0;
    CaricaFinestraPrincipale(principale, argomenti.progetto);
  }
  if (ConversioneDxfAllAvvio(principale)) {
    if (argomenti.smoke) uscita << "USCITA\n";
    return 0;
  }

  if (!argomenti.smoke) return QApplication::exec();
  QCoreApplication::processEvents();
  const bool finestreAperte = ApriFinestreDati(principale, uscita);
  StampaStato(principale, uscita);
  const bool senzaMessaggi = s.UltimoCodiceMostrato == 0 && finestreAperte;
  // Nothing the user did is lost here: a project modified by the start itself is not saved.
  if (s.ProgettoModificato) risposte.AggiungiRisposta("No");
  const bool uscito = principale.Esci(true);
  uscita << (uscito ? "USCITA" : "USCITA NON ESEGUITA") << "\n";
  return uscito && senzaMessaggi ? 0 : 1;
}

}  // namespace rasolt
