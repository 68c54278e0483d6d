#include "platform/base/resources.h"
#include "platform/base/images.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const hv::StringResource kJapanese[] = {
    {96, "印刷"},
    {100, "ファイル %1 を %2 に送ります"},
    {101, "100%1%"},
};
const hv::StringResource kEnglish[] = {
    {96, "Print"},
};
const hv::StringResource kOther[] = {
    {96, "Other"},
    {200, "only here"},
};

class Resources : public ::testing::Test {
protected:
    void SetUp() override {
        hv::ClearResourcesForTesting();
        hv::RegisterStringTable("HV_App", "JPN", kJapanese);
        hv::RegisterStringTable("HV_Lib", "JPN", kOther);
    }
    void TearDown() override { hv::ClearResourcesForTesting(); }
};

} // namespace

TEST_F(Resources, StringsLoadAsCp932FromTheCurrentModuleFirst) {
    hv::SetResourceModule("HV_App");
    CString s;
    EXPECT_TRUE(s.LoadString(96));
    EXPECT_EQ(s, CString("\x88\xF3\x8D\xFC")); // "印刷" in CP932
    EXPECT_TRUE(s.LoadString(200));            // from the other module
    EXPECT_STREQ(s, "only here");
    EXPECT_FALSE(s.LoadString(999));
    EXPECT_TRUE(s.IsEmpty());
    hv::SetResourceModule("hv_lib"); // module names ignore case
    EXPECT_TRUE(s.LoadString(96));
    EXPECT_STREQ(s, "Other");
}

