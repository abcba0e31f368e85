#pragma once

#include "ui/Screen.h"
#include "ui/ToneDetailView.h"

namespace ui
{
/** A tone's detail page: loads the tone by id (or takes one at hand) and shows it in a
    ToneDetailView that scrolls. Owned by its navigator; message thread. */
class ToneDetailScreen : public Screen
{
public:
    struct Brand
    {
        juce::String title;
        juce::String subtitle;
    };

    ToneDetailScreen (Navigator& navigator, const Brand& brand, int toneId, const ToneDetailOptions& options);
    ToneDetailScreen (Navigator& navigator, Brand brand, t3k::ToneWithModels tone, ToneDetailOptions options);
    ~ToneDetailScreen() override;

    std::function<void (const t3k::Tone&)> onToneChanged;
    juce::Viewport viewport;
    ToneDetailView view;
    juce::Label loadingLabel;

    void layoutContent (juce::Rectangle<int> area) override;

private:
    void build();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToneDetailScreen)
};
} // namespace ui
