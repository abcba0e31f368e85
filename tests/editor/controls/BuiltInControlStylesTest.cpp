/*
 * Loads the built-in skin and checks that its control section, the style table and the controls
 * made from them agree. Most tests build a BuiltInControls, assert that loading worked, and then
 * either walk the skin's XML or ask the control manager for styles and labels. The drawing tests
 * render into small images and measure pixels instead of comparing with stored pictures. Several
 * end by checking a total, because a loop over an empty section would otherwise pass without
 * having tested anything.
 */
#include "editor/controls/Vort3ControlManager.h"

#include "editor/controls/ControlManagerRig.h"
#include "editor/controls/DropDownStyle.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "support/OffscreenRendering.h"
#include "widgets/ModifierGlyph.h"

#include <gtest/gtest.h>

namespace
{
struct BuiltInControls
{
    // The skin has to be in the store before the manager reads its styles from it. A failed load
    // does not stop the constructor, it only leaves loaded false, so each test asserts that flag
    // before using the rest.
    BuiltInControls()
    {
        archive = OpenBuiltInSkinArchive();
        loaded = archive != nullptr && LoadSkinFromArchive (store, *archive).wasOk();
        manager.LoadControlStyles (&store);
    }

    // Needs a loaded skin, as the XML is dereferenced directly.
    const juce::XmlElement* Section() const { return store.GetSkinXml()->getChildByName ("GenericControls"); }

    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager store;
    bool loaded = false;
    Vort3ControlManager manager { {} };
};

/** Columns of the image that hold a pixel at least half opaque. */
int OpaqueColumns (const juce::Image& image)
{
    int columns = 0;
    for (int x = 0; x < image.getWidth(); ++x)
        for (int y = 0; y < image.getHeight(); ++y)
            if (image.getPixelAt (x, y).getAlpha() >= 128)
            {
                ++columns;
                // One such pixel settles the column, so it is counted once however many more it
                // holds.
                break;
            }
    return columns;
}
} // namespace

TEST (BuiltInControlStyles, EveryStyleNameHasItsWidget)
{
    BuiltInControls skin;
    ASSERT_TRUE (skin.loaded);
    juce::StringArray names;
    for (auto* widget : skin.Section()->getChildWithTagNameIterator ("Widget"))
        names.add (widget->getStringAttribute ("name"));
    // Compares both ways: each style must have a widget, except the one named here, which must not
    // have one. Adding a widget for it would fail the test too.
    for (int i = 0; i < GetControlStyleCount(); ++i)
    {
        const juce::String name = GetControlStyleNames()[i].name;
        EXPECT_EQ (names.contains (name), name != "dropdownLeftLabelLong") << name;
    }
    EXPECT_TRUE (names.contains ("meterOutputVuVert"));
    // The sizes match because the one style without a widget is balanced by the one widget without
    // a style.
    EXPECT_EQ (names.size(), GetControlStyleCount()) << "115 styles and the one widget no style reads";
    // The copy has to stand directly after its original in the skin.
    EXPECT_EQ (names.indexOf ("dropdown1mhz"), names.indexOf ("dropdown1") + 1);
}

TEST (BuiltInControlStyles, EveryModifierMarkHasTheSameLook)
{
    BuiltInControls skin;
    ASSERT_TRUE (skin.loaded);
    // Without a count, the checks in the loop would also pass for a skin that has no marks at all.
    // The expected sum is 57.
    int marks = 0;
    for (auto* widget : skin.Section()->getChildWithTagNameIterator ("Widget"))
        for (auto* part : widget->getChildWithTagNameIterator ("Widget"))
        {
            // Only direct children of a style's widget are looked at, and of those only the ones
            // named as a modifier mark.
            if (part->getStringAttribute ("name") != "modifier")
                continue;
            ++marks;
            ModifierGlyph::PROPERTIES glyph;
            ModifierGlyph::ReadSkinProperties (part, &glyph);
            const auto style = widget->getStringAttribute ("name");
            EXPECT_EQ (glyph.bounds.getWidth(), 6.0f) << style;
            EXPECT_EQ (glyph.bounds.getHeight(), 6.0f) << style;
            EXPECT_TRUE (glyph.onFill) << style;
            EXPECT_EQ (glyph.onColor, juce::Colour (0xffffbc00)) << style;
            EXPECT_EQ (glyph.onLineThickness, 0.0f) << style;
            EXPECT_FALSE (glyph.offFill) << style;
            EXPECT_EQ (glyph.offColor, juce::Colour (0xffa47c16)) << style;
            EXPECT_EQ (glyph.offLineThickness, 1.5f) << style;
        }
    // Knobs, sliders, slider bars, toggles, block buttons and drop-downs (but for
    // "dropdown1mhz", a copy, and "dropdownLeftLabelLong", which has no widget).
    EXPECT_EQ (marks, 9 + 4 + 2 + 11 + 3 + 28);
}

