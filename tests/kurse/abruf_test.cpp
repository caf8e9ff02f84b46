// The transport against the web servers of abruf_server.py on 127.0.0.1, with
// short limits so that a stalled server costs about two seconds; every case
// runs at once on a thread of its own, as the windows call Hole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "kurse/abruf_intern.h"
#include "testumgebung.h"

namespace ww::kurse {
namespace {

using namespace std::chrono_literals;

std::string Port(const char* name) {
    const char* wert = std::getenv(name);
    if (!wert) throw std::runtime_error(std::string(name) + " fehlt: über abruf_server.py starten");
    return wert;
}

std::string Http(const std::string& pfad) {
    return "http://127.0.0.1:" + Port("WW_TEST_HTTP") + pfad;
}
std::string Https(const std::string& pfad) {
    return "https://localhost:" + Port("WW_TEST_HTTPS") + pfad;
}

Grenzen Kurz() {
    Grenzen g;
    g.gesamt = 2000ms;
    g.verbinden = 1000ms;
    g.stille = 1s;
    return g;
}

class Umgebung : public ::testing::Environment {
public:
    void SetUp() override { test::VertraueTestCa(); }
    void TearDown() override { test::MisstraueTestCa(); }
};
const auto* const umgebung = ::testing::AddGlobalTestEnvironment(new Umgebung);

struct Fall {
    std::string name;
    std::string adresse;
    std::string fehler;  // empty: the body must arrive
    std::string inhalt = "<kurse>gut</kurse>\n";
    std::string ca = test::TestCa();
    // What Wine's WinHTTP says instead, where it differs from Windows'.
    std::string unterWine = {};
};

// Runs all at once and checks each; the process's peak memory may grow by
// far less than one unbounded answer would take.
void Pruefe(const std::vector<Fall>& faelle, bool speicherPruefen = true) {
    const std::size_t vorher = test::Spitzenspeicher();
    std::vector<std::future<Antwort>> laeufe;
    for (const auto& f : faelle) {
        laeufe.push_back(
            std::async(std::launch::async, [&f] { return Hole(f.adresse, f.ca, Kurz()); }));
    }
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const Fall& f = faelle[i];
        const Antwort a = laeufe[i].get();
        SCOPED_TRACE(f.name + ": " + f.adresse);
        if (f.fehler.empty()) {
            EXPECT_TRUE(a.ok) << a.fehler;
            EXPECT_EQ(a.inhalt, f.inhalt);
            EXPECT_EQ(a.fehler, "");
        } else {
            EXPECT_FALSE(a.ok);
            EXPECT_EQ(a.fehler, test::UnterWine() && !f.unterWine.empty() ? f.unterWine : f.fehler);
            EXPECT_EQ(a.inhalt, "");
        }
    }
    if (speicherPruefen) {
        EXPECT_LT(test::Spitzenspeicher() - vorher, std::size_t(64) << 20);
    }
}

TEST(Abruf, GuteAntworten) {
    std::vector<Fall> faelle = {
        {"http", Http("/gut"), ""},
        {"https", Https("/gut"), ""},
        {"drei Umleitungen", Https("/weiter/3"), ""},
        {"relative Umleitung", Https("/relativ/a"), ""},
        {"genau die Grenze", Http("/groesse/" + std::to_string(kMaxAntwort)), "",
         std::string(kMaxAntwort, 'k')},
        {"Grenze ohne Länge", Http("/groesse-ohne-laenge/" + std::to_string(kMaxAntwort)), "",
         std::string(kMaxAntwort, 'k')},
    };
    if (!test::TestCa().empty()) {
        // Wine's WinHTTP matches no certificate to an IP address.
        faelle.push_back(
            {"https an 127.0.0.1", "https://127.0.0.1:" + Port("WW_TEST_HTTPS") + "/gut", ""});
    }
    Pruefe(faelle);
}

TEST(Abruf, Fehler_JederMitGrundAufDeutsch) {
    const std::string kZuGross = "Die Antwort von 127.0.0.1 ist zu groß";
    std::vector<Fall> faelle = {
        {"abgewiesen", "http://127.0.0.1:" + Port("WW_TEST_FREI") + "/gut",
         "Keine Verbindung zu 127.0.0.1"},
        {"schweigt", Http("/still"), "127.0.0.1 antwortet nicht"},
        {"Kopf ein Byte je Sekunde", Http("/langsam-kopf"), "127.0.0.1 antwortet nicht"},
        {"Inhalt ein Byte je Sekunde", Http("/langsam-inhalt"), "127.0.0.1 antwortet nicht"},
        {"über https schweigend", Https("/still"), "localhost antwortet nicht"},
        {"ohne TLS-Handschlag", "https://localhost:" + Port("WW_TEST_STUMM") + "/gut",
         "localhost antwortet nicht"},
        {"404", Http("/status/404"), "127.0.0.1 meldet Fehler 404"},
        {"500", Https("/status/500"), "localhost meldet Fehler 500"},
        {"Schleife", Https("/schleife"), "localhost leitet zu oft weiter"},
        {"vier Umleitungen", Https("/weiter/4"), "localhost leitet zu oft weiter"},
        {"https nach http", Https("/nach-http"),
         "localhost leitet auf eine unverschlüsselte Adresse weiter"},
        {"nach ftp", Https("/nach-ftp"), "Die Adresse ftp://127.0.0.1/gut wird nicht unterstützt"},
        {"http nach außen", Http("/nach-aussen"),
         "Die Adresse http://kurse.example/gut wird nicht unterstützt (nur https)"},
        {"ein Byte zu viel", Http("/groesse/" + std::to_string(kMaxAntwort + 1)), kZuGross},
        {"ein Byte zu viel ohne Länge",
         Http("/groesse-ohne-laenge/" + std::to_string(kMaxAntwort + 1)), kZuGross},
        {"endlos", Http("/endlos"), kZuGross},
        // 10 KiB that unpack to 10 MiB; not asked for, it is not unpacked.
        {"gzip-Bombe", Http("/bombe"),
         test::kNimmtKomprimiert ? kZuGross : "Die Antwort von 127.0.0.1 ist nicht lesbar"},
        // Wine reports a failed handshake without the certificate's reason.
        {"fremdes Zertifikat", "https://localhost:" + Port("WW_TEST_FREMD") + "/gut",
         "Das Zertifikat von localhost ist nicht vertrauenswürdig", "", test::TestCa(),
         "Keine sichere Verbindung zu localhost möglich"},
    };
    if (!test::TestCa().empty()) {
        // The system's store alone does not know the test authority.
        faelle.push_back({"ohne Test-CA", Https("/gut"),
                          "Das Zertifikat von localhost ist nicht vertrauenswürdig", "", ""});
    }
    Pruefe(faelle);
}

// Endless header lines: libcurl's callback and Windows' WinHTTP stop at the
// header limit; Wine's WinHTTP keeps every line in memory until the time limit.
TEST(Abruf, EndloserKopf) {
    Pruefe({{"Kopf endlos", Http("/kopf-endlos"),
             test::kNimmtKomprimiert ? "Die Antwort von 127.0.0.1 ist zu groß"
                                     : "Die Antwort von 127.0.0.1 ist nicht lesbar",
             "", test::TestCa(), "127.0.0.1 antwortet nicht"}},
           !test::UnterWine());
}

// A proxy of the environment (here one that refuses every connection) is
// never asked for this machine's own addresses.
TEST(Abruf, LoopbackNieUeberDenProxy) {
    if (!test::SetzeUmgebungsproxy("http://127.0.0.1:" + Port("WW_TEST_FREI"))) {
        GTEST_SKIP() << "the proxy does not come from the environment here";
    }
    const Antwort http = Hole(Http("/gut"), test::TestCa(), Kurz());
    const Antwort https = Hole(Https("/gut"), test::TestCa(), Kurz());
    test::SetzeUmgebungsproxy("");
    EXPECT_TRUE(http.ok) << http.fehler;
    EXPECT_TRUE(https.ok) << https.fehler;
}

// Says who asks and nothing else about the user.
TEST(Abruf, SendetNurDasNoetige) {
    const Antwort a = Hole(Http("/kopf"), test::TestCa(), Kurz());
    ASSERT_TRUE(a.ok) << a.fehler;
    EXPECT_NE(a.inhalt.find("User-Agent: Wechselwerk/" WW_VERSION "\n"), std::string::npos)
        << a.inhalt;
    std::vector<std::string> namen;
    for (std::size_t beginn = 0; beginn < a.inhalt.size();) {
        const std::size_t ende = a.inhalt.find('\n', beginn);
        const std::string zeile = a.inhalt.substr(beginn, ende - beginn);
        if (!zeile.empty()) namen.push_back(zeile.substr(0, zeile.find(':')));
        beginn = ende == std::string::npos ? a.inhalt.size() : ende + 1;
    }
    for (const auto& name : namen) {
        EXPECT_TRUE(name == "Host" || name == "User-Agent" || name == "Accept" ||
                    name == "Accept-Encoding" || name == "Connection" || name == "Cache-Control")
            << name;
    }
}

}  // namespace
}  // namespace ww::kurse
