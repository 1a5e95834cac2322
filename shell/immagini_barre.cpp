/*
 * Turns image numbers and menu picture keys into QIcons, from a theme icon where there is one and
 * a drawn tile where there is not. Two constant tables drive it: one maps a number to an icon name
 * and a fallback label, the other maps a menu key to such a number or to an icon and label of its
 * own. IconaMenu hands numbered keys on to IconaImmagine, and IconaFinestra paints a state disc
 * over a picture it gets from there too. Whether the theme has an icon is settled when the picture
 * is built, so ImpostaTemaIcone has to run before the first request.
 */
#include "shell/immagini_barre.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QStandardPaths>
#include <iterator>

#include "platform/qt/colori.h"
#include "shell/barre.h"

namespace rasolt {

namespace {

// Side of a picture in logical units. The drawn pictures are bitmaps of twice this size with a
// pixel ratio of 2, so their coordinates run from 0 to 22 while the bitmap is 44 by 44.
constexpr int kLato = 22;

// Image number → the theme's icon, and the label of the tile drawn when the theme lacks it.
struct Immagine {
  int16_t numero;
  // Null when no theme icon is to be tried; IconaImmagine then goes straight to the tile.
  const char* icona;
  // Present in every row, since any theme may lack the icon. It is read as UTF-8, so Greek letters
  // and arrows are allowed here.
  const char* sigla;
};

// Rows follow the bars, not the numbers (72 stands between 24 and 25), so the search has to be
// linear. Numbers must stay unique: the first match wins and a second row with the same number
// would never be reached.
constexpr Immagine kImmagini[] = {
    // Standard
    {1, "document-new", "N"},
    {2, "document-open", "A"},
    {3, "document-save", "S"},
    {4, "document-import", "IP"},
    {5, "document-import-ocal", "IF"},
    {6, "image-x-generic", "BMP"},
    {7, "document-export", "DXF"},
    {8, "configure", "PC"},
    {9, "format-list-unordered", "EA"},
    {10, "go-up", "P+"},
    {11, "go-down", "P-"},
    {12, "go-top", "PU"},
    {13, nullptr, "P1"},
    {14, "go-bottom", "F"},
    {15, "help-contents", "?"},
    {16, "help-hint", "?E"},
    {17, "document-open-data", "DXF"},
    {20, "media-playback-start", "AS"},
    {21, "system-run", "ST"},
    {53, "office-report", "RE"},
    {58, "document-print", "ST"},
    {110, "run-build", "SE"},
    {111, nullptr, "IP"},
    {112, nullptr, "IG"},
    {113, "view-statistics", "RSE"},
    {114, "office-chart-area", "DSE"},
    {117, "office-chart-bar", "GSE"},
    {166, "tools-check-spelling", "CK"},
    {191, "emblem-error", "NO"},
    {193, nullptr, "kg"},
    {194, "emblem-success", "OK"},
    {195, nullptr, "SI"},
    {196, nullptr, "DV"},
    // Modifica
    {22, "view-list-tree", "Nav"},
    {23, "edit-undo", "<"},
    {24, "edit-redo", ">"},
    {72, "edit-select", "Sel"},
    {25, "edit-select-none", "Des"},
    {26, "object-group", "U+"},
    {27, "object-columns", "US"},
    {28, "transform-move", "Sp"},
    {29, "transform-scale", "St"},
    {30, "edit-copy", "Cp"},
    {31, nullptr, "Un"},
    {32, nullptr, "Di"},
    {33, "distribute-horizontal", "AT"},
    {34, "list-add", "+1"},
    {35, "edit-table-insert-row-below", "+n"},
    {36, "edit-table-insert-row-above", "Ins"},
    {37, "edit-table-delete-row", "-1"},
    {38, "edit-delete", "ES"},
    {39, "document-import", "+DXF"},
    {40, "document-export", "Exp"},
    {41, "edit-cut", "Ta"},
    {42, "edit-copy", "Cp"},
    {43, "edit-paste", "In"},
    // Visualizzazione I
    {60, "zoom-select", "ZF"},
    {61, "zoom-previous", "Z<"},
    {62, "zoom-next", "Z>"},
    {63, "zoom-in", "Z+"},
    {64, "zoom-out", "Z-"},
    {65, "zoom-fit-best", "ZT"},
    {66, "transform-browse", "Pan"},
    {67, nullptr, "PO"},
    {68, "hand", "PT"},
    {69, nullptr, "PA"},
    {70, "measure", "d"},
    {71, "snap-nodes-center", "dG"},
    {73, nullptr, "d\u22a5"},
    {74, "draw-rectangle", "AR"},
    {75, "draw-polygon", "AP"},
    {47, "view-choose", "TD"},
    {48, "configure", "PD"},
    {76, nullptr, "RSt"},
    {77, nullptr, "RSi"},
    {78, "object-rotate-right", "X/Y"},
    {79, nullptr, "Por"},
    {80, "view-filter", "Cmb"},
    {81, "view-refresh", "AC"},
    {82, nullptr, "Cin"},
    {83, "view-grid", "Tel"},
    {84, "color-mode-black-white", "Gr"},
    // Visualizzazione II
    {85, nullptr, "Ty"},
    {86, nullptr, "Ma"},
    {87, nullptr, "\u03c4"},
    {88, nullptr, "Al"},
    {89, nullptr, "\u03bb"},
    {90, "format-list-ordered", "N\u00b0"},
    {91, "crosshairs", "G"},
    {92, nullptr, "Tp"},
    {93, "tag", "Sg"},
    {94, nullptr, "All"},
    {95, nullptr, "Se"},
    {96, nullptr, "H/L"},
    {97, nullptr, "P\u2193"},
    {98, nullptr, "P\u2191"},
    {99, nullptr, "Or"},
    {100, nullptr, "S#"},
    {101, nullptr, "SA"},
    {102, "draw-polygon", "Per"},
    {103, "draw-highlight", "Ev"},
    {104, nullptr, "Sc"},
    {105, nullptr, "Ax"},
    {106, nullptr, "Pr"},
    {107, "go-home", "PV"},
    // Elaborazioni
    {120, nullptr, "BG"},
    {121, nullptr, "CP"},
    {122, nullptr, "CR"},
    {123, nullptr, "Noc"},
    {124, "fill-color", "CC"},
    {125, nullptr, "N"},
    {126, nullptr, "T"},
    {127, nullptr, "M"},
    {128, nullptr, "\u03c3"},
    {129, nullptr, "\u03c3v"},
    {130, nullptr, "K"},
    {131, nullptr, "\u03b4"},
    {132, nullptr, "F/C"},
    {133, nullptr, "Pl"},
    {134, nullptr, "Sp"},
    {135, nullptr, "Les"},
    {136, "labplot-xy-curve", "F-\u03b4"},
    {137, nullptr, "Dom"},
    {138, nullptr, "C"},
    {139, nullptr, "Cv"},
    // Gestione Finestre
    {140, "document-properties", "Pr"},
    {141, nullptr, "Pi"},
    {142, nullptr, "Pa"},
    {143, nullptr, "Ri"},
    {144, nullptr, "Fo"},
    {145, nullptr, "So"},
    {146, "document-edit", "Re"},
    {147, nullptr, "TM"},
    {148, nullptr, "TS"},
    {149, nullptr, "2D"},
    {150, nullptr, "3D"},
    {151, nullptr, "Leg"},
    {152, "window-duplicate", "Sv"},
    {153, "view-split-top-bottom", "Af"},
    {154, "view-split-left-right", "DT"},
    {155, "window", "DS"},
    {156, "align-vertical-center", "\u2195"},
    {157, "distribute-horizontal", "\u2194"},
    {158, "labplot-matrix", "CT"},
    // Varie
    {160, "draw-circle", "O"},
    {161, "draw-rectangle", "\u25a1"},
    {162, nullptr, "PP"},
    {163, nullptr, "Tir"},
    {164, "anchor", "Anc"},
    {165, nullptr, "IA"},
    {167, nullptr, "IC"},
    {168, nullptr, "Tut"},
    {169, "select-rectangular", "Sel"},
    {170, nullptr, "Pro"},
    {171, nullptr, "MB"},
    {172, nullptr, "GS"},
    {173, nullptr, "Ric"},
    {174, nullptr, "CT"},
    {175, nullptr, "NS"},
    {176, nullptr, "Inj"},
    {178, nullptr, "IA"},
    {179, "dialog-ok-apply", "App"},
    // The project window's own bar
    {177, "configure-toolbars", "Bar"},
    {180, "application-exit", "Esc"},
    {181, nullptr, "RTF"},
    {182, "image-x-generic", "BMP"},
    {183, nullptr, "DXF"},
    {184, "accessories-calculator", "Calc"},
    {185, "folder-images", "GI"},
    {186, "view-preview", "Gal"},
    {187, nullptr, "Cin"},
    {202, nullptr, "2D"},
    {203, nullptr, "3D"},
};

// Menu picture keys → a toolbar image, or a theme icon and the tile's label when no button shows
// the same command.
struct ImmagineMenu {
  // Compared letter by letter, case included, which is why InfoRSL and InfoRsl each have a row.
  const char* chiave;
  // 0 means that no toolbar image is shared and the two fields below decide; with any other number
  // they are ignored and left null.
  int16_t numero;
  // May be null even when the number is 0, as for UnificaTutto, which is then drawn as its tile.
  const char* icona;
  // Needed whenever the number is 0. IconaMenu reads it as Latin-1, unlike the labels of
  // kImmagini, so keep it to plain ASCII.
  const char* sigla;
};
// Each number other than 0 must have a row in kImmagini, otherwise the menu item gets a null icon
// instead of a tile. Keys must be unique here as well, because IconaMenu stops at the first match.
constexpr ImmagineMenu kImmaginiMenu[] = {
    {"Nuovo", 1, nullptr, nullptr},
    {"Apri", 2, nullptr, nullptr},
    {"Salva", 3, nullptr, nullptr},
    {"SaveAs", 0, "document-save-as", "SC"},
    {"SaveZip", 0, "archive-insert", "Zip"},
    {"Rimuovi", 38, nullptr, nullptr},
    {"Stampa", 58, nullptr, nullptr},
    {"Word", 181, nullptr, nullptr},
    {"Paint", 182, nullptr, nullptr},
    {"Dxf", 183, nullptr, nullptr},
    {"Esci", 180, nullptr, nullptr},
    {"EseguiCheckUp", 166, nullptr, nullptr},
    {"EseguiStatica", 20, nullptr, nullptr},
    {"EseguiSismica", 21, nullptr, nullptr},
    {"MostraRisultati", 53, nullptr, nullptr},
    {"ParametriCalcolo", 8, nullptr, nullptr},
    {"ImportaParetiDiRsl", 4, nullptr, nullptr},
    {"ImportaFondazioniDiRsl", 5, nullptr, nullptr},
    {"Export2D", 202, nullptr, nullptr},
    {"Export3D", 203, nullptr, nullptr},
    {"RslTvk", 187, nullptr, nullptr},
    {"BarreStrumenti", 177, nullptr, nullptr},
    {"Calcolatrice", 184, nullptr, nullptr},
    {"AutoImmagini", 185, nullptr, nullptr},
    {"FinestraGalleria", 186, nullptr, nullptr},
    {"ProposteDiInterventoParametriGlobali", 112, nullptr, nullptr},
    {"ProposteDiInterventoPareti", 111, nullptr, nullptr},
    {"EseguiAnalisiSistemaEsperto", 110, nullptr, nullptr},
    {"RisultatiAnalisiSistemaEsperto", 113, nullptr, nullptr},
    {"GraficoRisultatiAnalisiSistemaEsperto", 117, nullptr, nullptr},
    {"DisegnoRisultatiAnalisiSistemaEsperto", 114, nullptr, nullptr},
    {"GuidaAlSistemaEsperto", 16, nullptr, nullptr},
    {"FinestraPiani", 141, nullptr, nullptr},
    {"FinestraPareti", 142, nullptr, nullptr},
    {"FinestraFondazioni", 144, nullptr, nullptr},
    {"FinestraSolai", 145, nullptr, nullptr},
    {"FinestraMateriali", 147, nullptr, nullptr},
    {"FinestraTabellaSolai", 148, nullptr, nullptr},
    {"FinestraGrafica2D", 149, nullptr, nullptr},
    {"FinestraGrafica3D", 150, nullptr, nullptr},
    {"FinestraRelazione", 146, nullptr, nullptr},
    {"Sovrapponi", 152, nullptr, nullptr},
    {"Affianca", 153, nullptr, nullptr},
    {"DisponiSingola", 155, nullptr, nullptr},
    {"ManualeDUso", 15, nullptr, nullptr},
    {"InfoRSL", 0, "help-about", "i"},
    // The data windows' entries.
    {"FinestraProgetto", 140, nullptr, nullptr},
    {"RinforziPareti", 143, nullptr, nullptr},
    {"InfoRsl", 0, "help-about", "i"},
    {"ElencoAllin", 9, nullptr, nullptr},
    {"EsportaSelezione", 40, nullptr, nullptr},
    {"AggiungiDaDxf", 39, nullptr, nullptr},
    {"Annulla", 23, nullptr, nullptr},
    {"Ripristina", 24, nullptr, nullptr},
    {"Aggiungi", 34, nullptr, nullptr},
    {"AggiungiRighe", 35, nullptr, nullptr},
    {"Inserisci", 36, nullptr, nullptr},
    {"Elimina", 37, nullptr, nullptr},
    {"EliminaSelezione", 38, nullptr, nullptr},
    {"Taglia", 41, nullptr, nullptr},
    {"Copy", 42, nullptr, nullptr},
    {"Incolla", 43, nullptr, nullptr},
    {"Seleziona", 72, nullptr, nullptr},
    {"Deseleziona", 25, nullptr, nullptr},
    {"PianoSup", 10, nullptr, nullptr},
    {"PianoInf", 11, nullptr, nullptr},
    {"UltimoPiano", 12, nullptr, nullptr},
    {"Piano1", 13, nullptr, nullptr},
    {"Fondaz", 14, nullptr, nullptr},
    {"UnificaSeguenti", 26, nullptr, nullptr},
    {"UnificaSelezione", 27, nullptr, nullptr},
    {"UnificaTutto", 0, nullptr, "U*"},
    {"SpostaParete", 28, nullptr, nullptr},
    {"StiraParete", 29, nullptr, nullptr},
    {"CopiaParete", 30, nullptr, nullptr},
    {"UnisciParete", 31, nullptr, nullptr},
    {"DividiParete", 32, nullptr, nullptr},
    {"AllargaTutto", 33, nullptr, nullptr},
    {"SezioneCircolare", 160, nullptr, nullptr},
    {"SezioneRettangolare", 161, nullptr, nullptr},
    {"PannelloPortante", 162, nullptr, nullptr},
    {"TiroDaTiranti", 163, nullptr, nullptr},
    {"VerificaDiAncoraggio", 164, nullptr, nullptr},
    {"IntonacoArmato", 165, nullptr, nullptr},
    {"Iniezioni", 167, nullptr, nullptr},
    {"DisegnaTutto", 168, nullptr, nullptr},
    {"DisegnaSoloSelez", 169, nullptr, nullptr},
    {"Malta", 171, nullptr, nullptr},
    {"Ricorsi", 173, nullptr, nullptr},
    {"Conness", 174, nullptr, nullptr},
    {"Iniez", 176, nullptr, nullptr},
    {"IntArm", 178, nullptr, nullptr},
    {"Applica", 179, nullptr, nullptr},
    {"InfoVANTOR", 0, "help-feedback", "V"},
    {"InfoOS", 0, "computer", "OS"},
};

// The pointer leads into the constant table, so it stays valid for the whole run and nobody frees
// it. Null means that the number has no row, as is the case for 0.
const Immagine* Cerca(int16_t numero) {
  for (const Immagine& i : kImmagini)
    if (i.numero == numero) return &i;
  return nullptr;
}

// A tile: the label on a light panel, in the blue of the program's captions.
QIcon Tessera(const QString& sigla) {
  QPixmap p(kLato * 2, kLato * 2);
  // Set before the painter opens on the pixmap, so that everything below is drawn in units of 22
  // and not of 44.
  p.setDevicePixelRatio(2);
  // A new QPixmap holds undefined pixels; without the fill the area outside the rounded corners
  // would show them.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QColor(0, 0, 128));
  g.setBrush(QColor(232, 238, 250));
  // The panel runs from 1.5 to 20.5. With half the pen's width outside it, one unit stays free on
  // each side.
  g.drawRoundedRect(QRectF(1.5, 1.5, kLato - 3, kLato - 3), 3, 3);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  // Longer labels get smaller letters to fit the same 22 units: "N" is drawn at 12, "P+" at 10,
  // "BMP" at 7 and "Calc" at 6. The size counts decoded characters, not bytes, so a sigma followed
  // by "v" counts as 2.
  f.setPixelSize(sigla.size() <= 1 ? 12 : sigla.size() == 2 ? 10 : sigla.size() == 3 ? 7 : 6);
  g.setFont(f);
  g.drawText(QRectF(0, 0, kLato, kLato), Qt::AlignCenter, sigla);
  return QIcon(p);
}

// A transparent picture and not a null icon, so that callers can tell a deliberate blank from an
// unknown number.
QIcon Vuota() {
  QPixmap p(kLato, kLato);
  p.fill(Qt::transparent);
  return QIcon(p);
}

}  // namespace

// Looks the key up and prefers the toolbar's picture, so that a menu item and the button of the
// same command look alike. With "Apri" the row gives 2 and IconaImmagine(2) answers; with "SaveAs"
// the row gives 0 and the theme's document-save-as is tried, then the tile "SC".
QIcon IconaMenu(const QString& chiave) {
  for (const ImmagineMenu& m : kImmaginiMenu) {
    if (chiave != QLatin1String(m.chiave)) continue;
    if (m.numero) return IconaImmagine(m.numero);
    // A null name becomes an empty string, which matches no theme icon, so the next line falls
    // back on the tile.
    QIcon icona = QIcon::fromTheme(QString::fromLatin1(m.icona));
    return icona.isNull() ? Tessera(QString::fromLatin1(m.sigla)) : icona;
  }
  return {};
}

// Draws one state into one icon. The state is fixed in the pixels, so the icon has to be built
// again whenever the tick or its colour changes.
QIcon IconaSpunta(int32_t colore, bool spuntata) {
  QPixmap p(kLato * 2, kLato * 2);
  p.setDevicePixelRatio(2);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QColor c = ColoreQt(colore);
  if (spuntata) {
    g.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF segno[] = {{5, 11.5}, {9.5, 16}, {17, 6}};
    g.drawPolyline(segno, 3);
  } else {
    // The box runs from 5.5 to 16.5 on both axes, centred in the 22 units. No brush is set, so its
    // inside stays transparent.
    g.setPen(QPen(c, 1.2));
    g.drawRect(QRectF(5.5, 5.5, 11, 11));
  }
  // Both states as the normal and the selected picture: the menu shows the mark, not its own check.
  QIcon icona;
  // The same pixmap goes in for On and Off, and for Active too, so that hovering over the item or
  // checking it does not change the mark.
  icona.addPixmap(p, QIcon::Normal, QIcon::Off);
  icona.addPixmap(p, QIcon::Normal, QIcon::On);
  icona.addPixmap(p, QIcon::Active, QIcon::Off);
  icona.addPixmap(p, QIcon::Active, QIcon::On);
  return icona;
}

// Puts the window's toolbar picture, reduced to 17 units, in the top left corner and lays a disc
// over its lower right part. The colour and the sign in the disc both depend on `aggiornata`.
QIcon IconaFinestra(int numero, bool aggiornata) {
  // The picture of the command that opens each window.
  constexpr int16_t kImmagineFinestra[] = {0, 140, 141, 142, 144, 145, 149, 150, 146, 15, 147, 148, 15, 111, 143, 186};
  // Entry 0 only fills the place of a window number that does not exist. The table has 16 entries,
  // so 1 to 15 pass, while 0, 16 and negative numbers give a null icon.
  if (numero < 1 || numero >= static_cast<int>(std::size(kImmagineFinestra))) return {};
  constexpr int kScala = 2;
  QPixmap p(kLato * kScala, kLato * kScala);
  p.setDevicePixelRatio(kScala);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // Asks for the picture at the scale of the target, 34 pixels for 17 units, so that it is not
  // enlarged from a 17-pixel bitmap and blurred.
  g.drawPixmap(QRect(0, 0, 17, 17), IconaImmagine(kImmagineFinestra[numero]).pixmap(QSize(17, 17), kScala));
  // The state in a disc at the bottom right corner.
  const QRectF disco(kLato - 12.5, kLato - 12.5, 12, 12);
  // The white rim sets the disc off from the picture it partly covers.
  g.setPen(QPen(Qt::white, 1.2));
  g.setBrush(aggiornata ? QColor(0, 150, 60) : QColor(230, 120, 0));
  g.drawEllipse(disco);
  g.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  g.setBrush(Qt::NoBrush);
  if (aggiornata) {
    // Offsets from the disc's corner at (9.5, 9.5): the tick goes from (12.5, 15.7) down to (14.7,
    // 17.9) and up to (18.5, 13.3).
    const QPointF segno[] = {disco.topLeft() + QPointF(3, 6.2), disco.topLeft() + QPointF(5.2, 8.4),
                             disco.topLeft() + QPointF(9, 3.8)};
    g.drawPolyline(segno, 3);
  } else {
    const QRectF giro = disco.adjusted(3, 3, -3, -3);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. This one
    // starts at the top and covers 270 degrees by way of the left and the bottom, leaving the
    // upper right quarter open for the arrow head.
    g.drawArc(giro, 90 * 16, 270 * 16);
    const QPointF punta = giro.topLeft() + QPointF(giro.width() / 2, 0);
    g.setBrush(Qt::white);
    // The head is filled without an outline; the 1.6 pen still set would make it thicker.
    g.setPen(Qt::NoPen);
    // The tip lies to the right of the arc's upper end, so the arrow reads as turning clockwise.
    const QPointF freccia[] = {punta + QPointF(2.6, 0), punta + QPointF(-0.4, -2.2), punta + QPointF(-0.4, 2.2)};
    g.drawPolygon(freccia, 3);
  }
  return QIcon(p);
}

void ImpostaTemaIcone() {
  // Without a desktop (the offscreen platform, a bare window manager) Qt knows no icon folder.
  QStringList percorsi = QIcon::themeSearchPaths();
  // Adds each existing "icons" folder of the system's data locations. They go after the paths Qt
  // already knows, which are therefore searched first, and a folder already listed is not added
  // twice.
  for (const QString& cartella :
       QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory))
    if (!percorsi.contains(cartella)) percorsi << cartella;
  QIcon::setThemeSearchPaths(percorsi);
  // Only a missing theme name or hicolor, the bare fallback theme of the freedesktop standard, is
  // replaced. A theme chosen by the desktop stays, and where it lacks an icon the tiles step in.
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
    QIcon::setThemeName(QStringLiteral("breeze"));
}

// Tries the theme first and the tile second. Number 13 has no icon name and becomes the tile "P1";
// number 1 becomes the theme's document-new, or the tile "N" if the theme has none.
QIcon IconaImmagine(int16_t numero) {
  // Tested before the search because the blank image has no row in kImmagini and would otherwise
  // come back as a null icon.
  if (numero == kImmagineVuota) return Vuota();
  const Immagine* i = Cerca(numero);
  if (!i) return {};
  QIcon icona;
  if (i->icona) icona = QIcon::fromTheme(QString::fromLatin1(i->icona));
  // Reached with a null icon in two cases, no name in the row or a name the theme lacks, and both
  // end in the tile.
  if (icona.isNull()) icona = Tessera(QString::fromUtf8(i->sigla));
  return icona;
}

}  // namespace rasolt
