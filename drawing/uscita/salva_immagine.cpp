/*
 * Saves what the active drawing window shows, either as DXF entities or as a 24-bit bitmap. Both
 * public save calls enter one shared routine that picks the name, asks before replacing a file,
 * writes it and then advances the running number of that format. The DXF path first checks that
 * the drawing type is admitted, then picks the content writer by type and window. The bitmap path
 * reads the pixels of the window's surface. Window, scale, counters and last names live in
 * StatoDisegno, so a window must have been fitted, giving a non-zero scale, before a save does
 * anything.
 */
#include "drawing/uscita/salva_immagine.h"

#include <algorithm>
#include <optional>

#include "drawing/colori.h"
#include "drawing/uscita/contenuti_dxf.h"
#include "drawing/uscita/file_dxf.h"
#include "model/formattazione.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

constexpr int16_t kProgettoAnonimo = -194;
constexpr int16_t kTipoNonSalvabile = -201;

bool Tra(int16_t t, int a, int b) { return t >= a && t <= b; }

bool DiagrammaForze(int16_t tipo) { return tipo == 27 || tipo == 32 || Tra(tipo, 45, 49); }
bool Curve(int16_t tipo) { return tipo == 28 || tipo == 33 || tipo == 37; }

// Any window number other than the 3D one reads the 2D drawing type.
int16_t TipoDellaFinestra(const ProgettoSessione& s, int16_t finestra) {
  return finestra == kFinestra3D ? s.Disegno.TipoDisegno3D : s.Disegno.TipoDisegno2D;
}

// What differs between the two outputs. The extension must be lower case, because SenzaEstensione
// looks for it in a lowercased copy of the name.
struct Formato {
  bool dxf;
  const char* estensione;  // ".dxf"
  const char* sigla;       // "DXF"
};

// The name cut before the extension, found case-blind.
std::string SenzaEstensione(const std::string& nome, std::string_view estensione) {
  // The first match counts, so "casa.dxf.bak" becomes "casa", and a bare ".dxf" becomes an empty
  // name, which the caller rejects.
  const std::size_t p = Minuscolo(nome).find(estensione);
  return p == std::string::npos ? nome : nome.substr(0, p);
}

void Barra(Sessione& s, std::string_view testo, int sfondo) { s.UI().BarraDiStato(testo, Colore::Nero, sfondo, false); }

// The next proposal after a save: the number typed, or the proposal itself, plus one.
void AggiornaNumero(int16_t& numero, const std::string& nome, bool nomiEstesi) {
  double letto = 0;
  // Typing "12" makes the next proposal 13, and a name without a number gives 0 and then 1. The
  // upper limit of 32766 leaves room for the increment below.
  if (!nomiEstesi) numero = static_cast<int16_t>(std::clamp(ValDigitato(nome, letto) ? Int(letto) : 0.0, 0.0, 32766.0));
  // With caption names the counter skips the clamp above, so this test is what keeps it from
  // overflowing int16_t.
  if (numero < 32767) ++numero;
}

void ScriviFile(Sessione& s, StatoDisegno& d, const Formato& formato, int16_t finestra, const std::string& percorso) {
  if (!formato.dxf) {
    SuperficieDisegno* p = d.Finestra(finestra).Superficie;
    // The throw lands in the catch of SalvaImmagine, which reports it like a failed write.
    if (!p) throw ErroreRunTime(ErrChiamataNonValida);
    SostituisciFile(percorso, ImmagineBmp(*p), false);
    return;
  }
  FileDxf f(s, d, finestra);
  f.Intestazione();
  f.Riga("ENTITIES");
  // Text height follows the size of the drawing: a reference dimension of 30 gives 0.5. It is set
  // before the content is written, so the content writers find it in place.
  f.AltezzaTesto = d.DimensioneRiferimento / 60;
  ScriviContenutoDxf(s, d, f, finestra);
  f.Fine();
  f.Salva(percorso);
}

