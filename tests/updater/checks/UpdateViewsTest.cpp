/*
 * Feeds the Widget elements of the built-in skin's AutoUpdateSkin section to a progress view and a
 * pair of offer buttons, then checks what they build into a plain parent component. The skin is
 * loaded afresh in each test that needs it, and the asserts on its XML stop a test before a null
 * section is read. One test makes the same calls on objects that were given no widgets. The last
 * one paints the bar into an image and measures its text against the colours the bar itself
 * reports, so a change of skin colours is measured too.
 */
#include "updater/checks/UpdateViews.h"

#include "core/UntrustedXml.h"
#include "skin/SkinManager.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"

#include "support/BuiltInLookAsDefault.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

#include <cmath>

// Both update checks build their download view through this one; what each shows of it
// must not depend on which check made it.
TEST (UpdateViews, TheProgressViewTakesOnlyItsOwnWidgetsAndEndsOnProcessingWithoutCancel)
{
    DefaultBuiltInLook look;
    ASSERT_NE (look.store.GetSkinXml(), nullptr);
    const auto* section = FirstChildTagged (*look.store.GetSkinXml(), "AutoUpdateSkin");
    ASSERT_NE (section, nullptr);

    // With a text, the cancel button must show that text; with nullopt the view falls back on the
    // skin, and the button's text is then not compared.
    struct Case
    {
        std::optional<juce::String> cancelText;
    };
    for (const auto& c : { Case { juce::String ("Cancel") }, Case { std::nullopt } })
    {
        SCOPED_TRACE (c.cancelText.value_or ("the skin's cancel text"));
        // Locals are destroyed in reverse order, so parent and value outlast the view and the
        // widgets it holds.
        juce::Component parent;
        double value = 0.0;
        updateviews::ProgressView view;
        int taken = 0, others = 0;
        for (auto* widget : ChildrenTagged (*section, "Widget"))
        {
            // The name's prefix decides: AddWidget must return true for exactly the widgets whose
            // name starts with "progress", and false for the rest.
            const bool own = widget->getStringAttribute ("name").startsWith ("progress");
            EXPECT_EQ (view.AddWidget (&look.store, *widget, parent, value, nullptr, c.cancelText), own)
                << widget->getStringAttribute ("name");
            (own ? taken : others)++;
        }
        EXPECT_EQ (taken, 3);
        // Without a refused widget in the section, the false half of the check above would never
        // have run.
        EXPECT_GT (others, 0);
        ASSERT_NE (view.label, nullptr);
        ASSERT_NE (view.bar, nullptr);
        ASSERT_NE (view.cancel, nullptr);
        // A refused widget must leave nothing behind: the parent holds the label, the bar and the
        // cancel button, and no fourth child.
        EXPECT_EQ (parent.getNumChildComponents(), 3);
        if (c.cancelText.has_value())
            EXPECT_EQ (view.cancel->GetLabel()->getText(), *c.cancelText);
        EXPECT_EQ (view.GetText(), "Downloading update...");

        // Enabled first, so that the disabled button further down can only come from
        // ShowProcessing.
        view.EnableCancel (true);
        EXPECT_TRUE (view.cancel->isEnabled());
        view.ShowProcessing();
        EXPECT_EQ (view.GetText(), "Processing...");
        EXPECT_FALSE (view.cancel->isEnabled()) << "a download past its last byte can no longer stop";
        view.SetText ("Done");
        EXPECT_EQ (view.GetText(), "Done");
    }
}

// With no widget added, label, bar and cancel are null, and each call has to cope with that.
// ResultOf (nullptr) is the sharp case: a bare pointer comparison would match the empty ok button
// and return 1 instead of -1.
TEST (UpdateViews, AnEmptyProgressViewIgnoresEveryCall)
{
    updateviews::ProgressView view;
    view.SetText ("x");
    view.EnableCancel (false);
    view.ShowProcessing();
    EXPECT_EQ (view.GetText(), juce::String());
    updateviews::OfferButtons buttons;
    buttons.Place (false);
    EXPECT_EQ (buttons.ResultOf (nullptr), -1);
}

