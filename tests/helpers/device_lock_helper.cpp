// A second process for the device-lock tests.
//   device_lock_helper <model> <input> <output> try          exit 0 when taken, 3 when refused
//   device_lock_helper <model> <input> <output> hold [file]  prints "held" or "refused"; holds
//       until killed, or until the file exists, then releases and prints "released".
// It never runs longer than 60 s, so a failed test leaves nothing behind. Like a second
// instance of the editor, it has an emulated device of its own.
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/DeviceInUseLock.h"

#include <cstdio>

int main (int argc, char** argv)
{
    if (argc < 5)
        return 2;

    const int model = juce::String (argv[1]).getHexValue32();
    const juce::String mode (argv[4]);
    Vort3EmulatorPortBackend ports;
    DeviceInUseLock lock (&ports);
    const bool taken = lock.Acquire (model, argv[2], argv[3], false);

    if (mode == "try")
        return taken ? 0 : 3;

    std::printf ("%s\n", taken ? "held" : "refused");
    std::fflush (stdout);

    const juce::File releaseFile = argc > 5 ? juce::File (juce::String (argv[5])) : juce::File();
    bool released = false;
    for (int i = 0; i < 12000; ++i)
    {
        if (! released && releaseFile != juce::File() && releaseFile.exists())
        {
            lock.Release();
            released = true;
            std::printf ("released\n");
            std::fflush (stdout);
        }
        juce::Thread::sleep (5);
    }
    return 0;
}
