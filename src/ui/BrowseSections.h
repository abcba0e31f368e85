#pragma once

#include "ui/DemoSections.h"

#include <memory>
#include <vector>

// The catalogue screen's "Makes & Tags" and "Creators" sections, which lead into the search,
// and their scrolling lists. Created by the screen on sign-in; message thread.
namespace ui
{
/** A vertical scroll view of items with "Loading..." or its empty text while it holds none. */
class ScrollList : public juce::Component
{
public:
    explicit ScrollList (juce::String emptyText);

    juce::Viewport viewport;
    juce::Component content;
    bool loading = false;

    /** Drops the items and shows "Loading...". */
    void setLoading();
    void paint (juce::Graphics& g) override;

protected:
    virtual void dropItems() = 0;
    virtual bool hasItems() const = 0;
    /** The viewport's width less its scroll bar and a 4 px margin. */
    int usableWidth() const;

private:
    const juce::String m_emptyText;
};

/** Text chips that wrap into rows. */
class ChipList : public ScrollList
{
public:
    ChipList() : ScrollList ("No matches.") {}

    std::function<void (int)> onPick;
    std::vector<std::unique_ptr<juce::TextButton>> chips;

    void setItems (const juce::StringArray& names, const juce::StringArray& counts);
    void resized() override;

private:
    void dropItems() override;
    bool hasItems() const override { return ! chips.empty(); }
};

/** Creator rows (badge and counts). */
class CreatorList : public ScrollList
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

    CreatorList() : ScrollList ("No creators found.") {}

    std::function<void (const t3k::PublicUser&)> onOpen;
    std::vector<std::unique_ptr<Row>> rows;

    void setUsers (const juce::Array<t3k::PublicUser>& users);
    void resized() override;

private:
    void dropItems() override;
    bool hasItems() const override { return ! rows.empty(); }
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
