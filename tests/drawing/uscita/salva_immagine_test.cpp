/*
 * Follows the commands that save the current picture, as DXF or bitmap, from the user's answer to
 * the file on disk. Answers are queued in the recorded interface before a command runs, and the
 * outcome is read from the output folder, the last code shown, the messages and the status bar.
 * ImmagineBmp is tested directly on a tiny surface, and ImpostaScalaDXF through the scale it
 * stores. The DXF commands work on the active window, so Disegna must select and draw it first.
 */
#include "drawing/uscita/salva_immagine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "drawing/aggiornamento.h"
#include "drawing/disegno_prova.h"
#include "drawing/uscita/dxf_prova.h"
#include "platform/cartelle.h"

namespace rasolt::test {
namespace {

class SalvaImmagine : public ProvaDisegno {
 protected:
  void SetUp() override {
    s.NomeProgetto = "Prova";
    Disegna(kFinestra2D, 40);
    t.ui().AzzeraEventi();
  }
  // Sets the type of the chosen window alone; the other window keeps its own. AggiornaVista comes
  // last because it draws from these settings.
  void Disegna(int16_t finestra, int16_t tipo) {
    (finestra == kFinestra3D ? s.Disegno.TipoDisegno3D : s.Disegno.TipoDisegno2D) = tipo;
    d.FinestraGraficaAttiva = finestra;
    d.RiadattaVista = true;
    AggiornaVista(s, d);
  }
  // Ends with a slash, so a file name can be appended directly.
  std::string Cartella() const { return s.PercorsoOutput + "Prova/"; }
  bool Esiste(const std::string& nome) const { return EsisteFile(Cartella() + nome); }
};

// An extension typed in any case gives way to .dxf, and a space becomes an underscore. The cases
// share one running number, so their order matters: it goes 2, 3, then to 13 after the name 12,
// and back to 1 after a plain name without extended names.
TEST_F(SalvaImmagine, NomiDatiTagliatiCorrettiENumerati) {
  struct Caso {
    const char* risposta;
    bool estesi;
    const char* file;
    int16_t prossimo;
  };
  const Caso casi[] = {
      {"Pianta.DXF", true, "Pianta.dxf", 2},
      {"a b", true, "a_b.dxf", 3},
      {"12", false, "12.dxf", 13},
      {"pianta", false, "pianta.dxf", 1},
  };
  for (const Caso& c : casi) {
    d.Finestra2D.NomiEstesi = c.estesi;
    t.ui().AggiungiRisposta(c.risposta);
    SalvaFileDXF(s, d);
    EXPECT_TRUE(Esiste(c.file)) << c.risposta;
    EXPECT_EQ(d.NumeroFileDxf, c.prossimo) << c.risposta;
    // The answer is remembered as typed, before any correction.
    EXPECT_EQ(d.UltimoFileDxf, c.risposta);
  }
  // The proposal: the running number, or the window's caption with extended names.
  t.ui().AzzeraEventi();
  d.Finestra2D.NomiEstesi = false;
  // This answer stands for the cancel button; the prompt is still recorded and can be inspected.
  t.ui().AggiungiRisposta("<annulla>");
  SalvaFileDXF(s, d);
  const auto domande = t.ui().Eventi(EventoUI::Tipo::Inserimento);
  ASSERT_EQ(domande.size(), 1u);
  EXPECT_EQ(domande[0].titolo, "Salva Immagine su file DXF");
  EXPECT_NE(domande[0].testo.find(" posto nella directory: " + s.PercorsoOutput + "Prova \r"), std::string::npos);
}

// An unnamed project and a type that cannot be exported show a code; an empty or cancelled name
// ends quietly with 0. None of them may create the project folder. A bare .dxf counts as empty
// once the extension is removed.
TEST_F(SalvaImmagine, RifiutiERinunceSenzaFile) {
  struct Caso {
    const char* nome;
    int16_t finestra, tipo;
    const char* progetto;
    const char* risposta;
    int16_t codice;
  };
  const Caso casi[] = {
      {"progetto senza nome", kFinestra2D, 40, "Anonimo", "x", -194},
      {"tipo 86 in 2D", kFinestra2D, 86, "Prova", "x", -201},
      {"tipo 29 in 3D", kFinestra3D, 29, "Prova", "x", -201},
      {"nome vuoto", kFinestra2D, 40, "Prova", "", 0},
      {"solo estensione", kFinestra2D, 40, "Prova", ".dxf", 0},
      {"annullato", kFinestra2D, 40, "Prova", "<annulla>", 0},
  };
  for (const Caso& c : casi) {
    Disegna(c.finestra, c.tipo);
    s.NomeProgetto = c.progetto;
    s.UltimoCodiceMostrato = 0;
    t.ui().AggiungiRisposta(c.risposta);
    SalvaFileDXF(s, d);
    EXPECT_EQ(s.UltimoCodiceMostrato, c.codice) << c.nome;
    EXPECT_FALSE(std::filesystem::exists(Cartella())) << c.nome;
    // A refusal may come before the name is asked, leaving its answer in the queue. The loop uses
    // it up, otherwise the next case would receive it.
    t.ui().AzzeraEventi();
    while (t.ui().RisposteRimaste()) t.ui().Inserimento("", "", "");
  }
}

TEST_F(SalvaImmagine, FileEsistenteSostituitoSoloConSi) {
  CreaCartella(Cartella());
  ScriviByte(Cartella() + "p.dxf", "vecchio");
  t.ui().AggiungiRisposta("p");
  t.ui().AggiungiRisposta("No");
  SalvaFileDXF(s, d);
  // Refusing the replacement leaves the old bytes in place.
  EXPECT_EQ(LeggiByte(Cartella() + "p.dxf"), "vecchio");
  const auto domande = t.ui().Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(domande.size(), 1u);
  EXPECT_EQ(domande[0].testo, Cartella() + "p.dxf\r File già esistente.\r\r Sostituire il file?");
  EXPECT_EQ(domande[0].titolo, " Salva Immagine su file DXF ");

  t.ui().AggiungiRisposta("p");
  t.ui().AggiungiRisposta("Si");
  SalvaFileDXF(s, d);
  const std::string dxf = LeggiByte(Cartella() + "p.dxf");
  // A DXF starts with group 0 and SECTION, so these characters show that the old content is gone.
  EXPECT_EQ(dxf.substr(0, 5), "0\r\nSE");
  EXPECT_EQ(t.ui().UltimoStato(), "");
  const auto stati = t.ui().Eventi(EventoUI::Tipo::BarraDiStato);
  ASSERT_GE(stati.size(), 3u);
  // The last three status messages are the work in progress, the file created and the empty text
  // that clears the bar.
  EXPECT_EQ(stati[stati.size() - 3].testo, "Elaborazione file " + Cartella() + "p.dxf ");
  EXPECT_EQ(stati[stati.size() - 2].testo, "E' stato creato il file " + Cartella() + "p.dxf ");
}

// Even after consent to replace, a missing template must not cost the user the old file: the bytes
// are unchanged, error 53 is shown and the status bar is cleared.
TEST_F(SalvaImmagine, ModelloMancanteDaErrore53ELasciaIlFileDiPrima) {
  CreaCartella(Cartella());
  ScriviByte(Cartella() + "p.dxf", "vecchio");
  std::filesystem::remove(s.PercorsoFiles + "StopDxf.txt");
  t.ui().AggiungiRisposta("p");
  t.ui().AggiungiRisposta("Si");
  SalvaFileDXF(s, d);
  EXPECT_EQ(s.UltimoCodiceMostrato, 53);
  EXPECT_EQ(LeggiByte(Cartella() + "p.dxf"), "vecchio");
  EXPECT_EQ(t.ui().UltimoStato(), "");
}

TEST_F(SalvaImmagine, CartellaImpossibileSegnalataDopoUnSecondoTentativo) {
  // The output root is a file: the folder can never be made.
  const std::string radice = s.PercorsoOutput;
  std::filesystem::remove_all(radice);
  // The trailing slash is cut off so that a plain file takes the folder's name; a directory cannot
  // be created below it.
  ScriviByte(radice.substr(0, radice.size() - 1), "file");
  t.ui().AggiungiRisposta("p");
  SalvaFileBMP(s, d);
  EXPECT_NE(s.UltimoCodiceMostrato, 0);
  // The failure is reported to the user in a single message.
  EXPECT_EQ(t.ui().Eventi(EventoUI::Tipo::Messaggio).size(), 1u);
}

// BMP rows are padded to a multiple of 4 bytes: 3 pixels * 3 bytes = 9, padded to 12, so the file
// takes 54 + 2 * 12 = 78 bytes.
TEST_F(SalvaImmagine, BitmapDellaFigura) {
  SuperficieRegistrata& p = t.p2;
  p.Ridimensiona(3, 2);
  p.ScaleMode(ModoScala::Pixel);
  p.BackColor = ColoreRGB(255, 255, 255);
  p.Cls();
  p.ScriviPixel(0, 0, ColoreRGB(255, 0, 0));
  p.ScriviPixel(2, 1, ColoreRGB(0, 0, 255));
  const std::string b = ImmagineBmp(p);
  // 54 bytes of headers, two rows of 9 bytes padded to 12.
  ASSERT_EQ(b.size(), 78u);
  EXPECT_EQ(b.substr(0, 2), "BM");
  // Size, width and height are little-endian and below 256, so their first byte, at 2, 18 and 22,
  // holds the whole value. Byte 28 gives the bits per pixel.
  EXPECT_EQ(static_cast<unsigned char>(b[2]), 78);
  EXPECT_EQ(static_cast<unsigned char>(b[18]), 3);
  EXPECT_EQ(static_cast<unsigned char>(b[22]), 2);
  EXPECT_EQ(static_cast<unsigned char>(b[28]), 24);
  // The bottom row first (blue at its end, B G R), then the top row (red first).
  EXPECT_EQ(b.substr(54 + 6, 3), std::string("\xFF\x00\x00", 3));
  // The top row starts at 54 + 12 = 66. The explicit length is needed because the literal starts
  // with zero bytes, where a C string would end.
  EXPECT_EQ(b.substr(66, 3), std::string("\x00\x00\xFF", 3));
  EXPECT_EQ(b.substr(66 + 3, 3), "\xFF\xFF\xFF");
}

// Scales are rounded to a whole number, 2.6 to 3, and a negative, zero or non-numeric answer gives
// 1. The empty answer is tried right after 100 and must still give 100, so the order of the first
// two cases matters.
TEST_F(SalvaImmagine, ScalaDxf) {
  struct Caso {
    const char* risposta;
    float scala;
  };
  const Caso casi[] = {{"100", 100}, {"", 100}, {"2.6", 3}, {"-5", 1}, {"0", 1}, {"abc", 1}};
  for (const Caso& c : casi) {
    t.ui().AggiungiRisposta(c.risposta);
    ImpostaScalaDXF(s, d);
    EXPECT_EQ(d.ScalaDxfUscita, c.scala) << c.risposta;
  }
}

}  // namespace
}  // namespace rasolt::test
