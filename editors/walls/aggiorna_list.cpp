// AggiornaList: an element type, a material row or a reduction coefficient, picked from a list
// or typed, applied to a wall with everything that follows from it.
#include <string>

#include "analysis/comuni/sigle_sft.h"
#include "editors/walls/griglia_pareti.h"
#include "model/armature.h"
#include "model/geometria_elemento.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

// PesoSpecifico is left out on purpose of the copy: it depends on the element type as well as the
// material, so AggiornaList sets it separately. `nuovo` chooses between the masonry class values
// and the tensile strength; the fields of the other kind keep what they had.
void CopiaValoriMateriale(Parete& p, const Materiale& m, bool nuovo) {
  p.ResistenzaTaglio = m.ResistenzaTaglio;
  p.ModuloTaglio = m.ModuloTaglio;
  p.ModuloElastico = m.ModuloElastico;
  p.Duttilita = m.Duttilita;
  p.ResistenzaCompressione = m.ResistenzaCompressione;
  if (nuovo) {
    p.Fbk = m.Fbk;
    p.FbkPrimo = m.FbkPrimo;
    p.ClasseMalta = m.ClasseMalta;
  } else {
    p.ResistenzaTrazione = m.ResistenzaTrazione;
  }
}

namespace {

// Expects a capital letter; 0 means unknown. H and L share one code, so code that must tell them
// apart looks at the letter in Tipologia.
int16_t CodiceDaLettera(char lettera) {
  switch (lettera) {
    case 'M': return TipoMaschio;
    case 'C': return TipoSettoCA;
    case 'R': return TipoPilastroCA;
    case 'H':
    case 'L': return TipoPilastroAcciaio;
    case 'S': return TipoStriscia;
    case 'T': return TipoTrave;
    case 'A': return TipoMuraturaArmata;
    case 'F': return TipoSottofinestra;
    default: return 0;
  }
}

}  // namespace

