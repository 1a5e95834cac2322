/*
 * Shows a report or a chapter in a VistaRtf and offers the commands on it through menus and
 * registered procedures. Attivata asks ContenutoFinestra what to show, loads it and keeps the
 * chapter for Legenda. Apri replaces the view's content with a chosen file, while the two save
 * commands write what the view has loaded and do nothing when it holds plain text. The session
 * carries the name of the current report, and that name decides between saving directly and asking
 * for a name.
 */
#include "report/ui/finestra_relazione_qt.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>
#include <utility>

#include "model/sessione.h"
#include "platform/qt/puntatore.h"
#include "platform/qt/twips.h"
#include "platform/servizi_ui.h"
#include "report/relazione_rtf.h"
#include "report/ui/vista_rtf.h"

namespace rasolt {

namespace {

// The smallest the window may be made (twips).
constexpr int kLatoMinimo = 2100;

}  // namespace

FinestraRelazioneQt::FinestraRelazioneQt(Sessione& s, AmbienteFinestreRelazione ambiente)
    : FinestraFiglia(kNumero), s_(s), ambiente_(std::move(ambiente)), vista_(new VistaRtf(this)) {
  setWindowTitle(QStringLiteral(" Relazione "));
  vista_->setObjectName(QStringLiteral("rtbRelazione"));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(vista_);
  // Twips are 1/1440 inch, so the pixel size depends on the screen: 2100 twips are 140 pixels at
  // 96 dpi.
  const int minimo = Pixel(kLatoMinimo, TwipsPerPixel(this));
  setMinimumSize(minimo, minimo);

  auto* file = new QMenu(QStringLiteral("&File"), this);
  const auto voce = [this](QMenu* m, const char* nome, const QString& testo, QKeySequence tasto,
                           std::function<void()> azione) {
    QAction* a = m->addAction(testo);
    a->setObjectName(QString::fromLatin1(nome));
    // The action is also added to the window itself because the shortcut context looks at the
    // widgets owning the action. Held by the menu alone, the key would not work while the text
    // view has the focus.
    if (!tasto.isEmpty()) {
      a->setShortcut(tasto);
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      addAction(a);
    }
    connect(a, &QAction::triggered, this, std::move(azione));
    return a;
  };
  voce(file, "mnuFileProgetto", QStringLiteral("Finestra Proge&tto"), {}, [this] {
    // The callbacks may be empty, and calling an empty std::function throws, hence the test before
    // each call.
    if (ambiente_.MostraFinestra) ambiente_.MostraFinestra(1);
  });
  voce(file, "mnuFileApri", QStringLiteral("&Apri relazione..."), {}, [this] { Apri(); });
  voce(file, "mnuFileSalva", QStringLiteral("&Salva relazione"), {}, [this] { Salva(); });
  voce(file, "mnuFileSalvaConNome", QStringLiteral("Salva relazione &con nome..."), {}, [this] { SalvaConNome(); });
  AggiungiMenu(file);
  auto* opzioni = new QMenu(QStringLiteral("&Opzioni"), this);
  voce(opzioni, "mnuOpzioniCopia", QStringLiteral("Copia negli &Appunti"), QKeySequence(Qt::CTRL | Qt::Key_C),
       [this] { vista_->CopiaAppunti(); });
  voce(opzioni, "mnuOpzioniLegenda", QStringLiteral("&Legenda Risultati"), QKeySequence(Qt::CTRL | Qt::Key_L),
       [this] { Legenda(); });
  AggiungiMenu(opzioni);
  auto* finestra = new QMenu(QStringLiteral("Fi&nestra"), this);
  if (ambiente_.MenuFinestra) ambiente_.MenuFinestra(finestra, kNumero);
  AggiungiMenu(finestra);
  auto* guida = new QMenu(QStringLiteral("&?"), this);
  QAction* info = voce(guida, "mnuGuidaInformazioniSu", QStringLiteral("&Informazioni su  Rasolt..."), {}, [this] {
    if (ambiente_.InformazioniSu) ambiente_.InformazioniSu();
  });
  // Decided once, here: a callback has to be in place when the window is built for the entry to be
  // enabled.
  info->setEnabled(static_cast<bool>(ambiente_.InformazioniSu));
  AggiungiMenu(guida);

  // The names registered here must match the list in Procedure(), which is static and so can be
  // read without a window.
  RegistraProcedura("mnuOpzioniCopia_Click", [this](int) { vista_->CopiaAppunti(); });
  RegistraProcedura("LegendaRelazione", [this](int) { Legenda(); });
}

std::vector<std::string> FinestraRelazioneQt::Procedure() { return {"mnuOpzioniCopia_Click", "LegendaRelazione"}; }

InsiemiAbilitati FinestraRelazioneQt::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = {31};
  a.Modifica = {4, 29};
  a.GestioneFinestre = {1, 2, 3, 5, 6};
  // The resulting set is 1 to 19 without 4 and 7.
  for (int i = 8; i <= 19; ++i) a.GestioneFinestre.push_back(i);
  return a;
}

