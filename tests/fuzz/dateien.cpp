// The settings file's layer on a directory the input prepares: links at the
// file and at names a save might use, FIFOs, directories, leftovers, a file
// made read-only, a byte order mark, UTF-16, a file too large. Whatever is
// there, nothing outside the directory changes, nothing blocks (libFuzzer's
// timeout would tell), a load gives settings and a save either writes all its
// keys or raises the write error and leaves the file as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "hilfen.h"
#include "settings/dateisystem.h"
#include "settings/einstellungen.h"

namespace {

namespace fs = std::filesystem;
namespace fuzz = ww::fuzz;

const ww::Trennzeichen kDeutsch{",", "."};

// Names a save might use, or that look like them.
constexpr const char* kNamen[] = {
    "Talvo.ini.tmp",     "Talvo.ini.lock",   "Talvo.ini.0a1b2c3d.tmp", "Talvo.ini.zzzzzzzz.tmp",
    "sub/echt.ini.lock", "sub/echt.ini.tmp", "Talvo.ini.new",          "sub/echt.ini.01234567.tmp",
};

// Every entry below `wurzel`, not following links: its type, mode, and for a
// file its content, for a link where it points.
std::map<std::string, std::string> Bild(const fs::path& wurzel) {
    std::map<std::string, std::string> bild;
    std::error_code fehler;
    for (auto it = fs::recursive_directory_iterator(wurzel, fehler);
         !fehler && it != fs::recursive_directory_iterator(); it.increment(fehler)) {
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) < 0) continue;
        std::string text = std::to_string(info.st_mode) + ":";
        if (S_ISREG(info.st_mode)) text += fuzz::Inhalt(it->path()).value_or("?");
        if (S_ISLNK(info.st_mode)) text += fs::read_symlink(it->path(), fehler).string();
        bild[it->path().lexically_relative(wurzel).string()] = text;
    }
    return bild;
}

// What a save may change in the directory besides its target: leftovers of
// earlier saves and whatever is at the lock's name go.
bool DarfWeg(const std::string& name) {
    const fs::path p(name);
    const std::string datei = p.parent_path().empty() ? "Talvo.ini" : "echt.ini";
    const std::string n = p.filename().string();
    return n == datei + ".lock" || ww::dateisystem::IstTemporaerName(n, datei);
}

class Leser {
public:
    Leser(const std::uint8_t* daten, std::size_t groesse) : daten_(daten), rest_(groesse) {}
    bool Leer() const { return rest_ == 0; }
    std::uint8_t Byte() {
        if (rest_ == 0) return 0;
        --rest_;
        return *daten_++;
    }
    std::string Bytes(std::size_t n) {
        n = std::min(n, rest_);
        std::string s(reinterpret_cast<const char*>(daten_), n);
        daten_ += n;
        rest_ -= n;
        return s;
    }

private:
    const std::uint8_t* daten_;
    std::size_t rest_;
};

