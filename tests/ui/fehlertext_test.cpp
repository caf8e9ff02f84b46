#include "ui/fehlertext.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

struct TextFall {
    const char* meldung;
    const char* erwartet;
};

void PrintTo(const TextFall& f, std::ostream* os) {
    *os << '"' << f.meldung << '"';
}

class Schlusspunkt : public ::testing::TestWithParam<TextFall> {};

TEST_P(Schlusspunkt, PunktNurNachZeichenUeberDemPunkt) {
    EXPECT_EQ(MitSchlusspunkt(GetParam().meldung), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Meldungen, Schlusspunkt,
    ::testing::Values(TextFall{"Gleitkommadivision durch Null", "Gleitkommadivision durch Null."},
                      TextFall{"Wert 12", "Wert 12."},              // digit
                      TextFall{"nach C:/x.ini", "nach C:/x.ini."},  // letter after a point
                      TextFall{"Pfad/", "Pfad/."},                  // '/' is just above '.'
                      TextFall{"Schluss.", "Schluss."},             // the point itself
                      TextFall{"Strich -", "Strich -"},             // '-' is just below '.'
                      TextFall{"Klammer)", "Klammer)"},             // ')' lies below
                      TextFall{"Größe ä", "Größe ä."},              // two bytes
                      TextFall{"Preis €", "Preis €."},              // three bytes
                      TextFall{"Geld 💶", "Geld 💶."},                // four bytes
                      TextFall{"kaputt \xff", "kaputt \xff."},      // no UTF-8: above too
                      TextFall{"", ""}));

}  // namespace
}  // namespace ww
