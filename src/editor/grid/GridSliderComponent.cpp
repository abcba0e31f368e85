/*
 * Builds one handle per slot rectangle and turns handle movement into a slot number for its
 * listeners. During a drag the strip finds the slot under the handle, stores it as the handle's
 * current slot, updates the highlights and then calls the listeners. On release the listeners run
 * first, and afterwards the handle slides home and its current slot returns to its own index.
 * Slots are kept in strip coordinates, and handles are centred on them.
 */
#include "editor/grid/GridSliderComponent.h"

namespace
{
std::unique_ptr<juce::Drawable> CopyOf (const juce::Drawable* d) { return d != nullptr ? d->createCopy() : nullptr; }
} // namespace

GridSliderComponent::GridSliderComponent (const juce::String& name, bool vertical, const juce::Drawable* background,
                                          juce::Rectangle<int> backgroundArea, const juce::Drawable* handle,
                                          juce::Rectangle<int> handleArea)
    : juce::Component (name),
      m_vertical (vertical),
      m_background (CopyOf (background)),
      m_backgroundArea (backgroundArea),
      m_normalImage (CopyOf (handle)),
      m_downImage (CopyOf (handle)),
      m_buttonArea (handleArea)
{
}

GridSliderComponent::~GridSliderComponent()
{
    for (auto& button : m_buttons)
        removeChildComponent (button.get());
}

GridSliderButton* GridSliderComponent::GetButton (int index) const
{
    return index >= 0 && index < (int) m_buttons.size() ? m_buttons[(size_t) index].get() : nullptr;
}

// Centres the handle on the slot along the strip and pins the other axis to 0. On a vertical
// strip, a slot at y 40 with height 60 and a handle 20 high give y = 40 + 30 - 10 = 60. An index
// out of range gives the origin.
juce::Point<int> GridSliderComponent::HomeOf (int slot) const
{
    if (slot < 0 || slot >= m_slots.size())
        return {};
    const auto s = m_slots[slot];
    const int w = m_buttonArea.getWidth(), h = m_buttonArea.getHeight();
    return m_vertical ? juce::Point<int> (0, s.getY() + s.getHeight() / 2 - h / 2)
                      : juce::Point<int> (s.getX() + s.getWidth() / 2 - w / 2, 0);
}

// Discards the old handles and makes new ones, so pointers obtained from GetButton before this
// call are no longer valid.
void GridSliderComponent::SetSlots (const juce::Array<juce::Rectangle<int>>& slots)
{
    for (auto& button : m_buttons)
        removeChildComponent (button.get());
    m_buttons.clear();
    m_slots = slots;
    for (int i = 0; i < m_slots.size(); ++i)
    {
        auto button = std::make_unique<GridSliderButton> (i, m_vertical, m_normalImage.get(), m_downImage.get(), *this);
        // The tooltip is read as each handle is made, so SetTooltip has to be called before
        // SetSlots to take effect.
        button->setTooltip (m_tooltip);
        button->setBounds (juce::Rectangle<int> (m_buttonArea.getWidth(), m_buttonArea.getHeight()).withPosition (HomeOf (i)));
        addAndMakeVisible (*button);
        m_buttons.push_back (std::move (button));
    }
}

// Both ends of a slot count as inside, and the lowest index wins. With slots 0 to 50 and 50 to
// 100, a handle from 45 to 65 yields slot 0, because its leading edge is still there; from 51 on
// it yields slot 1.
int GridSliderComponent::FindSlotUnder (const GridSliderButton& handle) const
{
    const int lead = m_vertical ? handle.getY() : handle.getX();
    const int trail = lead + (m_vertical ? handle.getHeight() : handle.getWidth());
    for (int i = 0; i < m_slots.size(); ++i)
    {
        const auto s = m_slots[i];
        const int start = m_vertical ? s.getY() : s.getX();
        const int end = start + (m_vertical ? s.getHeight() : s.getWidth());
        if ((lead >= start && lead <= end) || (trail >= start && trail <= end))
            return i;
    }
    return -1;
}

void GridSliderComponent::SetSlotHighlight (int slot, bool on, bool exclusive)
{
    for (int i = 0; i < (int) m_buttons.size(); ++i)
    {
        auto& button = *m_buttons[(size_t) i];
        if (slot == -1 || i == slot)
            button.SetHighlighted (on);
        else if (exclusive)
            button.SetHighlighted (false);
    }
}

void GridSliderComponent::ClearHighlights()
{
    for (auto& button : m_buttons)
        button->SetHighlighted (false);
}

void GridSliderComponent::OnButtonPressed (GridSliderButton& handle)
{
    m_listeners.call ([&] (Listener& l) { l.SelectorPressed (handle); });
}

void GridSliderComponent::OnButtonDragged (GridSliderButton& handle)
{
    const int slot = FindSlotUnder (handle);
    // Between slots the current slot is left alone, so listeners still read the last one the
    // handle touched.
    if (slot < 0)
    {
        ClearHighlights();
    }
    else
    {
        handle.SetCurrentSlot (slot);
        if (slot == handle.GetSlotIndex())
            ClearHighlights();
        else
            SetSlotHighlight (slot, true, true);
    }
    // A listener may delete the strip; the checker then stops the remaining calls.
    juce::Component::BailOutChecker checker (this);
    m_listeners.callChecked (checker, [&] (Listener& l) { l.SelectorDragged (handle); });
}

void GridSliderComponent::OnButtonReleased (GridSliderButton& handle)
{
    juce::Component::BailOutChecker checker (this);
    m_listeners.callChecked (checker, [&] (Listener& l) { l.SelectorReleased (handle); });
    if (checker.shouldBailOut())
        return;
    // The reset comes after the listeners because they read GetCurrentSlot to learn where the
    // handle was dropped.
    ClearHighlights();
    const auto home = juce::Rectangle<int> (m_buttonArea.getWidth(), m_buttonArea.getHeight())
                          .withPosition (HomeOf (handle.GetSlotIndex()));
    juce::Desktop::getInstance().getAnimator().animateComponent (&handle, home, 1.0f, kSlideHomeMs, false, 1.0, 1.0);
    handle.SetCurrentSlot (handle.GetSlotIndex());
}

void GridSliderComponent::paint (juce::Graphics& g)
{
    if (m_background != nullptr)
        m_background->drawWithin (g, m_backgroundArea.toFloat(), juce::RectanglePlacement::stretchToFit, getAlpha());
}

void GridSliderComponent::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
    for (auto& button : m_buttons)
        button->SetScaleFactor (applyTransform, m_scaleFactor);
}
