// The batch verb "disegno": one drawing window's picture as a PNG file (and what the window
// showed as JSON) in the project's output folder, drawn by the drawing engine on the image
// surface with no display.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/comandi.h"
#include "drawing/aggiornamento.h"
#include "drawing/dialoghi_disegno.h"
#include "drawing/osservatore_disegno.h"
#include "drawing/stato_disegno.h"
#include "drawing/tipi_disegno.h"
#include "model/geometria.h"
#include "drawing/uscita/generazione_immagini.h"
#include "drawing/uscita/salva_immagine.h"
#include "model/messaggi.h"
#include "model/opzioni_disegno.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/immagine/superficie_immagine.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"
#include "platform/testo.h"
#include "shell/comandi/comandi_esperto.h"

namespace rasolt {

namespace {

constexpr int16_t kTestoAvviso = -1048;
// Inclusive limits in pixels for each side of the picture: 64x4096 is accepted, 63x4096 is
// refused.
constexpr int kLatoMinimo = 64;
constexpr int kLatoMassimo = 4096;

// Any extension other than ".dxf" gets the BMP wording, so ".png" must not come here; Disegno uses
// kDomanda for it. The file item is in brackets because the DXF and BMP save commands can ask for
// the name themselves.
std::string DomandaFile(const std::string& estensione) {
  const bool dxf = estensione == ".dxf";
  return std::string("Disegno in ") + (dxf ? "DXF" : "BMP") +
         ", voci separate da spazi: finestra=2d|3d tipo=<1-87> piano=<n> [file=<nome>" + estensione + "] " +
         (dxf ? "[scala=<n>] [legenda=-1|0] [quote=-1|0] " : "") +
         "[dimensioni=<larghezza>x<altezza>] [rappresentazione=<0-5>] [stato=E|F|U|C|V] [combinazione=<0-6>] "
         "[direzione=x|y] [verso=1|-1] [valori=-1|0] [rigidezze=-1|0] [deformata=-1|0] [entrambi=-1|0] "
         "[ortogonali=-1|0] [sfondo=giallo|bianco|nero] [D<0-54>=-1|0] [angolo=<gradi>] [altezza=<m>] "
         "[distanza=<m>] [prospettiva=-1|0] [esploso=<0-1000>] [globale=-1|0]";
}

// The file item has no brackets here, since Disegno refuses a PNG request without a name. The
// ranges are only text for the user: ApplicaVoce does the checking, so a key or limit changed
// there must be changed here and in DomandaFile too.
const char* const kDomanda =
    "Disegno, voci separate da spazi: finestra=2d|3d tipo=<1-87> piano=<n> file=<nome>.png [json=<nome>.json] "
    "[dimensioni=<larghezza>x<altezza>] [rappresentazione=<0-5>] [stato=E|F|U|C|V] [combinazione=<0-6>] "
    "[direzione=x|y] [verso=1|-1] [valori=-1|0] [rigidezze=-1|0] [deformata=-1|0] [entrambi=-1|0] "
    "[ortogonali=-1|0] [sfondo=giallo|bianco|nero] [D<0-54>=-1|0] [angolo=<gradi>] [altezza=<m>] "
    "[distanza=<m>] [prospettiva=-1|0] [esploso=<0-1000>] [globale=-1|0]";

// What the answer asks for.
struct RichiestaDisegno {
  // Must be set before the first item is applied: it decides which ending a file name needs and
  // which keys exist (json only for PNG; scala, legenda and quote only for DXF).
  std::string estensione = ".png";  // ".dxf" and ".bmp" for the DXF and BMP files
  std::optional<int> scala;
  std::optional<bool> legenda, quote;
  int16_t finestra = kFinestra2D;
  // Empty when the answer does not name them; the window then keeps the type and floor the session
  // already holds.
  std::optional<int16_t> tipo, piano;
  std::string file, json;
  int larghezza = 1600, altezza = 1200;
  std::optional<int16_t> verso;
  // The 3D view: angle in degrees, height and distance of the view point, perspective,
  // explode in percent, whole building.
  std::optional<float> angoloVista, altezzaVista, distanzaVista;
  std::optional<bool> prospettiva, globale;
  std::optional<int16_t> esploso;
};

// The whole text must be a number: "12a" stops before the end and is refused, as are "" and "+5".
// valore is written before the range is checked, so after a false result it can hold a number
// outside the limits and must not be used.
bool Intero(const std::string& testo, int minimo, int massimo, int& valore) {
  const char* fine = testo.data() + testo.size();
  const auto [p, e] = std::from_chars(testo.data(), fine, valore);
  return e == std::errc() && p == fine && valore >= minimo && valore <= massimo;
}

// Accepts exactly "-1" for true and "0" for false; "1" or "true" is refused and leaves valore as
// it was.
bool Flag(const std::string& testo, bool& valore) {
  if (testo != "-1" && testo != "0") return false;
  valore = testo == "-1";
  return true;
}

// Goes through a local bool so that a refused text leaves the optional as it was instead of giving
// it a value.
bool Flag(const std::string& testo, std::optional<bool>& valore) {
  bool v = false;
  if (!Flag(testo, v)) return false;
  valore = v;
  return true;
}

// A plain decimal number within the limits.
bool Numero(const std::string& testo, float minimo, float massimo, std::optional<float>& valore) {
  float v = 0;
  // The range is tested as a negated "inside" rather than as two "outside" comparisons, so a NaN,
  // for which every comparison is false, is refused as well.
  if (testo.empty() || !InterpretaNumeroDigitato(testo, v) || !(v >= minimo && v <= massimo)) return false;
  valore = v;
  return true;
}

// A plain file name in the output folder with the given extension.
bool NomeFile(const std::string& nome, const std::string& estensione) {
  // The name must be longer than the extension, which refuses a bare ".png" and keeps the
  // subtraction below from going under zero. Only the name is lower-cased, so "Pianta.PNG" passes,
  // but estensione itself must be given in lower case.
  return NomeSemplice(nome) && nome.size() > estensione.size() &&
         Minuscolo(nome.substr(nome.size() - estensione.size())) == estensione;
}

// One item of the answer into the request and the drawing options; false when the key is not
// known or its value is not valid.
bool ApplicaVoce(const ProgettoSessione& s, const std::string& chiave, const std::string& valore, RichiestaDisegno& r,
                 OpzioniDisegnoProgetto& o) {
  int n = 0;
  const std::string k = Minuscolo(chiave);
  if (k == "finestra") {
    const std::string v = Minuscolo(valore);
    if (v != "2d" && v != "3d") return false;
    r.finestra = v == "3d" ? kFinestra3D : kFinestra2D;
  } else if (k == "tipo") {
    // The range check comes first so that the name lookup gets a number within the table; a number
    // in range whose type has an empty name is still refused.
    if (!Intero(valore, 1, kNumTipiDisegno, n) || !*NomeTipoDisegno(static_cast<int16_t>(n))) return false;
    r.tipo = static_cast<int16_t>(n);
  } else if (k == "piano") {
    // The upper limit comes from the open project: with three floors, 0 to 3 are accepted, 0 being
    // the foundations.
    if (!Intero(valore, 0, s.modello.NumPiani(), n)) return false;
    r.piano = static_cast<int16_t>(n);
  } else if (k == "file") {
    if (!NomeFile(valore, r.estensione)) return false;
    r.file = valore;
  } else if (k == "json" && r.estensione == ".png") {
    if (!NomeFile(valore, ".json")) return false;
    r.json = valore;
  } else if (k == "dimensioni") {
    // Splits at the first x of either case: in "1600X1200" it is at position 4, giving "1600" and
    // "1200". A second x stays in the right-hand part, where Intero refuses it.
    const std::size_t x = Minuscolo(valore).find('x');
    if (x == std::string::npos || !Intero(valore.substr(0, x), kLatoMinimo, kLatoMassimo, r.larghezza) ||
        !Intero(valore.substr(x + 1), kLatoMinimo, kLatoMassimo, r.altezza))
      return false;
  } else if (k == "rappresentazione") {
    if (!Intero(valore, 0, 5, n)) return false;
    ImpostaGruppo(o.OpzioniRappresentazione, n);
  } else if (k == "stato") {
    static const std::string kLettere = "EFUCV";
    // Exactly one letter, in either case; its position in kLettere is the number of the choice, so
    // "u" gives 2 and "V" gives 4. Reordering the letters would change which option is set.
    const std::size_t i = valore.size() == 1 ? kLettere.find(static_cast<char>(std::toupper(valore[0]))) : std::string::npos;
    if (i == std::string::npos) return false;
    ImpostaGruppo(o.OpzioniStatoLimite, static_cast<int>(i));
  } else if (k == "combinazione") {
    if (!Intero(valore, 0, 6, n)) return false;
    o.CombinazioneCarico = static_cast<int16_t>(n);
  } else if (k == "direzione") {
    const std::string v = Minuscolo(valore);
    if (v != "x" && v != "y") return false;
    o.DirezioneSismicaX = v == "x";
  } else if (k == "verso") {
    if (valore != "1" && valore != "-1") return false;
    // Kept in the request because it belongs to the drawing state, which Disegno creates only
    // after the whole answer has been accepted.
    r.verso = static_cast<int16_t>(valore == "1" ? 1 : -1);
  } else if (k == "valori") {
    return Flag(valore, o.RappresentaValori);
  } else if (k == "rigidezze") {
    return Flag(valore, o.RappresentaRigidezze);
  } else if (k == "deformata") {
    return Flag(valore, o.DisegnaDeformata);
  } else if (k == "entrambi") {
    return Flag(valore, o.EntrambiMetodi);
  } else if (k == "ortogonali") {
    return Flag(valore, o.EffettiAzioniOrtogonali);
  } else if (k == "sfondo") {
    // The order of the names fixes the option numbers: "bianco" is index 1, so options 56 and 59
    // are set while 55, 57, 58 and 60 are cleared.
    static const char* const kSfondi[] = {"giallo", "bianco", "nero"};
    const std::string v = Minuscolo(valore);
    int scelto = -1;
    for (int i = 0; i < 3; ++i)
      if (v == kSfondi[i]) scelto = i;
    if (scelto < 0) return false;
    // The background of the window asked; the window may come later in the answer.
    for (int i = 0; i < 3; ++i) o.OpzioniDisegno(55 + i) = o.OpzioniDisegno(58 + i) = i == scelto;
  } else if (k == "angolo") {
    // Still in degrees here; Disegno converts to radians when it hands the angle to the drawing
    // state.
    return Numero(valore, -3600, 3600, r.angoloVista);
  } else if (k == "altezza") {
    return Numero(valore, -10000, 10000, r.altezzaVista);
  } else if (k == "distanza") {
    // The lower limit is above zero, so neither a zero nor a negative view distance gets through.
    return Numero(valore, 0.01f, 100000, r.distanzaVista);
  } else if (k == "prospettiva") {
    return Flag(valore, r.prospettiva);
  } else if (k == "globale") {
    return Flag(valore, r.globale);
  } else if (k == "esploso") {
    if (!Intero(valore, 0, 1000, n)) return false;
    r.esploso = static_cast<int16_t>(n);
  } else if (k == "scala" && r.estensione == ".dxf") {
    if (!Intero(valore, 1, 32767, n)) return false;
    r.scala = n;
  } else if ((k == "legenda" || k == "quote") && r.estensione == ".dxf") {
    bool b = false;
    if (!Flag(valore, b)) return false;
    (k == "legenda" ? r.legenda : r.quote) = b;
  } else if (k.size() > 1 && k[0] == 'd' && Intero(k.substr(1), 0, 54, n)) {
    // Writes the numbered option directly: "D12=-1" sets option 12. Numbers above 54 are refused,
    // which leaves the background options from 55 to 60 to the sfondo key, where exactly one of
    // three is set.
    return Flag(valore, o.OpzioniDisegno(n));
  } else {
    // Also reached by a key that does not exist for this extension, such as json with ".dxf", so
    // it is refused rather than ignored.
    return false;
  }
  return true;
}


// Returns the text as a JSON string with its quotes, so callers add none. The loop uses unsigned
// char because a signed one would make bytes from 0x80 up negative and send them to the
// control-character branch; they are copied unchanged.
std::string Json(std::string_view testo) {
  std::string j = "\"";
  for (unsigned char c : testo) {
    switch (c) {
      case '"': j += "\\\""; break;
      case '\\': j += "\\\\"; break;
      case '\n': j += "\\n"; break;
      case '\r': j += "\\r"; break;
      case '\t': j += "\\t"; break;
      default:
        if (c < 0x20) {
          char u[8];
          std::snprintf(u, sizeof u, "\\u%04x", c);
          j += u;
        } else {
          j += static_cast<char>(c);
        }
    }
  }
  return j + "\"";
}

std::string ColoreJson(int32_t colore) {
  char testo[8];
  // Red 255, green 128 and blue 0 give "#FF8000"; seven characters and the closing null exactly
  // fill the buffer.
  std::snprintf(testo, sizeof testo, "#%02X%02X%02X", RossoDi(colore), VerdeDi(colore), BluDi(colore));
  return Json(testo);
}

// The elements of the window's floor (walls, or the foundations on floor 0) as the drawing left
// them: colour, DXF colour, verdict and the information text the plan printed beside them.
std::string ElementiJson(ProgettoSessione& s, StatoDisegno& d, int16_t finestra, int16_t piano) {
  const Modello& m = s.modello;
  // Matches on the kind as well as the index, because a wall and a foundation can have the same
  // number. The first match wins; an element without a label gets an unquoted null.
  const auto testo = [&](int indice) -> std::string {
    for (const auto& e : d.EtichettePianta)
      if (e.indice == indice && e.fondazione == (piano == 0)) return Json(e.testo);
    return "null";
  };
  std::ostringstream j;
  j << "[";
  bool primo = true;
  // Opens an element's object and leaves it open: each loop below adds its own fields and the
  // closing brace. primo picks the separator and, at the end, tells whether the list stayed empty.
  const auto apri = [&](int indice, int numero, int32_t colore, int16_t dxf) {
    j << (primo ? "\n" : ",\n") << "    {\"indice\": " << indice << ", \"numero\": " << numero
      << ", \"Colore\": " << ColoreJson(colore) << ", \"ColoreDXF\": " << dxf;
    primo = false;
  };
  if (piano >= 1 && piano <= m.NumPiani()) {
    const Piano& pn = m.Piani(piano);
    // Walls are numbered through the whole building, and the floor owns one range of them. With a
    // range of 13 to 20, wall 15 is written with indice 15 and numero 3. The second limit keeps
    // the loop inside the drawing's own array when that is shorter than the model.
    for (int w = pn.PrimaParete; w <= pn.UltimaParete && w <= d.DisegnoPareti.Fine(); ++w) {
      const DisegnoParete& r = d.DisegnoPareti(w);
      apri(w, w - pn.PrimaParete + 1, r.Colore, r.ColoreDXF);
      j << ", \"StatoVerifica\": " << r.StatoVerifica << ", \"CodiceStato\": " << r.CodiceStato;
      // The long face the 3D view drew (3..6), on which its crack pattern lies.
      if (finestra == kFinestra3D) j << ", \"faccia\": " << r.Valore50;
      j << ", \"testo\": " << testo(w) << "}";
    }
  } else if (piano == 0) {
    for (int i = 1; i <= m.NumFondazioni() && i <= d.DisegnoFondazioni.Fine(); ++i) {
      const DisegnoFondazione& r = d.DisegnoFondazioni(i);
      apri(i, i, r.Colore, r.ColoreDXF);
      j << ", \"testo\": " << testo(i) << "}";
    }
  }
  // A floor without elements, or one outside the model, gives a plain "[]".
  j << (primo ? "]" : "\n  ]");
  return j.str();
}

// The legend as the legend window would show it.
std::string LegendaJson(const ModelloLegenda& l) {
  std::ostringstream j;
  j << "{\"titolo\": " << Json(l.Titolo) << ", \"larghezza\": " << l.Larghezza << ", \"altezza\": " << l.Altezza
    << ", \"righe\": [";
  for (std::size_t i = 0; i < l.Righe.size(); ++i) {
    const RigaLegenda& r = l.Righe[i];
    // Rows whose text is hidden are listed too, with visibile false, so a reader must look at that
    // field.
    j << (i ? ",\n" : "\n") << "    {\"colore\": " << ColoreJson(r.Colore) << ", \"campione\": " << (r.Campione ? "true" : "false")
      << ", \"barra\": " << (r.Barra ? "true" : "false") << ", \"testo\": " << Json(r.Testo)
      << ", \"visibile\": " << (r.TestoVisibile ? "true" : "false") << "}";
  }
  j << (l.Righe.empty() ? "]}" : "\n  ]}");
  return j.str();
}

// The floors of a floor-force diagram as it showed them: box colour, coefficient text, force
// and storey shear; null for the drawings that are no diagram.
std::string DiagrammaJson(ProgettoSessione& s, const StatoDisegno& d, int16_t finestra) {
  // Entry 0 is never printed, so a list with a single entry holds no floor and also gives null.
  if (GruppoDi(TipoFinestra(s, finestra)) != GruppoDisegno::DiagrammaForze || d.DiagrammaPiani.size() < 2) return "null";
  std::ostringstream j;
  j << "[";
  for (std::size_t i = 1; i < d.DiagrammaPiani.size(); ++i) {
    const StatoDisegno::PianoDiagramma& p = d.DiagrammaPiani[i];
    j << (i > 1 ? ",\n" : "\n") << "    {\"piano\": " << i << ", \"colore\": " << ColoreJson(p.colore)
      << ", \"coefficiente\": " << Json(p.coefficiente) << ", \"forza\": " << TestoFile(p.forza)
      << ", \"taglio\": " << TestoFile(p.taglio) << "}";
  }
  j << "\n  ]";
  return j.str();
}

// To be called after the drawing, with the surface still attached to the window: the surface
// pointer is used without a check, and the values are those the engine left in d. The JSON is put
// together by hand, so a new text field must go through Json to be escaped.
std::string DescrizioneJson(ProgettoSessione& s, StatoDisegno& d, const RichiestaDisegno& r,
                            const std::vector<std::string>& messaggi) {
  const FinestraGrafica& f = d.Finestra(r.finestra);
  const SuperficieDisegno& p = *f.Superficie;
  std::ostringstream j;
  j << "{\n";
  j << "  \"finestra\": " << Json(r.finestra == kFinestra3D ? "3d" : "2d") << ",\n";
  // Type and floor are read from the session and not from the request, so the file also names them
  // when the answer left them out.
  j << "  \"tipo\": " << TipoFinestra(s, r.finestra) << ",\n";
  j << "  \"piano\": " << PianoFinestra(s, r.finestra) << ",\n";
  j << "  \"titolo\": " << Json(d.TitoloDisegno) << ",\n";
  j << "  \"didascalia\": " << Json(f.Didascalia) << ",\n";
  j << "  \"etichetta\": {\"testo\": " << Json(f.lblNonAttivata.testo) << ", \"colore\": " << f.lblNonAttivata.colore
    << ", \"visibile\": " << (f.lblNonAttivata.visibile ? "true" : "false") << "},\n";
  j << "  \"messaggi\": [";
  for (std::size_t i = 0; i < messaggi.size(); ++i) j << (i ? ", " : "") << Json(messaggi[i]);
  j << "],\n";
  j << "  \"scala\": " << TestoFile(d.ScalaCorrente) << ",\n";
  j << "  \"ScaleLeft\": " << TestoFile(p.ScaleLeft()) << ",\n";
  j << "  \"ScaleTop\": " << TestoFile(p.ScaleTop()) << ",\n";
  j << "  \"indiceZoom\": " << f.IndiceZoom << ",\n";
  j << "  \"larghezza\": " << p.LarghezzaPixel() << ",\n";
  j << "  \"altezza\": " << p.AltezzaPixel() << ",\n";
  j << "  \"elementi\": " << ElementiJson(s, d, r.finestra, PianoFinestra(s, r.finestra)) << ",\n";
  j << "  \"legenda\": " << LegendaJson(d.Legenda) << ",\n";
  j << "  \"diagramma\": " << DiagrammaJson(s, d, r.finestra) << "\n";
  j << "}\n";
  return j.str();
}

// Only shows the message; the caller must return by itself.
void Rifiuta(Sessione& s, const std::string& testo) {
  s.TestoMessaggio = testo;
  s.CodiceMessaggio = kTestoAvviso;
  MostraMessaggio(s, false);
}

// The verbs "disegno", "dxf" and "bmp": the window drawn as the answer asks, then saved as PNG
// (and JSON), or through the windows' own DXF and BMP commands.
void Disegno(Sessione& s, const std::string& estensione) {
  const std::string domanda = estensione == ".png" ? std::string(kDomanda) : DomandaFile(estensione);
  const std::optional<std::string> risposta = s.UI().Inserimento(domanda, " Disegno ", "");
  if (!risposta) return;
  RichiestaDisegno r;
  r.estensione = estensione;
  // Items change this copy, which reaches the session only after all the checks below, so a
  // refused answer leaves the session's drawing options untouched.
  OpzioniDisegnoProgetto opzioni = s.Disegno;
  std::istringstream voci(*risposta);
  // Items end at white space, so no value can contain a space: "file=Pianta 1.png" yields
  // "file=Pianta", refused for lacking the extension. When a key is repeated, the last value
  // stands.
  for (std::string voce; voci >> voce;) {
    // Only the first equals sign divides the item, so "file=a=b.png" names the file "a=b.png". An
    // item with no sign or no key is refused.
    const std::size_t uguale = voce.find('=');
    if (uguale == std::string::npos || uguale == 0 ||
        !ApplicaVoce(s, voce.substr(0, uguale), voce.substr(uguale + 1), r, opzioni)) {
      Rifiuta(s, "Disegno: voce non riconosciuta \"" + voce + "\"; nessun file è stato scritto.");
      return;
    }
  }
  if (r.file.empty() && r.estensione == ".png") {
    Rifiuta(s, "Disegno: manca il nome del file (file=<nome>.png); nessun file è stato scritto.");
    return;
  }
  if (!AssicuraApplicazioneGrafica()) {
    Rifiuta(s, "Disegno: impossibile disegnare senza il modulo grafico; nessun file è stato scritto.");
    return;
  }
  // The expert system's drawing needs its results and chosen interventions, as the window's list
  // of types says by greying it out: without them, the message the results menu gives.
  if (r.tipo.value_or(TipoFinestra(s, r.finestra)) == 86 && !ControlliDisegnoEsperto(s)) return;

  // The engine for this picture, on the session's drawing options as the answer changed them.
  s.Disegno = opzioni;
  // Created anew for each command: the view angle, distance and other values put in it end with
  // the command, while the options, type and floor written to the session stay there.
  StatoDisegno d;
  InizializzaGrafica(s, d);
  // Declared after d, and therefore destroyed before the state it was given.
  OsservatoreDisegno osservatore(s, d, &s.Osservatore());
  // The window in d gets only a pointer to this picture, so it has to stay alive through the
  // drawing, the saving and the JSON description.
  SuperficieImmagine immagine(r.larghezza, r.altezza);
  immagine.ScalaFinestra();
  ColoriFinestra(s, r.finestra, immagine);
  immagine.Cls();
  d.Finestra(r.finestra).Superficie = &immagine;
  d.FinestraGraficaAttiva = r.finestra;
  // The legend window counts as open, so that every drawing fills the legend it would show.
  d.LegendaAperta = true;

  auto* registro = dynamic_cast<ServiziUIScriptati*>(&s.UI());
  // Marks where this drawing's events begin: with four events already recorded, the collection
  // below starts at index 4 and leaves out messages of earlier commands.
  const std::size_t primoEvento = registro ? registro->Eventi().size() : 0;

  if (r.piano) PianoFinestra(s, r.finestra) = *r.piano;
  // A reference into the session, so AdeguaCombinazioneCarico further down gets the type as it
  // stands after the choice was confirmed, not a copy taken before.
  int16_t& tipo = TipoFinestra(s, r.finestra);
  // Without a type in the answer the current one is confirmed again, so this step runs in both
  // cases. The view values follow it, and InizializzaGrafica, so that nothing those two set
  // replaces what the answer asked for.
  ConfermaSceltaTipoDisegno(s, d, tipo, r.tipo.value_or(tipo));
  if (r.verso) d.VersoDirezione = *r.verso;
  // 180 degrees become about 3.1416.
  if (r.angoloVista) d.AngoloVista3D = static_cast<float>(ConvertiInRadianti(*r.angoloVista));
  if (r.altezzaVista) d.AltezzaVista3D = *r.altezzaVista;
  if (r.distanzaVista) d.DistanzaVista3D = *r.distanzaVista;
  // The state holds 1 for on, unlike the -1 typed in the answer.
  if (r.prospettiva) d.Prospettiva3D = *r.prospettiva ? 1 : 0;
  if (r.esploso) d.Esploso3D = *r.esploso;
  if (r.globale) d.VistaGlobale3D = *r.globale;
  AdeguaCombinazioneCarico(s, tipo);
  d.RiadattaVista = true;
  if (r.finestra == kFinestra3D)
    AggiornaGrafica3D(s, d);
  else
    AggiornaGrafica2D(s, d);

  // Stays empty when the session's interface is not the scripted one, since only that one records
  // events. Status texts and other kinds of event are left out.
  std::vector<std::string> messaggi;
  if (registro)
    for (std::size_t i = primoEvento; i < registro->Eventi().size(); ++i)
      if (registro->Eventi()[i].tipo == EventoUI::Tipo::Messaggio) messaggi.push_back(registro->Eventi()[i].testo);

  if (r.estensione != ".png") {
    // These three concern the file being written, so they are set after the window is drawn; one
    // missing from the answer keeps the state's own value.
    if (r.scala) d.ScalaDxfUscita = static_cast<float>(*r.scala);
    if (r.legenda) d.LegendaDxf = *r.legenda;
    if (r.quote) d.QuoteDxf = *r.quote;
    // Without file= the command asks for the name as the window does.
    const std::optional<std::string> nome = r.file.empty() ? std::nullopt : std::optional<std::string>(r.file);
    if (r.estensione == ".dxf")
      SalvaFileDXF(s, d, nome);
    else
      SalvaFileBMP(s, d, nome);
    // The save command has dealt with the file, so the PNG and JSON steps below must not run.
    return;
  }

  // PercorsoOutput is joined without a separator and so must already end with one. The file names
  // added later were checked by NomeFile.
  const std::string cartella = s.PercorsoOutput + s.NomeProgetto + "/";
  try {
    CreaCartella(cartella);
    // The picture goes first: if it fails, no JSON is written, but if the JSON fails, the PNG
    // stays on disk. SalvaPng reports failure by its result, turned here into the exception the
    // handler below shows.
    if (!immagine.SalvaPng(cartella + r.file)) throw ErroreRunTime(ErrAccessoPercorso, cartella + r.file);
    if (!r.json.empty()) {
      // JSON is UTF-8 with LF line ends, unlike the program's own text files.
      std::ofstream j(cartella + r.json, std::ios::binary | std::ios::trunc);
      // A failed open is not tested on its own: the stream keeps its failed state, so the check
      // after flush catches it together with write errors.
      j << DescrizioneJson(s, d, r, messaggi);
      if (!j.flush()) throw ErroreRunTime(ErrAccessoPercorso, cartella + r.json);
    }
  } catch (const ErroreRunTime& e) {
    // Only ErroreRunTime is handled here; other exceptions leave the command and reach the batch's
    // top-level handler.
    MostraErroreRunTime(s, e, false);
  }
}

// The two drawing windows of the automatic series as offscreen pictures, redrawn fitted.
class FinestreFuoriSchermo : public FinestreImmagini {
 public:
  FinestreFuoriSchermo(int larghezza, int altezza) : p2_(larghezza, altezza), p3_(larghezza, altezza) {
    p2_.ScalaFinestra();
    p3_.ScalaFinestra();
  }
  // Gives d pointers to this object's own members, so the object must neither move nor be
  // destroyed while d is still drawing.
  void Collega(StatoDisegno& d) {
    d.Finestra2D.Superficie = &p2_;
    d.Finestra3D.Superficie = &p3_;
  }
  // There is no real window to bring forward; recording which one is active is enough.
  void Attiva(Sessione&, StatoDisegno& d, int16_t finestra) override { d.FinestraGraficaAttiva = finestra; }
  void Ridisegna(Sessione& s, StatoDisegno& d, int16_t finestra) override { RidisegnaFinestraImmagini(s, d, finestra); }

