/*
 * Tests the model list on the asset page, from loading text to rows, ticks, expanded details and
 * the sticky toolbar. Models are parsed from JSON and handed to the page, which fills the panel;
 * the tests then run button handlers directly and read back captions, bounds and rendered pixels.
 * The Page fixture records the page's callbacks, so a click can be followed from a row or toolbar
 * button to the ids that come out.
 */
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "support/RecordingWebPages.h"
#include "t3b/ModelRow.h"
#include "t3b/ModelsPanel.h"

#include <gtest/gtest.h>

namespace
{
// Builds JSON text so that a model passes through the real parser. extraJson holds further members
// without a leading comma: "\"epochs\": 100" gives {"id": 1, "name": "m", "epochs": 100}. The name
// is put in quotes but not escaped, so it must contain no quotes or backslashes.
t3k::Model MakeModel (int id, const juce::String& name, const juce::String& extraJson = {})
{
    const auto json = "{\"id\": " + juce::String (id) + ", \"name\": " + name.quoted() + (extraJson.isEmpty() ? "" : ", ")
                    + extraJson + "}";
    return t3k::parseModel (juce::JSON::parse (json));
}

// Ids start at 1 while rows start at 0, so row 1 holds id 2 and a mix-up of the two shows in the
// tests.
juce::Array<t3k::Model> ThreeModels()
{
    return { MakeModel (1, "Clean"), MakeModel (2, "Crunch"), MakeModel (3, "Lead") };
}

// What a click on the button does, without a window: toggle (when it toggles), then its handler.
void Click (juce::Button& button)
{
    // The state flips first because handlers may read it. It flips silently, since a notification
    // would run onClick here and again below. Whether the button is enabled is not looked at.
    if (button.getClickingTogglesState())
        button.setToggleState (! button.getToggleState(), juce::dontSendNotification);
    if (button.onClick)
        button.onClick();
}

// Owns a page and records its callbacks. The handlers capture this, so a Page has to stay where it
// was built.
struct Page
{
    Page()
    {
        page.setSize (1266, 100);
        page.onInstall = [this] (const juce::Array<t3k::Model>& models) {
            juce::Array<int> ids;
            for (const auto& m : models)
                ids.add (m.id);
            // One entry per call, so a batch of two models can be told from two single installs.
            installs.add (ids);
        };
        page.onAudition = [this] (const t3k::Model& m) { auditions.add (m.id); };
        page.onLayoutChanged = [this] { ++layouts; };
    }

    t3b::AssetPage page;
    // Refers into page, so it must stay declared after it.
    t3b::AssetPage::ModelsPanel& panel = page.GetModelsPanel();
    juce::Array<juce::Array<int>> installs;
    juce::Array<int> auditions;
    int layouts = 0;
};
} // namespace

TEST (ModelsPanel, StartsLoadingThenShowsTheRowsOrAMessage)
{
    Page p;
    EXPECT_EQ (p.panel.GetMessage(), "Loading models...");
    EXPECT_EQ (p.panel.GetHeading(), "Models");
    EXPECT_FALSE (p.panel.GetBox().isVisible());

    // An empty list is a result, not the loading state: it gets its own message.
    p.page.SetModels ({});
    EXPECT_EQ (p.panel.GetMessage(), "This asset has no NAM A2 models.");
    EXPECT_EQ (p.panel.getHeight(), 88);
    // With no rows there is nothing to expand, so the caption must not flip to "Collapse all".
    Click (p.panel.GetExpandAllButton());
    EXPECT_EQ (p.panel.GetExpandAllButton().getButtonText(), "Expand all");

    p.page.SetModels (ThreeModels());
    EXPECT_TRUE (p.panel.GetBox().isVisible());
    EXPECT_EQ (p.panel.GetHeading(), "3 models");
    // A message also discards the rows already shown and resets the heading.
    p.page.ShowModelsMessage ("Could not load the models.");
    EXPECT_EQ (p.panel.GetNumRows(), 0);
    EXPECT_EQ (p.panel.GetHeading(), "Models");
    EXPECT_FALSE (p.panel.GetBox().isVisible());
}

