/*
 * Checks how the place of the settings file is chosen and set up. The choice runs on made-up
 * paths: Umgebung builds an AblageUmgebung whose two probes answer from a Lage, and tables of
 * cases compare the results of WaehleAblage and BenutzerDatei with fixed paths. Further tests call
 * FindeAblage for the running test program, and RichteAblageEin in a temporary directory, where
 * the file to save to, the file to read from and the per-user flag of an Ablage decide what is
 * created, copied or refused. Tests that rest on POSIX modes, links and owners are left out on
 * Windows.
 */
#include "settings/ablage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "settings/einstellungen.h"
#include "temp_verzeichnis.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ww {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
// The probes in Umgebung compare against these constants, so none of the paths has to exist on the
// machine that runs the tests.
const fs::path kProgramm = "C:/Programme/Wechselwerk";
const fs::path kEigen = "C:/Users/anna/AppData/Roaming/Wechselwerk/Talvo.ini";
#else
const fs::path kProgramm = "/opt/wechselwerk/bin";
// Has to agree with home in Umgebung: "/home/anna" plus .config/Wechselwerk/Talvo.ini is the
// user's file as long as xdgConfigHome is not set.
const fs::path kEigen = "/home/anna/.config/Wechselwerk/Talvo.ini";
#endif
const fs::path kDaneben = kProgramm / "Talvo.ini";
// The administrators' directories of $XDG_CONFIG_DIRS, in order.
const fs::path kBank = "/srv/bank/Wechselwerk/Talvo.ini";
const fs::path kSystem = "/etc/xdg/Wechselwerk/Talvo.ini";
// The probes do not know this path and report it as missing and not writable; the cases with a
// Vorgabe still expect it, so an explicit choice does not depend on them.
const fs::path kVorgabe = kProgramm / "bank" / "Filiale.ini";

// What stands where, as the probes see it.
struct Lage {
    // Permissions default to true and existence to false, so an empty Lage is a writable program
    // directory without any settings file, and a case names just what differs.
    bool verzeichnisBeschreibbar = true;
    bool danebenDa = false;
    // Counts only together with danebenDa: the write probe answers false for a file that is not
    // there.
    bool danebenBeschreibbar = true;
    bool eigenDa = false;
    bool bankDa = false;
    bool systemDa = false;
};

// Fills home and appData on both platforms, so the same table runs everywhere and the function
// under test has to pick the variable that applies. xdgConfigHome and vorgabe are left for the
// tests to set.
AblageUmgebung Umgebung(bool installiert, const Lage& lage) {
    AblageUmgebung u;
    u.programmVerzeichnis = kProgramm;
    u.installiert = installiert;
    u.home = "/home/anna";
    u.appData = "C:/Users/anna/AppData/Roaming";
    // The order matters: kBank lies under the first entry and kSystem under the second, which is
    // how InstalliertErstesVerzeichnisGilt tells them apart.
    u.xdgConfigDirs = {"/srv/bank", "/etc/xdg"};
    // Captures lage by value, because the returned object outlives the argument, which is often a
    // temporary.
    u.existiert = [lage](const fs::path& p) {
        return p == kProgramm || (p == kDaneben && lage.danebenDa) ||
               (p == kEigen && lage.eigenDa) || (p == kBank && lage.bankDa) ||
               (p == kSystem && lage.systemDa);
    };
    u.darfSchreiben = [lage](const fs::path& p) {
        if (p == kProgramm) return lage.verzeichnisBeschreibbar;
        if (p == kDaneben) return lage.danebenDa && lage.danebenBeschreibbar;
        // The user's own file is reported as not writable too, yet the table expects it as the
        // fallback, so the choice must not hinge on this answer for kEigen.
        return false;
    };
    return u;
}

