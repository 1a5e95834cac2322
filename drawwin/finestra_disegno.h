#pragma once
// What the 2D and 3D drawing windows share: the picture (y up) with the engine's surface
// attached while the window is open, the mouse tools and the animation, the side toolbar, the
// coordinates and "not activated" labels, the menus built from tables (icon keys and colour
// marks when icon menus are on), the procedures called by name, the layout, the colours of the
// background options, the redraw, and the order of activation, deactivation and resize. A window
// adds its menus, its tools and its own steps.
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QToolBar>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "drawing/stato_disegno.h"
#include "drawwin/animazione_finestra.h"
#include "drawwin/contesto_grafica.h"
#include "drawwin/immagine_disegno.h"
#include "drawwin/strumenti_pianta.h"
#include "platform/qt/finestra_figlia.h"

class QMenu;

namespace rasolt {

// One menu entry: its name, caption, shortcut, icon key (appended as "|#" & key with icon menus)
// and check state (-1 none, 0/1 a check item, 2/3 a check item off/on with a colour mark).
struct VoceGrafica {
  const char* nome;
  const char* didascalia;
  int tasto = 0;
  const char* chiave = "";
  int spunta = -1;
};

class FinestraDisegno : public FinestraFiglia {
 public:
  FinestraDisegno(int numero, ContestoGrafica contesto);
  ~FinestraDisegno() override;

  Sessione& S() { return c_.s; }
  StatoDisegno& D() { return *c_.disegno; }
  ImmagineDisegno& Immagine() { return *immagine_; }
  StrumentiPianta& Strumenti() { return *strumenti_; }
  AnimazioneFinestra& Animazioni() { return *animazione_; }
  QLabel* EtichettaCoordinate() const { return lblCoordinate_; }
  QLabel* EtichettaNonAttivata() const { return lblNonAttivata_; }
  // The menu entry of that name, or null.
  QAction* Azione(const QString& nome) const;

  // Makes this the current drawing window, clears its picture and redraws it (Show2D / Show3D).
  void Mostra();
  // The picture's colours from the background options (ColorePictureBox2D / 3D).
  void ColoriImmagine();
  // Lays out the toolbar, the picture and the coordinates label.
  void PosizionaControlli();
  // Clears the main window's status bar (black on light grey).
  void PulisciBarraDiStato();
  // The view refitted without drawing, then drawn (after a new size).
  void Riadatta();
  // Runs a command of the picture; a run-time error it raises is shown, not passed on.
  void Esegui(const std::function<void()>& comando);

  void Attivata() override;
  void Disattivata() override;
  InsiemiAbilitati Abilitati() const override;

  // Commands both windows share, on the window's own type and floor.
  void CopiaImmagine();
  void ConvertiScalaGrigi();
  // The floor menus enabled by the floor shown.
  void ControlloMenu();
  void SpostaPiano(int pulsante);
  // The legend of the drawing shown, when it has anything to explain; this window stays active.
  void Legenda();
  // The drawing-type dialog; an accepted type is drawn on the floor it belongs to.
  void ScegliTipoDisegno();
  // The drawing-parameter window (when `daScegliere`), then the picture in the new colours.
  void ScegliParametriDisegno(bool daScegliere);
  // The top menus other than "&File" and "&Animazione" enabled or not (off while an animation runs).
  void AbilitaMenu(bool abilita);
  // The ticks of the picture menu's tools from the drawing state.
  virtual void AggiornaMenuImmagine() = 0;

 protected:
  // What the mouse tools ask of any drawing window; the plan window adds its own answers.
  class AmbienteDisegno : public AmbienteStrumenti {
   public:
    explicit AmbienteDisegno(FinestraDisegno& f) : f_(f) {}
    void PrendiFuoco() override;
    void Cursore(const std::string& file) override;
    void AggiornaStrumenti() override;
    bool FinestraAperta(int numero) const override;

   protected:
    FinestraDisegno& f_;

   private:
    std::string cursore_;
  };

