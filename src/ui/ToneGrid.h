#pragma once

#include "ui/ToneCard.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui
{
/** Tone cards in as many equal columns as the width holds, in a vertical scroll view;
    "Loading..." or the empty text when there are none. Message thread. */
class ToneGrid : public juce::Component
{
public:
    ToneGrid();
    ~ToneGrid() override;

    std::function<void (const t3k::Tone&)> onToneClicked;
    juce::String emptyText { "No tones found." };

    void setTones (const juce::Array<t3k::Tone>& tones);
    void setLoading (bool on);
    bool isLoading() const { return m_loading; }
    int preferredHeight (int width) const;
    /** The content height at the width; places the cards when asked. */
    int layoutCards (int width, bool place);
    int columnsFor (int width) const;

    const std::vector<std::unique_ptr<ToneCard>>& getCards() const { return m_cards; }
    juce::Viewport& getViewport() { return m_viewport; }
    juce::Component& getContent() { return m_content; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void dropCards();

    juce::Viewport m_viewport;
    juce::Component m_content;
    std::vector<std::unique_ptr<ToneCard>> m_cards;
    bool m_loading = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToneGrid)
};
} // namespace ui
