/*
 * Writes the session's project as one text file in the current layout, section after section in
 * the order in which the reader takes it back, so a change to an item or its place has to be made
 * on both sides. Before the file is opened the per-wall data are aligned and the model is checked.
 * Each helper then puts out its part through one shared text writer; model and options come from
 * the session, the calculation parameters preferably from their own file. Undo snapshots take the
 * same path with other folders and leave the archive date alone.
 */
#include "model/progetto_scrittura.h"

#include <ctime>
#include <string>

#include "model/annulla.h"
#include "model/file_gruppi.h"
#include "model/indici_piani.h"
#include "model/interventi.h"
#include "model/librerie.h"
#include "model/messaggi.h"
#include "model/progetto_carica.h"
#include "model/progetto_elementi.h"
#include "model/progetto_formato.h"
#include "model/progetto_parametri.h"
#include "model/riferimenti.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// A raw header line holds no line break of its own.
std::string UnaRiga(std::string testo) {
  // A break inside a system text would add a line, and the reader, which counts the header lines,
  // would lose its place.
  for (char& c : testo)
    if (c == '\r' || c == '\n') c = ' ';
  return testo;
}

// A count or an index written as an Integer item; error 6 when it does not fit one.
int16_t Intero(int n) { return CInt(n); }

// A one-character scheme written as a text; a control character would not survive a file.
std::string TestoSchema(char schema) {
  // The cast matters where char is signed: an accented letter would be negative there and pass for
  // a control character. A tab (0x09) becomes a space, 0xE0 stays.
  return std::string(1, static_cast<unsigned char>(schema) < 0x20 ? ' ' : schema);
}

// The parameter block from the parameter file at `percorso`, or from the session when that file
// is missing or cannot be read whole.
BloccoParametri BloccoDaFile(const ProgettoSessione& s, const std::string& percorso) {
  // A block read only in part is dropped whole with the exception, so values of the file and of
  // the session are never mixed.
  try {
    LettoreTesto f = LettoreTesto::DaFile(percorso, 1u << 20);
    return LeggiBloccoParametri(f, VersioneCorrente);
  } catch (const ErroreRunTime&) {
    return BloccoDaSessione(s);
  }
}

// The order of the lines is fixed: the reader skips most of them by count and looks only at the
// date, the system line and the comment.
void ScriviIntestazione(ScrittoreTesto& w, ProgettoSessione& s, const std::string& timbro) {
  w.Riga(kEtichettaDataArchiviazione + timbro);
  w.Riga(kEtichettaVersione + std::to_string(VersioneCorrente));
  // This empty line is one the reader expects in versions above 200800.
  w.Riga();
  // Must come before the lines below, which print the system data held in the session; it is also
  // why the session is not const here.
  LeggiVersioneWindows(s);
  const InfoSistema& os = s.DatiSistemaOperativo;
  w.Riga(UnaRiga(kEtichettaSistemaOperativo + os.SistemaOperativo));
  w.Riga(UnaRiga(kEtichettaVersioneSistema + os.Versione));
  w.Riga(UnaRiga(kEtichettaServicePack + os.ServicePack));
  w.Riga(UnaRiga(kEtichettaModalita + os.ModalitaEsecuzione));
  w.Riga(kTitoloCommento);
  for (const std::string& riga : RigheCommento(s.modello.CommentoProgetto)) w.Riga(riga);
}

void ScriviPiani(ScrittoreTesto& w, const Modello& m) {
  w.Riga(kTitoloEdificio);
  w.Voci({m.Edificio.Nuovo, m.Edificio.NumPiani});
  w.Riga(kTitoloPiani);
  // Floor 0 goes first, and its number 0 tells the reader that the lines cover floors 0 to N, one
  // more than NumPiani.
  for (int k = 0; k <= m.NumPiani(); ++k) {
    const Piano& p = m.Piani(k);
    // These 21 items are the minimum the reader reckons for each floor when it checks the count.
    w.Voci({Intero(k), p.NumPareti, p.NumSolai, p.Altezza, p.SpessoreSolaio, p.CaricoG, p.CaricoGDef,
            p.CaricoQ, p.CaricoQDef, p.CoeffS, p.ForzaSismica, p.ForzaSismicaDef, p.DimensioneMax,
            p.DimensioneMaxDef, p.DimensioneMin, p.DimensioneMinDef, p.VentoX, p.VentoY, p.PianoRigido,
            p.Metodo, p.PressoflessioneComplanare});
  }
}

