// Reads back from each built Windows program what Explorer and the loader
// take from it: the version resource, the application manifest as the loader
// understands it, and the icon.
#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <string>
#include <vector>

#include "win32/ressourcen.h"

namespace {

namespace fs = std::filesystem;

// Splits WW_PROGRAMME at each '|' into paths: "a|b" gives a, then b. The piece after the last
// separator is added behind the loop, so a value without any '|' still gives one entry.
std::vector<fs::path> Programme() {
    std::vector<fs::path> liste;
    std::string rest = WW_PROGRAMME;
    // The erase in the loop header drops the piece just taken together with its separator, so the
    // search starts at the front again each time.
    for (std::size_t pos; (pos = rest.find('|')) != std::string::npos; rest.erase(0, pos + 1)) {
        liste.emplace_back(rest.substr(0, pos));
    }
    liste.emplace_back(rest);
    return liste;
}

// Resource types by number; the RT_ macros are char or wchar_t by UNICODE.
constexpr WORD kBitmap = 2;
// One picture is a resource of its own type; the group is only the directory that lists pictures
// by their ids.
constexpr WORD kSymbol = 3;
constexpr WORD kSymbolgruppe = 14;
constexpr WORD kManifest = 24;
constexpr WORD kProgrammManifest = 1;  // the one the loader reads for an .exe

// Widens char by char, which is right for ASCII alone; a UTF-8 umlaut would come out as two
// characters.
std::wstring Breit(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

class Ressourcen : public testing::TestWithParam<fs::path> {
protected:
    void SetUp() override {
        // Mapped as data, the program is neither run nor are its imports resolved; only its
        // resources can be read through this handle.
        modul_ = LoadLibraryExW(GetParam().c_str(), nullptr,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(modul_, nullptr) << GetParam() << ": " << GetLastError();
    }
    void TearDown() override {
        // TearDown also runs when the assertion in SetUp failed, so the handle may be null here.
        if (modul_ != nullptr) FreeLibrary(modul_);
    }

    // Returns a copy of the resource's bytes, or an empty string if there is none of this type and
    // id. The copy stays valid after FreeLibrary, which the pointer from LockResource would not.
    std::string Roh(WORD typ, WORD id) const {
        HRSRC r = FindResourceW(modul_, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(typ));
        if (r == nullptr) return {};
        const void* daten = LockResource(LoadResource(modul_, r));
        return std::string(static_cast<const char*>(daten), SizeofResource(modul_, r));
    }

    HMODULE modul_ = nullptr;
};

TEST_P(Ressourcen, VersionIstDeutschUndNenntBankProduktUndVersion) {
    const std::wstring pfad = GetParam().wstring();
    DWORD griff = 0;
    const DWORD groesse = GetFileVersionInfoSizeW(pfad.c_str(), &griff);
    ASSERT_GT(groesse, 0u) << "no version resource";
    std::vector<char> info(groesse);
    ASSERT_TRUE(GetFileVersionInfoW(pfad.c_str(), 0, groesse, info.data()));

    struct Sprache {
        WORD sprache, codepage;
    };
    Sprache* sprachen = nullptr;
    UINT laenge = 0;
    // VerQueryValueW hands out pointers into `info`, so nothing is freed here and the buffer has
    // to outlive sprachen, fest and the strings.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&sprachen), &laenge));
    // The length is in bytes, so this also demands exactly one language entry.
    ASSERT_EQ(laenge, sizeof(Sprache));
    EXPECT_EQ(sprachen->sprache, 0x0407);  // German (Germany)
    EXPECT_EQ(sprachen->codepage, 1200);   // UTF-16

    auto text = [&info](const wchar_t* name) {
        // The block's name is language and code page in hexadecimal: 0407, then 04B0, which is
        // 1200. It has to agree with the pair checked above.
        const std::wstring weg = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
        wchar_t* wert = nullptr;
        UINT n = 0;
        if (!VerQueryValueW(info.data(), weg.c_str(), reinterpret_cast<void**>(&wert), &n)) {
            // A missing entry becomes a readable text, so the comparison fails and names it
            // without touching a null pointer.
            return std::wstring(L"(missing)");
        }
        return std::wstring(wert);
    };
    const std::wstring version = Breit(WW_VERSION);
    EXPECT_EQ(text(L"CompanyName"), L"Brennholtbank");
    EXPECT_EQ(text(L"ProductName"), L"Wechselwerk");
    EXPECT_EQ(text(L"FileVersion"), version);
    EXPECT_EQ(text(L"ProductVersion"), version);
    // Both names are compared with the built file itself, so renaming a program means changing its
    // version resource too.
    EXPECT_EQ(text(L"OriginalFilename"), GetParam().filename().wstring());
    EXPECT_EQ(text(L"InternalName"), GetParam().stem().wstring());
    EXPECT_NE(text(L"LegalCopyright").find(L"\u00a9 "), std::wstring::npos);
    // Its umlauts reach Explorer intact, not as UTF-8 read byte by byte ("Ã¤").
    const std::wstring beschreibung = text(L"FileDescription");
    // Searching backwards from position 0 can match only at the start, so this asks for a prefix.
    EXPECT_EQ(beschreibung.rfind(L"Wechselwerk", 0), 0u) << "FileDescription";
    // In UTF-8 ä, ö, ü and ß all begin with the byte C3, so one search covers them all.
    EXPECT_EQ(beschreibung.find(L'\u00c3'), std::wstring::npos) << "FileDescription";

    VS_FIXEDFILEINFO* fest = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fest), &laenge));
    ASSERT_EQ(fest->dwSignature, 0xFEEF04BDu);
    unsigned haupt = 0, neben = 0, flick = 0;
    ASSERT_EQ(std::sscanf(WW_VERSION, "%u.%u.%u", &haupt, &neben, &flick), 3);
    // Each half packs two 16-bit numbers: 1.2.3 gives 0x00010002 here and 0x00030000 in the lower
    // half, whose fourth number must be 0.
    EXPECT_EQ(fest->dwFileVersionMS, (haupt << 16) | neben);
    EXPECT_EQ(fest->dwFileVersionLS, flick << 16);
    EXPECT_EQ(fest->dwProductVersionMS, fest->dwFileVersionMS);
    EXPECT_EQ(fest->dwProductVersionLS, fest->dwFileVersionLS);
    EXPECT_EQ(fest->dwFileType, static_cast<DWORD>(VFT_APP));
}

