// A working day in the desktop program, offscreen, on a copy of the new-building example: the
// project opened from File, a wall made thicker in the walls window, undone and redone, the
// check-up and both analyses from the menu, a result in the plan window, the 3D window, the
// report with every chapter, the drawing saved as DXF and BMP, the project saved, closed and
// reopened with every change and result in place; then a damaged copy is refused on open and
// nothing is lost.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/editori/finestre_dati.h"
#include "app/finestre_grafiche.h"
#include "drawing/stato_disegno.h"
#include "drawwin/finestra_pianta.h"
#include "drawwin/finestra_vista3d.h"
#include "editors/walls/colonne_pareti.h"
#include "editors/walls/ui/finestra_pareti.h"
#include "model/finestre.h"
#include "platform/qt/dialogo_ospite.h"
#include "platform/qt/griglia_qt.h"
#include "griglia_prova.h"
#include "programma_prova.h"
#include "report/ui/finestra_stampa.h"
#include "shell/barre.h"
#include "supporto/controllo_rtf.h"

namespace rasolt::test {

namespace {

namespace fs = std::filesystem;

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

// Opens a project through File > Apri and its file dialog (the scripted answers set aside).
void ApriDaFile(Programma& p, const std::string& percorso, ServiziUIScriptati* risposte = nullptr) {
  p.ui.ImpostaSostituto(nullptr);
  QuandoModale([percorso](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    QVERIFY(d);
    d->selectFile(QString::fromStdString(percorso));
    static_cast<QDialog*>(d)->accept();
  });
  p.Progetto()->Azione(QStringLiteral("mnuFileApri"))->trigger();
  QCoreApplication::processEvents();
  p.ui.ImpostaSostituto(risposte);
}

// The bytes of the files of a folder whose name begins with `base`.
std::map<std::string, std::string> Impronta(const std::string& cartella, const std::string& base) {
  std::map<std::string, std::string> file;
  for (const auto& e : fs::directory_iterator(cartella))
    if (e.path().filename().string().rfind(base, 0) == 0 && e.path().extension() != ".rsl")
      file[e.path().filename().string()] = LeggiByte(e.path().string());
  return file;
}

}  // namespace

class GiornataQtTest : public QObject {
  Q_OBJECT

