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

}  // namespace
}  // namespace ww
