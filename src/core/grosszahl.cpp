/*
 * Holds an unsigned integer as 64-bit limbs, least significant first, and calculates on them limb
 * by limb with a carry or borrow. Zero is the empty vector and the top limb is never zero;
 * BitLaenge and Vergleiche rely on this, so the operations that can clear the top limb end in
 * Kuerze.
 */
#include "core/grosszahl.h"

#include <algorithm>
#include <cassert>

namespace ww::intern {

GrossZahl::GrossZahl(std::uint64_t wert) {
    if (wert != 0) glieder_.push_back(wert);
}

void GrossZahl::Kuerze() {
    while (!glieder_.empty() && glieder_.back() == 0) glieder_.pop_back();
}

std::size_t GrossZahl::BitLaenge() const {
    if (glieder_.empty()) return 0;
    return 64 * (glieder_.size() - 1) + static_cast<std::size_t>(std::bit_width(glieder_.back()));
}

void GrossZahl::MulKlein(std::uint64_t faktor, std::uint64_t summand) {
    std::uint64_t uebertrag = summand;
    for (auto& g : glieder_) {
        // Cannot overflow: (2^64 - 1)^2 + (2^64 - 1) is still below 2^128.
        const u128 p = u128{g} * faktor + uebertrag;
        g = static_cast<std::uint64_t>(p);
        uebertrag = static_cast<std::uint64_t>(p >> 64);
    }
    if (uebertrag != 0) glieder_.push_back(uebertrag);
    Kuerze();
}

// k = 60 multiplies by 5^27 twice and then by 5^6, each a factor of one limb.
void GrossZahl::MulPow5(std::size_t k) {
    for (; k >= kMaxPow5; k -= kMaxPow5) MulKlein(kPow5[kMaxPow5]);
    if (k > 0) MulKlein(kPow5[k]);
}

void GrossZahl::Shl(std::size_t bits) {
    if (glieder_.empty() || bits == 0) return;
    const std::size_t ganze = bits / 64;
    const unsigned teil = bits % 64;
    // For teil = 0 the shift by 64 - teil would be undefined; whole limbs are left to the insert
    // below.
    if (teil != 0) {
        std::uint64_t uebertrag = 0;
        for (auto& g : glieder_) {
            const std::uint64_t neu = (g << teil) | uebertrag;
            uebertrag = g >> (64 - teil);
            g = neu;
        }
        if (uebertrag != 0) glieder_.push_back(uebertrag);
    }
    glieder_.insert(glieder_.begin(), ganze, 0);
}

void GrossZahl::Shr1() {
    std::uint64_t uebertrag = 0;
    for (std::size_t i = glieder_.size(); i-- > 0;) {
        const std::uint64_t g = glieder_[i];
        glieder_[i] = (g >> 1) | (uebertrag << 63);
        uebertrag = g & 1;
    }
    Kuerze();
}

void GrossZahl::Sub(const GrossZahl& b) {
    assert(Vergleiche(*this, b) >= 0);
    std::uint64_t borgen = 0;
    for (std::size_t i = 0; i < glieder_.size(); ++i) {
        if (i >= b.glieder_.size() && borgen == 0) break;
        const std::uint64_t abzug = i < b.glieder_.size() ? b.glieder_[i] : 0;
        const std::uint64_t g = glieder_[i];
        const std::uint64_t d = g - abzug - borgen;
        // The difference wraps modulo 2^64. A borrow is due when g is below abzug, or equal to it
        // with a borrow already pending.
        borgen = (g < abzug || (g == abzug && borgen != 0)) ? 1 : 0;
        glieder_[i] = d;
    }
    Kuerze();
}

int Vergleiche(const GrossZahl& a, const GrossZahl& b) {
    if (a.glieder_.size() != b.glieder_.size())
        return a.glieder_.size() < b.glieder_.size() ? -1 : 1;
    for (std::size_t i = a.glieder_.size(); i-- > 0;) {
        if (a.glieder_[i] != b.glieder_[i]) return a.glieder_[i] < b.glieder_[i] ? -1 : 1;
    }
    return 0;
}

u128 Teile(GrossZahl& rest, const GrossZahl& teiler) {
    assert(!teiler.IstNull());
    if (rest.BitLaenge() < teiler.BitLaenge()) return 0;
    const std::size_t abstand = rest.BitLaenge() - teiler.BitLaenge();
    assert(abstand < 127);
    // Schoolbook division one bit at a time: the quotient has at most ~70 bits,
    // so this stays linear in the size of the divisor.
    GrossZahl b = teiler;
    // Lines up the top bits, so rest is below 2 * b and each step yields one quotient bit. For 13
    // / 3, b is 12, 6, 3 and the bits are 1, 0, 0: q is 4 and rest is 1.
    b.Shl(abstand);
    u128 q = 0;
    for (std::size_t i = abstand + 1; i-- > 0;) {
        q <<= 1;
        if (Vergleiche(rest, b) >= 0) {
            rest.Sub(b);
            q |= 1;
        }
        if (i != 0) b.Shr1();
    }
    return q;
}

}  // namespace ww::intern
