#include "core/zahlen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/fehler.h"
#include "core/grosszahl.h"
#include "core/potenzen.h"
#include "core/ziffern.h"

namespace ww {

using intern::BitBreite;
using intern::GrossZahl;
using intern::u128;
using intern::Ziffernbild;

namespace {

// ---------------------------------------------------------------------------
// Parsing

// An exponent beyond this cannot matter any more; saturating keeps the
// arithmetic below free of overflow however many digits are typed.
constexpr std::int64_t kExponentGrenze = 1'000'000'000'000'000;

// Decimal exponents (of the leading digit) beyond which every value overflows
// or rounds to zero: the largest value is about 1.19e4932, half the smallest
// denormal about 1.82e-4951.
constexpr std::int64_t kUeberlaufOrd = 4933;
constexpr std::int64_t kNullOrd = -4952;

// A halfway point between two 80-bit values has at most about 11520
// significant digits; digits beyond a few more than that only count as "not
// zero", which keeps huge inputs cheap and the rounding exact.
constexpr std::size_t kMaxZiffern = 11600;

constexpr int kMaxPow10 = 27;  // 10^27 = 5^27 * 2^27, and 5^27 < 2^64: exact
constexpr std::array<long double, kMaxPow10 + 1> kPow10 = [] {
    std::array<long double, kMaxPow10 + 1> t{};
    t[0] = 1.0L;
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10.0L;
    return t;
}();
constexpr std::array<std::uint64_t, 20> kPow10Ganz = [] {
    std::array<std::uint64_t, 20> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
}();

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// The text split by the grammar: [spaces][sign]digits[dec digits][E[sign]digits][spaces].
struct Zerlegt {
    bool negativ = false;
    std::string_view ganz;
    std::string_view bruch;
    std::int64_t exponent = 0;

    std::size_t Laenge() const { return ganz.size() + bruch.size(); }
    int Ziffer(std::size_t i) const {
        return (i < ganz.size() ? ganz[i] : bruch[i - ganz.size()]) - '0';
    }
};

std::size_t Ziffernlauf(std::string_view s, std::size_t i) {
    while (i < s.size() && IstZiffer(s[i])) ++i;
    return i;
}

bool Zerlege(std::string_view text, const Trennzeichen& t, Zerlegt& z) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return false;
    const std::string_view s = text.substr(anfang, text.find_last_not_of(' ') + 1 - anfang);

    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') {
        z.negativ = s[i] == '-';
        ++i;
    }
    std::size_t ende = Ziffernlauf(s, i);
    z.ganz = s.substr(i, ende - i);
    i = ende;
    bool trenner = false;
    if (!t.dezimal.empty() && s.substr(i).starts_with(t.dezimal)) {
        trenner = true;
        i += t.dezimal.size();
        ende = Ziffernlauf(s, i);
        z.bruch = s.substr(i, ende - i);
        i = ende;
    }
    // A lone decimal separator counts as a number (zero); nothing at all does not.
    if (z.ganz.empty() && !trenner) return false;

    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool negativ = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativ = s[i] == '-';
            ++i;
        }
        if (i == s.size() || !IstZiffer(s[i])) return false;
        std::int64_t x = 0;
        for (; i < s.size() && IstZiffer(s[i]); ++i) {
            if (x < kExponentGrenze) x = x * 10 + (s[i] - '0');
        }
        z.exponent = negativ ? -x : x;
    }
    return i == s.size();
}

// The significant digits: positions [erste, letzte] of the digit sequence, both
// non-zero, and the power of ten that scales them as an integer.
struct Signifikant {
    std::size_t erste = 0;
    std::size_t anzahl = 0;  // 0: the value is zero
    std::int64_t e10 = 0;
};

Signifikant SignifikanteZiffern(const Zerlegt& z) {
    Signifikant sig;
    const std::size_t n = z.Laenge();
    std::size_t a = 0;
    while (a < n && z.Ziffer(a) == 0) ++a;
    if (a == n) return sig;
    std::size_t b = n - 1;
    while (z.Ziffer(b) == 0) --b;
    sig.erste = a;
    sig.anzahl = b - a + 1;
    sig.e10 = z.exponent - static_cast<std::int64_t>(z.bruch.size()) +
              static_cast<std::int64_t>(n - 1 - b);
    return sig;
}

std::uint64_t Ganzzahl(const Zerlegt& z, std::size_t von, std::size_t anzahl) {
    std::uint64_t m = 0;
    for (std::size_t i = von; i < von + anzahl; ++i)
        m = m * 10 + static_cast<unsigned>(z.Ziffer(i));
    return m;
}

