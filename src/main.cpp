#include "app/JuceDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
class MainWindow final : public juce::DocumentWindow
{
public:
    explicit MainWindow (const juce::String& name)
        : juce::DocumentWindow (name, juce::Colour (0xff1d2026), juce::DocumentWindow::allButtons)
    {
        setUsingNativeTitleBar (true);
        auto* content = new juce::Component();
        content->setSize (1280, 932);
        setContentOwned (content, true);
        setResizable (true, true);
        centreWithSize (getWidth(), getHeight());
        setVisible (true);
    }

    void closeButtonPressed() override
    {
        juce::JUCEApplication::getInstance()->systemRequestedQuit();
    }
};

class RigwrightEntry final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return JUCE_APPLICATION_NAME_STRING; }
    const juce::String getApplicationVersion() override { return JUCE_APPLICATION_VERSION_STRING; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override
    {
        Dialogs::Install (&m_dialogs);
        m_window = std::make_unique<MainWindow> (getApplicationName());
    }

    void shutdown() override
    {
        m_window.reset();
        Dialogs::Install (nullptr);
    }

private:
    JuceDialogs m_dialogs;
    std::unique_ptr<MainWindow> m_window;
};
} // namespace

START_JUCE_APPLICATION (RigwrightEntry)
