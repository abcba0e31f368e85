#include "app/JuceDialogs.h"
#include "app/RigwrightApplication.h"

namespace
{
JuceDialogs g_dialogs;

juce::JUCEApplicationBase* CreateApplication()
{
    // Installed before the services are built: loading the settings may already warn.
    Dialogs::Install (&g_dialogs);
    return new RigwrightApplication();
}
} // namespace

int main (int argc, char* argv[])
{
    juce::JUCEApplicationBase::createInstance = &CreateApplication;
    const int result = juce::JUCEApplicationBase::main (argc, (const char**) argv);
    Dialogs::Install (nullptr);
    return result;
}
