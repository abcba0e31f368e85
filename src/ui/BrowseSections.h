#pragma once

#include "ui/DemoSections.h"

#include <memory>
#include <vector>

// The catalogue screen's "Makes & Tags" and "Creators" sections, which lead into the search,
// and their scrolling lists. Created by the screen on sign-in; message thread.
namespace ui
{
/** Text chips that wrap into rows in a vertical scroll view; "Loading..." or "No matches."
    while it holds none. */
class ChipList : public juce::Component
{
public:
    ChipList();
    ~ChipList() override;

    std::function<void (int)> onPick;
    juce::Viewport viewport;
    juce::Component content;
    std::vector<std::unique_ptr<juce::TextButton>> chips;
    bool loading = false;

    void setItems (const juce::StringArray& names, const juce::StringArray& counts);
    void setLoading();
    void paint (juce::Graphics& g) override;
    void resized() override;
};

/** Creator rows (badge and counts) in a vertical scroll view. */
class CreatorList : public juce::Component
{
public:
    class Row : public juce::Component
    {
    public:
        explicit Row (const t3k::PublicUser& user);
        std::function<void (const t3k::PublicUser&)> onClick;
        const t3k::PublicUser creator;
        CreatorBadge badge;
        bool hovered = false;

        juce::String countsText() const;
        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent& event) override;
        void paint (juce::Graphics& g) override;
        void resized() override;
    };

    CreatorList();
    ~CreatorList() override;

    std::function<void (const t3k::PublicUser&)> onOpen;
    juce::Viewport viewport;
    juce::Component content;
    std::vector<std::unique_ptr<Row>> rows;
    bool loading = false;

    void setUsers (const juce::Array<t3k::PublicUser>& users);
    void setLoading();
    void paint (juce::Graphics& g) override;
    void resized() override;
};

class FullApiDemoScreen::TaxonomySection : public FullApiDemoScreen::Section, public juce::Timer
{
public:
    explicit TaxonomySection (FullApiDemoScreen& owner);
    ~TaxonomySection() override;

    void resized() override;
    void activate() override;
    void timerCallback() override;
    void loadMakes();
    void loadTags();

    juce::Label makesTitle { {}, "Makes" };
    juce::Label tagsTitle { {}, "Tags" };
    juce::TextEditor makesFilter, tagsFilter;
    ChipList makesList, tagsList;
    juce::StringArray makeNames, tagNames;

private:
    void load (bool tags);

    int m_generation[2] {};
};

class FullApiDemoScreen::CreatorsSection : public FullApiDemoScreen::Section, public juce::Timer
{
public:
    explicit CreatorsSection (FullApiDemoScreen& owner);
    ~CreatorsSection() override;

    void resized() override;
    void activate() override;
    void timerCallback() override;
    void loadCreators();

    const std::vector<std::pair<juce::String, juce::String>> sorts { { "Most tones", "tones" },
                                                                     { "Most downloads", "downloads" },
                                                                     { "Most favorites", "favorites" },
                                                                     { "Most models", "models" } };
    juce::Label title { {}, "Creators" };
    juce::TextEditor filter;
    juce::ComboBox sortBox;
    CreatorList list;

private:
    int m_generation = 0;
};
} // namespace ui
