// The element polygons of the plan: each wall or foundation of the floor shown as a polygon in
// its colour, in one pass or two (the deformed shape drawn in place and displaced; reinforced
// masonry filled again with its shortened walls), each pass in one sweep or, with fills, in a
// fill sweep followed by an outline sweep.
#include <cmath>
#include <string>
#include <vector>

#include "drawing/pianta.h"
#include "drawing/primitive.h"
#include "drawing/registro.h"
#include "model/geometria.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// One shape of an element: its corners and the sides that tell whether it has any size.
struct Forma {
  std::vector<Punto> punti;
  float l = 0;
  float t = 0;
};

bool ContieneLettera(const std::string& testo, char c) { return testo.find(c) != std::string::npos; }

class PoligoniPianta {
 public:
  PoligoniPianta(Sessione& s, StatoDisegno& d)
      : s_(s), d_(d), p_(*d.Superficie()), tipo_(s.Disegno.TipoDisegno2D), piano_(s.PianoGrafica2D),
        spessore_(d.Finestra2D.SpessoreLinee), fore_(d.ColoreTestoIniziale) {}

  void Disegna() {
    const bool deformata = TipoDeformata(tipo_);
    const bool armata = tipo_ == 25 || tipo_ == 26;
    Passata(false);
    p_.DrawWidth = spessore_;
    if (!deformata && !armata) return;
    if (armata) p_.FillStyle = RiempimentoPieno;
    Passata(true);
    p_.DrawWidth = spessore_;
  }

 private:
  bool Opzione(int k) const { return s_.Disegno.OpzioniDisegno(k); }

  // A pass: a sweep, and an outline sweep after it when the first one filled.
  void Passata(bool secondaPassata) {
    seconda_ = secondaPassata;
    // The reinforced-masonry pass B fills as with option 24 on.
    riempimento_ = Opzione(24) || (seconda_ && (tipo_ == 25 || tipo_ == 26));
    if (seconda_ && (tipo_ == 25 || tipo_ == 26)) p_.ForeColor = fore_;
    for (;;) {
      solida_ = p_.FillStyle == RiempimentoPieno;
      if (piano_ > 0) {
        const Piano& pn = s_.modello.Piani(piano_);
        for (int w = pn.PrimaParete; w <= pn.UltimaParete; ++w) Protetto([&] { Parete(w); });
      } else {
        for (int i = 1; i <= s_.modello.NumFondazioni(); ++i) Protetto([&] { Fondazione(i); });
      }
      if (p_.FillStyle != RiempimentoPieno || !riempimento_) return;
      p_.FillStyle = RiempimentoTrasparente;
    }
  }

  int16_t Larghezza(bool selezionato, bool corrente) const {
    if (selezionato) return static_cast<int16_t>(spessore_ + 1);
    if (corrente && Opzione(26)) return static_cast<int16_t>(spessore_ + 2);
    return spessore_;
  }

  template <class E>
  Forma FormaElemento(const E& e) const {
    return {ContornoElemento(d_, e), e.Lx, e.Ly};
  }

  // Step 8: fill and fore colours of the element.
  void ImpostaColori(int32_t colore) {
    if (riempimento_) {
      p_.FillColor = Opzione(25) ? p_.BackColor : colore;
    } else if (!Opzione(25)) {
      p_.ForeColor = colore;
    }
    if (TipoDeformata(tipo_)) p_.ForeColor = !seconda_ ? ColorePalette(7) : ColorePalette(Opzione(57) ? 15 : 0);
  }

  void Poligono(const Forma& f, float dx = 0, float dy = 0) {
    std::vector<Punto> punti = f.punti;
    for (Punto& q : punti) q = {static_cast<float>(q.X + static_cast<double>(dx)), static_cast<float>(q.Y + static_cast<double>(dy))};
    DisegnaPoligono(d_, PixelPianta(d_, punti), static_cast<int>(punti.size()));
  }