 private slots:
  void unaGiornata() {
    Programma p("", Registra);
    const std::string progetti = p.s.PercorsoProgramma + "/Es-Progetti/";
    const std::string uscita = p.s.PercorsoProgramma + "/Output/Giornata/";
    fs::copy_file(progetti + "Casa-Nuova.rsl", progetti + "Giornata.rsl");

    // Opened from File.
    ApriDaFile(p, progetti + "Giornata.rsl");
    QCOMPARE(p.s.NomeProgetto, std::string("Giornata"));
    QVERIFY(p.principale->windowTitle().contains(QStringLiteral(": Giornata ")));
    // From here the boxes take their default answer and the questions the answers queued.
    p.ui.ImpostaSostituto(&p.risposte);
    p.Progetto()->Azione(QStringLiteral("mnuEseguiRapportoAutomatico"))->setChecked(false);

    // A wall made thicker in the walls window, undone and redone from the Modifica bar.
    p.Progetto()->Azione(QStringLiteral("mnuFinestraPareti"))->trigger();
    auto* pareti = dynamic_cast<FinestraPareti*>(p.principale->FinestraAttiva());
    QVERIFY(pareti);
    const auto [parete, riga] = PrimoMaschio(p.s.modello);
    QVERIFY(riga >= 0);
    const float prima = p.s.modello.Pareti(parete).Ly;
    const float spessore = prima + 0.15f;
    Digita(pareti->GrigliaDati(), riga, ColLy, QString::number(spessore, 'f', 2));
    QCOMPARE(p.s.modello.Pareti(parete).Ly, spessore);
    QVERIFY(p.s.ProgettoModificato);
    p.principale->PremiPulsante(BarraModifica, 6);
    QCOMPARE(p.s.modello.Pareti(parete).Ly, prima);
    p.principale->PremiPulsante(BarraModifica, 7);
    QCOMPARE(p.s.modello.Pareti(parete).Ly, spessore);

    // Check-up, static and seismic analysis from the Esegui menu.
    p.principale->MostraFinestra(FinProgetto);
    for (const char* voce : {"mnuEseguiCheckUp", "mnuEseguiStatica", "mnuEseguiSismica"}) {
      p.s.UltimoCodiceMostrato = 0;
      p.Progetto()->Azione(QString::fromLatin1(voce))->trigger();
      QCoreApplication::processEvents();
    }
    QVERIFY(!p.s.RisultatiStaticaNonValidi);
    QVERIFY(!p.s.RisultatiSismicaNonValidi);
    QVERIFY(fs::exists(progetti + "Giornata.ast"));
    QVERIFY(fs::exists(progetti + "Giornata.asm"));

    // The plan window on a result: the Por check of floor 1.
    p.Progetto()->Azione(QStringLiteral("mnuFinestraGrafica2D"))->trigger();
    auto* pianta = dynamic_cast<FinestraPianta*>(p.principale->FinestraAttiva());
    QVERIFY(pianta);
    QuandoModale([](QWidget* w) {
      auto* o = w->findChild<QRadioButton*>(QStringLiteral("optDisegni17"));
      QVERIFY(o);
      o->setChecked(true);
      static_cast<DialogoOspite*>(w)->PulsanteOK()->click();
    });
    pianta->Azione(QStringLiteral("mnuOpzioniTipo"))->trigger();
    QCoreApplication::processEvents();
    QVERIFY2(pianta->windowTitle().contains(QStringLiteral("Por")), qPrintable(pianta->windowTitle()));
    QVERIFY(p.principale->grab().save(QString::fromStdString(CartellaImmagini()) + "/giornata_pianta.png"));
    // The 3D window from the Finestra menu, on the same results.
    p.principale->MostraFinestra(FinProgetto);
    p.Progetto()->Azione(QStringLiteral("mnuFinestraGrafica3D"))->trigger();
    auto* vista = dynamic_cast<FinestraVista3D*>(p.principale->FinestraAttiva());
    QVERIFY(vista);
    const QImage& tre = vista->Immagine().Superficie().Immagine();
    QVERIFY(!tre.isNull());
    QVERIFY(std::count_if(reinterpret_cast<const QRgb*>(tre.constBits()),
                          reinterpret_cast<const QRgb*>(tre.constBits()) + tre.width() * tre.height(),
                          [fondo = tre.pixel(0, 0)](QRgb c) { return c != fondo; }) > 1000);
    QVERIFY(p.principale->grab().save(QString::fromStdString(CartellaImmagini()) + "/giornata_vista3d.png"));

    // The report with every chapter the print options offer.
    int caselle = 0;
    QuandoModale([&caselle](QWidget* w) {
      auto* f = dynamic_cast<FinestraStampaQt*>(w);
      QVERIFY(f);
      for (QCheckBox* c : f->findChildren<QCheckBox*>())
        if (c->isEnabled()) {
          c->setChecked(true);
          ++caselle;
        }
      f->accept();
    });
    p.risposte.AggiungiRisposta("Giornata");
    p.Progetto()->Azione(QStringLiteral("mnuFileStampa"))->trigger();
    QCoreApplication::processEvents();
    QVERIFY(caselle > 20);
    const std::string relazione = LeggiByte(uscita + "Giornata.rtf");
    QCOMPARE(DifettoRtf(relazione), std::string());
    const std::vector<std::string> testo = TestoStampato(relazione);
    QVERIFY(Contiene(testo, "COMPUTO MATERIALI PER ELEMENTI STRUTTURALI"));
    QVERIFY(Contiene(testo, "Riferimento teorico per la valutazione della Resistenza a Taglio"));

    // The drawing saved as DXF and BMP from the Standard bar, the plan window in use.
    p.principale->MostraFinestra(FinGrafica2D);
    p.risposte.AggiungiRisposta("giornata");
    p.principale->PremiPulsante(BarraStandard, 16);
    p.risposte.AggiungiRisposta("giornata");
    p.principale->PremiPulsante(BarraStandard, 15);
    const std::string dxf = LeggiByte(uscita + "giornata.dxf");
    QVERIFY(dxf.size() > 2000);
    QCOMPARE(dxf.substr(dxf.size() - 16), std::string("ENDSEC\r\n0\r\nEOF\r\n"));
    const QImage bmp(QString::fromStdString(uscita + "giornata.bmp"), "BMP");
    QCOMPARE(bmp.size(), pianta->Immagine().Superficie().Immagine().size());
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0)
      QCOMPARE(std::system(("/usr/bin/python3 -m ezdxf audit '" + uscita + "giornata.dxf' | grep -q 'No errors found'").c_str()), 0);

