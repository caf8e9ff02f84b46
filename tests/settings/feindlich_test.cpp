// Hostile and broken things at the settings file's path: other encodings, a
// huge file, a held lock, and on POSIX planted links, FIFOs, devices and other
// users' files.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "settings/dateisystem.h"
#include "settings/einstellungen.h"
#include "settings/ini.h"
#include "temp_verzeichnis.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using test::TempVerzeichnis;
using Feindlich = TempVerzeichnis;

const Trennzeichen kDeutsch{",", "."};

// Little-endian with its byte order mark unless told otherwise.
std::string Utf16(std::u16string_view text, bool gross = false, bool mitBom = true) {
    std::string aus;
    for (const char16_t c : mitBom ? u"\uFEFF" + std::u16string(text) : std::u16string(text)) {
        const char lo = static_cast<char>(c & 0xFF);
        const char hi = static_cast<char>(c >> 8);
        aus += gross ? hi : lo;
        aus += gross ? lo : hi;
    }
    return aus;
}

std::string Utf16Be(std::u16string_view text, bool mitBom = true) {
    return Utf16(text, true, mitBom);
}

struct KodierFall {
    const char* name;
    std::string vorher;
    IniName lesen;
    std::optional<std::string> gelesen;
    IniEintrag schreiben;
    std::string nachher;
};

class Kodierung : public TempVerzeichnis, public ::testing::WithParamInterface<KodierFall> {};

// A byte order mark says how the file is to be read, and the file keeps it.
TEST_P(Kodierung, LiestUndSchreibtInDerKodierungDerDatei) {
    const KodierFall& f = GetParam();
    SchreibeBytes(Pfad(), f.vorher);
    IniDatei ini(Pfad());
    EXPECT_EQ(ini.Lies(f.lesen.sektion, f.lesen.schluessel), f.gelesen);
    ini.Schreibe(std::span(&f.schreiben, 1));
    EXPECT_EQ(LiesBytes(Pfad()), f.nachher);
}

const KodierFall kKodierFaelle[] = {
    {"Utf8BomVorErsterSektion",
     "\xEF\xBB\xBF[Ansicht]\r\nW=5\r\n",
     {"Ansicht", "W"},
     "5",
     {"Ansicht", "W", "3"},
     "\xEF\xBB\xBF[Ansicht]\r\nW=3\r\n"},
    {"Utf8BomUnicodeWerte",
     "\xEF\xBB\xBF[Bezeichnung]\r\nEins=Złoty €\r\n",
     {"bezeichnung", "EINS"},
     "Złoty €",
     {"Bezeichnung", "Zwei", "Größe ₺"},
     "\xEF\xBB\xBF[Bezeichnung]\r\nEins=Złoty €\r\nZwei=Größe ₺\r\n"},
    {"Utf8BomUngueltigesByte",
     "\xEF\xBB\xBF[K]\r\nA=M\xE4rz\r\n",
     {"K", "A"},
     "M\uFFFDrz",
     {"K", "B", "\xFF"},
     "\xEF\xBB\xBF[K]\r\nA=M\xE4rz\r\nB=?\r\n"},
    {"NurUtf8Bom",
     "\xEF\xBB\xBF",
     {"K", "A"},
     std::nullopt,
     {"K", "A", "1"},
     "\xEF\xBB\xBF[K]\r\nA=1\r\n"},
    {"Utf16Ersetzt",
     Utf16(u"[Ansicht]\r\nW=5\r\nA=1\r\n"),
     {"Ansicht", "W"},
     "5",
     {"Ansicht", "W", "3"},
     Utf16(u"[Ansicht]\r\nW=3\r\nA=1\r\n")},
    {"Utf16NeueSektion",
     Utf16(u"; Notiz"),
     {"Ansicht", "W"},
     std::nullopt,
     {"Kurse", "Eins", "1,5"},
     Utf16(u"; Notiz\r\n[Kurse]\r\nEins=1,5\r\n")},
    {"Utf16UnicodeWerte",
     Utf16(u"[Bezeichnung]\r\nEins=Złoty 😀\r\n[ÄÖ]\r\nx=1\r\n"),
     {"Bezeichnung", "Eins"},
     "Złoty 😀",
     {"äö", "Y", "Größe"},
     Utf16(u"[Bezeichnung]\r\nEins=Złoty 😀\r\n[ÄÖ]\r\nx=1\r\nY=Größe\r\n")},
    {"Utf16EinzelnesSurrogatBleibt",
     Utf16(u"[A]\r\nX=\xD800y\r\nZ=\xDC00\r\n"),
     {"A", "X"},
     "\uFFFDy",
     {"A", "Y", "1"},
     Utf16(u"[A]\r\nX=\xD800y\r\nZ=\xDC00\r\nY=1\r\n")},
    // Big-endian with its mark, and either form without one, told by where
    // the zero bytes of the ASCII characters are.
    {"Utf16BeMitBom",
     Utf16Be(u"[Ansicht]\r\nW=5\r\n"),
     {"Ansicht", "W"},
     "5",
     {"Bezeichnung", "Eins", "Złoty"},
     Utf16Be(u"[Ansicht]\r\nW=5\r\n[Bezeichnung]\r\nEins=Złoty\r\n")},
    {"Utf16BeOhneBom",
     Utf16Be(u"[Ansicht]\r\nW=5\r\n", false),
     {"Ansicht", "W"},
     "5",
     {"Ansicht", "A", "3"},
     Utf16Be(u"[Ansicht]\r\nW=5\r\nA=3\r\n", false)},
    {"Utf16LeOhneBom",
     Utf16(u"[Kurse]\r\nEins=1,5\r\n", false, false),
     {"Kurse", "Eins"},
     "1,5",
     {"Ansicht", "W", "3"},
     Utf16(u"[Kurse]\r\nEins=1,5\r\n[Ansicht]\r\nW=3\r\n", false, false)},
    {"Utf16LeOhneBomNichtLatein",
     Utf16(u"[Bezeichnung]\r\nEins=Злотый\r\n", false, false),
     {"Bezeichnung", "Eins"},
     "Злотый",
     {"Bezeichnung", "Eins", "Zł"},
     Utf16(u"[Bezeichnung]\r\nEins=Zł\r\n", false, false)},
};
INSTANTIATE_TEST_SUITE_P(Faelle, Kodierung, ::testing::ValuesIn(kKodierFaelle), test::NachName());

