#pragma once

#include "app/RigwrightApplication.h"

/** Makes the test process a standalone application while it lives, as main() does
    before the framework starts: only then may an application object be made. Outlives
    the application objects of the test. */
class StandaloneApplication
{
public:
    StandaloneApplication() { juce::JUCEApplicationBase::createInstance = &Create; }
    ~StandaloneApplication() { juce::JUCEApplicationBase::createInstance = nullptr; }

private:
    // Under an instance name of its own, as every application of a test.
    static juce::JUCEApplicationBase* Create() { return new RigwrightApplication (Vort3SingletonContainer::Options {}); }

    JUCE_DECLARE_NON_COPYABLE (StandaloneApplication)
};
