/*
 * Saves a project to a compressed archive, opens it again and checks both directions against
 * archives that the helpers build and expand with zlib directly, so an error shared by the
 * program's own packing and unpacking cannot hide. An archive is a four-byte length followed by a
 * zlib stream; the stream holds the container, a run of members, each with its Windows path, its
 * lines and an end marker. The tests drive a session in a temporary environment, with scripted
 * answers to the message boxes. Refusals are proved by comparing the folder tree before and after
 * the call.
 */
#include "model/archivio_progetto.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/sessione.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;
using test::ScriviByte;

// Every file under a folder with its bytes, to show that nothing else was touched.
std::map<std::string, std::string> Albero(const std::string& cartella) {
  // Keys are full paths, and folders are entered with a fixed marker in place of bytes, so a
  // folder created or removed shows up in a comparison just as a changed file does.
  std::map<std::string, std::string> m;
  for (const auto& f : fs::recursive_directory_iterator(cartella))
    m[f.path().string()] = f.is_regular_file() ? LeggiByte(f.path().string()) : "<cartella>";
  return m;
}

// One file as the container holds it. The path is the text written into the container, so tests
// can put there a path that exists on no disk.
struct Membro {
  std::string percorso;
  std::string byte;  // the member's lines, each with CR LF
};

// The marker follows the bytes directly, so a member whose last line lacks CR LF would have the
// marker glued to that line. With no members the container is empty.
std::string Contenitore(const std::vector<Membro>& membri) {
  std::string c;
  for (const Membro& m : membri) c += m.percorso + "\r\n" + m.byte + "*** END OF FILE ***\r\n";
  return c;
}

// An archive as any installation writes it: the length, then zlib's one-call compress.
std::string Archivio(const std::string& contenitore, int32_t lunghezza) {
  // n goes in as the room available and comes back as the length written, which is why the buffer
  // starts at the worst case and is cut down afterwards.
  uLongf n = compressBound(contenitore.size());
  std::string z(n, '\0');
  EXPECT_EQ(compress(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(contenitore.data()),
                     contenitore.size()),
            Z_OK);
  z.resize(n);
  std::string a(4, '\0');
  // Lowest byte first. Going through uint32_t lets a negative length be written too: -5 becomes
  // the bytes FB FF FF FF. The length is a parameter of its own so that a test can declare one
  // that does not match the container.
  for (int i = 0; i < 4; ++i) a[i] = static_cast<char>((static_cast<uint32_t>(lunghezza) >> (8 * i)) & 0xFF);
  return a + z;
}
// The honest form, where the declared length is the container's real size.
std::string Archivio(const std::string& contenitore) {
  return Archivio(contenitore, static_cast<int32_t>(contenitore.size()));
}

// The container inside an archive, expanded with zlib directly.
std::string Espandi(const std::string& archivio) {
  EXPECT_GE(archivio.size(), 4u);
  uint32_t n = 0;
  // The step through unsigned char keeps a byte above 7F from being sign-extended and setting all
  // the higher bits of the length.
  for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(static_cast<unsigned char>(archivio[i])) << (8 * i);
  std::string c(n, '\0');
  uLongf lunghezza = n;
  // A stream that expands to less than the declared length still returns Z_OK and only lowers
  // lunghezza, hence the separate comparison after it. One that expands to more does not fit the
  // buffer and fails here.
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(c.data()), &lunghezza,
                       reinterpret_cast<const Bytef*>(archivio.data() + 4), archivio.size() - 4),
            Z_OK);
  EXPECT_EQ(lunghezza, n);
  return c;
}

// Project and bundles as a project folder holds them (Windows-1252, CR LF).
const std::string kRsl = "Progetto di prova\r\nDati RSL Versione 201204\r\n\"Casa \xE0 schiera\",3\r\n";
const std::string kAst = "Analisi Statica RSL Versione 201204\r\nPIANO 1\r\nGRUPPO 11\r\n-9999\r\n";
const std::string kAsm = "Analisi Sismica RSL Versione 201204\r\nPIANO 1\r\nGRUPPO 31\r\n-9999\r\n";

