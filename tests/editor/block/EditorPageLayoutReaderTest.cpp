/*
 * Feeds small PageLayout elements through a parse-and-read helper and checks the button points,
 * grid numbers and kind id that come out, as well as the inputs that give no layout.
 */
#include "editor/block/EditorPageLayoutReader.h"
#include "skin/Vort3SkinManager.h"

#include <gtest/gtest.h>

namespace
{
std::unique_ptr<Vort3PageLayout> Read (const char* xml, const SkinManager* skin)
{
    // The parsed tree dies when this function returns, so the layout must hold no pointers into
    // it.
    const auto e = juce::parseXML (juce::String (xml));
    return ReadEditorPageLayout (e.get(), skin);
}
} // namespace

TEST (EditorPageLayoutReader, ButtonPointsTakeTheirFirstTwoNumbers)
{
    Vort3SkinManager skin;
    struct Case
    {
        const char* text;
        juce::Point<int> point;
    };
    // A comma or a semicolon with blanks parts the numbers; a lone 1188 leaves y at 0, and the
    // third and fourth of 1188,360,20,20 are dropped.
    const Case cases[] = {
        { "1188,360", { 1188, 360 } }, { "1188 ; 360", { 1188, 360 } }, { "   1188,360", { 1188, 360 } },
        { "1188", { 1188, 0 } },       { "1188,360,20,20", { 1188, 360 } },
    };
    for (const auto& c : cases)
    {
        const auto xml = juce::String ("<PageLayout name=\"LAYOUT_MIXER1\" btnBypassPosition=\"") + c.text + "\"/>";
        const auto layout = Read (xml.toRawUTF8(), &skin);
        ASSERT_NE (layout, nullptr);
        EXPECT_EQ (layout->bypassButton, c.point) << c.text;
        EXPECT_EQ (layout->killDryButton, juce::Point<int>()) << "an absent point stays at the origin";
    }
}

TEST (EditorPageLayoutReader, GridsAndKindAreRead)
{
    Vort3SkinManager skin;
    const auto layout = Read ("<PageLayout name=\"LAYOUT_GEQ\" parametersX=\"305\" parametersY=\"50\" parametersSpacingX=\"77\""
                              " parametersSpacingY=\"180\" mixerX=\"1094\" mixerY=\"50\" mixerSpacingX=\"85\" mixerSpacingY=\"180\"/>",
                              &skin);
    ASSERT_NE (layout, nullptr);
    EXPECT_EQ (layout->id, 7);
    EXPECT_EQ (layout->parametersSpacingX, 77);
    EXPECT_EQ (layout->mixerX, 1094);
    // An unknown name still gives a layout, with id 0, and not null.
    EXPECT_EQ (Read ("<PageLayout name=\"NOT_A_KIND\"/>", &skin)->id, 0);
    EXPECT_EQ (Read ("<PageLayout/>", nullptr), nullptr);
    EXPECT_EQ (ReadEditorPageLayout (nullptr, &skin), nullptr);
}