void ScriviPareti(ScrittoreTesto& w, const Modello& m) {
  w.Riga(kTitoloPareti);
  for (int k = 1; k <= m.NumPiani(); ++k) {
    // Written for a floor without walls too, because the reader skips one number per floor.
    w.Voci({Intero(k)});
    for (int i = m.Piani(k).PrimaParete; i <= m.Piani(k).UltimaParete; ++i)
      ScriviElemento(w, m.Pareti(i), m.Edificio.Nuovo, Intero(i));
  }
}

void ScriviFondazioni(ScrittoreTesto& w, const Modello& m) {
  w.Riga(kTitoloFondazioni);
  // The foundations carry an explicit count, while walls and slabs are counted through the floor
  // lines.
  w.Voci({Intero(m.NumFondazioni())});
  for (int i = 1; i <= m.NumFondazioni(); ++i) ScriviElemento(w, m.Fondazioni(i), Intero(i));
}

void ScriviSolai(ScrittoreTesto& w, const Modello& m) {
  w.Riga(kTitoloSolaiProgetto);
  // Includes floor 0, as its slabs are stored in the same vector and come first in the file.
  for (int k = 0; k <= m.NumPiani(); ++k) {
    w.Voci({Intero(k)});
    for (int i = m.Piani(k).PrimoSolaio; i <= m.Piani(k).UltimoSolaio; ++i) {
      const Solaio& s = m.Solai(i);
      w.Voci({Intero(i), s.TipoSolaio, s.CaricoG, s.CaricoQ, s.CoeffS, TestoSicuroRifilato(s.Maglia),
              s.AngoloOrditura, TestoSchema(s.Schema), s.HImposta, s.Spessore, s.PesoProprio,
              s.CoeffCombinazione, s.Pendenza, s.PercentualeSchemaD, s.SpintaEliminata});
    }
  }
}

void ScriviTabelle(ScrittoreTesto& w, const Modello& m) {
  // The flag chooses both the title and the row layout, and the reader makes the same choice from
  // the flag in the building section.
  const bool nuovo = m.Edificio.Nuovo;
  w.Riga(nuovo ? kTitoloMaterialiNuovi : kTitoloMaterialiEsistenti);
  w.Voci({Intero(m.NumMateriali())});
  for (int i = 1; i <= m.NumMateriali(); ++i) ScriviRigaMateriale(w, i, m.Materiali(i), nuovo);
  w.Riga(kTitoloSolai);
  w.Voci({Intero(m.NumTipiSolaio())});
  for (int i = 1; i <= m.NumTipiSolaio(); ++i) ScriviRigaTipoSolaio(w, i, m.TipiSolaio(i));
}

void ScriviOpzioni(ScrittoreTesto& w, const ProgettoSessione& s) {
  const OpzioniDisegnoProgetto& d = s.Disegno;
  w.Riga(kTitoloDisegno);
  // All options are written without gaps, as the reader expects from version 401 on.
  for (int k = 0; k < kNumOpzioniDisegno; ++k) w.Voci({Intero(k), d.OpzioniDisegno(k)});
  w.Voci({d.PassoGriglia, d.RettificaRettangoli, d.RettificaPoligoni});
  // A group of options is stored as one number, from which the reader sets the group again through
  // ImpostaGruppo.
  w.Voci({OpzioneImpostata(d.OpzioniCarichiVerticali)});
  w.Voci({OpzioneImpostata(d.OpzioniSpinte)});
  w.Voci({d.CombinazioneCarico});
  w.Voci({d.DirezioneSismicaX});
  w.Voci({OpzioneImpostata(d.OpzioniRappresentazione)});
  w.Voci({d.AmplificazioneSpostamenti});
  w.Voci({d.EffettiAzioniOrtogonali});
  w.Voci({d.EntrambiMetodi});
  w.Voci({OpzioneImpostata(d.OpzioniStatoLimite)});
  w.Voci({OpzioneImpostata(d.OpzioniOrtogonali)});
  w.Voci({d.RappresentaValori});
  w.Voci({d.RappresentaRigidezze});
  w.Voci({d.DisegnaDeformata});
  w.Riga(kTitoloStampa);
  for (int k = 0; k < kNumOpzioniStampa; ++k) w.Voci({Intero(k), s.OpzioniStampa(k)});
}

