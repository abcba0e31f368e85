#include "editor/block/EditorChannelButtons.h"

void EditorChannelButtons::Create (const VEXLPaintedButton::PROPERTIES& style, juce::Component& parent,
                                   juce::ChangeListener& listener)
{
    auto properties = style;
    for (int i = 0; i < kButtons; ++i)
    {
        if (m_buttons[(size_t) i] != nullptr)
        {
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
}

void EditorChannelButtons::Update (const BLOCK_STATE* state, juce::Rectangle<int> field)
{
    if (state == nullptr)
    {
        for (auto& b : m_buttons)
            if (b != nullptr)
            {
                b->setToggleState (false, juce::dontSendNotification);
                b->setVisible (false);
            }
        return;
    }
    const int current = (int) state->words[kChannelWord];
    const int n = (int) state->words[kChannelCountWord];
    if (m_buttons[0] == nullptr)
        return;
    const int w = m_buttons[0]->getWidth();
    const int y = m_buttons[0]->getY();
    int x = n != 0 ? field.getX() + (int) (field.getWidth() * 0.5 - w * n * 0.5) : 0;
    for (int i = 0; i < kButtons; ++i)
    {
        auto& b = m_buttons[(size_t) i];
        b->setToggleState (i == current, juce::dontSendNotification);
        b->setEnabled (i < n);
        b->setVisible (n != 1 && i < n);
        b->setTopLeftPosition (x, y);
        x += w;
    }
}

void EditorChannelButtons::SetEnabled (bool enabled)
{
    for (auto& b : m_buttons)
        if (b != nullptr)
            b->setEnabled (enabled);
}

int EditorChannelButtons::IndexOf (const juce::ChangeBroadcaster* source) const
{
    for (int i = 0; i < kButtons; ++i)
        if (m_buttons[(size_t) i] != nullptr && source == static_cast<const juce::ChangeBroadcaster*> (m_buttons[(size_t) i].get()))
            return i;
    return -1;
}

VEXLPaintedButton* EditorChannelButtons::Get (int index) const
{
    return index >= 0 && index < kButtons ? m_buttons[(size_t) index].get() : nullptr;
}
