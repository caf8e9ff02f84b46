// The application icon, drawn in code: one picture for every size and for the
// scalable file, so they cannot drift apart.
#include "icon_zeichnen.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QVector>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace ww::icon {

namespace {

// The sixteen colours of a classic VGA palette, the 32 x 32 icon's colour table.
enum Farbe {
    kSchwarz = 0,
    kDunkelrot,
    kDunkelgruen,
    kOliv,
    kMarine,
    kPurpur,
    kPetrol,
    kSilber,
    kGrau,
    kRot,
    kGruen,
    kGelb,
    kBlau,
    kMagenta,
    kTuerkis,
    kWeiss,
};

QVector<QRgb> Palette16() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// The ring of the euro sign, in parts of the square's side.
constexpr double kMitteX = 0.57;
constexpr double kAussen = 0.40;
constexpr double kOeffnung = 42.0;  // half the opening to the right, in degrees

// The euro sign in a square of side s: an open ring with two bars.
QPainterPath EuroZeichen(double s) {
    const QPointF mitte(kMitteX * s, 0.5 * s);
    const double aussen = kAussen * s;
    const double innen = 0.27 * s;
    const double oeffnung = kOeffnung;
    QRectF ra(mitte.x() - aussen, mitte.y() - aussen, 2 * aussen, 2 * aussen);
    QRectF ri(mitte.x() - innen, mitte.y() - innen, 2 * innen, 2 * innen);

    QPainterPath ring;
    ring.arcMoveTo(ra, oeffnung);
    ring.arcTo(ra, oeffnung, 360.0 - 2 * oeffnung);
    QPainterPath innenBogen;
    innenBogen.arcMoveTo(ri, -oeffnung);
    ring.lineTo(innenBogen.currentPosition());
    ring.arcTo(ri, -oeffnung, -(360.0 - 2 * oeffnung));
    ring.closeSubpath();

    const double dicke = 0.085 * s;
    const double links = 0.08 * s;
    const double rechts = mitte.x() + 0.10 * s;
    QPainterPath balken;
    balken.addRect(QRectF(links, mitte.y() - 0.085 * s - dicke, rechts - links, dicke));
    balken.addRect(QRectF(links - 0.03 * s, mitte.y() + 0.085 * s - dicke, rechts - links, dicke));

    return ring.united(balken).simplified();
}

// The euro sign on a grid of s x s pixels, for the small sizes: a pixel
// belongs to the ring when it covers at least half of it; the bars lie on
// whole rows, as thick as fits, with a row of space between them.
std::vector<bool> EuroRaster(int s) {
    const double aussen = kAussen * s;
    const double innen = aussen - std::round(s / 8.0);
    const double oeffnung = kOeffnung * std::numbers::pi / 180.0;
    const double mx = kMitteX * s;
    const double my = 0.5 * s - 0.5;  // half a pixel up: the last row is for the shadow
    std::vector<bool> raster(static_cast<std::size_t>(s * s), false);
    auto setze = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < s && y < s) raster[static_cast<std::size_t>(y * s + x)] = true;
    };
    constexpr int kFein = 8;
    for (int y = 0; y < s; ++y) {
        for (int x = 0; x < s; ++x) {
            int getroffen = 0;
            for (int j = 0; j < kFein; ++j) {
                for (int i = 0; i < kFein; ++i) {
                    const double dx = x + (i + 0.5) / kFein - mx;
                    const double dy = y + (j + 0.5) / kFein - my;
                    const double r = std::hypot(dx, dy);
                    if (r <= aussen && r >= innen && std::abs(std::atan2(-dy, dx)) >= oeffnung) {
                        ++getroffen;
                    }
                }
            }
            if (2 * getroffen >= kFein * kFein) setze(x, y);
        }
    }
    const int dicke = s >= 32 ? 3 : 2;
    const int abstand = s >= 24 ? 2 : 1;
    const int oben = static_cast<int>(std::lround(my - (2 * dicke + abstand) / 2.0));
    const int links = static_cast<int>(std::lround(0.08 * s));
    const int rechts = static_cast<int>(std::lround(mx + 0.10 * s));
    const int versatz = static_cast<int>(std::lround(0.03 * s));  // the lower bar a little left
    for (int r = 0; r < dicke; ++r) {
        for (int x = links; x < rechts; ++x) {
            setze(x, oben + r);
            setze(x - versatz, oben + dicke + abstand + r);
        }
    }
    return raster;
}

}  // namespace

