#pragma once

#include <juce_core/juce_core.h>

#include <complex>
#include <vector>

/* An in-place radix-2 complex FFT on doubles for one power-of-two size: forward
   unscaled, inverse scaled by 1/size. Twiddles are computed once, directly (not by
   recurrence), so a 16384-point transform keeps double precision. Any thread; an
   instance is read-only after construction. */
class DoubleFft
{
public:
    using Complex = std::complex<double>;

    /** size = 2^order, order 1..24. */
    explicit DoubleFft (int order);

    int GetSize() const { return m_size; }
    void Forward (Complex* data) const { Transform (data, false); }
    void Inverse (Complex* data) const;

private:
    void Transform (Complex* data, bool inverse) const;

    int m_size;
    std::vector<Complex> m_twiddles; // e^(-2 pi i k / size), k < size / 2
    std::vector<int> m_reversed;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DoubleFft)
};
