/*
 * Turns the plan's menu entries into display lines and works out which line is marked when the
 * menu opens.
 */
#include "ui/menue.h"

namespace ww {

Menuezeile Zeile(const Menueeintrag& e) {
    if (e.slot == 0) return {std::string(), true};
    return {std::string(e.text.empty() ? e.name : e.text), false};
}

Menuezeile FremdZeile(std::string_view name) {
    if (name == "-") return {std::string(), true};
    return {std::string(name), false};
}

Menuemarke MarkeFuer(int slot, const std::array<bool, 3>& fremdTrenner) {
    Menuemarke m;
    m.haken = slot;
    for (const Menueeintrag& e : kWeitereMenue) m.imUntermenue = m.imUntermenue || e.slot == slot;
    const auto trenner = [&fremdTrenner](const Menueeintrag& e) {
        // Foreign entries become separators at run time, so the plan's entry cannot tell; the
        // caller's flags decide.
        if (e.slot >= kErsterFremdSlot && e.slot < kErsterWeitererSlot) {
            return fremdTrenner[static_cast<std::size_t>(e.slot - kErsterFremdSlot)];
        }
        return Zeile(e).trenner;
    };
    int schritte = 0;
    for (std::size_t i = 0; i < kWaehrungsmenue.size(); ++i) {
        const Menueeintrag& e = kWaehrungsmenue[i];
        // Separators use up an index but no key step: with no foreign separators, slot 14 has
        // index 14 and 14 steps.
        if (trenner(e)) continue;
        ++schritte;
        if (!m.imUntermenue && e.slot == slot) {
            m.zeile = static_cast<int>(i);
            m.schritte = schritte;
            return m;
        }
    }
    // The submenu's entry follows the last line. A slot found nowhere keeps -1 and 0.
    if (m.imUntermenue) {
        m.zeile = static_cast<int>(kWaehrungsmenue.size());
        m.schritte = schritte + 1;
    }
    return m;
}

}  // namespace ww
