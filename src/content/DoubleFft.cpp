/*
 * Works as an iterative radix-2 transform: the constructor prepares a table of roots of unity and
 * a table of bit-reversed indices. Transform permutes the input by the second, then merges ever
 * longer blocks with the first. Inverse runs the same passes with conjugated roots and scales the
 * result afterwards.
 */
#include "content/DoubleFft.h"

#include <cmath>

DoubleFft::DoubleFft (int order)
    : m_size (1 << juce::jlimit (1, 24, order))
{
    m_twiddles.resize ((size_t) m_size / 2);
    for (int k = 0; k < m_size / 2; ++k)
    {
        const double angle = -2.0 * juce::MathConstants<double>::pi * k / m_size;
        m_twiddles[(size_t) k] = { std::cos (angle), std::sin (angle) };
    }
    m_reversed.resize ((size_t) m_size);
    const int bits = juce::jlimit (1, 24, order);
    for (int i = 0; i < m_size; ++i)
    {
        // Mirrors the low `bits` bits of i: for order 3, index 1 (001) gives 4 (100) and 6 (110)
        // gives 3 (011).
        int r = 0;
        for (int b = 0; b < bits; ++b)
            r |= ((i >> b) & 1) << (bits - 1 - b);
        m_reversed[(size_t) i] = r;
    }
}

void DoubleFft::Inverse (Complex* data) const
{
    Transform (data, true);
    const double scale = 1.0 / m_size;
    for (int i = 0; i < m_size; ++i)
        data[i] *= scale;
}

void DoubleFft::Transform (Complex* data, bool inverse) const
{
    // The r > i test swaps a pair once; a second swap would undo the first.
    for (int i = 0; i < m_size; ++i)
        if (const int r = m_reversed[(size_t) i]; r > i)
            std::swap (data[i], data[r]);

    for (int length = 2; length <= m_size; length <<= 1)
    {
        const int halfLength = length / 2;
        // The roots are those of the full size, so shorter passes step through the table: size 8
        // at length 4 has stride 2 and uses roots 0 and 2.
        const int stride = m_size / length;
        for (int start = 0; start < m_size; start += length)
        {
            for (int k = 0; k < halfLength; ++k)
            {
                Complex w = m_twiddles[(size_t) (k * stride)];
                if (inverse)
                    w = std::conj (w);
                // Both results need the old data[start + k], so the difference is stored before
                // the sum overwrites it.
                const Complex odd = data[start + k + halfLength] * w;
                data[start + k + halfLength] = data[start + k] - odd;
                data[start + k] += odd;
            }
        }
    }
}
