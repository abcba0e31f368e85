#pragma once

#include "capture/tabs/TonePackClosableItems.h"

#include <functional>

namespace ncu
{
/** The Tone Pack tab's makes/models and tags field: each entry a rounded chip with a close
    mark, the text field for the next one after them. Holds only what it shows; its tab reads
    and writes the session. Message thread. */
class TonePackChipBox final : public TonePackClosableItems
{
public:
    /** The field where entries are typed: Backspace when empty and Tab with text go to the box. */
    class Input final : public juce::TextEditor
    {
    public:
        std::function<bool()> onBackspaceWhenEmpty;
        std::function<void()> onCommit;

        bool keyPressed (const juce::KeyPress& key) override;
    };

    TonePackChipBox();
    ~TonePackChipBox() override;

    int Layout (int width) override;
    Input& GetInput() { return m_input; }

    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void focusOfChildComponentChanged (FocusChangeType) override { repaint(); }

private:
    Input m_input;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TonePackChipBox)
};
} // namespace ncu
