#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLGraphDisplay.h"
#include "widgets/VEXLLabelComponent.h"

#include <array>
#include <memory>
#include <vector>

class SkinManager;

/** The graph of a block page: a rounded background with dividers, a plot area of up to
    four lines fed by the page, axis labels and two shading markers. It never talks to
    the device: each line keeps its source value, its cursor parameter and three request
    flags (data, cursor value, a third kind) that time out after 3000 ms on the program's
    clock, so the polling page sends one request of a kind per line at a time. Owned by
    its page; message thread only. */
class Vort3GraphCtrl : public juce::Component, public VEXLEffectParam_Impl, public VEXLResizableComponent
{
public:
    static constexpr int kLineCount = 4;
    static constexpr int kLabelCount = 20;
    static constexpr int kRequestKinds = 3;
    static constexpr int kNoParam = 0xFFFF;

    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        std::array<VEXLLabelComponent::PROPERTIES, kLabelCount> labels;
        juce::Rectangle<int> graphBounds; // relative to the control
        std::array<juce::uint32, kLineCount> lineColours {};
        std::array<float, kLineCount> lineThicknesses {};
        bool centreYZero = true;
        bool barMode = false;
        juce::uint8 barSpacing = 1;
        bool oscilloscope = false; // from the page layout, not the skin
        bool snapToRegion = false;
        bool concatenate = false;
        juce::uint32 lfoColour = 0;
        bool lfoFill = false;
        bool cursorShown = false;
        float cursorLow = 0.0f, cursorHigh = 0.0f;
        juce::String cursorUnits;
        juce::Font cursorFont;
        juce::uint32 cursorColour = 0;
        juce::Rectangle<float> bgBounds; // relative to the control
        float bgRadius = 0.0f;
        juce::uint32 bgFillColour = 0;     // 0: no fill
        float bgStroke = 0.0f;
        juce::uint32 bgStrokeColour = 0;   // 0: no outline
        juce::uint32 dividerColour = 0;    // 0: no dividers
        float dividerWidth = 0.0f;
        int dividersVert = 0, dividersHorz = 0;
    };

    struct LINE
    {
        bool enabled = false;
        int source = -1; // oscilloscope graphs draw this many leading points
        int cursorParam = kNoParam;
        int cursorParamY = kNoParam;
        std::array<REQUEST_TRACKER, kRequestKinds> requests;
    };

    Vort3GraphCtrl();
    ~Vort3GraphCtrl() override;

    /** Resets the record, then reads "bounds", the "GraphProperties" child and up to 20
        "Label" children. Always 0. */
    static int ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    static std::unique_ptr<Vort3GraphCtrl> CreateFromProperties (const PROPERTIES& properties);

    /** Copies the record and makes the plot area anew; line bookkeeping stays. */
    void ApplyProperties (const PROPERTIES& properties);
    VEXLLabelComponent* AddLabel (const VEXLLabelComponent::PROPERTIES& properties);
    const PROPERTIES& GetProperties() const { return m_properties; }
    VEXLGraphDisplay* GetDisplay() const { return m_display.get(); }

    // Line bookkeeping (lines 0-3; other indices are ignored or read as neutral values).
    void EnableLines (const std::vector<int32_t>& lines);
    void EnableLine (int line);
    bool IsLineEnabled (int line) const;
    int GetLineSource (int line) const;
    void SetLineSource (int line, int value);
    void SetSharedLineSource (bool shared) { m_sharedSource = shared; }
    bool IsSharedLineSource() const { return m_sharedSource; }
    void SetOscilloscope (bool on) { m_properties.oscilloscope = on; }
    void SetCursorParams (int line, int cursorParam, int cursorParamY);
    int GetCursorParamId (int line) const;
    int GetCursorParamIdY (int line) const;
    void SetRequestPending (int line, int kind, bool pending);
    /** A request older than its 3000 ms time-out no longer counts, and is cleared. */
    bool IsRequestPending (int line, int kind);

    // Plot area.
    void SetLineData (int line, const float* points, int count);
    void ClearAllLines();
    void ClearLine (int line);
    void SetLineColour (int line, juce::uint32 colour);
    void SetLineThickness (int line, float thickness);
    void SetLineOption (int line, bool shown);
    void ShowCursor (int line, bool shown);
    void SetCursorPosition (int line, float position);
    void SetCursorIndex (int line, int index);
    void SetConcatenate (bool concatenate);

    /** Shade everything left of (A) or right of (B) a position 0..1 of the background. */
    void ShowMarkerA (float position);
    void ShowMarkerB (float position);
    juce::Label* GetMarkerA() const { return m_markerA.get(); }
    juce::Label* GetMarkerB() const { return m_markerB.get(); }

    /** Where `count` evenly spaced dividers cross a span `length` long, from its start. */
    static std::vector<float> DividerOffsets (float length, int count);

    void paint (juce::Graphics& g) override;
    void Rescale (bool applyTransform) override;
    void NameChanged() override {}

private:
    static bool IsLine (int line) { return line >= 0 && line < kLineCount; }
    juce::Label& Marker (std::unique_ptr<juce::Label>& marker);
    void MoveMarker (std::unique_ptr<juce::Label>& marker, float position, bool shadesLeft);

    PROPERTIES m_properties;
    std::array<LINE, kLineCount> m_lines;
    bool m_sharedSource = false;
    std::unique_ptr<VEXLGraphDisplay> m_display;
    std::vector<std::unique_ptr<VEXLLabelComponent>> m_labels;
    std::unique_ptr<juce::Label> m_markerA, m_markerB;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3GraphCtrl)
};
