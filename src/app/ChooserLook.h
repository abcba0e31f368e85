#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The framework's own file chooser, shown where the desktop has none, in the colours of
    the skin's dialogs: its stock look is white boxes and a black title on the dark box the
    framework gives it. Message thread. */
class ChooserLook : public juce::LookAndFeel_V4
{
public:
    ChooserLook();

    /** The scheme of a dialog with that background, text and accent colour: boxes a shade
        darker than the background, the chosen row in the accent. */
    static ColourScheme SchemeFor (juce::Colour background, juce::Colour text, juce::Colour accent);

    /** Takes the colours the skin gave the alert windows of `skinLook`. */
    void FollowDialogsOf (juce::LookAndFeel& skinLook);

    /** A name that is not UTF-8 reads with U+FFFD in it, and no file has that name: the
        row says why it cannot be opened instead of a size of 0 and a date of 1970. */
    void drawFileBrowserRow (juce::Graphics& g, int width, int height, const juce::File& file, const juce::String& filename,
                             juce::Image* icon, const juce::String& fileSizeDescription,
                             const juce::String& fileTimeDescription, bool isDirectory, bool isItemSelected, int itemIndex,
                             juce::DirectoryContentsDisplayComponent& list) override;

    static constexpr const char* kUnreadableName = " (its name is not UTF-8: rename it to open it)";
};
