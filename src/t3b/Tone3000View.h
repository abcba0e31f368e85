#pragma once

#include "t3b/AppLogo.h"
#include "t3b/ImageLoader.h"
#include "t3b/flows/AuditionGuidanceFlow.h"
#include "t3b/flows/CreatorListFlow.h"
#include "t3b/flows/ModelDownloadFlow.h"
#include "t3b/flows/NavFlow.h"
#include "t3b/flows/SignInFlow.h"
#include "t3b/flows/Suggestions.h"
#include "t3b/flows/ToneDetailFlow.h"
#include "t3b/flows/ToneFeedFlow.h"
#include "t3b/flows/ToneSearchFlow.h"
#include "t3b/flows/YourTonesFlow.h"
#include "t3k/AsyncScope.h"
#include "t3k/CataloguePaths.h"
#include "t3k/Client.h"
#include "t3k/Records.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

class SkinManager;

namespace t3b
{
class Nav;
class ResultsPage;
class DiscoverPage;
class CreatorsPage;
class YourTonesPage;
class AssetPage;
class Flyout;
class ResultRow;
} // namespace t3b

/** The whole TONE3000 browser in one 1280 x 932 component: it owns the service client
    (the process's first, so the capture tool finds it through t3k::Client::instance), the
    image loader, the header, the pages and the panels, and wires them to the flows in
    t3b/flows that decide what a click does, what a reply means and what a download does
    next; it hands downloaded models to its host. The window holds it as a member and
    scales it. Message thread only. */
class Tone3000View : public juce::Component, public juce::ChangeListener, public juce::Timer, private t3b::ListActions
{
public:
    /** What the application does with the models the user picked. The view never calls
        it while the pointer is null. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /** Stops whatever install or audition runs; harmless when none does. */
        virtual void tone3000CancelInstall (Tone3000View& view) = 0;
        /** True when the host took the models over; false asks the view to save them as
            files. */
        virtual bool tone3000InstallModels (Tone3000View& view, const juce::StringArray& names,
                                            const juce::Array<juce::MemoryBlock>& data) = 0;
        virtual void tone3000AuditionModel (Tone3000View& view, const juce::String& name,
                                            const juce::MemoryBlock& data)
        {
            juce::ignoreUnused (view, name, data);
        }
    };

    /** How often the guidance shows before an audition (the settings value). */
    enum AUDITION_GUIDANCE
    {
        EVERY = 0,
        SESSION = 1,
        NEVER = 2
    };

    enum PAGE
    {
        SEARCH_PAGE = 0,
        DISCOVER_PAGE = 1,
        CREATORS_PAGE = 2,
        ASSET_PAGE = 3,
        YOUR_TONES_PAGE = 4,
        MESSAGE_PAGE = 5
    };

    // The view's look-and-feel, viewport and overlay panels, each in a file of its own.
    class BrowserLookAndFeel;
    class ScrollArea;
    class MessagePanel;
    class DownloadPanel;
    class GuidancePanel;

    Tone3000View (const juce::String& title = {}, SkinManager* skin = nullptr);
    ~Tone3000View() override;

    /** Not owned; set by the host. */
    Listener* listener = nullptr;
    /** Set by the window: hides it. */
    std::function<void()> onClose;
    std::function<void (AUDITION_GUIDANCE)> onAuditionGuidanceChanged;
    AUDITION_GUIDANCE auditionGuidance = EVERY;
    /** A download for audition or install runs. */
    bool busy = false;

    static juce::String GuidanceToText (int guidance) { return t3b::AuditionGuidanceFlow::ToText (guidance); }
    static AUDITION_GUIDANCE GuidanceFromText (const juce::String& text) { return (AUDITION_GUIDANCE) t3b::AuditionGuidanceFlow::FromText (text); }
    static juce::Rectangle<int> GripBounds() { return { 1248, 900, 32, 32 }; }
    static void LoadAppLogo (SkinManager* skin, std::unique_ptr<juce::Drawable>& logo, juce::Point<int>& size) { t3b::LoadAppLogo (skin, logo, size); }
    /** The tones whose format is exactly "nam", in order. */
    static juce::Array<t3k::Tone> KeepNamTones (const juce::Array<t3k::Tone>& tones) { return t3b::KeepNamTones (tones); }

    /** The window shows itself. */
    void ViewShown();
    void Close();

    void StartSearch() override;
    void OpenAsset (const t3k::Tone& tone);
    void GoBack();
    void RequestAudition (const t3k::Model& model);
    void InstallModels (const juce::Array<t3k::Model>& models);
    void CancelDownloads();
    void CloseGuidance (bool proceed);
    void SearchFor (const juce::String& text);
    void SearchCreator (const juce::String& username);
    /** Saves downloaded models as files the user chooses (the host could not install them).
        Only NAM model files are written, each through the safe write. */
    void SaveModels (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data);
    /** Why a download that is not a NAM model file was neither installed nor saved. */
    static constexpr const char* kNotNamText = t3b::ModelDownloadFlow::kNotNamText;

    // Read by tests and the window.
    t3k::Client& GetClient() { return m_client; }
    int GetPage() const { return m_page; }
    t3b::Nav& GetNav() { return *m_nav; }
    ScrollArea& GetScrollArea() { return *m_scrollArea; }
    t3b::ResultsPage& GetResultsPage() { return *m_resultsPage; }
    t3b::DiscoverPage& GetDiscoverPage() { return *m_discoverPage; }
    t3b::CreatorsPage& GetCreatorsPage() { return *m_creatorsPage; }
    t3b::YourTonesPage& GetYourTonesPage() { return *m_yourTonesPage; }
    t3b::AssetPage* GetAssetPage() const { return m_assetPage.get(); }
    MessagePanel& GetMessagePanel() { return *m_messagePanel; }
    t3b::Flyout& GetFlyout() { return *m_flyout; }
    DownloadPanel* GetDownloadPanel() const { return m_downloadPanel.get(); }
    GuidancePanel* GetGuidancePanel() const { return m_guidancePanel.get(); }
    bool IsSigningIn() const { return m_signIn->IsSigningIn(); }
    const t3k::User& GetUser() const { return m_user; }
    void ShowAccountMenu();
    void ShowSortMenu();

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;

