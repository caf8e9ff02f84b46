// Which key gives which of the main window's commands, free of any toolkit:
// each front end describes the pressed key, the layer matches it.
#pragma once

#include <optional>
#include <string>

#include "ui/plan.h"

namespace ww {

// A pressed key as both windows describe it: "F1" to "F12", or a capital
// letter "A" to "Z"; any other key has an empty name.
struct Tastendruck {
    std::string taste;
    bool strg = false;
    bool umschalt = false;
    bool alt = false;  // also any other modifier the plan's keys never use
};

// The command the key gives, whatever has the focus in the window. Alt with
// anything is the system's; a letter is the window's only with Ctrl, so
// that typed letters go on to the field.
std::optional<Befehl> BefehlFuer(const Tastendruck& t);

}  // namespace ww
