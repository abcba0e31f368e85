#include "updater/ui/firmletDownloadPopup.h"

namespace
{
// The box sits centred over the panel area of the 850 x 538 window.
const juce::Rectangle<int> kBox { 384, 217, 300, 84 };
} // namespace

firmletDownloadPopup::firmletDownloadPopup (juce::Component* content) : m_content (content)
{
    setOpaque (false);
    setWantsKeyboardFocus (true);
    if (m_content != nullptr)
    {
        m_content->setBounds (kBox);
        addAndMakeVisible (m_content);
    }
}

firmletDownloadPopup::~firmletDownloadPopup()
{
    if (m_content != nullptr)
        removeChildComponent (m_content);
}

void firmletDownloadPopup::parentHierarchyChanged()
{
    if (auto* parent = getParentComponent())
        setBounds (parent->getLocalBounds());
}

void firmletDownloadPopup::parentSizeChanged()
{
    if (auto* parent = getParentComponent())
        setBounds (parent->getLocalBounds());
}

void firmletDownloadPopup::paint (juce::Graphics& g)
{
    juce::Path box;
    box.addRoundedRectangle (kBox.toFloat(), 7.0f);
    juce::DropShadow (juce::Colours::black.withAlpha (0.6f), 24, { 0, 6 }).drawForPath (g, box);
    g.setColour (juce::Colours::black);
    g.fillPath (box);
    g.setColour (juce::Colour (0xff2d2d2d));
    g.drawRoundedRectangle (384.5f, 217.5f, 299.0f, 83.0f, 6.5f, 1.0f);
    // The content draws the one progress bar.
}

bool firmletDownloadPopup::keyPressed (const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    if (onEscape)
        onEscape();
    return true;
}
