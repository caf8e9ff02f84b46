// The addresses the transport takes, and those it refuses before any
// connection, without a server: nothing here reaches the network code.
#include <gtest/gtest.h>

#include "kurse/abruf_intern.h"
#include "testumgebung.h"

namespace ww::kurse {
namespace {

struct Gelesen {
    const char* text;
    const char* form;  // nullptr: refused
};

TEST(Adresse, LiestNurHttpsUndLoopbackHttp) {
    const Gelesen faelle[] = {
        {"https://Example.ORG/a/./b/../c?x=1#teil", "https://example.org/a/c?x=1"},
        {"HTTPS://kurse.example:443", "https://kurse.example/"},
        {"https://kurse.example?q", "https://kurse.example/?q"},
        {"https://kurse.example:8443/a/", "https://kurse.example:8443/a/"},
        {"https://[2001:DB8::1]/x", "https://[2001:db8::1]/x"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
        {"http://[::1]:81/x", "http://[::1]:81/x"},
        {"http://LocalHost/x", "http://localhost/x"},
        {"https://kurse.example/../../x", "https://kurse.example/x"},
        // No user name or password is ever sent, nor anything a parser could read otherwise.
        {"https://nutzer:geheim@kurse.example/", nullptr},
        {"https://kurse.example@127.0.0.1/", nullptr},
        {"https://kurse.example:0/", nullptr},
        {"https://kurse.example:65536/", nullptr},
        {"https://kurse.example:/", nullptr},
        {"https://kurse.example:8o/", nullptr},
        {"https:/kurse.example/", nullptr},
        {"https://kurse example/", nullptr},
        {"https://kurse.example/\n", nullptr},
        {"https://kurse.example\\@127.0.0.1/", nullptr},
        {"https://kurse.exämple/", nullptr},
        {"https://[fe80::1%25eth0]/", nullptr},
        {"https://[127.0.0.1]/", nullptr},
        {"https://-kurse.example/", nullptr},
        {"https:///x", nullptr},
        {"", nullptr},
        {"kurse.example/x", nullptr},
        {"ftp://127.0.0.1/x", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        // Plain http reaches this machine only.
        {"http://kurse.example/", nullptr},
        {"http://127.0.0.2/", nullptr},
        {"http://2130706433/", nullptr},
        {"http://localhost.kurse.example/", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        std::string fehler;
        const auto a = LiesAdresse(f.text, fehler);
        if (f.form) {
            ASSERT_TRUE(a.has_value()) << fehler;
            EXPECT_EQ(a->Text(), f.form);
        } else {
            EXPECT_FALSE(a.has_value()) << a->Text();
            EXPECT_EQ(fehler.rfind("Die Adresse ", 0), 0u) << fehler;
            EXPECT_NE(fehler.find(" wird nicht unterstützt"), std::string::npos) << fehler;
        }
    }
}

TEST(Adresse, UmleitungenRelativZurLetztenAdresse) {
    std::string fehler;
    const auto basis = LiesAdresse("https://kurse.example/a/b?q=1", fehler);
    ASSERT_TRUE(basis);
    const Gelesen faelle[] = {
        {"c", "https://kurse.example/a/c"},
        {"/c", "https://kurse.example/c"},
        {"../../../c", "https://kurse.example/c"},
        {"?z", "https://kurse.example/a/b?z"},
        {"", "https://kurse.example/a/b?q=1"},
        {"//andere.example/x", "https://andere.example/x"},
        {"https://andere.example:444", "https://andere.example:444/"},
        {"http://127.0.0.1/x", "http://127.0.0.1/x"},
        {"http://andere.example/x", nullptr},
        {"ftp://andere.example/x", nullptr},
        {"c d", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto a = Umleitungsziel(*basis, f.text, fehler);
        if (f.form) {
            ASSERT_TRUE(a.has_value()) << fehler;
            EXPECT_EQ(a->Text(), f.form);
        } else {
            EXPECT_FALSE(a.has_value());
        }
    }
}

// Refused before the platform's code is called: no name is looked up, no
// socket opened, and on Linux libcurl is not even loaded.
TEST(Adresse, AbgewiesenOhneJedeVerbindung) {
    const bool curlVorher = test::CurlGeladen();
    const std::size_t vorher = AnzahlAnfragen();
    const struct {
        const char* adresse;
        const char* fehler;
    } faelle[] = {
        {"ftp://127.0.0.1/kurse.xml",
         "Die Adresse ftp://127.0.0.1/kurse.xml wird nicht unterstützt"},
        {"file:///etc/passwd", "Die Adresse file:///etc/passwd wird nicht unterstützt"},
        {"http://kurse.example/kurse.xml",
         "Die Adresse http://kurse.example/kurse.xml wird nicht unterstützt (nur https)"},
        {"https://kurse.example/\x1b[2J",
         "Die Adresse https://kurse.example/?[2J wird nicht unterstützt"},
    };
    for (const auto& f : faelle) {
        const Antwort a = Hole(f.adresse);
        EXPECT_FALSE(a.ok);
        EXPECT_EQ(a.fehler, f.fehler);
    }
    EXPECT_EQ(AnzahlAnfragen(), vorher);
    if (!curlVorher) {
        EXPECT_FALSE(test::CurlGeladen());
    }
}

TEST(Adresse, MeldungKuerztUndZeigtNurDruckbares) {
    const std::string lang(300, 'a');
    EXPECT_EQ(FuerMeldung(lang), std::string(100, 'a') + "…");
    EXPECT_EQ(FuerMeldung("a\tb\xc3\xa4"), "a?b??");
}

}  // namespace
}  // namespace ww::kurse