// UTF-16 without a mark is told by the zero bytes of its ASCII characters;
// a save that leaves too few of them to tell gives the file its mark, so that
// it is still read as what it is.
TEST_F(Feindlich, Utf16OhneBom_BehaeltErkennbarkeit) {
    SchreibeBytes(Pfad(), Utf16(u"[B]\r\nEins=Злотый\r\nW=ЗЗЗЗЗЗЗЗЗЗЗЗЗЗЗЗЗЗЗЗ\r\n", false, false));
    IniDatei ini(Pfad());
    ini.Schreibe("B", "Eins", "\u4E00\u4E00\u4E00\u4E00\u4E00\u4E00\u4E00\u4E00");
    EXPECT_EQ(ini.Lies("B", "Eins"), "\u4E00\u4E00\u4E00\u4E00\u4E00\u4E00\u4E00\u4E00");
    EXPECT_EQ(LiesBytes(Pfad()).substr(0, 2), "\xFF\xFE");
}

// A file in an encoding that cannot be kept (UTF-32, or zero bytes that fit no
// UTF-16) is not read, and a save leaves it as it is and says why.
TEST_F(Feindlich, UnbekannteKodierung_NichtGelesenUndNieBeschrieben) {
    std::string utf32 = std::string("\xFF\xFE\0\0", 4);
    for (const char c : std::string_view("[Ansicht]\r\nW=5\r\n")) {
        utf32 += c;
        utf32.append(3, '\0');
    }
    const std::string faelle[] = {
        utf32,
        utf32.substr(4),
        std::string("\xFF\xFE\0", 3),  // a save would make it look like UTF-32
        std::string("[Ansicht]\r\nW=5\0\0\r\n", 18),
        std::string("[A\0\0]\r\nW=5\r\n", 12),
    };
    for (const std::string& inhalt : faelle) {
        SchreibeBytes(Pfad(), inhalt);
        const Einstellungen e = Lade(Pfad(), kDeutsch);
        EXPECT_EQ(e.status, Dateistatus::UnbekannteKodierung);
        EXPECT_EQ(e.w, 2);
        try {
            SpeichereAnsicht(Pfad(), 3, 12, false, kDeutsch);
            ADD_FAILURE() << "gespeichert";
        } catch (const SchreibFehler& f) {
            EXPECT_NE(std::string(f.what()).find("Kodierung"), std::string::npos) << f.what();
        }
        EXPECT_TRUE(LiesBytes(Pfad()) == inhalt);
    }
}

