#include "ui/zugangsbaum.h"

namespace ww {

bool ImZugangsbaum(Elementart art, bool sichtbar, std::string_view text, std::string_view zugName) {
    if (!sichtbar) return false;
    switch (art) {
        case Elementart::Linie:
        case Elementart::Band:
        case Elementart::Anker:
            return false;
        case Elementart::Label:
        case Elementart::Link:
            return !text.empty() || !zugName.empty();
        default:
            return true;
    }
}

bool AusserhalbDesFensters(const Rechteck& lage, int breite, int hoehe) {
    // An empty control, as the announcement object, is not cut off by the
    // window: it has nothing to show anywhere.
    if (lage.breite <= 0 || lage.hoehe <= 0) return false;
    return lage.x + lage.breite <= 0 || lage.y + lage.hoehe <= 0 || lage.x >= breite ||
           lage.y >= hoehe;
}

}  // namespace ww
