#pragma once
// wechselwerk-umrechnen --kurse-holen: fetches the reference rates and saves
// them into the settings file, as the window does.
#include "cli/optionen.h"
#include "core/zahlen.h"

namespace ww::cli {

// Prints each changed rate and the list's date on standard output, the
// reasons on standard error. Returns 0 when all three foreign currencies got
// their rate, 1 when nothing or only part was saved.
int HoleKurse(const Optionen& optionen, const Trennzeichen& t);

}  // namespace ww::cli
