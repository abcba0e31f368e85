/*
 * Builds the row of channel buttons and keeps it in step with the edited block's state. Create
 * replaces the row, Update sets toggles and layout on each tick, and SetEnabled gates clicks on
 * top of that. Update remembers its last input in m_applied; Create and SetEnabled clear it, so
 * the next tick does the full layout again.
 */
#include "editor/block/EditorChannelButtons.h"

void EditorChannelButtons::Create (const VEXLPaintedButton::PROPERTIES& style, juce::Component& parent,
                                   juce::ChangeListener& listener)
{
    auto properties = style;
    for (int i = 0; i < kButtons; ++i)
    {
        if (m_buttons[(size_t) i] != nullptr)
        {
            // An earlier button is detached from listener and parent before the assignment below
            // destroys it.
            m_buttons[(size_t) i]->removeChangeListener (&listener);
            parent.removeChildComponent (m_buttons[(size_t) i].get());
        }
        const auto letter = juce::String::charToString ((juce::juce_wchar) ('A' + i));
        properties.labelText = letter;
        auto button = VEXLPaintedButton::CreateFromProperties (properties);
        button->SetAccessibleName ("Channel " + letter);
        button->setWantsKeyboardFocus (true);
        button->addChangeListener (&listener);
        parent.addAndMakeVisible (*button);
        m_buttons[(size_t) i] = std::move (button);
        properties.x += properties.width;
    }
    m_applied.reset();
}

void EditorChannelButtons::Update (const BLOCK_STATE* state, juce::Rectangle<int> field)
{
    if (m_buttons[0] == nullptr)
        return;
    APPLIED now;
    now.known = state != nullptr;
    now.current = state != nullptr ? (int) state->words[kChannelWord] : -1;
    now.count = state != nullptr ? (int) state->words[kChannelCountWord] : 0;
    now.field = field;
    // Part of the comparison, so a first button moved or resized from outside also brings a new
    // layout.
    now.buttonBounds = m_buttons[0]->getBounds();
    // Runs on every tick: with nothing changed only the toggles are set again (a click
    // may have flipped one; setting an unchanged toggle costs nothing).
    if (m_applied.has_value() && *m_applied == now)
    {
        for (int i = 0; i < kButtons; ++i)
            m_buttons[(size_t) i]->setToggleState (i == now.current, juce::dontSendNotification);
        return;
    }
    if (state == nullptr)
    {
        for (auto& b : m_buttons)
        {
            b->setToggleState (false, juce::dontSendNotification);
            b->setVisible (false);
        }
        m_applied = now;
        return;
    }
    const int current = now.current;
    const int n = now.count;
    const int w = m_buttons[0]->getWidth();
    const int y = m_buttons[0]->getY();
    // Centres n buttons: a field at x 100, 300 wide, with four buttons of 40 starts at 100 + (150
    // - 80) = 170, then 210, 250 and 290.
    int x = n != 0 ? field.getX() + (int) (field.getWidth() * 0.5 - w * n * 0.5) : 0;
    for (int i = 0; i < kButtons; ++i)
    {
        auto& b = m_buttons[(size_t) i];
        b->setToggleState (i == current, juce::dontSendNotification);
        b->setEnabled (m_enabled && i < n);
        b->setVisible (n != 1 && i < n);
        b->setTopLeftPosition (x, y);
        x += w;
    }
    m_applied = now;
    // The loop may have moved the first button; storing where it ended keeps the next tick from
    // seeing a change and laying out again.
    m_applied->buttonBounds = m_buttons[0]->getBounds();
}

void EditorChannelButtons::SetEnabled (bool enabled)
{
    // The next Update applies the channel count's enabling again within this.
    m_enabled = enabled;
    // Without this the shortcut in Update would skip setEnabled, leaving buttons past the channel
    // count enabled.
    m_applied.reset();
    for (auto& b : m_buttons)
        if (b != nullptr)
            b->setEnabled (enabled);
}

int EditorChannelButtons::IndexOf (const juce::ChangeBroadcaster* source) const
{
    // Empty slots are skipped, so a null source gives -1 even before Create.
    for (int i = 0; i < kButtons; ++i)
        if (m_buttons[(size_t) i] != nullptr && source == static_cast<const juce::ChangeBroadcaster*> (m_buttons[(size_t) i].get()))
            return i;
    return -1;
}

VEXLPaintedButton* EditorChannelButtons::Get (int index) const
{
    return index >= 0 && index < kButtons ? m_buttons[(size_t) index].get() : nullptr;
}
