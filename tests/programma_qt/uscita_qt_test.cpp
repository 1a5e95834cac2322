// Leaving the desktop program, offscreen: with the drawing windows open on each example no
// message shows; edits a window still holds when the program is left by its title bar or by the
// end of the desktop session are asked about and saved.
#include <QAction>
#include <QTableView>
#include <QTest>
#include <string>
#include <utility>

#include "app/editori/finestre_dati.h"
#include "app/finestre_grafiche.h"
#include "editors/elements/interventi_pareti.h"
#include "editors/elements/rinforzi_pareti.h"
#include "editors/elements/ui/finestra_pareti_piano.h"
#include "editors/walls/colonne_pareti.h"
#include "editors/walls/ui/finestra_pareti.h"
#include "editors/walls/ui/finestra_vertici.h"
#include "griglia_prova.h"
#include "model/finestre.h"
#include "model/progetto_carica.h"
#include "platform/qt/griglia_qt.h"
#include "programma_prova.h"

namespace rasolt::test {

namespace {

void Registra(FinestraPrincipale& p) {
  RegistraFinestreDati(p);
  RegistraFinestreGrafiche(p);
}

// The first rectangular masonry pier of floor 1: its index in the walls and its grid row.
std::pair<int, int> PrimoMaschio(const Modello& m) {
  const Piano& p = m.Piani(1);
  for (int i = p.PrimaParete; i <= p.UltimaParete; ++i)
    if (m.Pareti(i).Rettangolare && m.Pareti(i).CodiceTipologia == TipoMaschio) return {i, i - p.PrimaParete};
  return {0, -1};
}

// The windows whose edits wait for a confirmation, and the walls grid with a cell being typed.
enum class Finestra { Vertici, Interventi, Rinforzi, Pareti };

// Opens the window on the first pier and types the value into its cell, without confirming.
void ModificaSenzaConferma(Programma& p, Finestra finestra, int riga, const QString& valore) {
  switch (finestra) {
    case Finestra::Pareti: {
      auto* pareti = dynamic_cast<FinestraPareti*>(p.principale->MostraFinestra(FinPareti));
      QVERIFY(pareti);
      // The thickness typed, the editor still open.
      Digita(pareti->GrigliaDati(), riga, ColLy, valore, Qt::Key_End);
      QVERIFY(pareti->GrigliaDati().InModifica());
      break;
    }
    case Finestra::Vertici: {
      auto* pareti = dynamic_cast<FinestraPareti*>(p.principale->MostraFinestra(FinPareti));
      QVERIFY(pareti);
      QTableView* v = pareti->GrigliaDati().Vista();
      const QModelIndex pulsante = v->model()->index(riga, ColVertici);
      v->scrollTo(pulsante);
      QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(pulsante).center());
      QCoreApplication::processEvents();
      auto* vertici = dynamic_cast<FinestraVertici*>(p.principale->FinestraAttiva());
      QVERIFY(vertici);
      // The height of the second vertex.
      Digita(vertici->GrigliaDati(), 1, 3, valore);
      break;
    }
    case Finestra::Interventi:
    case Finestra::Rinforzi: {
      const bool interventi = finestra == Finestra::Interventi;
      auto* w = dynamic_cast<FinestraPianoPareti*>(p.principale->MostraFinestra(interventi ? FinIntervP : FinRinforzi));
      QVERIFY(w);
      Digita(w->GrigliaDati(), riga, interventi ? 19 : 6, valore);
      break;
    }
  }
  QVERIFY(!p.s.ProgettoModificato);
}

// The value of the typed cell in the project as read again from its file.
double ValoreSalvato(const Programma& p, Finestra finestra, int parete, int riga) {
  ServiziUIScriptati ui;
  Sessione s(ui, p.cartelle);
  s.PercorsoProgetti = p.s.PercorsoProgetti;
  s.NomeProgetto = p.s.NomeProgetto;
  if (!CaricaProgetto(s)) return -1;
  switch (finestra) {
    case Finestra::Pareti: return s.modello.Pareti(parete).Ly;
    case Finestra::Vertici: return s.modello.Pareti(parete).QuoteVertici(2);
    case Finestra::Interventi: {
      GrigliaInterventi g(s);
      g.SpostaPiano(1);
      return NumeroCella(g.Cella(riga, 19));
    }
    case Finestra::Rinforzi: {
      GrigliaRinforzi g(s);
      g.SpostaPiano(1);
      return NumeroCella(g.Cella(riga, 6));
    }
  }
  return -1;
}

}  // namespace

class UscitaQtTest : public QObject {
  Q_OBJECT