TEST (BuiltInControlStyles, TheShippedGlyphIsARingOrADotOfTheSameSize)
{
    BuiltInControls skin;
    ASSERT_TRUE (skin.loaded);
    // This is a copy, so moving it leaves the manager's style alone. At (7, 7) the 6-pixel mark
    // ends at 13, which leaves room in the 20-pixel image for the line around it.
    auto glyph = skin.manager.GetStyles().Find<DROPDOWN_STYLE> ("dropdown1")->modifier;
    glyph.bounds.setPosition (7.0f, 7.0f);
    auto draw = [&glyph] (bool attached) {
        auto image = lfrender::Blank (20, 20);
        juce::Graphics g (image);
        DrawModifierGlyph (g, glyph, attached);
        return image;
    };
    const auto ring = draw (false), dot = draw (true);
    // 6 px across plus half the 1.5 px line on each side: 7.5 px, 8 columns of which
    // the outer two are three-quarters covered.
    EXPECT_EQ (OpaqueColumns (ring), 8);
    // The dot has no outline of its own, and its 6-pixel bounds alone would cover 6 columns.
    // Reaching 8 means it is filled out to the ring's outer edge, so the mark does not change size
    // when a modifier is attached.
    EXPECT_EQ (OpaqueColumns (dot), 8);
    // These four pixels surround the centre of the mark at (10, 10): empty for the ring, all four
    // in the on colour for the dot.
    EXPECT_EQ (lfrender::CountPainted (ring, { 9, 9, 2, 2 }), 0) << "the ring is open in the middle";
    EXPECT_EQ (lfrender::CountNear (dot, { 9, 9, 2, 2 }, juce::Colour (0xffffbc00)), 4);
    EXPECT_GT (lfrender::CountNear (ring, ring.getBounds(), juce::Colour (0xffa47c16), 40), 8);
    EXPECT_EQ (lfrender::CountNear (dot, dot.getBounds(), juce::Colour (0xffa47c16), 40), 0);

    // A glyph with default properties must paint nothing in either state.
    auto blank = lfrender::Blank (20, 20);
    {
        juce::Graphics g (blank);
        DrawModifierGlyph (g, {}, true);
        DrawModifierGlyph (g, {}, false);
    }
    EXPECT_EQ (lfrender::CountPainted (blank, blank.getBounds()), 0);
}

TEST (BuiltInControlStyles, PageTabsAndTheMillerCopyOfDropdown1)
{
    BuiltInControls skin;
    ASSERT_TRUE (skin.loaded);
    for (unsigned index = 0; index < 3; ++index)
    {
        auto label = skin.manager.CreatePageLabel (index);
        ASSERT_NE (label, nullptr);
        // The tabs are stacked 36 pixels apart: y is 18, 54 and 90, at the same x.
        EXPECT_EQ (label->getPosition(), juce::Point<int> (190, 18 + 36 * (int) index));
        EXPECT_EQ (label->getWidth(), 110);
    }
    const auto& styles = skin.manager.GetStyles();
    const auto* mhz = styles.Find<DROPDOWN_STYLE> ("dropdown1mhz");
    const auto* one = styles.Find<DROPDOWN_STYLE> ("dropdown1");
    // The copy shares its geometry with the original and differs in how far the label text may be
    // squeezed: to 85 percent of its width instead of 70.
    EXPECT_EQ (mhz->bounds, one->bounds);
    EXPECT_EQ (mhz->labelValue.bounds, one->labelValue.bounds);
    EXPECT_DOUBLE_EQ (mhz->label.minHorzScale, 0.85);
    EXPECT_DOUBLE_EQ (one->label.minHorzScale, 0.7);
    // The style without a widget can still be found, but its label is marked as not valid.
    EXPECT_FALSE (styles.Find<DROPDOWN_STYLE> ("dropdownLeftLabelLong")->label.valid);
}

TEST (BuiltInControlStyles, TheMenuArrowIsAnArrowNotALetter)
{
    BuiltInControls skin;
    ASSERT_TRUE (skin.loaded);
    auto label = skin.manager.CreateMenuArrowLabel (nullptr);
    ASSERT_NE (label, nullptr);
    auto* typeface = label->getFont().getTypefacePtr().get();
    ASSERT_NE (typeface, nullptr);
    // The same typeface object as in the store, not just a similar font: with a fallback font the
    // label's character would show as an ordinary letter.
    EXPECT_EQ (typeface, skin.store.FindTypeface ("_menu_arrow.stf"));

    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    typeface->getGlyphPositions (label->getText(), glyphs, offsets);
    // Exactly one glyph, as the outline below is taken from the first entry.
    ASSERT_EQ (glyphs.size(), 1);
    juce::Path outline;
    typeface->getOutlineForGlyph (glyphs[0], outline);
    // JUCE gives glyph outlines for a font height of 1, so the offsets of 0.01 and 0.02 used below
    // are one and two percent of the height, just inside the corners of the box.
    const auto box = outline.getBounds();
    ASSERT_FALSE (box.isEmpty());
    // A downward arrow: its top edge is wide and it narrows to a point below.
    EXPECT_TRUE (outline.contains (box.getX() + 0.02f, box.getY() + 0.01f));
    EXPECT_TRUE (outline.contains (box.getRight() - 0.02f, box.getY() + 0.01f));
    EXPECT_FALSE (outline.contains (box.getX() + 0.02f, box.getBottom() - 0.02f));
    EXPECT_TRUE (outline.contains (box.getCentreX(), box.getBottom() - 0.02f));

    // The label's own text area holds the glyph (a label elides what does not fit).
    const auto area = label->getBorderSize().subtractedFrom (label->getLocalBounds());
    EXPECT_GE ((float) area.getWidth(), label->getFont().getStringWidthFloat (label->getText()));
    EXPECT_GE ((float) area.getHeight(), label->getFont().getHeight());
}