// The 32 x 32 application icon in 16 colours: red, with a dark red shadow at
// the lower right so it stays visible on red backgrounds; the rest transparent.
QImage Icon32() {
    constexpr int kGross = 8;  // supersampling, then a hard threshold: no half-tones
    QImage fein(32 * kGross, 32 * kGross, QImage::Format_ARGB32_Premultiplied);
    fein.fill(Qt::transparent);
    {
        QPainter p(&fein);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(EuroZeichen(32.0 * kGross), Qt::black);
    }
    QImage klein = fein.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QVector<QRgb> palette = Palette16();
    palette[kSchwarz] = qRgba(0, 0, 0, 0);  // index 0 is the transparent entry
    QImage bild(32, 32, QImage::Format_Indexed8);
    bild.setColorTable(palette);
    bild.fill(kSchwarz);
    auto gesetzt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < 32 && y < 32 && qAlpha(klein.pixel(x, y)) >= 128;
    };
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (gesetzt(x, y)) {
                bild.setPixel(x, y, kRot);
            } else if (gesetzt(x - 1, y - 1) || gesetzt(x - 1, y) || gesetzt(x, y - 1)) {
                bild.setPixel(x, y, kDunkelrot);
            }
        }
    }
    return bild;
}

// The icon for desktop menus and docks, in full colour and smooth, in a
// square of side s. Drawn into a picture for each size and into the SVG.
void ZeichneIcon(QPainter& p, double s) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath euro = EuroZeichen(s);
    p.fillPath(euro.translated(s / 32.0, s / 32.0), QColor(128, 0, 0));
    QLinearGradient verlauf(0, 0, 0, s);
    verlauf.setColorAt(0.0, QColor(240, 40, 30));
    verlauf.setColorAt(1.0, QColor(200, 0, 0));
    p.fillPath(euro, verlauf);
}

QImage IconGross(int s) {
    QImage bild(s, s, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    ZeichneIcon(p, s);
    p.end();
    return bild.convertToFormat(QImage::Format_ARGB32);
}

QImage Icon16() {
    constexpr int kSeite = 16;
    const std::vector<bool> raster = EuroRaster(kSeite);
    QVector<QRgb> palette = Palette16();
    palette[kSchwarz] = qRgba(0, 0, 0, 0);
    QImage bild(kSeite, kSeite, QImage::Format_Indexed8);
    bild.setColorTable(palette);
    bild.fill(kSchwarz);
    for (int y = 0; y < kSeite; ++y) {
        for (int x = 0; x < kSeite; ++x) {
            if (raster[static_cast<std::size_t>(y * kSeite + x)]) bild.setPixel(x, y, kRot);
        }
    }
    return bild;
}

QImage IconKlein(int s) {
    const std::vector<bool> raster = EuroRaster(s);
    auto gesetzt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < s && y < s && raster[static_cast<std::size_t>(y * s + x)];
    };
    // The smooth icon's gradient, a colour per row; the shadow of the window's
    // icon only where there is room for it.
    const bool schatten = s >= 32;
    QImage bild(s, s, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    for (int y = 0; y < s; ++y) {
        const double t = static_cast<double>(y) / (s - 1);
        const QRgb farbe = qRgb(static_cast<int>(std::lround(240 - 40 * t)),
                                static_cast<int>(std::lround(40 - 40 * t)),
                                static_cast<int>(std::lround(30 - 30 * t)));
        for (int x = 0; x < s; ++x) {
            if (gesetzt(x, y)) {
                bild.setPixel(x, y, farbe);
            } else if (schatten &&
                       (gesetzt(x - 1, y - 1) || gesetzt(x - 1, y) || gesetzt(x, y - 1))) {
                bild.setPixel(x, y, qRgb(128, 0, 0));
            }
        }
    }
    return bild;
}

}  // namespace ww::icon
