/*
 * Translates designations such as S3/5 between the numbers of a floor's walls and indices in
 * Pareti, where index = number + PrimaParete - 1. LeggiSiglaSFT reads the designation stored in an
 * element and changes nothing in the model. ControllaSiglaSFT takes typed text, applies its own
 * stricter checks, then writes designation, heights, length and centre into the session's model.
 * ControllaOrdineSFT sorts each alignment by position, reads the stored designations through
 * LeggiSiglaSFT and compares them with the nearest supports, returning findings without correcting
 * anything.
 */
#include "analysis/comuni/sigle_sft.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "analysis/comuni/tipi_elemento.h"
#include "model/formattazione.h"
#include "model/geometria.h"
#include "model/geometria_elemento.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {
namespace {

// A pier number of a designation: the leading number rounded to a whole one. A negative number
// names no wall and counts as absent; one too large for any floor stays large, so the floor's
// count refuses it.
double NumeroMaschio(std::string_view testo) {
  const double n = Round(Val(testo));
  return n < 0 ? 0 : n;
}

// A blank stands for an empty designation, so callers can compare without testing the length. The
// cast to unsigned char keeps toupper defined for characters whose char value is negative.
char Lettera(std::string_view sigla) {
  return sigla.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(sigla[0])));
}

bool SoloLettera(std::string_view sigla) {
  return sigla.size() == 1 && (Lettera(sigla) == 'S' || Lettera(sigla) == 'F' || Lettera(sigla) == 'T');
}

bool Connettore(int16_t codice) {
  return codice == TipoStriscia || codice == TipoTrave || codice == TipoSottofinestra;
}

// Storey height plus slab thickness: the top of the floor's piers, in metres.
float QuotaSolaio(const Piano& piano) {
  // The slab thickness is in centimetres: a 3 m storey with a 20 cm slab gives 3.2.
  return CSng(static_cast<double>(piano.Altezza) + piano.SpessoreSolaio / 100.0);
}

void CopiaMateriale(const Modello& m, const Parete& da, Parete& a) {
  a.Materiale = da.Materiale;
  a.ResistenzaTaglio = da.ResistenzaTaglio;
  a.ModuloTaglio = da.ModuloTaglio;
  a.ModuloElastico = da.ModuloElastico;
  a.Duttilita = da.Duttilita;
  a.ResistenzaCompressione = da.ResistenzaCompressione;
  a.PesoSpecifico = da.PesoSpecifico;
  // The strength fields depend on the kind of building; the group that does not apply keeps its
  // values in the receiving element.
  if (m.Edificio.Nuovo) {
    a.Fbk = da.Fbk;
    a.FbkPrimo = da.FbkPrimo;
    a.ClasseMalta = da.ClasseMalta;
  } else {
    a.ResistenzaTrazione = da.ResistenzaTrazione;
  }
  a.VincoloFlessionale = da.VincoloFlessionale;
  a.AzioneOrtogonale = da.AzioneOrtogonale;
  a.Setto = da.Setto;
  a.SpintaTerreno = da.SpintaTerreno;
}

// The end of pier `p` along the direction θ of its alignment (segno +1) or its start (-1).
Punto EstremoMaschio(const Parete& p, bool lungoX, double teta, int segno) {
  // Half the length is laid off from the centre; the Y direction is the X direction turned by 90
  // degrees. With Xg = 10, Lx = 4 and θ = 0 the end is at X = 12 and the start at X = 8.
  const double mezzo = (lungoX ? p.Lx : p.Ly) / 2.0 * segno;
  const double dx = lungoX ? std::cos(teta) : -std::sin(teta);
  const double dy = lungoX ? std::sin(teta) : std::cos(teta);
  return {CSng(p.Xg + mezzo * dx), CSng(p.Yg + mezzo * dy)};
}

}  // namespace

