/*
 * Checks how placeholders in braces are filled in, how drawing names depend on the unit's name,
 * and how outside text is made harmless to the markup. The device, unit and USB output names are
 * shared by the whole process, so a test that sets them must put them back. The application's name
 * comes from JUCE's application object, which exists only briefly in one test.
 */
#include "capture/engine/CaptureNames.h"
#include "capture/kit/Placeholders.h"

#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

namespace
{
/** Puts the shipped names back whatever a test set. */
struct RestoreNames
{
    // Runs on any exit from the test's scope, so later tests that expect the shipped names still
    // find them.
    ~RestoreNames()
    {
        ncu::SetDeviceNames (CaptureDeviceName(), CaptureUnitName());
        ncu::SetUsbOutputName (CaptureUsbOutputSettingName());
    }
};

/** An application object that only has a name, as the editor's has. */
class NamedApplication final : public juce::JUCEApplicationBase
{
public:
    NamedApplication() = default;
    const juce::String getApplicationName() override { return "Rigwright III"; }
    const juce::String getApplicationVersion() override { return "1"; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void initialise (const juce::String&) override {}
    void shutdown() override {}
    void anotherInstanceStarted (const juce::String&) override {}
    void systemRequestedQuit() override {}
    void suspended() override {}
    void resumed() override {}
    void unhandledException (const std::exception*, const juce::String&, int) override {}
};

// Only its address matters: a non-null createInstance is what tells JUCE that this is a standalone
// process. The test makes its application object itself.
juce::JUCEApplicationBase* NoApplication() { return nullptr; }

const juce::String kEsc = juce::String::charToString (ncu::kMarkupEscape);
const juce::String kBreak = juce::String::charToString (ncu::kParagraphBreak);
} // namespace

TEST (CapturePlaceholders, NamesFilledInThePlaceholdersTableOrder)
{
    EXPECT_EQ (ncu::ExpandPlaceholders ("{UNIT} on the {unit}"), "VORTANE on the Vortane");
    EXPECT_EQ (ncu::ExpandPlaceholders ("Set {usb78} of the {device} twice: {device}"),
               "Set USB Output 7/8 Source of the Vortane III twice: Vortane III");
    // An unknown placeholder keeps its braces, and so does {app} while there is no application
    // object.
    EXPECT_EQ (ncu::ExpandPlaceholders ("{other} and {app} stay"), "{other} and {app} stay");
    EXPECT_EQ (ncu::ExpandPlaceholders (nullptr), "");

    // UTF-8 text with no brace comes back as it was.
    const char* plain = "Don\xe2\x80\x99t ask again";
    EXPECT_EQ (ncu::ExpandPlaceholders (plain), juce::String (juce::CharPointer_UTF8 (plain)));
    const juce::String same ("no placeholder here");
    EXPECT_EQ (ncu::ExpandPlaceholders (same), same);
}

TEST (CapturePlaceholders, AppIsTheApplicationObjectsName)
{
    // Only a standalone process may make an application object, as main() does.
    juce::JUCEApplicationBase::createInstance = &NoApplication;
    {
        // The constructor registers this object as the current application and the destructor
        // removes it, so it must be gone before createInstance is cleared.
        NamedApplication app;
        EXPECT_EQ (ncu::ExpandPlaceholders ("About {app}"), "About Rigwright III");
    }
    juce::JUCEApplicationBase::createInstance = nullptr;
    EXPECT_EQ (ncu::ExpandPlaceholders ("About {app}"), "About {app}");
}

TEST (CapturePlaceholders, DeviceNamesAndUnitDrawings)
{
    RestoreNames restore;
    EXPECT_EQ (ncu::UnitAssetName ("diagram-amp"), "diagram-amp");
    EXPECT_EQ (ncu::UnitAssetName ("logo"), "logo");

    ncu::SetDeviceNames ("Kova9 Pro", "Kova9");
    ncu::SetUsbOutputName ("USB 7/8");
    // For another unit, its name in lower case is put before the diagram names; the logo is shared
    // and keeps its name.
    EXPECT_EQ (ncu::UnitAssetName ("diagram-amp"), "kova9-diagram-amp");
    EXPECT_EQ (ncu::UnitAssetName ("diagram-amp+pedal+cab"), "kova9-diagram-amp+pedal+cab");
    EXPECT_EQ (ncu::UnitAssetName ("logo"), "logo");
    EXPECT_EQ (ncu::ExpandPlaceholders ("{device}/{unit}/{UNIT}/{usb78}"), "Kova9 Pro/Kova9/KOVA9/USB 7/8");

    // The prefix depends on the current unit name alone, so setting Vortane by hand removes it
    // again.
    ncu::SetDeviceNames ("Vortane III", "Vortane");
    EXPECT_EQ (ncu::UnitAssetName ("diagram-amp"), "diagram-amp");
}

TEST (CapturePlaceholders, EscapeMarkupGuardsEveryMarkupCharacter)
{
    struct CASE
    {
        juce::String text, escaped;
    };
    // The escape goes before *, [, { and }, but not before a closing square bracket or round ones.
    // Incoming escape and break characters are dropped first, so an already escaped star comes out
    // with one escape, not two.
    const CASE cases[] = {
        { "Plain name 50", "Plain name 50" },
        { "a*b", "a" + kEsc + "*b" },
        { "[x]{y}", kEsc + "[x]" + kEsc + "{y" + kEsc + "}" },
        { "(link) ~ # ! :", "(link) ~ # ! :" },
        // Issue 91: the markup's own control characters never come from outside.
        { "name" + kEsc, "name" },
        { "one" + kBreak + "two", "onetwo" },
        { kEsc + "*", kEsc + "*" },
        { "", "" },
    };
    // The failure message replaces the two control characters with readable tags.
    for (const auto& c : cases)
        EXPECT_EQ (ncu::EscapeMarkup (c.text), c.escaped) << c.text.replace (kEsc, "<esc>").replace (kBreak, "<break>");
}
