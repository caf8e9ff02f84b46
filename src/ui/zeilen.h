#pragma once
// The rows of the main window: which currency each row shows, what its three
// labels and its menu item are called, where it lies, and the name a screen
// reader speaks for its currency. The core knows the rows' order and slots;
// the names of the controls that show them are the windows' business.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/umrechnung.h"

namespace ww {

struct Fensterzeile {
    int slot;
    std::string_view nameLabel;
    std::string_view ergebnisLabel;
    std::string_view codeLabel;
    std::string_view menueEintrag;  // object name of the currency menu's item
    int y;
    bool band;  // a band shape lies behind the row
};
// Top to bottom: the thirteen fixed currencies in the order of
// kFesteWaehrungen, then the three foreign ones.
inline constexpr std::size_t kErsteFremdzeile = 13;
extern const std::array<Fensterzeile, 16> kFensterzeilen;

// The result label of the output currency, above the table.
inline constexpr std::string_view kAusgabeLabel = "lAusgabe";

// The label that shows the result at `index` of kErgebniszeilen.
std::string_view ErgebnisLabel(std::size_t index);

// Whether a double click on the result at `index` copies it: where its label's
// hint says so, that is on every result but the drachma's.
bool KopiertBeiDoppelklick(std::size_t index);

// What a screen reader says for a result: "Euro, 51,13 EUR", as a bare number
// says nothing about its currency. Empty while its currency has no name.
std::string ErgebnisSprechname(std::string_view name, std::string_view text, std::string_view code);

// The row of a slot, or null for a slot without a row of its own.
const Fensterzeile* ZeileDesSlots(int slot);

// The caption of a fixed or further currency (row caption), or null for a
// foreign or unknown slot.
const Waehrung* FesteWaehrung(int slot);

// The currency's name written out for a screen reader ("Deutsche Mark" where
// the row reads "Deut. Mark"); empty for a foreign or unknown slot.
std::string_view Sprechname(int slot);

// Any currency name as a screen reader should say it: a fixed or further
// currency's row or menu caption written out ("Span. Pesten" reads "Spanische
// Peseten"), any other name, such as a foreign one as loaded, as it is.
std::string Ausgeschrieben(std::string_view name);

}  // namespace ww
