// The baseline of the idle measurement: an empty JUCE window of the main window's size,
// with the same kind of title bar, doing nothing. Runs until it is killed.
#include "app/MainContentComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
constexpr int kTitleBarHeight = 26; // as the main window's

class EmptyWindow final : public juce::DocumentWindow
{
public:
    EmptyWindow() : juce::DocumentWindow ("Empty", juce::Colours::black, juce::DocumentWindow::allButtons, true)
    {
        setTitleBarHeight (kTitleBarHeight);
        auto* content = new juce::Component();
        content->setSize (MainContentComponent::kWidth, MainContentComponent::kHeight);
        setContentOwned (content, true);
        centreWithSize (getWidth(), getHeight());
        setVisible (true);
    }

    void closeButtonPressed() override { juce::JUCEApplication::quit(); }
};

class EmptyWindowApplication final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Empty Window"; }
    const juce::String getApplicationVersion() override { return "1"; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void initialise (const juce::String&) override { m_window = std::make_unique<EmptyWindow>(); }
    void shutdown() override { m_window.reset(); }

private:
    std::unique_ptr<EmptyWindow> m_window;
};
} // namespace

START_JUCE_APPLICATION (EmptyWindowApplication)
