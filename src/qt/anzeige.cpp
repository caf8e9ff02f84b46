#include "qt/anzeige.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "qt/anzeigewahl.h"

namespace ww {

namespace {

struct Meldung {
    QtMsgType art;
    QByteArray kategorie;
    QString text;
};

QtMessageHandler vorher = nullptr;
std::vector<Meldung> zurueckgehalten;
Anzeigeumgebung umgebung;
Anzeigewahl wahl;
// QT_QPA_PLATFORM as it was, while the choice stands in for it.
std::optional<std::optional<QByteArray>> qpaVorher;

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

void Sage(const std::string& text) {
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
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
    Sage(KeineAnzeigeMeldung(umgebung, wahl.versuche, PlattformmodulDa));
    std::_Exit(1);
}

}  // namespace

AnzeigeWache::AnzeigeWache(int argc, char** argv) {
    umgebung = Anzeigeumgebung::AusProzess(argc, argv);
    wahl = WaehleAnzeige(umgebung, PlattformmodulDa);
    if (wahl.qpaPlattform) {
        // Only for Qt's start: programs opened from the window get the
        // variable as it was.
        qpaVorher.emplace();
        if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) *qpaVorher = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*wahl.qpaPlattform));
    }
    vorher = qInstallMessageHandler(Wache);
}

AnzeigeWache::~AnzeigeWache() {
    qInstallMessageHandler(vorher);
    if (qpaVorher) {
        if (*qpaVorher) {
            qputenv("QT_QPA_PLATFORM", **qpaVorher);
        } else {
            qunsetenv("QT_QPA_PLATFORM");
        }
        qpaVorher.reset();
    }
    if (wahl.ohneWaylandModul) Sage(OhneWaylandHinweis());
    GibZurueckgehalteneAus();
}

}  // namespace ww
