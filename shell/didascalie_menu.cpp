/*
 * Finds the picture key of a menu entry by its name and writes or removes the marks that captions
 * carry for picture and tick. A full caption reads as text, then "|#" and the key, then "|^" and a
 * colour number. That order matters: the tick is renewed by cutting from its mark to the end, so
 * the picture must stand before it. The functions keep no state; they work on the strings given
 * and on constant tables.
 */
#include "shell/didascalie_menu.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>

namespace rasolt {

namespace {

constexpr std::string_view kIcona = "|#";
constexpr std::string_view kSpunta = "|^";
constexpr long kColoreSpuntata = 16711680;     // &HFF0000, palette colour 9
constexpr long kColoreNonSpuntata = 8421376;   // &H808000, palette colour 3

using Chiave = std::pair<std::string_view, std::string_view>;

// The "Finestra" menu, the same in the project window and in every data window.
constexpr Chiave kChiaviFinestre[] = {
    {"mnuFinestraPiani", "FinestraPiani"},
    {"mnuFinestraPareti", "FinestraPareti"},
    {"mnuFinestraFondazioni", "FinestraFondazioni"},
    {"mnuFinestraSolai", "FinestraSolai"},
    {"mnuFinestraTabellaMateriali", "FinestraMateriali"},
    {"mnuFinestraTabellaSolai", "FinestraTabellaSolai"},
    {"mnuFinestraGrafica2D", "FinestraGrafica2D"},
    {"mnuFinestraGrafica3D", "FinestraGrafica3D"},
    {"mnuFinestraRelazione", "FinestraRelazione"},
    {"mnuFinestraSovrapponi", "Sovrapponi"},
    {"mnuFinestraAffianca", "Affianca"},
    {"mnuFinestraDisponi", "DisponiSingola"},
};

// The project window's own entries. Names are compared exactly, so a renamed menu entry loses its
// picture until its row here is changed too.
constexpr Chiave kChiavi[] = {
    {"mnuFileNuovo", "Nuovo"},
    {"mnuFileApri", "Apri"},
    {"mnuFileSalva", "Salva"},
    {"mnuFileSalvaConNome", "SaveAs"},
    {"mnuFileSalvaZip", "SaveZip"},
    {"mnuFileRimuovi", "Rimuovi"},
    {"mnuFileStampa", "Stampa"},
    {"mnuFileElaboraRTF", "Word"},
    {"mnuFileElaboraBMP", "Paint"},
    {"mnuFileElaboraDXF", "Dxf"},
    {"mnuFileEsci", "Esci"},
    {"mnuEseguiCheckUp", "EseguiCheckUp"},
    {"mnuEseguiStatica", "EseguiStatica"},
    {"mnuEseguiSismica", "EseguiSismica"},
    {"mnuEseguiRapporto", "MostraRisultati"},
    {"mnuEseguiParametri", "ParametriCalcolo"},
    {"mnuEseguiImportaPareti", "ImportaParetiDiRsl"},
    {"mnuEseguiImportaFondazioni", "ImportaFondazioniDiRsl"},
    {"mnuEseguiExportDLV2D", "Export2D"},
    {"mnuEseguiExportDLV3D", "Export3D"},
    {"mnuEseguiRslTvk", "RslTvk"},
    {"mnuOpzioniStrumenti", "BarreStrumenti"},
    {"mnuOpzioniCalcolatrice", "Calcolatrice"},
    {"mnuOpzioniGenerazione", "AutoImmagini"},
    {"mnuOpzioniGalleria", "FinestraGalleria"},
    {"mnuEspertoIntervG", "ProposteDiInterventoParametriGlobali"},
    {"mnuEspertoIntervP", "ProposteDiInterventoPareti"},
    {"mnuEspertoAnalisi", "EseguiAnalisiSistemaEsperto"},
    {"mnuEspertoRisultati", "RisultatiAnalisiSistemaEsperto"},
    {"mnuEspertoGrafico", "GraficoRisultatiAnalisiSistemaEsperto"},
    {"mnuEspertoDisegno", "DisegnoRisultatiAnalisiSistemaEsperto"},
    {"mnuEspertoGuida", "GuidaAlSistemaEsperto"},
    {"mnuManualiTutorial", "ManualeDUso"},
    {"mnuGuidaInformazioniSu", "InfoRSL"},
    {"mnuGuidaInfoVANTOR", "InfoVANTOR"},
    {"mnuGuidaOS", "InfoOS"},
};

// The data windows (floors, walls, foundations, slabs, materials and slab-type tables) name their
// entries alike, and give an entry of the same name the same picture.
constexpr Chiave kChiaviDati[] = {
    {"mnuFileProgetto", "FinestraProgetto"},
    {"mnuFinestraProgetto", "FinestraProgetto"},
    {"mnuFileSalva", "Salva"},
    {"mnuEseguiCheckUp", "EseguiCheckUp"},
    {"mnuEseguiStatica", "EseguiStatica"},
    {"mnuEseguiSismica", "EseguiSismica"},
    {"mnuEseguiAllin", "ElencoAllin"},
    {"mnuEseguiEsporta", "EsportaSelezione"},
    {"mnuEseguiAggiungiDXF", "AggiungiDaDxf"},
    {"mnuModificaAnnulla", "Annulla"},
    {"mnuModificaRipristina", "Ripristina"},
    {"mnuModificaAggiungi", "Aggiungi"},
    {"mnuModificaAggiungiRighe", "AggiungiRighe"},
    {"mnuModificaInserisci", "Inserisci"},
    {"mnuModificaTaglia", "Taglia"},
    {"mnuModificaCopia", "Copy"},
    {"mnuModificaIncolla", "Incolla"},
    {"mnuModificaElimina", "Elimina"},
    {"mnuModificaEliminaSelezione", "EliminaSelezione"},
    {"mnuModificaSeleziona", "Seleziona"},
    {"mnuModificaSelezionaTutti", "Seleziona"},
    {"mnuModificaDeseleziona", "Deseleziona"},
    {"mnuSpostaSup", "PianoSup"},
    {"mnuSpostaInf", "PianoInf"},
    {"mnuSpostaUltimo", "UltimoPiano"},
    {"mnuSpostaTerreno", "Piano1"},
    {"mnuSpostaFondazioni", "Fondaz"},
    {"mnuUnificaSeguenti", "UnificaSeguenti"},
    {"mnuUnificaSelezione", "UnificaSelezione"},
    {"mnuUnificaTutto", "UnificaTutto"},
    {"mnuOpzioniTiro", "TiroDaTiranti"},
    {"mnuOpzioniAncoraggio", "VerificaDiAncoraggio"},
    {"mnuOpzioniIntonaco", "IntonacoArmato"},
    {"mnuOpzioniIniezioni", "Iniezioni"},
    {"mnuOpzioniMalta", "Malta"},
    {"mnuOpzioniRicorsi", "Ricorsi"},
    {"mnuOpzioniConness", "Conness"},
    {"mnuOpzioniIniez", "Iniez"},
    {"mnuOpzioniIntarm", "IntArm"},
    {"mnuOpzioniApplica", "Applica"},
    {"mnuEditSposta", "SpostaParete"},
    {"mnuEditStira", "StiraParete"},
    {"mnuEditCopia", "CopiaParete"},
    {"mnuEditUnisci", "UnisciParete"},
    {"mnuEditDividi", "DividiParete"},
    {"mnuEditAllargaTutto", "AllargaTutto"},
    {"mnuEditCircolare", "SezioneCircolare"},
    {"mnuEditRettangolare", "SezioneRettangolare"},
    {"mnuEditPannello", "PannelloPortante"},
    {"mnuDisegnaTutte", "DisegnaTutto"},
    {"mnuDisegnaSoloSelez", "DisegnaSoloSelez"},
    {"mnuFinestraRinforzi", "RinforziPareti"},
    {"mnuGuidaInformazioniSu", "InfoRsl"},
};

// The data windows' switches: undo on, same numbering, the three material options, the heights,
// continuous foundations, the redraw of each drawing window.
constexpr std::string_view kSpunteDati[] = {"mnuModificaAttivaUndo", "mnuCopiaStessaNumerazione", "mnuOpzioniHf",
                                            "mnuOpzioniHcalc",       "mnuOpzioniContinue",        "mnuDisegna2D",
                                            "mnuDisegna3D"};

// Entries of the project window that VoceConSpunta recognises; the data windows have their own
// list above.
constexpr std::string_view kVociConSpunta[] = {"mnuFileRipetiStampa",         "mnuFileMostraStampa", "mnuEseguiPausa",
                                                "mnuEseguiNonMessaggi",        "mnuEseguiRapportoAutomatico",
                                                "mnuEseguiInvariata",          "mnuOpzioniAvvio"};

// The picture of an entry of a window's own menus or of its "Finestra" menu.
std::string_view CercaChiave(std::span<const Chiave> proprie, std::string_view nome) {
  // The window's own table is searched before the shared one, so a name present in both would take
  // the window's picture. The result points into constant tables and stays valid after the call.
  for (const std::span<const Chiave> elenco : {proprie, std::span<const Chiave>(kChiaviFinestre)})
    for (const auto& [voce, chiave] : elenco)
      if (voce == nome) return chiave;
  // An empty key tells the caller that the entry has no picture.
  return {};
}

// Cuts at the last tick mark and returns the text whole if there is none. The result is a view
// into the argument, so the argument's storage must outlive it.
std::string_view SenzaSpunta(std::string_view d) {
  const std::size_t i = d.rfind(kSpunta);
  return i == std::string_view::npos ? d : d.substr(0, i);
}

}  // namespace

// Appends and does not look for an earlier mark, so it belongs on a plain caption and before
// RinnovaSpunta. For example "Apri" with key "Apri" gives "Apri|#Apri"; added after a tick mark,
// the picture would be lost at the next renewal.
std::string ConIcona(std::string_view didascalia, std::string_view chiave) {
  return std::string(didascalia) + std::string(kIcona) + std::string(chiave);
}

// The tick state travels as a colour: 16711680 when ticked, 8421376 when not.
long ColoreSpunta(bool spuntata) { return spuntata ? kColoreSpuntata : kColoreNonSpuntata; }

// Drops the old tick mark before adding the new one, so repeated calls do not pile marks up.
// Ticking "Pausa|#K|^8421376" gives "Pausa|#K|^16711680", with the picture mark untouched.
std::string RinnovaSpunta(std::string_view didascalia, bool spuntata, bool menuGrafici) {
  // Without graphic menus the caption comes back exactly as given, and the tick state is not
  // written into it.
  if (!menuGrafici) return std::string(didascalia);
  return std::string(SenzaSpunta(didascalia)) + std::string(kSpunta) + std::to_string(ColoreSpunta(spuntata));
}

// Searches the project window's table and then the shared window menu.
std::string_view ChiaveIconaProgetto(std::string_view nome) { return CercaChiave(kChiavi, nome); }

// True only for a name equal to one in the list; a longer name that begins the same way does not
// match.
bool VoceConSpunta(std::string_view nome) {
  return std::find(std::begin(kVociConSpunta), std::end(kVociConSpunta), nome) != std::end(kVociConSpunta);
}

// One table serves the data windows because their entries share names; the shared window menu is
// searched after it.
std::string_view ChiaveIconaDati(std::string_view nome) { return CercaChiave(kChiaviDati, nome); }

bool SpuntaColorataDati(std::string_view nome) {
  // mnuOpzioniMat1 to mnuOpzioniMat3, the building kinds of the materials.
  if (nome.size() == 14 && nome.substr(0, 13) == "mnuOpzioniMat" && nome[13] >= '1' && nome[13] <= '3') return true;
  // The other switches have no common pattern, so they are matched by their full names.
  return std::find(std::begin(kSpunteDati), std::end(kSpunteDati), nome) != std::end(kSpunteDati);
}

// Undoes both marks from the end backwards: "Apri|#Apri|^16711680" becomes "Apri|#Apri" and then
// "Apri". A caption with just one of the marks, or with none, also comes out as its bare text.
std::string DidascaliaSenzaMarche(std::string_view didascalia) {
  std::string_view d = SenzaSpunta(didascalia);
  // Searches for the last picture mark, so an earlier "|#" in the text itself would survive.
  const std::size_t i = d.rfind(kIcona);
  if (i != std::string_view::npos) d = d.substr(0, i);
  // Copies the text, so the result no longer depends on the storage of the argument.
  return std::string(d);
}

}  // namespace rasolt
