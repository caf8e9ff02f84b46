#pragma once
// Fetching the rates without blocking a window: one fetch at a time on a
// thread of its own, whose outcome comes back on the window's thread. The
// thread owns everything it touches; an owner that goes away abandons it, and
// its outcome is dropped unseen.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "kurse/quelle.h"

namespace ww {

// The fetch itself: kurse::HoleKursliste, or a stand-in in tests.
using Kursholer =
    std::function<kurse::Geholt(const std::string& quelle, std::chrono::sys_days heute)>;
// Hands a task to the window's thread, to run there later; callable from any
// thread.
using Zusteller = std::function<void(std::function<void()>)>;

class Kursabruf {
public:
    Kursabruf(Zusteller zusteller, Kursholer holer);
    ~Kursabruf();
    Kursabruf(const Kursabruf&) = delete;
    Kursabruf& operator=(const Kursabruf&) = delete;

    void SetzeHoler(Kursholer holer) { holer_ = std::move(holer); }

    // Starts a fetch from `quelle`; `fertig` runs on the window's thread with
    // its outcome. False, and nothing started, while one runs.
    bool Starte(std::string quelle, std::chrono::sys_days heute,
                std::function<void(const kurse::Geholt&)> fertig);
    bool Laeuft() const { return laeuft_; }
    // Drops the outcome of a running fetch; a new one may start.
    void Verwirf();

private:
    struct Postfach;
    std::shared_ptr<Postfach> postfach_;
    Zusteller zusteller_;
    Kursholer holer_;
    bool laeuft_ = false;
};

}  // namespace ww