// The whole settings round trip in a file the user saved as "Unicode".
TEST_F(Feindlich, Utf16Datei_EinstellungenHinUndZurueck) {
    SchreibeBytes(Pfad(), Utf16(u"[Ansicht]\r\nW=5\r\n"));
    FremdEingabe e{{"1,5", "0,7", "131"}, {"pln", "try", "jpy"}, {"Złoty", "Lira ₺", "Yen"}, true};
    SpeichereFremd(Pfad(), e, kDeutsch);
    const Einstellungen geladen = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(geladen.namen, (std::array<std::string, 3>{"Złoty", "Lira ₺", "Yen"}));
    EXPECT_EQ(geladen.iso, (std::array<std::string, 3>{"PLN", "TRY", "JPY"}));
    EXPECT_EQ(geladen.w, 5);
    EXPECT_EQ(LiesBytes(Pfad()).substr(0, 4), Utf16(u"[").substr(0, 4));
}

std::string MitGroesse(std::string anfang, std::size_t groesse) {
    anfang.resize(groesse, '\n');
    return anfang;
}

// A file above 1 MiB is none we wrote: it loads as the defaults, and a save
// refuses it rather than truncate what it did not read.
TEST_F(Feindlich, UeberEinMiB_StandardwerteUndNichtUeberschrieben) {
    const std::string gross = MitGroesse("[Ansicht]\r\nW=5\r\n", kMaxIniGroesse + 1);
    SchreibeBytes(Pfad(), gross);
    const Einstellungen e = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(e.status, Dateistatus::ZuGross);
    EXPECT_EQ(e.w, 2);
    EXPECT_THROW(SpeichereAnsicht(Pfad(), 3, 12, false, kDeutsch), SchreibFehler);
    EXPECT_TRUE(LiesBytes(Pfad()) == gross);
    EXPECT_EQ(Inhalt(), std::vector<std::string>{"Talvo.ini"});

    const std::string genau = MitGroesse("[Ansicht]\r\nW=5\r\n", kMaxIniGroesse);
    SchreibeBytes(Pfad(), genau);
    EXPECT_EQ(Lade(Pfad(), kDeutsch).w, 5);
    // A save that would make the file too large is refused as well.
    EXPECT_THROW(SpeichereAnsicht(Pfad(), 3, 12, false, kDeutsch), SchreibFehler);
    EXPECT_TRUE(LiesBytes(Pfad()) == genau);
}

TEST_F(Feindlich, Status_SagtWasDerLadenFand) {
    EXPECT_EQ(Lade(Pfad(), kDeutsch).status, Dateistatus::Fehlt);
    SchreibeBytes(Pfad(), "");
    EXPECT_EQ(Lade(Pfad(), kDeutsch).status, Dateistatus::Gelesen);
    fs::remove(Pfad());
    fs::create_directory(Pfad());
    EXPECT_EQ(Lade(Pfad(), kDeutsch).status, Dateistatus::Unlesbar);
}

