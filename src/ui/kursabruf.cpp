#include "ui/kursabruf.h"

#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

namespace ww {

// Shared by the owner and its fetch's thread: the thread hands its outcome
// over only while the owner is there, and the owner closes it under the same
// lock, so that no outcome arrives at an owner that is gone.
struct Kursabruf::Postfach {
    std::mutex sperre;
    bool offen = true;
    Zusteller zusteller;
};

Kursabruf::Kursabruf(Zusteller zusteller, Kursholer holer)
    : zusteller_(std::move(zusteller)), holer_(std::move(holer)) {}

Kursabruf::~Kursabruf() {
    Verwirf();
}

void Kursabruf::Verwirf() {
    if (postfach_) {
        std::lock_guard lock(postfach_->sperre);
        postfach_->offen = false;
    }
    postfach_.reset();
    laeuft_ = false;
}

bool Kursabruf::Starte(std::string quelle, std::chrono::sys_days heute,
                       std::function<void(const kurse::Geholt&)> fertig) {
    if (laeuft_) return false;
    auto postfach = std::make_shared<Postfach>();
    postfach->zusteller = zusteller_;
    // The task runs on the window's thread, where the owner is closed too:
    // an open post box there means the owner is still alive.
    auto abgeben = [this, postfach, fertig = std::move(fertig)](kurse::Geholt geholt) {
        std::lock_guard lock(postfach->sperre);
        if (!postfach->offen) return;
        postfach->zusteller([this, postfach, fertig, geholt = std::move(geholt)] {
            {
                std::lock_guard innen(postfach->sperre);
                if (!postfach->offen) return;
            }
            postfach_.reset();
            laeuft_ = false;
            fertig(geholt);
        });
    };
    std::thread faden([holer = holer_, quelle = std::move(quelle), heute,
                       abgeben = std::move(abgeben)]() mutable {
        kurse::Geholt geholt;
        try {
            geholt = holer(quelle, heute);
        } catch (const std::bad_alloc&) {
            geholt = {.ok = false, .liste = {}, .fehler = "Zu wenig Speicher für die Kursliste"};
        } catch (const std::exception& f) {
            geholt = {.ok = false, .liste = {}, .fehler = f.what()};
        }
        try {
            abgeben(std::move(geholt));
        } catch (...) {
            // The outcome is lost; the window still takes a new fetch after
            // the next Verwirf. Nothing may escape a thread.
        }
    });
    faden.detach();
    postfach_ = std::move(postfach);
    laeuft_ = true;
    return true;
}

}  // namespace ww
