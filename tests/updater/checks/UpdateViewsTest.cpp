#include "updater/checks/UpdateViews.h"

#include "core/UntrustedXml.h"
#include "skin/SkinManager.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"

#include "support/BuiltInLookAsDefault.h"

#include <gtest/gtest.h>

// Both update checks build their download view through this one; what each shows of it
// must not depend on which check made it.
TEST (UpdateViews, TheProgressViewTakesOnlyItsOwnWidgetsAndEndsOnProcessingWithoutCancel)
{
    DefaultBuiltInLook look;
    ASSERT_NE (look.store.GetSkinXml(), nullptr);
    const auto* section = FirstChildTagged (*look.store.GetSkinXml(), "AutoUpdateSkin");
    ASSERT_NE (section, nullptr);

    struct Case
    {
        std::optional<juce::String> cancelText;
    };
    for (const auto& c : { Case { juce::String ("Cancel") }, Case { std::nullopt } })
    {
        SCOPED_TRACE (c.cancelText.value_or ("the skin's cancel text"));
        juce::Component parent;
        double value = 0.0;
        updateviews::ProgressView view;
        int taken = 0, others = 0;
        for (auto* widget : ChildrenTagged (*section, "Widget"))
        {
            const bool own = widget->getStringAttribute ("name").startsWith ("progress");
            EXPECT_EQ (view.AddWidget (&look.store, *widget, parent, value, nullptr, c.cancelText), own)
                << widget->getStringAttribute ("name");
            (own ? taken : others)++;
        }
        EXPECT_EQ (taken, 3);
        EXPECT_GT (others, 0);
        ASSERT_NE (view.label, nullptr);
        ASSERT_NE (view.bar, nullptr);
        ASSERT_NE (view.cancel, nullptr);
        EXPECT_EQ (parent.getNumChildComponents(), 3);
        if (c.cancelText.has_value())
            EXPECT_EQ (view.cancel->GetLabel()->getText(), *c.cancelText);
        EXPECT_EQ (view.GetText(), "Downloading update...");

        view.EnableCancel (true);
        EXPECT_TRUE (view.cancel->isEnabled());
        view.ShowProcessing();
        EXPECT_EQ (view.GetText(), "Processing...");
        EXPECT_FALSE (view.cancel->isEnabled()) << "a download past its last byte can no longer stop";
        view.SetText ("Done");
        EXPECT_EQ (view.GetText(), "Done");
    }
}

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
    ASSERT_NE (okWidget->getIntAttribute ("positionX"), okWidget->getIntAttribute ("centerPositionX"));

    buttons.Place (false);
    EXPECT_EQ (buttons.ok->getX(), okWidget->getIntAttribute ("centerPositionX"));
    EXPECT_FALSE (buttons.cancel->isVisible());
    buttons.Place (true);
    EXPECT_EQ (buttons.ok->getX(), okWidget->getIntAttribute ("positionX"));
    EXPECT_TRUE (buttons.cancel->isVisible());

    juce::TextButton other;
    EXPECT_EQ (buttons.ResultOf (buttons.ok.get()), 1);
    EXPECT_EQ (buttons.ResultOf (buttons.cancel.get()), 0);
    EXPECT_EQ (buttons.ResultOf (&other), -1);
}
