#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/* Brings WAV IRs to the device's 48 kHz: a polyphase Kaiser-windowed sinc whose cutoff
   follows the lower of the two rates, with linearly interpolated phases. The table is
   built for one step (input samples per output sample) and kept until another step is
   asked for. Owned by an IrConverter; one thread at a time. */
class SincResampler
{
public:
    static constexpr int kPhases = 2048;
    static constexpr int kBaseTaps = 256;

    SincResampler() = default;

    /** Builds the table for a step (input rate / 48000) unless it is already built for it.
        Taps grow with the step so the kernel spans the same time at the output rate. */
    void BuildResamplerTable (double step);

    /** Writes outputCount samples, the read position starting at 0 and advancing by the
        step of the built table per output. Taps that would read before the input are left out;
        near the end the read position is held where the whole kernel still fits. */
    void Resample (const double* input, int inputLength, double* output, int outputCount) const;

    /** Builds the table for the step (when not already built) and resamples. */
    void Resample (const double* input, int inputLength, double* output, int outputCount, double step);

    int GetTaps() const { return m_taps; }
    double GetStep() const { return m_step; }
    /** Taps of a phase 0..kPhases (the last one is phase 0 shifted a sample). */
    const double* GetPhase (int phase) const { return m_table.data() + (size_t) phase * (size_t) m_taps; }

private:
    double m_step = 0.0;
    int m_taps = 0;
    std::vector<double> m_table; // (kPhases + 1) phases x m_taps, phase-major

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SincResampler)
};

/** The modified Bessel function of the first kind, order 0 (Kaiser windows). */
double BesselI0 (double x);

/** Kaiser window of shape beta at t in [0, length], 0 outside. */
double KaiserWindow (double t, double length, double beta);
