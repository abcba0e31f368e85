#pragma once

#include "content/DoubleFft.h"

#include <juce_core/juce_core.h>

#include <vector>

/* The processing steps of an IR conversion: energy normalisation, trimming of leading
   silence, the cepstral minimum-phase transform, the raised-cosine fade-out and the
   Brillix hybrid form (the first 1024 samples at the full rate, the tail's low band at
   an eighth of it). Work arrays are allocated once; each step clears what it uses, so
   conversions do not depend on each other. Owned by an IrConverter; one thread at a time. */
class IrProcessor
{
public:
    static constexpr int kFftOrder = 14;
    static constexpr int kFftSize = 1 << kFftOrder; // samples every step but the Plenix trim sees
    static constexpr int kFadeLength = 64;
    static constexpr int kFadeLimit = 8192;
    static constexpr int kBrillixFullRate = 1024;
    static constexpr int kBrillixDecimated = 1016;
    static constexpr int kBrillixFactor = 8;
    static constexpr int kBrillixKernelTaps = 1025;

    IrProcessor();

    /** Scales the first n samples to unit energy; false, changing nothing, when they have
        no energy or are not all finite (a NaN would reach the device). */
    static bool NormaliseEnergy (double* x, int n);

    /** Starts the IR at the sample before its peak (of the first n) that comes closest to
        1 % of the peak from below, shifting all bufferLength samples left. */
    static void TrimLeadingSilence (double* x, int n, int bufferLength);

    /** Replaces the first n (at most kFftSize) samples by their minimum-phase equivalent;
        false, changing nothing, for no samples, a bad n or a silent IR. */
    bool MakeMinimumPhase (double* x, int n);

    /** Fades out the 64 samples before min(length, 8192) (those that exist) and clears
        the rest of the kFftSize samples. */
    void ApplyFadeOut (double* x, int length) const;

    /** Rewrites kFftSize samples (silent from 8192) in the Brillix hybrid form: 2040
        stored samples from index 0. */
    void MakeBrillixSamples (double* x);

    const std::vector<double>& GetFadeTable() const { return m_fade; }
    const std::vector<double>& GetBrillixKernel() const { return m_kernel; }

private:
    DoubleFft m_fft;
    std::vector<double> m_fold;
    std::vector<DoubleFft::Complex> m_a, m_b, m_c;
    std::vector<double> m_fade;
    std::vector<double> m_kernel;
    std::vector<double> m_residual;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IrProcessor)
};
