#pragma once
// A fresh directory for every test, removed afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ww::test {

class TempVerzeichnis : public ::testing::Test {
protected:
    // Where the directory is made.
    explicit TempVerzeichnis(std::filesystem::path basis = std::filesystem::temp_directory_path())
        : basis_(std::move(basis)) {}

    void SetUp() override {
#ifdef _WIN32
        // No mkdtemp here; a random name that create_directory did not find
        // taken is ours just as well.
        std::random_device zufall;
        for (int versuch = 0; versuch < 100 && verzeichnis_.empty(); ++versuch) {
            const auto name = basis_ / ("ww-settings-" + std::to_string(zufall()));
            if (std::filesystem::create_directory(name)) verzeichnis_ = name;
        }
        ASSERT_FALSE(verzeichnis_.empty());
#else
        std::string muster = (basis_ / "ww-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        verzeichnis_ = muster;
#endif
    }
    void TearDown() override {
        std::error_code ignoriert;
        std::filesystem::remove_all(verzeichnis_, ignoriert);
    }

    const std::filesystem::path& Verzeichnis() const {
        return verzeichnis_;
    }
    std::filesystem::path Pfad(std::string_view name = "Talvo.ini") const {
        return verzeichnis_ / name;
    }

    static void SchreibeBytes(const std::filesystem::path& datei, std::string_view bytes) {
        std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
        aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(aus.good()) << datei;
    }
    static std::string LiesBytes(const std::filesystem::path& datei) {
        std::ifstream ein(datei, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), {});
    }

    // Names in the directory, sorted.
    std::vector<std::string> Inhalt() const {
        std::vector<std::string> namen;
        for (const auto& eintrag : std::filesystem::directory_iterator(verzeichnis_)) {
            namen.push_back(eintrag.path().filename().string());
        }
        std::sort(namen.begin(), namen.end());
        return namen;
    }

private:
    std::filesystem::path basis_;
    std::filesystem::path verzeichnis_;
};

// A memory-backed directory where there is one, for tests that are about
// processes rather than disks.
inline std::filesystem::path ImSpeicher() {
    std::error_code fehler;
    return std::filesystem::is_directory("/dev/shm", fehler)
               ? std::filesystem::path("/dev/shm")
               : std::filesystem::temp_directory_path();
}

// Names the instances of a parameterised test after the `name` of their row.
struct NachName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

}  // namespace ww::test
