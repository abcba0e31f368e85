#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A heading row of the updater's popup menus ("LEGACY"): clicking it neither chooses
    nor closes. Drawn by the look-and-feel as a section header; the menu owns it. Message
    thread. */
class firmletMenuHeading final : public juce::PopupMenu::CustomComponent
{
public:
    firmletMenuHeading (const juce::String& text, int idealHeight) : CustomComponent (false), m_idealHeight (idealHeight)
    {
        setName (text);
    }

    void paint (juce::Graphics& g) override
    {
        getLookAndFeel().drawPopupMenuSectionHeader (g, getLocalBounds(), getName());
    }

    void getIdealSize (int& idealWidth, int& idealHeight) override
    {
        idealWidth = 50;
        idealHeight = m_idealHeight;
    }

private:
    int m_idealHeight;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (firmletMenuHeading)
};
