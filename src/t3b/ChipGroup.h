#pragma once

#include "t3b/Chip.h"

#include <functional>
#include <memory>
#include <vector>

namespace t3b
{
/** A row of chips of which exactly one is selected, by click or with the arrow keys.
    Owns its chips; owned by its page; message thread. */
class ChipGroup final : public juce::Component
{
public:
    explicit ChipGroup (const juce::String& title);

    std::function<void()> onChange;
    /** A click on the selected chip selects chip 0 ("All" again). */
    bool clickSelectedSelectsFirst = false;

    /** Takes the chip over; returns its index (the count unchanged for null). */
    int AddChip (std::unique_ptr<Chip> chip);
    void SetSelected (int index, bool notify);
    int GetSelected() const { return m_selected; }
    Chip* GetChip (int index) const;
    int GetNumChips() const { return (int) m_chips.size(); }
    /** Places the chips in a row, centred in the group's height; returns the row's width. */
    int LayoutChips (int gap);
    /** As the arrow keys (toEnd false) or Home and End do, over available chips. */
    void Step (int direction, bool toEnd);

    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    void focusLost (FocusChangeType cause) override;

private:
    void Choose (int index);

    std::vector<std::unique_ptr<Chip>> m_chips;
    int m_selected = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChipGroup)
};
} // namespace t3b