// The nearest 80-bit value of digits * 10^e10 with exact big-integer
// arithmetic. False on overflow.
bool NaechsterWertExakt(const Zerlegt& z, const Signifikant& sig, long double& wert) {
    GrossZahl zaehler;
    const std::size_t genutzt = std::min(sig.anzahl, kMaxZiffern);
    std::int64_t e10 = sig.e10 + static_cast<std::int64_t>(sig.anzahl - genutzt);
    std::uint64_t block = 0;
    std::size_t blockLaenge = 0;
    for (std::size_t i = sig.erste; i < sig.erste + genutzt; ++i) {
        block = block * 10 + static_cast<std::uint64_t>(z.Ziffer(i));
        if (++blockLaenge == 19) {
            zaehler.MulKlein(kPow10Ganz[19], block);
            block = 0;
            blockLaenge = 0;
        }
    }
    if (blockLaenge > 0) zaehler.MulKlein(kPow10Ganz[blockLaenge], block);
    if (genutzt < sig.anzahl) {
        // The last significant digit is not zero, so the dropped tail is not either.
        zaehler.MulKlein(10, 1);
        --e10;
    }

    GrossZahl nenner(1);
    if (e10 >= 0)
        zaehler.MulPow10(static_cast<std::size_t>(e10));
    else
        nenner.MulPow10(static_cast<std::size_t>(-e10));

    // Scale so that the quotient has 66 or 67 bits: 64 to keep, a rounding bit
    // and one more; the remainder tells whether anything below is left.
    const std::int64_t s = 66 - (static_cast<std::int64_t>(zaehler.BitLaenge()) -
                                 static_cast<std::int64_t>(nenner.BitLaenge()));
    if (s >= 0)
        zaehler.Shl(static_cast<std::size_t>(s));
    else
        nenner.Shl(static_cast<std::size_t>(-s));
    const u128 q = intern::Teile(zaehler, nenner);
    bool klebrig = !zaehler.IstNull();

    // value ~ q * 2^-s; keep 64 bits, fewer for a denormal.
    const std::int64_t oben = BitBreite(q) - 1 - s;
    std::int64_t lsb = std::max<std::int64_t>(oben - 63, -16445);
    const std::int64_t weg = lsb + s;
    u128 behalten = 0;
    bool rundbit = false;
    if (weg <= 128) {
        behalten = weg == 128 ? 0 : q >> weg;
        rundbit = ((q >> (weg - 1)) & 1) != 0;
        klebrig = klebrig || (q & ((u128{1} << (weg - 1)) - 1)) != 0;
    }
    if (rundbit && (klebrig || (behalten & 1) != 0)) ++behalten;
    if (behalten == u128{1} << 64) {
        behalten = u128{1} << 63;
        ++lsb;
    }
    if (behalten >= u128{1} << 63 && lsb + 63 > 16383) return false;
    wert = std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(behalten)),
                      static_cast<int>(lsb));
    return true;
}

// Up to 19 digits and a power of ten that is exact as a long double: both
// factors are exact, so one multiplication or division rounds correctly.
// False when the value needs NaechsterWertExakt.
bool SchnellerWert(const Zerlegt& z, const Signifikant& sig, long double& wert) {
    if (sig.anzahl > 19) return false;
    std::uint64_t m = Ganzzahl(z, sig.erste, sig.anzahl);
    std::int64_t e10 = sig.e10;
    // 123E30 is 123000E27: still exact when the digits fit.
    if (e10 > kMaxPow10 && e10 - kMaxPow10 < 20 &&
        !__builtin_mul_overflow(m, kPow10Ganz[e10 - kMaxPow10], &m)) {
        e10 = kMaxPow10;
    }
    if (e10 >= 0 && e10 <= kMaxPow10) {
        wert = static_cast<long double>(m) * kPow10[static_cast<std::size_t>(e10)];
        return true;
    }
    if (e10 < 0 && e10 >= -kMaxPow10) {
        wert = static_cast<long double>(m) / kPow10[static_cast<std::size_t>(-e10)];
        return true;
    }
    return false;
}