 private slots:
  void leavingShowsNoMessage_data() {
    QTest::addColumn<QString>("progetto");
    QTest::addColumn<bool>("modificato");
    QTest::addColumn<QString>("risposta");
    for (const char* progetto : {"Casa-Nuova", "Casa-Esistente"}) {
      QTest::newRow((std::string(progetto) + " unchanged").c_str()) << progetto << false << "Si";
      QTest::newRow((std::string(progetto) + " saved").c_str()) << progetto << true << "Si";
      QTest::newRow((std::string(progetto) + " not saved").c_str()) << progetto << true << "No";
    }
  }
  // File > Esci with the plan and 3D windows open: the one question, then no message at all.
  void leavingShowsNoMessage() {
    QFETCH(QString, progetto);
    QFETCH(bool, modificato);
    QFETCH(QString, risposta);
    Programma p("Es-Progetti/" + progetto.toStdString() + ".rsl", Registra);
    QVERIFY(p.principale->Finestra(FinGrafica2D));
    QVERIFY(p.principale->Finestra(FinGrafica3D));
    p.ui.ImpostaSostituto(&p.risposte);
    p.s.ProgettoModificato = modificato;
    p.s.UltimoCodiceMostrato = 0;
    p.risposte.AggiungiRisposta(risposta.toStdString());
    p.Progetto()->Azione(QStringLiteral("mnuFileEsci"))->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!p.principale->isVisible());
    // The windows' last events and their destruction, as at the end of the program.
    QTest::qWait(50);
    p.principale.reset();
    QCoreApplication::processEvents();
    const auto messaggi = p.risposte.Eventi(EventoUI::Tipo::Messaggio);
    QCOMPARE(messaggi.size(), std::size_t{1});
    QCOMPARE(messaggi[0].titolo, std::string(" Esci da Rasolt "));
    QCOMPARE(p.s.UltimoCodiceMostrato, int16_t{0});
  }

  void unconfirmedEditsAreAskedAboutAndSaved_data() {
    QTest::addColumn<int>("finestra");
    QTest::addColumn<bool>("fineSessione");
    QTest::addColumn<QString>("valore");
    const std::pair<const char*, Finestra> finestre[] = {{"vertices", Finestra::Vertici},
                                                         {"interventions", Finestra::Interventi},
                                                         {"reinforcements", Finestra::Rinforzi},
                                                         {"walls cell being typed", Finestra::Pareti}};
    const char* valori[] = {"3.7", "20", "50", "0.73"};
    for (std::size_t k = 0; k < std::size(finestre); ++k) {
      const auto& [nome, f] = finestre[k];
      QTest::newRow((std::string(nome) + ", title bar").c_str()) << int(f) << false << valori[k];
      QTest::newRow((std::string(nome) + ", end of session").c_str()) << int(f) << true << valori[k];
    }
  }
  // The title bar (as Alt+F4) or logging out, while the window still holds the typed value.
  void unconfirmedEditsAreAskedAboutAndSaved() {
    QFETCH(int, finestra);
    QFETCH(bool, fineSessione);
    QFETCH(QString, valore);
    const auto f = static_cast<Finestra>(finestra);
    Programma p("Es-Progetti/Casa-Esistente.rsl", Registra);
    p.ui.ImpostaSostituto(&p.risposte);
    const auto [parete, riga] = PrimoMaschio(p.s.modello);
    QVERIFY(riga >= 0);
    ModificaSenzaConferma(p, f, riga, valore);
    p.risposte.AggiungiRisposta("Si");
    if (fineSessione)
      QVERIFY(p.principale->EsciAFineSessione());
    else
      p.principale->close();
    QTRY_VERIFY(!p.principale->isVisible());
    const auto messaggi = p.risposte.Eventi(EventoUI::Tipo::Messaggio);
    QCOMPARE(messaggi.size(), std::size_t{1});
    QVERIFY(messaggi[0].testo.find("Si desidera salvare il progetto modificato?") != std::string::npos);
    QCOMPARE(static_cast<float>(ValoreSalvato(p, f, parete, riga)), valore.toFloat());
  }

  // Cancelling the save question keeps the program running.
  void cancelKeepsTheProgramRunning() {
    Programma p("Es-Progetti/Casa-Esistente.rsl", Registra);
    p.ui.ImpostaSostituto(&p.risposte);
    const auto [parete, riga] = PrimoMaschio(p.s.modello);
    ModificaSenzaConferma(p, Finestra::Rinforzi, riga, QStringLiteral("50"));
    p.risposte.AggiungiRisposta("Annulla");
    QVERIFY(!p.principale->EsciAFineSessione());
    QCoreApplication::processEvents();
    QVERIFY(p.principale->isVisible());
    QVERIFY(p.s.ProgettoModificato);
    p.s.ProgettoModificato = false;
  }
};

RASOLT_PROVA_QT(UscitaQtTest);

}  // namespace rasolt::test

#include "uscita_qt_test.moc"
