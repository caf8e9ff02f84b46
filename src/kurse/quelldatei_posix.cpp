/*
 * Reads a file whole through POSIX calls, judging kind and size on the open descriptor before the
 * first byte is read. After a successful open, success and failure share one way out, which closes
 * the descriptor and drops partial content.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kurse/quelle.h"

namespace ww::kurse {

Antwort LiesQuelldatei(const std::string& pfad) {
    Antwort a;
    const std::string name = "Die Datei '" + pfad + "'";
    // O_NONBLOCK: a FIFO there must not keep the open waiting for a writer.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        a.fehler = name + " kann nicht gelesen werden (" + std::strerror(errno) + ")";
        return a;
    }
    struct stat st {};
    // Asking the descriptor instead of the path means the file checked is the file read, even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        a.fehler = name + " ist keine gewöhnliche Datei";
    } else if (static_cast<unsigned long long>(st.st_size) > kMaxKursliste) {
        a.fehler = name + " ist größer als 64 KiB";
    } else {
        // One byte more than allowed tells a file that grew since fstat.
        a.inhalt.resize(kMaxKursliste + 1);
        std::size_t gelesen = 0;
        while (gelesen < a.inhalt.size()) {
            const ssize_t n = ::read(fd, a.inhalt.data() + gelesen, a.inhalt.size() - gelesen);
            // A signal may interrupt the call before any byte came; that is no error, so the read
            // is repeated.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                a.fehler = name + " kann nicht gelesen werden (" + std::strerror(errno) + ")";
                break;
            }
            if (n == 0) break;
            // A read may deliver less than asked for, so only 0 counts as the end.
            gelesen += static_cast<std::size_t>(n);
        }
        a.inhalt.resize(gelesen);
        if (a.fehler.empty() && gelesen > kMaxKursliste) a.fehler = name + " ist größer als 64 KiB";
        a.ok = a.fehler.empty();
    }
    ::close(fd);
    if (!a.ok) a.inhalt.clear();
    return a;
}

}  // namespace ww::kurse