// What the loader makes of the manifest: a manifest it cannot parse would
// stop the program from starting at all.
TEST_P(Ressourcen, ManifestGiltFuerDenLader) {
    const std::wstring pfad = GetParam().wstring();
    ACTCTXW art{};
    art.cbSize = sizeof(art);
    // Without this flag lpResourceName would be ignored.
    art.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    art.lpSource = pfad.c_str();
    art.lpResourceName = MAKEINTRESOURCEW(kProgrammManifest);
    HANDLE kontext = CreateActCtxW(&art);
    // Failure is reported as INVALID_HANDLE_VALUE, not as null.
    ASSERT_NE(kontext, INVALID_HANDLE_VALUE) << "manifest rejected: " << GetLastError();

    // Each setting in the namespace of the Windows version that brought it.
    auto einstellung = [kontext](const wchar_t* raum, const wchar_t* name) {
        wchar_t wert[128] = L"";
        SIZE_T n = 0;
        if (!QueryActCtxSettingsW(0, kontext, raum, name, wert, 128, &n)) {
            return std::wstring(L"(missing)");
        }
        return std::wstring(wert);
    };
    EXPECT_EQ(
        einstellung(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness"),
        L"PerMonitorV2, PerMonitor");
    EXPECT_EQ(einstellung(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"),
              L"true/pm");

    // With the context active, the common controls come from their version 6
    // assembly (Wine's copy reports 5.81 to DllGetVersion, so the path it is).
    ULONG_PTR cookie = 0;
    // Activation holds for this thread and decides which comctl32 the next LoadLibraryW finds, so
    // the load has to come between activating and deactivating.
    ASSERT_TRUE(ActivateActCtx(kontext, &cookie));
    HMODULE comctl = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(comctl, nullptr);
    wchar_t ort[MAX_PATH] = L"";
    GetModuleFileNameW(comctl, ort, MAX_PATH);
    std::wstring klein(ort);
    // Lower case makes the search independent of how the path is spelled; the pattern ends after
    // "_6.", so any 6.x build matches.
    for (wchar_t& c : klein) c = static_cast<wchar_t>(std::towlower(c));
    EXPECT_NE(klein.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6."),
              std::wstring::npos)
        << "comctl32 from " << std::filesystem::path(ort).string();
    FreeLibrary(comctl);
    // The context is taken off the thread with its own cookie before the handle is released.
    DeactivateActCtx(0, cookie);
    ReleaseActCtx(kontext);

    const std::string text = Roh(kManifest, kProgrammManifest);
    // This is a plain search in the manifest's bytes, so spelling and double quotes must match
    // exactly.
    EXPECT_NE(text.find(R"(level="asInvoker")"), std::string::npos);
    EXPECT_NE(text.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos)
        << "Windows 10/11 not named as supported";
}

// The icon group Explorer shows: its 32 x 32 picture in 16 colours, and
// every picture it lists really there.
TEST_P(Ressourcen, SymbolHat32Mal32In16Farben) {
#pragma pack(push, 2)
    // An entry is 14 bytes in the resource. With default packing the DWORD would pad the struct to
    // 16, and both the size check and the step from entry to entry would be wrong.
    struct Eintrag {
        BYTE breite, hoehe, farben, frei;
        WORD ebenen, bits;
        DWORD bytes;
        WORD id;
    };
#pragma pack(pop)
    const std::string gruppe = Roh(kSymbolgruppe, WW_ID_ICON);
    ASSERT_GE(gruppe.size(), 6u) << "no icon group " << WW_ID_ICON;
    // Three words lead the group: a reserved one, the type (1 for icons) and the number of
    // entries.
    WORD kopf[3];
    std::memcpy(kopf, gruppe.data(), sizeof(kopf));
    EXPECT_EQ(kopf[1], 1) << "not an icon";
    // Two pictures make 6 + 2 * 14 = 34 bytes. As an assertion it also keeps the reads in the loop
    // inside the string.
    ASSERT_EQ(gruppe.size(), 6 + kopf[2] * sizeof(Eintrag));
    bool hat32 = false;
    for (WORD i = 0; i < kopf[2]; ++i) {
        Eintrag e;
        std::memcpy(&e, gruppe.data() + 6 + i * sizeof(Eintrag), sizeof(e));
        // A picture that is missing reads as empty, so its size differs from the one listed.
        EXPECT_EQ(Roh(kSymbol, e.id).size(), e.bytes) << "picture " << e.id;
        hat32 |= e.breite == 32 && e.hoehe == 32 && e.farben == 16 && e.bits == 4;
    }
    EXPECT_TRUE(hat32);
    // Windows itself must be able to build the icon from the group. It is loaded without
    // LR_SHARED, so the test owns it and destroys it.
    HANDLE bild = LoadImageW(modul_, MAKEINTRESOURCEW(WW_ID_ICON), IMAGE_ICON, 32, 32, 0);
    EXPECT_NE(bild, nullptr);
    if (bild != nullptr) DestroyIcon(static_cast<HICON>(bild));
}

// The window's pictures are in the window's program, each at every scale
// its drawing code looks for, as bitmaps it can read; the tool has none.
TEST_P(Ressourcen, BilderNurImFenster) {
    // The exact stem decides which half of the test applies; under another name the window's
    // program would be expected to hold no bitmaps.
    const bool fenster = GetParam().stem() == "wechselwerk";
    for (const int id :
         {WW_ID_BILD_LOGO_1, WW_ID_BILD_LOGO_2, WW_ID_BILD_LOGO_3, WW_ID_BILD_BANNER_1,
          WW_ID_BILD_BANNER_2, WW_ID_BILD_DREIECK_UNTEN_1, WW_ID_BILD_DREIECK_UNTEN_2,
          WW_ID_BILD_DREIECK_UNTEN_3, WW_ID_BILD_DREIECK_RECHTS_1, WW_ID_BILD_DREIECK_RECHTS_2,
          WW_ID_BILD_DREIECK_RECHTS_3, WW_ID_BILD_INFO_1, WW_ID_BILD_INFO_2, WW_ID_BILD_INFO_3}) {
        const std::string bmp = Roh(kBitmap, static_cast<WORD>(id));
        if (!fenster) {
            EXPECT_TRUE(bmp.empty()) << "bitmap " << id;
            continue;
        }
        // A bitmap resource has no file header, so the info header stands at offset 0.
        BITMAPINFOHEADER kopf{};
        ASSERT_GE(bmp.size(), sizeof(kopf)) << "no bitmap " << id;
        std::memcpy(&kopf, bmp.data(), sizeof(kopf));
        EXPECT_EQ(kopf.biBitCount, 32) << id;
        EXPECT_EQ(kopf.biCompression, static_cast<DWORD>(BI_RGB)) << id;
        // Rows of 32-bit pixels need no padding and there is no colour table: 16 x 16 with a
        // 40-byte header gives 40 + 4 * 16 * 16 = 1064. The height may be negative for rows stored
        // top down, hence abs.
        EXPECT_EQ(bmp.size(), kopf.biSize + 4u * kopf.biWidth * std::abs(kopf.biHeight)) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Programme, Ressourcen, testing::ValuesIn(Programme()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "a-b" becomes "a_b". The names must also stay distinct, so two
                             // programs may not share a stem.
                             std::string name = info.param.stem().string();
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

}  // namespace
