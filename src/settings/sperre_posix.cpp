// The lock that lets writers of the same settings file take turns, on POSIX
// systems.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "settings/dateisystem.h"
#include "settings/dateisystem_intern.h"
#include "settings/dateisystem_posix_intern.h"
#include "settings/ini.h"

namespace fs = std::filesystem;

namespace ww::dateisystem {

using namespace intern;

namespace {

// Ends a blocking wait of the calling thread once a moment has passed: a
// timer that sends a signal to this thread alone (SIGEV_THREAD_ID), whose
// handler does nothing and is installed without SA_RESTART, so the wait
// returns EINTR. A signal to the whole process (alarm) could hit any of a Qt
// program's threads, and a helper thread could not end a wait in another
// thread without a signal either. The signal is unblocked only in this thread
// and only while the object lives; afterwards it is blocked again and any
// still pending is taken away, so that no later call of the thread sees it.
// Past its moment the timer fires again every 10 ms: a signal that comes just
// before the wait starts does not leave the wait without an end.
class Wecker {
public:
    Wecker() {
        static const int signal = [] {
            const int nummer = SIGRTMIN + 3;
            struct sigaction aktion {};
            aktion.sa_handler = [](int) {};
            sigemptyset(&aktion.sa_mask);
            ::sigaction(nummer, &aktion, nullptr);
            return nummer;
        }();
        signal_ = signal;
        sigset_t menge;
        sigemptyset(&menge);
        sigaddset(&menge, signal_);
        if (::pthread_sigmask(SIG_UNBLOCK, &menge, &vorher_) != 0) return;
        maskeGeaendert_ = true;
        sigevent ereignis{};
        ereignis.sigev_notify = SIGEV_THREAD_ID;
        ereignis.sigev_signo = signal_;
        ereignis._sigev_un._tid = ::gettid();
        bereit_ = ::timer_create(CLOCK_MONOTONIC, &ereignis, &timer_) == 0;
    }
    ~Wecker() {
        if (!maskeGeaendert_) return;
        sigset_t menge;
        sigemptyset(&menge);
        sigaddset(&menge, signal_);
        ::pthread_sigmask(SIG_BLOCK, &menge, nullptr);
        if (bereit_) ::timer_delete(timer_);
        const timespec sofort{};
        while (::sigtimedwait(&menge, nullptr, &sofort) == signal_) {
        }
        ::pthread_sigmask(SIG_SETMASK, &vorher_, nullptr);
    }
    Wecker(const Wecker&) = delete;
    Wecker& operator=(const Wecker&) = delete;

    // False when no timer could be made; then nothing may block.
    bool bereit() const { return bereit_; }