private:
    void MakeFlows();
    void UpdateConnection() override;
    void StartSignIn();
    void ShowMessage (const juce::String& text, const juce::String& buttonText, std::function<void()> action);
    void ShowPage (int page);
    /** Selects the tab; signed in and elsewhere, shows the page at its scroll and closes
        the tone. True when it switched. */
    bool SwitchToList (int tab, int page, int scroll);
    void ShowSearchPage() override;
    void ShowDiscoverPage() override;
    void ShowCreatorsPage() override;
    void ShowYourTonesPage() override;
    void ScrollTo (int y);
    void HideFlyout();
    void ScrollChanged();
    void SetHoveredRow (juce::Component* row);
    void RowHoverChanged (t3b::ResultRow* row, bool entered);
    void RememberScroll();

    void LoadMoreIfNeeded();
    void UpdateSearchSummary();
    void LoadTrending() override;
    void LoadLatest();
    void LoadCreators() override;
    void ReloadYourTones() override;

    void CloseAsset();
    void RetireAsset();
    void ShowAuditionGuidance (const t3k::Model& model);
    void DownloadAudition (const t3k::Model& model);
    void BeginBusy();
    void ShowDownloadProgress (const juce::String& status, double progress);
    void EndBusy();
    void Alert (const juce::String& text);

    t3k::Client m_client;
    ui::ImageLoader m_imageLoader;
    std::unique_ptr<BrowserLookAndFeel> m_lookAndFeel;
    juce::String m_title;
    std::unique_ptr<t3b::Nav> m_nav;
    std::unique_ptr<ScrollArea> m_scrollArea;
    std::unique_ptr<t3b::ResultsPage> m_resultsPage;
    std::unique_ptr<t3b::DiscoverPage> m_discoverPage;
    std::unique_ptr<t3b::CreatorsPage> m_creatorsPage;
    std::unique_ptr<t3b::YourTonesPage> m_yourTonesPage;
    std::unique_ptr<t3b::AssetPage> m_assetPage;
    // Closed detail pages wait here for the next turn: their images hold tickets on the
    // loader, so the destructor empties the list before the loader goes.
    std::vector<std::unique_ptr<t3b::AssetPage>> m_closedPages;
    std::unique_ptr<MessagePanel> m_messagePanel;
    std::unique_ptr<t3b::Flyout> m_flyout;
    int m_page = MESSAGE_PAGE;
    int m_returnPage = SEARCH_PAGE;
    bool m_connected = false;
    t3k::User m_user;
    std::unique_ptr<t3b::SignInFlow> m_signIn;
    bool m_accountMenuOpen = false;
    bool m_sortMenuOpen = false;

    std::unique_ptr<t3b::ToneSearchFlow> m_search;
    std::unique_ptr<t3b::YourTonesFlow> m_yourTones;
    std::unique_ptr<t3b::ModelDownloadFlow> m_downloads;
    std::unique_ptr<t3b::ToneFeedFlow> m_trending;
    std::unique_ptr<t3b::ToneFeedFlow> m_latest;
    std::unique_ptr<t3b::CreatorListFlow> m_creators;
    std::unique_ptr<t3b::ToneDetailFlow> m_detail;
    t3b::Suggestions m_suggestions;

    int m_searchScroll = 0;
    bool m_discoverLoaded = false;
    int m_discoverScroll = 0;
    bool m_creatorsLoaded = false;
    int m_creatorsScroll = 0;
    int m_yourTonesScroll = 0;

    juce::WeakReference<juce::Component> m_hoveredRow;

    std::unique_ptr<DownloadPanel> m_downloadPanel;
    std::unique_ptr<GuidancePanel> m_guidancePanel;
    t3b::AuditionGuidanceFlow m_guidance { [this] { return (int) auditionGuidance; } };

    t3k::AsyncScope m_lifeScope;
    // The account answer has a scope of its own: one for the previous account must not
    // land after a sign-out and a new sign-in.
    t3k::AsyncScope m_accountScope;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tone3000View)
};
