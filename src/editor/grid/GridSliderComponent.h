#pragma once

#include "editor/grid/GridSliderButton.h"

#include <memory>

/** The strip of row or column handles beside the routing grid. It knows nothing of
    rows or blocks: it reports press, drag and release of a handle, with the handle's
    home slot and the slot under it, to its listeners. Owned by the grid; message
    thread. */
class GridSliderComponent final : public juce::Component,
                                  public VEXLResizableComponent
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void SelectorPressed (GridSliderButton& handle) = 0;
        virtual void SelectorDragged (GridSliderButton& handle) = 0;
        /** GetSlotIndex is what moves, GetCurrentSlot where to; the handle goes home after. */
        virtual void SelectorReleased (GridSliderButton& handle) = 0;
    };

    static constexpr int kSlideHomeMs = 100;

    GridSliderComponent (const juce::String& name, bool vertical, const juce::Drawable* background,
                         juce::Rectangle<int> backgroundArea, const juce::Drawable* handle, juce::Rectangle<int> handleArea);
    ~GridSliderComponent() override;

    void SetTooltip (const juce::String& tooltip) { m_tooltip = tooltip; }
    void SetSlots (const juce::Array<juce::Rectangle<int>>& slots);
    void AddListener (Listener* listener) { m_listeners.add (listener); }
    void RemoveListener (Listener* listener) { m_listeners.remove (listener); }

    int GetNumButtons() const { return (int) m_buttons.size(); }
    GridSliderButton* GetButton (int index) const;
    bool IsVertical() const { return m_vertical; }
    /** Where the handle of a slot rests. */
    juce::Point<int> HomeOf (int slot) const;
    /** The first slot whose extent along the strip holds the handle's leading or trailing edge; -1 for none. */
    int FindSlotUnder (const GridSliderButton& handle) const;
    /** Slot -1 highlights every handle; exclusive turns the others off. */
    void SetSlotHighlight (int slot, bool on, bool exclusive);

    void OnButtonPressed (GridSliderButton& handle);
    void OnButtonDragged (GridSliderButton& handle);
    void OnButtonReleased (GridSliderButton& handle);

    void paint (juce::Graphics& g) override;
    void Rescale (bool applyTransform) override;

private:
    void ClearHighlights();

    const bool m_vertical;
    std::unique_ptr<juce::Drawable> m_background;
    juce::Rectangle<int> m_backgroundArea;
    std::unique_ptr<juce::Drawable> m_normalImage, m_downImage;
    juce::Rectangle<int> m_buttonArea;
    juce::String m_tooltip;
    juce::Array<juce::Rectangle<int>> m_slots;
    std::vector<std::unique_ptr<GridSliderButton>> m_buttons;
    juce::ListenerList<Listener> m_listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GridSliderComponent)
};
