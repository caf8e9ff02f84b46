#include "win32/bilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "win32/darstellung.h"
#include "win32/ressourcen.h"

namespace ww::win32 {

namespace {

// What the program carries of each picture (resources/windows/bilder.rc.in).
struct Bildart {
    Bildinhalt inhalt;
    int breite, hoehe;       // logical pixels
    bool maske;              // a white mask, painted in the caller's colour
    std::array<int, 3> ids;  // at scales 1, 2 and 3; 0 where not stored
};

constexpr std::array<Bildart, 5> kBilder{{
    {Bildinhalt::Logo, 46, 57, false, {WW_ID_BILD_LOGO_1, WW_ID_BILD_LOGO_2, WW_ID_BILD_LOGO_3}},
    {Bildinhalt::Banner, 476, 73, false, {WW_ID_BILD_BANNER_1, WW_ID_BILD_BANNER_2, 0}},
    {Bildinhalt::DreieckUnten,
     16,
     16,
     true,
     {WW_ID_BILD_DREIECK_UNTEN_1, WW_ID_BILD_DREIECK_UNTEN_2, WW_ID_BILD_DREIECK_UNTEN_3}},
    {Bildinhalt::DreieckRechts,
     16,
     16,
     true,
     {WW_ID_BILD_DREIECK_RECHTS_1, WW_ID_BILD_DREIECK_RECHTS_2, WW_ID_BILD_DREIECK_RECHTS_3}},
    {Bildinhalt::Info, 12, 22, true, {WW_ID_BILD_INFO_1, WW_ID_BILD_INFO_2, WW_ID_BILD_INFO_3}},
}};

const Bildart* Art(Bildinhalt bild) {
    for (const Bildart& a : kBilder) {
        if (a.inhalt == bild) return &a;
    }
    return nullptr;
}

// Premultiplied pixels as a 32-bit DIB holds them (blue in the low byte,
// alpha in the high one), rows top-down.
struct Pixel {
    int breite = 0;
    int hoehe = 0;
    std::vector<std::uint32_t> daten;
};

// A bitmap resource as zeichne_bilder writes it: BITMAPINFOHEADER, 32 bits,
// BI_RGB. Read by hand rather than through LoadImage, which is free to
// hand back a device bitmap without the alpha.
bool Lade(int id, Pixel& p) {
    HMODULE modul = GetModuleHandleW(nullptr);
    HRSRC ressource = FindResourceW(modul, MAKEINTRESOURCEW(id), RT_BITMAP);
    if (ressource == nullptr) return false;
    const DWORD groesse = SizeofResource(modul, ressource);
    const auto* daten =
        static_cast<const unsigned char*>(LockResource(LoadResource(modul, ressource)));
    BITMAPINFOHEADER kopf;
    if (daten == nullptr || groesse < sizeof(kopf)) return false;
    std::memcpy(&kopf, daten, sizeof(kopf));
    constexpr LONG kGrenze = 1 << 14;
    if (kopf.biSize < sizeof(kopf) || kopf.biPlanes != 1 || kopf.biBitCount != 32 ||
        kopf.biCompression != BI_RGB || kopf.biWidth <= 0 || kopf.biWidth > kGrenze ||
        kopf.biHeight == 0 || kopf.biHeight < -kGrenze || kopf.biHeight > kGrenze ||
        kopf.biClrUsed > 256) {
        return false;
    }
    const int w = kopf.biWidth;
    const int h = kopf.biHeight > 0 ? kopf.biHeight : -kopf.biHeight;
    const std::size_t zeile = std::size_t(w) * 4;
    const std::size_t lage = kopf.biSize + std::size_t(kopf.biClrUsed) * 4;
    if (lage > groesse || groesse - lage < zeile * std::size_t(h)) return false;
    p.breite = w;
    p.hoehe = h;
    p.daten.resize(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const int quelle = kopf.biHeight > 0 ? h - 1 - y : y;  // > 0: bottom-up
        std::memcpy(&p.daten[std::size_t(y) * std::size_t(w)],
                    daten + lage + std::size_t(quelle) * zeile, zeile);
    }
    return true;
}

// One axis of a scaling: which source pixels make up each target pixel, and
// by how much.
struct Anteile {
    int erster = 0;
    std::vector<float> gewichte;
};

std::vector<Anteile> Achse(int quelle, int ziel) {
    std::vector<Anteile> achse(static_cast<std::size_t>(ziel));
    const double f = double(quelle) / double(ziel);
    for (int i = 0; i < ziel; ++i) {
        Anteile& a = achse[static_cast<std::size_t>(i)];
        if (f >= 1.0) {
            // Shrinking: the average over the area the target pixel covers,
            // so that thin strokes turn lighter rather than vanish.
            const double von = i * f;
            const double bis = std::min(double(quelle), (i + 1) * f);
            a.erster = static_cast<int>(std::floor(von));
            const int ende = std::min(quelle, static_cast<int>(std::ceil(bis)));
            for (int j = a.erster; j < ende; ++j) {
                const double anteil = std::min(double(j + 1), bis) - std::max(double(j), von);
                a.gewichte.push_back(static_cast<float>(anteil / f));
            }
        } else {
            // Growing: linear between the two nearest pixel centres.
            const double mitte = (i + 0.5) * f - 0.5;
            const int links = static_cast<int>(std::floor(mitte));
            const double t = mitte - links;
            if (links < 0 || links + 1 >= quelle) {
                a.erster = std::clamp(links, 0, quelle - 1);
                a.gewichte = {1.0f};
            } else {
                a.erster = links;
                a.gewichte = {static_cast<float>(1.0 - t), static_cast<float>(t)};
            }
        }
    }
    return achse;
}

// Scaled to w x h on the premultiplied values, across and then down; GDI's
// own stretching modes either drop the alpha or treat it as a colour.
Pixel Skaliere(const Pixel& q, int w, int h) {
    if (q.breite == w && q.hoehe == h) return q;
    const std::vector<Anteile> quer = Achse(q.breite, w);
    const std::vector<Anteile> hoch = Achse(q.hoehe, h);
    auto kanal = [](std::uint32_t p, int k) { return float((p >> (8 * k)) & 0xff); };

    std::vector<float> zwischen(std::size_t(w) * std::size_t(q.hoehe) * 4);
    for (int y = 0; y < q.hoehe; ++y) {
        const std::uint32_t* zeile = &q.daten[std::size_t(y) * std::size_t(q.breite)];
        float* aus = &zwischen[std::size_t(y) * std::size_t(w) * 4];
        for (int x = 0; x < w; ++x) {
            const Anteile& a = quer[static_cast<std::size_t>(x)];
            for (std::size_t j = 0; j < a.gewichte.size(); ++j) {
                const std::uint32_t p = zeile[std::size_t(a.erster) + j];
                for (int k = 0; k < 4; ++k) aus[x * 4 + k] += a.gewichte[j] * kanal(p, k);
            }
        }
    }

    Pixel z;
    z.breite = w;
    z.hoehe = h;
    z.daten.resize(std::size_t(w) * std::size_t(h));
    auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    for (int y = 0; y < h; ++y) {
        const Anteile& a = hoch[static_cast<std::size_t>(y)];
        for (int x = 0; x < w; ++x) {
            float summe[4] = {};
            for (std::size_t j = 0; j < a.gewichte.size(); ++j) {
                const float* p =
                    &zwischen[((std::size_t(a.erster) + j) * std::size_t(w) + std::size_t(x)) * 4];
                for (int k = 0; k < 4; ++k) summe[k] += a.gewichte[j] * p[k];
            }
            const std::uint32_t alpha = byte(summe[3]);
            std::uint32_t p = alpha << 24;
            // Premultiplied: no colour exceeds its alpha.
            for (int k = 0; k < 3; ++k) p |= std::min(byte(summe[k]), alpha) << (8 * k);
            z.daten[std::size_t(y) * std::size_t(w) + std::size_t(x)] = p;
        }
    }
    return z;
}

// A mask in `farbe`, premultiplied by its alpha.
void Faerbe(Pixel& p, COLORREF farbe) {
    const std::uint32_t rgb[3] = {GetBValue(farbe), GetGValue(farbe), GetRValue(farbe)};
    for (std::uint32_t& px : p.daten) {
        const std::uint32_t alpha = px >> 24;
        px = alpha << 24;
        for (int k = 0; k < 3; ++k) px |= ((rgb[k] * alpha + 127) / 255) << (8 * k);
    }
}

HBITMAP Dib(const Pixel& p) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = p.breite;
    info.bmiHeader.biHeight = -p.hoehe;  // top-down, as the pixels lie
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || bits == nullptr) return bitmap;
    std::memcpy(bits, p.daten.data(), p.daten.size() * sizeof(std::uint32_t));
    return bitmap;
}

