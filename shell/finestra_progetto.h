#pragma once
// The project window, window 1: loaded once at start-up, never closed by the user, it carries
// the project's menus (File with the recent projects, Esegui, Opzioni, Esperto, Finestra,
// Manuali, Normativa, ?) and the project comment. Its load cleans the working folder, reads the
// recent list, opens the start project with its saved results and lays out the windows.
#include <QTimer>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/finestra_figlia.h"
#include "shell/comandi/documenti.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QToolBar;

namespace rasolt {

class FinestraPrincipale;
class Sessione;

class FinestraProgetto : public FinestraFiglia {
 public:
  static constexpr int kNumero = 1;
  // The hint the start-up shows once, unless quick start is on.
  static const char* const kSuggerimento;

  explicit FinestraProgetto(FinestraPrincipale& principale);

  // The procedures the toolbars and the deferred commands reach in this window.
  static std::vector<std::string> Procedure();
  InsiemiAbilitati Abilitati() const override;
  // Activation: the data windows close, the deferred command (run by the main window) follows.
  void Attivata() override;
  // Undo and redo of the building, after the snapshot has been reloaded.
  void AnnullaRipristinaEdificio();
  QToolBar* BarraPropria() const { return barra_; }

  // The load at start: `rigaComando` is the project the command line names ("" for none);
  // `avvioRapido` shows no hint. Runs inside the main window's start-up.
  void CaricaAllAvvio(const std::string& rigaComando);
  void MostraCommento(std::string_view commento);
  // "Finestra &Galleria": the image gallery, when the projects folder holds a project.
  void FinestraGalleria();
  // The recent projects of the File menu as the session lists them.
  void AggiornaMenuRecenti();

  QPlainTextEdit* Commento() const { return commento_; }
  // The building data: the kind, the number of floors (applied by Enter), the kind label.
  QRadioButton* OpzioneNuovo() const { return nuovo_; }
  QRadioButton* OpzioneEsistente() const { return esistente_; }
  QLineEdit* NumeroPiani() const { return piani_; }
  QLabel* EtichettaTipo() const { return tipo_; }
  // The fields from the building record, as on every activation and after a load.
  void MostraDatiEdificio();
  void TipoEdificio();
  // A menu entry by its name ("mnuFileApri", "mnuFinestraSolai"), or null.
  QAction* Azione(const QString& nome) const;
  // The entries of the project window's menus that stay disabled because their window or command
  // is not part of the program yet.
  QStringList VociDisabilitate() const;
  // A button of the window's own bar by index, or null.
  QAction* PulsanteBarra(int indice) const;
  // Files are opened through `apri` (tests record them instead).
  void ImpostaApritore(ApriConProgramma apri) { apri_ = std::move(apri); }
  // With icon menus on: each item's picture and each check item's coloured mark, once at load.
  void ImpostaMenuGrafici();
  // The expert system's results report and chart.
  void RisultatiEsperto();
  void GraficoEsperto();
  void DisegnoEsperto();
  void GenerazioneImmagini();
  // "Esportazione verso Dalvin": the plane frames (2D) or the space frame, after the options.
  void EsportazioneDLV(bool piana);
  // "Barre degli Strumenti...": the toolbars dialog.
  void BarreDegliStrumenti();

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void CostruisciMenu();
  void CostruisciBarra();
  // Runs a project command of the menus, then brings the window in step with the project.
  void Esegui(const std::function<void()>& comando);
  void MostraSuggerimento();
  void CostruisciDatiEdificio();
  void CollegaComandi();
  void ApplicaNumeroPiani();
  void MostraFinestreGrafiche();

  FinestraPrincipale& principale_;
  Sessione& s_;
  QPlainTextEdit* commento_;
  QRadioButton* nuovo_ = nullptr;
  QRadioButton* esistente_ = nullptr;
  QLineEdit* piani_ = nullptr;
  QLabel* tipo_ = nullptr;
  QLabel* etichettaPiani_ = nullptr;
  QLabel* confermaPiani_ = nullptr;
  // The number of floors last accepted, as the box shows it.
  std::string testoPiani_;
  QToolBar* barra_ = nullptr;
  QMenu* menuFile_ = nullptr;
  QAction* separatoreRecenti_ = nullptr;
  QList<QAction*> recenti_;
  QAction* fineRecenti_ = nullptr;
  QTimer logo_;
  ApriConProgramma apri_;
  Calcolatrice calcolatrice_;
};

}  // namespace rasolt
