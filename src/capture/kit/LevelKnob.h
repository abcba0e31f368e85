#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ncu
{
/** The Capture tab's dial for the input sensitivity or the recording gain: drag, wheel,
    double-click to reset, or type a value into its label. Values are kept in the range
    and on a 0.1 grid. Message thread. */
class LevelKnob final : public juce::Component, private juce::Label::Listener
{
public:
    enum KIND
    {
        SENSITIVITY = 0,
        GAIN = 1
    };

    explicit LevelKnob (KIND kind);
    ~LevelKnob() override;

    std::function<void (float)> onChange;

    void SetRange (float a, float b);
    void SetValue (float value);
    float GetValue() const { return m_value; }
    float GetMinimum() const { return m_minimum; }
    float GetMaximum() const { return m_maximum; }
    void SetValueText (const juce::String& text);
    juce::String GetValueText() const;
    void SetLocked (bool locked);
    void SetUnavailable (bool unavailable, const juce::String& reason);
    bool IsActive() const { return ! m_locked && ! m_unavailable; }
    void UpdateLabel();
    juce::Label& GetLabel() { return m_label; }

    /** This knob's dial centred on a point with the given outer diameter. */
    void DrawDial (juce::Graphics& g, juce::Point<float> centre, float diameter) const;

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

private:
    void labelTextChanged (juce::Label*) override;
    void editorShown (juce::Label*, juce::TextEditor& editor) override;
    void editorHidden (juce::Label*, juce::TextEditor&) override;
    float Snap (float value) const;
    bool StoreValue (float value);
    void ApplyUserValue (float value);
    void ApplyTip();
    void DrawDesign (juce::Graphics& g) const;

    KIND m_kind;
    float m_minimum = 0.0f, m_maximum = 0.0f;
    juce::String m_overrideText;
    float m_value = 0.0f;
    float m_dragStart = 0.0f;
    bool m_locked = false, m_unavailable = false;
    juce::String m_reason;
    juce::Label m_label;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LevelKnob)
};

/** Two segments, one or none selected; clicking the selected one clears the choice. */
class SegToggle final : public juce::Component
{
public:
    SegToggle (const juce::String& left, const juce::String& right);

    std::function<void (int)> onChange;

    void SetIndex (int index);
    int GetIndex() const { return m_index; }

    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    juce::String m_left, m_right;
    int m_index = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SegToggle)
};
} // namespace ncu
