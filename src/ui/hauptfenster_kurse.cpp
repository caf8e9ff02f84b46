// The main window's fetch of the rates (F5, and once at the start).
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "kurse/ablegen.h"
#include "kurse/datum.h"
#include "settings/ablage.h"
#include "ui/hauptfenster_logik.h"
#include "ui/kurstexte.h"

namespace ww {

namespace {

constexpr const char* kLaeuftSchon = "Die Kurse werden schon geholt";
constexpr const char* kWirdGeholt = "Kurse werden geholt";

}  // namespace

void HauptfensterLogik::SetzeKursholer(Kursholer holer,
                                       std::function<std::chrono::sys_days()> heute) {
    // The members are filled first and abruf_ gets holer_, as the parameter is empty-handed after
    // the move. heute_ must be set before a fetch starts, because StarteAbruf calls it.
    holer_ = std::move(holer);
    heute_ = std::move(heute);
    abruf_.SetzeHoler(holer_);
}

std::string HauptfensterLogik::Kursquelle() const {
    Ablage ablage;
    ablage.datei = einstellungen_;
    ablage.lesen = einstellungen_;
    ablage.verwalter = verwalter_;
    return kurse::Kursquelle(ablage);
}

void HauptfensterLogik::ZeigeKurshinweise() {
    for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
        const int slot = kErgebniszeilen[i].slot;
        // Only result rows of the three foreign slots get a hint. The slot less kErsterFremdSlot
        // is the index (0 to 2) into FremdKurse and listenTexte_, while the row itself is
        // addressed by i.
        if (slot < kErsterFremdSlot || slot >= kErsterFremdSlot + 3) continue;
        const auto n = static_cast<std::size_t>(slot - kErsterFremdSlot);
        anzeige_.ZeigeErgebnishinweis(
            i, Kurshinweis(stand_.Code(slot), stand_.FremdKurse[n], listenTexte_[n], kursstand_,
                           stand_.trennzeichen));
    }
}

void HauptfensterLogik::KurseHolen() {
    // Looks at neither automatisch_ nor the date of the rates, unlike KurseBeimStart.
    StarteAbruf(false);
}

void HauptfensterLogik::KurseBeimStart() {
    if (!automatisch_) return;
    const std::optional<std::chrono::sys_days> tag =
        kursstand_.empty() ? std::nullopt : kurse::LiesDatum(kursstand_);
    // Rates from yesterday or later are recent enough: with rates of the 7th nothing is fetched on
    // the 8th, but on the 9th it is. Without a date the fetch goes ahead.
    if (tag && *tag + std::chrono::days{1} >= heute_()) return;
    StarteAbruf(true);
}

void HauptfensterLogik::StarteAbruf(bool still) {
    // One fetch at a time: a second request ends here and is answered only when it is not silent.
    if (abruf_.Laeuft()) {
        if (!still) anzeige_.Ansagen(kLaeuftSchon);
        return;
    }
    std::string quelle;
    try {
        quelle = Kursquelle();
    } catch (const std::exception& fehler) {
        // `still` spares the user ZeigeFehler, not the announcement.
        anzeige_.Ansagen(fehler.what());
        if (!still) anzeige_.ZeigeFehler(fehler.what());
        return;
    }
    // The callback holds a bare `this`, so this object must still exist when the fetch reports
    // back. It also carries `still` along, so the outcome is reported the way the fetch was
    // started.
    abruf_.Starte(std::move(quelle), heute_(),
                  [this, still](const kurse::Geholt& geholt) { KurseGeholt(geholt, still); });
    if (!still) anzeige_.Ansagen(kWirdGeholt);
}

void HauptfensterLogik::KurseGeholt(const kurse::Geholt& geholt, bool still) {
    const auto melde = [this, still](const std::string& text) {
        anzeige_.Ansagen(text);
        if (!still) anzeige_.ZeigeFehler(text);
    };
    // A failed fetch ends here, before anything is saved or recalculated.
    if (!geholt.ok) return melde(geholt.fehler);
    Kursabgleich abgleich;
    try {
        Ablage ablage;
        ablage.datei = einstellungen_;
        ablage.lesen = einstellungen_;
        // Saving comes before loading; if either throws, the message replaces the announcement and
        // Rechne is not run.
        abgleich = kurse::SpeichereGeholt(ablage, geholt.liste, stand_.trennzeichen);
        LadeFremdwaehrungen();
    } catch (const std::exception& fehler) {
        return melde(fehler.what());
    }
    std::vector<Angesagt> kurse;
    for (std::size_t n = 0; n < 3; ++n) {
        // A currency without a list text is left out of the spoken rates.
        if (listenTexte_[n].empty()) continue;
        kurse.push_back({Sprechname(kErsterFremdSlot + static_cast<int>(n)),
                         kurse::MitTrenner(listenTexte_[n], stand_.trennzeichen)});
    }
    // Built before Rechne, so that both ways out below can announce it.
    const std::string ansage =
        Abrufansage(kurse::IsoDatum(geholt.liste.stand), kurse, abgleich.fehlend, heute_());
    // The saved rates are in force already: an amount that cannot be
    // converted is shown as any other time, after the outcome is said.
    try {
        Rechne();
    } catch (const std::exception& fehler) {
        anzeige_.Ansagen(ansage);
        // Shown after a silent fetch too, as `still` is not asked here.
        anzeige_.ZeigeFehler(fehler.what());
        return;
    }
    anzeige_.Ansagen(ansage);
}

}  // namespace ww
