#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** The words of an IR capture set-up drawing, painted over it: the skin's SVG reader
    takes no text, so the drawings carry shapes only. Each word has its box in the
    drawing's own coordinates; the component maps them as the drawing is placed. A child
    of the drawing's label, which owns it; message thread. */
class IrCaptureDiagramWords : public juce::Component
{
public:
    struct WORD
    {
        juce::Rectangle<float> box; // in the drawing's coordinates
        juce::String text;
        bool onDark = false;        // white on a dark shape
        juce::Justification justification = juce::Justification::centred;
    };

    /** The words of the "Mic Only" (method 0) and "Mic + DI" (method 1) drawings. */
    static const std::vector<WORD>& WordsOf (int method);

    /** `drawingBounds` is what the drawing covers in its own coordinates, `placement` where
        the label draws it (stretched to fit), in the label's coordinates. */
    IrCaptureDiagramWords (std::vector<WORD> words, juce::Rectangle<float> drawingBounds, juce::Rectangle<float> placement);

    const std::vector<WORD>& GetWords() const { return m_words; }
    /** Where a word's box falls in this component. */
    juce::Rectangle<float> PlacedBox (const WORD& word) const;

    void paint (juce::Graphics& g) override;

private:
    std::vector<WORD> m_words;
    juce::AffineTransform m_toLocal;
    float m_scale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IrCaptureDiagramWords)
};
