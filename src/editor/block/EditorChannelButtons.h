#pragma once

#include "device/family/DeviceRecords.h"
#include "widgets/VEXLPaintedButton.h"

#include <array>
#include <memory>
#include <optional>

/** The block editor's six channel buttons A-F: made from one skin style, a button per
    channel the block has, centred in the channels field, the current one on. A block of
    one channel shows none. Owned by the editor, which hears their clicks; message thread. */
class EditorChannelButtons
{
public:
    static constexpr int kButtons = 6;
    static constexpr int kChannelWord = 4, kChannelCountWord = 6;

    /** Makes the buttons (replacing earlier ones) as children of `parent`, each to the
        right of the one before, `listener` hearing them. */
    void Create (const VEXLPaintedButton::PROPERTIES& style, juce::Component& parent, juce::ChangeListener& listener);
    /** From the edited block's state, or with none: every button off and hidden. The
        buttons are centred in `field`. */
    void Update (const BLOCK_STATE* state, juce::Rectangle<int> field);
    /** Disabled, no button takes a click whatever the block's channel count. */
    void SetEnabled (bool enabled);

    /** The button's channel 0-5, -1 for another broadcaster. */
    int IndexOf (const juce::ChangeBroadcaster* source) const;
    VEXLPaintedButton* Get (int index) const;

private:
    /** What Update last applied: the state's channel words, the field and where the
        first button ended. */
    struct APPLIED
    {
        bool known = false;
        int current = -1, count = 0;
        juce::Rectangle<int> field, buttonBounds;
        bool operator== (const APPLIED&) const = default;
    };

    std::optional<APPLIED> m_applied;
    bool m_enabled = true;
    std::array<std::unique_ptr<VEXLPaintedButton>, kButtons> m_buttons;
};
