/*
 * Starts two companion programs found under the installation folder. For the reinforced-concrete
 * one, LanciaDLV leaves the exported name in a command file, creates a marker file and keeps the
 * process in the session, where the next launch and ChiudiLanci look for it. The kinematic program
 * is started without being tracked.
 */
#include "exchange/lancio_dlv.h"

#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/processi.h"
#include "platform/servizi_ui.h"

namespace rasolt {

std::string ProgrammaDlv(const ImpostazioniSessione& s) { return s.PercorsoProgramma + "/Dlv/Dlv"; }
std::string FileComandoDlv(const ImpostazioniSessione& s) { return s.PercorsoProgramma + "/Dlv/Files/Command.txt"; }
std::string FileAvvioDlv(const ImpostazioniSessione& s) { return s.PercorsoProgramma + "/Dlv/Files/Avvio.txt"; }
std::string ProgrammaCinematica(const ImpostazioniSessione& s) { return s.PercorsoProgramma + "/Tvk/Tvk-Rsl"; }

EsitoLancio LanciaDLV(Sessione& s, const std::string& nomeEsportato) {
  // A process that has ended does not block a new launch; only a running one does, and the command
  // file is then left unchanged.
  if (s.ProcessoDlv && s.ProcessoDlv->Attivo()) {
    s.UI().Messaggio(std::string(" Il programma Dalvin risulta aperto: ") + Cr +
                         " non può essere lanciato automaticamente. " + Cr + " Per aprire il progetto " +
                         s.NomeProgetto + ".dlv " + Cr + " spostare il fuoco sulla finestra di Dalvin " + Cr +
                         " e aprirlo da Apri del Menu File di Dalvin ",
                     Stile::OK + Stile::Informazione, " Esportazione verso Dalvin ");
    return EsitoLancio::GiaAperto;
  }
  const std::string avvio = FileAvvioDlv(s);
  try {
    CreaCartella(s.PercorsoProgramma + "/Dlv/Files");
    // Written and closed before the start, so the program finds the complete name when it opens
    // the file.
    ScrittoreTesto comando(FileComandoDlv(s));
    comando.Riga(nomeEsportato);
    comando.Chiudi();
    // An empty file, created before the start: the end callback then cannot run ahead of the
    // creation and leave a stale marker.
    ScrittoreTesto(avvio).Chiudi();
    // The marker stays while the program runs and goes when it ends.
    s.ProcessoDlv = AvviaProcesso(ProgrammaDlv(s), {}, [avvio] { CancellaFile(avvio); });
    return EsitoLancio::Avviato;
  } catch (const ErroreRunTime&) {
    // The failure may have come after the marker was created, and no end callback will remove it.
    CancellaFile(avvio);
    return EsitoLancio::NonAvviato;
  }
}

bool AvviaAnalisiCinematica(Sessione& s) {
  const std::string programma = ProgrammaCinematica(s);
  try {
    AvviaProcesso(programma, {});
    return true;
  } catch (const ErroreRunTime&) {
    s.UI().BarraDiStato("Programma di analisi cinematica non presente: " + programma, Colore::Nero,
                        Colore::GialloChiaro, false);
    return false;
  }
}

void ChiudiLanci(Sessione& s) {
  // Without a launch in this session the marker is left alone.
  if (s.ProcessoDlv) CancellaFile(FileAvvioDlv(s));
}

}  // namespace rasolt
