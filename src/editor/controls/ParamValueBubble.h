#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

/** The tip that floats above a knob while it turns: the parameter's name and value
    text over a skinned background, fading in when shown and going away after a delay
    or at a click. Owned by the panel that places it; message thread only. Delays are
    measured on the clock seam (core/Clock.h), so a test moves time and calls
    timerCallback itself. */
class ParamValueBubble : public juce::Component, public juce::Timer
{
public:
    struct TEXT_STYLE
    {
        juce::Rectangle<int> bounds;
        juce::Font font;
        juce::uint32 colour = 0xff555555;
        int justification = 33; // centred left
        float fontSize = 20.0f;
    };

    /** What the skin element "ParamValueBubble" gives. The background belongs to the skin store. */
    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        juce::Rectangle<int> paramBounds;
        juce::Font paramFont;
        float paramFontSize = 0.0f;
        juce::uint32 paramFontColour = 0;
        int paramJustify = 0;
        juce::Rectangle<int> valueBounds;
        juce::Font valueFont;
        float valueFontSize = 0.0f;
        juce::uint32 valueFontColour = 0;
        int valueJustify = 0;
        bool fade = false;
        int fadeInTime = 0;
        bool alwaysOnTop = true;
        const juce::Drawable* background = nullptr;
    };

    ParamValueBubble();
    ~ParamValueBubble() override;

    /** Resets the record, then reads the element; always 0. */
    static int ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    /** Never null. */
    static std::unique_ptr<ParamValueBubble> CreateFromProperties (const PROPERTIES& properties);

    /** Both repaint only when the text changes. */
    void SetParamName (const juce::String& text);
    void SetValueText (const juce::String& text);
    const juce::String& GetParamName() const { return m_paramName; }
    const juce::String& GetValueText() const { return m_valueText; }

    void SetParamStyle (juce::Rectangle<int> bounds, const juce::Font& font, juce::uint32 colour, int justification,
                        float fontSize);
    void SetValueStyle (juce::Rectangle<int> bounds, const juce::Font& font, juce::uint32 colour, int justification,
                        float fontSize);
    const TEXT_STYLE& GetParamStyle() const { return m_paramStyle; }
    const TEXT_STYLE& GetValueStyle() const { return m_valueStyle; }

    /** Keeps a copy of the drawable; null keeps the present one. */
    void SetBackground (const juce::Drawable* drawable);
    void SetFade (bool fade, int milliseconds);
    bool GetFade (int& milliseconds) const;

    /** At once. Asking for the visibility it already has changes nothing, not even a
        delayed change that is waiting. */
    void Show (bool visible);
    /** Replaces any waiting change by this one, due after `delayMs`. */
    void SetVisibleAfter (bool visible, int delayMs);
    bool IsChangePending() const { return m_changePending; }
    /** The clock's reading when last shown; 0 while hidden. */
    uint32_t GetShowTime() const { return m_shownSince; }

    /** The parameter whose value is shown: the owner's note, 0xFFFF when none. */
    uint16_t shownParamId = 0xFFFF;

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void timerCallback() override;

private:
    void CancelPending();
    void ApplyVisibility (bool visible);

    std::unique_ptr<juce::Drawable> m_background;
    bool m_fade = false;
    int m_fadeInMs = 250;
    TEXT_STYLE m_paramStyle, m_valueStyle;
    juce::String m_paramName, m_valueText;
    uint32_t m_shownSince = 0;
    bool m_changePending = false;
    bool m_targetVisible = false;
    int m_delayMs = 0;
    uint32_t m_pendingSince = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParamValueBubble)
};