// Looks through the menus in order and returns the first action with that object name, or null.
// Submenus are not entered.
QAction* FinestraRelazioneQt::Azione(const QString& nome) const {
  for (QMenu* m : Menu())
    for (QAction* a : m->actions())
      if (a->objectName() == nome) return a;
  return nullptr;
}

void FinestraRelazioneQt::Attivata() {
  PuntatoreOccupato occupato;
  // Type 0 stands in when no callback gives the drawing's type.
  const int16_t tipo = ambiente_.TipoDisegno2D ? ambiente_.TipoDisegno2D() : 0;
  const ContenutoFinestraRelazione c = ContenutoFinestra(s_, tipo, ambiente_.NomeBase);
  capitolo_ = c.Capitolo;
  // An empty path means there is no file to load, only a text. MostraTesto leaves nothing loaded,
  // so the save commands then return at once.
  if (c.Percorso.empty()) vista_->MostraTesto(c.Testo);
  else vista_->CaricaFile(c.Percorso);
  setWindowTitle(QString::fromStdString(c.Titolo));
}

void FinestraRelazioneQt::Apri() {
  if (!RelazioniPresenti(s_)) return;
  RichiestaFile r;
  r.titolo = "Apri relazione";
  r.cartellaIniziale = CartellaOutputProgetto(s_);
  r.filtro = "Relazioni di Rasolt (*.rtf)|*.rtf";
  const std::string scelto = s_.UI().ScegliFile(r);
  if (scelto.empty()) return;
  // The session takes the choice before the view loads it; an empty title means it was not taken,
  // and view and caption stay as they were.
  const std::string titolo = ApriRelazioneScelta(s_, scelto);
  if (titolo.empty()) return;
  vista_->CaricaFile(scelto);
  setWindowTitle(QString::fromStdString(titolo));
}

void FinestraRelazioneQt::Salva() {
  if (!vista_->Caricato()) return;
  // In chapter mode NomeRelazione holds the mode marker instead of a report name, so there is no
  // file to write back to and a name must be asked for.
  if (s_.NomeRelazione == kModoCapitoli) SalvaConNome();
  else SalvaRelazione(s_, *vista_->Caricato(), "");
}

void FinestraRelazioneQt::SalvaConNome() {
  if (!vista_->Caricato()) return;
  RichiestaFile r;
  r.salva = true;
  r.titolo = "Salva relazione con nome";
  r.cartellaIniziale = CartellaOutputProgetto(s_);
  // A report named "casa" proposes "casa.rtf"; chapter mode proposes the default report name,
  // never the marker.
  r.nomeFile = (s_.NomeRelazione == kModoCapitoli ? std::string(kRelazionePredefinita) : s_.NomeRelazione) + ".rtf";
  r.filtro = "Files RTF (*.rtf)|*.rtf";
  const std::string scelto = s_.UI().ScegliFile(r);
  if (scelto.empty()) return;
  const std::string titolo = SalvaRelazioneConNome(s_, *vista_->Caricato(), scelto);
  if (!titolo.empty()) setWindowTitle(QString::fromStdString(titolo));
}

void FinestraRelazioneQt::Legenda() { LegendaRelazione(s_, capitolo_); }

}  // namespace rasolt
