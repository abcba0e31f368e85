#pragma once

#include "support/DeviceLockHelper.h"

#include <juce_core/juce_core.h>

// Another start of the editor for the single-instance tests (tests/helpers/instance_helper.cpp),
// and the instance names tests run under.
namespace instancehelper
{
/** A name of the test's own: no editor of the user's runs under it. */
inline juce::String TestInstanceName()
{
    return "Rigwright III test " + juce::Uuid().toDashedString();
}

inline juce::String Path()
{
    return juce::File (RW_TEST_HELPER_DIR).getChildFile ("instance_helper").getFullPathName();
}

/** Exit code of a start that tries once: 0 claimed, 3 refused, -1 not started. */
inline int RunTry (const juce::String& instanceName)
{
    juce::ChildProcess child;
    if (! child.start (juce::StringArray { Path(), instanceName, "try" }, 0))
        return -1;
    child.waitForProcessToFinish (20000);
    return (int) child.getExitCode();
}

/** Starts a helper that claims the name and holds it until killed; true once it says "held". */
inline bool StartHolding (juce::ChildProcess& child, const juce::String& instanceName)
{
    return child.start (juce::StringArray { Path(), instanceName, "hold" }, juce::ChildProcess::wantStdOut)
        && lockhelper::ReadUntil (child, "held");
}
} // namespace instancehelper
