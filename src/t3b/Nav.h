#pragma once

#include "t3b/ChipGroup.h"
#include "t3b/PillButton.h"
#include "t3b/TextButton.h"
#include "t3b/TextField.h"
#include "t3b/flows/Suggestions.h"
#include "t3k/AsyncScope.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace t3b
{
/** The browser's header: logo and wordmark, four tabs, Help and the account button, the
    search row with its chips, the More fields with debounced suggestions, and an info row
    with a results summary and sort box or a breadcrumb with BACK. It decides nothing: it
    keeps its controls' state and reports every action through its callbacks. Owned by the
    browser view; message thread. */
class Nav final : public juce::Component, public juce::SettableTooltipClient, private juce::Timer
{
public:
    enum MORE_FIELD
    {
        TAGS = 0,
        MAKES = 1,
        CREATORS = 2
    };

    class TabButton;
    class BackButton;
    class SortBox;
    class AccountButton;

    Nav (std::unique_ptr<juce::Drawable> logo, juce::Point<int> logoSize);
    ~Nav() override;

    std::function<void()> onSearch;
    std::function<void()> onGearChanged;
    std::function<void (int tab)> onTabChanged;
    /** The header wants 282 or 342 pixels (GetWantedHeight). */
    std::function<void()> onHeightChanged;
    std::function<void()> onCreatorSortChanged;
    std::function<void (MORE_FIELD, const juce::String& term, std::function<void (const juce::Array<SUGGESTION>&)> reply)>
        requestSuggestions;
    std::function<void()> onBack;
    std::function<void()> onHelp;
    std::function<void()> onAccount;
    std::function<void()> onSort;
    /** Tells assistive technologies of a new summary; replaced by tests. */
    std::function<void (const juce::String&)> announce;

    void SetTab (int tab);
    int GetTab() const { return m_activeTab; }
    void SetMode (int mode);
    int GetMode() const { return m_mode; }
    void SetBackRight (int x);
    void SetBreadcrumb (const juce::StringArray& path, int backRight);
    void SetSummary (const juce::String& prefix, const juce::String& query, const juce::String& suffix);
    const juce::String& GetSummaryText() const { return m_summaryText; }
    bool IsSummaryTruncated() const { return m_summaryTruncated; }
    void SetSort (int index);
    int GetSortIndex() const { return m_sortIndex; }
    juce::String GetSortValue() const;
    static int GetSortCount() { return 5; }
    static juce::String GetSortLabel (int index);
    SortBox& GetSortBox() { return *m_sortBox; }
    void SetSortMenuOpen (bool open);
    juce::String GetGearId() const;
    juce::String GetGearLabel() const;
    juce::String GetCreatorSort() const;
    void SetAccount (bool signedIn, const juce::String& name, const juce::String& avatarUrl);
    void SetAccountMenuOpen (bool open);
    AccountButton& GetAccountButton() { return *m_accountButton; }
    void SetMoreOpen (bool open);
    bool IsMoreOpen() const { return m_moreOpen; }
    /** moreOpen outside the Creators tab. */
    bool IsMoreEffectivelyOpen() const;
    void ClearMoreFields();
    /** 282, or 342 while the More panel is effectively open. */
    int GetWantedHeight() const;

    static juce::StringArray SplitTerms (const juce::String& text);
    static juce::String CurrentTerm (const juce::String& text);

    static juce::Rectangle<float> GetLogoBounds() { return { 544.0f, 17.5f, 192.0f, 29.0f }; }
    juce::Rectangle<int> GetPanelBounds() const;
    static juce::Rectangle<int> GetTabBounds (int tab) { return { 21 + 157 * tab, 64, 148, 36 }; }
    juce::Rectangle<int> GetInfoRowBounds() const { return { 0, RowTop(), 1280, 22 }; }

    TextField& GetSearchField() { return m_searchField; }
    TextField& GetMoreField (MORE_FIELD field);
    PillButton& GetSearchButton() { return m_searchButton; }
    ChipGroup& GetCaptureTypeChips() { return m_captureTypeChips; }
    ChipGroup& GetGearChips() { return m_gearChips; }
    ChipGroup& GetCreatorSortChips() { return m_creatorSortChips; }
    TextButton& GetMoreButton() { return m_moreButton; }
    TextButton& GetHelpButton() { return m_helpButton; }
    TabButton& GetTabButton (int tab) { return *m_tabButtons[(size_t) tab]; }
    BackButton& GetBackButton() { return *m_backButton; }
    int GetNumBreadcrumbs() const { return (int) m_breadcrumbButtons.size(); }
    TextButton* GetBreadcrumb (int index) const;
    bool IsSuggestionMenuOpen() const { return m_suggestionsOpen; }
    /** The sort box width: the widest label + 54, at least 230. */
    static int SortBoxWidth();

    void ShowSuggestions (MORE_FIELD field, const juce::Array<SUGGESTION>& list);
    void ApplySuggestion (MORE_FIELD field, const SUGGESTION& suggestion);

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void timerCallback() override;
    void UpdateRowVisibility();
    void LayoutInfoRow();
    void ChangeMore (bool open);
    void OnMoreFieldChanged (MORE_FIELD field);
    int RowTop() const;

    std::unique_ptr<juce::Drawable> m_logo;
    juce::Point<int> m_logoSize;
    std::unique_ptr<AccountButton> m_accountButton;
    std::vector<std::unique_ptr<TabButton>> m_tabButtons;
    TextButton m_helpButton;
    int m_activeTab = 0;
    TextField m_searchField;
    PillButton m_searchButton;
    ChipGroup m_captureTypeChips { "Capture type" };
    ChipGroup m_gearChips { "GEAR" };
    TextButton m_moreButton;
    bool m_moreOpen = false;
    TextField m_tagsField, m_makesField, m_creatorsField;
    ChipGroup m_creatorSortChips { "Sort creators" };
    std::array<juce::String, 4> m_savedSearchText; // one per tab
    int m_pendingField = -1;
    double m_changedAtMs = 0.0; // hi-res counter at the last key in a More field
    std::array<juce::String, 3> m_lastTerm;
    bool m_suggestionsOpen = false;
    t3k::AsyncScope m_scope;
    int m_mode = 0;
    juce::String m_summaryPrefix, m_summaryQuery, m_summarySuffix, m_summaryText;
    bool m_summaryTruncated = false;
    std::vector<std::unique_ptr<TextButton>> m_breadcrumbButtons;
    std::unique_ptr<BackButton> m_backButton;
    int m_backRight = 0;
    std::unique_ptr<SortBox> m_sortBox;
    int m_sortIndex = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Nav)
};
} // namespace t3b
