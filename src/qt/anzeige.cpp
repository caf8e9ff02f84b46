#include "qt/anzeige.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ww {

namespace {

struct Meldung {
    QtMsgType art;
    QByteArray kategorie;
    QString text;
};

QtMessageHandler vorher = nullptr;
std::vector<Meldung> zurueckgehalten;

void GibWeiter(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (vorher != nullptr) vorher(art, ort, text);
}

void GibZurueckgehalteneAus() {
    for (const Meldung& m : zurueckgehalten) {
        const QMessageLogContext ort(nullptr, 0, nullptr, m.kategorie.constData());
        GibWeiter(m.art, ort, m.text);
    }
    zurueckgehalten.clear();
}

void Wache(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (art != QtFatalMsg) {
        // "could not connect to display" and the like, which the German
        // message says better; given out after all if the start goes on.
        zurueckgehalten.push_back({art, QByteArray(ort.category), text});
        return;
    }
    // Qt's words when no platform plugin could start, whichever it tried.
    if (!text.contains(QStringLiteral("platform plugin"))) {
        GibZurueckgehalteneAus();
        GibWeiter(art, ort, text);
        return;
    }
    std::fputs(
        "wechselwerk: Keine grafische Anzeige gefunden (DISPLAY oder WAYLAND_DISPLAY ist nicht "
        "gesetzt oder nicht erreichbar).\n",
        stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

AnzeigeWache::AnzeigeWache() {
    vorher = qInstallMessageHandler(Wache);
}

AnzeigeWache::~AnzeigeWache() {
    qInstallMessageHandler(vorher);
    GibZurueckgehalteneAus();
}

}  // namespace ww