void LeggiSiglaSFT(const Modello& m, int elemento, int16_t& primoMaschio, int16_t& secondoMaschio, bool striscia,
                   bool verificaAllineamento, int piano) {
  primoMaschio = 0;
  secondoMaschio = 0;
  const Parete& e = m.Pareti(elemento);
  const std::string_view sigla = Rifila(e.Tipologia);
  if (sigla.empty() || sigla.back() == '/') return;
  double i = 0;
  double j = 0;
  const auto barra = sigla.find('/');
  if (barra == std::string_view::npos) {
    i = NumeroMaschio(sigla.substr(1));
  } else {
    if (barra == 1) return;
    i = NumeroMaschio(sigla.substr(1, barra - 1));
    j = NumeroMaschio(sigla.substr(barra + 1));
  }
  if (j == i) j = 0;
  const Piano& p = m.Piani(piano);
  // Compared as double, before the narrowing to int16_t, so a huge number is refused here instead
  // of overflowing in the casts below.
  if (i > p.NumPareti || j > p.NumPareti) return;
  // On a floor whose PrimaParete is 11, number 3 becomes index 13; 0 stays 0, meaning no pier.
  const int16_t primo = i > 0 ? static_cast<int16_t>(i + p.PrimaParete - 1) : int16_t{0};
  const int16_t secondo = j > 0 ? static_cast<int16_t>(j + p.PrimaParete - 1) : int16_t{0};
  // Both outputs are still 0 here, so a single pier on another alignment voids the two references
  // together.
  if (striscia && verificaAllineamento) {
    if (primo > 0 && m.Pareti(primo).Allineamento != e.Allineamento) return;
    if (secondo > 0 && m.Pareti(secondo).Allineamento != e.Allineamento) return;
  }
  primoMaschio = primo;
  secondoMaschio = secondo;
}