    // Saved, closed (another project opened), reopened: the wall and the results are there.
    p.principale->MostraFinestra(FinProgetto);
    p.Progetto()->Azione(QStringLiteral("mnuFileSalva"))->trigger();
    QVERIFY(!p.s.ProgettoModificato);
    ApriDaFile(p, progetti + "Casa-Esistente.rsl", &p.risposte);
    QCOMPARE(p.s.NomeProgetto, std::string("Casa-Esistente"));
    ApriDaFile(p, progetti + "Giornata.rsl", &p.risposte);
    QCOMPARE(p.s.NomeProgetto, std::string("Giornata"));
    QCOMPARE(p.s.modello.Pareti(parete).Ly, spessore);
    QVERIFY(!p.s.RisultatiStaticaNonValidi);
    QVERIFY(!p.s.RisultatiSismicaNonValidi);
    for (const char* f : {"Giornata.rtf", "giornata.dxf", "giornata.bmp", "Scheda3.rtf"}) QVERIFY2(fs::exists(uscita + f), f);

    // A project file damaged between save and reopen is refused; the open project stays and no
    // result file is lost.
    ApriDaFile(p, progetti + "Casa-Esistente.rsl", &p.risposte);
    const auto risultati = Impronta(progetti, "Giornata");
    QVERIFY(risultati.count("Giornata.ast") && risultati.count("Giornata.asm"));
    {
      std::string byte = LeggiByte(progetti + "Giornata.rsl");
      const std::size_t pareti = byte.find("\r\nDATI PARETI\r\n");
      QVERIFY(pareti != std::string::npos);
      const std::size_t record = byte.find("\r\n", pareti + 15) + 2;
      byte.replace(record, byte.find("\r\n", record) - record, "parete illeggibile");
      ScriviByte(progetti + "Giornata.rsl", byte);
    }
    p.s.UltimoCodiceMostrato = 0;
    p.ui.ImpostaSostituto(nullptr);
    QuandoModale([percorso = progetti + "Giornata.rsl"](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      QVERIFY(d);
      d->selectFile(QString::fromStdString(percorso));
      // The refusal's message box follows the dialog.
      QuandoModale([](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
      static_cast<QDialog*>(d)->accept();
    });
    p.Progetto()->Azione(QStringLiteral("mnuFileApri"))->trigger();
    QCoreApplication::processEvents();
    QVERIFY(p.s.UltimoCodiceMostrato != 0);
    QCOMPARE(p.s.NomeProgetto, std::string("Casa-Esistente"));
    QVERIFY(p.principale->windowTitle().contains(QStringLiteral(": Casa-Esistente ")));
    QCOMPARE(Impronta(progetti, "Giornata"), risultati);
    QVERIFY(fs::exists(uscita + "Giornata.rtf"));
  }
};

RASOLT_PROVA_QT(GiornataQtTest);

}  // namespace rasolt::test

#include "giornata_qt_test.moc"
