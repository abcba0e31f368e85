#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class VEXLSliderButton;
class VortaneReadout;

/** The value bar a slider draws over its track. Kinds: 0 hangs from the top with the
    value, 1 with 1 - value, 2 grows right with the value, 3 with 1 - value, 4 and 5 run
    between the centre and the value, across and up. */
struct TRACK_GEOMETRY
{
    int32_t kind = 0;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    float cornerSize = 1.0f;
    juce::uint32 colour = 0xFF000000;
    float dimmedAlpha = 0.6f;
    float centre = 0.5f;

    /** The bar for a position c (0..1); empty for an unknown kind. */
    juce::Rectangle<float> BarFor (float c) const;
};

/** An image fader bound to one parameter: background, slot, value bar and caption, a
    thumb that slides along a straight track (continuous or snapping to detents) and an
    optional value readout. Gestures become change codes; the device's answer comes back
    through SetValue or UpdateFromDevice. Owned by its panel; message thread only. */
class VEXLSliderComponent : public juce::Component,
                            public juce::ChangeListener,
                            public VEXLEffectParam_Impl,
                            public VEXLResizableComponent
{
public:
    VEXLSliderComponent();
    VEXLSliderComponent (juce::Rectangle<int> boundsWithUnits, juce::Rectangle<int> boundsWithoutUnits,
                         int backgroundX, int backgroundY, int thumbX, int thumbY, int trackStart, int trackEnd,
                         const juce::String& tooltip, bool vertical, const juce::Image& background,
                         const juce::Image& thumb, const juce::Image& thumbDown);
    ~VEXLSliderComponent() override;

    // Appearance ----------------------------------------------------------------------
    void SetBackgroundImage (const juce::Image& image, juce::Rectangle<int> area);
    void SetDrawables (const juce::Drawable* slot, juce::Rectangle<int> slotRect, const juce::Drawable* thumb,
                       juce::Rectangle<int> thumbRect, bool vertical);
    void SetModifierImages (int x, int y, const juce::Image& on, const juce::Image& off);
    void SetValueIndicator (const TRACK_GEOMETRY& indicator);
    void SetCaption (juce::Rectangle<int> bounds, int justification, const juce::Font* font, juce::uint32 textColour,
                     float fontHeight);
    void SetCaptionTextColour (juce::uint32 colour);
    void SetCaptionBackgroundColour (juce::uint32 colour);
    juce::uint32 GetCaptionBackgroundColour() const { return m_captionBoxColour; }
    juce::Rectangle<int> GetCaptionRect() const { return m_captionRect; }
    void CreateReadout (juce::Rectangle<int> bounds, const juce::Image& background, const juce::Font& font,
                        int justification, int readoutFlags, float fontHeight, float minHorizontalScale,
                        juce::Rectangle<int> textRect);
    VortaneReadout* GetReadout() const { return m_readout.get(); }
    void SetReadoutFontColours (juce::uint32 normal, juce::uint32 highlighted);
    void SetReadoutBackgroundColour (juce::uint32 colour);

    // Geometry and detents -------------------------------------------------------------
    void SetTrackRange (int start, int end);
    void GetTrackRange (int& start, int& end) const;
    void SetTravelRange (int start, int end);
    void GetTravelRange (int& start, int& end, bool absolute) const;
    void SetThumbGrabPoint (int x, int y);
    void SetStepCount (uint8_t count) { m_stepCount = count; }
    uint8_t GetStepCount() const { return m_stepCount; }
    /** The number of intervals and the normalised step between detents. */
    void GetStepSize (int& intervals, float& step) const;
    VEXLSliderButton* GetThumb() const { return m_thumb.get(); }
    bool IsVertical() const { return m_vertical; }

    // Value ---------------------------------------------------------------------------
    /** The device's value: the thumb stays put while the user drags it. */
    void SetValue (const juce::String& text, float normalized);
    void SetReadoutValue (const juce::String& text);
    void SetReadoutText (const juce::String& text);
    void SetValueAsFloat (float value) { m_value = value; }
    float GetNormalizedValue() const;
    /** Snaps p (clamped to 0..1) to the nearest of the detents' zones. */
    float QuantizePosition (float p) const;
    static float KnobPositionToNormalized (uint16_t position);

    // Gestures (the thumb hands its events here) ---------------------------------------
    /** A press at the event's position, in this component's coordinates. */
    void HandleMouseDown (const juce::MouseEvent& event);
    /** Moves the thumb so that its grab point follows the coordinate c along the track;
        true when the thumb moved. */
    bool MoveThumbTo (int c);

    // Binding -------------------------------------------------------------------------
    void SetKnobPosition (int16_t position) override;
    uint16_t GetParamValue() override;
    float GetValueAsFloat() override { return m_value; }
    void ShowDeviceValue (const PARAM_VALUE& value) override;
    bool IsTextEditing() override;
    void CancelTextEdit() override;
    juce::Component* GetNameLabel() override { return nullptr; }
    bool IsMouseEventFor (const juce::MouseEvent& event) override;
    void UpdateAccessibilityTitle() override;
    void ModifierEnabledChanged (bool) override { repaint(); }
    void UnitsChanged() override;
    void ValueRangeChanged (bool flag, float low, float high) override;
    void ModifiableChanged (bool) override { repaint(); }
    void NameChanged() override { repaint(); }
    void ClickToEditChanged (bool enabled) override;

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void Rescale (bool applyTransform) override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void enablementChanged() override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    void resized() override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

protected:
    /** Draws a drawing stretched into its rectangle at the component's alpha. */
    void DrawInto (juce::Graphics& g, const juce::Drawable* drawable, juce::Rectangle<int> area) const;
    void DrawCaptionText (juce::Graphics& g) const;
    const juce::Drawable* GetBackgroundDrawable() const { return m_background.get(); }
    juce::Rectangle<int> GetBackgroundRect() const { return m_backgroundRect; }
    bool IsReadout (juce::ChangeBroadcaster* source) const;

private:
    void SetThumbPosition (float p);
    void CreateThumb();

    bool m_vertical = true;
    uint8_t m_stepCount = 0;
    juce::Rectangle<int> m_boundsWithUnits, m_boundsWithoutUnits;
    float m_value = 0.0f;
    float m_position = 0.0f;
    int m_trackStart = 0, m_trackEnd = 0;
    int m_travelStart = -1, m_travelEnd = -1;
    juce::String m_tooltip;
    juce::Rectangle<int> m_captionRect;
    int m_captionJustification = juce::Justification::centred;
    juce::Font m_captionFont;
    juce::uint32 m_captionTextColour = 0xFFFFFFFF;
    float m_captionFontHeight = 12.0f;
    juce::uint32 m_captionBoxColour = 0x00000000;
    TRACK_GEOMETRY m_indicator;
    std::unique_ptr<VEXLSliderButton> m_thumb;
    std::unique_ptr<VortaneReadout> m_readout;
    std::unique_ptr<juce::Drawable> m_background;
    juce::Rectangle<int> m_backgroundRect;
    std::unique_ptr<juce::Drawable> m_slot;
    juce::Rectangle<int> m_slotRect;
    std::unique_ptr<juce::Drawable> m_thumbDrawable;
    juce::Rectangle<int> m_thumbRect;
    std::unique_ptr<juce::Drawable> m_thumbDownDrawable;
    juce::Rectangle<int> m_thumbDownRect;
    std::unique_ptr<juce::Drawable> m_modifierOn;
    juce::Rectangle<int> m_modifierOnRect;
    std::unique_ptr<juce::Drawable> m_modifierOff;
    juce::Rectangle<int> m_modifierOffRect;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLSliderComponent)
};
