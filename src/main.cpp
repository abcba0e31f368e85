#include "app/RigwrightApplication.h"

namespace
{
juce::JUCEApplicationBase* CreateApplication()
{
    return new RigwrightApplication();
}
} // namespace

int main (int argc, char* argv[])
{
    juce::JUCEApplicationBase::createInstance = &CreateApplication;
    return juce::JUCEApplicationBase::main (argc, (const char**) argv);
}
