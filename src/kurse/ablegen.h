#pragma once
// Where the rates come from and how a fetched list is saved: one way for the
// tool and both windows.
#include <string>
#include <vector>

#include "core/zahlen.h"
#include "kurse/kursliste.h"
#include "settings/ablage.h"
#include "settings/einstellungen.h"

namespace ww::kurse {

// The source the settings name (the administrator's Adresse first, then the
// user's), else the central bank's daily list.
std::string Kursquelle(const Ablage& ablage);

// The list's rates as the settings keep them.
std::vector<Listenkurs> AlsListenkurse(const Kursliste& liste);

// Saves a list read strictly into the user's settings file, which begins as a
// copy of the administrator's, whose currencies the rates are for. Throws as
// SpeichereKursliste does; nothing has changed then.
Kursabgleich SpeichereGeholt(const Ablage& ablage, const Kursliste& liste, const Trennzeichen& t);

// A list's rate text ("0.86135") with the user's decimal separator.
std::string MitTrenner(std::string text, const Trennzeichen& t);

}  // namespace ww::kurse
