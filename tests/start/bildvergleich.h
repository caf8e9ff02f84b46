// Two pictures of one drawing compared pixel by pixel, readably: on a
// difference both pictures and their difference are written to files that the
// message names.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <string>

namespace ww::test {

enum class Abweichung {
    Keine,
    // Text drawn at test time from the installed font, against a picture drawn
    // from another version of it: its rasteriser and hinting blend glyph edges
    // differently. Only such blends may differ, see bildvergleich.cpp.
    Schriftkanten,
};

::testing::AssertionResult GleichesBild(const QImage& erwartet, const QImage& ist,
                                        const std::string& name,
                                        Abweichung erlaubt = Abweichung::Keine);

}  // namespace ww::test
