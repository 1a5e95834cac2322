#pragma once
// Helpers of the offscreen GUI tests: the test classes register themselves by name, and a timer
// acts on the modal window a call is about to show.
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rasolt::test {

using FabbricaProva = std::function<std::unique_ptr<QObject>()>;
struct ProvaRegistrata {
  std::string nome;
  FabbricaProva fabbrica;
};
std::vector<ProvaRegistrata>& ProveRegistrate();
bool RegistraProva(std::string nome, FabbricaProva fabbrica);

// Calls `azione` with the first modal window that shows (polled every few milliseconds, for at
// most five seconds); call it before the call that shows the window.
void QuandoModale(std::function<void(QWidget*)> azione);

// Where the tests leave the pictures of the windows they render.
std::string CartellaImmagini();

}  // namespace rasolt::test

#define RASOLT_PROVA_QT(Classe) \
  static const bool registrata_##Classe = ::rasolt::test::RegistraProva(#Classe, [] { return std::make_unique<Classe>(); })