void GrigliaPareti::AggiornaList(int32_t riga, int colonna, const std::string& testo) {
  if (testo.empty()) return;
  Modello& m = s_.modello;
  const int w = IndiceParete(riga);
  Parete& p = m.Pareti(w);
  // Null for a row outside 1..NumMateriali, so a short table leaves the wall's values as they are.
  const auto riga_ = [&m](int k) -> const Materiale* {
    return k >= 1 && k <= m.NumMateriali() ? &m.Materiali(k) : nullptr;
  };

  if (colonna == ColTipologia) {
    std::string valore = testo;
    char l = Maiuscolo(valore.substr(0, 1))[0];
    const char attuale = p.Tipologia.empty() ? '\0' : Maiuscolo(p.Tipologia.substr(0, 1))[0];
    // Uses the typed letter, before the fallback to M below. That does no harm, as the flag is
    // read for T, A, S and F alone, and the fallback yields none of them.
    const bool cambiato = attuale != l;
    int16_t codice = CodiceDaLettera(l);
    // An unknown letter replaces the whole text with "M".
    if (codice == 0) {
      valore = "M";
      codice = TipoMaschio;
      l = 'M';
    }
    p.CodiceTipologia = codice;
    if (l == 'T' || l == 'A') {
      // The shape is rebuilt on a change of letter only, so picking the same type again keeps the
      // vertices.
      if (cambiato) {
        p.NumVertici = 4;
        p.Vertici.RidimensionaMantieni(4);
        p.QuoteVertici.RidimensionaMantieni(4);
        p.Rettangolare = ControllaRettangolare(p);
        if (!p.Rettangolare) AggiornaGeometriaParete(p, true, false, s_.HCalcoloAutomatica);
        // Sides 4 and 0.5 give area 2 and perimeter 9.
        p.Area = p.Lx * p.Ly;
        p.Perimetro = 2.0f * (p.Lx + p.Ly);
      }
      p.NumVertici = 4;
    }
    p.Tipologia = valore;
    // S and T lose the foundation flag. Other types gain it on level 1 and keep their present flag
    // on other levels.
    if (l == 'S' || l == 'T')
      p.ConFondazione = false;
    else if (s_.PianoPareti == 1)
      p.ConFondazione = true;

    switch (l) {
      case 'M':
      case 'S':
      case 'F':
      case 'A':
        // Rows 1 and 2 are the ones the cases below assign to C, R and to H, L, so these types
        // start from row 3; a higher row is kept.
        if (p.Materiale <= 2) p.Materiale = 3;
        if (const Materiale* r = riga_(p.Materiale)) p.PesoSpecifico = r->PesoSpecifico;
        break;
      case 'C':
      case 'R':
        p.Materiale = 1;
        if (const Materiale* r = riga_(1)) p.PesoSpecifico = r->PesoSpecifico;
        break;
      case 'H':
      case 'L': {
        p.Materiale = 2;
        const auto stella = valore.find('*');
        if (stella != std::string::npos) {
          const std::string profilo = valore.substr(0, stella);
          // "HEA200*" gives the profile "HEA200", whose tail "200" becomes sides of 0.2 m. A name
          // of another length, such as "HEA80", leaves the sides alone here.
          if (l == 'H' && profilo.size() == 6) {
            p.Lx = p.Ly = CSng(Val(profilo.substr(3)) / 1000);
            AggiornaGeometriaParete(p, true, false, s_.HCalcoloAutomatica);
          }
        }
        LeggiSezioneAcciaio(s_, p, true);
        const Materiale* acciaio = riga_(2);
        // H takes the steel weight. L gets 1800 only when its weight is 0 or still equals that of
        // the steel row, so a weight of 1600 entered by hand survives.
        if (l == 'H') {
          if (acciaio) p.PesoSpecifico = acciaio->PesoSpecifico;
        } else if (p.PesoSpecifico == 0 || (acciaio && p.PesoSpecifico == acciaio->PesoSpecifico)) {
          p.PesoSpecifico = 1800;
        }
        break;
      }
      default:
        break;
    }
    // Has to follow the switch, which may have changed the material row.
    if (const Materiale* r = riga_(p.Materiale)) CopiaValoriMateriale(p, *r, nuovo_);
    if (l == 'S' || l == 'F' || l == 'T') {
      bool valido = false;
      ControllaSiglaSFT(s_, valore, w, valido, cambiato);
      // The flag is raised here and not lowered when an element changes to another type.
      if (valido) (l == 'T' ? s_.PresenzaTravi : s_.PresenzaStrisce) = true;
    }
    // A beam's weight is per metre, so it is worked out from the element; the switch above does
    // not touch T.
    if (l == 'T')
      if (const Materiale* r = riga_(p.Materiale)) p.PesoSpecifico = PesoTraveAlMetro(p, r->PesoSpecifico);
    return;
  }

  if (colonna == ColMateriale) {
    const int k = static_cast<int>(Val(testo));
    const Materiale* r = riga_(k);
    if (!r) return;
    const char lettera = p.Tipologia.empty() ? '\0' : p.Tipologia[0];
    // The letters each row admits: row 1, row 2, then 3 and up. T is in all three.
    const std::string ammesse = k == 1 ? "CRTF" : k == 2 ? "HLT" : "MSATF";
    const bool ammessa = lettera != '\0' && ammesse.find(lettera) != std::string::npos;
    if (!ammessa) {
      // A wall that already has a material refuses a row that does not suit its type. With
      // material 0 the type follows the row instead: row 2 turns it into H.
      if (p.Materiale != 0) return;
      p.Tipologia = k == 2 ? "H" : k == 1 ? "C" : "M";
      p.CodiceTipologia = k == 2 ? TipoPilastroAcciaio : k == 1 ? TipoSettoCA : TipoMaschio;
    }
    p.Materiale = static_cast<int16_t>(k);
    p.ResistenzaTaglio = r->ResistenzaTaglio;
    p.ModuloTaglio = r->ModuloTaglio;
    p.ModuloElastico = r->ModuloElastico;
    p.ResistenzaCompressione = r->ResistenzaCompressione;
    p.Duttilita = r->Duttilita;
    if (p.CodiceTipologia == TipoTrave) {
      p.PesoSpecifico = PesoTraveAlMetro(p, r->PesoSpecifico);
    } else if (p.CodiceTipologia == TipoPilastroAcciaio && !p.Tipologia.empty() && p.Tipologia[0] == 'L') {
      // An L element keeps its own weight unless that is 0 or 7850.
      if (p.PesoSpecifico == 0 || p.PesoSpecifico == 7850) p.PesoSpecifico = 1800;
    } else {
      p.PesoSpecifico = r->PesoSpecifico;
    }
    if (nuovo_) {
      p.Fbk = r->Fbk;
      p.FbkPrimo = r->FbkPrimo;
      p.ClasseMalta = r->ClasseMalta;
    } else {
      p.ResistenzaTrazione = r->ResistenzaTrazione;
    }
    return;
  }

  // Reached by columns other than type and material, which returned above; a column that is
  // neither coefficient changes nothing.
  if (colonna == ColCoeffSConcentrato) p.CoeffSConcentrato = CSng(Val(testo));
  if (colonna == ColCoeffSDistribuito) p.CoeffSDistribuito = CSng(Val(testo));
}

}  // namespace rasolt
