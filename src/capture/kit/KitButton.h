#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace ncu
{
/** The capture tool's push button: nine colour kinds (3 unlocked, 8 locked), an optional
    icon and a pulse that draws the eye to it. Owned by its panel; message thread. */
class Button final : public juce::Button
{
public:
    using IconPainter = std::function<void (juce::Graphics&, juce::Rectangle<float>)>;

    Button (const juce::String& text, int kind);
    ~Button() override;

    void SetKind (int kind);
    int GetKind() const { return m_kind; }
    void SetIcon (IconPainter painter, int iconWidth);
    int GetIdealWidth() const;

    /** Rings the button `count` times, each `periodMs` long (at least 50). */
    void Pulse (juce::Colour colour, int count, int periodMs);
    void SetUnlocked (bool unlocked);
    void OnPulseFrame();

    int GetPulses() const { return m_pulses; }
    int GetPulsePeriod() const { return m_pulsePeriod; }
    bool HasPulseFrames() const { return m_pulseFrames != nullptr; }

    float fontSize = 15.0f;
    int padding = 14;
    int iconGap = 9;

    struct COLOURS
    {
        juce::Colour fill, outline, text;
    };
    /** The colours a button of that kind uses in that state. */
    static COLOURS ColoursFor (int kind, bool enabled, bool highlighted);

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

    /** The modifier keys held at the last click, for its onClick to read. The keys held
        now may differ: the click is handled after the event that brought it. */
    juce::ModifierKeys GetClickModifiers() const { return m_clickModifiers; }

private:
    void clicked (const juce::ModifierKeys& modifiers) override
    {
        m_clickModifiers = modifiers;
        juce::Button::clicked (modifiers);
    }
    void ApplyCursor();

    int m_kind;
    IconPainter m_iconPainter;
    int m_iconWidth = 0;
    std::unique_ptr<juce::VBlankAttachment> m_pulseFrames;
    juce::Colour m_pulseColour;
    juce::uint32 m_pulseStart = 0;
    int m_pulses = 0;
    int m_pulsePeriod = 500;
    juce::ModifierKeys m_clickModifiers;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Button)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Button)
};
} // namespace ncu
