#pragma once

#include "t3b/PillButton.h"
#include "t3b/RemoteArt.h"
#include "t3b/TextBlock.h"
#include "t3b/TextButton.h"
#include "t3b/flows/ToneDetailFlow.h"
#include "t3k/AsyncScope.h"
#include "t3k/Records.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace t3b
{
/** One tone in full: cover, title, makes, pills, creator, counts and licence, tags,
    description with its links, and its models panel (ticks, installs, auditions,
    training details, a sticky toolbar). It talks to the service only for the star,
    through t3k::Client::instance; everything else goes to the owner's callbacks. The
    owner sets the callbacks, the width, the tone and later the models, and passes its
    scroll position. Owned by the browser view or the capture tool; message thread. */
class AssetPage final : public juce::Component, public ToneDetailSink, private juce::Timer
{
public:
    class ModelsPanel;
    class ModelRow;
    class TagChip;
    class DescriptionBox;

    AssetPage();
    ~AssetPage() override;

    std::function<void (const juce::String&)> onSearchTag;
    std::function<void (const t3k::Model&)> onAudition;
    /** Never empty: one row's model, or the ticked rows' models in row order. */
    std::function<void (const juce::Array<t3k::Model>&)> onInstall;
    /** The page's height changed by something the user did; UpdateLayout has run. */
    std::function<void()> onLayoutChanged;

    void SetTone (const t3k::Tone& tone) override;
    const t3k::Tone& GetTone() const { return m_tone; }
    void SetModels (const juce::Array<t3k::Model>& models) override;
    /** Shows the text instead of the rows ("Loading models...", an error). */
    void ShowModelsMessage (const juce::String& text) override;
    /** Places every child; returns the page's new height (its width stays, 1280 when none). */
    int UpdateLayout();
    /** The page's y at the top of the visible area: keeps the models toolbar in view. */
    void SetScrollTop (int top);
    /** The models panel's right edge: 1022 for a 760-wide panel, up to 1122. */
    int GetContentRight() const;
    /** The star's click: shows the change at once and asks the service; a failure undoes it. */
    void ToggleFavorite();
    void CopyLink();

    /** The counts line's two parts, as drawn after their icons. */
    std::pair<juce::String, juce::String> GetCountsText() const;
    juce::String GetLicenseText() const;
    bool IsFavoriteBusy() const { return m_favoriteBusy; }
    bool IsLinkCopiedShown() const;
    juce::Rectangle<int> GetToastBounds() const;

    juce::Rectangle<int> GetArtBounds() const { return m_art.getBounds(); }
    const RemoteArt& GetArt() const { return m_art; }
    const RemoteArt& GetAvatar() const { return m_avatar; }
    int GetTextX() const { return m_textX; }
    juce::Rectangle<int> GetTitleBounds() const { return m_titleBounds; }
    juce::Rectangle<int> GetMakesTextBounds() const { return m_makesTextBounds; }
    juce::Rectangle<int> GetMakesCaptionBounds() const { return m_makesCaptionBounds; }
    const TextBlock& GetMakesText() const { return m_makesText; }
    int GetBadgesY() const { return m_badgesY; }
    juce::Rectangle<int> GetCreatorNameBounds() const { return m_creatorNameBounds; }
    bool IsCreatorHovered() const { return m_creatorHovered; }
    int GetTagsRuleY() const { return m_tagsRuleY; }
    int GetDescriptionHeadingY() const { return m_descriptionHeadingY; }
    int GetModelsRuleY() const { return m_modelsRuleY; }
    int GetNumTagChips() const { return (int) m_tagChips.size(); }
    juce::Button* GetTagChip (int index) const;
    DescriptionBox& GetDescription() { return *m_description; }
    TextButton& GetShowMoreButton() { return m_showMoreButton; }
    PillButton& GetFavoriteButton() { return m_favoriteButton; }
    PillButton& GetShareButton() { return m_shareButton; }
    PillButton& GetViewButton() { return m_viewButton; }
    ModelsPanel& GetModelsPanel() { return *m_modelsPanel; }
    /** The number of text column measurements of the last layout (at most six). */
    int GetLastMeasurementCount() const { return m_measurements; }

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

private:
    friend class ModelsPanel;

    void timerCallback() override;
    /** Lays the header's text column out at (x, y) with width w; returns its height. */
    int LayoutTextColumn (int x, int y, int w, bool place);
    int LayoutHeader();
    void UpdateFavoriteLook();
    void SetCreatorHovered (bool hovered);
    void ToggleDescription();

    t3k::Tone m_tone;
    t3k::AsyncScope m_scope;
    RemoteArt m_art { RemoteArt::COVER };
    TextBlock m_titleText;
    TextBlock m_makesText;
    RemoteArt m_avatar { RemoteArt::AVATAR };
    TextBlock m_creatorText;
    PillButton m_favoriteButton;
    PillButton m_shareButton;
    PillButton m_viewButton;
    bool m_favoriteBusy = false;
    juce::int64 m_linkCopiedUntil = 0;
    juce::Rectangle<int> m_titleBounds;
    int m_titleRuleY = 0;
    juce::Rectangle<int> m_makesCaptionBounds;
    juce::Rectangle<int> m_makesTextBounds;
    int m_badgesY = 0;
    juce::Rectangle<int> m_creatorNameBounds;
    juce::Rectangle<int> m_ageBounds;
    int m_statsY = 0;
    int m_licenseY = 0;
    int m_textX = 0;
    int m_tagsRuleY = -1;
    int m_descriptionHeadingY = -1;
    int m_modelsRuleY = -1;
    bool m_creatorHovered = false;
    int m_measurements = 0;
    std::vector<std::unique_ptr<TagChip>> m_tagChips;
    std::unique_ptr<DescriptionBox> m_description;
    TextButton m_showMoreButton;
    std::unique_ptr<ModelsPanel> m_modelsPanel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AssetPage)
};
} // namespace t3b
