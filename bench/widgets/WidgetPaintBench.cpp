// A panel's worth of skinned text: 60 labels with group lines and character masks and 30
// readouts with units, strokes and masks, painted into a 1280 by 932 image as one frame of
// the main window. The goal is a quarter of the window's 33 ms tick ("tick_share" below
// 0.25). "vs_plain_labels" sets the frame against the same number of the framework's
// plain labels with the same texts, painted in the same run.
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VortaneReadout.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// Paints two component trees of equal size on one shared cell grid, one of skinned widgets and one
// of juce::Label, into the same software image. Both go through PaintMs, so clearing, Graphics
// setup and clock are the same for each. The benchmark warms both trees, averages the plain one
// once, then times the skinned one frame by frame and reports the mean through counters.
constexpr int kLabels = 60, kReadouts = 30;
constexpr int kWidth = 1280, kHeight = 932;
constexpr double kTickMs = 33.0;

// Fills row by row: index 60, the first readout, lands in column 0 of row 6 at (4, 630). The last,
// 89, ends at x 1276 and y 854, inside the image. Index 90 would start at y 930 and be cut by the
// lower edge, so larger counts need another grid.
juce::Rectangle<int> Cell (int index)
{
    // 9 rows of 10 cells, 128 by 100 each.
    return { (index % 10) * 128 + 4, (index / 10) * 100 + 30, 120, 24 };
}

struct SkinnedPanel
{
    SkinnedPanel()
    {
        panel.setSize (kWidth, kHeight);
        for (int i = 0; i < kLabels; ++i)
        {
            const auto r = Cell (i);
            auto label = std::make_unique<VEXLLabelComponent> (
                r.getX(), r.getY(), r.getWidth(), r.getHeight(), "label", 13.0f, "Feedback " + juce::String (i),
                juce::Font(), juce::Colours::white,
                i % 3 == 0 ? juce::Justification::centred : juce::Justification::centredLeft);
            // The second argument alternates per label while centring comes every third, so any
            // six neighbours show all four pairings.
            label->SetGroupLines (true, i % 2, 0xff808080, 1.0f);
            label->SetMaxLineCount (1);
            label->SetCharMask (true, 4, 0.4f);
            panel.addAndMakeVisible (*label);
            labels.push_back (std::move (label));
        }
        for (int i = 0; i < kReadouts; ++i)
        {
            const auto r = Cell (kLabels + i);
            auto readout = std::make_unique<VortaneReadout> (r.getX(), r.getY(), r.getWidth(), r.getHeight(),
                                                             "readout", 13.0f, juce::Image(), nullptr,
                                                             juce::Colours::white, juce::Justification::centred,
                                                             juce::Rectangle<int>());
            readout->SetUnits ("dB");
            readout->SetText (juce::String (i * 0.5f - 6.0f, 1));
            readout->SetBackgroundColour (juce::Colour (0xff202020));
            readout->SetStroke (juce::Colour (0xff606060), juce::Colours::white, 1.0f);
            readout->SetCharMask (i % 2 == 0, 3, 0.5f);
            panel.addAndMakeVisible (*readout);
            readouts.push_back (std::move (readout));
        }
    }

    // Declared before the vectors, so destroyed after them: each widget detaches from a parent
    // that still exists. The vectors own the widgets, the panel only refers to them.
    juce::Component panel;
    std::vector<std::unique_ptr<VEXLLabelComponent>> labels;
    std::vector<std::unique_ptr<VortaneReadout>> readouts;
};

struct PlainPanel
{
    PlainPanel()
    {
        panel.setSize (kWidth, kHeight);
        for (int i = 0; i < kLabels + kReadouts; ++i)
        {
            auto label = std::make_unique<juce::Label> ("plain", "Feedback " + juce::String (i));
            label->setBounds (Cell (i));
            panel.addAndMakeVisible (*label);
            labels.push_back (std::move (label));
        }
    }

    juce::Component panel;
    std::vector<std::unique_ptr<juce::Label>> labels;
};

double PaintMs (juce::Component& panel, juce::Image& image, int frames)
{
    const auto start = juce::Time::getMillisecondCounterHiRes();
    for (int i = 0; i < frames; ++i)
    {
        // The panel paints no background of its own, so without this the smooth text edges would
        // build up from frame to frame. It is inside the timed span for both panels.
        image.clear (image.getBounds());
        juce::Graphics g (image);
        panel.paintEntireComponent (g, true);
    }
    return (juce::Time::getMillisecondCounterHiRes() - start) / frames;
}
} // namespace

static void BM_PaintSkinnedTextPanel (benchmark::State& state)
{
    SkinnedPanel skinned;
    PlainPanel plain;
    // Software pixels mean the drawing is finished when paintEntireComponent returns, so the clock
    // sees all of it.
    juce::Image image (juce::Image::ARGB, kWidth, kHeight, true, juce::SoftwareImageType());
    PaintMs (plain.panel, image, 3); // glyph caches warm for both
    PaintMs (skinned.panel, image, 3);
    const auto plainMs = PaintMs (plain.panel, image, 20);

    double total = 0.0;
    int frames = 0;
    for (auto _ : state)
    {
        total += PaintMs (skinned.panel, image, 1);
        ++frames;
    }
    // jmax keeps the division valid if the loop never ran.
    const auto frameMs = total / juce::jmax (1, frames);
    state.counters["frame_ms"] = frameMs;
    state.counters["tick_share"] = frameMs / kTickMs;
    state.counters["vs_plain_labels"] = plainMs > 0.0 ? frameMs / plainMs : 0.0;
}
BENCHMARK (BM_PaintSkinnedTextPanel)->Unit (benchmark::kMillisecond);
