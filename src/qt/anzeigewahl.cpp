/*
 * Settles which Qt platforms are tried and in what order, and explains in German why each failed.
 * The choice and the message work on a captured environment and a module test passed in, so they
 * depend on no process state of their own; AusProzess and PlattformmodulDa supply the real ones.
 * The list of attempts made by the choice is what the message later goes through. RegieDerAnzeige
 * instead asks the running application, so it belongs after Qt's start.
 */
#include "qt/anzeigewahl.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace ww {

namespace {

// An unset variable and an empty one both come back as "", and the choice treats them alike.
std::string Variable(const char* name) {
    const char* wert = std::getenv(name);
    return wert != nullptr ? wert : "";
}

// "wayland-egl:arg=1" names the platform "wayland-egl".
std::string Name(std::string_view eintrag) {
    return std::string(eintrag.substr(0, eintrag.find(':')));
}

std::vector<std::string> Liste(std::string_view text) {
    std::vector<std::string> liste;
    while (!text.empty()) {
        // For the last entry find gives npos, which min turns into the rest's length. Empty
        // entries are dropped: "wayland;;xcb" gives two.
        const std::size_t ende = std::min(text.find(';'), text.size());
        if (ende > 0) liste.emplace_back(text.substr(0, ende));
        text.remove_prefix(std::min(ende + 1, text.size()));
    }
    return liste;
}

// By prefix, so that variants such as "wayland-egl" and entries with arguments count too.
bool IstWayland(std::string_view eintrag) {
    return eintrag.starts_with("wayland");
}

// Compares platform names without their arguments; `name` must come without them as well.
bool Enthaelt(const std::vector<std::string>& liste, std::string_view name) {
    return std::any_of(liste.begin(), liste.end(),
                       [name](const std::string& e) { return Name(e) == name; });
}

// The reverse of Liste: "wayland" and "xcb" become "wayland;xcb", the form QT_QPA_PLATFORM takes.
std::string Verbunden(const std::vector<std::string>& liste) {
    std::string text;
    for (const std::string& e : liste) text += (text.empty() ? "" : ";") + e;
    return text;
}

std::string Grund(const Anzeigeumgebung& u, const std::string& versuch, const Modultest& modulDa) {
    const std::string name = Name(versuch);
    if (IstWayland(name)) {
        // The Wayland client library falls back to "wayland-0" when the variable is unset, so that
        // is the display the message names.
        const std::string anzeige = u.wayland.empty() ? "wayland-0" : u.wayland;
        // The module comes before the display: without it no connection was attempted, and "not
        // reachable" would mislead.
        if (!modulDa(name)) {
            return "Wayland-Anzeige „" + anzeige +
                   "“: Qt fehlt das Modul für Wayland, es kommt mit dem Paket qt6-wayland.";
        }
        return "Wayland-Anzeige „" + anzeige + "“: nicht erreichbar" +
               (u.wayland.empty() ? " (WAYLAND_DISPLAY ist nicht gesetzt)." : ".");
    }
    if (name == "xcb") {
        if (!modulDa(name)) return "X11-Anzeige: Qt fehlt das Modul für X11 (xcb).";
        if (u.x11.empty()) return "X11-Anzeige: DISPLAY ist nicht gesetzt.";
        return "X11-Anzeige „" + u.x11 + "“: nicht erreichbar.";
    }
    return "Qt-Plattform „" + name +
           "“: " + (modulDa(name) ? "ließ sich nicht starten." : "nicht vorhanden.");
}

}  // namespace

Anzeigeumgebung Anzeigeumgebung::AusProzess(int argc, char** argv) {
    Anzeigeumgebung u{Variable("QT_QPA_PLATFORM"),
                      Variable("XDG_SESSION_TYPE"),
                      Variable("WAYLAND_DISPLAY"),
                      Variable("DISPLAY"),
                      {}};
    // A "-platform" at the very end has no value and is passed over; of several, the last counts.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) u.plattformArg = argv[i + 1];
    }
    return u;
}