TEST (ModelsPanel, TicksDriveTheToolbar)
{
    Page p;
    p.page.SetModels (ThreeModels());
    auto& selectAll = p.panel.GetSelectAll();
    auto& install = p.panel.GetInstallSelectedButton();
    // Joins the label, the install caption, its enabled state and the box into one string, so each
    // step compares the whole toolbar at once. mixed is tested first because it takes precedence
    // over the toggle state.
    const auto state = [&] {
        return p.panel.GetSelectAllLabel().getButtonText() + " | " + install.getButtonText() + " | "
             + (install.isEnabled() ? "enabled" : "disabled") + " | "
             + (selectAll.mixed ? "mixed" : selectAll.getToggleState() ? "ticked" : "empty");
    };
    EXPECT_EQ (state(), "Select all | Install selected | disabled | empty");
    // One tick out of three makes the box mixed; it becomes ticked only when the third row joins
    // in.
    Click (p.panel.GetRow (0)->GetSelect());
    EXPECT_EQ (state(), "1 selected | Install selected (1) | enabled | mixed");
    Click (p.panel.GetRow (1)->GetSelect());
    Click (p.panel.GetRow (2)->GetSelect());
    EXPECT_EQ (state(), "3 selected | Install selected (3) | enabled | ticked");

    Click (p.panel.GetRow (1)->GetSelect());
    EXPECT_EQ (state(), "2 selected | Install selected (2) | enabled | mixed");
    Click (install);
    // Rows 0 and 2 are ticked, so a single call carries ids 1 and 3, in row order.
    EXPECT_EQ (p.installs, juce::Array<juce::Array<int>> ({ juce::Array<int> ({ 1, 3 }) }));

    // A mixed box is not ticked: a click ticks everything, the next clears everything.
    Click (selectAll);
    EXPECT_EQ (state(), "3 selected | Install selected (3) | enabled | ticked");
    Click (selectAll);
    EXPECT_EQ (state(), "Select all | Install selected | disabled | empty");
    // The label works like the box: from nothing ticked it ticks every row, and a second click
    // clears them.
    Click (p.panel.GetSelectAllLabel());
    EXPECT_EQ (state(), "3 selected | Install selected (3) | enabled | ticked");
    EXPECT_TRUE (p.panel.GetRow (1)->IsTicked());
    Click (p.panel.GetSelectAllLabel());
    EXPECT_FALSE (p.panel.GetRow (1)->IsTicked());

    // A row's own buttons ignore the ticks: none is set here, yet row 1 installs id 2 and row 2
    // auditions id 3.
    Click (p.panel.GetRow (1)->GetInstallButton());
    Click (p.panel.GetRow (2)->GetAuditionButton());
    EXPECT_EQ (p.installs.getLast(), juce::Array<int> ({ 2 }));
    EXPECT_EQ (p.auditions, juce::Array<int> ({ 3 }));

    const auto& toolbar = p.panel.GetToolbar();
    EXPECT_EQ (toolbar.getBounds(), juce::Rectangle<int> (0, 0, 760, 57));
    EXPECT_EQ (install.getRight(), 760 - 17);
    // Placed from the label's preferred width, not at a fixed x.
    EXPECT_EQ (p.panel.GetExpandAllButton().getX(), p.panel.GetSelectAllLabel().GetPreferredWidth() + 61);
}

TEST (ModelsPanel, ExpandAllOpensEveryRowThenClosesThem)
{
    Page p;
    p.page.SetModels (ThreeModels());
    // The baseline for the heights below; each open row adds 36.
    const int collapsed = p.page.getHeight();
    Click (p.panel.GetRow (1)->GetNameBox());
    EXPECT_TRUE (p.panel.GetRow (1)->IsExpanded());
    EXPECT_EQ (p.layouts, 1);
    EXPECT_EQ (p.page.getHeight(), collapsed + 36);
    // With one row of three open, the button opens the rest instead of closing it. The layout
    // callback comes once for the click, not once per row, so the count goes from 1 to 2.
    Click (p.panel.GetExpandAllButton());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE (p.panel.GetRow (i)->IsExpanded());
    EXPECT_EQ (p.panel.GetExpandAllButton().getButtonText(), "Collapse all");
    EXPECT_EQ (p.layouts, 2);
    EXPECT_EQ (p.page.getHeight(), collapsed + 3 * 36);
    Click (p.panel.GetExpandAllButton());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE (p.panel.GetRow (i)->IsExpanded());
    EXPECT_EQ (p.panel.GetExpandAllButton().getButtonText(), "Expand all");
    EXPECT_EQ (p.layouts, 3);
    EXPECT_EQ (p.page.getHeight(), collapsed);
}

