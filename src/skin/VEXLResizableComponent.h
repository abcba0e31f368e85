#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The closed outline of r, from the top-left corner clockwise, dashed 3 on and 3 off. */
void DrawDashedRectangle (juce::Graphics& g, juce::Rectangle<int> r, juce::Colour colour, float thickness);

/** Mixin of every skinned widget, panel and dialog: the zoom factor it was given and
    its design-time bounds. Each class applies the factor in Rescale, normally as a
    uniform scale transform, so children keep their design-pixel bounds.
    Message thread only, like the components that carry it. */
class VEXLResizableComponent
{
public:
    virtual ~VEXLResizableComponent() = default;

    void SetScaleFactor (bool applyTransform, double factor);
    virtual void Rescale (bool applyTransform) = 0;

    /** Records the design bounds unless valid ones are stored already. */
    void StoreOriginalBounds (juce::Rectangle<int> bounds);
    void SetOriginalBounds (int x, int y, int width, int height);
    juce::Rectangle<int> GetOriginalBounds() const { return m_originalBounds; }
    double GetScaleFactor() const { return m_scaleFactor; }

    static void ScaleRectangle (juce::Rectangle<int> input, juce::Rectangle<int>& output, double factor);
    static void ScalePoint (juce::Point<int> input, juce::Point<int>& output, double factor);
    static void ScalePointToFloat (juce::Point<int> input, juce::Point<float>& output, double factor);
    static void ScaleValue (const int& input, int& output, double factor);

    /** The dashed (3 on, 3 off) outline with which skinned dialogs mark a control. */
    void DrawFocusOutline (juce::Graphics& g, juce::Rectangle<int> r, juce::uint32 argb, float thickness) const;
    /** The outline in white, 2 pixels outside a visible component's bounds. */
    void DrawComponentFocusOutline (juce::Graphics& g, const juce::Component* component, float thickness) const;

protected:
    /** The usual Rescale: records the design bounds and, when asked, zooms the
        component (and so all its children) by the factor. */
    void ApplyStandardRescale (juce::Component& self, bool applyTransform);
    /** The same, and hands the factor to `child` (may be null) without a transform of its
        own: it is zoomed with this component, not twice; its readouts still scale. */
    void ApplyStandardRescale (juce::Component& self, bool applyTransform, VEXLResizableComponent* child);

    double m_scaleFactor = 1.0;
    juce::Rectangle<int> m_originalBounds;
};
