// The painters draw with the interface's own fonts and know no others.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <set>
#include <string>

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