// One row of the table: the situation, then the file expected for saving (datei) and the one
// expected for loading (lesen). They differ when the user has no file yet and another one serves
// as a template.
struct Fall {
    const char* name;
    bool installiert;
    Lage lage;
    bool mitVorgabe;
    fs::path datei;
    fs::path lesen;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of the raw bytes of the struct.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class AblageWahl : public ::testing::TestWithParam<Fall> {};

TEST_P(AblageWahl, WaehltDateiZumSpeichernUndZumLesen) {
    const Fall& f = GetParam();
    AblageUmgebung u = Umgebung(f.installiert, f.lage);
    if (f.mitVorgabe) u.vorgabe = kVorgabe;
    const Ablage a = WaehleAblage(u);
    EXPECT_EQ(a.datei, f.datei);
    EXPECT_EQ(a.lesen, f.lesen);
    // The expected flag is derived from the path: saving beside the program or to a Vorgabe is not
    // per user, so the rows need no column for it.
    EXPECT_EQ(a.proBenutzer, f.datei == kEigen);
}

// Fields left out of a designated initializer keep the defaults of Lage: {.danebenDa = true} still
// means a writable directory and a writable file. The last argument turns the name into the test's
// suffix, so names must be unique and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, AblageWahl,
    ::testing::Values(
        Fall{"PortabelBeschreibbaresVerzeichnis", false, {}, false, kDaneben, kDaneben},
        Fall{"PortabelBeschreibbareDatei", false, {.danebenDa = true}, false, kDaneben, kDaneben},
        // The save renames over the file, so a writable file is not enough.
        Fall{"PortabelDateiImGeschuetztenVerzeichnis",
             false,
             {.verzeichnisBeschreibbar = false, .danebenDa = true},
             false,
             kEigen,
             kDaneben},
        Fall{"PortabelSchreibgeschuetzteDatei",
             false,
             {.danebenDa = true, .danebenBeschreibbar = false},
             false,
             kEigen,
             kDaneben},
        Fall{"PortabelNichtsDanebenGeschuetzt",
             false,
             {.verzeichnisBeschreibbar = false},
             false,
             kEigen,
             kEigen},
        Fall{"PortabelEigeneDateiSchonDa",
             false,
             {.verzeichnisBeschreibbar = false, .danebenDa = true, .eigenDa = true},
             false,
             kEigen,
             kEigen},
        // A portable copy brings its own file; the system's is not its business.
        Fall{"PortabelOhneSystemvorlage",
             false,
             {.verzeichnisBeschreibbar = false, .systemDa = true},
             false,
             kEigen,
             kEigen},
        // Installed, even a writable directory (root in /usr/bin) is never
        // used, nor read: the administrator's file lies in $XDG_CONFIG_DIRS.
        Fall{"InstalliertNichtsVorgegeben", true, {.danebenDa = true}, false, kEigen, kEigen},
        Fall{"InstalliertVorlageInEtc", true, {.systemDa = true}, false, kEigen, kSystem},
        Fall{"InstalliertErstesVerzeichnisGilt",
             true,
             {.bankDa = true, .systemDa = true},
             false,
             kEigen,
             kBank},
        Fall{"InstalliertEigeneDateiSchonDa",
             true,
             {.eigenDa = true, .bankDa = true, .systemDa = true},
             false,
             kEigen,
             kEigen},
        Fall{"VorgabeInstalliert", true, {.danebenDa = true}, true, kVorgabe, kVorgabe},
        Fall{"VorgabePortabel", false, {.eigenDa = true}, true, kVorgabe, kVorgabe}),
    [](const auto& info) { return std::string(info.param.name); });

// The variables as a process would see them, with "" for one that is not set; an empty datei means
// that no place for a file of the user's own can be derived.
struct Basis {
    const char* name;
    const char* xdg;
    const char* home;
    const char* appData;
    fs::path datei;
};

void PrintTo(const Basis& b, std::ostream* os) {
    *os << b.name;
}

class AblageBasis : public ::testing::TestWithParam<Basis> {};

TEST_P(AblageBasis, FolgtDerUmgebung) {
    // Installed and with no file anywhere, so the fallback checked below comes from the missing
    // home alone and not from a file found beside the program.
    AblageUmgebung u = Umgebung(true, {});
    u.xdgConfigHome = GetParam().xdg;
    u.home = GetParam().home;
    u.appData = GetParam().appData;
    EXPECT_EQ(BenutzerDatei(u), GetParam().datei);
    // Without a home of its own even an installed program stays beside itself.
    if (GetParam().datei.empty()) {
        EXPECT_EQ(WaehleAblage(u).datei, kDaneben);
    }
}

#ifdef _WIN32
// A relative APPDATA counts as none, and the XDG and home values of the last row must have no
// effect on Windows.
const Basis kBasen[] = {
    {"AppData", "", "", "D:/Profile/bert", "D:/Profile/bert/Wechselwerk/Talvo.ini"},
    {"AppDataRelativ", "", "", "Profile/bert", ""},
    {"OhneAppData", "C:/xdg", "C:/home", "", ""},
};
#else
// XDG_CONFIG_HOME wins over the home directory, which gets .config appended; the last row shows
// that appData is ignored here.
const Basis kBasen[] = {
    {"XdgConfigHome", "/srv/konf", "/home/bert", "", "/srv/konf/Wechselwerk/Talvo.ini"},
    {"OhneXdg", "", "/home/bert", "", "/home/bert/.config/Wechselwerk/Talvo.ini"},
    // A relative XDG_CONFIG_HOME is to be ignored.
    {"XdgRelativ", "konf", "/home/bert", "", "/home/bert/.config/Wechselwerk/Talvo.ini"},
    {"OhneHeim", "", "", "C:/Users", ""},
};
#endif