// Checks come first, then the name, then the overwrite question, then the writing. Each early
// return leaves the disk untouched, and the counter moves on just after a successful write.
void SalvaImmagine(Sessione& s, StatoDisegno& d, const Formato& formato, const std::optional<std::string>& dato) {
  if (Maiuscolo(s.NomeProgetto) == "ANONIMO") {
    MostraCodice(s, kProgettoAnonimo);
    return;
  }
  if (d.ScalaCorrente == 0) return;
  const int16_t finestra = d.FinestraGraficaAttiva;
  const FinestraGrafica& w = d.Finestra(finestra);
  // Automatic generation applies to bitmaps alone. It skips the name box, the overwrite question
  // and the status texts, so an existing file is replaced without asking.
  const bool automatica = !formato.dxf && d.GenerazioneAutomatica;
  // These are references, so the later updates reach the counter and last name of the chosen
  // format and leave the other format's alone.
  int16_t& numero = formato.dxf ? d.NumeroFileDxf : d.NumeroFileBmp;
  std::string& ultimo = formato.dxf ? d.UltimoFileDxf : d.UltimoFileBmp;
  if (numero == 0) numero = 1;
  std::string nome = Testo(numero);
  if (formato.dxf && !TipoAmmessoDxf(finestra, TipoDellaFinestra(s, finestra))) {
    MostraCodice(s, kTipoNonSalvabile);
    return;
  }
  // The window's trimmed caption replaces the running number as the proposed name, prefixed so
  // that the two windows do not propose the same file.
  if (w.NomiEstesi) nome = std::string(finestra == kFinestra3D ? "3D-" : "2D-") + std::string(Rifila(w.Didascalia));
  CorreggiNomeFile(nome);

  const std::string titolo = std::string("Salva Immagine su file ") + formato.sigla;
  if (!automatica) {
    const std::string domanda = std::string(" Nome del file ") + formato.sigla + " in output, " + Cr +
                                " posto nella directory: " + s.PercorsoOutput + s.NomeProgetto + " " + Cr +
                                " (è sufficiente indicare il solo nome del file) : ";
    // A supplied name replaces just this box; the overwrite question further down is still asked.
    const std::optional<std::string> risposta = dato ? dato : s.UI().Inserimento(domanda, titolo, nome);
    if (!risposta) return;
    // The answer is kept as typed, extension included, while the file name is built from the cut
    // and corrected text.
    ultimo = *risposta;
    nome = SenzaEstensione(*risposta, formato.estensione);
    if (nome.empty()) return;
    CorreggiNomeFile(nome);
  } else {
    ultimo = nome;
  }

  const std::string cartella = s.PercorsoOutput + s.NomeProgetto + "/";
  const std::string percorso = cartella + nome + formato.estensione;
  if (!automatica && EsisteFile(percorso)) {
    const std::string domanda =
        percorso + Cr + " File già esistente." + Cr + Cr + " Sostituire il file?";
    if (s.UI().Messaggio(domanda, Stile::SiNo | Stile::Esclamativo, " " + titolo + " ") != RispSi) return;
  }

  // A missing path is tried once more from the folder's creation, then reported.
  for (int tentativo = 0;; ++tentativo) {
    try {
      CreaCartella(cartella);
      if (!automatica) Barra(s, "Elaborazione file " + percorso + " ", Colore::GialloChiaro);
      s.UI().Clessidra(true);
      ScriviFile(s, d, formato, finestra, percorso);
      if (!automatica) Barra(s, "E' stato creato il file " + percorso + " ", Colore::VerdeChiaro);
      break;
    } catch (const ErroreRunTime& e) {
      // The second pass has tentativo at 1, so a path still missing then falls through to the
      // error message instead of looping.
      if (e.Numero() == ErrPercorsoNonTrovato && tentativo == 0) continue;
      s.UI().Clessidra(false);
      MostraErroreRunTime(s, e);
      if (!automatica) Barra(s, "", Colore::GrigioChiaro);
      return;
    }
  }

  // Reached after a successful write only, so a failed save proposes the same number again.
  AggiornaNumero(numero, nome, w.NomiEstesi);
  s.UI().Clessidra(false);
  // The pause comes before the bar is cleared, which keeps the success text in view for its
  // length.
  s.UI().Pausa(1);
  if (!automatica) Barra(s, "", Colore::GrigioChiaro);
}

// Low byte first, as the bitmap format requires: 54 is written as the bytes 36 00 in hexadecimal.
void Scrivi16(std::string& b, int v) {
  b += static_cast<char>(v & 255);
  b += static_cast<char>((v >> 8) & 255);
}
void Scrivi32(std::string& b, int64_t v) {
  Scrivi16(b, static_cast<int>(v & 0xFFFF));
  Scrivi16(b, static_cast<int>((v >> 16) & 0xFFFF));
}

}  // namespace

// The two windows differ in four types: 29 and 34 pass for 2D but not for 3D, 31 and 36 for 3D but
// not for 2D.
bool TipoAmmessoDxf(int16_t finestra, int16_t tipo) {
  const bool comuni = tipo == 1 || tipo == 3 || tipo == 4 || Tra(tipo, 6, 8) || Tra(tipo, 61, 69) || tipo == 87 ||
                      Tra(tipo, 45, 49);
  if (finestra == kFinestra3D)
    return comuni || Tra(tipo, 11, 28) || Tra(tipo, 30, 33) || Tra(tipo, 35, 44);
  return comuni || Tra(tipo, 11, 30) || Tra(tipo, 32, 35) || Tra(tipo, 37, 44);
}

