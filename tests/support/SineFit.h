#pragma once

#include <cmath>
#include <vector>

/** A least-squares fit of a sine of known frequency (cycles a sample) to y[first..last):
    the SNR in dB of the fit against what is left, and the fitted amplitude in dB. */
struct SINE_FIT
{
    double snrDb = 0.0;
    double gainDb = 0.0;
};

inline SINE_FIT FitSine (const std::vector<double>& y, double frequency, int first, int last)
{
    const double w = 2.0 * 3.14159265358979323846 * frequency;
    double ss = 0, sc = 0, cc = 0, ys = 0, yc = 0;
    for (int i = first; i < last; ++i)
    {
        const double s = std::sin (w * i), c = std::cos (w * i), v = y[(size_t) i];
        ss += s * s;
        sc += s * c;
        cc += c * c;
        ys += v * s;
        yc += v * c;
    }
    const double det = ss * cc - sc * sc;
    const double a = (ys * cc - yc * sc) / det, b = (yc * ss - ys * sc) / det;
    double signal = 0, noise = 0;
    for (int i = first; i < last; ++i)
    {
        const double fit = a * std::sin (w * i) + b * std::cos (w * i);
        signal += fit * fit;
        noise += (y[(size_t) i] - fit) * (y[(size_t) i] - fit);
    }
    return { 10.0 * std::log10 (signal / noise), 20.0 * std::log10 (std::hypot (a, b)) };
}

/** The level in dB of what is left in y[first..last) against a full-scale sine. */
inline double LevelAgainstFullScale (const std::vector<double>& y, int first, int last)
{
    double energy = 0;
    for (int i = first; i < last; ++i)
        energy += y[(size_t) i] * y[(size_t) i];
    return 10.0 * std::log10 (energy / (last - first) / 0.5 + 1e-300);
}

/** A sine of the frequency at the rate, full scale. */
inline std::vector<double> MakeTone (double rate, double frequency, int length)
{
    std::vector<double> x ((size_t) length);
    for (int i = 0; i < length; ++i)
        x[(size_t) i] = std::sin (2.0 * 3.14159265358979323846 * frequency * i / rate);
    return x;
}
