#pragma once
// The text viewer, window 9: one text or RTF file at a time (the processing report's summaries,
// legends, help and information texts, the Legge 61/98 sheets), with its toolbar (copy, the
// report in its program, the three sheets) and its Opzioni menu.
#include <string>

#include "platform/qt/finestra_figlia.h"
#include "report/ui/ambiente_finestre.h"

class QAction;
class QToolBar;

namespace rasolt {

class Sessione;
class VistaRtf;

class VisoreTestoQt : public FinestraFiglia {
 public:
  static constexpr int kNumero = 9;
  VisoreTestoQt(Sessione& s, AmbienteFinestreRelazione ambiente);

  static std::vector<std::string> Procedure();
  InsiemiAbilitati Abilitati() const override;
  void Attivata() override;

  // A file (RTF or text) or a text, under a caption.
  void MostraFile(const std::string& percorso, const std::string& titolo);
  void MostraTesto(const std::string& titolo, const std::string& testo);

  VistaRtf* Vista() const { return vista_; }
  QToolBar* Barra() const { return barra_; }
  QAction* Pulsante(int n) const { return pulsanti_[n]; }
  QAction* Azione(const QString& nome) const;

 private:
  void MostraScheda(int pulsante);
  void AggiornaStato();
  Sessione& s_;
  AmbienteFinestreRelazione ambiente_;
  QToolBar* barra_;
  VistaRtf* vista_;
  QAction* pulsanti_[8] = {};
  QMenu* opzioni_ = nullptr;
  QAction* schede_[8] = {};
  int premuto_ = 0;
};

}  // namespace rasolt
