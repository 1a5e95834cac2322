// The look the seven bars are built with: image number and tooltip of every button. The
// installation's button files (data/Files/Tb*.txt) hold the same lines; a test keeps them equal.
#include <array>
#include <initializer_list>

#include "shell/barre.h"

namespace rasolt {

namespace {

// The compile-time form of one button. The tooltip is a pointer to a literal, so the tables below
// can be constexpr; AspettoCostruito turns a row into the PulsanteFile its callers receive.
struct Costruito {
  int16_t immagine;
  const char* suggerimento;
};

// A gap or a blank button: the blank image and no tooltip.
constexpr Costruito V = {kImmagineVuota, ""};

// A row's position is its button number minus one, gaps included: Nuovo progetto is the fifth row,
// so button 5, though its image is 1. Images need not rise with position: button 20, the static
// analysis, has image 21 and button 21, the seismic one, has image 20.
constexpr Costruito kStandard[] = {
    {196, "Analisi Sismica di Dalvin"},
    {kImmagineSistemaTecnico, "Sistema di Unità di misura"},
    {kImmagineAnalisiNonEseguita, "Analisi NON eseguita"},
    V,
    {1, "Nuovo progetto"},
    {2, "Apri progetto"},
    {3, "Salva progetto"},
    V,
    {17, "Input da file DXF"},
    {4, "Importa pareti di Rasolt"},
    {5, "Importa fondazioni di Rasolt"},
    V,
    {58, "Stampa"},
    V,
    {6, "Salva su file BMP"},
    {7, "Salva su file DXF"},
    V,
    {8, "Parametri di Calcolo"},
    {166, "Esegui Check-up Dati"},
    {21, "Esegui Analisi Statica"},
    {20, "Esegui Analisi Sismica"},
    {53, "Mostra Rapporto di Elaborazione"},
    {9, "Elenco Allineamenti"},
    V,
    {10, "Piano Superiore"},
    {11, "Piano Inferiore"},
    {12, "Ultimo Piano"},
    {13, "Piano 1"},
    {14, "Fondazioni"},
    V,
    {15, "Guida"},
    V,
    {112, "Proposte di Intervento: Parametri Globali"},
    {111, "Proposte di Intervento: Pareti"},
    {110, "Esegui Analisi Sistema Esperto"},
    {113, "Risultati Analisi Sistema Esperto"},
    {117, "Grafico Risultati Analisi Sistema Esperto"},
    {114, "Disegno Risultati Analisi Sistema Esperto"},
    V,
    {16, "Guida al Sistema Esperto"},
    V,
};

// The three leading blanks are buttons 1 to 3 and put Apri Navigatore at button 4, the index
// BarreQt::Applica makes checkable whatever its state says. Dropping a blank would move that
// button.
constexpr Costruito kModifica[] = {
    V,
    V,
    V,
    {22, "Apri Navigatore"},
    V,
    {23, "Annulla"},
    {24, "Ripristina"},
    {72, "Seleziona"},
    {25, "Deseleziona"},
    V,
    {26, "Unifica seguenti"},
    {27, "Unifica selezione"},
    {28, "Sposta"},
    {29, "Stira"},
    {30, "Copia"},
    {31, "Unisci"},
    {32, "Dividi"},
    {33, "Allarga tutto"},
    V,
    {34, "Aggiungi riga"},
    {35, "Aggiungi righe"},
    {36, "Inserisci riga"},
    {37, "Elimina riga"},
    {38, "Elimina selezione"},
    {39, "Aggiungi da DXF"},
    {40, "Esporta selezione"},
    V,
    {41, "Taglia"},
    {42, "Copia negli Appunti"},
    {43, "Incolla"},
    V,
};

// These positions are the case numbers of Visualizzazione1 in shell/barre_grafiche.cpp: the tools
// are 1 to 15, the blank after them is 16 and Tipo di Disegno is 17. A row moved without its case
// would run another command under the same tooltip.
constexpr Costruito kVisualizzazione1[] = {
    {60, "Zoom Finestra"},
    {61, "Zoom Precedente"},
    {62, "Zoom Successivo"},
    {63, "Zoom + : Ingrandisci"},
    {64, "Zoom - : Riduci"},
    {65, "Zoom tutto: Ottimizza"},
    {66, "Pan Spostamento"},
    {67, "Pan Ortogonale"},
    {68, "Pan Tempo Reale"},
    {69, "Pan Automatico"},
    {70, "Distanza fra Punti qualsiasi"},
    {71, "Distanza fra Baricentri"},
    {73, "Distanza Ortogonale"},
    {74, "Area Rettangolare"},
    {75, "Area Poligonale"},
    V,
    {47, "Tipo di Disegno"},
    {48, "Parametri di Disegno"},
    V,
    {76, "Risultati Analisi Statica"},
    {77, "Risultati Analisi Sismica"},
    {78, "Cambia Direzione"},
    {79, "Metodo Por"},
    {80, "Combinazioni di Carico"},
    V,
    {81, "Aggiorna Cinematismo"},
    {82, "Risultati Analisi Cinematica"},
    {83, "Mostra schema Telaio"},
    V,
    {84, "Scala di grigi"},
};

// Visualizzazione2 handles rows 1 to 5 and 25 to 27 by number and looks up the others as drawing
// options. Evidenzia must stay at 22 and Scala Variabile at 23, which are also tested by number.
constexpr Costruito kVisualizzazione2[] = {
    {85, "Dati: Tipologia"},
    {86, "Dati: Materiali"},
    {87, "Dati: Resistenza a Taglio"},
    {88, "Dati: Allineamenti"},
    {89, "Dati: Snellezza"},
    V,
    {90, "Numerazione"},
    {91, "Baricentri"},
    {92, "Tipologie"},
    {93, "Sigle"},
    {94, "Allineamenti"},
    {95, "Setti"},
    {96, "Snellezze"},
    {97, "Piano Sottostante"},
    {98, "Piano Sovrastante"},
    V,
    {99, "Solai: Orditura"},
    {100, "Solai: Numerazione"},
    {101, "Solai: Aree"},
    {102, "Perimetro di Piano"},
    V,
    {103, "Evidenzia"},
    {104, "Scala Variabile"},
    V,
    {105, "Vista 3D: Assonometria"},
    {106, "Vista 3D: Prospettiva"},
    {107, "Punto di Vista standard"},
};

// Forze e Coefficienti to Dominio di Resistenza must remain six consecutive rows, 15 to 20,
// because the representation code subtracts 15 from the button number to pick a column.
constexpr Costruito kElaborazioni[] = {
    {120, "Baricentro Geometrico"},
    {121, "Centro di Pressione"},
    {122, "Centro delle Rigidezze"},
    {123, "Fondazioni: Nocciolo d'inerzia - Assi principali"},
    {124, "Fondazioni: Colorazione continua"},
    V,
    {125, "Sforzo Normale"},
    {126, "Taglio"},
    {127, "Momento Flettente"},
    {128, "Tensioni: Valori"},
    {129, "Tensioni: Verifica"},
    {130, "Rigidezza"},
    {131, "Spostamento assoluto"},
    V,
    {132, "Forze e Coefficienti"},
    {133, "Pianta Pareti"},
    {134, "Spostamenti"},
    {135, "Lesioni"},
    {136, "Diagramma Forza - Spostamento"},
    {137, "Dominio di Resistenza"},
    V,
    {138, "Coefficienti 'C': Valori"},
    {139, "Coefficienti 'C': Verifica"},
};

constexpr Costruito kGestioneFinestre[] = {
    {140, "Finestra Progetto"},
    {141, "Finestra Piani"},
    {142, "Finestra Pareti"},
    {143, "Rinforzi Pareti"},
    {144, "Finestra Fondazioni"},
    {145, "Finestra Solai"},
    {146, "Finestra Relazione"},
    {147, "Tabella Materiali"},
    {148, "Tabella Solai"},
    {149, "Finestra Grafica 2D"},
    {150, "Finestra Grafica 3D"},
    {151, "Legenda"},
    V,
    {152, "Sovrapponi"},
    {153, "Affianca"},
    {154, "Disponi tutte le finestre"},
    {155, "Disponi singola finestra"},
    {156, "Allunga"},
    {157, "Allarga"},
    V,
    {158, "Copia immagine tabella"},
};

// Image 166 belongs to the check-up button of Standard, so button 8 has image 165 and button 9 has
// image 167.
constexpr Costruito kVarie[] = {
    {160, "Sezione Circolare"},
    {161, "Sezione Rettangolare"},
    {162, "Pannello portante"},
    V,
    {163, "Tiro dai tiranti"},
    {164, "Verifica di ancoraggio"},
    V,
    {165, "Applica Intonaco armato (Circ.'81)"},
    {167, "Applica Iniezioni cementizie (Circ.'81)"},
    V,
    {168, "Disegna Tutto"},
    {169, "Disegna Solo Selezione"},
    {170, "Prospetto"},
    V,
    {171, "Malta buona (NTC 08)"},
    {172, "Giunti sottili (<10 mm) (NTC 08)"},
    {173, "Ricorsi o listature (NTC 08)"},
    {174, "Connessione trasversale (NTC 08)"},
    {175, "Nucleo scadente e/o ampio (NTC 08)"},
    {176, "Iniezioni di miscele leganti (NTC 08)"},
    {178, "Intonaco armato (NTC 08)"},
    {179, "Applica alla parete (NTC 08)"},
};

// Taking the array by reference lets N be deduced from the rows; a pointer parameter would lose
// the length.
template <std::size_t N>
constexpr bool Lunghezza(const Costruito (&)[N], int attesa) {
  return static_cast<int>(N) == attesa;
}
// AspettoCostruito checks a button against kPulsantiBarra and not against the table, so a table
// with too few rows would be read past its end. Length is the whole test: two swapped rows still
// compile.
static_assert(Lunghezza(kStandard, kPulsantiBarra[BarraStandard]));
static_assert(Lunghezza(kModifica, kPulsantiBarra[BarraModifica]));
static_assert(Lunghezza(kVisualizzazione1, kPulsantiBarra[BarraVisualizzazione1]));
static_assert(Lunghezza(kVisualizzazione2, kPulsantiBarra[BarraVisualizzazione2]));
static_assert(Lunghezza(kElaborazioni, kPulsantiBarra[BarraElaborazioni]));
static_assert(Lunghezza(kGestioneFinestre, kPulsantiBarra[BarraGestioneFinestre]));
static_assert(Lunghezza(kVarie, kPulsantiBarra[BarraVarie]));

// Bars are numbered from 1, so entry 0 is a null placeholder. The tables must follow the order of
// the bar numbers, which the assertions above do not check here.
constexpr std::array<const Costruito*, kNumBarre + 1> kBarre = {
    nullptr, kStandard, kModifica, kVisualizzazione1, kVisualizzazione2, kElaborazioni, kGestioneFinestre, kVarie};

}  // namespace

PulsanteFile AspettoCostruito(int barra, int pulsante) {
  // The bar is tested before it indexes kPulsantiBarra in the last condition. A bar or button out
  // of range gives a default PulsanteFile.
  if (barra < 1 || barra > kNumBarre || pulsante < 1 || pulsante > kPulsantiBarra[barra]) return {};
  // Button 4 of Modifica reads row 3, the navigator with image 22.
  const Costruito& c = kBarre[barra][pulsante - 1];
  return {c.immagine, c.suggerimento};
}

}  // namespace rasolt
