#pragma once

#include "skin/BuiltInSkin.h"
#include "BareXServerAtoms.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <iostream>
#include <utility>

// The message-loop waits and the screen grab of the showcase helper programs.
namespace showcase
{
inline void Pump (int ms) { juce::MessageManager::getInstance()->runDispatchLoopUntil (ms); }

/** Runs the message loop until what was asked for is up (a loaded machine may take
    seconds), then a little longer for it to be painted. All the waits together stay
    within the minute the test gives the program. */
inline bool PumpUntil (const std::function<bool()>& isUp, int paintMs, int maxMs = 10000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) maxMs;
    while (! isUp() && juce::Time::getMillisecondCounter() < end)
        Pump (10);
    Pump (paintMs);
    return isUp();
}

/** Grabs the whole screen into the PNG with ImageMagick's import; false (and a line on
    stderr under the program's name) when that fails. */
inline bool GrabScreen (const juce::String& output, const char* program)
{
    juce::ChildProcess grab;
    if (grab.start (juce::StringArray { "import", "-window", "root", output }) && grab.waitForProcessToFinish (20000)
        && grab.getExitCode() == 0)
        return true;
    std::cerr << program << ": import failed" << std::endl;
    return false;
}
/** Loads the built-in skin into the store and gives back its archive, which the store
    reads from while it lives; null (and a line on stderr) when the skin does not load. */
inline std::unique_ptr<juce::ZipFile> LoadBuiltInSkin (SkinManager& store, const char* program)
{
    auto archive = OpenBuiltInSkinArchive();
    if (archive != nullptr && LoadSkinFromArchive (store, *archive).wasOk())
        return archive;
    std::cerr << program << ": the built-in skin did not load" << std::endl;
    return nullptr;
}

/** A window round a content component of its own, shown at once; closing it ends the
    message loop that runs when no screenshot is asked for. */
template <typename Content>
struct Window : juce::DocumentWindow
{
    template <typename... Args>
    explicit Window (const juce::String& title, juce::Colour background, Args&&... contentArgs)
        : juce::DocumentWindow (title, background, allButtons), content (std::forward<Args> (contentArgs)...)
    {
        setUsingNativeTitleBar (true);
        setContentNonOwned (&content, true);
        setTopLeftPosition (20, 20);
        setVisible (true);
    }
    void closeButtonPressed() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }

    Content content;
};

/** The end of a showcase body: grabs the screen into `output`, or without one runs the
    message loop until the window closes; 0 when what was asked for was up. */
inline int GrabOrRun (const juce::String& output, const char* program, bool up)
{
    if (output.isNotEmpty() && ! GrabScreen (output, program))
        return 1;
    if (output.isEmpty())
        juce::MessageManager::getInstance()->runDispatchLoop();
    return up ? 0 : 1;
}

/** A showcase program's main(): readies the bare X server and JUCE round the body, which
    gets the output path (empty when none was given) and gives back the exit code. */
inline int Main (int argc, char** argv, int (*body) (const juce::String& output))
{
    PrepareBareXServer();
    juce::ScopedJuceInitialiser_GUI juce;
    return body (argc > 1 ? juce::String (argv[1]) : juce::String());
}

/** False (and a line on stderr) when the process reaches no display. */
inline bool HasDisplay (const char* program)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr)
        return true;
    std::cerr << program << ": no display" << std::endl;
    return false;
}
} // namespace showcase
