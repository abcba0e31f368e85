#pragma once

#include "t3k/AsyncScope.h"
#include "t3k/AuthFlow.h"
#include "t3k/CataloguePaths.h"
#include "t3k/Records.h"
#include "t3k/Result.h"
#include "ui/CreatorBadge.h"
#include "ui/EmptyState.h"
#include "ui/Screen.h"
#include "ui/ToneDetailScreen.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ui
{
/** A component that paints through a callback (the search's filter card). Message thread. */
class Canvas : public juce::Component
{
public:
    std::function<void (juce::Graphics&)> onPaint;
    void paint (juce::Graphics& g) override
    {
        if (onPaint)
            onPaint (g);
    }
};

/** (label, id) pairs: the all-gear label with an empty id, then every gear id of the client. */
std::vector<std::pair<juce::String, juce::String>> gearChoices (const juce::String& allLabel);

/** The whole TONE3000 catalogue of one account on one screen: a welcome panel that signs in,
    then a sidebar of sections (your tones, discovery, search, makes and tags, creators,
    profile). Follows the client's sign-in state through its change broadcasts and expects
    `t3k::Client::instance` to exist. Owned by its navigator; message thread. */
class FullApiDemoScreen : public Screen, private juce::ChangeListener
{
public:
    /** What every section shares; the screen owns its sections while signed in. */
    class Section : public juce::Component
    {
    public:
        explicit Section (FullApiDemoScreen& ownerScreen) : owner (ownerScreen) {}
        /** Runs every time the section is selected. */
        virtual void activate() {}

        FullApiDemoScreen& owner;
        t3k::AsyncScope scope;
        bool loaded = false;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Section)
    };

    class SidebarItem : public juce::Button
    {
    public:
        explicit SidebarItem (const juce::String& text) : juce::Button (text) {}
        void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
    };

    class LibrarySection;
    class DiscoverSection;
    class ProfileSection;
    class SearchSection;
    class TaxonomySection;
    class CreatorsSection;

    static constexpr int kSections = 6;
    static const char* const kSectionNames[kSections];

    FullApiDemoScreen (Navigator& navigator, ToneDetailScreen::Brand brand);
    ~FullApiDemoScreen() override;

    void refreshConnectionState();
    void selectSection (int index);
    void connect();
    void disconnect();
    void openTone (const t3k::Tone& tone);
    void showError (const t3k::Error& error, const juce::String& context);
    /** Opens the search with a prepared search; nothing while no search section exists. */
    void showSearch (const t3k::ToneSearch& search);
    void showWelcome();
    void layoutBanner (juce::Rectangle<int>& area);

    void paint (juce::Graphics& g) override;
    void layoutContent (juce::Rectangle<int> content) override;

    /** The section at the index, or null (signed out, or a section this build lacks). */
    Section* getSection (int index) const;
    int getCurrentSection() const { return m_currentSection; }
    juce::Rectangle<int> getSidebarBounds() const { return m_sidebarBounds; }
    bool isSignInRunning() const { return m_authFlow != nullptr; }
    SearchSection* getSearchSection() const { return m_search; }

    const ToneDetailScreen::Brand brand;
    EmptyState welcome;
    juce::TextButton cancel { "Cancel" };
    CreatorBadge accountBadge;
    juce::TextButton browse { "Browse TONE3000" };
    juce::TextButton disconnectButton { "Disconnect" };
    std::vector<std::unique_ptr<SidebarItem>> sidebarItems;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    /** Cancels a running flow with its report dropped; the flow is deleted after the cancel. */
    void dropAuthFlow();

    std::unique_ptr<t3k::AuthFlow> m_authFlow;
    /** Guards the running flow's report alone, so that replacing a flow drops the old one's. */
    t3k::AsyncScope m_flowScope;
    std::vector<std::unique_ptr<Section>> m_sections;
    SearchSection* m_search = nullptr;
    int m_currentSection = 0;
    bool m_connected = false;
    juce::Rectangle<int> m_sidebarBounds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FullApiDemoScreen)
};
} // namespace ui
