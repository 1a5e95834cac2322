#pragma once
// The report window, window 8: the calculation report of the project (a named report of its
// output folder) or, in chapter mode, the chapter of the 2D drawing, in a rich-text view; open,
// save, save as, copy to the clipboard as RTF, the chapter's legend.
#include "platform/qt/finestra_figlia.h"
#include "report/finestra_relazione.h"
#include "report/ui/ambiente_finestre.h"

class QAction;

namespace rasolt {

class Sessione;
class VistaRtf;

class FinestraRelazioneQt : public FinestraFiglia {
 public:
  static constexpr int kNumero = 8;
  FinestraRelazioneQt(Sessione& s, AmbienteFinestreRelazione ambiente);

  static std::vector<std::string> Procedure();
  InsiemiAbilitati Abilitati() const override;
  // Every activation shows the report on disk as it is now.
  void Attivata() override;
  VistaRtf* Vista() const { return vista_; }
  QAction* Azione(const QString& nome) const;

  void Apri();
  void Salva();
  void SalvaConNome();
  void Legenda();

 private:
  Sessione& s_;
  AmbienteFinestreRelazione ambiente_;
  VistaRtf* vista_;
  CapitoloFinestra capitolo_;
};

}  // namespace rasolt
