#include "app/RigwrightApplication.h"
#include "app/StartPlaces.h"

#include <cstdio>

namespace
{
juce::JUCEApplicationBase* CreateApplication()
{
    return new RigwrightApplication();
}
} // namespace

int main (int argc, char* argv[])
{
    // Before the framework reads any of them as text.
    if (const auto problem = startplaces::ProblemOfThisProcess(); ! problem.empty())
    {
        std::fprintf (stderr, "%s\n", problem.c_str());
        return 1;
    }
    juce::JUCEApplicationBase::createInstance = &CreateApplication;
    return juce::JUCEApplicationBase::main (argc, (const char**) argv);
}
