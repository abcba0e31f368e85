#pragma once

#include <vector>

/** What the emulated device captures when it sweeps: a short decaying impulse played
    through the simulated cab (the same SimulatedGear the emulated USB loop uses, set up
    from one row of a table), scaled to a peak of 0.9. Each sweep hears the cab a little
    differently, as a mic does (its corner and its distance move); sweep 0 is the capture
    the unit holds before its first. The same count and sweep always give the same
    samples. Any thread. */
std::vector<float> MakeVort3EmulatorCaptureResponse (int count, int sweep);

/** The capture block's graph lines as the device draws them from that response, `points`
    values from -1 to 1: line 0 the magnitude over 20 Hz to 20 kHz below its peak (the peak
    at 0.8, 60 dB below it at -0.2), line 1 the first 3.5 ms of the response; other lines
    are empty. */
std::vector<float> MakeVort3EmulatorCaptureCurve (int line, int points, int sweep);
