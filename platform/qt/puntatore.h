#pragma once
// The busy pointer. The shell holds it with a guard around its own work, guards nesting freely;
// the model switches it on and off through the UI services. The pointer is busy while a guard
// lives or the model has it on.
namespace rasolt {

class PuntatoreOccupato {
 public:
  PuntatoreOccupato();
  ~PuntatoreOccupato();
  PuntatoreOccupato(const PuntatoreOccupato&) = delete;
  PuntatoreOccupato& operator=(const PuntatoreOccupato&) = delete;

  // The model's hourglass: on and off, not nested.
  static void Clessidra(bool attiva);
  static bool Attivo();
};

}  // namespace rasolt