// GoogleTest builds a new fixture for each test, so each one starts with its own environment and
// session. The project is named Prova, and its support address is what the closing notice is
// checked for.
class ArchivioProgetto : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Prova";
    s().IndirizzoAssistenza = "assistenza@example.org";
  }
  Sessione& s() { return amb.s(); }
  // Read from the session at each call, so it follows a test that switches the projects folder
  // halfway. The path ends with a separator, since file names are appended to it as they are.
  std::string Progetti() { return s().PercorsoProgetti; }
  void ScriviProgetto(const std::string& cartella) {
    ScriviByte(cartella + "Prova.rsl", kRsl);
    ScriviByte(cartella + "Prova.ast", kAst);
    ScriviByte(cartella + "Prova.asm", kAsm);
  }
  // The top of the tree that the tests compare before and after a call expected to write nothing.
  std::string Radice() { return amb.home.Percorso(); }
  test::Ambiente amb;
};

TEST_F(ArchivioProgetto, UnnamedProjectIsRefusedAndNothingWritten) {
  // Two spellings, one with a small initial and a digit at the end: the refusal depends neither on
  // the exact capitals nor on the name ending there.
  for (const char* nome : {"Anonimo", "anonimo2"}) {
    s().NomeProgetto = nome;
    const auto prima = Albero(Radice());
    EXPECT_FALSE(SalvaProgettoCompresso(s()));
    EXPECT_EQ(s().UltimoCodiceMostrato, -162);
    EXPECT_TRUE(Albero(Radice()) == prima) << "file scritti o cambiati";
  }
}

TEST_F(ArchivioProgetto, ArchiveIsLengthThenZlibStreamOfTheContainer) {
  ScriviProgetto(Progetti());
  // Both bundles are on disk, yet with both results marked invalid the archive must hold the
  // project file alone.
  s().RisultatiStaticaNonValidi = s().RisultatiSismicaNonValidi = true;

  ASSERT_TRUE(SalvaProgettoCompresso(s()));

  const std::string archivio = LeggiByte(Progetti() + "Prova.z01");
  // The path stored is the Windows one of the projects folder, not the path the file has on the
  // disk where the test runs.
  EXPECT_EQ(Espandi(archivio), Contenitore({{"C:\\Vantor2012\\Rsl\\Progetti\\Prova.rsl", kRsl}}));
  EXPECT_EQ(static_cast<unsigned char>(archivio[4]), 0x78);  // zlib header
  EXPECT_FALSE(EsisteFile(Progetti() + "Prova.x01"));
  // Without valid results no question is asked: only the closing information box.
  const auto messaggi = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(messaggi.size(), 1u);
  EXPECT_EQ(messaggi[0].stile, Stile::Informazione);
  EXPECT_NE(messaggi[0].testo.find("contenente tutti i dati del progetto."), std::string::npos);
  // The size announced is that of the whole archive file, the four length bytes included.
  EXPECT_NE(messaggi[0].testo.find(std::to_string(archivio.size()) + " bytes."), std::string::npos);
  EXPECT_NE(messaggi[0].testo.find("Assistenza tecnica a: assistenza@example.org"), std::string::npos);
  EXPECT_EQ(amb.ui.UltimoStato(), "");

  // Without an address in the settings the notice says nothing about support.
  s().IndirizzoAssistenza.clear();
  // Without this, at(0) below would still find the box of the first save.
  amb.ui.AzzeraEventi();
  ASSERT_TRUE(SalvaProgettoCompresso(s()));
  const std::string senza = amb.ui.Eventi(EventoUI::Tipo::Messaggio).at(0).testo;
  EXPECT_EQ(senza.find("Assistenza"), std::string::npos) << senza;
  // The notice ends with the size; the 7 is the length of " bytes." with its leading space.
  EXPECT_EQ(senza.substr(senza.size() - 7), " bytes.");
}

