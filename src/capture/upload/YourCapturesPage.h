#pragma once

#include "capture/kit/FormattedText.h"
#include "capture/kit/KitButton.h"
#include "t3b/AssetPage.h"
#include "t3b/Flyout.h"
#include "t3b/ResultsPage.h"
#include "t3k/AsyncScope.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace ncu
{
/** The "Your Captures" tab: the signed-in account's own NAM Tone Packs, 25 to a request and
    more as the user scrolls, narrowed by a search field; a pack opens on the browser's detail
    page inside the tab. Signed out, a sign-in card covers it. It asks the TONE3000 client
    itself and hands audition, install and sign-in to the capture view. Built once by the
    view; message thread. */
class YourCapturesPage final : public juce::Component, private juce::Timer
{
public:
    class BackButton final : public juce::Button
    {
    public:
        BackButton();
        void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
    };

    class ScrollArea final : public juce::Viewport
    {
    public:
        ScrollArea();
        std::function<void()> onScroll;
        void visibleAreaChanged (const juce::Rectangle<int>& area) override;
    };

    class SignInCard final : public juce::Component
    {
    public:
        SignInCard();
        ~SignInCard() override;

        std::function<void()> onSignIn;

        void SetRunning (bool running);
        FormattedText& GetText() { return m_text; }
        Button& GetButton() { return m_button; }

        void paint (juce::Graphics& g) override;
        void resized() override;

    private:
        int CardHeight();

        FormattedText m_text;
        Button m_button { "Sign in", 1 };
    };

    static constexpr int kPageSize = 25;
    static constexpr int kSearchDelayMs = 350;
    static constexpr int kHoverMs = 150;

    YourCapturesPage();
    ~YourCapturesPage() override;

    std::function<void (const t3k::Model&)> onAudition;
    std::function<void (const juce::Array<t3k::Model>&)> onInstall;
    std::function<void()> onSignIn;

    /** Runs a call after a delay; the search's debounce goes through it so tests can step it. */
    std::function<void (int ms, std::function<void()> call)> schedule;

    void SetSignedIn (bool signedIn, bool signInRunning);
    void ReloadIfNeeded();
    void MarkStale() { m_stale = true; }
    bool IsAssetOpen() const { return m_asset != nullptr; }
    void CloseAsset();

    juce::TextEditor& GetSearch() { return m_search; }
    BackButton& GetBack() { return m_back; }
    ScrollArea& GetScroll() { return m_scroll; }
    t3b::ResultsPage& GetResults() { return m_results; }
    t3b::AssetPage* GetAsset() { return m_asset.get(); }
    t3b::Flyout& GetFlyout() { return m_flyout; }
    SignInCard& GetSignInCard() { return m_signInCard; }
    const juce::String& GetCountText() const { return m_countText; }
    bool IsStale() const { return m_stale; }
    bool IsLoading() const { return m_loading; }
    int GetTotal() const { return m_total; }
    int GetShown() const { return m_shown; }
    bool HasMore() const { return m_hasMore; }
    /** The hover card's delay ending, as the timer takes it. */
    void StepHover() { timerCallback(); }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void Reload();
    void RequestBatch();
    void LoadMoreIfNeeded();
    void UpdateCountText();
    void OnSearchChanged();
    void OnSearchReturn();
    void OnScrolled();
    void OnHover (t3b::ResultRow* row, bool entered);
    void HideFlyout();
    void OpenAsset (const t3k::Tone& tone);
    void LayoutTop();
    void timerCallback() override;

    juce::TextEditor m_search;
    BackButton m_back;
    juce::String m_countText;
    ScrollArea m_scroll;
    t3b::ResultsPage m_results;
    std::unique_ptr<t3b::AssetPage> m_asset;
    std::vector<std::unique_ptr<t3b::AssetPage>> m_closing;
    t3b::Flyout m_flyout;
    SignInCard m_signInCard;
    bool m_signedIn = false;
    bool m_loadedOnce = false;
    bool m_stale = false;
    int m_nextPage = 1;
    int m_shown = 0;
    int m_total = 0;
    bool m_hasMore = false;
    bool m_loading = false;
    int m_listScrollTop = 0;
    int m_filterGeneration = 0;
    juce::WeakReference<juce::Component> m_hoverRow;
    t3k::AsyncScope m_listScope;
    t3k::AsyncScope m_assetScope;

    JUCE_DECLARE_WEAK_REFERENCEABLE (YourCapturesPage)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (YourCapturesPage)
};
} // namespace ncu
