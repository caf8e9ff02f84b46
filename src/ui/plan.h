#pragma once
// The plan of the windows as data: every control's name, kind, place, font,
// text, hints and accessible texts, the currency menu, the keys and the texts
// a screen reader is given. Each front end builds its widgets from it.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/zeilen.h"

namespace ww {

struct Rechteck {
    int x = 0, y = 0, breite = 0, hoehe = 0;
};

struct Schriftplan {
    std::string_view familie;
    int pixel = 0;
    bool fett = false;
    bool unterstrichen = false;
};

struct Farbe {
    std::uint8_t rot = 0, gruen = 0, blau = 0;
    bool operator==(const Farbe&) const = default;
};

enum class Elementart {
    Bild,            // a picture, also a clickable one
    Betragsfeld,     // the amount field
    FlacherKnopf,    // flat button with a caption or a picture
    Anker,           // an invisible push button the currency menu opens at
    Label,           // text
    Ergebnis,        // a result label
    Linie,           // sunken separator line
    Band,            // band shape behind a row
    Kontrollkasten,  // check box
    Textfeld,        // plain text field
    Link,            // label that opens an address
    Panel,           // raised panel
};

// How a label that sizes itself to its text keeps its place.
enum class Groessenregel { Fest, LinksFest, RechtsFest };

enum class Bildinhalt { Keins, Logo, Banner, DreieckUnten, DreieckRechts, Info };

struct Element {
    std::string_view name;
    Elementart art;
    Rechteck lage;
    Schriftplan schrift{};  // familie empty: the window's font
    std::string_view text{};
    std::string_view hinweis{};  // tool tip
    std::string_view zugName{};  // accessible name
    std::string_view zugBeschreibung{};
    Groessenregel groesse = Groessenregel::Fest;
    Bildinhalt bild = Bildinhalt::Keins;
    bool sichtbar = true;
    int maxLaenge = 0;                 // text fields; 0 for none
    std::optional<Farbe> textfarbe{};  // none: the window's
};

struct Fensterplan {
    std::string_view name;
    int breite, hoehe;  // client area as designed
    Schriftplan schrift;
    Farbe entwurfsfarbe;  // designed background, replaced when shown
    std::string_view entwurfstitel;
    std::span<const Element> elemente;
    std::span<const std::string_view> tabFolge;  // focus order by name
};

inline constexpr Farbe kFensterhintergrund{230, 230, 230};
inline constexpr Farbe kBandfarbe{192, 192, 192};
inline constexpr std::string_view kFenstertitel = "Brennholtbank";
inline constexpr std::string_view kAnwendungstitel = "Wechselwerk";

extern const Fensterplan kHauptfensterPlan;
extern const Fensterplan kInfoPlan;
extern const Fensterplan kSplashPlan;

// The element of that name; throws std::out_of_range for an unknown one.
const Element& PlanElement(const Fensterplan& plan, std::string_view name);

// Main window: outer heights of the compact and the expanded window; above
// kGrenzhoehe it counts as expanded. The client area is kRahmenhoehe less.
inline constexpr int kKompakthoehe = 105;
inline constexpr int kErweitertHoehe = 383;
inline constexpr int kGrenzhoehe = 360;
inline constexpr int kRahmenhoehe = 28;

// The three controls of a result row (name, result, code) and its band, if any.
struct Zeilenplan {
    Element name;
    Element ergebnis;
    Element code;
};
Zeilenplan ZeilenElemente(std::size_t zeile, std::string_view name, std::string_view code);
inline constexpr Rechteck BandLage(int y) {
    return {8, y, 305, 17};
}

// The info dialog's three rows of name, code and rate fields.
inline constexpr std::array<int, 3> kInfoZeilenY{38, 64, 90};
struct Infozeilenplan {
    Element name;
    Element code;
    Element kurs;
};
Infozeilenplan InfoZeilenElemente(std::size_t n);

// The currency menu: the fixed currencies in the rows' order, a separator, the
// three foreign ones, and a submenu with the further euro currencies.
struct Menueeintrag {
    std::string_view name;
    std::string_view text;  // empty for a foreign currency: its name is set later
    int slot;               // 0 for the separator
};
inline constexpr std::string_view kMenuename = "PopupMenu1";
inline constexpr std::string_view kTrennername = "trenner";
inline constexpr std::string_view kUntermenuename = "Weitere";
inline constexpr std::string_view kUntermenuetext = "Weitere Euro-Währungen";
inline constexpr std::string_view kUntermenueZugName = "Weitere Euro-Währungen, Untermenü";
extern const std::array<Menueeintrag, 17> kWaehrungsmenue;
extern const std::array<Menueeintrag, 9> kWeitereMenue;
inline constexpr std::size_t kErsterFremdeintrag = 14;  // index of Fremd1, after the separator

// The window's commands and the keys that give them, whatever has the focus.
enum class Befehl { Info, Groesse, MenueEingabe, MenueAusgabe, Kopieren, Einfuegen, Kurse };
struct Tastenbelegung {
    std::string_view taste;  // portable text form: "F4", "Shift+F4", "Ctrl+C"
    Befehl befehl;
};
extern const std::array<Tastenbelegung, 7> kHauptfensterTasten;
// In the info dialog Enter is the OK from wherever the focus is, Esc closes
// without saving; the text fields read the other keys.
inline constexpr std::string_view kInfoOkTaste = "Return";
inline constexpr std::string_view kInfoSchliessenTaste = "Esc";
// The dialog's "Kurse holen": by F5, as in the main window, or by its access key.
inline constexpr std::string_view kInfoKurseTaste = "F5";
inline constexpr std::string_view kInfoKurseKuerzel = "Alt+K";

// What a screen reader is told, with "%1" and "%2" filled in.
struct Ansagetexte {
    std::string_view start;     // when shown; "%1", "%2": input and output currency
    std::string_view ergebnis;  // "%1": the output result, "%2": its currency
    std::string_view kopiert;   // "%1": the copied text
    std::string_view gross;     // after F2 to the expanded window
    std::string_view klein;     // after F2 to the compact window
    std::string_view wahl;      // "%1": the chosen button's name, "%2": the new result
};
extern const Ansagetexte kAnsagen;
std::string MitEinsatz(std::string_view muster, std::string_view einsatz,
                       std::string_view zweiter = {});

// The bank's site with and without the scheme (build-time constant), and the
// logo's hint and accessible description, which names the address.
std::string_view BankUrl();
std::string AdresseOhneSchema();
std::string LogoHinweis();
// A result's tool tip before it names its rate.
std::string_view ErgebnisHinweis();

}  // namespace ww