TEST (BuiltInControlStyles, TheMenuArrowLabelDrawsTheArrowNotAnEllipsis)
{
    // The label's default side borders left the 14-pixel arrow no room: it drew "..".
    BuiltInControls skin;
    ASSERT_TRUE (skin.loaded);
    auto label = skin.manager.CreateMenuArrowLabel (nullptr);
    ASSERT_NE (label, nullptr);
    const auto image = lfrender::Render (*label);
    // Counts the solid pixels of one row, with the same half-opaque limit as OpaqueColumns.
    auto rowWidth = [&image] (int y) {
        int count = 0;
        for (int x = 0; x < image.getWidth(); ++x)
            count += image.getPixelAt (x, y).getAlpha() >= 128 ? 1 : 0;
        return count;
    };
    int top = -1, bottom = -1;
    for (int y = 0; y < image.getHeight(); ++y)
        if (rowWidth (y) > 0)
        {
            // Keeps the first row with solid pixels as the top, while the bottom moves on to the
            // last such row. Both stay -1 if nothing is drawn, which the assertion after the loop
            // catches.
            top = top < 0 ? y : top;
            bottom = y;
        }
    ASSERT_GE (top, 0) << "nothing drawn";
    EXPECT_GE (OpaqueColumns (image), 7);
    EXPECT_GE (bottom - top, 3) << "an arrow, not a row of dots";
    // With a tip one pixel wide the top row needs at least 5 solid pixels. Dots of an ellipsis
    // would be about as wide at the top as at the bottom.
    EXPECT_GT (rowWidth (top), rowWidth (bottom) + 3) << "wide at the top, a point below";
}

TEST (BuiltInControlStyles, EveryShippedStyleWithAControlMakesIt)
{
    ControlManagerRig rig ("", true);
    // Written out by hand, so a new control type is covered only once its name is added here.
    // Drop-downs, graphs and meters have their own test in BuiltInDisplayStylesTest.
    const char* made[] = { "labelSliderTicks", "sectionLabel", "labelBold", "labelModifier", "labelSeperator",
                           "emptyControl", "labelMenuArrow", "labelExpertHeader", "btnRectangle", "btnRectangleLong",
                           "btnSquare", "btnBypass", "btnIgnoreScene", "btnKillDry", "btnSquareReverse",
                           "readoutValueFloat", "readoutValueInt", "readoutMidiBlock", "toggle", "toggleHorz",
                           "toggle-halfwidth", "toggleCompact", "toggle-looper-record", "toggle-looper-play",
                           "toggle-looper-overdub", "toggle-looper-once", "toggle-looper-reverse",
                           "toggle-looper-undo", "togglePerform", "readoutCtrl", "readoutCtrl8", "readoutNameLong",
                           "readoutNameShort", "readoutNameShortRO", "readoutLeftLabel", "knob", "knobCompact",
                           "knobSmall", "knobMini", "knobMiniWide", "knobMiniReadout", "knobMiniReadout2",
                           "knobMiniTight", "knobPerform", "slider", "sliderMiniA", "sliderMiniB", "hslider",
                           "sliderExpert", "sliderThin2Line" };
    for (const char* type : made)
    {
        auto element = ControlManagerRig::Element (type);
        // An expectation rather than an assertion, so one run reports every type that fails.
        EXPECT_NE (rig.manager->CreateParameterCtrl (1, element.get(), nullptr, false, nullptr), nullptr) << type;
    }
}

TEST (BuiltInControlStyles, EveryDrawingTheStylesNameIsInTheSkin)
{
    BuiltInControls skin;
    ASSERT_TRUE (skin.loaded);
    int named = 0;
    // Walks the whole section with an explicit stack, so drawings named at any depth are found.
    // The order of the visits does not matter.
    std::vector<const juce::XmlElement*> pending { skin.Section() };
    while (! pending.empty())
    {
        const auto* e = pending.back();
        pending.pop_back();
        for (int i = 0; i < e->getNumAttributes(); ++i)
            for (auto name : juce::StringArray::fromTokens (e->getAttributeValue (i), ",;", {}))
                if (name.trim().endsWith (".svg"))
                {
                    ++named;
                    EXPECT_NE (skin.store.GetDrawable (name.trim(), false), nullptr)
                        << name << " of " << e->getStringAttribute ("name");
                }
        for (auto* child : e->getChildIterator())
            pending.push_back (child);
    }
    // Makes sure the walk really came across drawings; a section that names none would pass every
    // check above.
    EXPECT_GT (named, 20);
}
