#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ncu
{
/** The Tone Pack tab's makes/models and tags field: each entry a rounded chip with a close
    mark, the text field for the next one after them. Holds only what it shows; its tab
    reads and writes the session. Message thread. */
class TonePackChipBox final : public juce::Component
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

    std::function<void (int index)> onRemove;

    /** Replaces the chips when they differ; clears the hover mark and lays out again. */
    void SetChips (const juce::StringArray& chips);
    const juce::StringArray& GetChips() const { return m_chips; }
    /** Places the chips and the input for the width; the height the box needs. */
    int Layout (int width);
    juce::Rectangle<int> GetChipBounds (int index) const { return m_chipRects[index]; }
    /** Where a chip's close mark reacts to the mouse. */
    juce::Rectangle<int> GetCloseArea (int index) const;
    int GetHovered() const { return m_hovered; }
    Input& GetInput() { return m_input; }

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void focusOfChildComponentChanged (FocusChangeType) override { repaint(); }
    void resized() override { Layout (getWidth()); }

private:
    juce::Rectangle<int> CloseBox (int index) const;
    int CloseAt (juce::Point<int> p) const;

    Input m_input;
    juce::StringArray m_chips;
    juce::Array<juce::Rectangle<int>> m_chipRects;
    int m_hovered = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TonePackChipBox)
};
} // namespace ncu
