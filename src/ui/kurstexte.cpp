/*
 * Turns a rate date and values the caller already holds into German text, keeping no state of its
 * own. Dates go through Tag, so an empty text and an unreadable one end up alike, as no date.
 */
#include "ui/kurstexte.h"

#include <optional>

#include "kurse/ablegen.h"
#include "kurse/datum.h"
#include "ui/plan.h"

namespace ww {

namespace {

std::optional<std::chrono::sys_days> Tag(const std::string& stand) {
    return stand.empty() ? std::nullopt : kurse::LiesDatum(stand);
}

std::string Aufgezaehlt(const std::vector<std::string>& codes) {
    std::string text;
    // The comma depends on the text so far, not on the index: USD and GBP give "USD, GBP".
    for (const std::string& c : codes) text += (text.empty() ? "" : ", ") + c;
    return text;
}

}  // namespace

bool IstVeraltet(const std::string& stand, std::chrono::sys_days heute) {
    const auto tag = Tag(stand);
    // Exactly seven days still counts as current: rates of 23 December are old from the 31st, not
    // on the 30th. Without a readable date nothing is old.
    return tag && *tag + std::chrono::days{7} < heute;
}

std::string Kursherkunft(const std::string& stand) {
    const auto tag = Tag(stand);
    return tag ? "EZB-Referenzkurse vom " + kurse::DeutschesDatum(*tag) : std::string();
}

std::string Kursstandzeile(const std::string& stand, const std::vector<std::string>& vonHand,
                           bool listeInGebrauch, std::chrono::sys_days heute) {
    const std::string herkunft = Kursherkunft(stand);
    // Without a usable date the list cannot be named as the source, so this answer wins and
    // `vonHand` is not looked at.
    if (!listeInGebrauch || herkunft.empty()) return "Kurse von Hand eingegeben";
    std::string zweite;
    if (IstVeraltet(stand, heute)) zweite = "älter als sieben Tage";
    if (!vonHand.empty()) {
        // The conversion to std::string is needed: two plain literals cannot be joined with +.
        zweite += (zweite.empty() ? "" : "; ") + std::string("von Hand: ") + Aufgezaehlt(vonHand);
    }
    return zweite.empty() ? herkunft : herkunft + ",\n" + zweite;
}

std::string Abrufansage(const std::string& stand, const std::vector<Angesagt>& kurse,
                        const std::vector<std::string>& fehlend, std::chrono::sys_days heute) {
    const auto tag = Tag(stand);
    // A date that cannot be read is announced as it stands.
    std::string text = "Kurse vom " + (tag ? kurse::DeutschesDatum(*tag) : stand) + " geholt";
    for (std::size_t i = 0; i < kurse.size(); ++i) {
        text += (i == 0 ? ": " : ", ") + kurse[i].name + " " + kurse[i].kurs;
    }
    if (!fehlend.empty()) {
        text += ". " + Aufgezaehlt(fehlend) + (fehlend.size() == 1 ? " fehlt" : " fehlen") +
                " in der Kursliste, der bisherige Kurs bleibt";
    }
    if (IstVeraltet(stand, heute)) text += ". Die Kurse sind älter als sieben Tage";
    return text;
}

std::string Kurshinweis(const std::string& code, double kurs, const std::string& listenText,
                        const std::string& stand, const Trennzeichen& t) {
    std::string text = std::string(ErgebnisHinweis()) + "\n1 Euro = ";
    // `kurs` is formatted only here; a listed rate is shown from its own text instead.
    if (listenText.empty() || Kursherkunft(stand).empty()) {
        return text + FormatAllgemein(kurs, 15, t) + " " + code + ", von Hand eingegeben";
    }
    return text + kurse::MitTrenner(listenText, t) + " " + code + ", " + Kursherkunft(stand);
}

}  // namespace ww
