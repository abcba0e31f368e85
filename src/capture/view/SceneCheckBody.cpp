/*
 * Builds the scene question once, in the constructor: the text is measured first, and the three
 * controls are stacked below it at fixed offsets from its height. Nothing is laid out again later.
 */
#include "capture/view/SceneCheckBody.h"

namespace
{
ncu::FormattedText::STYLE TextStyle()
{
    ncu::FormattedText::STYLE style;
    style.fontSize = 16.0f;
    style.lineSpacing = 1.45f;
    style.textColour = juce::Colour (0xfff2f2f2);
    return style;
}
} // namespace

NamCaptureView::SceneCheckBody::SceneCheckBody (int scene) : m_text (TextStyle())
{
    // The index counts from 0, so a scene of 2 reads "Scene 3".
    m_text.SetText ("The included NAM Capture preset is designed to use Scene 1 during captures.\nScene "
                    + juce::String (scene + 1) + " appears to be selected.");
    const int h = m_text.HeightForWidth (kWidth);
    m_text.setBounds (0, 0, kWidth, h);

    m_loadScene1.description = "CAPTURE (Silent)";
    // Sharing a group makes the two choices exclude each other, so LoadsScene1 alone tells the
    // answer.
    for (auto* radio : { &m_loadScene1, &m_keepScene })
        radio->setRadioGroupId (1, juce::dontSendNotification);
    m_loadScene1.setToggleState (true, juce::dontSendNotification);

    m_loadScene1.setBounds (0, h + 16, m_loadScene1.GetIdealWidth(), 42);
    m_keepScene.setBounds (0, h + 70, m_keepScene.GetIdealWidth(), 24);
    m_dontAsk.setBounds (0, h + 110, m_dontAsk.GetIdealWidth(), 24);

    addAndMakeVisible (m_text);
    addAndMakeVisible (m_loadScene1);
    addAndMakeVisible (m_keepScene);
    addAndMakeVisible (m_dontAsk);
    // The last control starts at h + 110 and is 24 high.
    m_idealHeight = h + 134;
    setSize (kWidth, m_idealHeight);
}
