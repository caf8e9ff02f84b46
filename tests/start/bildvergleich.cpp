#include "bildvergleich.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>

namespace ww::test {

namespace {

QRgb Kanal(QRgb farbe, int k) {
    return (farbe >> (8 * k)) & 0xff;  // 0 blue, 1 green, 2 red, 3 alpha
}

int Abstand(QRgb a, QRgb b) {
    int d = 0;
    for (int k = 0; k < 4; ++k) d = std::max(d, std::abs(int(Kanal(a, k)) - int(Kanal(b, k))));
    return d;
}

// What each channel spans in the 3 x 3 pixels around (x, y).
struct Spanne {
    std::array<int, 4> min{255, 255, 255, 255};
    std::array<int, 4> max{0, 0, 0, 0};

    int Breite() const {
        int b = 0;
        for (int k = 0; k < 4; ++k) b = std::max(b, max[k] - min[k]);
        return b;
    }
    bool Umfasst(QRgb farbe) const {
        for (int k = 0; k < 4; ++k) {
            const int v = int(Kanal(farbe, k));
            if (v < min[k] - 2 || v > max[k] + 2) return false;
        }
        return true;
    }
};

Spanne Umgebung(const QImage& bild, int x, int y) {
    Spanne s;
    for (int yy = std::max(0, y - 1); yy <= std::min(bild.height() - 1, y + 1); ++yy) {
        for (int xx = std::max(0, x - 1); xx <= std::min(bild.width() - 1, x + 1); ++xx) {
            const QRgb p = bild.pixel(xx, yy);
            for (int k = 0; k < 4; ++k) {
                s.min[k] = std::min(s.min[k], int(Kanal(p, k)));
                s.max[k] = std::max(s.max[k], int(Kanal(p, k)));
            }
        }
    }
    return s;
}

// A glyph's edge: colours at least this far apart meet around the pixel.
constexpr int kKante = 48;

// A pixel of text may be a different blend of the colours that meet around
// it, in both pictures (so ink never appears on plain ground, nor ground in a
// stroke, and no colour comes that is not there), by at most half the
// contrast there (a glyph moved by a whole pixel turns its edge's pixels from
// ink to ground). And at most a third of all edge pixels may differ: another
// glyph, or the text a pixel off, changes nearly all of them.
bool ErlaubteKante(const QImage& a, const QImage& b, int x, int y) {
    const Spanne sa = Umgebung(a, x, y);
    const Spanne sb = Umgebung(b, x, y);
    if (sa.Breite() < kKante || sb.Breite() < kKante) return false;
    if (!sa.Umfasst(b.pixel(x, y)) || !sb.Umfasst(a.pixel(x, y))) return false;
    return 2 * Abstand(a.pixel(x, y), b.pixel(x, y)) <= std::max(sa.Breite(), sb.Breite());
}

QString Dateiname(const std::string& name) {
    QString n = QString::fromStdString(name);
    for (QChar& c : n) {
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_' && c != u'.') c = u'_';
    }
    return n;
}

}  // namespace

::testing::AssertionResult GleichesBild(const QImage& erwartet_, const QImage& ist_,
                                        const std::string& name, Abweichung erlaubt) {
    if (erwartet_.isNull() || ist_.isNull()) {
        return ::testing::AssertionFailure()
               << name << ": " << (erwartet_.isNull() ? "expected" : "actual")
               << " picture is empty";
    }
    if (erwartet_.size() != ist_.size()) {
        return ::testing::AssertionFailure()
               << name << ": " << ist_.width() << " x " << ist_.height() << " pixels, expected "
               << erwartet_.width() << " x " << erwartet_.height();
    }
    const QImage erwartet = erwartet_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage ist = ist_.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // Black where equal; differences brightened, those beyond the tolerance red.
    QImage unterschied(erwartet.size(), QImage::Format_RGB32);
    unterschied.fill(Qt::black);
    int anders = 0;
    int zuviel = 0;
    int kanten = 0;
    int groesster = 0;
    QPoint erster(-1, -1);
    for (int y = 0; y < erwartet.height(); ++y) {
        for (int x = 0; x < erwartet.width(); ++x) {
            if (Umgebung(erwartet, x, y).Breite() >= kKante) ++kanten;
            const int d = Abstand(erwartet.pixel(x, y), ist.pixel(x, y));
            if (d == 0) continue;
            ++anders;
            groesster = std::max(groesster, d);
            const bool geduldet =
                erlaubt == Abweichung::Schriftkanten && ErlaubteKante(erwartet, ist, x, y);
            if (!geduldet) {
                ++zuviel;
                if (erster.x() < 0) erster = QPoint(x, y);
            }
            const int hell = std::min(255, 64 + 4 * d);
            unterschied.setPixel(x, y, geduldet ? qRgb(hell, hell, hell) : qRgb(255, 0, 0));
        }
    }
    const QDir ordner(QStringLiteral(WW_BILDVERGLEICH));
    const QString stamm = ordner.absoluteFilePath(Dateiname(name));
    const QString d1 = stamm + QStringLiteral("-erwartet.png");
    const QString d2 = stamm + QStringLiteral("-ist.png");
    const QString d3 = stamm + QStringLiteral("-unterschied.png");
    const bool zuvieleKanten = erlaubt == Abweichung::Schriftkanten && 3 * anders > kanten;
    if (zuviel == 0 && !zuvieleKanten) {
        // No pictures of an earlier failure left to mislead.
        for (const QString& d : {d1, d2, d3}) QFile::remove(d);
        return ::testing::AssertionSuccess();
    }

    ordner.mkpath(QStringLiteral("."));
    const bool geschrieben = erwartet.save(d1) && ist.save(d2) && unterschied.save(d3);

    std::ostringstream text;
    text << name << ": " << anders << " of " << erwartet.width() * erwartet.height()
         << " pixels differ (by up to " << groesster << " of 255)";
    if (erlaubt == Abweichung::Schriftkanten) {
        text << ", " << zuviel << " of them beyond a glyph edge's blend; " << kanten
             << " edge pixels, of which at most a third may differ";
    }
    if (erster.x() >= 0) text << "; first at " << erster.x() << "," << erster.y();
    if (geschrieben) {
        text << "\n  expected:   " << d1.toStdString() << "\n  actual:     " << d2.toStdString()
             << "\n  difference: " << d3.toStdString()
             << " (black equal, grey a tolerated edge, red beyond it)";
    } else {
        text << "\n  (could not write the pictures to " << stamm.toStdString() << "-*.png)";
    }
    return ::testing::AssertionFailure() << text.str();
}

}  // namespace ww::test
