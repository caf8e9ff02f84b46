#pragma once
// Where a rate list comes from: an address (through the transport) or a file,
// a list saved by a browser on a machine without internet, say.
#include <chrono>
#include <string>

#include "kurse/abruf.h"
#include "kurse/kursliste.h"

namespace ww::kurse {

// The list's source as the settings hold it unless they name another.
inline constexpr const char* kStandardAdresse =
    "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";

// Anything with "://" is an address; the rest is a path.
bool IstAdresse(const std::string& quelle);

// The file's content when it is a regular file of at most kMaxKursliste bytes;
// opening never waits (a FIFO, a device or a directory there is refused).
Antwort LiesQuelldatei(const std::string& pfad);

// The source's content and, read strictly, its list; `fehler` says in German
// why there is none ("Die Antwort von … ist keine Kursliste: …").
struct Geholt {
    bool ok = false;
    Kursliste liste;
    std::string fehler;
};
Geholt HoleKursliste(const std::string& quelle, std::chrono::sys_days heute);

}  // namespace ww::kurse