void ScriviContenutoDxf(Sessione& s, StatoDisegno& d, FileDxf& f, int16_t finestra) {
  const int16_t tipo = TipoDellaFinestra(s, finestra);
  // Force diagrams and curves are recognised by type before the window is looked at, so they are
  // written the same way from either window.
  if (DiagrammaForze(tipo)) {
    ScriviDiagrammaForzeDXF(s, d, f, tipo);
  } else if (Curve(tipo)) {
    ScriviCurvaForzaSpostamentoDXF(s, d, f, tipo);
  } else if (finestra == kFinestra3D) {
    // The 3D export draws the whole building, so the colours of all floors, foundations at 0
    // included, are computed first.
    for (int16_t p = 0; p <= s.modello.NumPiani(); ++p) CalcolaColoriPiano(s, d, p, tipo);
    ScriviVista3DDXF(s, d, f);
  } else {
    ScriviPianta2DDXF(s, d, f);
  }
  if (finestra == kFinestra2D && d.LegendaDxf) ScriviLegendaDXF(s, d, f, tipo);
}

void SalvaFileDXF(Sessione& s, StatoDisegno& d, const std::optional<std::string>& nome) {
  SalvaImmagine(s, d, {true, ".dxf", "DXF"}, nome);
}

void SalvaFileBMP(Sessione& s, StatoDisegno& d, const std::optional<std::string>& nome) {
  SalvaImmagine(s, d, {false, ".bmp", "BMP"}, nome);
}

void ImpostaScalaDXF(Sessione& s, StatoDisegno& d) {
  const std::string domanda = std::string(" Specificare la scala X per i files DXF in output. ") + Cr +
                              " Specificando X, si ha la Scala 1:X, ossia 1 unità di disegno su CAD vale 1/X metri." +
                              " Per esempio, introducendo 100 si ha la scala 1:100 (1 unità=1/100 m.=1 cm.) : ";
  const std::optional<std::string> risposta =
      s.UI().Inserimento(domanda, "Scala per files DXF in output", Testo(static_cast<int16_t>(d.ScalaDxfUscita)));
  if (!risposta || risposta->empty()) return;
  // A text with no number leaves the scale as it was.
  double letto = 0;
  if (!ValDigitato(*risposta, letto)) return;
  // Limiting before the conversion keeps the result within int16_t: 40000 becomes 32767. Zero and
  // negative scales then become 1.
  const double v = std::clamp(letto, -32768.0, 32767.0);
  const int16_t scala = CInt(v);
  d.ScalaDxfUscita = scala > 0 ? scala : 1;
}

std::string ImmagineBmp(SuperficieDisegno& p) {
  const int larghezza = p.LarghezzaPixel();
  const int altezza = p.AltezzaPixel();
  // Rounds the row up to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16 with one byte
  // of padding.
  const int64_t riga = (static_cast<int64_t>(larghezza) * 3 + 3) / 4 * 4;
  const int64_t dati = riga * altezza;
  std::string b;
  b.reserve(static_cast<std::size_t>(54 + dati));
  b += "BM";
  // The 54 bytes before the pixels are the 14-byte file header and the 40-byte information header.
  Scrivi32(b, 54 + dati);
  Scrivi32(b, 0);
  Scrivi32(b, 54);
  Scrivi32(b, 40);
  Scrivi32(b, larghezza);
  Scrivi32(b, altezza);  // positive: rows bottom-up
  Scrivi16(b, 1);
  Scrivi16(b, 24);
  Scrivi32(b, 0);  // no compression
  Scrivi32(b, dati);
  Scrivi32(b, 3780);  // 96 dpi
  Scrivi32(b, 3780);
  Scrivi32(b, 0);
  Scrivi32(b, 0);
  const std::size_t riempimento = static_cast<std::size_t>(riga - static_cast<int64_t>(larghezza) * 3);
  for (int y = altezza - 1; y >= 0; --y) {
    for (int x = 0; x < larghezza; ++x) {
      // A negative reading is turned into 0 before the colour is split into channels.
      const int32_t c = std::max(p.LeggiPixel(x, y), 0);
      // Bitmap pixels are stored blue, green, red.
      b += static_cast<char>(BluDi(c));
      b += static_cast<char>(VerdeDi(c));
      b += static_cast<char>(RossoDi(c));
    }
    b.append(riempimento, '\0');
  }
  return b;
}

}  // namespace rasolt
