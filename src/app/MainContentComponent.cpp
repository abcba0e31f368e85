#include "app/MainContentComponent.h"

MainContentComponent::MainContentComponent()
{
    setOpaque (true);
    setSize (kWidth, kHeight);
}

void MainContentComponent::CreateDeviceDialogs (const SkinManager* skin, const juce::String& pausedText,
                                                const juce::String& pausedDetails, int pauseCommand,
                                                juce::ApplicationCommandManager* commands)
{
    m_deviceList = std::make_unique<Era3DeviceEnumerator> (skin);
    addChildComponent (*m_deviceList);
    m_pauseOverlay = std::make_unique<PausedCommContent> (skin, pausedText, pausedDetails, pauseCommand, true);
    m_pauseOverlay->SetCommandManager (commands);
    m_pauseOverlay->setBounds (m_pauseOverlay->GetBackgroundBounds());
    addChildComponent (*m_pauseOverlay);
    resized();
}

void MainContentComponent::resized()
{
    // The dialogs keep their design bounds and are zoomed with the content.
    const double scale = (double) getWidth() / (double) kWidth;
    if (m_deviceList != nullptr)
        m_deviceList->SetScaleFactor (true, scale);
    if (m_pauseOverlay != nullptr)
        m_pauseOverlay->SetScaleFactor (true, scale);
}

void MainContentComponent::SetDeviceConnected (bool connected)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (connected == m_connected)
        return;
    m_connected = connected;
    repaint();
}

void MainContentComponent::SetDetails (const juce::StringArray& lines)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (lines == m_details)
        return;
    m_details = lines;
    repaint();
}

void MainContentComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1d2026));

    // Drawn in design coordinates so the whole content scales with the window.
    const float scale = (float) getWidth() / (float) kWidth;
    g.addTransform (juce::AffineTransform::scale (scale));

    g.setColour (juce::Colour (0xffffbc00));
    g.setFont (juce::Font (44.0f, juce::Font::bold));
    g.drawText ("Rigwright III", 0, 300, kWidth, 60, juce::Justification::centred);

    g.setColour (m_connected ? juce::Colour (0xff00ccff) : juce::Colours::grey);
    g.setFont (juce::Font (26.0f));
    g.drawText (m_connected ? "Connected" : "Not connected", 0, 380, kWidth, 36, juce::Justification::centred);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (20.0f));
    int y = 440;
    for (const auto& line : m_details)
    {
        g.drawText (line, 0, y, kWidth, 28, juce::Justification::centred);
        y += 30;
    }
}
