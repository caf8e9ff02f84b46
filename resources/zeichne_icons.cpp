// Draws the icon theme's files for the build: PNGs at the usual sizes and a
// scalable SVG, all from icon_zeichnen.cpp; the sizes up to 32 drawn for
// their size.
//   ww_zeichne_icons <hicolor directory> <icon name>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <cstdio>

#include "icon_zeichnen.h"

namespace {

// mkpath also creates missing parents and succeeds on a directory that already exists, so the
// build can repeat the run. A failure is reported here, and callers only have to return 1.
bool Verzeichnis(const QDir& basis, const QString& unter) {
    if (basis.mkpath(unter)) return true;
    std::fprintf(stderr, "cannot create %s\n", qPrintable(basis.filePath(unter)));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QGuiApplication, whose constructor picks the platform; a value already
    // set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <hicolor directory> <icon name>\n", argv[0]);
        return 2;
    }
    const QDir hicolor(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);

    for (int s : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // One arg fills both places: 48 gives "48x48/apps".
        const QString ordner = QStringLiteral("%1x%1/apps").arg(s);
        if (!Verzeichnis(hicolor, ordner)) return 1;
        QImageWriter schreiber(hicolor.filePath(QStringLiteral("%1/%2.png").arg(ordner, name)),
                               "png");
        // 32 still goes to IconKlein, which adds the shadow from that size on; 48 is the first
        // smooth one.
        const QImage bild = s <= 32 ? ww::icon::IconKlein(s) : ww::icon::IconGross(s);
        if (!schreiber.write(bild)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(schreiber.fileName()),
                         qPrintable(schreiber.errorString()));
            return 1;
        }
    }

    if (!Verzeichnis(hicolor, QStringLiteral("scalable/apps"))) return 1;
    constexpr int kSeite = 256;
    QSvgGenerator svg;
    svg.setFileName(hicolor.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name)));
    svg.setSize(QSize(kSeite, kSeite));
    // Same side as the size and as ZeichneIcon's square below, so one painter unit is one SVG unit
    // and the drawing fills the view box.
    svg.setViewBox(QRect(0, 0, kSeite, kSeite));
    svg.setTitle(QStringLiteral("Wechselwerk"));
    QPainter p;
    // The generator opens its file only here, so name, size and view box have to be set before.
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(svg.fileName()));
        return 1;
    }
    ww::icon::ZeichneIcon(p, kSeite);
    // Ending the painter completes the SVG, so its result decides the exit code.
    return p.end() ? 0 : 1;
}
