/*
 * Checks when ApplyAccessibilityLabel names a component. A plain component gets both its title and
 * a property, a non-empty name on the skin element wins over the given one, and a bound control is
 * named through its binding.
 */
#include "skin/VEXLEffectParam_Impl.h"
#include "skin/SkinAccessibility.h"

#include <gtest/gtest.h>

TEST (SkinAccessibility, NamesAComponentUnlessItsElementDoes)
{
    juce::Component plain;
    ApplyAccessibilityLabel (&plain, nullptr, "Refresh");
    EXPECT_EQ (plain.getTitle(), "Refresh");
    EXPECT_EQ (plain.getProperties()["accessibilityLabel"].toString(), "Refresh");

    juce::Component named;
    juce::XmlElement element ("Widget");
    element.setAttribute ("accessibilityLabel", "From the skin");
    ApplyAccessibilityLabel (&named, &element, "Refresh");
    EXPECT_TRUE (named.getTitle().isEmpty());

    // An attribute that is present but empty counts as missing. The same component can be reused
    // because the call before left its title empty.
    juce::XmlElement empty ("Widget");
    empty.setAttribute ("accessibilityLabel", "");
    ApplyAccessibilityLabel (&named, &empty, "Clear browser search");
    EXPECT_EQ (named.getTitle(), "Clear browser search");

    ApplyAccessibilityLabel (nullptr, nullptr, "nothing to name");
}

TEST (SkinAccessibility, ABoundControlTakesTheNameThroughItsBinding)
{
    struct BoundControl final : public juce::Component, public VEXLEffectParam_Impl
    {
        void NameChanged() override {}
    };
    BoundControl control;
    ApplyAccessibilityLabel (&control, nullptr, "Refresh");
    EXPECT_EQ (control.BuildAccessibilityTitle(), "Refresh");
    EXPECT_TRUE (control.getTitle().startsWith ("Refresh"));
    // The property belongs to the plain route; a bound control must not get it.
    EXPECT_FALSE (control.getProperties().contains ("accessibilityLabel"));
}