void ScriviInterventi(ScrittoreTesto& w, const Modello& m) {
  w.Riga(kTitoloInterventi);
  // Without this marker the reader would take the section as absent and go on to the next title.
  w.Voci({kSezionePresente});
  for (int k = 0; k < kNumInterventiGlobali; ++k) w.Voci({m.InterventiGlobali(k)});
  // The index runs over all walls of the building, not floor by floor, because the companions
  // share the index of their wall.
  for (int i = 1; i <= m.NumPareti(); ++i) {
    const Intervento& v = m.Interventi(i);
    w.Voci({Intero(i), v.IncrementoSpessore, v.Spessore, v.IncrementoTau, v.ResistenzaTaglio, v.Iniezioni,
            v.IntonacoArmato, v.IncrementoDuttilita, v.Duttilita, v.PrecompressioneOrizzontale, v.Spo,
            v.PrecompressioneVerticale, v.Spv, v.IncrementoAzioneOrtogonale, v.AzioneOrtogonale,
            v.VariazioneHCalcolo, v.HCalcolo});
  }
  w.Riga(kTitoloRinforzi);
  w.Voci({kSezionePresente});
  for (int i = 1; i <= m.NumPareti(); ++i) {
    const Rinforzo& r = m.Rinforzi(i);
    w.Voci({Intero(i), r.Effettivo, r.Proposto, r.AreaStriscia, r.LarghezzaStriscia, r.NumeroStrati, r.Passo,
            r.NumeroRinforzi, r.AngoloVerticale, r.EntrambeFacce, r.PercentualeRinforzo, r.IncrementoRigidezza,
            r.IncrementoFuComplanare, r.DuttilitaFinale, r.IncrementoFuOrtogonale});
  }
}

void ScriviEsportazione(ScrittoreTesto& w, const ProgettoSessione& s) {
  w.Riga(kTitoloEsportazione);
  const Vettore<int16_t>& o = s.OpzioniEsportazione;
  // Twelve rows hold eleven options and the distance. Row 10 is the distance, so row 9 gives
  // option 9 but row 11 gives option 10 and row 12 option 11.
  for (int riga = 1; riga <= 12; ++riga) {
    const char* etichetta = kEtichetteEsportazione[static_cast<std::size_t>(riga - 1)];
    if (riga == 10)
      w.Voci({etichetta, s.DistanzaUnificazioneNodi});
    else
      w.Voci({etichetta, o(riga < 10 ? riga : riga - 1)});
  }
}

}  // namespace

bool ScriviProgetto(Sessione& s) {
  const bool istantanea = ProgettoIstantanea(s);
  // Taken once, so that the date in the file and the one kept in the session are the same text.
  const std::string timbro = TimbroArchiviazione(std::time(nullptr));
  try {
    ControllaNomeProgetto(s);
    Modello& m = s.modello;
    // The per-wall companions are brought in step with the walls before they are written.
    InizializzaInterventi(m);
    AzzeraRinforziNonMaschi(m);
    AdeguaDuttilitaRinforzi(m);
    std::string motivo;
    // Checked before the writer is created, so an incoherent model does not replace an existing
    // project file.
    if (!ModelloCoerente(m, &motivo)) throw ErroreRunTime(ErrIndice, motivo);

    const std::string cartella = istantanea ? s.PercorsoServizio : s.PercorsoProgetti;
    ScrittoreTesto w(cartella + s.NomeProgetto + ".rsl", ModoScrittura::Sostituisci, !istantanea);
    ScriviIntestazione(w, s, timbro);
    ScriviPiani(w, m);
    ScriviPareti(w, m);
    ScriviFondazioni(w, m);
    ScriviSolai(w, m);
    const std::string pc =
        istantanea ? s.PercorsoServizio + s.NomeProgetto + ".Pc" : ComponiPercorsoGruppo(s, "Pc", -1);
    // The reader writes the block to this same path, so a project read and saved again keeps its
    // parameters through that file.
    ScriviBloccoParametri(w, BloccoDaFile(s, pc));
    ScriviTabelle(w, m);
    ScriviOpzioni(w, s);
    ScriviInterventi(w, m);
    ScriviEsportazione(w, s);
    // Closed inside the try block, so that an error on closing also counts as a failed save and
    // the state below is not updated.
    w.Chiudi();
  } catch (const ErroreRunTime& e) {
    // A project file that cannot be written is saved under another name; a snapshot's is no file
    // of the user's and is only named, with its cause.
    if (e.Numero() == ErrAccessoPercorso && !istantanea) {
      s.TestoMessaggio = e.Dettaglio() + (e.Causa().empty() ? std::string() : Cr + e.Causa());
      s.CodiceMessaggio = kCodiceProgettoNonScrivibile;
      MostraMessaggio(s);
      // The callback may be unset and is tested first. False is returned even after it has run,
      // since this call did not write its own file.
      if (s.SalvataggioConNome) s.SalvataggioConNome(s);
    } else {
      MostraErroreRunTime(s, e);
    }
    return false;
  }
  s.ProgettoModificato = false;
  // A snapshot is not a save by the user, so the archive date and the saved mark stay as they
  // were.
  if (!istantanea) {
    s.DataArchiviazione = timbro;
    SegnaProgettoSalvato(s);
  }
  return true;
}

}  // namespace rasolt
