#pragma once
// The settings file "Talvo.ini": its keys, defaults and value forms, and the
// three operations that read or write it.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/fehler.h"
#include "core/umrechnung.h"
#include "core/zahlen.h"
#include "settings/ini.h"

namespace ww {

inline constexpr const char* kEinstellungsDatei = "Talvo.ini";

// One rate of a fetched list: its code, its text as the list writes it
// ("0.86135") and that text's value.
struct Listenkurs {
    std::string code;
    std::string text;
    double wert = 0;
};

// Every member starts at the default of its key.
struct Einstellungen {
    std::array<double, 3> kurse{1.1718, 0.707, 131.39};  // units per euro, slots 14..16
    std::array<std::string, 3> iso{"USD", "GBP", "JPY"};
    std::array<std::string, 3> namen{"US Dollar", "Britisches Pfund", "Japanischer Yen"};
    bool ontop = false;
    bool maximized = false;
    int w = 2;          // Eingabewaehrung
    int a = kEuroSlot;  // Ausgabewaehrung
    // The texts of rates that the file holds but that are no rates (zero,
    // negative, denormal, beyond a double): their defaults stand in `kurse`.
    std::array<std::optional<std::string>, 3> verworfeneKurse;
    // [Kursquelle], the last list fetched. listenText[i] is the list's text of
    // the rate of slot 14 + i while that rate is in use (the old key still
    // holds what the fetch saved there), else empty; kurse[i] is then its value.
    std::array<std::string, 3> listenText;
    std::string stand;                   // the list's date, JJJJ-MM-TT; empty: none
    std::optional<std::string> adresse;  // the source, where the file names one
    bool automatisch = false;            // fetch at start when a day old
    std::vector<Listenkurs> liste;       // every rate of that list
    // What the load found; every key but Gelesen leaves all the defaults.
    Dateistatus status = Dateistatus::Fehlt;
};

// "Talvo.ini" in the directory of the running executable.
std::filesystem::path StandardPfad();

// Loads every key from one reading of the file; anything missing or unreadable
// gives its default. Never blocks and creates nothing.
Einstellungen Lade(const std::filesystem::path& datei, const Trennzeichen& t);

// Writes W, A, Maximized (in this order) with one replacement of the file.
// Throws SchreibFehler; the file then stays as it was.
void SpeichereAnsicht(const std::filesystem::path& datei, int w, int a, bool maximized,
                      const Trennzeichen& t);

// What the info dialog saves: the three rate texts as typed, codes, names, on-top.
struct FremdEingabe {
    std::array<std::string, 3> kursTexte;
    std::array<std::string, 3> iso;
    std::array<std::string, 3> namen;
    bool ontop = false;
};

// A list fetched in the dialog, dated `stand` (JJJJ-MM-TT), that its OK saves
// with the rest.
struct Geholteliste {
    std::string stand;
    std::vector<Listenkurs> liste;
};

// A typed rate that is a number but no rate (zero, negative, a denormal):
// "'%s' ist kein gültiger Kurs (er muss größer als 0 sein)".
class KursFehler : public Fehler {
public:
    explicit KursFehler(const std::string& text);
};

// Checks all three rate texts first (KonvertierungsFehler naming the first one
// that is no number, KursFehler the first that is no rate, nothing written), then writes the rates
// in their three forms, the upper-cased codes, the names and Ontop with one replacement of the
// file. Throws SchreibFehler; the file then stays as it was.
// `unhaltbar` says what becomes of codes and names that the file's encoding
// cannot hold; with Unhaltbar::Fehler, NichtHaltbarFehler names them all.
// With `geholt`, that list is saved too, and each field that still shows its
// text for the field's code keeps that exact rate.
void SpeichereFremd(const std::filesystem::path& datei, const FremdEingabe& eingabe,
                    const Trennzeichen& t, Unhaltbar unhaltbar = Unhaltbar::Fragezeichen,
                    const Geholteliste* geholt = nullptr);

// What saving a fetched list did to the three foreign currencies.
struct Kursabgleich {
    struct Aenderung {
        std::size_t n;  // 0 to 2: slot 14 + n
        std::string code;
        double bisher;     // the rate in use before
        std::string text;  // the list's text of the new one
    };
    std::vector<Aenderung> geaendert;
    std::vector<std::string> fehlend;  // codes of the user's the list lacks; their rates stay
};

// Saves a list that was read strictly (codes of three capitals, rates as
// LiesDezimalkurs takes them, dated `stand`, JJJJ-MM-TT): each foreign
// currency whose code it holds gets that rate, in the old key in the form the
// info dialog's OK would store and as the exact text in [Kursquelle]; the
// whole list and its date are kept there too. One replacement of the file:
// throws SchreibFehler (or Fehler when the list is too long for its key), and
// then nothing has changed.
Kursabgleich SpeichereKursliste(const std::filesystem::path& datei, const std::string& stand,
                                const std::vector<Listenkurs>& liste, const Trennzeichen& t);

// The file's [Kursquelle] Adresse, if it names one.
std::optional<std::string> LadeKursadresse(const std::filesystem::path& datei);

}  // namespace ww
