// The painters draw with the interface's own fonts and know no others.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/text_setup.h"

TEST(TextSetup, OnlyTheInterfaceFontsAreKnown) {
    ASSERT_TRUE(plat::use_interface_fonts()) << "a file of plat::kFontFiles is missing";
    // The context is made before the font sets are read, so a font that making one brings in would
    // show up below.
    PangoContext* context = plat::new_text_context();
    g_object_unref(context);
    // Fontconfig lists a file once per face, so a set keeps one entry for each file.
    std::set<std::string> files;
    for (FcSetName set : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* fonts = FcConfigGetFonts(nullptr, set);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files.insert(reinterpret_cast<const char*>(file));
        }
    }
    // Equality fails on an extra font as well as on a missing one.
    EXPECT_EQ(files, std::set<std::string>(plat::kFontFiles.begin(), plat::kFontFiles.end()));
}

// A font file that is there but empty, or not a font, counts as missing: the
// interface's fonts are then not used alone, and the one line says which file.
TEST(TextSetup, AnEmptyOrBrokenFontFileCountsAsMissing) {
    const std::string dir = ::testing::TempDir();
    const std::string empty = dir + "/empty-font.ttf", text = dir + "/not-a-font.ttf";
    std::fclose(std::fopen(empty.c_str(), "wb"));
    std::FILE* f = std::fopen(text.c_str(), "wb");
    std::fputs("not a font at all", f);
    std::fclose(f);
    const char* real = plat::kFontFiles[0];
    struct Case {
        std::vector<const char*> files;
        std::string named; // empty: a configuration is made
    };
    const Case cases[] = {
        {{real, plat::kFontFiles[1]}, ""},
        {{real, empty.c_str()}, empty},
        {{text.c_str(), real}, text},
        {{real, "/nonexistent/font.ttf"}, "/nonexistent/font.ttf"},
    };
    for (const Case& c : cases) {
        std::string problem;
        FcConfig* config = plat::font_config_of(c.files, problem);
        if (c.named.empty()) {
            EXPECT_NE(config, nullptr);
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_EQ(config, nullptr);
            EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
        }
        if (config) FcConfigDestroy(config);
    }
    std::remove(empty.c_str());
    std::remove(text.c_str());
}

// The system's fonts without a broken file: a folder's cache made while the
// file was whole still lists it after it was emptied, until it is rejected.
TEST(TextSetup, ABrokenFileIsLeftOutEvenWhereACacheListsIt) {
    const std::string dir = (std::filesystem::path(::testing::TempDir()) / ("fonts-" + std::to_string(::getpid()))).lexically_normal().string();
    const std::string fonts = dir + "/fonts", cache = dir + "/cache", file = fonts + "/face.ttf";
    std::filesystem::create_directories(fonts);
    std::filesystem::create_directories(cache);
    std::filesystem::copy_file(plat::kFontFiles[2], file, std::filesystem::copy_options::overwrite_existing);
    const std::string xml = "<?xml version=\"1.0\"?><fontconfig><dir>" + fonts + "</dir><cachedir>" + cache +
                            "</cachedir></fontconfig>";
    const auto listed = [&](bool reject) {
        FcConfig* config = FcConfigCreate();
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue);
        const std::string bad[] = {file};
        if (reject) {
            EXPECT_TRUE(plat::reject_fonts(config, bad));
        }
        FcConfigBuildFonts(config);
        bool found = false;
        const FcFontSet* set = FcConfigGetFonts(config, FcSetSystem);
        for (int i = 0; set && i < set->nfont; ++i) {
            FcChar8* f = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &f) == FcResultMatch && file == reinterpret_cast<char*>(f))
                found = true;
        }
        FcConfigDestroy(config);
        return found;
    };
    ASSERT_TRUE(listed(false)); // and cached
    std::fclose(std::fopen(file.c_str(), "wb"));
    EXPECT_FALSE(plat::holds_a_font(file.c_str()));
    EXPECT_TRUE(listed(false)) << "the cache no longer lists the emptied file: the rejection is not shown to matter";
    EXPECT_FALSE(listed(true));
    std::filesystem::remove_all(dir);
}

// The fraction face is one of those files, and no stand-in for it: a family
// the library lacks would quietly give the Arabic face, which has no
// fraction forms.
TEST(TextSetup, TheFractionFaceIsItsOwnFile) {
    ASSERT_TRUE(plat::use_interface_fonts());
    FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(plat::kFractionFamily));
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* got = FcFontMatch(nullptr, want, &result);
    ASSERT_NE(got, nullptr);
    FcChar8* file = nullptr;
    ASSERT_EQ(FcPatternGetString(got, FC_FILE, 0, &file), FcResultMatch);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file)), "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf");
    FcPatternDestroy(got);
    FcPatternDestroy(want);
}
