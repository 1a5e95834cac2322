#include "shell/finestra_progetto.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <algorithm>
#include <exception>
#include <new>

#include "model/archivio_progetto.h"
#include "model/comando_apri.h"
#include "model/comando_nuovo.h"
#include "model/comando_salva.h"
#include "model/impostazioni.h"
#include "model/messaggi.h"
#include "model/progetti_recenti.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/qt/puntatore.h"
#include "platform/qt/twips.h"
#include "platform/servizi_ui.h"
#include "shell/avvio.h"
#include "shell/disposizione.h"
#include "shell/finestra_principale.h"

namespace rasolt {

namespace {

QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// The comment box: the window less these margins (twips), never smaller than the minimum.
constexpr int kSinistraCommento = 3960;
constexpr int kSopraCommento = 60;
constexpr int kMargineLarghezzaCommento = 4160;
constexpr int kMargineAltezzaCommento = 860;
constexpr int kLarghezzaMinimaCommento = 144;
constexpr int kAltezzaMinimaCommento = 288;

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

FinestraProgetto::FinestraProgetto(FinestraPrincipale& principale)
    : FinestraFiglia(kNumero), principale_(principale), s_(principale.S()), commento_(new QPlainTextEdit(this)) {
  setWindowTitle(QStringLiteral(" Dati Progetto"));
  ImpostaChiudibile(false);
  commento_->setObjectName(QStringLiteral("txtCommento"));
  commento_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(commento_, &QPlainTextEdit::textChanged, this, [this] {
    // A comment edit marks the project modified; it takes no undo snapshot and leaves the
    // results valid.
    const std::string testo = commento_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
    if (testo == s_.modello.CommentoProgetto) return;
    s_.modello.CommentoProgetto = testo;
    s_.ProgettoModificato = true;
    principale_.AggiornaSegnoModifica();
  });
  CostruisciMenu();
  logo_.setSingleShot(true);
  logo_.setInterval(1);
  connect(&logo_, &QTimer::timeout, this, &FinestraProgetto::MostraSuggerimento);
}

QMenu* FinestraProgetto::NuovoMenu(const char* titolo) {
  auto* m = new QMenu(QString::fromUtf8(titolo), this);
  AggiungiMenu(m);
  return m;
}

QAction* FinestraProgetto::Voce(QMenu* menu, const char* nome, const char* testo, QKeySequence tasto) {
  QAction* a = menu->addAction(QString::fromUtf8(testo));
  a->setObjectName(QString::fromUtf8(nome));
  if (!tasto.isEmpty()) a->setShortcut(tasto);
  a->setEnabled(false);
  return a;
}

QAction* FinestraProgetto::VoceComando(QMenu* menu, const char* nome, const char* testo, Comando comando,
                                       QKeySequence tasto) {
  QAction* a = Voce(menu, nome, testo, tasto);
  a->setEnabled(true);
  connect(a, &QAction::triggered, this, [this, comando] { Esegui([this, comando] { comando(s_); }); });
  return a;
}

QAction* FinestraProgetto::VoceFinestra(QMenu* menu, const char* nome, const char* testo, int finestra,
                                        QKeySequence tasto) {
  QAction* a = Voce(menu, nome, testo, tasto);
  a->setEnabled(principale_.Registrata(finestra));
  connect(a, &QAction::triggered, this, [this, finestra] {
    if (QWidget* sotto = parentWidget(); sotto && sotto->isMinimized()) sotto->showNormal();
    principale_.MostraFinestra(finestra);
  });
  return a;
}

void FinestraProgetto::CostruisciMenu() {
  QMenu* file = menuFile_ = NuovoMenu("&File");
  VoceComando(file, "mnuFileNuovo", "&Nuovo progetto", NuovoFile);
  VoceComando(file, "mnuFileApri", "&Apri progetto...", AperturaFile);
  VoceComando(file, "mnuFileSalva", "&Salva progetto", [](Sessione& s) { SalvataggioFile(s); },
              QKeySequence(Qt::SHIFT | Qt::Key_F12));
  VoceComando(file, "mnuFileSalvaConNome", "Salva progetto &con nome...", SalvataggioConNome);
  VoceComando(file, "mnuFileSalvaZip", "Salva progetto in &formato compresso",
              [](Sessione& s) { SalvaProgettoCompresso(s); });
  VoceComando(file, "mnuFileRimuovi", "Rimu&ovi progetto", RimuoviProgetto);
  VoceComando(file, "mnuFileImposta", "&Imposta come progetto di Avvio", ImpostaProgettoAvvio);
  file->addSeparator();
  Voce(file, "mnuFileStampa", "S&tampa...");
  Voce(file, "mnuFileRipetiStampa", "Ripeti Stampa")->setCheckable(true);
  Voce(file, "mnuFileMostraStampa", "Mostra Relazione di &Calcolo")->setCheckable(true);
  Voce(file, "mnuFileStampaParametriStandard", "Parametri di Stampa Standard");
  file->addSeparator();
  Voce(file, "mnuFileElaboraRTF", "Documenti RTF...");
  Voce(file, "mnuFileElaboraBMP", "Immagini BMP...");
  Voce(file, "mnuFileElaboraDXF", "Disegni DXF...");
  separatoreRecenti_ = file->addSeparator();
  separatoreRecenti_->setObjectName(QStringLiteral("mnuFileArray0"));
  separatoreRecenti_->setVisible(false);
  esci_ = file->addSeparator();
  QAction* esci = Voce(file, "mnuFileEsci", "&Esci", QKeySequence(Qt::CTRL | Qt::Key_Q));
  esci->setEnabled(true);
  connect(esci, &QAction::triggered, this, [this] { Esegui([this] { principale_.Esci(false); }); });

  QMenu* esegui = NuovoMenu("Ese&gui");
  Voce(esegui, "mnuEseguiCheckUp", "Chec&k-up Dati", QKeySequence(Qt::CTRL | Qt::Key_K));
  Voce(esegui, "mnuEseguiStatica", "Analisi &Statica", QKeySequence(Qt::Key_F7));
  Voce(esegui, "mnuEseguiSismica", "&Analisi Sismica", QKeySequence(Qt::Key_F8));
  Voce(esegui, "mnuEseguiPausa", ">   pause per visualizzazione fasi di analisi")->setCheckable(true);
  Voce(esegui, "mnuEseguiNonMessaggi", ">   non mostrare messaggi intermedi")->setCheckable(true);
  esegui->addSeparator();
  Voce(esegui, "mnuEseguiRapporto", "Mostra &Rapporto di Elaborazione");
  QAction* automatico = Voce(esegui, "mnuEseguiRapportoAutomatico", ">   automaticamente dopo l'&elaborazione");
  automatico->setCheckable(true);
  automatico->setChecked(true);
  esegui->addSeparator();
  Voce(esegui, "mnuEseguiParametri", "Parametri di &Calcolo...", QKeySequence(Qt::Key_F11));
  Voce(esegui, "mnuEseguiParametriStandard", "Parametri di Calcolo Standar&d");
  Voce(esegui, "mnuEseguiCambiaSistemaMisura", "Cambia &Sistema di Unità di misura");
  esegui->addSeparator();
  Voce(esegui, "mnuEseguiImportaPareti", "Importa pareti di Rasolt");
  Voce(esegui, "mnuEseguiImportaFondazioni", "Importa fondazioni di Rasolt");
  QAction* invariata = Voce(esegui, "mnuEseguiInvariata", ">   numerazione invariata per pareti e fondazioni importate");
  invariata->setCheckable(true);
  invariata->setChecked(true);
  Voce(esegui, "mnuEseguiExportDLV2D", "Esportazione verso Dalvin: &2D (Telai piani)");
  Voce(esegui, "mnuEseguiExportDLV3D", ">   &3D (Telaio spaziale)");

  QMenu* opzioni = NuovoMenu("&Opzioni");
  Voce(opzioni, "mnuOpzioniStrumenti", "&Barre degli Strumenti...");
  Voce(opzioni, "mnuOpzioniCalcolatrice", "&Calcolatrice...");
  Voce(opzioni, "mnuOpzioniGenerazione", "Genera&zione Automatica Immagini...");
  Voce(opzioni, "mnuOpzioniGalleria", "Finestra &Galleria");
  Voce(opzioni, "mnuOpzioniUndo", "Impostazioni per &Annulla / Ripristina...");
  QAction* avvio = Voce(opzioni, "mnuOpzioniAvvio", "A&vvio rapido");
  avvio->setCheckable(true);
  avvio->setEnabled(true);
  // The start-up hint sends the user here to switch it off: the setting is written at once.
  connect(avvio, &QAction::triggered, this, [this](bool attivo) {
    Esegui([this, attivo] {
      s_.AvvioRapido = attivo;
      ScriviImpostazioni(s_);
    });
  });

  QMenu* esperto = NuovoMenu("&Esperto");
  Voce(esperto, "mnuEspertoIntervG", "Proposte di Intervento: Parametri Globali");
  Voce(esperto, "mnuEspertoIntervP", "Proposte di Intervento: Pareti");
  Voce(esperto, "mnuEspertoAnalisi", "Esegui Analisi Sistema Esperto");
  Voce(esperto, "mnuEspertoRisultati", "Risultati Analisi Sistema Esperto");
  Voce(esperto, "mnuEspertoGrafico", "Grafico Risultati Analisi Sistema Esperto");
  Voce(esperto, "mnuEspertoDisegno", "Disegno Risultati Analisi Sistema Esperto");
  Voce(esperto, "mnuEspertoGuida", "Guida al Sistema Esperto");

  // The window shortcuts are the program's own and win over desktop habit: Ctrl+S shows the slabs.
  QMenu* finestra = NuovoMenu("Fi&nestra");
  VoceFinestra(finestra, "mnuFinestraPiani", "Pia&ni", FinPiani, QKeySequence(Qt::CTRL | Qt::Key_N));
  VoceFinestra(finestra, "mnuFinestraPareti", "&Pareti", FinPareti, QKeySequence(Qt::CTRL | Qt::Key_P));
  VoceFinestra(finestra, "mnuFinestraFondazioni", "&Fondazioni", FinFondazioni, QKeySequence(Qt::CTRL | Qt::Key_F));
  VoceFinestra(finestra, "mnuFinestraSolai", "&Solai", FinSolai, QKeySequence(Qt::CTRL | Qt::Key_S));
  VoceFinestra(finestra, "mnuFinestraTabellaMateriali", "&Tabella Materiali", FinTabMat,
               QKeySequence(Qt::CTRL | Qt::Key_T));
  VoceFinestra(finestra, "mnuFinestraTabellaSolai", "Tabella S&olai", FinTabSol, QKeySequence(Qt::CTRL | Qt::Key_O));
  VoceFinestra(finestra, "mnuFinestraGrafica2D", "Grafica &2D", FinGrafica2D, QKeySequence(Qt::CTRL | Qt::Key_F2));
  VoceFinestra(finestra, "mnuFinestraGrafica3D", "Grafica &3D", FinGrafica3D, QKeySequence(Qt::CTRL | Qt::Key_F3));
  VoceFinestra(finestra, "mnuFinestraRelazione", "&Relazione", FinRelazione, QKeySequence(Qt::CTRL | Qt::Key_R));
  finestra->addSeparator();
  QAction* sovrapponi = Voce(finestra, "mnuFinestraSovrapponi", "Sovrapponi");
  sovrapponi->setEnabled(true);
  connect(sovrapponi, &QAction::triggered, this, [this] { principale_.Sovrapponi(); });
  QAction* affianca = Voce(finestra, "mnuFinestraAffianca", "Affianca");
  affianca->setEnabled(true);
  connect(affianca, &QAction::triggered, this, [this] { principale_.Affianca(); });
  QAction* disponi = Voce(finestra, "mnuFinestraDisponi", "Disponi");
  disponi->setEnabled(true);
  connect(disponi, &QAction::triggered, this, [this] {
    principale_.Disponi(kNumero);
    for (int n : {FinGrafica2D, FinGrafica3D}) principale_.MostraFinestra(n);
    principale_.MostraFinestra(kNumero);
  });

  QMenu* manuali = NuovoMenu("Man&uali");
  Voce(manuali, "mnuManualiTutorial2011", "Tutorial per Rasolt-Dalvin");
  Voce(manuali, "mnuManualiProgettazione", ">   Rasolt (La Teoria)");
  Voce(manuali, "mnuManualiCompleto", ">   Manuale Completo (Manuale d'Uso + Esempi Applicativi)");
  Voce(manuali, "mnuManualiTutorial", ">   Tutorial per Rasolt e Dalvin", QKeySequence(Qt::Key_F1));

  QMenu* normativa = NuovoMenu("Normati&va");
  Voce(normativa, "mnuNormativaDM14012008", "D.M. 14.1.2008 (completo)");
  Voce(normativa, "mnuNormativaMuraturaDM", ">   Muratura (estratto)");
  Voce(normativa, "mnuNormativaSismicaDM", ">   Sismica (estratto)");
  Voce(normativa, "mnuNormativaCircolare", "Circolare 2.2.2009 (completa)");
  Voce(normativa, "mnuNormativaMuraturaSismicaCirc", ">   Muratura, Sismica (estratto)");
  Voce(normativa, "mnuNormativaMonumenti", "Linee Guida Patrimonio Culturale (Circ.26 2.12.2010)");
  Voce(normativa, "mnuNormativaFRP", "FRP: Linee Guida del 24.7.2009");
  Voce(normativa, "mnuNormativaAbruzzo", "Indirizzi di esecuzione per OPCM 3790 del 17.7.2009 (Abruzzo)");
  Voce(normativa, "mnuNormativaEmiliaRomagna", "Normativa Regionale: Emilia Romagna");
  Voce(normativa, "mnuNormativaDM16011996", "Norme precedenti: D.M. 16.1.1996 (Sismica)");
  Voce(normativa, "mnuNormativaDM20111987", ">   D.M. 20.11.1987 (Muratura)");
  Voce(normativa, "mnuNormativaCommentario", ">   Commentario al D.M. 16.1.1996");
  Voce(normativa, "mnuNormativaCriteriCalcolo", ">   Criteri di Calcolo per la Progettazione degli Interventi (L.61/98)");

  QMenu* guida = NuovoMenu("&?");
  Voce(guida, "mnuGuidaIniziare", "Per iniziare con Rasolt...");
  Voce(guida, "mnuGuidaInfoVANTOR", "Informazioni su VANTOR 2012...");
  Voce(guida, "mnuGuidaInformazioniSu", "Informazioni su  Rasolt...");
  Voce(guida, "mnuGuidaOS", "Informazioni su Windows...");
}

QAction* FinestraProgetto::Azione(const QString& nome) const {
  for (QMenu* m : Menu())
    for (QAction* a : m->actions())
      if (a->objectName() == nome) return a;
  return nullptr;
}

QStringList FinestraProgetto::VociDisabilitate() const {
  QStringList voci;
  for (QMenu* m : Menu())
    for (QAction* a : m->actions())
      if (!a->isSeparator() && !a->isEnabled()) voci << a->objectName();
  return voci;
}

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
  principale_.AggiornaSegnoModifica();
}

void FinestraProgetto::AggiornaMenuRecenti() {
  for (QAction* a : recenti_) {
    menuFile_->removeAction(a);
    a->deleteLater();
  }
  recenti_.clear();
  const int n = s_.ProgettiRecenti.Conteggio();
  for (int i = 1; i <= n; ++i) {
    auto* a = new QAction(QStringLiteral("&%1 %2").arg(i).arg(Q(s_.ProgettiRecenti(i))), menuFile_);
    a->setObjectName(QStringLiteral("mnuFileArray%1").arg(i));
    connect(a, &QAction::triggered, this, [this, i] { Esegui([this, i] { ApriProgettoRecente(s_, i); }); });
    menuFile_->insertAction(esci_, a);
    recenti_.append(a);
  }
  separatoreRecenti_->setVisible(n > 0);
}

void FinestraProgetto::MostraCommento(std::string_view commento) {
  const QSignalBlocker blocco(commento_);
  commento_->setPlainText(Q(commento).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void FinestraProgetto::CaricaAllAvvio(const std::string& rigaComando) {
  PuntatoreOccupato occupato;
  if (QAction* avvio = Azione(QStringLiteral("mnuOpzioniAvvio"))) avvio->setChecked(s_.AvvioRapido);
  CancellazioneIniziale(s_);
  s_.ProgettiRecenti.Svuota();
  LeggiProgettiRecenti(s_);
  AggiornaMenuRecenti();
  RicavaZonaDati(s_);
  const bool anonimo = ScegliProgettoAvvio(s_, rigaComando);
  CaricaProgettoAvvio(s_, anonimo);
  AggiornaMenuRecenti();
  principale_.AggiornaSegnoModifica();
  logo_.start();
  s_.Area.BarreMisurate = true;
  principale_.MisuraAreaLavoro(false);
  if (s_.StatiFinestre(FinNavigatore).Aperta) principale_.MostraFinestra(FinNavigatore);
  principale_.Disponi(0);
}

void FinestraProgetto::MostraSuggerimento() {
  if (ModalitaConversioneDxf(s_)) {
    s_.AvvioRapido = true;
    return;
  }
  if (!s_.AvvioRapido) s_.UI().Messaggio(kSuggerimento, Stile::OK + Stile::Informazione, " Suggerimento");
}

void FinestraProgetto::resizeEvent(QResizeEvent* evento) {
  FinestraFiglia::resizeEvent(evento);
  const double tpp = TwipsPerPixel(this);
  // The box follows the window's outer size, as the sub-window shows it.
  const QSize esterno = parentWidget() ? parentWidget()->size() : size();
  const int larghezza = std::max(Pixel(kLarghezzaMinimaCommento, tpp), esterno.width() - Pixel(kMargineLarghezzaCommento, tpp));
  const int altezza = std::max(Pixel(kAltezzaMinimaCommento, tpp), esterno.height() - Pixel(kMargineAltezzaCommento, tpp));
  commento_->setGeometry(Pixel(kSinistraCommento, tpp), Pixel(kSopraCommento, tpp), larghezza, altezza);
}

}  // namespace rasolt
