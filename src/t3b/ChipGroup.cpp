/*
 * Keeps one selected index over a row of chips and mirrors it into their toggle states and focus
 * rings. Clicks arrive through Choose and keys through Step; both end in SetSelected, which
 * updates the chips and then calls onChange.
 */
#include "t3b/ChipGroup.h"

namespace t3b
{
ChipGroup::ChipGroup (const juce::String& title)
{
    setTitle (title);
    setWantsKeyboardFocus (true);
    // The group's own area lets clicks through, while its chips still receive them.
    setInterceptsMouseClicks (false, true);
}

int ChipGroup::AddChip (std::unique_ptr<Chip> chip)
{
    if (chip == nullptr)
        return GetNumChips();
    const int index = GetNumChips();
    // The captured index stays right because chips are only ever appended. The selection starts at
    // 0, so the first chip added comes up selected.
    chip->onClick = [this, index] { Choose (index); };
    chip->setToggleState (index == m_selected, juce::dontSendNotification);
    addAndMakeVisible (*chip);
    m_chips.push_back (std::move (chip));
    return index;
}

Chip* ChipGroup::GetChip (int index) const
{
    return juce::isPositiveAndBelow (index, GetNumChips()) ? m_chips[(size_t) index].get() : nullptr;
}

void ChipGroup::Choose (int index)
{
    const auto* chip = GetChip (index);
    if (chip == nullptr || ! chip->IsAvailable())
        return;
    if (clickSelectedSelectsFirst && index == m_selected)
        SetSelected (0, true);
    else
        SetSelected (index, true);
}

void ChipGroup::SetSelected (int index, bool notify)
{
    // Choosing the current chip again changes nothing and sends no onChange. Availability is not
    // tested here; Step and Choose look at it for the chip they are given or find.
    if (index == m_selected || GetChip (index) == nullptr)
        return;
    m_selected = index;
    const bool focused = hasKeyboardFocus (false);
    for (int i = 0; i < GetNumChips(); ++i)
    {
        auto& chip = *m_chips[(size_t) i];
        chip.setToggleState (i == m_selected, juce::dontSendNotification);
        chip.SetFocused (focused && i == m_selected);
    }
    // Runs after the loop, so a handler sees the new selection and matching chips.
    if (notify && onChange)
        onChange();
}

int ChipGroup::LayoutChips (int gap)
{
    int x = 0;
    for (auto& chip : m_chips)
    {
        const int width = chip->GetPreferredWidth();
        chip->setBounds (x, (getHeight() - 40) / 2, width, 40);
        x += width + gap;
    }
    // Takes off the gap after the last chip: widths 92 and 114 with a gap of 8 give 222 - 8 = 214.
    // The clamp turns an empty row's negative result into 0.
    return juce::jmax (0, x - gap);
}

// Skips unavailable chips and does not wrap round. With chips 0 to 4, chip 2 unavailable and 1
// selected, a step forward picks 3, and toEnd runs on to 4. When nothing is found the selection
// stays.
void ChipGroup::Step (int direction, bool toEnd)
{
    int target = -1;
    if (direction < 0)
    {
        for (int i = m_selected - 1; i >= 0; --i)
            if (m_chips[(size_t) i]->IsAvailable())
            {
                target = i;
                if (! toEnd)
                    break;
            }
    }
    else
    {
        for (int i = m_selected + 1; i < GetNumChips(); ++i)
            if (m_chips[(size_t) i]->IsAvailable())
            {
                target = i;
                if (! toEnd)
                    break;
            }
    }
    if (target >= 0)
        SetSelected (target, true);
}

bool ChipGroup::keyPressed (const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    if (code == juce::KeyPress::leftKey || code == juce::KeyPress::upKey)
        Step (-1, false);
    else if (code == juce::KeyPress::rightKey || code == juce::KeyPress::downKey)
        Step (1, false);
    else if (code == juce::KeyPress::homeKey)
        Step (-1, true);
    else if (code == juce::KeyPress::endKey)
        Step (1, true);
    else
        return false;
    // The key counts as used even when the selection is already at the end, so it does not travel
    // on to a parent component.
    return true;
}

void ChipGroup::focusGained (FocusChangeType)
{
    if (auto* chip = GetChip (m_selected))
        chip->SetFocused (true);
}

void ChipGroup::focusLost (FocusChangeType)
{
    for (auto& chip : m_chips)
        chip->SetFocused (false);
}
} // namespace t3b
