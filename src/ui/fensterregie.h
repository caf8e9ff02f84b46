#pragma once
// Who decides where a window lies and whether it stays above the others: the
// program, as on X11 and Windows, or only the desktop, as on Wayland, where
// no program can place its windows or keep one on top. The front end reports
// which; the windows' behaviour follows from it here.
#include <string_view>

namespace ww {

enum class Fensterregie { Programm, Desktop };

// Whether the program itself keeps its window on top and places its windows.
constexpr bool RegiertSelbst(Fensterregie regie) {
    return regie == Fensterregie::Programm;
}

// The stay-on-top check box: its caption and what a screen reader adds.
struct ImmerObenBeschriftung {
    std::string_view text;
    std::string_view beschreibung;
};

ImmerObenBeschriftung ImmerObenTexte(Fensterregie regie);

}  // namespace ww
