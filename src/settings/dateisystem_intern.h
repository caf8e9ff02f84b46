#pragma once
// What the POSIX and the Windows file of the settings' file system calls
// share. Private to the settings library.
#include <chrono>
#include <string>

#include "settings/dateisystem.h"

namespace ww::dateisystem::intern {

using Uhr = std::chrono::steady_clock;

// "<datei>.<8 letters or digits>.tmp": a name nobody can foresee, so that it is
// almost never taken; and when it is, the exclusive create notices.
std::string NeuerTemporaerName(const std::string& datei);

std::string SperrName(const std::string& datei);

enum class Lesen { Ganz, ZuGross, Fehler };

Gelesen AlsGelesen(Lesen lesen, std::string&& inhalt);

// Waits a little before the next try, unless the time is up.
bool NochmalVersuchen(Uhr::time_point frist);

}  // namespace ww::dateisystem::intern