// The pictures as last drawn, one per picture, size and colour: a window
// paints the same few again and again. A change of monitor or theme adds a
// few more; the oldest go beyond a handful of sets.
class Vorrat {
public:
    std::mutex sperre;

    HBITMAP Hole(const Bildart& art, int w, int h, COLORREF farbe) {
        for (auto it = eintraege_.begin(); it != eintraege_.end(); ++it) {
            const Eintrag& e = **it;
            if (e.bild == art.inhalt && e.breite == w && e.hoehe == h && e.farbe == farbe) {
                std::rotate(it, it + 1, eintraege_.end());  // the most recent last
                return eintraege_.back()->bitmap.Get();
            }
        }
        // The smallest stored scale that is not smaller than the one needed,
        // so that it is only ever shrunk; above the largest, the largest.
        int id = 0;
        for (std::size_t s = 0; s < art.ids.size(); ++s) {
            if (art.ids[s] == 0) continue;
            id = art.ids[s];
            const int skala = static_cast<int>(s) + 1;
            if (art.breite * skala >= w && art.hoehe * skala >= h) break;
        }
        Pixel gespeichert;
        if (!Lade(id, gespeichert)) return nullptr;
        Pixel bild = Skaliere(gespeichert, w, h);
        if (art.maske) Faerbe(bild, farbe);
        HBITMAP bitmap = Dib(bild);
        if (bitmap == nullptr) return nullptr;
        auto e = std::make_unique<Eintrag>();
        e->bild = art.inhalt;
        e->breite = w;
        e->hoehe = h;
        e->farbe = farbe;
        e->bitmap.Setze(bitmap);
        eintraege_.push_back(std::move(e));
        constexpr std::size_t kGrenze = 24;
        if (eintraege_.size() > kGrenze) eintraege_.erase(eintraege_.begin());
        return bitmap;
    }

private:
    struct Eintrag {
        Bildinhalt bild;
        int breite, hoehe;
        COLORREF farbe;
        GdiObjekt<HBITMAP> bitmap;
    };
    std::vector<std::unique_ptr<Eintrag>> eintraege_;
};

