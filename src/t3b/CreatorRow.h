/*
 * Shows one creator record as a list row that reacts to the mouse, keys and keyboard focus.
 * CreatorsPage builds a row for each user, hooks up onClick, gives the row its bounds and tells it
 * through SetLast whether it ends the list.
 */
#pragma once

#include "t3b/RemoteArt.h"
#include "t3b/TextBlock.h"
#include "t3b/VerifiedMark.h"
#include "t3k/Records.h"

#include <functional>

namespace t3b
{
/** One creator of the creators list: avatar, names, badge and counts; the bio is its
    tooltip. Owned by the creators page; message thread. */
class CreatorRow final : public juce::Component, public juce::TooltipClient
{
public:
    explicit CreatorRow (const t3k::PublicUser& user);

    // Receives the row itself, so one handler can serve many rows and read the user from the
    // argument.
    std::function<void (CreatorRow*)> onClick;

    const t3k::PublicUser& GetUser() const { return m_user; }
    void SetLast (bool isLast);
    bool IsLast() const { return m_isLast; }
    const VerifiedMark& GetVerifiedMark() const { return m_verifiedMark; }
    const TextBlock& GetNameBlock() const { return m_nameBlock; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent& e) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType) override { repaint(); }
    void focusLost (FocusChangeType) override { repaint(); }
    juce::String getTooltip() override { return m_user.bio; }

private:
    // Held by value, so the array the row was built from may go away; the reference from GetUser
    // lasts only as long as the row.
    t3k::PublicUser m_user;
    RemoteArt m_avatar { RemoteArt::AVATAR };
    VerifiedMark m_verifiedMark;
    TextBlock m_nameBlock;
    bool m_hovered = false;
    bool m_isLast = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CreatorRow)
};
} // namespace t3b
