#pragma once
// What the window tests start from: a settings file of their own that does
// not exist yet, the hooks, and the main window made from that file.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

#include "haken.h"
#include "qt/hauptfenster.h"
#include "settings/einstellungen.h"

namespace ww::test {

// How long a test waits for the window system. A loaded machine (sanitizers,
// builds beside the tests) can take seconds for what usually takes
// milliseconds; a test that waits this long has failed anyway.
inline constexpr int kFrist = 30000;

class MitEinstellungen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(verzeichnis.isValid());
        datei = std::filesystem::path(verzeichnis.path().toStdString()) / kEinstellungsDatei;
    }

    Haken haken;
    QTemporaryDir verzeichnis;
    std::filesystem::path datei;
};

class MitHauptfenster : public MitEinstellungen {
protected:
    // The window as the program creates it, with German separators.
    void Erzeuge() {
        fenster = std::make_unique<TfrmMain>(datei);
        fenster->SetzeTrennzeichen({",", "."});
    }
    // Created, shown and active.
    void Oeffne() {
        Erzeuge();
        fenster->show();
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get(), kFrist));
    }

    std::unique_ptr<TfrmMain> fenster;
};

}  // namespace ww::test
