// Draws the splash window's banner at scales 1 and 2 into resources/bilder/,
// so that the program need not load fonts before its splash can show. At
// other scales the program draws it itself (src/app/bilder.cpp). Run it after changing the
// banner: cmake --build <build dir> --target ww-bilder
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <utility>

#include "app/bilder.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources directory>\n", argv[0]);
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    for (const auto& [name, dpr] :
         {std::pair{"bilder/banner.png", 1.0}, std::pair{"bilder/banner@2x.png", 2.0}}) {
        const QString pfad = ziel.filePath(QString::fromLatin1(name));
        const QImage bild =
            ww::Bildpixmap(ww::Bild::Banner, dpr).toImage().convertToFormat(QImage::Format_RGB32);
        if (!bild.save(pfad, "png")) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(pfad));
            return 1;
        }
        std::printf("%s\n", qPrintable(pfad));
    }
    return 0;
}
