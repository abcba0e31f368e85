// Writes the capture tool's two signals into the folder given (the application's).
#include "capture/engine/CaptureSignals.h"

#include <iostream>

int main (int argc, char** argv)
{
    // argc counts the program name, so 2 means exactly one folder. A usage error exits with 2, a
    // failed write with 1.
    if (argc != 2)
    {
        std::cerr << "usage: rigwright_capture_signals <folder>\n";
        return 2;
    }
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    folder.createDirectory();
    // Both files are written while this list is built, before a result is looked at, so a failed
    // sweep does not keep the test level from being written.
    for (auto result : { CaptureSignals::WriteWav (folder.getChildFile (CaptureSignals::kSweepFileName),
                                                   CaptureSignals::MakeSweep()),
                         CaptureSignals::WriteWav (folder.getChildFile (CaptureSignals::kTestLevelFileName),
                                                   CaptureSignals::MakeTestLevel()) })
        if (result.failed())
        {
            std::cerr << result.getErrorMessage() << "\n";
            return 1;
        }
    return 0;
}
