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

inline std::string Linea(const std::string& strato, double x1, double y1, double x2, double y2) {
  return Coppia(0, "LINE") + Coppia(8, strato) + Coppia(10, TestoFile(x1)) + Coppia(20, TestoFile(y1)) +
         Coppia(30, "0.0") + Coppia(11, TestoFile(x2)) + Coppia(21, TestoFile(y2)) + Coppia(31, "0.0");
}

// The 22 bytes that open a binary DXF, and a few of the binary pairs after them.
inline std::string DisegnoBinario() {
  return std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + std::string("\0\0SECTION\0\x02\0HEADER\0", 20);
}

// The shapes in which drawings of other programs come: each with the walls (in cm, read with
// scale 100) it gives on floor 1, or, with no wall, a part of the message that refuses it.
struct DisegnoProva {
  const char* caso;
  std::string byte;
  int pareti;
  std::string rifiuto;
};

inline std::vector<DisegnoProva> DisegniDiAltriProgrammi() {
  const std::string muro = Leggera("PARETI01", Rettangolo(0, 0, 250, 30));
  const std::string blocco = Coppia(0, "SECTION") + Coppia(2, "BLOCKS") + Coppia(0, "BLOCK") + Coppia(8, "0") +
                             Coppia(2, "MURI") + Coppia(70, "0") + Coppia(10, "0.0") + Coppia(20, "0.0") +
                             Coppia(30, "0.0") + Coppia(3, "MURI") + muro + Coppia(0, "ENDBLK") + Coppia(8, "0") +
                             Coppia(0, "ENDSEC");
  const std::string inserimento = Coppia(0, "INSERT") + Coppia(8, "0") + Coppia(2, "MURI") + Coppia(10, "0.0") +
                                  Coppia(20, "0.0") + Coppia(30, "0.0");
  std::string conBlocco = Disegno({inserimento});
  conBlocco.insert(conBlocco.find(Coppia(0, "SECTION") + Coppia(2, "ENTITIES")), blocco);
  return {
      {"R12 POLYLINE", Disegno({Polilinea("PARETI01", Rettangolo(0, 0, 250, 30))}), 1, ""},
      {"R2000 LWPOLYLINE", Disegno({muro, Leggera("PARETI01", Rettangolo(0, 200, 250, 30))}), 2, ""},
      {"LINE su PARETI01",
       Disegno({Linea("PARETI01", 0, 0, 250, 0), Linea("PARETI01", 250, 0, 250, 30), Linea("PARETI01", 250, 30, 0, 30),
                Linea("PARETI01", 0, 30, 0, 0)}),
       0, "Layer del disegno: PARETI01 (4 LINE)."},
      {"altri layer", Disegno({Leggera("MURI", Rettangolo(0, 0, 250, 30)), Linea("QUOTE", 0, -50, 250, -50)}), 0,
       "Layer del disegno: MURI (1 LWPOLYLINE), QUOTE (1 LINE)."},
      {"solo solai", Disegno({Leggera("SOLAI01", Rettangolo(0, 0, 250, 300))}), 0,
       "Layer del disegno: SOLAI01 (1 LWPOLYLINE)."},
      {"DXF binario", DisegnoBinario(), 0, "è un DXF binario, che l'input non legge"},
      {"byte dopo EOF", Disegno({muro}) + std::string("\0\x1a\xff garbage\n", 12), 1, ""},
      {"blocco inserito", conBlocco, 0, "Layer del disegno: 0 (1 INSERT)."},
  };
}

#ifdef RASOLT_DISEGNI_EZDXF
// The folder of the drawings ezdxf wrote for the tests, or a skip when it is not installed.
#define RICHIEDI_EZDXF()                                                                          \
  do {                                                                                            \
    if (std::string(RASOLT_DISEGNI_EZDXF).empty())                                                \
      GTEST_SKIP() << "python3-ezdxf non installato: disegni scritti da ezdxf non disponibili";   \
  } while (0)

inline std::string DisegnoEzdxf(const std::string& nome) { return std::string(RASOLT_DISEGNI_EZDXF) + "/" + nome; }
#endif

}  // namespace rasolt::test
