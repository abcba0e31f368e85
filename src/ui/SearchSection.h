#pragma once

#include "ui/DemoSections.h"
#include "ui/Field.h"
#include "ui/SuggestPicker.h"

// The catalogue screen's tone search: a form of filters over one search request and a paged
// grid of the tones found. Created by the screen on sign-in; message thread.
namespace ui
{
using Choices = std::vector<std::pair<juce::String, juce::String>>;

/** The filter card's surface with a 1 px border. */
void paintCard (juce::Graphics& g, juce::Rectangle<int> area, float cornerRadius);

class FullApiDemoScreen::SearchSection : public FullApiDemoScreen::Section
{
public:
    explicit SearchSection (FullApiDemoScreen& owner);

    void activate() override;
    void runSearch();
    /** Presets the form from a search record (the screen's showSearch) and searches page 1. */
    void applySearch (const t3k::ToneSearch& search);
    SuggestPicker::Provider suggestTaxonomy (bool tags);
    SuggestPicker::Provider suggestCreators();
    void resized() override;

    const Choices gear;
    const Choices formats { { "NAM", "nam" }, { "IR", "ir" } };
    const Choices sorts { { "Best match", "best-match" }, { "Newest", "newest" }, { "Oldest", "oldest" }, { "Trending", "trending" },
                          { "Most downloaded", "downloads-all-time" } };

    juce::Label title { {}, "Search" };
    juce::Label note;
    juce::TextEditor query;
    juce::TextButton searchButton { "Search" };
    Canvas card;
    juce::ComboBox gearBox, formatBox, sortBox;
    Field gearField { "Gear", &gearBox };
    Field formatField { "Format", &formatBox };
    Field sortField { "Sort", &sortBox };
    juce::ToggleButton calibrated { "Calibrated only" };
    juce::ToggleButton verified { "Verified creators" };
    SuggestPicker tags;
    SuggestPicker makes;
    SuggestPicker creators;
    ToneGrid grid;
    Pager pager;
    int page = 1;

private:
    void restart();

    int m_generation = 0;
};
} // namespace ui
