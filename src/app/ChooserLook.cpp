/*
 * Colours the framework's file chooser like the skin's alert windows and marks rows whose file
 * name could not be read. It starts with the stock dark scheme, which FollowDialogsOf replaces
 * with one that SchemeFor builds from three colours. The drawing of a row stays with
 * LookAndFeel_V4; only the texts handed to it change.
 */
#include "app/ChooserLook.h"

ChooserLook::ChooserLook() : juce::LookAndFeel_V4 (getDarkColourScheme()) {}

juce::LookAndFeel_V4::ColourScheme ChooserLook::SchemeFor (juce::Colour background, juce::Colour text, juce::Colour accent)
{
    const auto boxes = background.darker (0.35f);
    // The scheme takes its colours by position, so the order here must stay that of the
    // framework's UIColour list.
    return { background,                 // window
             boxes,                      // widgets: the list, the name and path boxes
             boxes,                      // menus
             text.withAlpha (0.3f),      // outlines
             text,                       // text
             background.brighter (0.2f), // button faces
             juce::Colours::black,       // text on the chosen row
             accent,                     // the chosen row
             text };                     // text of lists and menus
}

void ChooserLook::FollowDialogsOf (juce::LookAndFeel& skinLook)
{
    // The colours are read once: a later change in skinLook shows only after another call.
    setColourScheme (SchemeFor (skinLook.findColour (juce::AlertWindow::backgroundColourId),
                                skinLook.findColour (juce::AlertWindow::textColourId),
                                skinLook.findColour (juce::AlertWindow::outlineColourId)));
}

void ChooserLook::drawFileBrowserRow (juce::Graphics& g, int width, int height, const juce::File& file,
                                      const juce::String& filename, juce::Image* icon,
                                      const juce::String& fileSizeDescription, const juce::String& fileTimeDescription,
                                      bool isDirectory, bool isItemSelected, int itemIndex,
                                      juce::DirectoryContentsDisplayComponent& list)
{
    // U+FFFD is the replacement character that stands in for undecodable bytes.
    if (! filename.containsChar ((juce::juce_wchar) 0xFFFD))
        return juce::LookAndFeel_V4::drawFileBrowserRow (g, width, height, file, filename, icon, fileSizeDescription,
                                                         fileTimeDescription, isDirectory, isItemSelected, itemIndex, list);
    juce::LookAndFeel_V4::drawFileBrowserRow (g, width, height, file, filename + kUnreadableName, icon, {}, {}, isDirectory,
                                              isItemSelected, itemIndex, list);
}
