/*
 * Draws a dimmed cover with a small centred panel and keeps its status line current by polling the
 * device on a timer. The constructor builds the labels and button and starts that timer. The
 * button and Escape both end in Cancel, which only calls the function the owner passed in, so
 * taking the popup down is left to the owner. Layout and painting both work from GetPanelArea,
 * which keeps the children aligned with the drawn panel.
 */
#include "app/commands/UpdateAllPresetsPopup.h"

namespace
{
constexpr int kPanelHeight = 150;
constexpr int kMaxPanelWidth = 420;
constexpr int kInset = 16;
} // namespace

UpdateAllPresetsPopup::UpdateAllPresetsPopup (CommandDevice* device, std::function<void()> cancel)
    : m_device (device),
      m_cancelFunction (std::move (cancel))
{
    m_title.setText ("Updating All Presets", juce::dontSendNotification);
    m_title.setFont (juce::Font (18.0f, juce::Font::bold));
    m_title.setJustificationType (juce::Justification::centred);
    m_title.setColour (juce::Label::textColourId, juce::Colour (0xFFFFFFFF));

    m_status.setText ("Starting...", juce::dontSendNotification);
    m_status.setFont (juce::Font (14.0f));
    m_status.setJustificationType (juce::Justification::centred);
    m_status.setColour (juce::Label::textColourId, juce::Colour (0xFFD3D3D3));

    m_cancel.onClick = [this] { Cancel(); };
    for (auto* child : std::initializer_list<juce::Component*> { &m_title, &m_status, &m_cancel })
        addAndMakeVisible (child);
    setWantsKeyboardFocus (true);
    setInterceptsMouseClicks (true, true);
    startTimer (100);
}

UpdateAllPresetsPopup::~UpdateAllPresetsPopup()
{
    stopTimer();
}

void UpdateAllPresetsPopup::Cancel()
{
    if (m_cancelFunction)
        m_cancelFunction();
}

void UpdateAllPresetsPopup::PollProgress()
{
    if (m_device == nullptr)
        return;
    const auto text = m_device->GetUpdateAllPresetsProgress();
    // Empty text leaves the last message standing, so "Starting..." stays until the device first
    // reports something; unchanged text is not set again.
    if (text.isNotEmpty() && text != m_status.getText())
        m_status.setText (text, juce::dontSendNotification);
}

bool UpdateAllPresetsPopup::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
        Cancel();
    // True marks the key as consumed, which stops JUCE from offering it to parent components.
    return true;
}

juce::Rectangle<int> UpdateAllPresetsPopup::GetPanelArea() const
{
    // Keeps 10 pixels free on each side of a narrow window: at 300 wide the panel is 280 and
    // starts at x = 10; at 1000 it is 420 and starts at 290.
    const int w = juce::jmin (getWidth() - 20, kMaxPanelWidth);
    return { (getWidth() - w) / 2, (getHeight() - kPanelHeight) / 2, w, kPanelHeight };
}

void UpdateAllPresetsPopup::resized()
{
    const auto panel = GetPanelArea();
    const int innerWidth = juce::jmax (panel.getWidth() - 2 * kInset, 0);
    const int left = panel.getX() + kInset;
    m_title.setBounds (left, panel.getY() + 12, innerWidth, 28);
    m_status.setBounds (left, panel.getY() + 40, innerWidth, 70);
    m_cancel.setBounds ((innerWidth - 100) / 2 + left, panel.getY() + 110, 100, 28);
}

void UpdateAllPresetsPopup::parentSizeChanged()
{
    if (auto* parent = getParentComponent())
        setBounds (parent->getLocalBounds());
}

void UpdateAllPresetsPopup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF000000).withAlpha (0.6f));
    const auto panel = GetPanelArea();
    g.setColour (juce::Colour (0xFF2A2A2A));
    g.fillRoundedRectangle (panel.toFloat(), 6.0f);
    g.setColour (juce::Colour (0xFF808080));
    // The half-pixel inset centres the one-pixel outline on whole pixels, so it stays sharp and
    // inside the filled panel.
    g.drawRoundedRectangle ((float) panel.getX() + 0.5f, (float) panel.getY() + 0.5f,
                            (float) juce::jmax (panel.getWidth() - 1, 0), (float) (kPanelHeight - 1), 6.0f, 1.0f);
}