TEST (ModelsPanel, OneModelRoundsTheLastRow)
{
    Page p;
    p.page.SetModels ({ MakeModel (9, "Only") });
    // The toolbar's 57, one row of 47 and 1 more are added to 48, which makes 153.
    EXPECT_EQ (p.panel.getHeight(), 48 + 57 + 47 + 1);
    auto& row = *p.panel.GetRow (0);
    EXPECT_TRUE (row.IsLast());
    // The row leaves one pixel free on each side of the 760 wide box, hence x = 1 and a width of
    // 758.
    EXPECT_EQ (row.getBounds(), juce::Rectangle<int> (1, 57, 758, 47));
    const auto image = lfrender::Render (row);
    EXPECT_EQ (image.getPixelAt (0, 46).getAlpha(), 0); // rounded corner
    // The last row has no dividing line along its bottom, only the row's fill. The three-row page
    // below shows the opposite: its first row has the line right to the corner.
    EXPECT_FALSE (lfrender::Near (image.getPixelAt (300, 46), juce::Colour (0xff242424)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (300, 46), juce::Colour (0xff191919)));
    Click (row.GetNameBox());
    // 153 plus 36 for the opened details.
    EXPECT_EQ (p.panel.getHeight(), 189);

    Page three;
    three.page.SetModels (ThreeModels());
    const auto first = lfrender::Render (*three.panel.GetRow (0));
    EXPECT_TRUE (lfrender::Near (first.getPixelAt (0, 46), juce::Colour (0xff242424)));
}

TEST (ModelsPanel, LongNamesWidenThePanelUpTo960)
{
    struct CASE
    {
        int nameLength;
        bool widened;
    };
    for (const auto& c : { CASE { 10, false }, CASE { 80, true }, CASE { 400, true } })
    {
        SCOPED_TRACE (c.nameLength);
        Page p;
        p.page.SetModels ({ MakeModel (1, juce::String::repeatedString ("W", c.nameLength)), MakeModel (2, "x") });
        // The row's need plus one pixel per side is held between 760 and 960; the ten-letter name
        // stays at the minimum.
        const int need = p.panel.GetRow (0)->GetNeededWidth();
        const int width = c.widened ? juce::jlimit (760, 960, need + 2) : 760;
        EXPECT_EQ (p.panel.GetPanelWidth(), width);
        // Extra width is shared between both sides. At 960 the panel starts at 262 - 100 = 162 and
        // ends at 1122, the value checked for the widest page; at 760 it ends at 1022.
        EXPECT_EQ (p.panel.getX(), 262 + (760 - width) / 2);
        EXPECT_EQ (p.page.GetContentRight(), p.panel.getX() + width);
    }
    Page widest;
    widest.page.SetModels ({ MakeModel (1, juce::String::repeatedString ("W", 400)) });
    EXPECT_EQ (widest.page.GetContentRight(), 1122);
    Page normal;
    normal.page.SetModels (ThreeModels());
    EXPECT_EQ (normal.page.GetContentRight(), 1022);
}

