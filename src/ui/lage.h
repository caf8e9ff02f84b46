#pragma once
// Where a window may lie on the screen, in whatever pixels the caller counts.
#include "ui/plan.h"

namespace ww {

struct Punkt {
    int x = 0, y = 0;
    bool operator==(const Punkt&) const = default;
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

}  // namespace ww
