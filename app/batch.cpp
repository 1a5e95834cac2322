#include "app/batch.h"

#include "app/comandi.h"
#include "model/annulla.h"

#include <fstream>
#include <iostream>
#include <optional>

#include "platform/cartelle.h"
#include "platform/errori.h"

namespace rasolt {

const std::vector<ComandoBatch>& ComandiBatch() {
  static const std::vector<ComandoBatch> comandi = [] {
    std::vector<ComandoBatch> tutti;
    for (auto elenco : {ComandiFile(), ComandiProgetto(), ComandiArchivio(), ComandiScambio(), ComandiRelazione(),
                        ComandiDisegno()})
      tutti.insert(tutti.end(), elenco.begin(), elenco.end());
    return tutti;
  }();
  return comandi;
}

namespace {

void Uso(std::ostream& out) {
  out << "Uso: rasolt-batch [--home CARTELLA] [--answers FILE] [--no-pause] PROGETTO COMANDO...\n"
         "  --home CARTELLA  cartella di installazione (altrimenti $RASOLT_HOME o ~/Rasolt)\n"
         "  --answers FILE   risposte alle domande, una per riga (Si, No, Annulla, OK, testi, percorsi)\n"
         "  --no-pause       nessuna pausa fissa tra le fasi\n"
         "  PROGETTO         percorso di un file .rsl, o nome di un progetto della cartella Progetti\n"
         "Comandi:\n";
  for (const auto& c : ComandiBatch()) out << "  " << c.nome << "  " << c.aiuto << "\n";
}

}  // namespace

int EseguiBatch(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err) {
  std::optional<std::string> home, fileRisposte;
  bool pause = true;
  std::vector<std::string> posizionali;
  for (std::size_t i = 0; i < argomenti.size(); ++i) {
    const std::string& a = argomenti[i];
    if (a == "--help" || a == "-h") {
      Uso(out);
      return 0;
    } else if (a == "--home" || a == "--answers") {
      if (i + 1 >= argomenti.size()) {
        err << "rasolt-batch: manca il valore di " << a << "\n";
        return 2;
      }
      (a == "--home" ? home : fileRisposte) = argomenti[++i];
    } else if (a == "--no-pause") {
      pause = false;
    } else if (a.rfind("--", 0) == 0) {
      err << "rasolt-batch: opzione sconosciuta " << a << "\n";
      return 2;
    } else {
      posizionali.push_back(a);
    }
  }
  if (posizionali.empty()) {
    Uso(err);
    return 2;
  }
  std::vector<const ComandoBatch*> daEseguire;
  for (std::size_t i = 1; i < posizionali.size(); ++i) {
    const ComandoBatch* trovato = nullptr;
    for (const auto& c : ComandiBatch())
      if (c.nome == posizionali[i]) trovato = &c;
    if (!trovato) {
      err << "rasolt-batch: comando sconosciuto " << posizionali[i] << "\n";
      return 2;
    }
    daEseguire.push_back(trovato);
  }

  std::vector<std::string> risposte;
  if (fileRisposte) {
    std::ifstream f(*fileRisposte);
    if (!f) {
      err << "rasolt-batch: impossibile leggere " << *fileRisposte << "\n";
      return 2;
    }
    for (std::string r; std::getline(f, r);) {
      if (!r.empty() && r.back() == '\r') r.pop_back();
      risposte.push_back(r);
    }
  }
  ServiziUIScriptati ui(std::move(risposte));
  ui.PauseReali(pause);
  ui.SuEvento([&out](const EventoUI& e) {
    if (e.tipo != EventoUI::Tipo::Pausa) out << e.Riga() << "\n";
  });

  Cartelle cartelle;
  try {
    cartelle = PreparaCartelle(CartellaInstallazione(home), CartellaDatiInstallati());
  } catch (const ErroreRunTime& e) {
    err << "rasolt-batch: " << e.what() << "\n";
    return 2;
  }
  Sessione sessione(ui, cartelle);
  CollegaComandiFile(sessione);
  sessione.UltimoCodiceMostrato = 0;
  ApriProgettoBatch(sessione, posizionali[0]);
  int esito = sessione.UltimoCodiceMostrato != 0 || sessione.CodiceMessaggio != 0 ? 1 : 0;
  for (const ComandoBatch* c : daEseguire) {
    sessione.UltimoCodiceMostrato = 0;
    sessione.CodiceMessaggio = 0;
    c->esegui(sessione);
    esito = sessione.UltimoCodiceMostrato != 0 || sessione.CodiceMessaggio != 0 ? 1 : 0;
  }
  // As the program does on exit, the undo snapshots of the run go.
  CancellaIstantanee(sessione);
  return esito;
}

}  // namespace rasolt