TEST_F(Resources, EnglishSetIsChosenByTheLanguageWhenPresent) {
    EXPECT_EQ(hv::GetModuleResourceLanguage("HV_App"), "JPN");
    hv::SetUiLanguage(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    EXPECT_EQ(hv::GetModuleResourceLanguage("HV_App"), "JPN"); // no English set yet
    hv::RegisterStringTable("HV_App", "ENU", kEnglish);
    EXPECT_TRUE(hv::HasStringTable("HV_App", "ENU"));
    EXPECT_EQ(hv::GetModuleResourceLanguage("HV_App"), "ENU");
    EXPECT_STREQ(hv::LoadModuleString("HV_App", 96), "Print");
    // An id missing from the English set falls back to the module's own text.
    EXPECT_EQ(hv::LoadModuleString("HV_App", 101), CString("100%1%"));
    // A module's own satellite logic may fix its set either way.
    hv::SetModuleResourceLanguage("HV_App", "JPN");
    EXPECT_EQ(hv::GetModuleResourceLanguage("HV_App"), "JPN");
    hv::SetUiLanguage(MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
    EXPECT_EQ(hv::LoadModuleString("HV_App", 96), CString("\x88\xF3\x8D\xFC"));
    hv::SetModuleResourceLanguage("HV_App", "ENU");
    EXPECT_STREQ(hv::LoadModuleString("HV_App", 96), "Print");
    hv::SetModuleResourceLanguage("HV_Lib", "ENU"); // no English set: stays Japanese
    EXPECT_EQ(hv::GetModuleResourceLanguage("HV_Lib"), "JPN");
}

TEST_F(Resources, OneLanguageSetIsReadWithoutFallBack) {
    hv::RegisterStringTable("HV_App", "ENU", kEnglish);
    CString s;
    EXPECT_TRUE(hv::LoadModuleLanguageString("HV_App", "ENU", 96, s));
    EXPECT_STREQ(s, "Print");
    EXPECT_TRUE(hv::LoadModuleLanguageString("hv_app", "enu", 96, s)); // names ignore case
    // An id the English set lacks is missing there, although the module's own set has it.
    s = "stale";
    EXPECT_FALSE(hv::LoadModuleLanguageString("HV_App", "ENU", 101, s));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_TRUE(hv::LoadModuleLanguageString("HV_App", "JPN", 101, s));
    EXPECT_FALSE(hv::LoadModuleLanguageString("HV_App", "FRA", 96, s));
    EXPECT_FALSE(hv::LoadModuleLanguageString("HV_None", "JPN", 96, s));
}

TEST_F(Resources, NumberedInsertsAndPrintfFormats) {
    hv::SetResourceModule("HV_App");
    CString s;
    AfxFormatString2(s, 100, "a.pdf", "srv");
    EXPECT_EQ(s, cp932::FromUtf8("ファイル a.pdf を srv に送ります"));
    AfxFormatString1(s, 101, "X");
    EXPECT_STREQ(s, "100X%"); // a "%" that is not an insert stays
    AfxFormatString1(s, 999, "X");
    EXPECT_TRUE(s.IsEmpty());
    const char* one[] = {"A"};
    EXPECT_STREQ(hv::FormatInserts("%2%1%9", one, 1), "A");

    const hv::StringResource fmt[] = {{300, "%d files, %s"}};
    hv::RegisterStringTable("HV_App", "JPN", fmt);
    s.Format(300u, 3, CString("ok"));
    EXPECT_STREQ(s, "3 files, ok");
}

// A table's texts are kept when registered (they are converted when first loaded): a caller's buffer
// may go away right after, and a later table of the same module and language replaces an id's text.
TEST_F(Resources, RegisteredTextsOutliveTheCallersBuffersAndLaterTablesReplaceThem) {
    {
        std::string text = "一時の文字列";
        const hv::StringResource table[] = {{400, text.c_str()}, {401, "kept"}};
        hv::RegisterStringTable("HV_App", "JPN", table);
        text.assign(text.size(), 'x');
    }
    EXPECT_EQ(hv::LoadModuleString("HV_App", 400), CString(cp932::FromUtf8("一時の文字列")));
    const hv::StringResource later[] = {{401, "replaced"}, {96, "印刷2"}};
    hv::RegisterStringTable("HV_App", "JPN", later);
    EXPECT_STREQ(hv::LoadModuleString("HV_App", 401), "replaced");
    EXPECT_EQ(hv::LoadModuleString("HV_App", 96), CString(cp932::FromUtf8("印刷2")));
    EXPECT_EQ(hv::LoadModuleString("HV_App", 100), CString(cp932::FromUtf8("ファイル %1 を %2 に送ります")));
    CString s;
    EXPECT_TRUE(hv::LoadModuleLanguageString("HV_App", "jpn", 400, s));
    EXPECT_EQ(s, CString(cp932::FromUtf8("一時の文字列")));
}

TEST_F(Resources, PngImagesRoundTripAndBadBytesAreRefused) {
    hv::Image image;
    image.width = 3;
    image.height = 2;
    image.pixels = {0xFF112233u, 0x80FFFFFFu, 0x00000000u, 0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u};
    std::vector<unsigned char> png;
    ASSERT_TRUE(hv::EncodePng(image, png));
    hv::RegisterImageResource("HV_App", 7, png.data(), png.size());

    hv::Image decoded;
    ASSERT_TRUE(hv::LoadPngResource("HV_App", 7, decoded));
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_EQ(decoded.pixels, image.pixels);
    EXPECT_FALSE(hv::LoadPngResource("HV_App", 8, decoded));

    std::string error;
    std::vector<unsigned char> cut(png.begin(), png.begin() + png.size() / 2);
    EXPECT_FALSE(hv::DecodePng(cut.data(), cut.size(), decoded, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(decoded.IsNull());
    const unsigned char junk[] = "not a png at all";
    EXPECT_FALSE(hv::DecodePng(junk, sizeof junk, decoded, &error));
}

// A module's provider makes an image on its first look-up; what was registered comes first, and an id
// the provider does not know is no image.
TEST_F(Resources, ProvidedImagesAreMadeWhenFirstAskedFor) {
    static int made = 0;
    static const unsigned char kMade[] = {9, 9};
    static const unsigned char kRegistered[] = {1};
    made = 0;
    hv::SetImageProvider("HV_Lazy", [](UINT id) {
        ++made;
        return id == 5 ? hv::ImageResource{id, kMade, sizeof kMade} : hv::ImageResource{0, nullptr, 0};
    });
    hv::RegisterImageResource("HV_Lazy", 6, kRegistered, sizeof kRegistered);
    EXPECT_EQ(made, 0) << "nothing is made before it is asked for";
    EXPECT_EQ(hv::FindImageResource("hv_lazy", 5).data, kMade);
    EXPECT_EQ(hv::FindImageResource("HV_Lazy", 6).data, kRegistered);
    EXPECT_EQ(hv::FindImageResource("HV_Lazy", 7).data, nullptr);
    EXPECT_EQ(made, 2);
    hv::ClearImagesForTesting();
    EXPECT_EQ(hv::FindImageResource("HV_Lazy", 5).data, nullptr);
}
