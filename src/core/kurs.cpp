#include "core/kurs.h"

#include "core/zahlen.h"

namespace ww {

bool LiesDezimalkurs(std::string_view text, double& kurs) {
    int ziffern = 0;      // digits in all
    int signifikant = 0;  // from the first one that is not zero
    bool punkt = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            // Only one, and with digits on both sides.
            if (punkt || i == 0 || i + 1 == text.size()) return false;
            punkt = true;
        } else if (c >= '0' && c <= '9') {
            ++ziffern;
            if (signifikant > 0 || c != '0') ++signifikant;
        } else {
            return false;
        }
    }
    if (ziffern == 0 || signifikant == 0 || signifikant > 10) return false;
    long double wert = 0;
    if (!TryParseZahl(text, Trennzeichen{".", ""}, wert)) return false;
    if (PruefeKurs(wert) != Kursmangel::Keiner) return false;
    kurs = static_cast<double>(wert);
    return true;
}

}  // namespace ww