// While another writer holds the lock, a save waits a bounded time and then
// fails; once the lock is free it goes through.
TEST_F(Feindlich, GehalteneSperre_SchreibFehlerNachFrist) {
    SchreibeBytes(Pfad(), "[K]\r\nA=1\r\n");
    bool aufgerufen = false;
    const auto neu = [&](const std::optional<std::string>&) {
        aufgerufen = true;
        return std::string("[K]\r\nA=2\r\n");
    };
    {
        const dateisystem::Sperre sperre(Pfad());
#ifndef _WIN32
        // Nobody but us can open the lock file, so nobody else can hold it.
        struct stat info {};
        ASSERT_EQ(::lstat(Pfad("Talvo.ini.lock").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u);
#endif
        EXPECT_THROW(dateisystem::Ersetze(Pfad(), neu, std::chrono::milliseconds(100)),
                     SchreibFehler);
        EXPECT_FALSE(aufgerufen);
        EXPECT_EQ(LiesBytes(Pfad()), "[K]\r\nA=1\r\n");
    }
    std::optional<dateisystem::Sperre> sperre(std::in_place, Pfad());
    std::thread freigabe([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sperre.reset();
    });
    // However late the other thread gets to let go.
    dateisystem::Ersetze(Pfad(), neu, std::chrono::hours(1));
    freigabe.join();
    EXPECT_EQ(LiesBytes(Pfad()), "[K]\r\nA=2\r\n");
    EXPECT_EQ(Inhalt(), std::vector<std::string>{"Talvo.ini"});
}

#ifndef _WIN32

mode_t Modus(const fs::path& pfad) {
    struct stat info {};
    EXPECT_EQ(::lstat(pfad.c_str(), &info), 0) << pfad;
    return info.st_mode;
}

// The temporary is private until it is complete; the new file then gets the
// usual mode.
TEST_F(Feindlich, Temporaer_PrivatBisFertig) {
    const mode_t maske = ::umask(022);
    mode_t tempModus = 0;
    dateisystem::Ersetze(Pfad(), [&](const std::optional<std::string>& alt) {
        EXPECT_FALSE(alt);
        for (const std::string& name : Inhalt()) {
            if (dateisystem::IstTemporaerName(name, "Talvo.ini")) tempModus = Modus(Pfad(name));
        }
        return std::string("x");
    });
    ::umask(maske);
    EXPECT_EQ(tempModus, S_IFREG | 0600);
    EXPECT_EQ(Modus(Pfad()), S_IFREG | 0644);
}

// The settings in "innen", the user's other files in "draussen".
class Gepflanzt : public TempVerzeichnis {
protected:
    void SetUp() override {
        TempVerzeichnis::SetUp();
        fs::create_directory(Innen());
        fs::create_directory(Draussen());
    }
    fs::path Innen() const { return Verzeichnis() / "innen"; }
    fs::path Draussen() const { return Verzeichnis() / "draussen"; }
    fs::path Datei() const { return Innen() / "Talvo.ini"; }
};

struct PflanzFall {
    const char* name;
    const char* link;  // planted in "innen"
    bool ziel;         // the link leads to an existing file, not to nothing
};

class PflanzLink : public Gepflanzt, public ::testing::WithParamInterface<PflanzFall> {};

// Someone who may create files in the directory plants a link at a name the
// save might use. The file it leads to is never written, created or changed.
TEST_P(PflanzLink, ZielBleibtUnberuehrt) {
    const PflanzFall& f = GetParam();
    const fs::path geheim = Draussen() / "geheim";
    if (f.ziel) {
        SchreibeBytes(geheim, "geheim\n");
        fs::permissions(geheim, fs::perms::owner_read | fs::perms::owner_write);
    }
    SchreibeBytes(Datei(), "[Ansicht]\r\nW=5\r\n");
    fs::permissions(Datei(), fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                fs::perms::others_exec));
    fs::create_symlink(geheim, Innen() / f.link);

    SpeichereAnsicht(Datei(), 3, 12, false, kDeutsch);

    EXPECT_EQ(LiesBytes(Datei()), "[Ansicht]\r\nW=3\r\nA=12\r\nMaximized=0\r\n");
    EXPECT_EQ(Modus(Datei()), S_IFREG | 0666);
    if (f.ziel) {
        EXPECT_EQ(LiesBytes(geheim), "geheim\n");
        EXPECT_EQ(Modus(geheim), S_IFREG | 0600);
    } else {
        EXPECT_FALSE(fs::exists(fs::symlink_status(geheim)));
    }
}

const PflanzFall kPflanzFaelle[] = {
    {"FruehererTemporaerName", "Talvo.ini.tmp", true},
    {"SperrName", "Talvo.ini.lock", true},
    {"TemporaerMuster", "Talvo.ini.0a1b2c3d.tmp", true},
    {"Neu", "Talvo.ini.new", true},
    {"Tilde", "Talvo.ini~", true},
    {"VersteckterTemporaerName", ".Talvo.ini.tmp", true},
    {"LinkInsNichts", "Talvo.ini.tmp", false},
    {"SperrLinkInsNichts", "Talvo.ini.lock", false},
};
INSTANTIATE_TEST_SUITE_P(Faelle, PflanzLink, ::testing::ValuesIn(kPflanzFaelle), test::NachName());

