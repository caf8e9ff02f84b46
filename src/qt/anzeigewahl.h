#pragma once
// Which of Qt's window systems the program starts on, and what it says when
// none can be used. Qt tries the platforms of QT_QPA_PLATFORM, or of the
// session, in turn; without the Wayland module (Debian's qt6-wayland) a
// Wayland desktop would get an English abort or Qt's own fallback warning.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/fensterregie.h"

namespace ww {

// What the environment says about the displays; unset variables are empty.
struct Anzeigeumgebung {
    std::string qpaPlattform;  // QT_QPA_PLATFORM
    std::string sitzung;       // XDG_SESSION_TYPE
    std::string wayland;       // WAYLAND_DISPLAY
    std::string x11;           // DISPLAY
    std::string plattformArg;  // the value of a -platform option
    static Anzeigeumgebung AusProzess(int argc, char** argv);
};

// Whether a platform plugin of that name can be found, e.g. "wayland".
using Modultest = std::function<bool(std::string_view plattform)>;

struct Anzeigewahl {
    // The platforms to try, in order, e.g. {"wayland", "xcb"}.
    std::vector<std::string> versuche;
    // Set when the choice differs from what Qt would try: QT_QPA_PLATFORM
    // for Qt's start, as a list.
    std::optional<std::string> qpaPlattform;
    // Wayland was asked for, but its module is missing and X11 is tried instead.
    bool ohneWaylandModul = false;
};

// Qt's own order (the -platform option, QT_QPA_PLATFORM, a Wayland session,
// else X11), also where only WAYLAND_DISPLAY tells of a Wayland desktop; a
// Wayland platform whose module is missing is replaced by X11.
Anzeigewahl WaehleAnzeige(const Anzeigeumgebung& u, const Modultest& modulDa);

// Said on stderr when X11 stands in for a missing Wayland module.
std::string OhneWaylandHinweis();

// Said on stderr when no platform could start: each display tried, and why it failed.
std::string KeineAnzeigeMeldung(const Anzeigeumgebung& u, const std::vector<std::string>& versuche,
                                const Modultest& modulDa);

// Whether a platform plugin is installed where Qt looks for it.
bool PlattformmodulDa(std::string_view plattform);

// Who places the windows on the platform Qt runs on: Wayland leaves it to the desktop.
Fensterregie RegieDerAnzeige();

}  // namespace ww