TEST_F(ArchivioProgetto, ResultsJoinTheArchiveWhenValidAndWanted) {
  // membri lists the files expected in the archive in their order there: the project first, then
  // the seismic bundle ahead of the static one.
  struct Caso {
    bool staticaValida, sismicaValida;
    const char* risposta;
    std::vector<std::string> membri;
  };
  // The case with neither result valid is left out because it asks no question, so the queued
  // answer would stay unused. A yes with only one valid result takes just that bundle, although
  // both files are on disk.
  const Caso casi[] = {
      {true, true, "Si", {"Prova.rsl", "Prova.asm", "Prova.ast"}},
      {true, true, "No", {"Prova.rsl"}},
      {true, false, "Si", {"Prova.rsl", "Prova.ast"}},
      {false, true, "Si", {"Prova.rsl", "Prova.asm"}},
  };
  ScriviProgetto(Progetti());
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.risposta) + " " + std::to_string(c.staticaValida) + std::to_string(c.sismicaValida));
    s().RisultatiStaticaNonValidi = !c.staticaValida;
    s().RisultatiSismicaNonValidi = !c.sismicaValida;
    amb.ui.AzzeraEventi();
    // Queued before the save, because the question comes up while the save is running.
    amb.ui.AggiungiRisposta(c.risposta);

    ASSERT_TRUE(SalvaProgettoCompresso(s()));

    // Exactly two boxes, in order: the question about the results, then the closing notice. The
    // count is an ASSERT because both are indexed below.
    const auto domande = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
    ASSERT_EQ(domande.size(), 2u);
    EXPECT_EQ(domande[0].stile, Stile::SiNo + Stile::Esclamativo);
    EXPECT_EQ(domande[0].titolo, " Rasolt - Salva progetto in formato compresso ");
    std::vector<Membro> attesi;
    for (const std::string& m : c.membri)
      attesi.push_back({"C:\\Vantor2012\\Rsl\\Progetti\\" + m, LeggiByte(Progetti() + m)});
    EXPECT_EQ(Espandi(LeggiByte(Progetti() + "Prova.z01")), Contenitore(attesi));
    // The notice mentions the results only if they went in; each case has at least one valid
    // result, so the answer alone decides.
    EXPECT_EQ(domande[1].testo.find("e i risultati") != std::string::npos, std::string(c.risposta) == "Si");
  }
}

TEST_F(ArchivioProgetto, MissingProjectFileGivesFailureAndKeepsTheEarlierArchive) {
  // No project file is written in this test, so the save fails for lack of its first member. The
  // older archive has to survive that byte for byte, and neither the container nor the temporary
  // copy may stay behind.
  ScriviByte(Progetti() + "Prova.z01", "archivio precedente");
  EXPECT_FALSE(SalvaProgettoCompresso(s()));
  EXPECT_EQ(s().UltimoCodiceMostrato, -163);
  EXPECT_EQ(LeggiByte(Progetti() + "Prova.z01"), "archivio precedente");
  EXPECT_FALSE(EsisteFile(Progetti() + "Prova.x01"));
  EXPECT_FALSE(EsisteFile(Progetti() + "Prova.z01.~tmp"));
}

// Python's zlib, a reader independent of ours, reads the archive the same way.
TEST_F(ArchivioProgetto, PythonZlibExpandsTheArchive) {
  // The shell returns non-zero when python3 is not found; the test is then skipped, not failed.
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 non disponibile";
  ScriviProgetto(Progetti());
  ASSERT_TRUE(SalvaProgettoCompresso(s()));
  const std::string script = Radice() + "/leggi.py";
  // The script reads the length as a little-endian signed 32-bit number and asserts that the
  // stream expands to exactly that many bytes. It prints only the container's first line, the path
  // of the first member.
  ScriviByte(script,
             "import sys, zlib, struct\n"
             "b = open(sys.argv[1], 'rb').read()\n"
             "n = struct.unpack('<i', b[:4])[0]\n"
             "c = zlib.decompress(b[4:])\n"
             "assert len(c) == n, (len(c), n)\n"
             "sys.stdout.write(c.split(b'\\r\\n')[0].decode('cp1252'))\n");
  FILE* p = ::popen(("python3 '" + script + "' '" + Progetti() + "Prova.z01'").c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string uscita;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p)) uscita += buf;
  // A failed assertion or a zlib error in the script ends Python with a non-zero status, which
  // arrives here. The output has to be read to its end first.
  EXPECT_EQ(::pclose(p), 0);
  EXPECT_EQ(uscita, "C:\\Vantor2012\\Rsl\\Progetti\\Prova.rsl");
}