INSTANTIATE_TEST_SUITE_P(Umgebung, AblageBasis, ::testing::ValuesIn(kBasen),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// The administrator's file stays known once the user's own exists: its
// source of the rates holds for everyone.
TEST(AblageVerwalter, BleibtBekanntNebenDerEigenenDatei) {
    // All four files exist, so reading takes kEigen while verwalter still has to name kBank, the
    // first of the two system directories.
    const Lage beide{.danebenDa = true, .eigenDa = true, .bankDa = true, .systemDa = true};
    EXPECT_EQ(WaehleAblage(Umgebung(true, beide)).verwalter, kBank);
    EXPECT_EQ(WaehleAblage(Umgebung(true, beide)).lesen, kEigen);
    EXPECT_EQ(WaehleAblage(Umgebung(true, Lage{.eigenDa = true})).verwalter, fs::path());
    // In a portable copy whose directory is locked, the file beside the program takes the
    // administrator's role, because the user cannot replace it.
    const Lage gesperrt{.verzeichnisBeschreibbar = false, .danebenDa = true, .eigenDa = true};
    EXPECT_EQ(WaehleAblage(Umgebung(false, gesperrt)).verwalter, kDaneben);
    // Portable and writable: the file beside the program is the user's own.
    EXPECT_EQ(WaehleAblage(Umgebung(false, Lage{.danebenDa = true})).verwalter, fs::path());
    // An explicitly given file stands alone: no administrator's file is reported, although beide
    // contains two.
    AblageUmgebung vorgabe = Umgebung(true, beide);
    vorgabe.vorgabe = kVorgabe;
    EXPECT_EQ(WaehleAblage(vorgabe).verwalter, fs::path());
}

TEST(XdgConfigDirs, AbsoluteEintraegeSonstEtcXdg) {
    using Liste = std::vector<fs::path>;
    // The fallback applies when no usable entry is left: variable unset, empty, separators alone,
    // or relative paths alone.
    const Liste etc{"/etc/xdg"};
    EXPECT_EQ(XdgConfigDirs(nullptr), etc);
    EXPECT_EQ(XdgConfigDirs(""), etc);
    EXPECT_EQ(XdgConfigDirs("::"), etc);
    EXPECT_EQ(XdgConfigDirs("relativ"), etc);
    EXPECT_EQ(XdgConfigDirs("/srv/bank:/etc/xdg"), (Liste{"/srv/bank", "/etc/xdg"}));
    // Empty and relative entries are dropped one by one, and the absolute ones keep their order.
    EXPECT_EQ(XdgConfigDirs(":relativ:/opt/a::/opt/b:"), (Liste{"/opt/a", "/opt/b"}));
}
#endif

TEST(FindeAblage, VorgabeGiltFuerLesenUndSchreiben) {
    // A relative path comes back as given, neither made absolute nor moved to the user's
    // directory.
    const Ablage a = FindeAblage(fs::path("andere.ini"));
    EXPECT_EQ(a.datei, "andere.ini");
    EXPECT_EQ(a.lesen, "andere.ini");
    EXPECT_FALSE(a.proBenutzer);
}

// The test programs lie in the writable build tree of a portable build.
TEST(FindeAblage, ImBuildBaumNebenDemProgramm) {
    const Ablage a = FindeAblage();
    EXPECT_EQ(a.datei, StandardPfad());
    EXPECT_FALSE(a.proBenutzer);
}

class AblageEinrichten : public test::TempVerzeichnis {
protected:
    // Builds an Ablage for a file of the user's own, two directory levels below the temporary one
    // and neither of them created yet. Without an argument, lesen equals datei, which means there
    // is no template to copy.
    Ablage Eigene(const fs::path& lesen = {}) const {
        const fs::path datei = Verzeichnis() / "konfig" / "Wechselwerk" / "Talvo.ini";
        return {datei, lesen.empty() ? datei : lesen, true, {}};
    }
};

TEST_F(AblageEinrichten, LegtVerzeichnisseAnAberKeineDatei) {
    const Ablage a = Eigene();
    RichteAblageEin(a);
    EXPECT_TRUE(fs::is_directory(a.datei.parent_path()));
    EXPECT_FALSE(fs::exists(a.datei));
#ifndef _WIN32
    // The directory must be closed to group and others from the start, whatever the umask of the
    // test run is.
    struct stat info {};
    ASSERT_EQ(::stat(a.datei.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
#endif
    RichteAblageEin(a);  // a second start finds it ready
}

TEST_F(AblageEinrichten, UebernimmtDieDateiNebenDemProgramm) {
    SchreibeBytes(Pfad(), "[Kurse]\r\nEins=1,5\r\n");
    // datei and lesen differ here, which is what makes RichteAblageEin copy. The copy is compared
    // byte for byte, CR LF included, and the source has to stay as it was.
    const Ablage a = Eigene(Pfad());
    RichteAblageEin(a);
    EXPECT_EQ(LiesBytes(a.datei), "[Kurse]\r\nEins=1,5\r\n");
    EXPECT_EQ(LiesBytes(Pfad()), "[Kurse]\r\nEins=1,5\r\n");

    // Another start or a second program got there first: its file stays.
    SchreibeBytes(a.datei, "[Ansicht]\r\nW=3\r\n");
    RichteAblageEin(a);
    EXPECT_EQ(LiesBytes(a.datei), "[Ansicht]\r\nW=3\r\n");
    // A single entry means that neither the copy nor the skipped second attempt left a temporary
    // file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(a.datei.parent_path()), {}), 1);
}

TEST_F(AblageEinrichten, NurFuerDieEigeneDatei) {
    // With proBenutzer false nothing may be created, not even the missing parent directory.
    const Ablage a{Pfad("neu") / "Talvo.ini", Pfad("neu") / "Talvo.ini", false, {}};
    RichteAblageEin(a);
    EXPECT_FALSE(fs::exists(Pfad("neu")));
}

TEST_F(AblageEinrichten, FremdesAnDerStelleDesVerzeichnisses) {
    const Ablage a = Eigene();
    // Creates just the upper level, so that a plain file can take the name the directory needs.
    fs::create_directories(a.datei.parent_path().parent_path());
    SchreibeBytes(a.datei.parent_path(), "keine Ablage");
    EXPECT_THROW(RichteAblageEin(a), AblageFehler);
}

#ifndef _WIN32
TEST_F(AblageEinrichten, FolgtKeinerVerknuepfung) {
    SchreibeBytes(Pfad(), "[Kurse]\r\nEins=1,5\r\n");
    const Ablage a = Eigene(Pfad());
    fs::create_directories(Pfad("fremd"));
    fs::create_directories(a.datei.parent_path().parent_path());
    // The link points to a directory that exists and is writable, so following it would succeed;
    // the empty target afterwards shows that the template was not copied through it.
    fs::create_directory_symlink(Pfad("fremd"), a.datei.parent_path());
    EXPECT_THROW(RichteAblageEin(a), AblageFehler);
    EXPECT_TRUE(fs::is_empty(Pfad("fremd")));
}

// A directory of the user's own that others may write is made private again:
// anyone could plant files or links in it. One only others may read stays.
TEST_F(AblageEinrichten, EigenesVerzeichnisDasAndereSchreibenDuerfen_WirdPrivat) {
    const Ablage a = Eigene();
    const fs::path verzeichnis = a.datei.parent_path();
    fs::create_directories(verzeichnis);
    // Pairs of mode before and mode expected after: 0730 lets the group write and 0703 all others,
    // and either is enough to end at 0700, while 0755 grants no foreign write access and is kept.
    for (const auto& [vorher, nachher] : {std::pair{0777u, 0700u}, std::pair{0730u, 0700u},
                                          std::pair{0703u, 0700u}, std::pair{0755u, 0755u}}) {
        // Set with chmod because the mode given when a directory is created is cut by the umask,
        // which would usually strip the write bits this test needs.
        ASSERT_EQ(::chmod(verzeichnis.c_str(), vorher), 0);
        RichteAblageEin(a);
        struct stat info {};
        ASSERT_EQ(::stat(verzeichnis.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, nachher) << std::oct << vorher;
    }
}

TEST_F(AblageEinrichten, NichtImVerzeichnisEinesAnderen) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a directory away";
    const Ablage a = Eigene();
    fs::create_directories(a.datei.parent_path());
    // Any id other than that of the running user serves the purpose; the call needs root, hence
    // the skip above.
    ASSERT_EQ(::chown(a.datei.parent_path().c_str(), 65534, 65534), 0);
    EXPECT_THROW(RichteAblageEin(a), AblageFehler);
}
#endif

}  // namespace
}  // namespace ww
