/*
 * Answers the transport tests' platform questions from the process itself: its environment, its
 * resource usage and its loaded libraries.
 */
#include <dlfcn.h>
#include <sys/resource.h>

#include <cstdlib>

#include "testumgebung.h"

namespace ww::kurse::test {

const bool kNimmtKomprimiert = true;

std::string TestCa() {
    const char* ca = std::getenv("WW_TEST_CA");
    return ca ? ca : "";
}

void VertraueTestCa() {}
void MisstraueTestCa() {}

std::size_t Spitzenspeicher() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    // Linux counts ru_maxrss in KiB.
    return std::size_t(r.ru_maxrss) * 1024;
}

bool SetzeUmgebungsproxy(const std::string& proxy) {
    for (const char* name :
         {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
        if (proxy.empty()) {
            unsetenv(name);
        } else {
            setenv(name, proxy.c_str(), 1);
        }
    }
    // Exceptions left here could let hosts bypass the proxy just set.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    return true;
}

bool UnterWine() {
    return false;
}

bool CurlGeladen() {
    // RTLD_NOLOAD finds only a library already mapped; a handle found adds a reference, which
    // dlclose returns.
    void* h = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

}  // namespace ww::kurse::test
