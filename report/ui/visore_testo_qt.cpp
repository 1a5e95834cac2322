/*
 * Shows one file or text at a time under a caption, with the same sheet commands on a toolbar and
 * in the Opzioni menu. Both routes end in MostraScheda, which asks ApriScheda for the sheet's
 * path, sets the checked button and loads the file. AggiornaStato applies to buttons and menu
 * entries the state StatoDelVisore works out from the session, once at construction and again at
 * each activation. Button numbers index the toolbar and menu arrays alike, so one number
 * identifies a sheet everywhere.
 */
#include "report/ui/visore_testo_qt.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

#include "model/sessione.h"
#include "platform/qt/twips.h"
#include "report/ui/vista_rtf.h"
#include "report/visore_testo.h"

namespace rasolt {

namespace {

constexpr int kLarghezzaMinima = 3000;  // twips

// Icons of the toolbar from the desktop theme: copy, report, and the three sheets.
const char* IconaPulsante(int n) {
  // A number without an icon gives an empty theme name, so its button would appear without a
  // picture.
  switch (n) {
    case 2: return "edit-copy";
    case 3: return "document-open";
    case 5: return "view-list-details";
    case 6: return "view-statistics";
    case 7: return "view-list-text";
    default: return "";
  }
}

}  // namespace

VisoreTestoQt::VisoreTestoQt(Sessione& s, AmbienteFinestreRelazione ambiente)
    : FinestraFiglia(kNumero), s_(s), ambiente_(std::move(ambiente)), barra_(new QToolBar(this)), vista_(new VistaRtf(this)) {
  setWindowTitle(QStringLiteral(" Testo"));
  vista_->setObjectName(QStringLiteral("rtbVarie"));
  barra_->setObjectName(QStringLiteral("ToolbarTop"));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  v->addWidget(barra_);
  v->addWidget(vista_, 1);
  setMinimumWidth(Pixel(kLarghezzaMinima, TwipsPerPixel(this)));

  // Number 4 is the separator, so pulsanti_[4] stays null like slots 0 and 1. The array has 8
  // slots, which limits the last button number to 7.
  for (int n = 2; n <= kUltimoPulsanteScheda; ++n) {
    if (n == 4) {
      barra_->addSeparator();
      continue;
    }
    QAction* a = barra_->addAction(QIcon::fromTheme(QString::fromLatin1(IconaPulsante(n))),
                                   QString::fromUtf8(SuggerimentoPulsanteVisore(n)));
    a->setObjectName(QStringLiteral("ToolbarTop%1").arg(n));
    // Only the sheet buttons stay pressed, to show which sheet is on view; copy and open are plain
    // commands.
    a->setCheckable(n >= kPrimoPulsanteScheda);
    pulsanti_[n] = a;
  }
  connect(pulsanti_[2], &QAction::triggered, this, [this] { vista_->CopiaAppunti(); });
  connect(pulsanti_[3], &QAction::triggered, this, [this] {
    if (ambiente_.ApriDocumentoRtf) ambiente_.ApriDocumentoRtf();
  });
  // triggered fires on a user's press but not on setChecked, so MostraScheda can set the checks
  // without calling itself again.
  for (int n = kPrimoPulsanteScheda; n <= kUltimoPulsanteScheda; ++n)
    connect(pulsanti_[n], &QAction::triggered, this, [this, n] { MostraScheda(n); });

  opzioni_ = new QMenu(QStringLiteral("&Opzioni"), this);
  QAction* copia = opzioni_->addAction(QStringLiteral("Copia negli &Appunti"));
  copia->setObjectName(QStringLiteral("mnuOpzioniCopia"));
  copia->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  copia->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // Owned by the window too, so that Ctrl+C works while the text view has the focus and not just
  // through the menu.
  addAction(copia);
  connect(copia, &QAction::triggered, this, [this] { vista_->CopiaAppunti(); });
  // The rows follow the order of the sheet buttons: the entry for button n is row n -
  // kPrimoPulsanteScheda, so the first sheet takes row 0.
  const std::pair<const char*, const char*> voci[] = {{"mnuOpzioniRegolarita", "Legge 61/98: &Regolarità"},
                                                      {"mnuOpzioniCConv", ">    &Vulnerabilità: C convenzionale"},
                                                      {"mnuOpzioniCoeffC", ">    Coefficienti &C"}};
  for (int n = kPrimoPulsanteScheda; n <= kUltimoPulsanteScheda; ++n) {
    QAction* a = opzioni_->addAction(QString::fromUtf8(voci[n - kPrimoPulsanteScheda].second));
    a->setObjectName(QString::fromLatin1(voci[n - kPrimoPulsanteScheda].first));
    connect(a, &QAction::triggered, this, [this, n] { MostraScheda(n); });
    schede_[n] = a;
  }
  AggiungiMenu(opzioni_);
  auto* finestra = new QMenu(QStringLiteral("Fi&nestra"), this);
  if (ambiente_.MenuFinestra) ambiente_.MenuFinestra(finestra, kNumero);
  AggiungiMenu(finestra);
  auto* guida = new QMenu(QStringLiteral("&?"), this);
  QAction* info = guida->addAction(QStringLiteral("&Informazioni su  Rasolt..."));
  info->setObjectName(QStringLiteral("mnuGuidaInformazioniSu"));
  info->setEnabled(static_cast<bool>(ambiente_.InformazioniSu));
  connect(info, &QAction::triggered, this, [this] {
    if (ambiente_.InformazioniSu) ambiente_.InformazioniSu();
  });
  AggiungiMenu(guida);

  RegistraProcedura("mnuOpzioniCopia_Click", [this](int) { vista_->CopiaAppunti(); });
  // Must stay after the toolbar and the Opzioni menu are built: it uses opzioni_ and the schede_
  // entries without testing them for null.
  AggiornaStato();
}

std::vector<std::string> VisoreTestoQt::Procedure() { return {"mnuOpzioniCopia_Click"}; }

InsiemiAbilitati VisoreTestoQt::Abilitati() const {
  InsiemiAbilitati a;
  a.Standard = {31};
  a.Modifica = {4, 29};
  a.GestioneFinestre = {1, 2, 3};
  // The two loops leave the set at 1 to 19 without 4 and 12.
  for (int i = 5; i <= 11; ++i) a.GestioneFinestre.push_back(i);
  for (int i = 13; i <= 19; ++i) a.GestioneFinestre.push_back(i);
  return a;
}

// Searches the menus only and returns null when no name matches; toolbar buttons are reached by
// number through Pulsante.
QAction* VisoreTestoQt::Azione(const QString& nome) const {
  for (QMenu* m : Menu())
    for (QAction* a : m->actions())
      if (a->objectName() == nome) return a;
  return nullptr;
}

void VisoreTestoQt::AggiornaStato() {
  // isVisibleTo tells whether the bar would show once the window does. isVisible would be false
  // during construction, before the window is on screen.
  const StatoVisore st = StatoDelVisore(s_, barra_->isVisibleTo(this));
  for (int n = 2; n <= kUltimoPulsanteScheda; ++n) {
    if (!pulsanti_[n]) continue;
    pulsanti_[n]->setVisible(st.PulsantiVisibili(n));
    // Button 3 also needs its callback, whatever the computed state says. The callback is tested
    // at each refresh.
    pulsanti_[n]->setEnabled(st.PulsantiAbilitati(n) && (n != 3 || ambiente_.ApriDocumentoRtf));
  }
  opzioni_->setEnabled(st.MenuOpzioni);
  for (int n = kPrimoPulsanteScheda; n <= kUltimoPulsanteScheda; ++n) schede_[n]->setEnabled(st.MenuSchede(n));
}

// Refreshes the buttons only; the file on view is not read again.
void VisoreTestoQt::Attivata() { AggiornaStato(); }

void VisoreTestoQt::MostraFile(const std::string& percorso, const std::string& titolo) {
  vista_->CaricaFile(percorso);
  setWindowTitle(QString::fromStdString(titolo));
}

void VisoreTestoQt::MostraTesto(const std::string& titolo, const std::string& testo) {
  vista_->MostraTesto(testo);
  setWindowTitle(QString::fromStdString(titolo));
}

void VisoreTestoQt::MostraScheda(int pulsante) {
  const std::optional<SchedaVisore> scheda = ApriScheda(s_, pulsante);
  // A missing sheet (its message shown) leaves the buttons as they were.
  if (scheda) premuto_ = scheda->Pulsante;
  // Qt has already flipped the clicked button's check, so every check is set again from premuto_.
  // With sheet 5 on view and a press on 6 whose file is missing, 6 is cleared and 5 stays checked.
  // A second press on 5 would have cleared it, and it is checked again. With premuto_ at 0 none is
  // checked.
  for (int n = kPrimoPulsanteScheda; n <= kUltimoPulsanteScheda; ++n) pulsanti_[n]->setChecked(n == premuto_);
  if (scheda) MostraFile(scheda->Percorso, scheda->Titolo);
}

}  // namespace rasolt
