/*
 * Checks how MainContentSkin::Load carries values from a loaded skin store into a bubble style, an
 * image depot and the user's colour marks. The first three tests read the built-in archive through
 * ShippedSkin; the last feeds small hand-written XML through LoadXml to pin what absent values and
 * absent sections do. Depot and settings go in as pointers and may be null, so a test passes just
 * the targets it inspects.
 */
#include "app/MainContentSkin.h"

#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3ImageDepot.h"
#include "skin/Vort3SkinManager.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// The flag stays false when the archive can't be opened or its skin is refused, so tests assert it
// before touching the store. Members are destroyed in reverse order, which keeps the archive alive
// until the store is gone.
struct ShippedSkin
{
    ShippedSkin()
    {
        archive = OpenBuiltInSkinArchive();
        if (archive != nullptr)
            loaded = LoadSkinFromArchive (store, *archive).wasOk();
    }
    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager store;
    bool loaded = false;
};

// Wraps the sections in a root whose engine version matches the 2.0 passed to the loader. Empty
// sections give a valid skin with nothing in it. The byte count leaves out the terminating null.
bool LoadXml (SkinManager& store, const juce::String& sections)
{
    const juce::String xml = "<SKIN skin=\"test\" skinEngineVersion=\"2.0\">" + sections + "</SKIN>";
    return store.LoadSkinXml (juce::MemoryBlock (xml.toRawUTF8(), xml.getNumBytesAsUTF8()), 2.0).wasOk();
}
} // namespace

TEST (MainContentSkin, ShippedSkinGivesTheBubbleItsFaceColoursAndTime)
{
    ShippedSkin skin;
    ASSERT_TRUE (skin.loaded);
    BUBBLE_STYLE bubble;
    MainContentSkin::Load (skin.store, bubble, nullptr, nullptr);
    EXPECT_FLOAT_EQ (bubble.fontSize, 20.0f);
    EXPECT_EQ (bubble.textColour, 0xff222222u);
    EXPECT_EQ (bubble.backgroundColour, 0xffbbbbbbu);
    EXPECT_EQ (bubble.popTimeMs, 3000);
    auto* face = skin.store.FindTypeface ("_s.stf");
    ASSERT_NE (face, nullptr) << "the archive carries the bubble's face";
    // Compares pointers, so an equal-looking typeface from elsewhere would fail.
    EXPECT_EQ (bubble.font.getTypefacePtr().get(), face);
    EXPECT_FALSE (bubble.font.isBold());
}

TEST (MainContentSkin, ShippedSkinFillsTheDepotsMenusAndPickers)
{
    ShippedSkin skin;
    ASSERT_TRUE (skin.loaded);
    BUBBLE_STYLE bubble;
    Vort3ImageDepot depot;
    MainContentSkin::Load (skin.store, bubble, &depot, nullptr);

    const auto& colours = depot.GetColorMenu();
    EXPECT_EQ (colours.itemWidth, 150);
    EXPECT_EQ (colours.itemHeight, 24);
    // Asserted rather than expected, because the loop below indexes seven items.
    ASSERT_EQ (colours.items.size(), 7);
    const char* names[] = { "None", "Red", "Orange", "Yellow", "Green", "Blue", "Violet" };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (colours.items[i]->GetText(), names[i]) << i;
    EXPECT_EQ (colours.items[1]->GetColour(), 0xff611215u);
    EXPECT_EQ (colours.items[3]->GetTextColour(), 0xff1a1a1au);
    EXPECT_EQ (colours.items[1]->GetFont().getTypefacePtr().get(), skin.store.FindTypeface ("_s.stf"));

    EXPECT_NE (depot.GetBlockLibraryMenu().blockIcon, nullptr);
    EXPECT_NE (depot.GetBlockLibraryMenu().channelIcon, nullptr);

    const auto& cabs = depot.GetCabPicker();
    EXPECT_EQ (cabs.iconWidth, 16);
    const char* badges[] = { "S", "B", "P" };
    const juce::uint32 badgeColours[] = { 0xff6a6a6a, 0xff00ccff, 0xffffbc00 };
    const char* words[] = { "Standard", "Brillix", "Plenix" };
    for (int i = 0; i < CAB_PICKER_SKIN::RESOLUTION_COUNT; ++i)
    {
        EXPECT_NE (cabs.icons[i], nullptr) << i;
        EXPECT_EQ (cabs.badges[i], badges[i]);
        EXPECT_EQ (cabs.badgeColours[i], badgeColours[i]) << "named skin colours count";
        EXPECT_EQ (cabs.badgeTexts[i], words[i]);
    }

    const auto& nam = depot.GetNamPicker();
    EXPECT_EQ (nam.iconSize, 16);
    EXPECT_EQ (nam.iconSpacing, 2);
    for (const auto& icon : nam.icons)
    {
        EXPECT_EQ (icon.getWidth(), 16);
        // An unknown name yields the placeholder image. juce::Image compares by shared pixel data,
        // so this catches a fallback that the width check alone could let through.
        EXPECT_NE (icon, skin.store.GetImage (SkinManager::HashName ("no such entry"))) << "not the placeholder";
    }
}