TEST_F(ArchivioProgetto, ArchiveMadeInExampleFolderRestoresIntoCurrentProjectsFolder) {
  const std::string esempi = s().PercorsoProgramma + "/Es-Progetti/";
  ScriviProgetto(esempi);
  // The stored paths follow the session's current folder, so it is switched before saving to get
  // Es-Progetti into them.
  s().PercorsoProgetti = esempi;
  s().RisultatiStaticaNonValidi = s().RisultatiSismicaNonValidi = false;
  amb.ui.AggiungiRisposta("Si");
  ASSERT_TRUE(SalvaProgettoCompresso(s()));
  const std::string primaRiga = "C:\\Vantor2012\\Rsl\\Es-Progetti\\Prova.rsl\r\n";
  EXPECT_EQ(Espandi(LeggiByte(esempi + "Prova.z01")).substr(0, primaRiga.size()), primaRiga);

  s().PercorsoProgetti = s().PercorsoProgramma + "/Progetti/";
  // Only the archive is moved, so whatever else appears in the projects folder must come from
  // opening it.
  fs::rename(esempi + "Prova.z01", Progetti() + "Prova.z01");
  ASSERT_TRUE(ApriZip(s()));

  EXPECT_EQ(s().NomeProgetto, "Prova");
  EXPECT_EQ(LeggiByte(Progetti() + "Prova.rsl"), kRsl);
  EXPECT_EQ(LeggiByte(Progetti() + "Prova.ast"), kAst);
  EXPECT_EQ(LeggiByte(Progetti() + "Prova.asm"), kAsm);
  // Opening leaves its progress text as the last status, unlike saving, which ends with an empty
  // one.
  EXPECT_EQ(amb.ui.UltimoStato(), "Decompressione file " + Progetti() + "Prova in corso");
  // Catches leftovers such as the expanded container or temporary copies, whatever they are
  // called.
  for (const auto& f : fs::directory_iterator(Progetti())) {
    const std::string nome = f.path().filename().string();
    EXPECT_TRUE(nome == "Prova.rsl" || nome == "Prova.ast" || nome == "Prova.asm" || nome == "Prova.z01") << nome;
  }
}

TEST_F(ArchivioProgetto, ArchiveOfAnotherInstallationRestoresUnderTheNameItHolds) {
  // Written by the tutorial edition on drive D:, in an archive named otherwise.
  ScriviByte(Progetti() + "Copia.z01",
             Archivio(Contenitore({{"D:\\Vantor2010\\RslTutor\\Es-Apprendi\\Casa, vecchia.rsl", kRsl},
                                   {"D:\\Vantor2010\\RslTutor\\Es-Apprendi\\Casa, vecchia.AST", kAst}})));
  // The session's name selects the archive to open. After a successful opening it becomes the name
  // of the project held inside, and drive and folder of the stored paths play no part in where the
  // files go.
  s().NomeProgetto = "Copia";

  ASSERT_TRUE(ApriZip(s()));

  EXPECT_EQ(s().NomeProgetto, "Casa, vecchia");
  EXPECT_EQ(LeggiByte(Progetti() + "Casa, vecchia.rsl"), kRsl);
  // The member was stored as .AST; the file restored has the extension in small letters.
  EXPECT_EQ(LeggiByte(Progetti() + "Casa, vecchia.ast"), kAst);
  EXPECT_FALSE(EsisteFile(Progetti() + "Copia.x01"));
}