TEST (ModelsPanel, TrainingDetailsFromTheRawJson)
{
    struct CASE
    {
        const char* json;
        juce::StringArray texts;
    };
    // ESR values are shown to four decimals, so 0.0123456 reads 0.0123. Zero counts as a value and
    // is shown, a negative one is left out, and "calibrated" adds a chip only when true.
    const CASE cases[] {
        { "\"esr_full\": 0.0123456, \"epochs\": 100", { "100 Epochs", "A2-Full ESR: 0.0123" } },
        { "\"logs_url\": \"https://example.org/log\"", { "Logs" } },
        { "\"calibrated\": false, \"esr_full\": 0", { "A2-Full ESR: 0.0000" } },
        { "\"calibrated\": true, \"esr_full\": -1, \"esr_lite\": 0.02, \"capture_type\": \"reamp\"",
          { "cal.", "A2-Lite ESR: 0.0200" } },
        { "", {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.json);
        juce::StringArray texts;
        // Text and value are joined, so the table checks what is read on screen and not where the
        // two are divided.
        for (const auto& d : t3b::AssetPage::ModelRow::TrainingDetails (MakeModel (1, "m", c.json)))
            texts.add (d.text + d.value);
        texts.removeString ("Reamp"); // the capture type's key is the kit's business
        EXPECT_EQ (texts, c.texts);
    }
}

TEST (ModelsPanel, DetailsPaintRulesChipsAndTheLogLink)
{
    RecordingWebPages pages;
    Page p;
    p.page.SetModels ({ MakeModel (1, "Ratios", "\"esr_full\": 0.0123456, \"epochs\": 100"),
                        MakeModel (2, "Logged", "\"logs_url\": \"https://example.org/log\""),
                        MakeModel (3, "Bare") });
    Click (p.panel.GetExpandAllButton());
    auto& ratios = *p.panel.GetRow (0);
    auto& logged = *p.panel.GetRow (1);
    auto& bare = *p.panel.GetRow (2);
    // The details start 12 pixels inside the name box, and the pixel checks below are measured
    // from there.
    const int x0 = ratios.GetNameBox().getX() + 12;

    const auto ratiosImage = lfrender::Render (ratios);
    EXPECT_EQ (lfrender::CountNear (ratiosImage, { x0, 51, 1, 16 }, juce::Colour (0xff3a3a3a)), 0);
    int rules = 0;
    // A column counts as a rule only if all 16 of its pixels match, which keeps stray text pixels
    // out. Two details need one rule between them, and none stands before the first.
    for (int x = x0; x < 700; ++x)
        rules += lfrender::CountNear (ratiosImage, { x, 51, 1, 16 }, juce::Colour (0xff3a3a3a)) == 16 ? 1 : 0;
    EXPECT_EQ (rules, 1);
    EXPECT_GT (lfrender::CountNear (ratiosImage, { x0, 48, 600, 22 }, juce::Colour (0xff262626)), 500);
    EXPECT_TRUE (ratios.GetLogsLinkBounds().isEmpty());

    // The image is not used; the row is painted before its link bounds are read.
    lfrender::Render (logged);
    EXPECT_EQ (logged.GetLogsLinkBounds().getX(), x0);
    const auto link = logged.GetLogsLinkBounds().getCentre().toFloat();
    logged.mouseUp (mouse::At (logged, link.x, link.y));
    // 200 pixels to the right is off the link, so the list below still holds a single address.
    logged.mouseUp (mouse::At (logged, link.x + 200, link.y));
    EXPECT_EQ (pages.opened, juce::StringArray ({ "https://example.org/log" }));

    const auto bareImage = lfrender::Render (bare);
    // An open row without any details still paints a line of grey text in their place.
    EXPECT_GT (lfrender::CountNear (bareImage, { x0, 45, 300, 28 }, juce::Colour (0xff8a8a8a), 40), 10);
}

TEST (ModelsPanel, ToolbarSticksInsideTheBox)
{
    Page p;
    juce::Array<t3k::Model> models;
    for (int i = 0; i < 8; ++i)
        models.add (MakeModel (i, "Model " + juce::String (i)));
    p.page.SetModels (models);
    // In page coordinates, the same ones SetScrollTop is given, so the scroll positions below can
    // be set relative to the box.
    const int boxTop = p.panel.getY() + p.panel.GetBox().getY();
    const int boxHeight = p.panel.GetBox().getHeight();
    auto& toolbar = p.panel.GetToolbar();
    struct CASE
    {
        int scrollTop, toolbarY;
        bool stuck;
    };
    // Before the box is reached the toolbar rests at 0. Scrolled 100 past the box's top it sits at
    // 100, level with the view's top. Far beyond, it stops at the box height less its own 57, so
    // it never leaves the box.
    for (const auto& c : { CASE { 0, 0, false }, CASE { boxTop + 100, 100, true },
                           CASE { boxTop + 5000, boxHeight - 57, true } })
    {
        SCOPED_TRACE (c.scrollTop);
        p.page.SetScrollTop (c.scrollTop);
        EXPECT_EQ (toolbar.getY(), c.toolbarY);
        EXPECT_EQ (p.panel.IsToolbarStuck(), c.stuck);
        const auto image = lfrender::Render (toolbar);
        // Square corners and side rules only while stuck.
        EXPECT_EQ (lfrender::Near (image.getPixelAt (0, 0), juce::Colour (0xff2e2e2e)), c.stuck);
        EXPECT_EQ (lfrender::Near (image.getPixelAt (0, 30), juce::Colour (0xff2e2e2e)), c.stuck);
    }
    // The last child is drawn in front, so rows pass beneath the stuck toolbar.
    EXPECT_EQ (p.panel.GetBox().getIndexOfChildComponent (&toolbar), p.panel.GetBox().getNumChildComponents() - 1);
}

TEST (CheckBox, PaintsEmptyMixedAndTicked)
{
    t3b::CheckBox box ("Pick");
    box.setSize (24, 24);
    EXPECT_TRUE (lfrender::Near (lfrender::Render (box).getPixelAt (12, 12), juce::Colour (0xff141414)));
    // The toggle state is still false here, yet the box is filled: mixed alone gives it the blue
    // ground and the dash.
    box.mixed = true;
    auto image = lfrender::Render (box);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (12, 11), juce::Colours::white, 8)); // the dash
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (12, 6), juce::Colour (0xff3b82d6)));
    box.mixed = false;
    box.setToggleState (true, juce::dontSendNotification);
    image = lfrender::Render (box);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (6, 6), juce::Colour (0xff3b82d6)));
    // Counts white pixels in the middle area, so the tick is found without fixing its exact shape.
    EXPECT_GT (lfrender::CountNear (image, { 4, 4, 16, 16 }, juce::Colours::white, 30), 8);
}
