#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

// JUCE's message manager exists for the whole run, as in the application: the
// measured services start timers and post updates on it.
int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    {
        juce::ScopedJuceInitialiser_GUI juce;
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
