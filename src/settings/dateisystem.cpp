// The parts of the settings' file system calls that do not depend on the
// platform; the rest is in dateisystem_windows.cpp and the *_posix.cpp files.
#include "settings/dateisystem.h"

#include <random>
#include <string_view>
#include <thread>
#include <utility>

#include "settings/dateisystem_intern.h"

namespace ww::dateisystem {

namespace {

constexpr std::string_view kTempEndung = ".tmp";
// Used for making names and for recognising them: with another length, temporaries left by earlier
// runs would no longer be matched.
constexpr std::size_t kZufallsZeichen = 8;

}  // namespace

namespace intern {

std::string NeuerTemporaerName(const std::string& datei) {
    static constexpr std::string_view kZeichen = "0123456789abcdefghijklmnopqrstuvwxyz";
    // One generator per thread, seeded at the thread's first call, so no lock is needed.
    thread_local std::mt19937_64 zufall = [] {
        std::random_device quelle;
        std::seed_seq saat{quelle(), quelle(), quelle(), quelle()};
        return std::mt19937_64(saat);
    }();
    std::string name = datei + '.';
    for (std::size_t i = 0; i < kZufallsZeichen; ++i) name += kZeichen[zufall() % kZeichen.size()];
    name += kTempEndung;
    return name;
}

std::string SperrName(const std::string& datei) {
    return datei + ".lock";
}

Gelesen AlsGelesen(Lesen lesen, std::string&& inhalt) {
    switch (lesen) {
        case Lesen::Ganz:
            return {Dateistatus::Gelesen, std::move(inhalt)};
        case Lesen::ZuGross:
            return {Dateistatus::ZuGross, {}};
        case Lesen::Fehler:
            break;
    }
    return {Dateistatus::Unlesbar, {}};
}

// The time is checked before the pause, so a caller may get one last try up to about 10 ms or
// slightly more after `frist`.
bool NochmalVersuchen(Uhr::time_point frist) {
    if (Uhr::now() >= frist) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return true;
}

}  // namespace intern

std::string Utf8(const std::filesystem::path& pfad) {
    // u8string() yields char8_t, which std::string does not accept directly; the bytes are copied
    // unchanged.
    const std::u8string text = pfad.u8string();
    return std::string(text.begin(), text.end());
}

bool IstTemporaerName(const std::string& name, const std::string& datei) {
    // Earlier versions wrote through one fixed temporary, "<datei>.tmp".
    if (name == datei + std::string(kTempEndung)) return true;
    const std::string_view n = name;
    // For a `datei` of 9 characters the name must have 9 + 1 + 8 + 4 = 22. Checking the length
    // first keeps the index and substr below in range.
    if (n.size() != datei.size() + 1 + kZufallsZeichen + kTempEndung.size() ||
        !n.starts_with(datei) || n[datei.size()] != '.' || !n.ends_with(kTempEndung)) {
        return false;
    }
    for (const char c : n.substr(datei.size() + 1, kZufallsZeichen)) {
        // Must match kZeichen in NeuerTemporaerName. "Backup01" has the right length but fails on
        // its capital B.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

}  // namespace ww::dateisystem
