#include "ui/menue.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

TEST(Menuezeilen, PlanEintraege_TextOderNameOderTrenner) {
    EXPECT_EQ(Zeile(kWaehrungsmenue[0]).text, "Euro");
    EXPECT_FALSE(Zeile(kWaehrungsmenue[0]).trenner);
    EXPECT_EQ(Zeile(kWeitereMenue[0]).text, "Slowen. Tolar");
    // A foreign currency has no text in the plan until its name is known.
    EXPECT_EQ(Zeile(kWaehrungsmenue[kErsterFremdeintrag]).text, "Fremd1");
    const Menuezeile trenner = Zeile(kWaehrungsmenue[kErsterFremdeintrag - 1]);
    EXPECT_TRUE(trenner.trenner);
    EXPECT_EQ(trenner.text, "");
}

TEST(Menuezeilen, FremdName_NurEinStrichIstTrenner) {
    EXPECT_TRUE(FremdZeile("-").trenner);
    EXPECT_EQ(FremdZeile("-").text, "");
    for (const char* name : {"--", " -", "-x", "", "Dollar"}) {
        const Menuezeile z = FremdZeile(name);
        EXPECT_FALSE(z.trenner) << name;
        EXPECT_EQ(z.text, name);
    }
}

TEST(Menuemarke, HakenUndHervorhebung_JeNachOrtDesEintrags) {
    constexpr std::array<bool, 3> keine{};
    struct Fall {
        int slot;
        std::array<bool, 3> trenner;
        Menuemarke marke;
    };
    const Fall faelle[] = {
        {kEuroSlot, keine, {kEuroSlot, false, 0, 1}},
        {2, keine, {2, false, 2, 3}},  // the mark, after Euro and the franc
        {13, keine, {13, false, 12, 13}},
        // Past the separator line, which the keys skip.
        {kErsterFremdSlot, keine, {kErsterFremdSlot, false, 14, 14}},
        {kErsterFremdSlot + 2, {true, false, false}, {kErsterFremdSlot + 2, false, 16, 15}},
        // A foreign currency that is a separator line now: checked, never highlighted.
        {kErsterFremdSlot + 1, {false, true, false}, {kErsterFremdSlot + 1, false, -1, 0}},
        // A further currency: the submenu's entry, the last line.
        {kErsterWeitererSlot, keine, {kErsterWeitererSlot, true, 17, 17}},
        {25, {true, true, true}, {25, true, 17, 14}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(MarkeFuer(f.slot, f.trenner), f.marke) << f.slot;
    }
}

}  // namespace
}  // namespace ww
