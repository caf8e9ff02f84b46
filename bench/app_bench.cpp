// A key press in the amount field until all seventeen result labels hold their
// new texts. Offscreen, so no display is needed; painting happens later in the
// event loop and is not part of the figure.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "qt/hauptfenster.h"
#include "qt/waehrungsfeld.h"

namespace {

void BM_TastendruckBisAlleErgebnisse(benchmark::State& state) {
    QTemporaryDir verzeichnis;
    ww::TfrmMain fenster(std::filesystem::path(verzeichnis.path().toStdString()) / "Talvo.ini");
    fenster.SetzeTrennzeichen({",", "."});
    fenster.show();
    fenster.activateWindow();
    if (!QTest::qWaitForWindowActive(&fenster)) {
        state.SkipWithError("window not active");
        return;
    }
    auto* feld = fenster.findChild<ww::TCurrencyEdit*>(QStringLiteral("edWaehrung"));
    const auto* letztes = fenster.findChild<QLabel*>(QStringLiteral("lFremd3Wert"));
    QTest::keyClick(feld, '1');

    // "1" and "15" in turn: every press changes the amount and so all results.
    bool fuenf = true;
    for (auto _ : state) {
        if (fuenf) {
            QTest::keyClick(feld, Qt::Key_5);
        } else {
            QTest::keyClick(feld, Qt::Key_Backspace);
        }
        fuenf = !fuenf;
        benchmark::DoNotOptimize(letztes->text().size());
    }
    if (feld->text() != (fuenf ? QStringLiteral("1") : QStringLiteral("15"))) {
        state.SkipWithError("the keys did not reach the field");
    }
}
BENCHMARK(BM_TastendruckBisAlleErgebnisse)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