void Lege(const fs::path& innen, const fs::path& draussen, Leser& ein) {
    const fs::path datei = innen / "Talvo.ini";
    std::error_code egal;
    // `pfad` with nothing at it any more.
    const auto frei = [&](const fs::path& pfad) -> const fs::path& {
        fs::remove_all(pfad, egal);
        return pfad;
    };
    const std::uint8_t art = ein.Byte() % 15;
    const std::uint8_t arg = ein.Byte();
    const fs::path name = innen / kNamen[arg % std::size(kNamen)];
    switch (art) {
        case 0:
            fuzz::Schreibe(frei(datei), ein.Bytes(arg));
            break;
        case 1:
            fuzz::Schreibe(frei(datei), "\xEF\xBB\xBF[Ansicht]\r\nW=5\r\n");
            break;
        case 2:
            fuzz::Schreibe(frei(datei), std::string("\xFF\xFE[\0A\0]\0\r\0\n\0", 12));
            break;
        case 3:
            fuzz::Schreibe(innen / "sub" / "echt.ini", "[Ansicht]\r\nW=4\r\n");
            fs::create_symlink("sub/echt.ini", frei(datei), egal);
            break;
        case 4:
            fs::create_symlink("sub/fehlt.ini", frei(datei), egal);
            break;
        case 5:
            ::mkfifo(frei(datei).c_str(), 0666);
            break;
        case 6:
            fs::create_directory(frei(datei), egal);
            break;
        case 7:
            fs::create_symlink(draussen / (arg & 0x80   ? "geheim"
                                           : arg & 0x40 ? "fifo"
                                                        : "neu"),
                               frei(name), egal);
            break;
        case 8:
            fuzz::Schreibe(frei(name), "alt");
            break;
        case 9:
            ::mkfifo(frei(name).c_str(), 0666);
            break;
        case 10:
            fs::create_directory(frei(name), egal);
            break;
        case 11:
            ::chmod(datei.c_str(), arg & 0x80 ? 0444 : 0200);
            break;
        case 12:
            fs::create_symlink("Talvo.ini", frei(datei), egal);
            break;
        case 13:
            fuzz::Schreibe(frei(datei), std::string(ww::kMaxIniGroesse + 1, '\n'));
            break;
        default:
            fs::create_symlink(draussen / "fifo", frei(datei), egal);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const fs::path innen = fuzz::Arbeitsverzeichnis() / "innen";
    const fs::path draussen = fuzz::Arbeitsverzeichnis() / "draussen";
    std::error_code egal;
    fs::remove_all(innen, egal);
    fs::remove_all(draussen, egal);
    fs::create_directories(innen / "sub");
    fs::create_directories(draussen);
    fuzz::Schreibe(draussen / "geheim", "geheim\n");
    ::chmod((draussen / "geheim").c_str(), 0600);
    WW_PRUEFE(::mkfifo((draussen / "fifo").c_str(), 0600) == 0);

    Leser ein(daten, groesse);
    const std::uint8_t operation = ein.Byte() % 3;
    while (!ein.Leer()) Lege(innen, draussen, ein);

    const fs::path datei = innen / "Talvo.ini";
    const auto drausVorher = Bild(draussen);
    const auto vorher = Bild(innen);

    const ww::Einstellungen geladen = ww::Lade(datei, kDeutsch);
    WW_PRUEFE(ww::GueltigerSlot(geladen.w) && ww::GueltigerSlot(geladen.a));
    WW_PRUEFE(geladen.status != ww::Dateistatus::Gelesen || fs::is_regular_file(datei, egal));

    bool gespeichert = false;
    try {
        if (operation == 1) {
            ww::SpeichereAnsicht(datei, 7, 14, true, kDeutsch);
        } else if (operation == 2) {
            ww::SpeichereFremd(datei, {{"2", "3", "4"}, {"a", "b", "c"}, {"x", "y", "z"}, true},
                               kDeutsch);
        }
        gespeichert = operation != 0;
    } catch (const ww::SchreibFehler&) {
    }

    WW_PRUEFE(Bild(draussen) == drausVorher);
    const auto nachher = Bild(innen);
    if (gespeichert) {
        const ww::Einstellungen e = ww::Lade(datei, kDeutsch);
        WW_PRUEFE(e.status == ww::Dateistatus::Gelesen);
        if (operation == 1) WW_PRUEFE(e.w == 7 && e.a == 14 && e.maximized);
        if (operation == 2) WW_PRUEFE(e.kurse[2] == 4 && e.iso[0] == "A" && e.ontop);
    }
    // Each entry is as it was, or the save's target, or one that may go; and
    // no new entry is left but the target.
    const fs::path ziel = fs::is_symlink(datei, egal)
                              ? fs::path("sub") / fs::read_symlink(datei, egal).filename()
                              : fs::path("Talvo.ini");
    for (const auto& [name, bild] : vorher) {
        if ((gespeichert && name == ziel.string()) || DarfWeg(name)) continue;
        const auto jetzt = nachher.find(name);
        WW_PRUEFE(jetzt != nachher.end() && jetzt->second == bild);
    }
    for (const auto& [name, bild] : nachher) {
        WW_PRUEFE(vorher.count(name) == 1 || (gespeichert && name == ziel.string()));
    }
    return 0;
}
