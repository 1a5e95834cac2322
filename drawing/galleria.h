#pragma once
// The image gallery without its window: the project and picture lists of the output folder, the
// file a listed picture is read from, the project shown at opening, the navigation through the
// pictures, the slide show with its progress and interval, the counter and the captions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rasolt {

// The project files ("*.rsl") of the projects folder, each name less its extension, sorted; the
// expert system's working copy is no project.
std::vector<std::string> ElencoProgettiGalleria(const std::string& cartellaProgetti);
// The pictures of a project's output folder: the ".bmp" names, then the ".jpg" names, each less
// its extension, sorted without regard to case; a name of both kinds is listed twice.
std::vector<std::string> ElencoImmaginiGalleria(const std::string& cartella);
// The file shown for a listed name: the bitmap when there is one, else the JPEG; empty when the
// name is not a simple name or neither file is there.
std::string FileImmagineGalleria(const std::string& cartella, const std::string& nome);
// The project shown at opening: the current project when none was chosen or it is "ANONIMO".
std::string ProgettoGalleriaIniziale(const std::string& progettoGalleria, const std::string& nomeProgetto);
// The first entry equal to the project without regard to case, or -1.
int PosizioneProgettoGalleria(const std::vector<std::string>& progetti, const std::string& progetto);

// The slide show's seconds per picture from the interval box: a whole number in 1..30.
int16_t IntervalloSequenzaDa(const std::string& testo);
// A typed character passes into the interval box: a digit, while the box holds fewer than three
// characters or part of it is selected.
bool TastoIntervalloSequenza(char c, std::size_t lunghezza, bool selezione);

// The browsing state of the gallery window.
class Galleria {
 public:
  // A new picture list: the first picture, or none.
  void Elenca(std::vector<std::string> immagini);
  const std::vector<std::string>& Immagini() const { return immagini_; }
  int16_t NumeroImmagini() const { return static_cast<int16_t>(immagini_.size()); }
  int16_t IndiceImmagine() const { return indice_; }
  const std::string& NomeImmagine() const { return nome_; }

  // The buttons: true when the picture changed (the window shows it). No wrap.
  bool Prima();
  bool Precedente();
  bool Successiva();
  bool Ultima();
  // A click on entry `posizione` (0-based) of the picture list.
  bool Scegli(int posizione);

  // Button 12: false when refused (fewer than two pictures); else the show is switched.
  bool CommutaSequenza(int16_t intervallo);
  bool SequenzaAttiva() const { return sequenza_; }
  // A tick of the 100 ms timer: the progress bar's value, never beyond the interval.
  double AvanzaTempo(double secondi);
  double Avanzamento() const { return avanzamento_; }
  int16_t Massimo() const { return massimo_; }
  // A tick of the picture timer: the next picture, the first after the last.
  void AvanzaSequenza();

  // " i / n " or " 0 / 0 ".
  std::string Etichetta() const;
  // The caption after a listing ("P: x", or "P") and after a change of picture (" P: x").
  std::string Didascalia(const std::string& progetto, bool cambio) const;

 private:
  void Vai(int16_t indice);
  std::vector<std::string> immagini_;
  int16_t indice_ = 0;
  std::string nome_;
  bool sequenza_ = false;
  double avanzamento_ = 0;
  int16_t massimo_ = 3;
};

}  // namespace rasolt
