/*
 * Fetches a rate list, saves it to the settings' storage and reports which foreign rates changed.
 * HoleKurse finds the storage, fetches and saves in that order, and a failure in one step writes a
 * message and returns 1 before the next begins. The report goes to the output channel, while
 * errors and hints go to the error channel under the tool's name.
 */
#include "cli/holen.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "cli/betrag.h"
#include "cli/konsole.h"
#include "core/fehler.h"
#include "kurse/ablegen.h"
#include "kurse/datum.h"
#include "kurse/quelle.h"
#include "settings/ablage.h"
#include "settings/einstellungen.h"

namespace ww::cli {

namespace {

constexpr const char* kName = "wechselwerk-umrechnen: ";

void Meldung(const std::string& text) {
    Schreibe(Kanal::Fehler, kName + text + "\n");
}

}  // namespace

int HoleKurse(const Optionen& optionen, const Trennzeichen& t) {
    Ablage ablage;
    try {
        // Stays empty without --einstellungen, which leaves the choice of the place to
        // FindeAblage.
        std::optional<std::filesystem::path> vorgabe;
        if (optionen.einstellungen) {
            const std::string& p = *optionen.einstellungen;
            vorgabe = std::filesystem::path(std::u8string(p.begin(), p.end()));
        }
        ablage = FindeAblage(vorgabe);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& f) {
        Meldung(std::string(f.what()) + "; nichts gespeichert");
        return 1;
    }
    // Without --quelle the source depends on the storage, so the storage has to be found first.
    const std::string quelle = optionen.quelle ? *optionen.quelle : kurse::Kursquelle(ablage);

    // Read once, so that the fetch and the age check below use the same day even if midnight
    // passes between them.
    const std::chrono::sys_days heute = kurse::Heute();
    const kurse::Geholt geholt = kurse::HoleKursliste(quelle, heute);
    if (!geholt.ok) {
        Meldung(Sichtbar(geholt.fehler) + "; nichts gespeichert");
        return 1;
    }
    Kursabgleich abgleich;
    try {
        abgleich = kurse::SpeichereGeholt(ablage, geholt.liste, t);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& f) {
        Meldung(std::string(f.what()) + "; nichts gespeichert");
        return 1;
    }

    std::string aus = "Kurse vom " + kurse::DeutschesDatum(geholt.liste.stand) + " aus " +
                      Sichtbar(quelle) + " gespeichert\n";
    for (const Kursabgleich::Aenderung& a : abgleich.geaendert) {
        aus += Sichtbar(a.code) + " " + kurse::MitTrenner(a.text, t) + " (bisher " +
               FormatAllgemein(a.bisher, 15, t) + ")\n";
    }
    if (abgleich.geaendert.empty()) aus += "Die Kurse der drei Fremdwährungen sind unverändert.\n";
    // The result is only kept here, so that the hints below still appear when the output could not
    // be written.
    const bool geschrieben = Schreibe(Kanal::Ausgabe, aus);
    // The rates are already saved at this point, and their age does not change the return value.
    // Exactly seven days is not yet too old.
    if (geholt.liste.stand + std::chrono::days{7} < heute) {
        Meldung("Hinweis: die Kurse vom " + kurse::DeutschesDatum(geholt.liste.stand) +
                " sind älter als sieben Tage");
    }
    for (const std::string& code : abgleich.fehlend) {
        Meldung(Sichtbar(code) + " fehlt in der Kursliste; der bisherige Kurs bleibt");
    }
    // A currency missing from the list gives 1 although the list has been saved, so 1 does not by
    // itself mean that nothing was stored.
    return abgleich.fehlend.empty() && geschrieben ? 0 : 1;
}

}  // namespace ww::cli
