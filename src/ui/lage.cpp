/*
 * Computes window positions from integer rectangles alone, without asking a window or the screen.
 */
#include "ui/lage.h"

#include <algorithm>

namespace ww {

Punkt InFlaeche(const Rechteck& fenster, const Rechteck& flaeche) {
    auto achse = [](int pos, int laenge, int anfang, int flaechenLaenge) {
        // The outer max wins when the window is too large: length 500 at 50 in an area from 0 to
        // 400 gives min(50, -100), then max(0, -100) = 0.
        return std::max(anfang, std::min(pos, anfang + flaechenLaenge - laenge));
    };
    return {achse(fenster.x, fenster.breite, flaeche.x, flaeche.breite),
            achse(fenster.y, fenster.hoehe, flaeche.y, flaeche.hoehe)};
}

Rechteck Mittig(int breite, int hoehe, const Rechteck& bezug) {
    return {bezug.x + (bezug.breite - breite) / 2, bezug.y + (bezug.hoehe - hoehe) / 2, breite,
            hoehe};
}

Punkt InfoLage(const Rechteck& hauptfenster, int dialogBreite, int schirmHoehe, int skala) {
    const int raum = 417 * skala / 100;
    const int abstand = 420 * skala / 100;
    // At skala 100 and a screen height of 600, a top of 183 stays, since 183 + 417 is just 600;
    // 184 gives 600 - 420 = 180.
    const int oben = schirmHoehe < hauptfenster.y + raum ? schirmHoehe - abstand : hauptfenster.y;
    const int links = hauptfenster.x + (hauptfenster.breite - dialogBreite) / 2;
    return {links, oben};
}

}  // namespace ww