// A user who keeps the settings elsewhere links to them: the target gets the
// new content in its own directory, and the link stays a link.
TEST_F(Gepflanzt, TalvoIniAlsLink_ZielWirdErsetzt) {
    const fs::path echt = Draussen() / "einstellungen.ini";
    SchreibeBytes(echt, "[Ansicht]\r\nW=5\r\n");
    fs::permissions(echt, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("../draussen/einstellungen.ini", Datei());

    EXPECT_EQ(Lade(Datei(), kDeutsch).w, 5);
    SpeichereAnsicht(Datei(), 3, 12, true, kDeutsch);

    EXPECT_TRUE(fs::is_symlink(Datei()));
    EXPECT_EQ(fs::read_symlink(Datei()), "../draussen/einstellungen.ini");
    EXPECT_EQ(LiesBytes(echt), "[Ansicht]\r\nW=3\r\nA=12\r\nMaximized=1\r\n");
    EXPECT_EQ(Modus(echt), S_IFREG | 0640);
    EXPECT_EQ(Lade(Datei(), kDeutsch).w, 3);
    std::vector<std::string> draussen;
    for (const auto& e : fs::directory_iterator(Draussen())) {
        draussen.push_back(e.path().filename().string());
    }
    EXPECT_EQ(draussen, std::vector<std::string>{"einstellungen.ini"});
}

struct SonderFall {
    const char* name;
    std::function<void(const fs::path&)> lege;
    std::function<bool(const fs::path&)> unveraendert;
};

class Sonderdatei : public TempVerzeichnis, public ::testing::WithParamInterface<SonderFall> {};

// A FIFO, device or directory at the path: the load gives the defaults and
// the save the write error, and neither blocks.
TEST_P(Sonderdatei, StandardwerteUndSchreibFehler) {
    GetParam().lege(Pfad());
    const Einstellungen e = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(e.status, Dateistatus::Unlesbar);
    EXPECT_EQ(e.w, 2);
    EXPECT_THROW(SpeichereAnsicht(Pfad(), 3, 12, false, kDeutsch), SchreibFehler);
    EXPECT_TRUE(GetParam().unveraendert(Pfad()));
}

bool IstFifo(const fs::path& p) {
    return fs::is_fifo(p);
}

const SonderFall kSonderFaelle[] = {
    {"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }, IstFifo},
    {"LinkAufFifo",
     [](const fs::path& p) {
         ASSERT_EQ(::mkfifo((p.string() + ".fifo").c_str(), 0666), 0);
         fs::create_symlink(p.filename().string() + ".fifo", p);
     },
     IstFifo},
    {"Verzeichnis", [](const fs::path& p) { fs::create_directory(p); },
     [](const fs::path& p) { return fs::is_empty(p); }},
    {"LinkAufGeraet", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
     [](const fs::path&) { return fs::is_character_file("/dev/null"); }},
};
INSTANTIATE_TEST_SUITE_P(Faelle, Sonderdatei, ::testing::ValuesIn(kSonderFaelle), test::NachName());

// These need root: files of another user (uid 1001).
class AlsRoot : public Gepflanzt {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "nur als root";
        Gepflanzt::SetUp();
    }
    static constexpr uid_t kAndere = 1001;
};

// Root saving into a user's file leaves it the user's, or every later save by
// its owner would fail.
TEST_F(AlsRoot, FremdeDatei_BehaeltBesitzerUndModus) {
    ASSERT_EQ(::chown(Innen().c_str(), kAndere, kAndere), 0);  // the user's own directory
    SchreibeBytes(Datei(), "[Ansicht]\r\nW=5\r\n");
    ASSERT_EQ(::chown(Datei().c_str(), kAndere, kAndere), 0);
    ASSERT_EQ(::chmod(Datei().c_str(), 0640), 0);
    SpeichereAnsicht(Datei(), 3, 12, false, kDeutsch);
    struct stat info {};
    ASSERT_EQ(::lstat(Datei().c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kAndere);
    EXPECT_EQ(info.st_gid, kAndere);
    EXPECT_EQ(info.st_mode, S_IFREG | 0640);
    EXPECT_EQ(Lade(Datei(), kDeutsch).w, 3);
}

// While the user's directory was open to others, another user planted a file
// of their own there: its rates are not used, and the first save puts a
// private file of the user's in its place.
TEST_F(AlsRoot, GepflanzteFremdeDatei_NichtGelesenUndDurchEigeneErsetzt) {
    ASSERT_EQ(::chmod(Innen().c_str(), 0777), 0);
    SchreibeBytes(Datei(), "[Kurse]\r\nEins=999\r\n[ISO]\r\nEins=EVL\r\n");
    ASSERT_EQ(::chown(Datei().c_str(), kAndere, kAndere), 0);
    ASSERT_EQ(::chmod(Datei().c_str(), 0666), 0);

    const Einstellungen e = Lade(Datei(), kDeutsch);
    EXPECT_EQ(e.status, Dateistatus::Fremd);
    EXPECT_EQ(e.kurse[0], 1.1718);
    EXPECT_EQ(e.iso[0], "USD");

    SpeichereAnsicht(Datei(), 3, 12, false, kDeutsch);
    struct stat info {};
    ASSERT_EQ(::lstat(Datei().c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_mode, S_IFREG | 0600);
    EXPECT_EQ(LiesBytes(Datei()), "[Ansicht]\r\nW=3\r\nA=12\r\nMaximized=0\r\n");
    EXPECT_EQ(Lade(Datei(), kDeutsch).status, Dateistatus::Gelesen);
}

// A link at the settings path that another user planted is not followed.
TEST_F(AlsRoot, FremderLinkAlsTalvoIni_WirdNichtVerfolgt) {
    const fs::path geheim = Draussen() / "geheim";
    SchreibeBytes(geheim, "geheim\n");
    fs::create_symlink(geheim, Datei());
    ASSERT_EQ(::lchown(Datei().c_str(), kAndere, kAndere), 0);
    EXPECT_THROW(SpeichereAnsicht(Datei(), 3, 12, false, kDeutsch), SchreibFehler);
    EXPECT_EQ(LiesBytes(geheim), "geheim\n");
    EXPECT_TRUE(fs::is_symlink(Datei()));
}

// The same link is not read either: in a directory that everybody may write
// (the user's own, made so by mistake), another user's link would hand the
// window and the tool that user's rates.
TEST_F(AlsRoot, FremderLinkAlsTalvoIni_WirdNichtGelesen) {
    const fs::path fremd = Draussen() / "fremd.ini";
    SchreibeBytes(fremd, "[Kurse]\r\nEins=9,99\r\n[Ansicht]\r\nW=7\r\n");
    ASSERT_EQ(::chown(fremd.c_str(), kAndere, kAndere), 0);
    ASSERT_EQ(::chmod(Innen().c_str(), 0777), 0);
    fs::create_symlink(fremd, Datei());
    ASSERT_EQ(::lchown(Datei().c_str(), kAndere, kAndere), 0);
    const Einstellungen e = Lade(Datei(), kDeutsch);
    EXPECT_EQ(e.status, Dateistatus::Unlesbar);
    EXPECT_EQ(e.kurse[0], 1.1718);
    EXPECT_EQ(e.w, 2);
    EXPECT_THROW(SpeichereAnsicht(Datei(), 3, 12, false, kDeutsch), SchreibFehler);
    EXPECT_EQ(LiesBytes(fremd), "[Kurse]\r\nEins=9,99\r\n[Ansicht]\r\nW=7\r\n");
}

// In a user's own directory, root follows the user's link as the user would.
TEST_F(AlsRoot, LinkDesBesitzersImEigenenVerzeichnis_WirdVerfolgt) {
    const fs::path echt = Draussen() / "einstellungen.ini";
    SchreibeBytes(echt, "[Ansicht]\r\nW=5\r\n");
    fs::create_symlink(echt, Datei());
    ASSERT_EQ(::chown(Innen().c_str(), kAndere, kAndere), 0);
    ASSERT_EQ(::lchown(Datei().c_str(), kAndere, kAndere), 0);
    EXPECT_EQ(Lade(Datei(), kDeutsch).w, 5);
    SpeichereAnsicht(Datei(), 3, 12, false, kDeutsch);
    EXPECT_TRUE(fs::is_symlink(Datei()));
    EXPECT_EQ(LiesBytes(echt), "[Ansicht]\r\nW=3\r\nA=12\r\nMaximized=0\r\n");
}

// The user keeps Talvo.ini as a link of their own in a directory another user
// may write (no sticky bit). That user swaps it for a link of their own to a
// file of the victim's, again and again, while the user saves and loads: no
// save may ever write through the other link, and no load read through it.
TEST_F(AlsRoot, LinkWirdWaehrendDerPruefungGetauscht_FremdesZielUnberuehrt) {
    const fs::path echt = Draussen() / "einstellungen.ini";
    const fs::path kostbar = Draussen() / "notizen";
    const std::string notizen = "[Ansicht]\r\nW=7\r\n; kostbare Notizen\r\n";
    SchreibeBytes(echt, "[Ansicht]\r\nW=5\r\n");
    SchreibeBytes(kostbar, notizen);
    ASSERT_EQ(::chmod(Innen().c_str(), 0777), 0);
    fs::create_symlink(echt, Datei());
    const fs::path fremd = Innen() / "fremd";
    fs::create_symlink(kostbar, fremd);
    ASSERT_EQ(::lchown(fremd.c_str(), kAndere, kAndere), 0);

    std::atomic<bool> aufhoeren{false};
    std::thread tauscher([&] {
        while (!aufhoeren) {
            ::renameat2(AT_FDCWD, Datei().c_str(), AT_FDCWD, fremd.c_str(), RENAME_EXCHANGE);
        }
    });
    bool fremdGelesen = false;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < ende && !fremdGelesen &&
           LiesBytes(kostbar) == notizen) {
        try {
            SpeichereAnsicht(Datei(), 3, 5, true, kDeutsch);
        } catch (const SchreibFehler&) {
            // The other link stood there: refusing is right.
        }
        fremdGelesen = Lade(Datei(), kDeutsch).w == 7;
    }
    aufhoeren = true;
    tauscher.join();
    EXPECT_EQ(LiesBytes(kostbar), notizen);
    EXPECT_FALSE(fremdGelesen);
}

// Another user's file at the lock's name is never taken for our lock; the
// save gives up after its bounded wait.
TEST_F(AlsRoot, FremdeSperrdatei_SchreibFehlerNachFrist) {
    SchreibeBytes(Datei(), "[K]\r\nA=1\r\n");
    SchreibeBytes(Innen() / "Talvo.ini.lock", "");
    ASSERT_EQ(::chown((Innen() / "Talvo.ini.lock").c_str(), kAndere, kAndere), 0);
    EXPECT_THROW(dateisystem::Ersetze(
                     Datei(), [](const std::optional<std::string>&) { return std::string(); },
                     std::chrono::milliseconds(100)),
                 SchreibFehler);
    EXPECT_EQ(LiesBytes(Datei()), "[K]\r\nA=1\r\n");
}

// In a shared directory, another user's link or FIFO at the lock's name is
// theirs: the save gives up and leaves it where it is.
TEST_F(AlsRoot, FremdesAnDerStelleDerSperre_BleibtUnberuehrt) {
    const fs::path sperre = Innen() / "Talvo.ini.lock";
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"Link", [&] { fs::create_symlink(Draussen() / "irgendwo", sperre); }},
        {"Fifo", [&] { ASSERT_EQ(::mkfifo(sperre.c_str(), 0666), 0); }},
    };
    ASSERT_EQ(::chmod(Innen().c_str(), 01777), 0);
    SchreibeBytes(Datei(), "[K]\r\nA=1\r\n");
    for (const auto& [name, lege] : faelle) {
        lege();
        ASSERT_EQ(::lchown(sperre.c_str(), kAndere, kAndere), 0) << name;
        const auto vorher = fs::symlink_status(sperre).type();
        try {
            dateisystem::Ersetze(
                Datei(), [](const std::optional<std::string>&) { return std::string(); },
                std::chrono::milliseconds(100));
            ADD_FAILURE() << name << ": gespeichert";
        } catch (const SchreibFehler& f) {
            // Every save fails while it is there: the user must learn what is in the way.
            EXPECT_NE(std::string(f.what()).find(sperre.string()), std::string::npos)
                << name << ": " << f.what();
        }
        EXPECT_EQ(fs::symlink_status(sperre).type(), vorher) << name;
        EXPECT_EQ(LiesBytes(Datei()), "[K]\r\nA=1\r\n") << name;
        fs::remove(sperre);
    }
}

#endif

}  // namespace
}  // namespace ww
