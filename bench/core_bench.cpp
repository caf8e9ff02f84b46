#include <benchmark/benchmark.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <string>

#include "core/umrechnung.h"
#include "core/zahlen.h"

namespace {

ww::Umrechnung Standard() {
    ww::Umrechnung u;
    u.FremdKurse = {1.1718, 0.707, 131.39};
    u.Eingabewaehrung = 2;
    return u;
}

// What one keystroke in the amount field costs: all seventeen result texts.
void BM_RechneNeu(benchmark::State& state) {
    const ww::Umrechnung u = Standard();
    std::array<std::string, 17> texte;
    for (auto _ : state) {
        u.RechneNeu("1234,56",
                    [&](std::size_t i, std::string text) { texte[i] = std::move(text); });
        benchmark::DoNotOptimize(texte.data());
    }
}
BENCHMARK(BM_RechneNeu);

void BM_ParseZahl(benchmark::State& state) {
    const ww::Trennzeichen t;
    for (auto _ : state) benchmark::DoNotOptimize(ww::ParseZahl("1234,56", t));
}
BENCHMARK(BM_ParseZahl);

// A long amount takes the exact big-integer road.
void BM_ParseZahlLang(benchmark::State& state) {
    const ww::Trennzeichen t;
    for (auto _ : state)
        benchmark::DoNotOptimize(ww::ParseZahl("1234,5678901234567890123456789", t));
}
BENCHMARK(BM_ParseZahlLang);

// Exponents far outside the exact powers of ten of the fast road.
void BM_ParseZahlExtrem(benchmark::State& state) {
    const ww::Trennzeichen t;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ww::ParseZahl("1e4900", t));
        benchmark::DoNotOptimize(ww::ParseZahl("3,6451995318824746E-4951", t));
    }
}
BENCHMARK(BM_ParseZahlExtrem);

void BM_FormatZahl(benchmark::State& state) {
    const ww::Trennzeichen t;
    long double wert = 1234.56L / 1.95583L * 1936.27L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wert);
        benchmark::DoNotOptimize(ww::FormatZahl(wert, 18, 2, t));
    }
}
BENCHMARK(BM_FormatZahl);

// Magnitudes outside 128-bit reach, rare in practice: the largest values, a
// huge rate result, the denormals down to the smallest and up to the largest.
const std::array<long double, 6> kExtrem = {
    LDBL_MAX, 4.03399e4931L, 1e4900L, 1e-4940L, LDBL_TRUE_MIN, -std::nextafter(LDBL_MIN, 0.0L),
};

void BM_FormatZahlExtrem(benchmark::State& state) {
    const ww::Trennzeichen t;
    long double wert = kExtrem[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(wert);
        benchmark::DoNotOptimize(ww::FormatZahl(wert, 18, 2, t));
    }
}
BENCHMARK(BM_FormatZahlExtrem)->DenseRange(0, kExtrem.size() - 1);

void BM_FormatAllgemeinExtrem(benchmark::State& state) {
    const ww::Trennzeichen t;
    long double wert = kExtrem[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(wert);
        benchmark::DoNotOptimize(ww::FormatAllgemein(wert, 18, t));
    }
}
BENCHMARK(BM_FormatAllgemeinExtrem)->DenseRange(0, kExtrem.size() - 1);

}  // namespace
