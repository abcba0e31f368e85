#include "skin/SkinImageDecoder.h"
#include "t3b/ImageLoader.h"

#include <benchmark/benchmark.h>

#include <chrono>

// The image loader's scaling of a phone photo (4032 x 3024) to its 512-pixel square, by
// halving and one high-quality step, against decoding that photo, measured in the same run.
//
// Goal: "vs_decode" (scaling time over decoding time) at most 0.5, so that scaling never
// costs more than the download's unavoidable decode.
namespace
{
juce::MemoryBlock MakePhoto()
{
    juce::Image photo (juce::Image::RGB, 4032, 3024, true);
    juce::Graphics g (photo);
    juce::Random random (86);
    // Gradients and shapes, so that the JPEG is as busy as a photo.
    g.setGradientFill (juce::ColourGradient (juce::Colours::darkblue, 0, 0, juce::Colours::orange, 4032, 3024, false));
    g.fillAll();
    for (int i = 0; i < 400; ++i)
    {
        g.setColour (juce::Colour (random.nextInt()).withAlpha (0.6f));
        g.fillEllipse ((float) random.nextInt (4032), (float) random.nextInt (3024), 40.0f + (float) random.nextInt (400),
                       40.0f + (float) random.nextInt (400));
    }
    juce::MemoryOutputStream out;
    juce::JPEGImageFormat jpeg;
    jpeg.setQuality (0.9f);
    jpeg.writeImageToStream (photo, out);
    return out.getMemoryBlock();
}

template <typename Step>
double Seconds (Step&& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}
} // namespace

static void BM_CoverImageAgainstDecode (benchmark::State& state)
{
    const auto photo = MakePhoto();
    double decodeSeconds = 0.0, scaleSeconds = 0.0;
    for (auto _ : state)
    {
        juce::Image decoded;
        decodeSeconds += Seconds ([&] { decoded = DecodeSkinImage (photo.getData(), photo.getSize(), 8192); });
        juce::Image square;
        scaleSeconds += Seconds ([&] { square = ui::coverImage (decoded, 512, 512, 1.0f); });
        benchmark::DoNotOptimize (square);
    }
    const double n = (double) state.iterations();
    state.counters["ms_decode"] = 1000.0 * decodeSeconds / n;
    state.counters["ms_scale"] = 1000.0 * scaleSeconds / n;
    state.counters["vs_decode"] = scaleSeconds / decodeSeconds;
}
BENCHMARK (BM_CoverImageAgainstDecode)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);
