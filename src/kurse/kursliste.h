#pragma once
// The daily list of the euro's reference rates as the central bank publishes
// it, read strictly: a document that is not exactly such a list is refused
// whole, with the reason, and nothing of it is used.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww::kurse {

// A daily list has about 30 currencies in under 2 KB; no larger one is read.
inline constexpr std::size_t kMaxKursliste = 64 * 1024;

struct Kurs {
    std::string code;  // three letters A to Z
    std::string text;  // the rate as the list writes it ("1.0412"), units per euro
    double wert = 0;   // that text read exactly, a normal positive double
};

struct Kursliste {
    std::chrono::sys_days stand{};  // the list's date
    std::vector<Kurs> kurse;        // in the list's order, no code twice, never empty
};

struct Gelesen {
    bool ok = false;
    Kursliste liste;     // with ok
    std::string fehler;  // German, without ok: why it is no rate list
};

// `heute` is the reader's day: a list dated after the following day is refused.
//
// Accepted is well-formed XML 1.0 in UTF-8 (an optional byte order mark, an
// optional declaration with version 1.0 and, if any, encoding UTF-8), with
// namespaces, whose root is Envelope in the gesmes namespace and that holds
// Cube / Cube time='JJJJ-MM-TT' / Cube currency='USD' rate='1.0412' in the
// reference rates' namespace, nothing else in or beside those Cubes. Refused
// besides: a DOCTYPE, any reference (entity or character), CDATA sections,
// processing instructions, attributes with a prefix, names beyond ASCII.
Gelesen LiesKursliste(std::string_view dokument, std::chrono::sys_days heute);

}  // namespace ww::kurse