// Up to 19 digits with any exponent: digits * 5^e10 * 2^e10 with 5^e10 from
// the table of powers. False when the table's error leaves the rounding open
// or the value may overflow: the exact road decides those.
bool GenaeherterWert(const Zerlegt& z, const Signifikant& sig, long double& wert) {
    if (sig.anzahl > 19 || sig.e10 < intern::kMinPotenz5 || sig.e10 > intern::kMaxPotenz5)
        return false;
    const auto e10 = static_cast<int>(sig.e10);
    const intern::Pow5Produkt p = intern::MalPow5(Ganzzahl(z, sig.erste, sig.anzahl), e10);
    // value = p * 2^basis; keep 64 bits, fewer for a denormal.
    const int basis = p.exponent + e10;
    int lsb = std::max(p.BitLaenge() - 1 + basis - 63, -16445);
    const int punkt = lsb - basis;
    if (punkt < 0) return false;
    const std::optional<bool> auf = intern::MehrAlsHaelfte(p, punkt);
    if (!auf) return false;
    std::uint64_t behalten = p.Bits64(punkt);
    if (*auf && ++behalten == 0) {
        behalten = std::uint64_t{1} << 63;
        ++lsb;
    }
    if (lsb > 16383 - 63) return false;
    wert = std::ldexp(static_cast<long double>(behalten), lsb);
    return true;
}

bool ParseIntern(std::string_view text, const Trennzeichen& t, long double& wert) {
    Zerlegt z;
    if (!Zerlege(text, t, z)) return false;
    const Signifikant sig = SignifikanteZiffern(z);
    long double x = 0.0L;
    if (sig.anzahl != 0) {
        const std::int64_t ord = static_cast<std::int64_t>(sig.anzahl) + sig.e10 - 1;
        if (ord >= kUeberlaufOrd) return false;
        if (ord > kNullOrd && !SchnellerWert(z, sig, x) && !GenaeherterWert(z, sig, x) &&
            !NaechsterWertExakt(z, sig, x))
            return false;
    }
    wert = z.negativ ? -x : x;
    return true;
}

// ---------------------------------------------------------------------------
// Formatting

// Cut after `stellen` digits, rounding half up on the digits (the second
// rounding after the 18-digit image).
void Schneide(Ziffernbild& b, int stellen) {
    if (b.anzahl == 0 || stellen >= b.anzahl) return;
    if (stellen < 0) {
        b = Ziffernbild{};
        return;
    }
    const bool aufrunden = b.ziffern[stellen] >= '5';
    b.anzahl = stellen;
    if (aufrunden) {
        int i = stellen - 1;
        while (i >= 0 && b.ziffern[i] == '9') --i;
        if (i < 0) {
            b.ziffern[0] = '1';
            b.anzahl = 1;
            ++b.exponent;
        } else {
            ++b.ziffern[i];
            b.anzahl = i + 1;
        }
    } else {
        while (b.anzahl > 0 && b.ziffern[b.anzahl - 1] == '0') --b.anzahl;
    }
    if (b.anzahl == 0) b = Ziffernbild{};  // rounded to zero: no sign
}

char ZifferAn(const Ziffernbild& b, int i) {
    return i >= 0 && i < b.anzahl ? b.ziffern[i] : '0';
}

void HaengeGanzzahlAn(std::string& s, int x) {
    if (x < 0) {
        s += '-';
        x = -x;
    }
    char puffer[12];
    int n = 0;
    do {
        puffer[n++] = static_cast<char>('0' + x % 10);
        x /= 10;
    } while (x != 0);
    while (n > 0) s += puffer[--n];
}

// Only the digits are capped at 18 (Schneide's callers); the plain or the
// exponent form is chosen by the caller's precision.
int Praezision(int p) {
    return std::max(p, 1);
}
int Dezimalen(int d) {
    return std::clamp(d, 0, intern::kBildStellen);
}

std::string Allgemein(Ziffernbild b, int p, const Trennzeichen& t) {
    Schneide(b, std::min(p, intern::kBildStellen));
    if (b.anzahl == 0) return "0";
    std::string s;
    s.reserve(static_cast<std::size_t>(b.anzahl + std::max(b.exponent, -b.exponent)) + 8 +
              t.dezimal.size());
    if (b.negativ) s += '-';
    const int x = b.exponent;
    if (x > p || x < -3) {
        s += b.ziffern[0];
        if (b.anzahl > 1) {
            s += t.dezimal;
            s.append(b.ziffern + 1, static_cast<std::size_t>(b.anzahl - 1));
        }
        s += 'E';
        HaengeGanzzahlAn(s, x - 1);
    } else if (x > 0) {
        for (int i = 0; i < x; ++i) s += ZifferAn(b, i);
        if (b.anzahl > x) {
            s += t.dezimal;
            s.append(b.ziffern + x, static_cast<std::size_t>(b.anzahl - x));
        }
    } else {
        s += '0';
        s += t.dezimal;
        s.append(static_cast<std::size_t>(-x), '0');
        s.append(b.ziffern, static_cast<std::size_t>(b.anzahl));
    }
    return s;
}

