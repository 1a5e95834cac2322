/*
 * Lists the projects and images of a gallery and keeps the position of the image being shown. The
 * free functions turn folders and typed text into names, file paths and numbers. The class holds
 * the image list with a position counted from 1, where 0 means an empty list, and the movements go
 * through Vai so that position and name change together. An optional sequence adds up elapsed time
 * to a limit, and AvanzaSequenza moves on and restarts the count.
 */
#include "drawing/galleria.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "model/residui.h"
#include "platform/cartelle.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

namespace {

std::vector<std::string> NomiSenzaEstensione(const std::string& cartella, const char* estensione) {
  std::vector<std::string> nomi = FileConEstensione(cartella, estensione);
  // Cuts exactly four characters, so the extension passed in must be a dot and three letters:
  // "casa.bmp" becomes "casa".
  for (std::string& n : nomi) n.erase(n.size() - 4);
  return nomi;
}

}  // namespace

std::vector<std::string> ElencoProgettiGalleria(const std::string& cartellaProgetti) {
  std::vector<std::string> nomi = NomiSenzaEstensione(cartellaProgetti, ".rsl");
  // The extension is put back for the test because NomeResiduo is given a full file name.
  std::erase_if(nomi, [](const std::string& n) { return NomeResiduo(n + ".rsl"); });
  return nomi;
}

std::vector<std::string> ElencoImmaginiGalleria(const std::string& cartella) {
  std::vector<std::string> nomi = NomiSenzaEstensione(cartella, ".bmp");
  const std::vector<std::string> jpg = NomiSenzaEstensione(cartella, ".jpg");
  nomi.insert(nomi.end(), jpg.begin(), jpg.end());
  // Sorting ignores case, and being stable it keeps a .bmp ahead of a .jpg with the same name.
  std::stable_sort(nomi.begin(), nomi.end(),
                   [](const std::string& a, const std::string& b) { return Minuscolo(a) < Minuscolo(b); });
  return nomi;
}

std::string FileImmagineGalleria(const std::string& cartella, const std::string& nome) {
  // A name that is not a simple one is refused before any folder is searched; the empty result is
  // the same as for an image not found.
  if (!NomeSemplice(nome + ".bmp")) return "";
  std::string f = TrovaFileSenzaMaiuscole(cartella, nome + ".bmp");
  if (f.empty()) f = TrovaFileSenzaMaiuscole(cartella, nome + ".jpg");
  return f;
}

std::string ProgettoGalleriaIniziale(const std::string& progettoGalleria, const std::string& nomeProgetto) {
  return progettoGalleria.empty() || Minuscolo(progettoGalleria) == "anonimo" ? nomeProgetto : progettoGalleria;
}

int PosizioneProgettoGalleria(const std::vector<std::string>& progetti, const std::string& progetto) {
  const std::string cercato = Minuscolo(progetto);
  for (std::size_t i = 0; i < progetti.size(); ++i)
    if (Minuscolo(progetti[i]) == cercato) return static_cast<int>(i);
  return -1;
}

int16_t IntervalloSequenzaDa(const std::string& testo) {
  double v = 0;
  // Written as a negated comparison so that a value that is not a number also ends up as 1.
  if (!ValDigitato(testo, v) || !(v >= 1)) return 1;
  // Capped before the conversion, so a huge number never reaches the 16-bit CInt.
  if (v >= 30) return 30;
  return CInt(v) < 1 ? int16_t{1} : CInt(v);
}

// Accepts digits up to three characters; with a selection the key replaces text, so the length no
// longer matters.
bool TastoIntervalloSequenza(char c, std::size_t lunghezza, bool selezione) {
  return std::isdigit(static_cast<unsigned char>(c)) && (lunghezza < 3 || selezione);
}

void Galleria::Elenca(std::vector<std::string> immagini) {
  immagini_ = std::move(immagini);
  if (immagini_.empty()) {
    indice_ = 0;
    nome_.clear();
  } else {
    Vai(1);
  }
}

// Needs an index from 1 to the number of images and does not check it; the callers do so first.
void Galleria::Vai(int16_t indice) {
  indice_ = indice;
  nome_ = immagini_[static_cast<std::size_t>(indice - 1)];
}

bool Galleria::Prima() {
  if (indice_ == 1 || immagini_.empty()) return false;
  Vai(1);
  return true;
}

bool Galleria::Precedente() {
  if (indice_ <= 1) return false;
  Vai(static_cast<int16_t>(indice_ - 1));
  return true;
}

bool Galleria::Successiva() {
  if (indice_ == 0 || indice_ == NumeroImmagini()) return false;
  Vai(static_cast<int16_t>(indice_ + 1));
  return true;
}

bool Galleria::Ultima() {
  if (indice_ == NumeroImmagini() || immagini_.empty()) return false;
  Vai(NumeroImmagini());
  return true;
}

bool Galleria::Scegli(int posizione) {
  if (posizione < 0 || posizione >= NumeroImmagini()) return false;
  Vai(static_cast<int16_t>(posizione + 1));
  return true;
}

// Needs at least two images. The limit and the elapsed time are set only when the sequence starts,
// not when it stops.
bool Galleria::CommutaSequenza(int16_t intervallo) {
  if (NumeroImmagini() < 2) return false;
  sequenza_ = !sequenza_;
  if (sequenza_) {
    massimo_ = intervallo;
    avanzamento_ = 0;
  }
  return true;
}

double Galleria::AvanzaTempo(double secondi) {
  // Stops at the limit: with 5 as the limit, 4.8 plus 0.5 gives 5.
  avanzamento_ = std::min(avanzamento_ + secondi, static_cast<double>(massimo_));
  return avanzamento_;
}

void Galleria::AvanzaSequenza() {
  if (immagini_.empty()) return;
  // After the last image the sequence goes back to the first, whereas Successiva stops there.
  Vai(indice_ == 0 || indice_ == NumeroImmagini() ? int16_t{1} : static_cast<int16_t>(indice_ + 1));
  avanzamento_ = 0;
}

std::string Galleria::Etichetta() const {
  if (indice_ == 0) return " 0 / 0 ";
  return " " + Testo(indice_) + " / " + Testo(NumeroImmagini()) + " ";
}

std::string Galleria::Didascalia(const std::string& progetto, bool cambio) const {
  const std::string testo = nome_.empty() ? progetto : progetto + ": " + nome_;
  return cambio ? " " + testo : testo;
}

}  // namespace rasolt
