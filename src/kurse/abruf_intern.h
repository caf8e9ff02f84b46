#pragma once
// Between the shared part of the transport (abruf.cpp: addresses, redirects,
// messages) and each platform's single request (abruf_posix.cpp,
// abruf_windows.cpp). The tests reach the limits through this header.
#include <chrono>
#include <cstddef>
#include <string>

#include "kurse/abruf.h"
#include "kurse/adresse.h"

namespace ww::kurse {

using Uhr = std::chrono::steady_clock;

struct Grenzen {
    std::chrono::milliseconds gesamt{20000};     // the whole fetch, redirects included
    std::chrono::milliseconds verbinden{10000};  // until the connection (and TLS) stands
    // Slower than `mindestrate` bytes a second for this long ends the fetch.
    std::chrono::seconds stille{10};
    long mindestrate = 256;
    std::size_t maxBytes = kMaxAntwort;  // the body, after decompression
    std::size_t maxKopf = 16 * 1024;     // all header lines of one answer
    int maxUmleitungen = 3;
};

// One answer, without following a redirect.
struct Einzelantwort {
    std::string fehler;  // German; empty when an answer arrived
    long status = 0;
    std::string ort;  // the Location header, for a redirect
    std::string inhalt;
};

// The platform's request for one address already checked by LiesAdresse,
// ending by `bis` at the latest.
Einzelantwort HoleEinmal(const Adresse& adresse, const std::string& caDatei, const Grenzen& grenzen,
                         Uhr::time_point bis);

// Hole with other limits: for the tests, which cannot wait 20 s per case.
Antwort Hole(const std::string& adresse, const std::string& caDatei, const Grenzen& grenzen);

// How often HoleEinmal was called in this process: shows the tests that a
// refused address never reached the network code.
std::size_t AnzahlAnfragen();

// The messages both platforms give, by host ("Keine Verbindung zu …").
namespace meldung {
std::string KeineVerbindung(const Adresse& a);
std::string AntwortetNicht(const Adresse& a);
std::string ZuGross(const Adresse& a);
std::string Zertifikat(const Adresse& a);
std::string NichtSicher(const Adresse& a);
std::string Abgebrochen(const Adresse& a);
std::string Unlesbar(const Adresse& a);
std::string Sonstiges(const Adresse& a, const std::string& ursache);
}  // namespace meldung

// Counted by HoleEinmal of each platform.
void ZaehleAnfrage();

}  // namespace ww::kurse
