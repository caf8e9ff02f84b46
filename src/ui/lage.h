#pragma once
// Where a window may lie on the screen, in whatever pixels the caller counts.
#include <optional>

#include "ui/plan.h"

namespace ww {

struct Punkt {
    int x = 0, y = 0;
    bool operator==(const Punkt&) const = default;
};

// A window's frame: how far its outer rectangle reaches beyond the client
// area on each side.
struct Rand {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    bool operator==(const Rand&) const = default;
};

// The top-left corner that moves the outer rectangle `fenster` (title bar and
// frame included) the least so that it lies wholly within `flaeche`, the
// screen's available area. A window larger than the area keeps its top-left
// corner in it, so that the title bar can always be reached.
Punkt InFlaeche(const Rechteck& fenster, const Rechteck& flaeche);

// A rectangle of the size centred in `bezug`; the halving truncates toward zero.
Rechteck Mittig(int breite, int hoehe, const Rechteck& bezug);

// The info dialog's outer top-left corner: level with the main window's top
// unless it would then reach below the screen's bottom edge, and centred on
// the main window horizontally (the halving truncates toward zero). The
// dialog's room is the designed 417 (420 from the bottom) times `skala`
// hundredths.
Punkt InfoLage(const Rechteck& hauptfenster, int dialogBreite, int schirmHoehe, int skala = 100);

// The main window's outer rectangle: its client area `innenBreite` x
// `innenHoehe` (the plan's width and the height the view asks for) with the
// frame `rahmen` around it. At the first showing (no `bisher`) centred in the
// work area `flaeche`, so that the frame, not the client area, is in the
// middle; afterwards with its outer top-left corner where it was (`bisher`).
// Either way moved the least to lie within the work area.
Rechteck Fensterlage(const Rechteck& flaeche, int innenBreite, int innenHoehe, const Rand& rahmen,
                     std::optional<Punkt> bisher = std::nullopt);

// The info dialog's outer top-left corner for its outer size, by InfoLage and
// then kept within the work area.
Punkt Infoplatz(const Rechteck& hauptfenster, int dialogBreite, int dialogHoehe,
                const Rechteck& flaeche, int skala = 100);

}  // namespace ww
