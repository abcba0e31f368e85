#pragma once

#include "ui/FullApiDemoScreen.h"
#include "ui/Pager.h"
#include "ui/RemoteImage.h"
#include "ui/TabBar.h"
#include "ui/ToneGrid.h"

#include <memory>
#include <vector>

// The catalogue screen's "Your Tones", "Discover" and "Profile" sections. Each keeps a
// generation per list, so that only the answer of its newest request is shown. Created by the
// screen on sign-in; message thread.
namespace ui
{
using GearChoices = std::vector<std::pair<juce::String, juce::String>>;

/** The id of the choice behind a combo box id (1-based), or empty outside the list. */
juce::String choiceValue (const GearChoices& choices, int comboId);

class FullApiDemoScreen::LibrarySection : public FullApiDemoScreen::Section, private juce::Timer
{
public:
    explicit LibrarySection (FullApiDemoScreen& owner);
    ~LibrarySection() override;

    void activate() override;
    void load();
    void resized() override;

    const GearChoices gear;
    juce::Label title;
    TabBar tabs { juce::StringArray { "Favorites", "Created", "Downloaded" } };
    juce::TextEditor filter;
    juce::ComboBox gearBox;
    ToneGrid grid;
    Pager pager;
    int page = 1;

private:
    void timerCallback() override;

    int m_generation = 0;
};

class FullApiDemoScreen::DiscoverSection : public FullApiDemoScreen::Section
{
public:
    explicit DiscoverSection (FullApiDemoScreen& owner);

    void activate() override;
    void loadTrending();
    void resized() override;

    const GearChoices gear;
    juce::Viewport viewport;
    juce::Component content;
    juce::Label trendingLabel { {}, "Trending" };
    juce::Label latestLabel { {}, "Latest" };
    juce::ComboBox gearBox;
    ToneGrid trending;
    ToneGrid latest;

private:
    void answer (ToneGrid& grid, t3k::Result<juce::Array<t3k::Tone>> result, const juce::String& context);

    int m_trendingGeneration = 0;
};

class FullApiDemoScreen::ProfileSection : public FullApiDemoScreen::Section
{
public:
    explicit ProfileSection (FullApiDemoScreen& owner);

    void activate() override;
    void showUser (t3k::Result<t3k::User> result);
    void resized() override;

    juce::Label title { {}, "Profile" };
    juce::Label name, handle, bio, memberSince;
    RemoteImage avatar;
    /** Buttons for http and https links; any other link is shown as plain text. */
    std::vector<std::unique_ptr<juce::Component>> links;
    juce::TextButton web { "View on TONE3000" };
    juce::String profileUrl;
};
} // namespace ui
