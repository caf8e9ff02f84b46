#include "settings/ini.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <process.h>

#include <thread>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <optional>
#include <string>

#include "temp_verzeichnis.h"

namespace ww {
namespace {

using test::TempVerzeichnis;

// A file as the Windows profile functions and a user's editor leave it:
// Windows-1252 bytes, mixed line endings, comments, odd spacing, duplicates.
constexpr std::string_view kWindowsDatei =
    "; Talvo\r\n"
    "Vorspann=ohne Sektion\r\n"
    "[Kurse]\r\n"
    "Eins=1,5\r\n"
    "  zwei \t=  0,7 \t\r\n"
    "EINS=9\r\n"
    "  ; Drei=3\r\n"
    "Text=a;b # c\r\n"
    "Leer=\r\n"
    "Gleich=a=b\r\n"
    "Doppelt=\"  mit Leer  \"\r\n"
    "Einfach='x'\r\n"
    "Ungleich=\"x'\r\n"
    "Zweimal=\"\"x\"\"\r\n"
    "Allein=\"\r\n"
    "ohne Gleichheitszeichen\r\n"
    "\r\n"
    "[  bezeichnung ] Rest\r\n"
    "Eins=M\xE4rz \x80 \x81\x9F\r\n"
    "[Kurse]\r\n"
    "Drei=5\r\n"
    "Eins=7\r\n"
    "[Gr\xF6\xDF"
    "e]\r\n"
    "x=1\r\n"
    "[Ansicht]\n"
    "W=3\r"
    "A = 13";

// One lookup in kWindowsDatei. An `erwartet` of nullopt means the key is not found, while an empty
// string means it is there without a value; the two must stay distinct.
struct LeseFall {
    const char* name;
    const char* sektion;
    const char* schluessel;
    std::optional<std::string> erwartet;
};

class IniLesen : public TempVerzeichnis, public ::testing::WithParamInterface<LeseFall> {};

// Every row writes the whole file afresh and looks up a single key, so a failing row points at one
// reading rule.
TEST_P(IniLesen, WindowsDatei_LiestWieDieProfilfunktionen) {
    SchreibeBytes(Pfad(), kWindowsDatei);
    const LeseFall& f = GetParam();
    EXPECT_EQ(IniDatei(Pfad()).Lies(f.sektion, f.schluessel), f.erwartet);
}

// The first match wins at both levels. "Eins" stands in the file as 1,5, then as EINS=9, then as 7
// under a second [Kurse], and 1,5 is expected. "Drei" occurs only as a comment in the first
// [Kurse] and as 5 in the second, so it counts as missing. One matching pair of quotes is
// stripped, hence ""x"" reads as "x" with quotes. Names ignore case beyond ASCII too: GRÖßE finds
// the bytes of Größe.
const LeseFall kLeseFaelle[] = {
    {"Einfach", "Kurse", "Eins", "1,5"},
    {"GrossKleinEgal", "kURSE", "eins", "1,5"},
    {"LeerraumGetrimmt", "Kurse", "Zwei", "0,7"},
    {"KommentarUndZweiteSektionUnsichtbar", "Kurse", "Drei", std::nullopt},
    {"SemikolonImWert", "Kurse", "Text", "a;b # c"},
    {"LeererWertIstNichtFehlend", "Kurse", "Leer", ""},
    {"TeiltAmErstenGleich", "Kurse", "Gleich", "a=b"},
    {"DoppelteAnfuehrungszeichen", "Kurse", "Doppelt", "  mit Leer  "},
    {"EinfacheAnfuehrungszeichen", "Kurse", "Einfach", "x"},
    {"UngleicheAnfuehrungszeichenBleiben", "Kurse", "Ungleich", "\"x'"},
    {"NurEinPaarEntfernt", "Kurse", "Zweimal", "\"x\""},
    {"EinzelnesAnfuehrungszeichen", "Kurse", "Allein", "\""},
    {"ZeileOhneGleich", "Kurse", "ohne Gleichheitszeichen", std::nullopt},
    {"VorDerErstenSektion", "Kurse", "Vorspann", std::nullopt},
    {"SektionsnameBisZurKlammer", "Bezeichnung", "Eins", "März € \u0081Ÿ"},
    {"UmlautImNamen", "GRÖßE", "X", "1"},
    {"NurLf", "Ansicht", "W", "3"},
    {"NurCrOhneLetztesZeilenende", "Ansicht", "A", "13"},
    {"FehlenderSchluessel", "Kurse", "Vier", std::nullopt},
    {"FehlendeSektion", "Fehlt", "Eins", std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Faelle, IniLesen, ::testing::ValuesIn(kLeseFaelle), test::NachName());

using Ini = TempVerzeichnis;

// The limit counts characters, not bytes of the returned text: of 3000 one-byte ä in the file 2047
// remain, which are 4094 bytes in UTF-8.
TEST_F(Ini, LangerWert_AufZeichenGekuerzt) {
    SchreibeBytes(Pfad(), "[K]\r\nLang=" + std::string(3000, '\xE4') + "\r\n");
    std::string erwartet;
    for (int i = 0; i < 2047; ++i) erwartet += "ä";
    EXPECT_EQ(IniDatei(Pfad()).Lies("K", "Lang"), erwartet);
}

// Each byte the code page holds comes back as it was when its text is written again.
TEST_F(Ini, AlleBytes_LesenUndSchreiben_Unveraendert) {
    // The angle brackets give the value plain characters at both ends, so neither trimming of
    // blanks nor removal of quotes can change it.
    std::string wert = "<";
    for (int b = 1; b < 256; ++b) {
        // CR and LF would end the line, so they cannot be part of a value. The other 253 bytes
        // plus the two brackets stay far below the length at which reading cuts off.
        if (b != '\r' && b != '\n') wert += static_cast<char>(b);
    }
    wert += ">";
    const std::string datei = "[K]\r\nA=" + wert + "\r\n";
    SchreibeBytes(Pfad(), datei);
    IniDatei ini(Pfad());
    const std::optional<std::string> text = ini.Lies("K", "A");
    // Stops the test here if the key was not found, since the text is dereferenced next.
    ASSERT_TRUE(text);
    ini.Schreibe("K", "A", *text);
    EXPECT_EQ(LiesBytes(Pfad()), datei);
}

// Reading must leave no trace: the empty listing rules out a created settings file as well as a
// leftover lock file.
TEST_F(Ini, FehlendeDatei_LesenLegtNichtsAn) {
    EXPECT_EQ(IniDatei(Pfad()).Lies("Kurse", "Eins"), std::nullopt);
    EXPECT_TRUE(Inhalt().empty());
}

TEST_F(Ini, VerzeichnisStattDatei_LiestNichts) {
    std::filesystem::create_directory(Pfad());
    EXPECT_EQ(IniDatei(Pfad()).Lies("Kurse", "Eins"), std::nullopt);
}

// `vorher` and `nachher` are the complete file in Windows-1252 bytes, whereas `wert` is UTF-8 as a
// caller passes it.
struct SchreibFall {
    const char* name;
    std::string vorher;
    const char* sektion;
    const char* schluessel;
    const char* wert;
    std::string nachher;
};

class IniSchreiben : public TempVerzeichnis, public ::testing::WithParamInterface<SchreibFall> {};

// Comparing the whole file shows that other lines keep their bytes, including odd line endings;
// the listing shows that the save cleaned up after itself.
TEST_P(IniSchreiben, AendertNurDieEineZeile) {
    const SchreibFall& f = GetParam();
    SchreibeBytes(Pfad(), f.vorher);
    IniDatei(Pfad()).Schreibe(f.sektion, f.schluessel, f.wert);
    EXPECT_EQ(LiesBytes(Pfad()), f.nachher);
    EXPECT_EQ(Inhalt(), std::vector<std::string>{"Talvo.ini"});
}

// A written line is always built anew as key=value with CRLF, even in a file that uses bare CR,
// and takes the caller's spelling of the key: eins=1 becomes Eins=2. A new key goes behind the
// last key of the first section with that name, so B=1 in a later [k] is left alone, as reading
// would not see it either. In values each CR or LF turns into one space, so "x\r\n[L]\ny" is
// stored as "x  [L] y" and cannot open a section. Each character the code page lacks, and the
// stray byte FF, becomes one question mark.
const SchreibFall kSchreibFaelle[] = {
    {"ErsetztAnOrtUndStelle", "; c\n\n[Kurse]\r\n  Eins = 1 \r\nZwei=2\n\n[ISO]\r\nEins=USD\r\n",
     "Kurse", "Eins", "5", "; c\n\n[Kurse]\r\nEins=5\r\nZwei=2\n\n[ISO]\r\nEins=USD\r\n"},
    {"ErsetztErstesVorkommen", "[K]\r\nA=1\r\nA=2\r\n", "K", "A", "3", "[K]\r\nA=3\r\nA=2\r\n"},
    {"NamenOhneGrossKlein", "[KURSE]\r\neins=1\r\n", "Kurse", "Eins", "2", "[KURSE]\r\nEins=2\r\n"},
    {"NeuerSchluesselNachLetztemSchluessel", "[K]\r\nA=1\r\n; c\r\n\r\n[L]\r\n", "K", "B", "2",
     "[K]\r\nA=1\r\nB=2\r\n; c\r\n\r\n[L]\r\n"},
    {"NeuerSchluesselInLeererSektion", "[K]\r\n; c\r\n[L]\r\nX=1\r\n", "K", "B", "2",
     "[K]\r\nB=2\r\n; c\r\n[L]\r\nX=1\r\n"},
    {"NeuerSchluesselInErsteKopie", "[K]\r\nA=1\r\n[L]\r\n[k]\r\nB=1\r\n", "K", "B", "2",
     "[K]\r\nA=1\r\nB=2\r\n[L]\r\n[k]\r\nB=1\r\n"},
    {"NeueSektionAmEnde", "[K]\r\nA=1\r\n\r\n", "L", "B", "2", "[K]\r\nA=1\r\n\r\n[L]\r\nB=2\r\n"},
    {"NeueSektionNachZeileOhneEnde", "[K]\r\nA=1", "L", "B", "2", "[K]\r\nA=1\r\n[L]\r\nB=2\r\n"},
    {"NeuerSchluesselNachZeileOhneEnde", "[K]\r\nA=1", "K", "B", "2", "[K]\r\nA=1\r\nB=2\r\n"},
    {"ErsetztZeileOhneEnde", "[K]\r\nA=1", "K", "A", "2", "[K]\r\nA=2\r\n"},
    {"NurCr", "[K]\rA=1\r[L]\r", "K", "B", "2", "[K]\rA=1\rB=2\r\n[L]\r"},
    {"SchluesselVorErsterSektionZaehltNicht", "A=1\r\n", "K", "A", "2", "A=1\r\n[K]\r\nA=2\r\n"},
    {"LeereDatei", "", "K", "A", "1", "[K]\r\nA=1\r\n"},
    {"Windows1252", "", "K", "A", "März € \u0081", "[K]\r\nA=M\xE4rz \x80 \x81\r\n"},
    {"NichtDarstellbarWirdFragezeichen", "", "K", "A", "Złoty ₺ \xFF.", "[K]\r\nA=Z?oty ? ?.\r\n"},
    {"ZeilenumbruchImWertBleibtInDerZeile", "[K]\r\nA=1\r\n", "K", "A", "x\r\n[L]\ny",
     "[K]\r\nA=x  [L] y\r\n"},
};
INSTANTIATE_TEST_SUITE_P(Faelle, IniSchreiben, ::testing::ValuesIn(kSchreibFaelle),
                         test::NachName());

TEST_F(Ini, FehlendeDatei_SchreibenLegtSieAn) {
    IniDatei(Pfad()).Schreibe("Ansicht", "W", "3");
    EXPECT_EQ(LiesBytes(Pfad()), "[Ansicht]\r\nW=3\r\n");
    EXPECT_EQ(Inhalt(), std::vector<std::string>{"Talvo.ini"});
}

// A NUL in the file would make it look like UTF-16 or an encoding we cannot
// keep; like a line break it becomes a space, and the file stays readable.
TEST_F(Ini, NulImWert_WirdLeerzeichen) {
    using namespace std::string_literals;
    IniDatei(Pfad()).Schreibe("K", "A", "a\0ä"s);
    EXPECT_EQ(LiesBytes(Pfad()), "[K]\r\nA=a \xE4\r\n"s);
    EXPECT_EQ(IniDatei(Pfad()).Lies("K", "A"), "a ä");
}

// Temporaries that killed saves left behind go with the next save.
TEST_F(Ini, UebrigeTemporaereDateien_WerdenEntfernt) {
    SchreibeBytes(Pfad(), "[K]\r\nA=1\r\n");
    // Both forms of name must go, with and without a middle part. At 10000 bytes they are far
    // longer than the new file, so one reused without truncation would show in the result.
    for (const char* name : {"Talvo.ini.tmp", "Talvo.ini.0a1b2c3d.tmp"}) {
        SchreibeBytes(Pfad(name), std::string(10000, 'x'));
    }
    // Shares the beginning and the ending of the temporaries' names, yet must survive: the cleanup
    // may not take everything that matches Talvo.ini.*.tmp.
    SchreibeBytes(Pfad("Talvo.ini.kein.tmp"), "fremd");
    IniDatei(Pfad()).Schreibe("K", "A", "2");
    EXPECT_EQ(LiesBytes(Pfad()), "[K]\r\nA=2\r\n");
    EXPECT_EQ(Inhalt(), (std::vector<std::string>{"Talvo.ini", "Talvo.ini.kein.tmp"}));
}

// The message names the absolute path. absolute() does not need the file to exist, so this works
// for the missing paths below.
std::string Meldung(const std::filesystem::path& datei) {
    return "nach " + std::filesystem::absolute(datei).string() + " kann nicht geschrieben werden";
}

// Tests run as root, where permissions stop nothing; something in the way does.
TEST_F(Ini, FehlendesVerzeichnis_SchreibFehlerMitVollemPfad) {
    const auto datei = Pfad("fehlt") / "Talvo.ini";
    try {
        IniDatei(datei).Schreibe("K", "A", "1");
        // Reached only when nothing was thrown; without it a save that silently succeeded would
        // pass.
        FAIL() << "kein SchreibFehler";
    } catch (const SchreibFehler& e) {
        EXPECT_EQ(e.what(), Meldung(datei));
    }
    // The save must not create the missing parent directory either.
    EXPECT_TRUE(Inhalt().empty());
}

TEST_F(Ini, RelativerPfad_MeldungNenntVollenPfad) {
    // The process id makes it unlikely that a directory of this name exists in the working
    // directory, where the save would succeed.
    const std::filesystem::path datei =
        std::filesystem::path("ww-fehlt-" + std::to_string(::getpid())) / "Talvo.ini";
    try {
        IniDatei(datei).Schreibe("K", "A", "1");
        FAIL() << "kein SchreibFehler";
    } catch (const SchreibFehler& e) {
        // Builds the full path from current_path() instead of Meldung, so the expectation does not
        // lean on absolute().
        EXPECT_EQ(e.what(), "nach " + (std::filesystem::current_path() / datei).string() +
                                " kann nicht geschrieben werden");
    }
}

TEST_F(Ini, VerzeichnisStattDatei_SchreibFehlerOhneTemporaereDatei) {
    std::filesystem::create_directory(Pfad());
    EXPECT_THROW(IniDatei(Pfad()).Schreibe("K", "A", "1"), SchreibFehler);
    EXPECT_EQ(Inhalt(), std::vector<std::string>{"Talvo.ini"});
    EXPECT_TRUE(std::filesystem::is_directory(Pfad()));
}

// Several keys go in one replacement: a save that fails leaves none of them.
TEST_F(Ini, MehrereSchluessel_FehlschlagLaesstDateiUnveraendert) {
    SchreibeBytes(Pfad(), "[Ansicht]\r\nW=3\r\n");
    std::filesystem::create_directory(Pfad("Talvo.ini.lock"));
    const IniEintrag eintraege[] = {{"Ansicht", "W", "4"}, {"Ansicht", "A", "5"}};
    try {
        IniDatei(Pfad()).Schreibe(eintraege);
        FAIL() << "kein SchreibFehler";
    } catch (const Fehler& e) {
        // Where it can, the message goes on to say what is in the way.
        EXPECT_TRUE(std::string(e.what()).starts_with(Meldung(Pfad()))) << e.what();
    }
    EXPECT_EQ(LiesBytes(Pfad()), "[Ansicht]\r\nW=3\r\n");
    std::filesystem::remove(Pfad("Talvo.ini.lock"));
    IniDatei(Pfad()).Schreibe(eintraege);
    EXPECT_EQ(LiesBytes(Pfad()), "[Ansicht]\r\nW=4\r\nA=5\r\n");
}

// Renaming over the file would replace it even when it is read-only; it must
// refuse as a write into it would. Root may write anything, so this runs only
// for other users.
TEST_F(Ini, SchreibgeschuetzteDatei_BleibtUnveraendert) {
#ifndef _WIN32
    if (::geteuid() == 0) GTEST_SKIP() << "root darf jede Datei schreiben";
#endif
    SchreibeBytes(Pfad(), "[K]\r\nA=1\r\n");
    // Permissions are replaced as a whole here, so no write bit remains. The file has to be filled
    // before this.
    std::filesystem::permissions(Pfad(), std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    EXPECT_THROW(IniDatei(Pfad()).Schreibe("K", "A", "2"), SchreibFehler);
    EXPECT_EQ(LiesBytes(Pfad()), "[K]\r\nA=1\r\n");
    EXPECT_EQ(Inhalt(), std::vector<std::string>{"Talvo.ini"});
    // Windows deletes no read-only file, and the directory is to go.
    std::filesystem::permissions(Pfad(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

// Several processes writing at once must not lose each other's keys. Windows
// has no fork; there the writers are threads, which its lock, a file opened
// without sharing, keeps apart just as well.
TEST_F(Ini, GleichzeitigeSchreiber_VerlierenKeinenSchluessel) {
    constexpr int kProzesse = 4;
    constexpr int kSchluessel = 25;
    // Turns any exception into a return value, because one leaving a thread would end the program,
    // and a forked child must get to its _exit.
    const auto schreiber = [this](int p) {
        try {
            // The others can hold the file for all their saves in turn, each
            // flushed to disk: on a busy machine longer than a save waits
            // normally. Here a writer waits as long as the test may run.
            IniDatei ini(Pfad(), std::chrono::hours(1));
            for (int k = 0; k < kSchluessel; ++k) {
                // Each key is a save of its own, 100 in all, to give the writers many chances to
                // collide. Were two to read the same old content, the later replacement would drop
                // the other's key.
                ini.Schreibe("P" + std::to_string(p), "K" + std::to_string(k), std::to_string(k));
            }
        } catch (...) {
            return 1;
        }
        return 0;
    };
#ifdef _WIN32
    // Starts at -1, so only a writer that ran through counts as success. The vector keeps its size
    // and each thread writes its own element, so no lock is needed.
    std::vector<int> status(kProzesse, -1);
    std::vector<std::thread> faeden;
    for (int p = 0; p < kProzesse; ++p) {
        // `p` is captured by value because the loop changes it while the threads run.
        faeden.emplace_back([&, p] { status[static_cast<std::size_t>(p)] = schreiber(p); });
    }
    for (std::thread& faden : faeden) faden.join();
    EXPECT_EQ(status, std::vector<int>(kProzesse, 0));
#else
    std::vector<pid_t> kinder;
    for (int p = 0; p < kProzesse; ++p) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        // _exit ends the child right here. Returning from the test body instead would run the
        // fixture's TearDown in the child and delete the directory the others are still using.
        if (kind == 0) ::_exit(schreiber(p));
        kinder.push_back(kind);
    }
    // All children must have ended before the file is checked.
    for (const pid_t kind : kinder) {
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
#endif
    const IniDatei ini(Pfad());
    for (int p = 0; p < kProzesse; ++p) {
        for (int k = 0; k < kSchluessel; ++k) {
            EXPECT_EQ(ini.Lies("P" + std::to_string(p), "K" + std::to_string(k)), std::to_string(k))
                << p << "/" << k;
        }
    }
    EXPECT_EQ(Inhalt(), std::vector<std::string>{"Talvo.ini"});
}

}  // namespace
}  // namespace ww