// Results left in the folder without their project are no results of the project restored: the
// archive's own take their place, and those it does not bring are gone.
TEST_F(ArchivioProgetto, ResultsWithoutTheirProjectGiveWayToTheArchive) {
  for (const char* e : {".ast", ".asm", ".ase"}) ScriviByte(Progetti() + "Casa" + e, "risultati di un altro modello\r\n");
  ScriviByte(Progetti() + "Copia.z01", Archivio(Contenitore({{"C:\\Vantor2012\\Rsl\\Progetti\\Casa.rsl", kRsl},
                                                             {"C:\\Vantor2012\\Rsl\\Progetti\\Casa.ast", kAst}})));
  s().NomeProgetto = "Copia";

  ASSERT_TRUE(ApriZip(s()));

  EXPECT_EQ(LeggiByte(Progetti() + "Casa.rsl"), kRsl);
  EXPECT_EQ(LeggiByte(Progetti() + "Casa.ast"), kAst);
  // The archive brings only .rsl and .ast, so the stale .asm and .ase must be removed, not left to
  // pass for results of the restored project.
  EXPECT_FALSE(EsisteFile(Progetti() + "Casa.asm"));
  EXPECT_FALSE(EsisteFile(Progetti() + "Casa.ase"));
}

TEST_F(ArchivioProgetto, ExistingProjectOfTheHeldNameIsNeverReplaced) {
  // The presence of the project file is what separates this case from the one above: here the
  // opening stops, and even the .ast, which has no counterpart on disk, is not written.
  ScriviByte(Progetti() + "Casa.rsl", "progetto esistente\r\n");
  ScriviByte(Progetti() + "Copia.z01", Archivio(Contenitore({{"C:\\Vantor2012\\Rsl\\Progetti\\Casa.rsl", kRsl},
                                                             {"C:\\Vantor2012\\Rsl\\Progetti\\Casa.ast", kAst}})));
  s().NomeProgetto = "Copia";
  const auto prima = Albero(Radice());

  EXPECT_FALSE(ApriZip(s()));

  EXPECT_EQ(s().UltimoCodiceMostrato, -164);
  EXPECT_EQ(s().NomeProgetto, "Copia");
  EXPECT_TRUE(Albero(Radice()) == prima) << "file scritti o cambiati";
}