    // steady_clock is CLOCK_MONOTONIC.
    bool Stelle(Uhr::time_point wann) {
        const auto nanos =
            std::chrono::duration_cast<std::chrono::nanoseconds>(wann.time_since_epoch()).count();
        itimerspec zeit{};
        zeit.it_value.tv_sec = static_cast<time_t>(nanos / 1'000'000'000);
        zeit.it_value.tv_nsec = static_cast<long>(nanos % 1'000'000'000);
        zeit.it_interval.tv_nsec = 10'000'000;
        if (zeit.it_value.tv_sec == 0 && zeit.it_value.tv_nsec == 0) zeit.it_value.tv_nsec = 1;
        return bereit_ && ::timer_settime(timer_, TIMER_ABSTIME, &zeit, nullptr) == 0;
    }

private:
    int signal_ = 0;
    sigset_t vorher_{};
    bool maskeGeaendert_ = false;
    bool bereit_ = false;
    timer_t timer_{};
};

// What is in the way at the lock's name: every save fails while it is there,
// so the error names it for the user to remove. The directory's path is the
// one of the descriptor, where links may have led.
SchreibFehler Belegt(const Ort& ort, const fs::path& datei, SchreibFehler::Grund grund) {
    std::error_code fehler;
    fs::path verzeichnis =
        fs::read_symlink("/proc/self/fd/" + std::to_string(ort.verzeichnis.get()), fehler);
    if (fehler) verzeichnis = fs::absolute(datei, fehler).parent_path();
    return SchreibFehler(datei, grund, verzeichnis / SperrName(ort.name));
}

}  // namespace

namespace intern {

// The lock is a file of our own, mode 0600, that holds an flock while a save
// runs; nobody else can open it to hold it. One found that is not ours (another
// user's save, or something planted) is waited for, never used. The holder
// removes it at the end; whoever waited on the removed file notices and
// starts again.
//
// A lock of ours is waited for in the kernel (a blocking flock), so every
// waiter has its turn as soon as the holder lets go; trying again every few
// milliseconds would let a writer lose every round to the others. `frist` is
// how long one holder may keep the lock: each writer of ours that finishes
// gives the next one the full time again. Another user's lock file cannot be
// waited for in the kernel; it is looked at again and again for at most `frist`.
Deskriptor NimmSperre(const Ort& ort, std::chrono::milliseconds frist, const fs::path& datei) {
    const int dfd = ort.verzeichnis.get();
    const std::string name = SperrName(ort.name);
    Uhr::time_point ende = Uhr::now() + frist;
    std::optional<Wecker> wecker;
    for (;;) {
        Deskriptor fd(Oeffne(dfd, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW, 0600));
        struct stat im_weg {};
        if (fd.offen()) {
            if (::fstat(fd.get(), &im_weg) < 0) throw SchreibFehler(datei);
            if (S_ISREG(im_weg.st_mode) && im_weg.st_uid == ::geteuid() && im_weg.st_nlink == 1) {
                // Our own, and ours alone to open, whatever the umask made of it.
                if ((im_weg.st_mode & 07777) != 0600) ::fchmod(fd.get(), 0600);
                bool genommen = ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
                if (!genommen && errno != EWOULDBLOCK) throw SchreibFehler(datei);
                if (!genommen) {
                    if (!wecker) wecker.emplace();
                    // Without a timer only trying again is left, below.
                    if (wecker->Stelle(ende)) {
                        genommen = ::flock(fd.get(), LOCK_EX) == 0;
                        if (!genommen && (errno != EINTR || Uhr::now() >= ende)) {
                            throw Belegt(ort, datei, SchreibFehler::Grund::SperreGehalten);
                        }
                        if (!genommen) continue;  // another signal
                    }
                }
                if (genommen) {
                    struct stat benannt {};
                    if (Lstat(dfd, name, benannt) && Dasselbe(benannt, im_weg)) return fd;
                    // Removed by its last holder meanwhile, who is done.
                    ende = Uhr::now() + frist;
                    continue;
                }
            }
        } else if (!Lstat(dfd, name, im_weg)) {
            throw SchreibFehler(datei);  // the directory refuses the new file
        }
        fd.reset();
        // A regular file in the way may be another user's lock, worth waiting
        // for. A link, FIFO or socket is no lock of any save: one of ours goes
        // (the name, not what a link points to), another user's stays, as a
        // directory would.
        if (!S_ISREG(im_weg.st_mode)) {
            if (S_ISDIR(im_weg.st_mode) || im_weg.st_uid != ::geteuid()) {
                throw Belegt(ort, datei, SchreibFehler::Grund::SperreFremd);
            }
            if (::unlinkat(dfd, name.c_str(), 0) == 0) continue;
        }
        if (!NochmalVersuchen(ende)) {
            throw Belegt(ort, datei, SchreibFehler::Grund::SperreGehalten);
        }
    }
}

void GibSperreFrei(const Ort& ort, Deskriptor& sperre) {
    struct stat geoeffnet {};
    struct stat benannt {};
    const std::string name = SperrName(ort.name);
    if (::fstat(sperre.get(), &geoeffnet) == 0 && Lstat(ort.verzeichnis.get(), name, benannt) &&
        Dasselbe(geoeffnet, benannt)) {
        ::unlinkat(ort.verzeichnis.get(), name.c_str(), 0);
    }
    sperre.reset();
}

}  // namespace intern

struct Sperre::Daten {
    Ort ort;
    Deskriptor fd;
};

Sperre::Sperre(const fs::path& datei, std::chrono::milliseconds frist) {
    auto daten = std::make_unique<Daten>(Daten{Finde(datei), Deskriptor()});
    daten->fd = NimmSperre(daten->ort, frist, datei);
    daten_ = daten.release();
}

Sperre::~Sperre() {
    GibSperreFrei(daten_->ort, daten_->fd);
    delete daten_;
}

}  // namespace ww::dateisystem
