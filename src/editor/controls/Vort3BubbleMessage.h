#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The speech-bubble notice of the main window: a laid-out text pointing at a place,
    gone at the first click after it was shown (when asked) or, fading, once its time
    has run out on the clock seam (core/Clock.h). The main content keeps one for the
    window's life. Message thread only; its 77 ms timer checks the click counter and the
    time, and a test calls timerCallback itself. */
class Vort3BubbleMessage : public juce::BubbleComponent, public juce::Timer
{
public:
    static constexpr int kTimerMs = 77;
    static constexpr int kDistance = 15;
    static constexpr int kArrowLength = 10;
    /** Added to the click count at show so that no click can pass it. */
    static constexpr int kNoClickRemoval = 0xfffff;

    explicit Vort3BubbleMessage (int fadeOutMs);
    ~Vort3BubbleMessage() override;

    void SetMaxTextWidth (float width) { m_maxTextWidth = width; }
    float GetMaxTextWidth() const { return m_maxTextWidth; }

    /** Lays the text out, points at the rectangle (parent coordinates) and shows; a time
        of 0 or less never runs out. With `deleteAfterUse` the bubble deletes itself
        once hidden. */
    void ShowText (juce::Rectangle<int> target, const juce::AttributedString& text, int timeMs, bool removeWhenClicked,
                   bool deleteAfterUse);
    void ShowAtComponent (juce::Component& target, const juce::AttributedString& text, int timeMs, bool removeWhenClicked,
                          bool deleteAfterUse);
    void CreateLayout (const juce::AttributedString& text);
    const juce::TextLayout& GetLayout() const { return m_layout; }
    /** The words of the text laid out last. */
    const juce::String& GetText() const { return m_text; }
    void Hide (bool fadeOut);

    void getContentSize (int& width, int& height) override;
    void paintContent (juce::Graphics& g, int width, int height) override;
    void timerCallback() override;

protected:
    /** The desktop's count of mouse-button clicks so far. */
    virtual int GetClickCounter() const;
    /** Whether the bubble is on the screen, where a user can click. */
    virtual bool IsOnScreen() const { return isShowing(); }

private:
    void StartShowing (int timeMs, bool removeWhenClicked, bool deleteAfterUse);

    int m_fadeOutMs;
    int m_clickCountAtShow = 0;
    juce::TextLayout m_layout;
    juce::String m_text;
    bool m_expires = false;
    uint32_t m_expiry = 0;
    bool m_deleteAfterUse = false;
    float m_maxTextWidth = 256.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3BubbleMessage)
};