// Damaged and crafted archives: each ends in a message, the session's project as it was, and no
// file written anywhere.
TEST_F(ArchivioProgetto, DamagedOrCraftedArchivesAreRefusedWritingNothing) {
  const std::string buono = Contenitore({{"C:\\Vantor2012\\Rsl\\Progetti\\Prova.rsl", kRsl}});
  const std::string archivioBuono = Archivio(buono);
  // A valid project file always comes first, so the refusal can only be due to the second member,
  // and shows that the first is not written before the rest has been checked.
  const auto conMembro = [](const std::string& percorso) {
    return Archivio(Contenitore({{"C:\\Vantor2012\\Rsl\\Progetti\\Prova.rsl", kRsl}, {percorso, "x\r\n"}}));
  };
  struct Caso {
    const char* nome;
    std::string archivio;
  };
  // The cases go from member paths to the container's structure, the declared length and the
  // stream itself. For the 1 << 20 case, the container is 124 bytes and its stream at most 137;
  // deflate expands at most about a thousand times, so 1048576 bytes are out of reach. The damaged
  // stream keeps its first four bytes, zlib header included, so the failure comes from the data
  // after it.
  const Caso casi[] = {
      {"member climbing out", conMembro("C:\\Vantor2012\\Rsl\\..\\Prova.ast")},
      {"member with parent levels", conMembro("C:\\Vantor2012\\Rsl\\Progetti\\..\\..\\Prova.ast")},
      {"member named ..", conMembro("C:\\Vantor2012\\Rsl\\Progetti\\..")},
      {"absolute Unix member", conMembro("/tmp/Prova.ast")},
      {"relative member", conMembro("..\\..\\..\\..\\Prova.ast")},
      {"separator inside the name", conMembro("C:\\Vantor2012\\Rsl\\Progetti\\sub/Prova.ast")},
      {"another program's folder", conMembro("C:\\Vantor2012\\Dlv\\Progetti\\Prova.ast")},
      {"file of another kind", conMembro("C:\\Vantor2012\\Rsl\\Progetti\\Prova.exe")},
      {"bundle of another project", conMembro("C:\\Vantor2012\\Rsl\\Progetti\\Altro.ast")},
      {"two project files", conMembro("C:\\Vantor2012\\Rsl\\Progetti\\Prova.rsl")},
      {"no project file", Archivio(Contenitore({{"C:\\Vantor2012\\Rsl\\Progetti\\Prova.ast", kAst}}))},
      {"member without its end", Archivio("C:\\Vantor2012\\Rsl\\Progetti\\Prova.rsl\r\n" + kRsl)},
      {"oversized length", Archivio(buono, 0x7FFFFFFF)},
      {"length beyond what the stream can expand to", Archivio(buono, 1 << 20)},
      {"negative length", Archivio(buono, -5)},
      {"length too short", Archivio(buono, static_cast<int32_t>(buono.size()) - 1)},
      {"length too long", Archivio(buono, static_cast<int32_t>(buono.size()) + 1)},
      {"zero length", Archivio("", 0)},
      {"stream cut short", archivioBuono.substr(0, archivioBuono.size() - 6)},
      {"stream damaged", archivioBuono.substr(0, 8) + std::string(archivioBuono.size() - 8, 'x')},
      {"three bytes", "abc"},
      {"empty file", ""},
  };
  // A value different from that of a new model, so that a model reset by the failed opening would
  // show in the comparison.
  s().modello.Edificio.NumPiani = 3;
  const Modello modello = s().modello;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Written before the tree is recorded, so the archive itself is part of what must stay
    // unchanged.
    ScriviByte(Progetti() + "Prova.z01", c.archivio);
    s().NomeProgetto = "Prova";
    const auto prima = Albero(Radice());

    amb.ui.AzzeraEventi();
    EXPECT_FALSE(ApriZip(s()));

    // The message is about the archive, not a damaged project file.
    EXPECT_EQ(s().UltimoCodiceMostrato, -1016);
    const auto messaggi = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_NE(messaggi[0].testo.find("Il file compresso " + Progetti() + "Prova.z01"), std::string::npos)
        << messaggi[0].testo;
    EXPECT_EQ(s().NomeProgetto, "Prova");
    EXPECT_TRUE(s().modello == modello);
    EXPECT_TRUE(Albero(Radice()) == prima) << "file scritti o cambiati";
  }
  // With the file gone the failure is of another kind, and a different code is expected from the
  // one for damaged contents.
  fs::remove(Progetti() + "Prova.z01");
  amb.ui.AzzeraEventi();
  EXPECT_FALSE(ApriZip(s()));  // no archive at all: the system error names it
  EXPECT_EQ(s().UltimoCodiceMostrato, 53);
  EXPECT_NE(amb.ui.Eventi(EventoUI::Tipo::Messaggio).at(0).testo.find(Progetti() + "Prova.z01"), std::string::npos);
}

TEST_F(ArchivioProgetto, FailureWhileWritingLeavesNoMember) {
  ScriviByte(Progetti() + "Prova.z01", Archivio(Contenitore({{"C:\\Vantor2012\\Rsl\\Progetti\\Prova.rsl", kRsl},
                                                             {"C:\\Vantor2012\\Rsl\\Progetti\\Prova.ast", kAst}})));
  // A folder where the project file's temporary copy must go makes its writing fail.
  fs::create_directory(Progetti() + "Prova.rsl.~z01");
  // Taken with the obstructing folder already in place: it must still be there afterwards, and the
  // .ast, whose own writing nothing blocks, must not appear.
  const auto prima = Albero(Radice());

  EXPECT_FALSE(ApriZip(s()));

  EXPECT_NE(s().UltimoCodiceMostrato, 0);
  EXPECT_TRUE(Albero(Radice()) == prima) << "file scritti o cambiati";
}

// Works on bytes in memory, without session or files. At this level a wrong length surfaces as an
// exception, while ApriZip turns the same damage into a message.
TEST_F(ArchivioProgetto, DecompressingChecksTheDeclaredLength) {
  const std::string c = "riga\r\n";
  EXPECT_EQ(DecomprimiContenitore(ComprimiContenitore(c)), c);
  try {
    DecomprimiContenitore(Archivio(c, 0x7FFFFFFF));
    // Reached only if nothing was thrown; without it, an accepted length would let the test pass.
    FAIL();
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.Numero(), ErrFileTroppoGrande);
  }
}

}  // namespace
}  // namespace rasolt
