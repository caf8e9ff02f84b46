/*
 * Runs a table of key presses through BefehlFuer and compares the command each one gives, or that
 * it gives none.
 */
#include "ui/tasten.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

TEST(Tasten, Belegung_JedeTasteIhrBefehl) {
    struct Fall {
        // Key, Ctrl, Shift, Alt in this order; what is left out counts as not pressed, so {"F4",
        // false, true} is Shift+F4. Modifiers must match exactly: F1 opens the info, Ctrl+F1 does
        // nothing.
        Tastendruck taste;
        std::optional<Befehl> befehl;
    };
    const Fall faelle[] = {
        {{"F1"}, Befehl::Info},
        {{"F2"}, Befehl::Groesse},
        {{"F5"}, Befehl::Kurse},
        {{"F4"}, Befehl::MenueEingabe},
        {{"F4", false, true}, Befehl::MenueAusgabe},
        {{"C", true}, Befehl::Kopieren},
        {{"V", true}, Befehl::Einfuegen},
        // Not the window's: the field or the system has them.
        {{"C"}, std::nullopt},
        {{"V", false, true}, std::nullopt},
        {{"C", true, true}, std::nullopt},
        {{"F4", false, false, true}, std::nullopt},  // Alt+F4 closes
        {{"F1", true}, std::nullopt},
        {{"F3"}, std::nullopt},
        {{"X", true}, std::nullopt},
        {{""}, std::nullopt},
        {{"", true}, std::nullopt},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(BefehlFuer(f.taste), f.befehl)
            << f.taste.taste << " strg " << f.taste.strg << " umschalt " << f.taste.umschalt
            << " alt " << f.taste.alt;
    }
}

}  // namespace
}  // namespace ww