std::string MitDezimalen(long double wert, int praezision, int dezimalen, const Trennzeichen& t,
                         bool gruppieren) {
    const int p = Praezision(praezision);
    const int d = Dezimalen(dezimalen);
    const Ziffernbild bild = intern::Bild18(wert);
    Ziffernbild b = bild;
    Schneide(b, std::min({b.exponent + d, p, intern::kBildStellen}));
    if (b.exponent > p) return Allgemein(bild, p, t);

    const int x = b.exponent;
    const auto ganz = static_cast<std::size_t>(std::max(x, 1));
    const std::size_t gruppen = gruppieren ? (ganz - 1) / 3 : 0;
    const auto dez = static_cast<std::size_t>(d);
    // Sized once and filled in place: this runs seventeen times per keystroke.
    std::string s(static_cast<std::size_t>(b.negativ) + ganz + gruppen * t.tausender.size() +
                      (dez > 0 ? t.dezimal.size() + dez : 0),
                  '0');
    char* z = s.data();
    if (b.negativ) *z++ = '-';
    if (x <= 0) {
        ++z;  // the '0' is already there
    } else {
        for (int i = 0; i < x; ++i) {
            if (gruppieren && i > 0 && (x - i) % 3 == 0)
                z = std::copy(t.tausender.begin(), t.tausender.end(), z);
            *z++ = ZifferAn(b, i);
        }
    }
    if (dez > 0) {
        z = std::copy(t.dezimal.begin(), t.dezimal.end(), z);
        for (int j = 0; j < d; ++j) *z++ = ZifferAn(b, x + j);
    }
    return s;
}

}  // namespace

long double ParseZahl(std::string_view text, const Trennzeichen& t) {
    long double wert;
    if (!ParseIntern(text, t, wert)) throw KonvertierungsFehler(std::string(text));
    return wert;
}

bool TryParseZahl(std::string_view text, const Trennzeichen& t, long double& wert) noexcept {
    return ParseIntern(text, t, wert);
}

std::int64_t ParseFestkomma(std::string_view text, const Trennzeichen& t) {
    constexpr int kStellen = 4;
    Zerlegt z;
    if (!Zerlege(text, t, z)) throw KonvertierungsFehler(std::string(text));
    const Signifikant sig = SignifikanteZiffern(z);
    if (sig.anzahl == 0) return 0;

    // Decided on the decimal digits themselves, so a half is exactly a half.
    const std::int64_t s = sig.e10 + kStellen;
    const auto n = static_cast<std::int64_t>(sig.anzahl);
    std::uint64_t betrag = 0;
    bool passt = true;
    if (s >= 0) {
        passt = n + s <= 19;
        if (passt) {
            passt = !__builtin_mul_overflow(Ganzzahl(z, sig.erste, sig.anzahl),
                                            kPow10Ganz[static_cast<std::size_t>(s)], &betrag);
        }
    } else if (-s <= n) {
        const std::int64_t weg = -s;
        const std::int64_t bleibt = n - weg;
        passt = bleibt <= 19;
        if (passt) {
            betrag = Ganzzahl(z, sig.erste, static_cast<std::size_t>(bleibt));
            const int erste = z.Ziffer(sig.erste + static_cast<std::size_t>(bleibt));
            // The last significant digit is not zero: with two or more dropped
            // digits the first is never an exact half.
            const bool mehrAlsHaelfte = erste > 5 || (erste == 5 && weg >= 2);
            if (mehrAlsHaelfte || (erste == 5 && (betrag & 1) != 0)) ++betrag;
        }
    }
    // (more dropped digits than significant ones: below a half unit, so zero)
    constexpr std::uint64_t kGrenze = std::uint64_t{1} << 63;
    if (!passt || betrag > (z.negativ ? kGrenze : kGrenze - 1))
        throw KonvertierungsFehler(std::string(text));
    if (!z.negativ) return static_cast<std::int64_t>(betrag);
    return betrag == kGrenze ? std::numeric_limits<std::int64_t>::min()
                             : -static_cast<std::int64_t>(betrag);
}

std::string FormatZahl(long double wert, int praezision, int dezimalen, const Trennzeichen& t) {
    return MitDezimalen(wert, praezision, dezimalen, t, true);
}

std::string FormatFestkomma(long double wert, int praezision, int dezimalen,
                            const Trennzeichen& t) {
    return MitDezimalen(wert, praezision, dezimalen, t, false);
}

std::string FormatAllgemein(long double wert, int praezision, const Trennzeichen& t) {
    return Allgemein(intern::Bild18(wert), Praezision(praezision), t);
}

}  // namespace ww