void ControllaSiglaSFT(Sessione& s, std::string_view testo, int elemento, bool& esito, bool quote) {
  Modello& m = s.modello;
  if (!m.Pareti(elemento).Rettangolare) return;
  esito = false;
  const int k = TrovaPianoParete(m, elemento);
  if (k < 1 || k > m.NumPiani()) return;
  const Piano& piano = m.Piani(k);
  // The copy keeps the text valid even if the caller passes a view of the element's own Tipologia,
  // which is assigned below.
  const std::string sigla(Rifila(testo));
  const char lettera = Lettera(sigla);

  int mi = 0;  // piers i and J as indices in Pareti, 0 when not given
  int mj = 0;
  // A letter alone skips this block: mi and mj stay 0, Tipologia is not written, esito stays
  // false, and the heights below come from the floor instead of a pier.
  if (!SoloLettera(sigla)) {
    if (sigla.size() <= 1 || sigla.back() == '/') return;
    int16_t i = 0, j = 0;
    LeggiRiferimentiCodice(sigla, i, j);
    const int proprio = elemento - piano.PrimaParete + 1;
    const int n = piano.NumPareti;
    // An element cannot rest on itself, and two equal numbers are refused, whereas LeggiSiglaSFT
    // reduces them to one pier. j = 0 is accepted and means a single pier.
    if (i == proprio || j == proprio || i < 1 || i > n || j < 0 || j > n || i == j) return;
    mi = i + piano.PrimaParete - 1;
    mj = j > 0 ? j + piano.PrimaParete - 1 : 0;
    const Parete& pi = m.Pareti(mi);
    // Only strips must rest on masonry, plain or reinforced, along an X or Y alignment common to
    // both piers.
    if (lettera == 'S') {
      const auto muratura = [](const Parete& p) {
        return p.CodiceTipologia == TipoMaschio || p.CodiceTipologia == TipoMuraturaArmata;
      };
      if (!muratura(pi) || (mj > 0 && !muratura(m.Pareti(mj)))) return;
      if (!NomeConX(pi.Allineamento) && !NomeConY(pi.Allineamento)) return;
      if (mj > 0 && m.Pareti(mj).Allineamento != pi.Allineamento) return;
    }
    Parete& e = m.Pareti(elemento);
    // Recorded before the alignment is filled in, because the copy of the material further down
    // depends on the original state.
    const bool senzaAllineamento = Rifila(e.Allineamento).empty();
    if (senzaAllineamento) {
      e.Allineamento = pi.Allineamento;
      e.Angolo = pi.Angolo;
    }
    // The thickness is the side across the alignment, so this must follow the assignment of the
    // alignment. A thickness already given is kept.
    float& spessore = NomeConX(e.Allineamento) ? e.Ly : e.Lx;
    if (spessore == 0) spessore = NomeConX(e.Allineamento) ? pi.Ly : pi.Lx;
    e.Tipologia = sigla;
    if (senzaAllineamento) CopiaMateriale(m, pi, e);
    esito = true;
  }

  Parete& e = m.Pareti(elemento);
  e.ConFondazione = false;
  if (quote) {
    if (lettera == 'S' || lettera == 'F') {
      // Strips and spandrels are 1 m high and HBase is the level of their foot. A strip hangs from
      // the pier's top: with HFine = 3.2 it runs from 2.2 to 3.2. A spandrel starts at the pier's
      // foot.
      e.HInizio = e.HFine = 1;
      for (float& h : e.QuoteVertici) h = 1;
      if (lettera == 'S')
        e.HBase = mi > 0 ? m.Pareti(mi).HFine - 1 : QuotaSolaio(piano) - 1;
      else
        e.HBase = mi > 0 ? m.Pareti(mi).HBase : 0;
      e.HCalcolo = 1;
    } else {
      // For a beam these are the levels of its two ends, which differ when the facing pier ends
      // do. HBase is here its depth: a 24 cm slab gives 0.24, one under 1 cm gives 0.2.
      e.HInizio = mi > 0 ? m.Pareti(mi).HFine : QuotaSolaio(piano);
      e.HFine = mj > 0 ? m.Pareti(mj).HInizio : e.HInizio;
      e.HBase = piano.SpessoreSolaio >= 1 ? CSng(piano.SpessoreSolaio / 100.0) : 0.2f;
      e.HCalcolo = e.HBase;
    }
  }
  // A steel beam is a profile: its height does not count.
  if (lettera != 'S' && lettera != 'F' && e.Materiale == 2) e.HBase = e.HCalcolo = 0.01f;

  if (mj == 0) return;
  const Parete& pi = m.Pareti(mi);
  const Parete& pj = m.Pareti(mj);
  if (!pi.Rettangolare || !pj.Rettangolare) return;
  // Both ends are found along the first pier's direction. With θ = 0 along X, a first pier centred
  // at 2 and 2 long ends at 3, a second centred at 8 and 4 long starts at 6: the element becomes 3
  // long, centred at 4.5.
  const double teta = ConvertiInRadianti(pi.Angolo);
  const bool lungoX = NomeConX(pi.Allineamento);
  const Punto inizio = EstremoMaschio(pi, lungoX, teta, 1);
  const Punto fine = EstremoMaschio(pj, lungoX, teta, -1);
  const float luce = CalcolaDistanza(inizio, fine);
  if (luce == 0) {
    esito = false;
    return;
  }
  (NomeConX(e.Allineamento) ? e.Lx : e.Ly) = luce;
  const Punto medio = CalcolaPuntoMedio(inizio, fine);
  e.Xg = medio.X;
  e.Yg = medio.Y;
  AggiornaGeometriaElemento(s, elemento, true, true);
}

