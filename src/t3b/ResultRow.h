#pragma once

#include "t3b/RemoteArt.h"
#include "t3b/TextBlock.h"
#include "t3b/VerifiedMark.h"
#include "t3k/Records.h"

#include <functional>

namespace t3b
{
/** One tone of a results page: thumbnail, title, creator, gear and format pills, counts,
    and in own mode the link to the tone's web page. Owned by its page; message thread. */
class ResultRow final : public juce::Component, public juce::TooltipClient
{
public:
    explicit ResultRow (const t3k::Tone& tone);

    std::function<void (ResultRow*)> onClick;
    std::function<void (ResultRow*, bool)> onHover;

    const t3k::Tone& GetTone() const { return m_tone; }
    void SetOwnMode (bool ownMode);
    bool IsOwnMode() const { return m_ownMode; }
    void SetLast (bool isLast);
    bool IsLast() const { return m_isLast; }
    bool HasLink() const;
    bool IsInLink (juce::Point<int> point) const;
    void SetThumbHover (bool hovered);
    juce::Rectangle<int> GetLinkArea() const;
    juce::Rectangle<int> GetThumbnailBounds() const { return m_thumbnail.getBounds(); }
    const TextBlock& GetTitleBlock() const { return m_titleBlock; }
    const TextBlock& GetCreatorBlock() const { return m_creatorBlock; }
    const VerifiedMark& GetVerifiedMark() const { return m_verifiedMark; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType) override { repaint(); }
    void focusLost (FocusChangeType) override { repaint(); }
    juce::String getTooltip() override { return TooltipAt (getMouseXYRelative()); }
    /** The title inside the name text area, "View on TONE3000" on a link, else nothing. */
    juce::String TooltipAt (juce::Point<int> at) const;

private:
    void Track (juce::Point<int> position);

    t3k::Tone m_tone;
    RemoteArt m_thumbnail { RemoteArt::THUMBNAIL };
    RemoteArt m_avatar { RemoteArt::AVATAR };
    VerifiedMark m_verifiedMark;
    TextBlock m_titleBlock;
    TextBlock m_creatorBlock;
    bool m_hovered = false;
    bool m_thumbHovered = false;
    bool m_isLast = false;
    bool m_ownMode = false;
    bool m_linkHovered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ResultRow)
};
} // namespace t3b
