// A second process for the single-instance tests, standing in for another start of the
// editor under the same instance name.
//   instance_helper <instance name> try    exit 0 when it claimed the name, 3 when refused
//       (the holder has been told)
//   instance_helper <instance name> hold   prints "held" or "refused"; while it holds, prints
//       "told" for each later start that tells it, until killed
// It never runs longer than 60 s, so a failed test leaves nothing behind.
#include "app/SingleInstance.h"

#include <cstdio>

int main (int argc, char** argv)
{
    if (argc < 3)
        return 2;

    juce::ScopedJuceInitialiser_GUI juce;
    const juce::String mode (argv[2]);
    auto claim = SingleInstance::Claim (juce::String (argv[1]), [] {
        std::printf ("told\n");
        std::fflush (stdout);
    });
    if (mode == "try")
        return claim != nullptr ? 0 : 3;

    std::printf ("%s\n", claim != nullptr ? "held" : "refused");
    std::fflush (stdout);
    const auto end = juce::Time::getMillisecondCounter() + 60000;
    while (juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    return 0;
}
