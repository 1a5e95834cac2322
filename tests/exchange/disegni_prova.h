#pragma once
// Hand-typed DXF drawings for the exchange tests: the entities a test needs inside the smallest
// file the reader takes, codes padded as CAD programs write them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/numeri.h"

namespace rasolt::test {

using PuntiDxf = std::vector<std::pair<double, double>>;

inline std::string Coppia(int codice, const std::string& valore) {
  std::string c = std::to_string(codice);
  while (c.size() < 3) c.insert(0, " ");
  return c + "\r\n" + valore + "\r\n";
}

inline std::string Disegno(const std::vector<std::string>& entita) {
  std::string d = Coppia(0, "SECTION") + Coppia(2, "HEADER") + Coppia(0, "ENDSEC") + Coppia(0, "SECTION") +
                  Coppia(2, "ENTITIES");
  for (const auto& e : entita) d += e;
  return d + Coppia(0, "ENDSEC") + Coppia(0, "EOF");
}

inline std::string Leggera(const std::string& strato, const PuntiDxf& punti, bool specchiata = false) {
  std::string e = Coppia(0, "LWPOLYLINE") + Coppia(100, "AcDbEntity") + Coppia(8, strato) +
                  Coppia(100, "AcDbPolyline") + Coppia(90, std::to_string(punti.size())) + Coppia(70, "1");
  for (const auto& [x, y] : punti) e += Coppia(10, TestoFile(x)) + Coppia(20, TestoFile(y));
  if (specchiata) e += Coppia(210, "0.0") + Coppia(220, "0.0") + Coppia(230, "-1.0");
  return e;
}

inline std::string Polilinea(const std::string& strato, const PuntiDxf& punti) {
  std::string e = Coppia(0, "POLYLINE") + Coppia(8, strato) + Coppia(66, "1") + Coppia(10, "0.0") +
                  Coppia(20, "0.0") + Coppia(30, "0.0") + Coppia(70, "1");
  for (const auto& [x, y] : punti)
    e += Coppia(0, "VERTEX") + Coppia(8, strato) + Coppia(10, TestoFile(x)) + Coppia(20, TestoFile(y)) + Coppia(30, "0.0");
  return e + Coppia(0, "SEQEND") + Coppia(8, strato);
}

inline std::string Cerchio(const std::string& strato, double x, double y, double r) {
  return Coppia(0, "CIRCLE") + Coppia(8, strato) + Coppia(10, TestoFile(x)) + Coppia(20, TestoFile(y)) +
         Coppia(30, "0.0") + Coppia(40, TestoFile(r));
}

// A rectangle from its corner and sides, walked as a CAD user draws it.
inline PuntiDxf Rettangolo(double x, double y, double lx, double ly) {
  return {{x, y}, {x, y + ly}, {x + lx, y + ly}, {x + lx, y}};
}

// The folder of the drawings ezdxf wrote for the tests, or a skip when it is not installed.
#define RICHIEDI_EZDXF()                                                                          \
  do {                                                                                            \
    if (std::string(RASOLT_DISEGNI_EZDXF).empty())                                                \
      GTEST_SKIP() << "python3-ezdxf non installato: disegni scritti da ezdxf non disponibili";   \
  } while (0)

inline std::string DisegnoEzdxf(const std::string& nome) { return std::string(RASOLT_DISEGNI_EZDXF) + "/" + nome; }

}  // namespace rasolt::test
