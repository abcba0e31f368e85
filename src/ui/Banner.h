#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ui
{
/** A dismissable message strip, an error or an info; hidden while its text is empty. Owned
    by its screen; message thread. */
class Banner : public juce::Component
{
public:
    Banner();

    /** Shown exactly when the text is not empty. */
    void setMessage (const juce::String& text, bool isError);
    int heightForWidth (int width) const;
    const juce::String& getText() const { return m_text; }
    bool isErrorMessage() const { return m_isError; }
    juce::TextButton& getCloseButton() { return m_close; }

    /** After the close button; without it the parent lays out again. */
    std::function<void()> onDismiss;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::String m_text;
    bool m_isError = true;
    juce::TextButton m_close { juce::String::fromUTF8 ("\xc3\x97") };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Banner)
};
} // namespace ui
