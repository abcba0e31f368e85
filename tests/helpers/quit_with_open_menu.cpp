// Runs the editor's application object as the framework's main() does, on the emulated
// device under a temporary home, opens a menu or an alert with the editor's own
// look-and-feel, and quits while it is up: by the window's close button ("close") or by
// SIGTERM ("term"). What is opened: "menubar" (the strip's Preset menu, asynchronous),
// "modal" (a menu through PopupMenuSeam, in its own modal loop, as the drop-downs show
// theirs) or "alert" (an alert through the real dialogs). Exits 0 when the application
// quit without a failed JUCE check (a leak found at exit fails it too), 1 when one
// failed, 3 without a display, 5 when the window did not come up, 6 when the menu did not.
#include "app/JuceDialogs.h"
#include "app/MainAppWindow.h"
#include "app/RigwrightApplication.h"
#include "app/SingleInstance.h"
#include "app/Vort3SingletonContainer.h"
#include "app/panels/ControlStripSlot.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "model/settings/GlobalConfiguration.h"
#include "widgets/PopupMenuSeam.h"
#include "../support/BareXServerAtoms.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>

namespace
{
constexpr const char* kProgram = "quit_with_open_menu";
// How long the window and the menu may take to come up: a sanitized build is many times slower.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr juce::uint32 kComeUpMs = 400000;
#else
constexpr juce::uint32 kComeUpMs = 40000;
#endif

std::atomic<int> g_failedChecks { 0 };
std::atomic<bool> g_exited { false };

// The build logs JUCE's checks (JUCE_LOG_ASSERTIONS): each one is counted; one after
// main (the leak detector's) ends the process with 1.
class CountingLogger final : public juce::Logger
{
    void logMessage (const juce::String& message) override
    {
        std::fprintf (stderr, "%s\n", message.toRawUTF8());
        if (! message.startsWith ("JUCE Assertion failure"))
            return;
        ++g_failedChecks;
        if (g_exited)
        {
            std::fflush (stderr);
            std::_Exit (1);
        }
    }
};

juce::JUCEApplicationBase* NoApplication() { return nullptr; }

int ModalCount() { return juce::ModalComponentManager::getInstance()->getNumModalComponents(); }

/** Opens what was asked for, once the window is up, then quits while it is up. */
class Script final : private juce::Timer
{
public:
    Script (RigwrightApplication& app, juce::String open, juce::String quit)
        : m_app (app), m_open (std::move (open)), m_quit (std::move (quit)), m_end (juce::Time::getMillisecondCounter() + kComeUpMs)
    {
        startTimer (20);
    }

    int GetResult() const { return m_result; }

private:
    void timerCallback() override
    {
        if (juce::Time::getMillisecondCounter() > m_end)
            return Fail (m_opened ? 6 : 5, "nothing came up in time");
        auto* window = m_app.GetMainWindow();
        if (! m_opened)
        {
            if (window == nullptr || ! window->isShowing())
                return;
            m_before = ModalCount();
            m_opened = true;
            Open (*window);
            return;
        }
        if (ModalCount() <= m_before)
            return;
        stopTimer();
        if (m_quit == "term")
            std::raise (SIGTERM);
        else
            window->closeButtonPressed();
    }

    void Open (MainAppWindow& window)
    {
        if (m_open == "menubar")
        {
            auto* strip = dynamic_cast<ControlStripSlot*> (window.GetContent()->GetPanels().controlStrip.get());
            auto* bar = strip != nullptr ? strip->GetStrip().GetMenuBar() : nullptr;
            if (bar == nullptr)
                return Fail (6, "no menu bar");
            bar->showMenu (0);
        }
        else if (m_open == "modal")
        {
            juce::Component::SafePointer<juce::Component> target (window.GetContent());
            juce::MessageManager::callAsync ([target] {
                if (target == nullptr)
                    return;
                juce::PopupMenu menu;
                menu.addItem (1, "First");
                menu.addItem (2, "Second");
                PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (target.getComponent()));
            });
        }
        else if (m_open == "alert")
        {
            Dialogs::Get().AskYesNo (Dialogs::Icon::Question, kProgram, "Still here?", "Yes", "No", [] (bool) {});
        }
        else
        {
            Fail (2, "unknown thing to open");
        }
    }

    void Fail (int result, const char* why)
    {
        std::cerr << kProgram << ": " << why << std::endl;
        m_result = result;
        stopTimer();
        juce::JUCEApplicationBase::quit();
    }

    RigwrightApplication& m_app;
    const juce::String m_open, m_quit;
    const juce::uint32 m_end;
    bool m_opened = false;
    int m_before = 0;
    int m_result = 0;
};

int Run (const juce::String& open, const juce::String& quit)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
    {
        std::cerr << kProgram << ": no display" << std::endl;
        return 3;
    }
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("quitmenu", {});
    home.createDirectory();
    int result = 0;
    {
        JuceDialogs dialogs;
        Dialogs::Install (&dialogs);
        Vort3SingletonContainer::Options options;
        options.settingsFolders = GlobalConfiguration::Folders::UnderHome (home);
        options.makePortBackend = [] { return std::make_unique<Vort3EmulatorPortBackend>(); };
        options.deviceManagerLocksDevice = false;
        // The framework makes the application only while main() may.
        juce::JUCEApplicationBase::createInstance = &NoApplication;
        {
            RigwrightApplication app (std::move (options));
            juce::JUCEApplicationBase& base = app; // the framework's own entry points
            if (base.initialiseApp())
            {
                Script script (app, open, quit);
                juce::MessageManager::getInstance()->runDispatchLoop();
                result = script.GetResult();
            }
            base.shutdownApp();
            SingleInstance::GetLockFile (app.GetInstanceName()).deleteFile();
        }
        juce::JUCEApplicationBase::createInstance = nullptr;
        Dialogs::Install (nullptr);
    }
    home.deleteRecursively();
    return result;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 3)
    {
        std::cerr << "usage: " << kProgram << " menubar|modal|alert close|term" << std::endl;
        return 2;
    }
    // Never deleted: the leak detector reports from static destructors, after main.
    juce::Logger::setCurrentLogger (new CountingLogger());
    PrepareBareXServer();
    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI juce;
        result = Run (argv[1], argv[2]);
    }
    g_exited = true;
    return g_failedChecks > 0 ? 1 : result;
}