std::vector<AnomaliaSFT> ControllaOrdineSFT(const Modello& m, int k) {
  std::vector<AnomaliaSFT> anomalie;
  const Piano& piano = m.Piani(k);
  const auto numero = [&](int indice) { return FormattaComeModello(static_cast<float>(indice - piano.PrimaParete + 1), "###"); };

  for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
    const std::string_view t = Rifila(m.Pareti(w).Tipologia);
    if (t == "S") anomalie.push_back({static_cast<int16_t>(w), "Striscia " + numero(w), ""});
    if (t == "F") anomalie.push_back({static_cast<int16_t>(w), "sottoFinestra " + numero(w), ""});
    if (t == "T") anomalie.push_back({static_cast<int16_t>(w), "Trave " + numero(w), ""});
  }

  for (const Allineamento& a : m.Allineamenti) {
    const bool y = NomeConY(a.Nome);
    struct Voce {
      int indice;
      float inizio;
    };
    std::vector<Voce> ordine;
    for (int w = piano.PrimaParete; w <= piano.UltimaParete; ++w) {
      const Parete& p = m.Pareti(w);
      if (p.Allineamento != a.Nome) continue;
      Punto g{p.Xg, p.Yg};
      // The extra 90 degrees lets g.X serve as the position along the alignment in both
      // directions; less half the length it is the start by which elements are sorted.
      RuotaCoordinate(g, ConvertiInRadianti(p.Angolo + (y ? 90 : 0)));
      ordine.push_back({w, g.X - (y ? p.Ly : p.Lx) / 2});
    }
    std::stable_sort(ordine.begin(), ordine.end(), [](const Voce& u, const Voce& v) { return u.inizio < v.inizio; });

    const int n = static_cast<int>(ordine.size());
    for (int pos = 0; pos < n; ++pos) {
      const int w = ordine[pos].indice;
      const Parete& p = m.Pareti(w);
      if (!Connettore(p.CodiceTipologia)) continue;
      int16_t i0 = 0, j0 = 0;
      // Read without the alignment check, so a pier on another alignment still reaches the
      // comparison. An invalid designation gives 0 and 0 and is not reported below.
      LeggiSiglaSFT(m, w, i0, j0, false, false, k);
      // Beams rest on strips too; strips and spandrels only on piers.
      const auto sostegno = [&](int indice) {
        const int16_t c = m.Pareti(indice).CodiceTipologia;
        if (c == TipoTrave || c == TipoSottofinestra) return false;
        return p.CodiceTipologia == TipoTrave || c != TipoStriscia;
      };
      // The search moves outwards past elements that cannot act as support; 0 means that side has
      // none.
      int prima = 0, dopo = 0;
      for (int q = pos - 1; q >= 0 && prima == 0; --q)
        if (sostegno(ordine[q].indice)) prima = ordine[q].indice;
      for (int q = pos + 1; q < n && dopo == 0; ++q)
        if (sostegno(ordine[q].indice)) dopo = ordine[q].indice;

      int i1 = i0, j1 = j0;
      bool inOrdine = true;
      if (i0 > 0 && j0 > 0) {
        inOrdine = false;
        // An element at either end of the alignment has neighbours on one side only, so two piers
        // are always a disagreement there and the proposal keeps one.
        if (n == 1) {
          j1 = 0;
        } else if (pos == 0) {
          i1 = dopo > 0 ? dopo : j0;
          j1 = 0;
        } else if (pos == n - 1) {
          i1 = prima > 0 ? prima : i0;
          j1 = 0;
        } else {
          // Only a reference that differs from the support found is replaced: S3/6 between piers 3
          // and 5 becomes S3/5, and S5/3 is turned round to S3/5.
          if (prima > 0 && prima != i0) i1 = prima;
          if (dopo > 0 && dopo != j0) j1 = dopo;
          inOrdine = i1 == i0 && j1 == j0;
        }
      } else if (i0 > 0) {
        // A single pier may be on either side. If it is on neither, both supports are proposed: T7
        // between 3 and 5 becomes T3/5.
        inOrdine = prima == i0 || dopo == i0;
        if (!inOrdine) {
          if (prima > 0) i1 = prima;
          if (dopo > 0) j1 = dopo;
        }
      }
      // A disagreement with no support to suggest leaves the references unchanged and is passed
      // over.
      if (inOrdine || (i1 == i0 && j1 == j0)) continue;

      const auto numeroPiano = [&](int indice) { return Testo(indice - piano.PrimaParete + 1); };
      std::string proposta;
      if (i1 > 0) proposta = numeroPiano(i1);
      if (i1 > 0 && j1 > 0) proposta += "/";
      if (j1 > 0) proposta += numeroPiano(j1);
      const char* lettera = p.CodiceTipologia == TipoStriscia ? "S" : p.CodiceTipologia == TipoTrave ? "T" : "F";
      const char* nome =
          p.CodiceTipologia == TipoStriscia ? "Striscia" : p.CodiceTipologia == TipoTrave ? "Trave" : "Sottofinestra";
      const std::string sigla = lettera + proposta;
      anomalie.push_back({static_cast<int16_t>(w),
                          std::string(nome) + " " + numero(w) + " probabilmente " + sigla + " anziché " +
                              std::string(Rifila(p.Tipologia)),
                          sigla});
    }
  }
  return anomalie;
}

}  // namespace rasolt
