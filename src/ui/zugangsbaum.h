#pragma once
// What a screen reader meets of a window, decided once for every front end:
// which controls of the plan are in the tree at all, and which of them are
// there but not showing.
#include <string_view>

#include "ui/plan.h"

namespace ww {

// Lines, bands, the menu's anchors and controls never shown are decoration;
// so is a label or link with neither a text nor a name of its own, such as
// the info dialog's emptied firm and mail labels.
bool ImZugangsbaum(Elementart art, bool sichtbar, std::string_view text, std::string_view zugName);

// A control wholly outside its window's client area of `breite` x `hoehe`,
// as the rows of the compact main window, stays in the tree but is
// invisible and offscreen.
bool AusserhalbDesFensters(const Rechteck& lage, int breite, int hoehe);

// The announcement object's name in the tree; its child carries the last
// text a screen reader was given.
inline constexpr std::string_view kAnsageleisteName = "Ansagen";

}  // namespace ww