Anzeigewahl WaehleAnzeige(const Anzeigeumgebung& u, const Modultest& modulDa) {
    // Qt takes the option before the variable, and never changes either.
    if (!u.plattformArg.empty()) return {Liste(u.plattformArg), std::nullopt, false};
    Anzeigewahl wahl;
    if (!u.qpaPlattform.empty()) {
        wahl.versuche = Liste(u.qpaPlattform);
    } else if (u.sitzung == "wayland" || (u.sitzung != "x11" && !u.wayland.empty())) {
        // Reached with a Wayland session, or with WAYLAND_DISPLAY set in any session but "x11",
        // for instance "tty".
        wahl.versuche = {"wayland", "xcb"};
        // Qt itself goes by the session alone.
        if (u.sitzung != "wayland") wahl.qpaPlattform = Verbunden(wahl.versuche);
    } else {
        wahl.versuche = {"xcb"};
    }
    const auto ohneModul = [&](const std::string& e) { return IstWayland(e) && !modulDa(Name(e)); };
    // Nothing needs replacing when each Wayland entry has its module; a list without Wayland
    // passes here too.
    if (std::none_of(wahl.versuche.begin(), wahl.versuche.end(), ohneModul)) return wahl;
    // XWayland, or any X server, stands in; without one the message says why
    // Wayland failed.
    std::vector<std::string> ersatz;
    // Keeps the order of the usable entries. From "wayland;xcb" without the Wayland module and
    // with DISPLAY ":0", "xcb" is left; it becomes the platform Qt is told to use, and the hint is
    // switched on.
    std::copy_if(wahl.versuche.begin(), wahl.versuche.end(), std::back_inserter(ersatz),
                 [&](const std::string& e) { return !ohneModul(e); });
    if (!Enthaelt(ersatz, "xcb") && !u.x11.empty()) ersatz.emplace_back("xcb");
    if (ersatz.empty() || u.x11.empty()) return wahl;
    wahl.versuche = ersatz;
    wahl.qpaPlattform = Verbunden(ersatz);
    wahl.ohneWaylandModul = true;
    return wahl;
}

std::string OhneWaylandHinweis() {
    return "wechselwerk: Qt fehlt das Modul für Wayland, das Fenster öffnet sich daher über X11 "
           "(XWayland). Für die Wayland-Anzeige das Paket qt6-wayland installieren.\n";
}

std::string KeineAnzeigeMeldung(const Anzeigeumgebung& u, const std::vector<std::string>& versuche,
                                const Modultest& modulDa) {
    std::string meldung = "wechselwerk: Keine grafische Anzeige nutzbar.\n";
    std::vector<std::string> gesagt;
    for (const std::string& v : versuche) {
        // One line per platform, even if it is listed twice with different arguments.
        if (Enthaelt(gesagt, Name(v))) continue;
        gesagt.push_back(Name(v));
        meldung += "  " + Grund(u, v, modulDa) + "\n";
    }
    return meldung;
}

// Finds out whether Qt has a platform plugin by reading the metadata of the files in its plugin
// directories, without loading any of them. Usable before the application exists.
bool PlattformmodulDa(std::string_view plattform) {
    // Where Qt looks: QT_QPA_PLATFORM_PLUGIN_PATH, each of QT_PLUGIN_PATH's
    // directories and Qt's own, each with its "platforms".
    QStringList orte;
    if (const QString eigen = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
        !eigen.isEmpty()) {
        orte << eigen;
    }
    // Skipping empty parts keeps an unset variable from adding "/platforms" at the file system's
    // root.
    const QStringList pfade =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)
        << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& p : pfade) orte << p + QStringLiteral("/platforms");
    const QString gesucht =
        QString::fromUtf8(plattform.data(), static_cast<qsizetype>(plattform.size()));
    for (const QString& ort : orte) {
        const QDir dir(ort);
        // A directory that does not exist lists no files, and a file that is no plugin has empty
        // metadata, so neither needs a check.
        for (const QString& datei : dir.entryList(QDir::Files)) {
            const QJsonObject daten = QPluginLoader(dir.filePath(datei)).metaData();
            const QJsonArray namen = daten.value(QStringLiteral("MetaData"))
                                         .toObject()
                                         .value(QStringLiteral("Keys"))
                                         .toArray();
            for (const auto& n : namen) {
                if (n.toString().compare(gesucht, Qt::CaseInsensitive) == 0) return true;
            }
        }
    }
    return false;
}

// Goes by the platform Qt really started on, which may be a later entry of the list than the first
// one tried.
Fensterregie RegieDerAnzeige() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))
               ? Fensterregie::Desktop
               : Fensterregie::Programm;
}

}  // namespace ww
