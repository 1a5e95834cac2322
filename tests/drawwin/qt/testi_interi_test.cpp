// Texts shown whole at the program's default size, for the longest caption each place can show:
// the options of the drawing-type chooser, the legend's title, the progress window's title and
// lines, the question of the DXF scale.
#include <QAbstractButton>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include "drawing/dialoghi_disegno.h"
#include "drawing/stato_disegno.h"
#include "drawing/tipi_disegno.h"
#include "drawing/ui/legenda_qt.h"
#include "drawing/uscita/salva_immagine.h"
#include "drawwin/dialogo_tipo_disegno.h"
#include "model/finestre.h"
#include "platform/qt/cornice_avanzamento.h"
#include "report/capitoli.h"
#include "finestra_grafica_prova.h"

namespace rasolt::test {

namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

// The whole title shows in a window's title bar: the caption in the title font, with at least
// the bar's height on each side for the icon and the close button.
bool TitoloIntero(const QWidget* w) {
  const QFontMetrics f(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  const int barra = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
  return f.horizontalAdvance(w->windowTitle()) + 2 * barra <= w->width();
}

// A label shows its whole text: one line that fits, or wrapped lines that fit its height.
bool EtichettaIntera(const QLabel* l) {
  const QFontMetrics f(l->font());
  if (!l->wordWrap()) return f.horizontalAdvance(l->text()) <= l->contentsRect().width();
  const QRect r = f.boundingRect(QRect(0, 0, l->contentsRect().width(), 100000), Qt::TextWordWrap, l->text());
  return r.width() <= l->contentsRect().width() && r.height() <= l->contentsRect().height();
}

QString PiuLunga(const std::vector<std::string>& testi, const QFont& font) {
  const QFontMetrics f(font);
  QString lunga;
  for (const std::string& t : testi)
    if (f.horizontalAdvance(Q(t)) > f.horizontalAdvance(lunga)) lunga = Q(t);
  return lunga;
}

}  // namespace

class TestiInteriTest : public QObject {
  Q_OBJECT

 private slots:
  void sceltaDelTipoDiDisegno() {
    Programma p("Es-Progetti/Casa-Esistente.rsl", RegistraFinestreDisegno);
    p.principale->MostraFinestra(FinGrafica2D);
    QCoreApplication::processEvents();
    int controllate = 0;
    QStringList tagliati;
    QuandoModale([&](QWidget* w) {
      w->grab().save(Q(CartellaImmagini()) + QStringLiteral("/scelta_tipo_disegno.png"));
      for (QRadioButton* o : w->findChildren<QRadioButton*>()) {
        // The indicator, its spacing and the caption within the button's width.
        const int indicatore = o->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, o) +
                               o->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, o);
        if (o->fontMetrics().horizontalAdvance(o->text()) + indicatore > o->width() || o->width() < o->sizeHint().width())
          tagliati << o->text();
        ++controllate;
      }
      for (QLabel* l : w->findChildren<QLabel*>())
        if (!l->text().isEmpty() && !EtichettaIntera(l)) tagliati << l->text();
      if (!TitoloIntero(w)) tagliati << w->windowTitle();
      w->close();
    });
    int16_t tipo = p.s.Disegno.TipoDisegno2D;
    ApriSceltaTipoDisegno(p.principale.get(), p.s, p.principale->Disegno(), tipo);
    QCOMPARE(controllate, static_cast<int>(OpzioniTipoDisegno().size()));
    QVERIFY2(tagliati.isEmpty(), qPrintable(tagliati.join(QStringLiteral(" | "))));
  }

  void titoloDellaLegenda() {
    std::vector<std::string> titoli;
    for (int16_t t = 1; t <= 100; ++t)
      if (const char* nome = NomeTipoDisegno(t); nome && *nome) titoli.push_back(std::string(nome) + " [3D]");
    StatoDisegno d;
    auto* legenda = new FinestraLegenda(d, nullptr);
    const QString titolo = PiuLunga(titoli, QFontDatabase::systemFont(QFontDatabase::TitleFont));
    d.Legenda.Titolo = titolo.toStdString();
    // The narrowest legend the engine sets: rows of a short text.
    d.Legenda.Larghezza = 1752;
    d.Legenda.Altezza = 420;
    d.LegendaAggiornata();
    QVERIFY(legenda->windowTitle().endsWith(titolo));
    QVERIFY2(TitoloIntero(legenda), qPrintable(legenda->windowTitle()));
    delete legenda;
  }

  void finestraDiAvanzamento() {
    Programma p("Es-Progetti/Casa-Esistente.rsl", RegistraFinestreDisegno);
    std::vector<std::string> righe;
    for (int n = 1; n < kNumCapitoli; ++n) righe.push_back(DidascaliaCapitolo(p.s, n));
    const QString riga = PiuLunga(righe, QApplication::font());
    const std::string titolo = " Sistema Esperto (999/999) [999 interventi scelti]";
    p.ui.AvanzamentoApri(titolo);
    p.ui.Avanzamento(riga.toStdString(), riga.toStdString(), 40);
    CorniceAvanzamento* c = p.ui.CorniceAperta();
    QVERIFY(c);
    QWidget* ospite = c->window();
    QVERIFY(c->grab().save(Q(CartellaImmagini()) + QStringLiteral("/avanzamento.png")));
    QVERIFY2(TitoloIntero(ospite), qPrintable(ospite->windowTitle()));
    for (QLabel* l : {c->Riga1(), c->Riga2(), c->Percentuale()}) QVERIFY2(EtichettaIntera(l), qPrintable(l->text()));
    // The host holds the grown frame whole; the lines stand above the bar.
    QVERIFY(c->geometry().bottom() < ospite->height());
    QVERIFY(c->Riga2()->geometry().bottom() < c->Percentuale()->geometry().top());
    // A short line afterwards keeps the frame as it grew.
    const QSize grande = c->size();
    p.ui.Avanzamento("Elaborazione in corso", "Piano 1", 80);
    QCOMPARE(c->size(), grande);
    p.ui.AvanzamentoChiudi();
  }

  void domandaDellaScalaDxf() {
    Programma p("Es-Progetti/Casa-Esistente.rsl", RegistraFinestreDisegno);
    bool vista = false;
    QStringList tagliati;
    int larghezza = 0, schermo = 0;
    QuandoModale([&](QWidget* w) {
      auto* d = qobject_cast<QInputDialog*>(w);
      vista = d != nullptr;
      w->grab().save(Q(CartellaImmagini()) + QStringLiteral("/scala_dxf.png"));
      larghezza = w->width();
      schermo = w->screen()->availableGeometry().width();
      for (QLabel* l : w->findChildren<QLabel*>())
        if (!EtichettaIntera(l)) tagliati << l->text();
      if (!TitoloIntero(w)) tagliati << w->windowTitle();
      w->close();
    });
    ImpostaScalaDXF(p.s, p.principale->Disegno());
    QVERIFY(vista);
    // Within the screen, and every line of the question shown.
    QVERIFY2(larghezza <= schermo, qPrintable(QString::number(larghezza)));
    QVERIFY2(tagliati.isEmpty(), qPrintable(tagliati.join(QStringLiteral(" | "))));
  }
};

RASOLT_PROVA_QT(TestiInteriTest);

}  // namespace rasolt::test

#include "testi_interi_test.moc"
