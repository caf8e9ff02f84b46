#pragma once
// The amount field's own rules, as a plain state machine: a typed character
// and the field's text, cursor and selection in, what happens out. Positions
// count characters (code points), not bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/zahlen.h"

namespace ww {

inline constexpr std::size_t kMaxBetragslaenge = 12;

struct Feldzustand {
    std::string text;        // UTF-8
    std::size_t anfang = 0;  // cursor, or the start of the selection
    std::size_t laenge = 0;  // characters selected
};

enum class Tastenwirkung {
    Nichts,        // dropped, silently
    Einfuegen,     // the character goes in place of the selection
    Rueckschritt,  // delete before the cursor, or the selection
    Piepen,        // refused with a beep
};

constexpr char32_t kRueckschritt = 8;
constexpr char32_t kWagenruecklauf = 13;

// What a typed character does after all stages.
struct Tastenergebnis {
    Tastenwirkung wirkung;
    char32_t zeichen;  // the character, after "." or "," became the decimal separator
};

// Stage (a): "." and "," become the decimal separator unless they group thousands.
char32_t AlsDezimalzeichen(char32_t zeichen, const Trennzeichen& t);

// Stage (c), after the owner's filter: what the field does with the character.
// Enter and the other control characters never reach the text; a printable
// character is refused with a beep when the text would then have more than two
// decimals, anything but digits, the decimal separator, "+", "-", "E" or "e",
// would not be a number once its thousands separators are gone, or would be
// negative. A text at its twelve characters takes nothing more, silently.
Tastenwirkung FeldTaste(char32_t zeichen, const Feldzustand& feld, const Trennzeichen& t);

// Stages (a) and (c), for a field without an owner whose filter comes between.
Tastenergebnis FeldTasteOhneFilter(char32_t zeichen, const Feldzustand& feld,
                                   const Trennzeichen& t);

// The text after a Tastenwirkung::Einfuegen or Rueckschritt.
Feldzustand NachTaste(Tastenwirkung wirkung, char32_t zeichen, const Feldzustand& feld);

// What the amount field shows: while it has the focus the raw text the user
// types, at most kMaxBetragslaenge characters; without it the grouped
// two-decimal display, right-aligned, with no limit (it may be longer).
struct Feldbild {
    std::string text;
    bool gruppiert = false;
    std::optional<std::size_t> grenze;  // none: no limit
};

// Where the focus went when the amount field lost it, as the front end sees it.
enum class Fokusziel {
    Fenster,         // another control of the same window: Tab, a click
    Menue,           // a menu took the input; the window keeps its focus
    AnderesFenster,  // another window, the program's own dialog or another program's
};

// Which of the two pictures the field shows, and the raw text behind the
// grouped one. The front end reports the focus and the program's texts and
// carries out the Feldbild it gets back; while the raw text shows, it is the
// field's own text.
class Feldanzeige {
public:
    explicit Feldanzeige(bool gruppiert = true) : gruppiert_(gruppiert) {}

    bool Gruppiert() const { return gruppiert_; }
    // The raw text, given the text the field holds now.
    std::string Roh(std::string_view feldtext) const;

    // The raw picture, when the grouped one shows.
    std::optional<Feldbild> ZeigeRoh();
    // The grouped picture of the field's raw text, when the raw one shows.
    std::optional<Feldbild> ZeigeGruppiert(std::string_view feldtext, const Trennzeichen& t);
    // The field gets the focus: the raw picture, when the grouped one shows.
    std::optional<Feldbild> FokusErhalten() { return ZeigeRoh(); }
    // The field lost the focus: grouped only when the focus stays in the
    // window, so that the field is as it was when a menu closes or the user
    // comes back from another window.
    std::optional<Feldbild> FokusVerloren(Fokusziel ziel, std::string_view feldtext,
                                          const Trennzeichen& t);
    // The program sets the raw text: the text the field then holds, or none
    // when it is the raw text already.
    std::optional<std::string> SetzeRoh(std::string_view roh, std::string_view feldtext,
                                        const Trennzeichen& t);
    // Other separators: the grouped display again, none while the raw text shows.
    std::optional<std::string> Neugruppiert(const Trennzeichen& t) const;

private:
    bool gruppiert_;
    std::string roh_;  // while grouped
};

// The number of characters in a UTF-8 text, and a character as UTF-8.
std::size_t Zeichenzahl(std::string_view text);
std::string Utf8(char32_t zeichen);

}  // namespace ww
