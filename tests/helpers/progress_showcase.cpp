// Runs a progress dialog on a real display whose worker reports 60 % itself, grabs the
// screen once the bar shows it (with an output path), then presses Cancel. Exits 0 only
// when the window came up, the worker's progress reached the window, and the cancel ended
// the worker in time (a worker that outlives the cancel time-out trips JUCE's check,
// which the test reads on stderr).
#include "widgets/VEXLProgressBar.h"
#include "../support/ShowcaseLoop.h"

#include <atomic>
#include <cstdlib>
#include <iostream>

namespace
{
constexpr const char* kProgram = "progress_showcase";

struct Task : VEXLProgressDialog
{
    Task() : VEXLProgressDialog ("Reading presets", true, "Cancel") {}

    void run() override
    {
        SetProgress (0.6); // from the worker, as a long operation would
        VEXLProgressDialog::run();
    }
    void threadComplete (bool cancelled) override
    {
        wasCancelled = cancelled;
        completed = true;
    }

    std::atomic<bool> completed { false }, wasCancelled { false };
};

/** Pixels within `tolerance` of the colour in each channel. */
int CountNear (const juce::Image& image, juce::Colour colour, int tolerance)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    int n = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto c = pixels.getPixelColour (x, y);
            n += std::abs (c.getRed() - colour.getRed()) <= tolerance && std::abs (c.getGreen() - colour.getGreen()) <= tolerance
                 && std::abs (c.getBlue() - colour.getBlue()) <= tolerance;
        }
    return n;
}

juce::Button* CancelButtonOf (juce::Component& window)
{
    for (auto* child : window.getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child))
            return button;
    return nullptr;
}
int Run (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 3;

    auto& lnf = juce::LookAndFeel::getDefaultLookAndFeel();
    lnf.setColour (juce::ProgressBar::foregroundColourId, juce::Colour (0xFF00C060));
    lnf.setColour (juce::ProgressBar::backgroundColourId, juce::Colour (0xFF202020));

    int result = 0;
    {
        Task task;
        task.launchThread();
        auto* window = task.getAlertWindow();
        if (window == nullptr || ! showcase::PumpUntil ([&] { return window->isShowing(); }, 0))
        {
            std::cerr << kProgram << ": the window did not come up" << std::endl;
            return 5;
        }
        // The window takes the worker's progress on its own timer, which a loaded machine
        // holds back: the grab waits until the window paints more of the bar filled than empty.
        const auto barShown = [&] {
            const auto image = window->createComponentSnapshot (window->getLocalBounds());
            const int filled = CountNear (image, juce::Colour (0xFF00C060), 24);
            return filled > 0 && filled > CountNear (image, juce::Colour (0xFF202020), 4);
        };
        if (! showcase::PumpUntil (barShown, 300, 20000))
        {
            std::cerr << kProgram << ": the worker's progress did not reach the window" << std::endl;
            return 9;
        }
        if (output.isNotEmpty() && ! showcase::GrabScreen (output, kProgram))
            result = 4;

        auto* cancel = CancelButtonOf (*window);
        if (cancel == nullptr)
        {
            std::cerr << kProgram << ": no cancel button" << std::endl;
            return 6;
        }
        cancel->triggerClick();
        if (! showcase::PumpUntil ([&] { return task.completed.load(); }, 0, 20000))
            std::cerr << kProgram << ": cancelling did not end the task" << std::endl, result = 7;
        else if (! task.wasCancelled || task.isThreadRunning())
            std::cerr << kProgram << ": the worker did not stop on cancel" << std::endl, result = 8;
    }
    return result;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
