#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "widgets/RectTextButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

/** The Cab block's speaker picture with a microphone marker the user drags across it:
    the marker's horizontal place is the binding's parameter, its vertical place the
    secondary parameter. Reports drags (4) and double clicks (9); the page reads
    GetPosition and sends both values, and gives device values back with SetParamValue.
    Owned by its page; message thread only. */
class SpherovaControl : public juce::Component, public VEXLEffectParam_Impl
{
public:
    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        juce::Rectangle<int> imagePlacement;
        std::shared_ptr<const juce::Drawable> speakerImage; // the record's own copy
        juce::Rectangle<int> travelBounds;
        juce::uint32 markerColour = 0xff000000;
        int ringDiameter = 12;
        int centreDiameter = 7;
        bool topIsZero = true;
    };

    SpherovaControl();
    ~SpherovaControl() override;

    /** Resets the record, then reads the widget and its "imageSpeaker" and "mic" children; 0. */
    static int ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    /** Never null. */
    static std::unique_ptr<SpherovaControl> CreateFromProperties (const PROPERTIES& properties);

    /** Keeps a copy of the drawable (null: no picture). */
    void SetSpeakerImage (const juce::Drawable* drawable, juce::Rectangle<int> placement);
    void SetMic (juce::uint32 colour, int ringDiameter, int centreDiameter, juce::Rectangle<int> travel, bool topIsZero);
    /** Moves the marker's centre along one axis to the value, clamped to 0..1. */
    void SetMicPosition (bool vertical, float value);
    /** A device value for either parameter; dropped while the marker is being dragged. */
    void SetParamValue (uint16_t paramId, float value);
    /** Where the last drag left the marker, 0..1. */
    float GetPosition (bool vertical) const { return vertical ? m_verticalPosition : m_horizontalPosition; }

    RectTextButton* GetMarker() const { return m_marker.get(); }
    juce::Rectangle<int> GetTravel() const { return m_travel; }
    bool IsDragging() const { return m_dragging; }

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void NameChanged() override {}
    /** The device's proportion of either parameter places the marker (see ProportionOf). */
    void ShowDeviceValue (const PARAM_VALUE& value) override { SetParamValue (value.paramId, ProportionOf (value)); }
    /** The control is its own companion: a companion parameter lands on it. */
    VEXLEffectParam* GetCompanionParam() override { return this; }

private:
    bool IsMarkerEvent (const juce::MouseEvent& event) const;
    /** The fraction of the travel at `at`, 0 for a travel of no length. */
    static float Fraction (int at, int start, int length);

    juce::Rectangle<int> m_travel;
    bool m_topIsZero = true;
    bool m_dragging = false;
    float m_horizontalPosition = 0.0f, m_verticalPosition = 0.0f;
    std::unique_ptr<juce::Drawable> m_speaker;
    juce::Rectangle<int> m_placement;
    std::unique_ptr<RectTextButton> m_marker;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SpherovaControl)
};
