/*
 * Computes window positions by pure integer arithmetic; Fensterlage and Infoplatz first choose a
 * wished place and then let InFlaeche pull it into the area.
 */
#include "ui/lage.h"

#include <algorithm>

namespace ww {

Punkt InFlaeche(const Rechteck& fenster, const Rechteck& flaeche) {
    auto achse = [](int pos, int laenge, int anfang, int flaechenLaenge) {
        // The maximum must come last: a window 1200 wide at 50 in an area from 0 to 1000 first
        // gets -200, then 0, so its start stays visible.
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
    // Multiplying before dividing keeps the fraction: at 125 this gives 521, whereas 125 / 100
    // alone would already be 1.
    const int raum = 417 * skala / 100;
    const int abstand = 420 * skala / 100;
    // With a bottom of 768 at scale 100, a top of 351 just fits and stays; 352 moves to 348.
    const int oben = schirmHoehe < hauptfenster.y + raum ? schirmHoehe - abstand : hauptfenster.y;
    const int links = hauptfenster.x + (hauptfenster.breite - dialogBreite) / 2;
    return {links, oben};
}

Rechteck Fensterlage(const Rechteck& flaeche, int innenBreite, int innenHoehe, const Rand& rahmen,
                     std::optional<Punkt> bisher) {
    const int breite = innenBreite + rahmen.links + rahmen.rechts;
    const int hoehe = innenHoehe + rahmen.oben + rahmen.unten;
    Rechteck aussen = Mittig(breite, hoehe, flaeche);
    if (bisher) aussen = {bisher->x, bisher->y, breite, hoehe};
    const Punkt p = InFlaeche(aussen, flaeche);
    return {p.x, p.y, breite, hoehe};
}

Punkt Infoplatz(const Rechteck& hauptfenster, int dialogBreite, int dialogHoehe,
                const Rechteck& flaeche, int skala) {
    // The bottom edge passed on is the work area's, not the screen's.
    const Punkt lage = InfoLage(hauptfenster, dialogBreite, flaeche.y + flaeche.hoehe, skala);
    return InFlaeche({lage.x, lage.y, dialogBreite, dialogHoehe}, flaeche);
}

}  // namespace ww