Vorrat& DerVorrat() {
    static Vorrat vorrat;
    return vorrat;
}

}  // namespace

void ZeichneBild(HDC dc, Bildinhalt bild, const RECT& ziel, UINT dpi, COLORREF zeichenfarbe) {
    const Bildart* art = Art(bild);
    if (art == nullptr || dc == nullptr) return;
    if (dpi == 0) dpi = kStandardDpi;
    const int w = Skaliert(art->breite, dpi);
    const int h = Skaliert(art->hoehe, dpi);
    if (w <= 0 || h <= 0) return;
    // Centred in the box, an odd pixel over going to the right or bottom. A
    // smaller box shows the middle: the "i" in its button, or all of the
    // banner but its spare last row and column in the splash's box.
    const int x = ziel.left + (ziel.right - ziel.left - w) / 2;
    const int y = ziel.top + (ziel.bottom - ziel.top - h) / 2;
    const int links = std::max<int>(x, ziel.left);
    const int oben = std::max<int>(y, ziel.top);
    const int rechts = std::min<int>(x + w, ziel.right);
    const int unten = std::min<int>(y + h, ziel.bottom);
    if (links >= rechts || oben >= unten) return;
    // Only the masks take the colour; the others need one entry whatever it is.
    const COLORREF farbe = art->maske ? (zeichenfarbe & 0x00ffffff) : 0;

    Vorrat& vorrat = DerVorrat();
    std::lock_guard<std::mutex> gesperrt(vorrat.sperre);
    HBITMAP bitmap = vorrat.Hole(*art, w, h, farbe);
    if (bitmap == nullptr) return;
    HDC quelle = CreateCompatibleDC(dc);
    if (quelle == nullptr) return;
    HGDIOBJ vorher = SelectObject(quelle, bitmap);
    const BLENDFUNCTION mischung{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, links, oben, rechts - links, unten - oben, quelle, links - x, oben - y,
               rechts - links, unten - oben, mischung);
    SelectObject(quelle, vorher);
    DeleteDC(quelle);
}

}  // namespace ww::win32