  void Parete(int w) {
    const rasolt::Parete& p = s_.modello.Pareti(w);
    const DisegnoParete& r = d_.DisegnoPareti(w);
    const int16_t codice = p.CodiceTipologia;
    const bool deformata = TipoDeformata(tipo_);
    if (deformata && seconda_ && (codice == TipoStriscia || codice == TipoTrave || codice == TipoSottofinestra)) return;
    const int corrente = s_.modello.Piani(piano_).PrimaParete + d_.PareteCorrente - 1;
    p_.DrawWidth = Larghezza(p.Selezionato, w == corrente);
    if (!p.Disegnato) return;
    Forma forma = FormaElemento(p);
    int32_t colore = r.Colore;
    if (seconda_ && (tipo_ == 25 || tipo_ == 26) && p.Rettangolare && r.StatoVerifica >= 2 && p.Materiale != 2) {
      float lx = p.Lx, ly = p.Ly, xg = p.Xg, yg = p.Yg;
      bool disegnabile = false;
      const float angolo = static_cast<float>(ConvertiInRadianti(p.Angolo));
      AccorciaAsseParete(s_, static_cast<int16_t>(w), QuozienteSingoli(r.Valore120, 100), lx, ly, xg, yg, angolo,
                         disegnabile);
      if (!disegnabile) return;
      forma = {RettangoloElemento(lx, ly, xg, yg, angolo), lx, ly};
      colore = ColorePalette(r.StatoVerifica == 2 ? 11 : 14);
    }
    if (forma.l == 0 || forma.t == 0) return;
    Punto spostamento;
    if (deformata && seconda_) spostamento = VettoreSpostamento(s_, d_, r.Spostamento2);
    ImpostaColori(colore);
    const bool retino = RetinoRinforzo(s_, d_, w, tipo_);
    if (retino) ImpostaRetino(d_, true, colore);
    Poligono(forma, spostamento.X, spostamento.Y);
    if (retino) ImpostaRetino(d_, false, colore);
  }

  // The web of a T foundation: a rectangle along its local x or y.
  Forma Anima(const rasolt::Fondazione& f) const {
    const double a = ConvertiInRadianti(f.Angolo);
    const bool lungoX = ContieneLettera(f.Allineamento, 'X') ||
                        (!ContieneLettera(f.Allineamento, 'Y') && f.Lx == std::max(f.Lx, f.Ly));
    const double da = f.DistanzaAnima;
    if (lungoX) {
      const auto cx = static_cast<float>(f.Xg + da * std::sin(a)), cy = static_cast<float>(f.Yg - da * std::cos(a));
      return {RettangoloElemento(f.Lx, f.SpessoreAnima, cx, cy, a), f.Lx, f.SpessoreAnima};
    }
    const auto cx = static_cast<float>(f.Xg + da * std::cos(a)), cy = static_cast<float>(f.Yg + da * std::sin(a));
    return {RettangoloElemento(f.SpessoreAnima, f.Ly, cx, cy, a), f.SpessoreAnima, f.Ly};
  }

  void Fondazione(int i) {
    const rasolt::Fondazione& f = s_.modello.Fondazioni(i);
    p_.DrawWidth = Larghezza(f.Selezionato, i == d_.FondazioneCorrente);
    if (!f.Disegnato) return;
    std::vector<Forma> forme{FormaElemento(f)};
    if (f.AltezzaAnima > 0 && f.SpessoreAnima > 0) forme.push_back(Anima(f));
    const int32_t colore = d_.DisegnoFondazioni(i).Colore;
    // Foundations of a rigid plane: the continuous stress colouring, then the outline.
    const bool continua = (tipo_ == 3 || tipo_ == 11) && d_.SchemaFondazioni == 2 &&
                          f.CodiceTipologia != FondazionePalo && !Opzione(25) && Opzione(28);
    for (const Forma& forma : forme) {
      if (forma.l == 0 || forma.t == 0) continue;
      ImpostaColori(colore);
      if (!continua) {
        Poligono(forma);
        continue;
      }
      if (solida_)
        if (const auto colora = RegistroDi(d_).Strati.DisegnaFondazioni2D) colora(s_, d_, i);
      const int16_t stile = p_.FillStyle;
      const int32_t prima = p_.ForeColor;
      p_.FillStyle = RiempimentoTrasparente;
      p_.ForeColor = fore_;
      Poligono(forma);
      p_.FillStyle = stile;
      p_.ForeColor = prima;
    }
  }

  Sessione& s_;
  StatoDisegno& d_;
  SuperficieDisegno& p_;
  int16_t tipo_;
  int16_t piano_;
  int16_t spessore_;
  int32_t fore_;
  bool seconda_ = false;
  bool riempimento_ = false;
  bool solida_ = false;
};

}  // namespace

void DisegnaPoligoniPianta(Sessione& s, StatoDisegno& d) {
  if (!d.Superficie()) return;
  PoligoniPianta(s, d).Disegna();
}

}  // namespace rasolt
