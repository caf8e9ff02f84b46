#pragma once
// What the transport's tests do differently per platform.
#include <cstddef>
#include <string>

namespace ww::kurse::test {

// The test authority as the platform's transport takes it: Linux hands its
// PEM file to libcurl; Windows trusts it through the Root store (see
// VertraueTestCa) and takes no file.
std::string TestCa();

// Puts the test authority into the store the platform verifies against, for
// as long as the tests run. Nothing to do on Linux.
void VertraueTestCa();
void MisstraueTestCa();

// The most memory this process has held so far, in bytes.
std::size_t Spitzenspeicher();

// Whether the transport asks for (and unpacks) compressed answers.
extern const bool kNimmtKomprimiert;

// Points the proxy variables of the environment (those libcurl reads) at
// `proxy`, or clears them when empty; false where the platform's proxy does
// not come from the environment.
bool SetzeUmgebungsproxy(const std::string& proxy);

// Whether this is Wine rather than Windows, whose WinHTTP differs in places.
bool UnterWine();

// Whether libcurl is mapped into this process; always false on Windows.
bool CurlGeladen();

}  // namespace ww::kurse::test
