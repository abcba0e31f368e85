#pragma once

#include "skin/VEXLResizableComponent.h"

/** The draggable divider between two panes: dragged along one axis within its limits,
    double-clicked back to its default place. The owner listens for change messages and
    reads GetChangeState (1 while dragging, 2 after a drag or a set position) and
    GetPosition (0..1 of the travel). Owned by its window; message thread only. */
class VEXLWindowSplitter : public juce::Component, public VEXLResizableComponent, public juce::ChangeBroadcaster
{
public:
    VEXLWindowSplitter();
    ~VEXLWindowSplitter() override;

    /** True: a vertical bar that moves left and right. */
    void SetHorizontal (bool horizontal);
    bool IsHorizontal() const { return m_horizontal; }
    /** The track, in the parent's coordinates. */
    void SetDragLimits (juce::Rectangle<int> limits) { m_dragLimits = limits; }
    juce::Rectangle<int> GetDragLimits() const { return m_dragLimits; }
    void SetColours (juce::uint32 background, juce::uint32 bar, juce::uint32 grip);
    /** 0: the grip never lights up. */
    void SetGripHighlightColour (juce::uint32 colour);
    void SetBarThickness (int thickness);
    void SetGripSize (int width, int height);
    void SetDefaultPosition (double proportion) { m_defaultPosition = juce::jlimit (0.0, 1.0, proportion); }
    double GetDefaultPosition() const { return m_defaultPosition; }
    /** 0..1 along the track; 0 when the track leaves no room to move. */
    double GetPosition() const;
    /** Outside 0..1 the default position is taken. */
    void SetPosition (bool notify, double proportion);
    int GetChangeState() const;
    void SetChangeState (int state);
    void SetResizeCursor (bool show) { m_resizeCursor = show; }
    bool IsDragging() const { return m_dragging; }

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    juce::MouseCursor getMouseCursor() override;
    void paint (juce::Graphics& g) override;

    void Rescale (bool setBounds) override { ApplyStandardRescale (*this, setBounds); }

private:
    int Travel() const;

    bool m_horizontal = true;
    juce::Rectangle<int> m_dragLimits;
    juce::uint32 m_backgroundColour = 0xFF808080, m_barColour = 0xFFFFFFFF, m_gripColour = 0xFF808080;
    juce::uint32 m_gripHighlightColour = 0;
    int m_barThickness = 5;
    int m_gripWidth = 5, m_gripHeight = 5;
    double m_defaultPosition = 0.0;
    bool m_mouseOver = false;
    bool m_resizeCursor = true;
    bool m_dragging = false;
    juce::ComponentDragger m_dragger;
    int m_changeState = 0;
    juce::CriticalSection m_stateLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLWindowSplitter)
};