  // The procedures both windows register, under the names the toolbars and the other windows
  // call ("Show2D" in the plan, "Show3D" in the 3D window...).
  static std::vector<std::string> ProcedureComuni(int numero);
  // The number the engine knows the window by (6 or 7).
  int16_t Grafica() const { return static_cast<int16_t>(Numero()); }
  // The side toolbar is shown (its menu item ticked).
  virtual bool BarraVisibile() const { return barra_ && !barra_->isHidden(); }
  // The coordinates label is part of the layout.
  virtual bool CoordinateVisibili() const { return false; }
  // Pixels above the picture the window keeps for its own controls, and their placement after
  // the shared layout (`larghezza` the window's inside width).
  virtual int SopraImmagine() const { return 0; }
  virtual void PosizionaIntestazione(int larghezza) { (void)larghezza; }
  // Steps of the window's own between the shared ones.
  virtual void Attiva() {}
  virtual void Disattiva() {}

  // A top menu of the bar and its entries from a table; `azione` is run by entry name.
  QMenu* NuovoMenu(const QString& titolo);
  QAction* Voce(QMenu* menu, const VoceGrafica& v, std::function<void()> azione);
  // A check item with a colour mark shows its state in the mark (icon menus on).
  // A top menu with its name (AbilitaMenu finds it by that).
  QMenu* MenuDi(const char* nome, const char* titolo);
  // The menus both windows share: "&File" ("&Salva" with a shortcut or none), "&Sposta",
  // "Fi&nestra" (the other drawing window among the windows) and "&?".
  void MenuFile(int tastoSalva);
  void MenuSposta();
  void MenuFinestra();
  void MenuGuida();
  // "&Tipo di Disegno...", "Parametri di &Disegno..." and "Parametri di Disegno &Standard".
  void VociTipoEParametri(QMenu* opzioni);
  // "&Cambia Direzione" and "Cambia V&erso" of the seismic direction.
  void VociDirezione(QMenu* opzioni);
  // The "&Zoom" and "&Pan" submenus of the picture menu; returns "&Pan".
  QMenu* MenuZoomPan(QMenu* immagine);
  // The picture menu's last part: grey scale, clipboard, BMP and DXF output.
  void VociUscita(QMenu* immagine);
  // The "&Animazione" menu of these items (entry k is item k + 1), run with the window's hooks.
  void MenuAnimazione(std::span<const VoceGrafica> voci, GanciAnimazione ganci);
  // The named top menus enabled or not.
  void AbilitaMenu(std::initializer_list<const char*> nomi, bool abilita);
  // The entries of these names ticked or not.
  void Spunta(std::span<const std::pair<const char*, bool>> voci);
  // The mouse tools on the picture, answering through `ambiente`.
  void CollegaStrumenti(std::unique_ptr<AmbienteDisegno> ambiente);
  // The zoom and pan commands of the menus (0 zoom window ... 9 real-time pan) on this window's
  // view; other numbers go to ComandoImmagine.
  void Zoom(int comando);
  virtual void ComandoImmagine(int comando) { (void)comando; }
  // A mouse tool taken up; a refused one leaves the ticks as the flags are (the entry clicked
  // had ticked itself).
  void AttivaStrumento(StrumentiPianta::Strumento strumento);
  // After an accepted drawing type, before it is drawn.
  virtual void TipoScelto() {}
  // A window of the Finestra menu: this one back to normal, then that one shown.
  void MostraFinestra(int numero);
  // "Disponi": both drawing windows placed, this one active.
  void Disponi();
  // The pointer of a cursor file of Files, or the tool's pointer shape when it cannot be read.
  QCursor CursoreFile(const std::string& file);

  void resizeEvent(QResizeEvent* evento) override;

  ContestoGrafica c_;
  ImmagineDisegno* immagine_;
  QToolBar* barra_;
  QLabel* lblCoordinate_;
  QLabel* lblNonAttivata_;
  bool caricamento_ = true;
  std::unique_ptr<AmbienteDisegno> ambiente_;
  std::unique_ptr<StrumentiPianta> strumenti_;
  std::unique_ptr<AnimazioneFinestra> animazione_;

 private:
  std::map<std::string, QCursor> cursori_;
  void RegistraProcedureComuni();
  // Caption and "not activated" label follow what the engine last drew.
  void SeguiMotore();
};

}  // namespace rasolt