 private:
  SuperficieImmagine p2_, p3_;
};

void GeneraImmagini(Sessione& s) {
  const std::optional<std::string> risposta = s.UI().Inserimento(
      "Generazione automatica immagini, voci separate da spazi: [dimensioni=<larghezza>x<altezza>]",
      " Generazione Automatica Immagini ", "");
  if (!risposta) return;
  // Used only for its sizes: an empty answer keeps the default of 1600 by 1200. The copy of the
  // options exists because ApplicaVoce needs one and is never written back to the session.
  RichiestaDisegno r;
  OpzioniDisegnoProgetto opzioni = s.Disegno;
  std::istringstream voci(*risposta);
  for (std::string voce; voci >> voce;) {
    const std::size_t uguale = voce.find('=');
    // The key is compared before ApplicaVoce is called, because that function would accept items
    // such as tipo=3, which would then have no effect on the series.
    if (uguale == std::string::npos || Minuscolo(voce.substr(0, uguale)) != "dimensioni" ||
        !ApplicaVoce(s, voce.substr(0, uguale), voce.substr(uguale + 1), r, opzioni)) {
      Rifiuta(s, "Generazione automatica: voce non riconosciuta \"" + voce + "\"; nessun file è stato scritto.");
      return;
    }
  }
  if (!AssicuraApplicazioneGrafica()) {
    Rifiuta(s, "Generazione automatica: impossibile disegnare senza il modulo grafico; nessun file è stato scritto.");
    return;
  }
  StatoDisegno d;
  InizializzaGrafica(s, d);
  OsservatoreDisegno osservatore(s, d, &s.Osservatore());
  FinestreFuoriSchermo finestre(r.larghezza, r.altezza);
  // Both surfaces must be attached before the series starts, since it draws in the 2D and the 3D
  // window.
  finestre.Collega(d);
  GeneraImmaginiAutomatiche(s, d, finestre);
}

}  // namespace

// The first three commands share Disegno, where the extension selects the question, the permitted
// keys and the way the file is saved; a new format needs a branch in each of those places.
std::vector<ComandoBatch> ComandiDisegno() {
  return {
      {"disegno",
       "disegna la finestra grafica 2D o 3D scelta tra le risposte in un file PNG (e JSON) della cartella Output",
       [](Sessione& s) { Disegno(s, ".png"); }},
      {"dxf", "salva su file DXF il disegno della finestra grafica 2D o 3D scelta tra le risposte (Output del progetto)",
       [](Sessione& s) { Disegno(s, ".dxf"); }},
      {"bmp", "salva su file BMP l'immagine della finestra grafica 2D o 3D scelta tra le risposte (Output del progetto)",
       [](Sessione& s) { Disegno(s, ".bmp"); }},
      {"genera-immagini",
       "genera in Output i BMP della serie automatica (dati, risultati statici e sismici, vista 3D): le risposte "
       "danno le dimensioni e il seguito di ogni fase",
       GeneraImmagini},
  };
}

}  // namespace rasolt
