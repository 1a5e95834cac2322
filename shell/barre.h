#pragma once
// The seven toolbars of the main window without a window: which are shown and how (the settings
// file Toolbar.txt), the buttons each child window enables when it becomes active, the images and
// tooltips of the seven button files, the look the bars are built with, and the rules that bring
// every button in step with the program (enabled, visible, image, tooltip, pressed, gap). The
// desktop program keeps one BarreStrumenti and shows the result on its QToolBars.
#include <array>
#include <cstdint>
#include <string>

#include "platform/vettore.h"

namespace rasolt {

struct ProgettoSessione;

// The bars by number, as the settings file and the enable tables count them.
enum NumeroBarra : int {
  BarraStandard = 1,
  BarraModifica = 2,
  BarraVisualizzazione1 = 3,
  BarraVisualizzazione2 = 4,
  BarraElaborazioni = 5,
  BarraGestioneFinestre = 6,
  BarraVarie = 7,
};
inline constexpr int kNumBarre = 7;
// Buttons of each bar (index 0 unused). Varie holds 22 buttons; its button file and enable
// table cover the first 20.
inline constexpr std::array<int, kNumBarre + 1> kPulsantiBarra = {0, 41, 31, 30, 27, 23, 21, 22};
inline constexpr std::array<int, kNumBarre + 1> kRigheTabellaBarra = {0, 41, 31, 30, 27, 23, 21, 20};

// "Barre degli Strumenti": the user's choices, kept in Toolbar.txt.
struct ImpostazioniBarre {
  std::array<bool, kNumBarre + 1> BarreVisibili = {false, true, true, true, true, true, true, true};
  // Disabled buttons and gaps are hidden.
  bool SoloPulsantiAbilitati = false;
  // A disabled button keeps its image, dimmed; otherwise it shows the blank image and no tooltip.
  bool DisabilitatiAttenuati = true;
  // Raised buttons rather than flat ones.
  bool StilePulsanti3D = false;
  // Gaps drawn as separator lines rather than blank button-sized tiles.
  bool SeparatoriLineetta = false;
  bool operator==(const ImpostazioniBarre&) const = default;
};

// One line of a button file: the image number and the tooltip.
struct PulsanteFile {
  int16_t Immagine = 0;
  std::string Suggerimento;
  bool operator==(const PulsanteFile&) const = default;
};

struct BarreStrumenti {
  ImpostazioniBarre Impostazioni;
  // The buttons that apply to the active window, by bar (1..kRigheTabellaBarra).
  std::array<Vettore<bool>, kNumBarre + 1> Abilitati;
  // The button files as read; a line not read leaves its button without image or tooltip.
  std::array<Vettore<PulsanteFile>, kNumBarre + 1> Tabelle;
  BarreStrumenti() {
    for (int b = 1; b <= kNumBarre; ++b) {
      Abilitati[b] = Vettore<bool>(kRigheTabellaBarra[b]);
      Tabelle[b] = Vettore<PulsanteFile>(kRigheTabellaBarra[b]);
    }
  }
};


class Sessione;
struct StatoDisegno;

inline constexpr const char* kFileImpostazioniBarre = "Toolbar.txt";
inline constexpr std::array<const char*, kNumBarre + 1> kFileBarre = {
    "", "TbTop.txt", "TbTop2.txt", "TbLeft.txt", "TbLeft2.txt", "TbLeft3.txt", "TbRight.txt", "TbRight2.txt"};
// The bars' names, as the settings file labels them.
inline constexpr std::array<const char*, kNumBarre + 1> kNomiBarre = {"",
                                                                      "Standard",
                                                                      "Modifica",
                                                                      "Grafica: Visualizzazione I",
                                                                      "Grafica: Visualizzazione II",
                                                                      "Grafica: Elaborazioni",
                                                                      "Gestione Finestre",
                                                                      "Varie"};

// Images with a meaning of their own: the blank tile, the analysis state, the unit system.
inline constexpr int16_t kImmagineVuota = 231;
inline constexpr int16_t kImmagineAnalisiNonEseguita = 191;
inline constexpr int16_t kImmagineAnalisiEseguita = 194;
inline constexpr int16_t kImmagineSistemaTecnico = 193;
inline constexpr int16_t kImmagineSistemaSI = 195;

// What a confirmed "Barre degli Strumenti" changed: a bar shown or hidden, the buttons' style (the
// bars are measured again), the rule of disabled buttons (the buttons are rebuilt).
struct EsitoSceltaBarre {
  bool Cambiate = false;
  bool Misurate = false;
  bool Pulsanti = false;
};
// The settings take the dialog's choice.
EsitoSceltaBarre ApplicaSceltaBarre(ImpostazioniBarre& attuali, const ImpostazioniBarre& scelta);

// Toolbar.txt: missing, the defaults; damaged, deleted and the defaults.
ImpostazioniBarre LeggiImpostazioniBarre(const std::string& percorsoFiles);
// Eleven lines of label and flag.
void ScriviImpostazioniBarre(const std::string& percorsoFiles, const ImpostazioniBarre& impostazioni);
// The seven button files of `percorsoFiles` into the tables, each for its number of lines; a
// file missing or cut short leaves the rest of its bar without image or tooltip.
void LeggiFileBarre(const std::string& percorsoFiles, BarreStrumenti& barre);

// The gaps between groups of buttons, and the buttons that show a pressed state.
bool Intervallo(int barra, int pulsante);
bool PulsanteSpunta(int barra, int pulsante);
// The image and tooltip a button is built with (the button files of the installation hold the
// same); Visualizzazione I and II and Varie always show these.
PulsanteFile AspettoCostruito(int barra, int pulsante);

// What a button shows.
struct AspettoPulsante {
  bool Abilitato = true;
  bool Visibile = true;
  bool Premuto = false;
  bool Spunta = false;      // shows a pressed state (the status bar writes its tooltip in blue)
  bool Separatore = false;  // a gap drawn as a separator line, with no image
  int16_t Immagine = 0;     // 0: none
  std::string Suggerimento;
  bool operator==(const AspettoPulsante&) const = default;
};
using AspettoBarre = std::array<Vettore<AspettoPulsante>, kNumBarre + 1>;

// The bars as built: each button with its built image and tooltip, each gap a blank tile.
AspettoBarre BarreCostruite();

// The enable tables, the button files and the settings applied to the visible bars.
AspettoBarre ImpostaPulsantiBarre(const BarreStrumenti& barre, AspettoBarre aspetto);
// The indicators of Standard (unit system, analysis state) and the navigator button of Modifica.
// Each refresh touches only the bars that are visible (Varie always).
void AggiornaPulsanteAnalisi(const Sessione& s, const BarreStrumenti& b, AspettoBarre& a);
void AggiornaPulsanteNavigatore(const Sessione& s, const BarreStrumenti& b, AspettoBarre& a);
// The pressed states of the drawing bars and of Varie.
void AggiornaBarraVisualizzazione1(const StatoDisegno& d, const BarreStrumenti& b, AspettoBarre& a);
void AggiornaBarraVisualizzazione2(const ProgettoSessione& s, const StatoDisegno& d, const BarreStrumenti& b, AspettoBarre& a);
void AggiornaBarraElaborazioni(const ProgettoSessione& s, const BarreStrumenti& b, AspettoBarre& a);
void AggiornaBarraVarie(const Sessione& s, const StatoDisegno& d, AspettoBarre& a);
// The whole refresh: indicators, navigator button, pressed states, then the tables applied.
AspettoBarre AggiornaBarreStrumenti(const Sessione& s, const StatoDisegno& d, const BarreStrumenti& b, AspettoBarre a);

// The drawing option behind a toggle button of Visualizzazione II or Elaborazioni; -1 for none.
int OpzioneDisegnoPulsante(int barra, int pulsante);

}  // namespace rasolt
