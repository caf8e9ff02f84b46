/*
 * Adds the window program's own paragraph to the shared help text, hands the arguments to the
 * shared parser and prints its outcome.
 */
#include "qt/aufruf.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace ww {

namespace {

constexpr std::string_view kEigenes =
    "Ohne --einstellungen gilt Talvo.ini neben dem Programm, solange dort\n"
    "geschrieben werden darf und das Programm nicht für alle installiert ist;\n"
    "sonst die eigene Datei jedes Benutzers, $XDG_CONFIG_HOME/Wechselwerk/Talvo.ini\n"
    "(meist ~/.config/Wechselwerk/Talvo.ini).\n"
    "Dazu versteht das Programm die Optionen von Qt, etwa -platform.\n";

}  // namespace

Aufruf LiesAufruf(const std::vector<std::string>& argumente, bool qtOptionenEntfernt) {
    // Built on the first call and kept, as the arguments may be read both before and after
    // QApplication exists.
    static const std::string hilfe = Hilfetext(kEigenes);
    return LiesAufruf(argumente, qtOptionenEntfernt, hilfe);
}

int GibAus(const Aufruf& aufruf) {
    // Only status 0 writes to stdout; fputs adds no newline, so the text must bring its own.
    std::fputs(aufruf.ausgabe.c_str(), aufruf.ende == 0 ? stdout : stderr);
    return aufruf.ende.value_or(0);
}

}  // namespace ww
