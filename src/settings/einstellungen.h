#pragma once
// The settings file "Talvo.ini": its keys, defaults and value forms, and the
// three operations that read or write it.
#include <array>
#include <filesystem>
#include <string>

#include "core/umrechnung.h"
#include "core/zahlen.h"

namespace ww {

inline constexpr const char* kEinstellungsDatei = "Talvo.ini";

// Every member starts at the default of its key.
struct Einstellungen {
    std::array<double, 3> kurse{1.1718, 0.707, 131.39};  // units per euro, slots 14..16
    std::array<std::string, 3> iso{"USD", "GBP", "JPY"};
    std::array<std::string, 3> namen{"US Dollar", "Britisches Pfund", "Japanischer Yen"};
    bool ontop = false;
    bool maximized = false;
    int w = 2;          // Eingabewaehrung
    int a = kEuroSlot;  // Ausgabewaehrung
};

// "Talvo.ini" in the directory of the running executable.
std::filesystem::path StandardPfad();

// Loads every key; anything missing or unreadable gives its default. Creates nothing.
Einstellungen Lade(const std::filesystem::path& datei, const Trennzeichen& t);

// Writes W, A, Maximized (in this order). Throws SchreibFehler.
void SpeichereAnsicht(const std::filesystem::path& datei, int w, int a, bool maximized,
                      const Trennzeichen& t);

// What the info dialog saves: the three rate texts as typed, codes, names, on-top.
struct FremdEingabe {
    std::array<std::string, 3> kursTexte;
    std::array<std::string, 3> iso;
    std::array<std::string, 3> namen;
    bool ontop = false;
};

// Checks all three rate texts first (KonvertierungsFehler naming the first bad
// one, nothing written), then writes the rates in their three forms, the
// upper-cased codes, the names and Ontop. Throws SchreibFehler.
void SpeichereFremd(const std::filesystem::path& datei, const FremdEingabe& eingabe,
                    const Trennzeichen& t);

}  // namespace ww