TEST (UpdateViews, OfferButtonsStandBesideEachOtherOrOkAloneCentred)
{
    DefaultBuiltInLook look;
    ASSERT_NE (look.store.GetSkinXml(), nullptr);
    const auto* section = FirstChildTagged (*look.store.GetSkinXml(), "AutoUpdateSkin");
    ASSERT_NE (section, nullptr);
    juce::Component parent;
    updateviews::OfferButtons buttons;
    const juce::XmlElement* okWidget = nullptr;
    for (auto* widget : ChildrenTagged (*section, "Widget"))
    {
        const auto name = widget->getStringAttribute ("name");
        if (name == "infoOkayButton" || name == "infoCancelButton")
        {
            EXPECT_NE (buttons.Add (&look.store, *widget, name == "infoOkayButton", nullptr, parent), nullptr) << name;
        }
        if (name == "infoOkayButton")
            okWidget = widget;
    }
    ASSERT_NE (okWidget, nullptr);
    ASSERT_NE (buttons.ok, nullptr);
    ASSERT_NE (buttons.cancel, nullptr);
    EXPECT_EQ (parent.getNumChildComponents(), 2);
    EXPECT_EQ (buttons.ok->GetLabel()->getText(), "OK");
    EXPECT_EQ (buttons.cancel->GetLabel()->getText(), "Cancel");
    // The two x positions in the skin must differ, or the checks of Place below would pass
    // wherever the button stood.
    ASSERT_NE (okWidget->getIntAttribute ("positionX"), okWidget->getIntAttribute ("centerPositionX"));

    // OK alone first, then both: the second call must undo the first, moving OK back and showing
    // the cancel button again.
    buttons.Place (false);
    EXPECT_EQ (buttons.ok->getX(), okWidget->getIntAttribute ("centerPositionX"));
    EXPECT_FALSE (buttons.cancel->isVisible());
    buttons.Place (true);
    EXPECT_EQ (buttons.ok->getX(), okWidget->getIntAttribute ("positionX"));
    EXPECT_TRUE (buttons.cancel->isVisible());

    juce::TextButton other;
    // 1 stands for OK, 0 for cancel and -1 for any other component.
    EXPECT_EQ (buttons.ResultOf (buttons.ok.get()), 1);
    EXPECT_EQ (buttons.ResultOf (buttons.cancel.get()), 0);
    EXPECT_EQ (buttons.ResultOf (&other), -1);
}

namespace
{
/** WCAG's contrast ratio of two colours. */
double ContrastOf (juce::Colour a, juce::Colour b)
{
    const auto luminance = [] (juce::Colour c) {
        // Undoes the sRGB curve of one channel, which is linear near black and a power above it.
        const auto channel = [] (float v) { return v <= 0.03928f ? v / 12.92 : std::pow ((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel (c.getFloatRed()) + 0.7152 * channel (c.getFloatGreen()) + 0.0722 * channel (c.getFloatBlue());
    };
    const auto la = luminance (a), lb = luminance (b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
    // give 1; black and white give 1.05 / 0.05 = 21.
    return (std::max (la, lb) + 0.05) / (std::min (la, lb) + 0.05);
}
} // namespace

// The download window's "14%" was dim on the dark bar: the framework drew it in one colour
// halfway between the bar's two. It reads on the part of the bar it lies on, filled or not.
TEST (UpdateViews, TheDownloadsPercentageReadsOnTheBarAsItFills)
{
    DefaultBuiltInLook look;
    ASSERT_NE (look.store.GetSkinXml(), nullptr);
    const auto* section = FirstChildTagged (*look.store.GetSkinXml(), "AutoUpdateSkin");
    ASSERT_NE (section, nullptr);
    for (const double value : { 0.14, 0.86 })
    {
        SCOPED_TRACE (value);
        juce::Component parent;
        double shown = value; // the bar starts on the value it is given
        updateviews::ProgressView view;
        // Only the bar is added; the view's label and cancel button stay null here.
        for (auto* widget : ChildrenTagged (*section, "Widget"))
            if (widget->getStringAttribute ("name") == "progressBar")
                view.AddWidget (&look.store, *widget, parent, shown, nullptr, std::nullopt);
        ASSERT_NE (view.bar, nullptr);
        auto& bar = *view.bar;
        juce::Image image (juce::Image::ARGB, bar.getWidth(), bar.getHeight(), true);
        {
            // The scope ends the Graphics before the pixels are read.
            juce::Graphics g (image);
            bar.paintEntireComponent (g, false);
        }
        lfrender::KeepForALook (image, "download_progress_" + juce::String (juce::roundToInt (value * 100)) + ".png");
        // Under the text's middle: the filled part at 86 %, the empty part at 14 %.
        const auto under = value < 0.5 ? bar.findColour (juce::ProgressBar::backgroundColourId)
                                        : bar.findColour (juce::ProgressBar::foregroundColourId);
        double best = 1.0;
        const int cx = bar.getWidth() / 2;
        // Looks at 41 columns around the centre and leaves out two rows at the top and bottom. The
        // best pixel counts because the edges of a glyph are blended with the bar and only its
        // inside has the full text colour.
        for (int y = 2; y < bar.getHeight() - 2; ++y)
            for (int x = cx - 20; x <= cx + 20; ++x)
                best = std::max (best, ContrastOf (image.getPixelAt (x, y), under));
        EXPECT_GE (best, 7.0) << "the percentage is drawn at a contrast of " << best << " to the bar under it";
    }
}
