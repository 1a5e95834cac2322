#include "shell/didascalie_menu.h"

#include <algorithm>
#include <utility>

namespace rasolt {

namespace {

constexpr std::string_view kIcona = "|#";
constexpr std::string_view kSpunta = "|^";
constexpr long kColoreSpuntata = 16711680;     // &HFF0000, palette colour 9
constexpr long kColoreNonSpuntata = 8421376;   // &H808000, palette colour 3

constexpr std::pair<std::string_view, std::string_view> kChiavi[] = {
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
    {"mnuManualiTutorial", "ManualeDUso"},
    {"mnuGuidaInformazioniSu", "InfoRSL"},
    {"mnuGuidaInfoVANTOR", "InfoVANTOR"},
    {"mnuGuidaOS", "InfoOS"},
};

constexpr std::string_view kVociConSpunta[] = {"mnuFileRipetiStampa",         "mnuFileMostraStampa", "mnuEseguiPausa",
                                                "mnuEseguiNonMessaggi",        "mnuEseguiRapportoAutomatico",
                                                "mnuEseguiInvariata",          "mnuOpzioniAvvio"};

std::string_view SenzaSpunta(std::string_view d) {
  const std::size_t i = d.rfind(kSpunta);
  return i == std::string_view::npos ? d : d.substr(0, i);
}

}  // namespace

std::string ConIcona(std::string_view didascalia, std::string_view chiave) {
  return std::string(didascalia) + std::string(kIcona) + std::string(chiave);
}

long ColoreSpunta(bool spuntata) { return spuntata ? kColoreSpuntata : kColoreNonSpuntata; }

std::string RinnovaSpunta(std::string_view didascalia, bool spuntata, bool menuGrafici) {
  if (!menuGrafici) return std::string(didascalia);
  return std::string(SenzaSpunta(didascalia)) + std::string(kSpunta) + std::to_string(ColoreSpunta(spuntata));
}

std::string_view ChiaveIconaProgetto(std::string_view nome) {
  for (const auto& [voce, chiave] : kChiavi)
    if (voce == nome) return chiave;
  return {};
}

bool VoceConSpunta(std::string_view nome) {
  return std::find(std::begin(kVociConSpunta), std::end(kVociConSpunta), nome) != std::end(kVociConSpunta);
}

std::string DidascaliaSenzaMarche(std::string_view didascalia) {
  std::string_view d = SenzaSpunta(didascalia);
  const std::size_t i = d.rfind(kIcona);
  if (i != std::string_view::npos) d = d.substr(0, i);
  return std::string(d);
}

}  // namespace rasolt
