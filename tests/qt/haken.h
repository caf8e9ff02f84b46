#pragma once
// Replaces the error display, the beep and the address opener while a test
// runs, and records what reached them.
#include <QList>
#include <QStringList>
#include <QUrl>
#include <ostream>

#include "qt/fehleranzeige.h"

// Readable failure messages and test names for Qt strings.
inline void PrintTo(const QString& text, std::ostream* aus) {
    *aus << '"' << text.toStdString() << '"';
}
// Control characters by their code: raw, they would break a test name's line.
inline void PrintTo(QChar zeichen, std::ostream* aus) {
    if (zeichen.isPrint()) {
        *aus << '\'' << QString(zeichen).toStdString() << '\'';
    } else {
        *aus << QStringLiteral("U+%1")
                    .arg(zeichen.unicode(), 4, 16, QChar(u'0'))
                    .toUpper()
                    .toStdString();
    }
}
inline void PrintTo(const QUrl& url, std::ostream* aus) {
    *aus << url.toString().toStdString();
}

namespace ww::test {

struct Haken {
    Haken() {
        SetzeFehleranzeige([this](const QString& text) { fehler << text; });
        SetzeSignalton([this] { ++toene; });
        SetzeUrlOeffner([this](const QUrl& url) { urls << url; });
    }
    ~Haken() {
        SetzeFehleranzeige({});
        SetzeSignalton({});
        SetzeUrlOeffner({});
    }
    Haken(const Haken&) = delete;
    Haken& operator=(const Haken&) = delete;

    QStringList fehler;
    int toene = 0;
    QList<QUrl> urls;
};

}  // namespace ww::test
