#pragma once

#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** One connection of the routing grid drawn as a curve from the right edge of the
    source cell to the left edge of the destination cell. Clicks near its ends fall
    through to the jacks and tiles; a double click asks the grid to disconnect (request
    1, read under the cable's lock after the change message). Owned by the grid;
    message thread. */
class CableComponent final : public juce::Button,
                             public juce::ChangeBroadcaster,
                             public VEXLResizableComponent
{
public:
    static constexpr int kRequestDisconnect = 1;

    CableComponent (juce::Colour normalColour, juce::Colour selectedColour, int endClearance, float thickness);

    void SetCells (juce::Point<int> from, juce::Point<int> to); // (row, column) each
    void GetCells (juce::Point<int>& from, juce::Point<int>& to) const;
    void SetEnds (juce::Point<int> start, juce::Point<int> end);
    juce::Point<int> GetStart() const { return m_start; }
    juce::Point<int> GetEnd() const { return m_end; }
    void Refresh();
    int GetRequest() const;

    void mouseDown (const juce::MouseEvent& e) override;
    bool hitTest (int x, int y) override;
    void paintButton (juce::Graphics& g, bool isMouseOver, bool isButtonDown) override;
    void Rescale (bool applyTransform) override;

private:
    void UpdatePath();

    juce::Point<int> m_fromCell, m_toCell;
    juce::Point<int> m_start, m_end;
    juce::Path m_path, m_hitPath;
    int m_endClearance;
    juce::Colour m_normalColour, m_selectedColour;
    float m_thickness;
    int m_request = 0;
    juce::CriticalSection m_lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CableComponent)
};