TEST (MainContentSkin, APreviousColourMovesTheUsersMarksOfEveryKind)
{
    ShippedSkin skin;
    ASSERT_TRUE (skin.loaded);
    TempFolder home;
    Vort3GlobalConfiguration settings (GlobalConfiguration::Folders::UnderHome (home.Get()));
    auto& marks = settings.GetColorAssignments();
    // Opaque colours exceed the int32_t range (0xfffebcbc is above 0x7fffffff), hence the casts
    // here and back to uint32 below. Both marks with this value must become 0xff611215, the
    // shipped menu's Red, under index 0 and index 11 alike.
    marks.SetColor (0, "Clean", (int32_t) 0xfffebcbc);
    marks.SetColor (11, "Cab A", (int32_t) 0xfffebcbc);
    marks.SetColor (11, "Cab B", (int32_t) 0xff123456);

    BUBBLE_STYLE bubble;
    Vort3ImageDepot depot;
    MainContentSkin::Load (skin.store, bubble, &depot, &settings);
    EXPECT_EQ ((juce::uint32) marks.GetColor (0, "Clean"), 0xff611215u);
    EXPECT_EQ ((juce::uint32) marks.GetColor (11, "Cab A"), 0xff611215u);
    EXPECT_EQ ((juce::uint32) marks.GetColor (11, "Cab B"), 0xff123456u) << "other colours stay";
}

TEST (MainContentSkin, AbsentValuesReadAsZeroAndAbsentSectionsKeepTheDefaults)
{
    Vort3SkinManager store;
    ASSERT_TRUE (LoadXml (store, "<PauseModeBubbleMsgSkin font=\"\"/><NamPickerIcons iconAmp=\"\"/><CabPickerIcons/>"));
    BUBBLE_STYLE bubble;
    Vort3ImageDepot depot;
    // Seeded with a value the skin doesn't give, so the -1 below proves that Load overwrote it.
    depot.GetNamPicker().iconSize = 40;
    MainContentSkin::Load (store, bubble, &depot, nullptr);
    EXPECT_FLOAT_EQ (bubble.fontSize, 0.0f);
    EXPECT_EQ (bubble.textColour, 0u);
    EXPECT_EQ (bubble.backgroundColour, 0u);
    EXPECT_EQ (bubble.popTimeMs, 0);
    EXPECT_EQ (depot.GetNamPicker().iconSize, -1);
    EXPECT_EQ (depot.GetNamPicker().iconSpacing, 2);
    EXPECT_FALSE (depot.GetNamPicker().icons[0].isValid()) << "an empty entry is not read";
    EXPECT_EQ (depot.GetCabPicker().icons[0], nullptr);
    EXPECT_EQ (depot.GetCabPicker().badgeColours[0], 0u);
    EXPECT_EQ (depot.GetColorMenu().items.size(), 0) << "no section, nothing changed";

    // With no bubble section at all, the style keeps its own defaults: size 12, black on white,
    // 2000 ms. The section above that was present but lacked those values gave zeros instead.
    Vort3SkinManager bare;
    ASSERT_TRUE (LoadXml (bare, {}));
    BUBBLE_STYLE defaults;
    MainContentSkin::Load (bare, defaults, &depot, nullptr);
    EXPECT_FLOAT_EQ (defaults.fontSize, 12.0f);
    EXPECT_EQ (defaults.textColour, 0xff000000u);
    EXPECT_EQ (defaults.backgroundColour, 0xffffffffu);
    EXPECT_EQ (defaults.popTimeMs, 2000);
}
