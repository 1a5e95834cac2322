// The drawing windows' menus: the entries built from tables, the menus both windows share and
// the parts of their "&Opzioni", "&Immagine" and "&Animazione" menus, enabling and ticking by name.
#include <QMenu>

#include "drawing/aggiornamento.h"
#include "drawing/tipi_disegno.h"
#include "drawing/uscita/salva_immagine.h"
#include "drawwin/comandi_pianta.h"
#include "drawwin/finestra_disegno.h"
#include "editors/walls/ui/menu_dati.h"
#include "model/finestre.h"
#include "model/impostazioni.h"
#include "model/sessione.h"
#include "shell/comandi/documenti.h"
#include "shell/documenti_qt.h"
#include "shell/menu_grafici.h"

namespace rasolt {

namespace {

// The modifier is a bit or-ed into the key code, so the helpers nest: Ctrl(Maiusc(Qt::Key_F5))
// asks for both keys.
constexpr int Ctrl(int k) { return static_cast<int>(Qt::CTRL) | k; }
constexpr int Maiusc(int k) { return static_cast<int>(Qt::SHIFT) | k; }

}  // namespace

// Searches depth first and returns the first entry with that object name, or null. Spunta tests
// for null, while the tick handlers in VociUscita use the result directly, so an entry's name and
// the name its handler looks up must change together.
QAction* FinestraDisegno::Azione(const QString& nome) const {
  // The entries of the submenus count too.
  std::function<QAction*(const QList<QAction*>&)> cerca = [&](const QList<QAction*>& azioni) -> QAction* {
    for (QAction* a : azioni) {
      if (a->objectName() == nome) return a;
      if (QMenu* sotto = a->menu())
        if (QAction* trovata = cerca(sotto->actions())) return trovata;
    }
    return nullptr;
  };
  for (QMenu* m : Menu())
    if (QAction* a = cerca(m->actions())) return a;
  return nullptr;
}

QMenu* FinestraDisegno::NuovoMenu(const QString& titolo) {
  auto* m = new QMenu(titolo, this);
  AggiungiMenu(m);
  return m;
}

// The tick code v.spunta packs two things: a negative value passes -1 on, otherwise bit 0 is the
// starting tick and a value of 2 or more also asks for the tick mark of graphic menus. So 3 starts
// ticked and 2 unticked, both marked, while 0 starts unticked without the mark.
QAction* FinestraDisegno::Voce(QMenu* menu, const VoceGrafica& v, std::function<void()> azione) {
  const int spunta = v.spunta < 0 ? -1 : (v.spunta & 1);
  QAction* a = VoceMenu(this, S(), menu, v.nome, QString::fromUtf8(v.didascalia), std::move(azione), v.tasto, spunta);
  if (!S().MenuGrafici) return a;
  // An icon key wins over the tick mark, and an empty key counts as no key, so an entry with ""
  // and code 2 still gets its mark.
  if (v.chiave && *v.chiave)
    MarcaIconaMenu(a, v.chiave);
  else if (v.spunta >= 2)
    MarcaSpuntaMenu(a);
  return a;
}

// The File and Animation menus are not in this list and keep their state.
void FinestraDisegno::AbilitaMenu(bool abilita) {
  AbilitaMenu({"mnuOpzioni", "mnuImmagine", "mnuSposta", "mnuFinestra", "mnuGuida"}, abilita);
}

// Compares the object names of the top menus, which MenuDi sets; submenus are not looked into, and
// a name without a menu is passed over.
void FinestraDisegno::AbilitaMenu(std::initializer_list<const char*> nomi, bool abilita) {
  for (const char* nome : nomi)
    for (QMenu* m : Menu())
      if (m->objectName() == QLatin1String(nome)) m->setEnabled(abilita);
}

// A name without an entry is skipped, so a table may list entries that one of the windows does not
// have.
void FinestraDisegno::Spunta(std::span<const std::pair<const char*, bool>> voci) {
  for (const auto& [nome, spunta] : voci)
    if (QAction* a = Azione(QString::fromUtf8(nome))) a->setChecked(spunta);
}

void FinestraDisegno::VociTipoEParametri(QMenu* opzioni) {
  Voce(opzioni, {"mnuOpzioniTipo", "&Tipo di Disegno...", Qt::Key_F12, "TipoDisegno"}, [this] { ScegliTipoDisegno(); });
  QAction* parametri = Voce(opzioni, {"mnuOpzioniParametri", "Parametri di &Disegno...", Qt::Key_F11, "ParametriDisegno"},
                            [this] { ScegliParametriDisegno(true); });
  // Decided once, while the menu is built: the context's callback has to be in place before this
  // runs.
  parametri->setEnabled(static_cast<bool>(c_.parametri));
  Voce(opzioni, {"mnuOpzioniParametriStandard", "Parametri di Disegno &Standard"}, [this] {
    Sessione& s = S();
    // The redraw comes last, so that it shows the parameters just read and the type adapted to
    // this window.
    LeggiParametriDisegno(s);
    s.ProgettoModificato = true;
    AdeguaTipoDisegno(s, D(), TipoFinestra(s, Grafica()));
    ColoriImmagine();
    Mostra();
  });
}

void FinestraDisegno::VociDirezione(QMenu* opzioni) {
  Voce(opzioni, {"mnuOpzioniDir", "&Cambia Direzione", Qt::Key_F9, "CambiaDirezione"}, [this] {
    S().Disegno.DirezioneSismicaX = !S().Disegno.DirezioneSismicaX;
    // The active window is set before the refresh, which then runs with this window as the active
    // one, even if another was active until now.
    D().FinestraGraficaAttiva = Grafica();
    AggiornaVista(S(), D());
  });
  Voce(opzioni, {"mnuOpzioniVerso", "Cambia V&erso", Ctrl(Qt::Key_F9)}, [this] {
    // When the sense cannot be changed, neither the active window nor the picture is touched.
    if (!CambiaVerso(S(), D(), Grafica())) return;
    D().FinestraGraficaAttiva = Grafica();
    AggiornaVista(S(), D());
  });
}

// Fills the Zoom and Pan submenus and returns the Pan one, so that the caller can add entries to
// it.
QMenu* FinestraDisegno::MenuZoomPan(QMenu* immagine) {
  QMenu* zoom = immagine->addMenu(QStringLiteral("&Zoom"));
  const VoceGrafica voci[] = {{"mnuImmagineZoomFinestra", "&Finestra", 0, "ZoomFinestra", 0},
                              {"mnuImmaginePrecedente", "&Precedente", 0, "ZoomPrecedente"},
                              {"mnuImmagineSuccessivo", "&Successivo"},
                              {"mnuImmagineIngrandisci", "&Ingrandisci: Zoom +", 0, "Ingrandisci"},
                              {"mnuImmagineRiduci", "&Riduci: Zoom -", 0, "Riduci"},
                              {"mnuImmagineOttimizza", "&Tutto: Ottimizza", 0, "Ottimizza"},
                              {"mnuImmagineOttimizzaCancella", "Ottimizza e Cancella Zoom precedenti"},
                              {"mnuImmaginePanSposta", "&Spostamento", 0, "Pan", 0},
                              {"mnuImmaginePanOrto", "&Ortogonale", 0, "PanOrto|", 0},
                              {"mnuImmaginePanTR", "Tempo &Reale", 0, "", 0}};
  // Entry k is zoom command k; the last three are the pan's.
  QMenu* pan = nullptr;
  // The position in the table is the number handed to Zoom, so moving a row changes what the
  // entries do. Row 3 calls Zoom(3) from the Zoom menu, row 8 calls Zoom(8) from the Pan menu. The
  // counter is captured by value; by reference it would dangle once the method returned.
  for (int comando = 0; const VoceGrafica& v : voci) {
    // Created when row 7 is reached, which places Pan below Zoom and gives the pointer its value
    // before the first pan entry needs it.
    if (comando == 7) pan = immagine->addMenu(QStringLiteral("&Pan"));
    Voce(comando < 7 ? zoom : pan, v, [this, comando] { Zoom(comando); });
    ++comando;
  }
  return pan;
}

// Some handlers hold the session and the drawing state by reference, so both must outlive the
// menu. The ticks are read from the state once, here; afterwards a click copies the entry's new
// tick into the state.
void FinestraDisegno::VociUscita(QMenu* immagine) {
  Sessione& s = S();
  StatoDisegno& d = D();
  const bool tre = Grafica() == kFinestra3D;
  immagine->addSeparator();
  Voce(immagine, {"mnuImmagineGrigi", "&Scala di grigi", 0, "GreyScale"}, [this] { ConvertiScalaGrigi(); });
  Voce(immagine, {"mnuImmagineCopia", tre ? "&Copia negli Appunti" : "Copia negli Appunti", Ctrl(Qt::Key_C), "Copy"},
       [this] { CopiaImmagine(); });
  immagine->addSeparator();
  Voce(immagine, {"mnuImmagineSalvaBMP", "Salva su file &BMP...", 0, "SalvaBmp"}, [this] { EseguiProcedura("SalvaFileBMP"); });
  Voce(immagine, {"mnuImmagineElaboraBMP", ">    elaborazione files BMP...", 0, "Paint"},
       [&s] { ApriImmagineBMP(s, ApritoreDesktop()); });
  Voce(immagine, {"mnuImmagineSalvaDXF", tre ? "Salva su file &DXF..." : "Salva su file D&XF...", 0, "SalvaDxf"},
       [this] { EseguiProcedura("SalvaFileDXF"); });
  Voce(immagine, {"mnuImmagineElaboraDXF", ">    elaborazione files DXF...", 0, "Dxf"},
       [&s] { ApriDisegnoDXF(s, ApritoreDesktop()); });
  // The legend and the dimensions go into the plan's DXF only.
  if (!tre)
    Voce(immagine, {"mnuImmagineLegendaDXF", "Legenda nel file DXF", 0, "", d.LegendaDxf ? 3 : 2},
         [this, &d] { d.LegendaDxf = Azione(QStringLiteral("mnuImmagineLegendaDXF"))->isChecked(); });
  Voce(immagine, {"mnuImmagineScalaDXFOut", "Scala per output su file DXF..."}, [&s, &d] { ImpostaScalaDXF(s, d); });
  if (!tre)
    Voce(immagine, {"mnuImmagineQuotaDXF", "Quotatura per DXF", 0, "", d.QuoteDxf ? 3 : 2},
         [this, &d] { d.QuoteDxf = Azione(QStringLiteral("mnuImmagineQuotaDXF"))->isChecked(); });
  // This flag is kept per window, unlike the legend and dimension flags, so the plan and the 3D
  // view can differ.
  Voce(immagine, {"mnuImmagineNomiEstesi", "Nomi di files BMP e DXF estesi", 0, "", d.Finestra(Grafica()).NomiEstesi ? 3 : 2},
       [this, &d] { d.Finestra(Grafica()).NomiEstesi = Azione(QStringLiteral("mnuImmagineNomiEstesi"))->isChecked(); });
}

void FinestraDisegno::MenuAnimazione(std::span<const VoceGrafica> voci, GanciAnimazione ganci) {
  QMenu* animazione = MenuDi("mnuAnimazione", "&Animazione");
  std::vector<QAction*> azioni;
  // Entries are numbered from 1, and each handler keeps its own number. It reaches animazione_
  // through this at the time of the click, which is why the entries can be made before the object
  // they call.
  for (int16_t k = 1; const VoceGrafica& v : voci)
    azioni.push_back(Voce(animazione, v, [this, voce = k++] { animazione_->Scegli(voce); }));
  // Must exist before the entries are handed over on the next line and before a click can arrive.
  animazione_ = std::make_unique<AnimazioneFinestra>(S(), D(), Grafica(), std::move(ganci));
  animazione_->ImpostaVoci(std::move(azioni));
}

// The object name set here is the one AbilitaMenu compares, so a menu renamed here must be renamed
// there too.
QMenu* FinestraDisegno::MenuDi(const char* nome, const char* titolo) {
  QMenu* m = NuovoMenu(QString::fromUtf8(titolo));
  m->setObjectName(QString::fromUtf8(nome));
  return m;
}

void FinestraDisegno::MenuFile(int tastoSalva) {
  QMenu* file = MenuDi("mnuFile", "&File");
  Voce(file, {"mnuFileProgetto", "Finestra Proge&tto", 0, "FinestraProgetto"}, [this] { MostraFinestra(FinProgetto); });
  Voce(file, {"mnuFileSalva", "&Salva", tastoSalva, "Salva"}, [this] {
    // Saving is left to the project window's own procedure. If the context has no lookup callback
    // or that window is not open, the entry does nothing.
    if (FinestraFiglia* p = c_.aperta ? c_.aperta(FinProgetto) : nullptr) p->EseguiProcedura("SalvataggioFile");
  });
}

void FinestraDisegno::MenuSposta() {
  QMenu* sposta = MenuDi("mnuSposta", "&Sposta");
  // The numbers 25 to 29 are SpostaPiano's commands, tied to the entries one by one; the order in
  // the menu can change, the pairs cannot.
  Voce(sposta, {"mnuSpostaSup", "Piano &Superiore", Qt::Key_F6, "PianoSup"}, [this] { SpostaPiano(25); });
  Voce(sposta, {"mnuSpostaInf", "Piano &Inferiore", Qt::Key_F5, "PianoInf"}, [this] { SpostaPiano(26); });
  Voce(sposta, {"mnuSpostaUltimo", "&Ultimo Piano", Maiusc(Qt::Key_F6), "UltimoPiano"}, [this] { SpostaPiano(27); });
  Voce(sposta, {"mnuSpostaTerreno", "Piano &1", Maiusc(Qt::Key_F5), "Piano1"}, [this] { SpostaPiano(28); });
  Voce(sposta, {"mnuSpostaFondazioni", "&Fondazioni", Ctrl(Maiusc(Qt::Key_F5)), "Fondaz"}, [this] { SpostaPiano(29); });
}

void FinestraDisegno::MenuFinestra() {
  QMenu* finestra = MenuDi("mnuFinestra", "Fi&nestra");
  QAction* legenda = Voce(finestra, {"mnuFinestraLegenda", "&Legenda", Ctrl(Qt::Key_L), "Legenda"}, [this] { Legenda(); });
  // Like the drawing parameters, the legend entry is enabled according to the callback present at
  // build time.
  legenda->setEnabled(static_cast<bool>(c_.legenda));
  // The plan offers the 3D window and the 3D window offers the plan, so neither lists itself.
  const bool tre = Grafica() == kFinestra3D;
  const struct {
    VoceGrafica v;
    int numero;
  } finestre[] = {
      {{"mnuFinestraProgetto", "Prog&etto", Ctrl(Qt::Key_E), "FinestraProgetto"}, FinProgetto},
      {{"mnuFinestraPiani", "Pia&ni", Ctrl(Qt::Key_N), "FinestraPiani"}, FinPiani},
      {{"mnuFinestraPareti", "&Pareti", Ctrl(Qt::Key_P), "FinestraPareti"}, FinPareti},
      {{"mnuFinestraFondazioni", "&Fondazioni", Ctrl(Qt::Key_F), "FinestraFondazioni"}, FinFondazioni},
      {{"mnuFinestraSolai", "&Solai", Ctrl(Qt::Key_S), "FinestraSolai"}, FinSolai},
      {{"mnuFinestraTabellaMateriali", "&Tabella Materiali", Ctrl(Qt::Key_T), "FinestraMateriali"}, FinTabMat},
      {{"mnuFinestraTabellaSolai", "Tabella S&olai", Ctrl(Qt::Key_O), "FinestraTabellaSolai"}, FinTabSol},
      {tre ? VoceGrafica{"mnuFinestraGrafica2D", "Grafica &2D", Ctrl(Qt::Key_F2), "FinestraGrafica2D"}
           : VoceGrafica{"mnuFinestraGrafica3D", "Grafica &3D", Ctrl(Qt::Key_F3), "FinestraGrafica3D"},
       tre ? int(FinGrafica2D) : int(FinGrafica3D)},
      {{"mnuFinestraRelazione", "&Relazione", Ctrl(Qt::Key_R), "FinestraRelazione"}, FinRelazione},
  };
  // The window number is copied into the handler because the table is local and gone by the time
  // the entry is clicked.
  for (const auto& f : finestre) Voce(finestra, f.v, [this, n = f.numero] { MostraFinestra(n); });
  finestra->addSeparator();
  // This entry and the next stay enabled without a callback and then simply do nothing.
  Voce(finestra, {"mnuFinestraSovrapponi", "Sovrapponi", 0, "Sovrapponi"}, [this] {
    if (c_.sovrapponi) c_.sovrapponi();
  });
  Voce(finestra, {"mnuFinestraAffianca", "Affianca", 0, "Affianca"}, [this] {
    if (c_.affianca) c_.affianca();
  });
  Voce(finestra, {"mnuFinestraDisponi", "Disponi", 0, "DisponiSingola"}, [this] { Disponi(); });
}

void FinestraDisegno::MenuGuida() {
  QMenu* guida = MenuDi("mnuGuida", "&?");
  Voce(guida, {"mnuGuidaInformazioniSu", "&Informazioni su  Rasolt...", 0, "InfoRsl"},
       [this] { MostraLogo(window(), S(), 1, 0); });
}

}  // namespace rasolt
