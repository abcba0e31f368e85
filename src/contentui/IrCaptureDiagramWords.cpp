/*
 * Paints the captions of a set-up drawing from fixed tables, one per capture method. The
 * constructor works out one transform and one font scale from the drawing's bounds and its
 * placement, and paint applies them to each word, so the text follows the shapes at whatever size
 * the label draws them.
 */
#include "contentui/IrCaptureDiagramWords.h"

namespace
{
using Word = IrCaptureDiagramWords::WORD;
constexpr float kFontHeight = 15.0f, kSmallHeight = 13.0f;
const auto kLeft = juce::Justification::centredLeft;

// Boxes follow the shapes of resources/skin/ir-capture/*.svg.
const std::vector<Word> kMicOnly = {
    { { 139, 40, 240, 90 }, "Vortane III" },
    { { 40, 230, 170, 70 }, "Flat Power Amp" },
    { { 40, 490, 170, 20 }, "Speaker Cabinet" }, // under the speaker
    { { 300, 420, 70, 22 }, "Mic", true },
    { { 308, 230, 170, 70 }, "Mic Preamp" },
    { { 204, 134, 100, 18 }, "Sweep Out", false, kLeft },
    { { 324, 134, 100, 18 }, "Mic Return", false, kLeft },
};
const std::vector<Word> kMicDi = {
    { { 139, 30, 240, 90 }, "Vortane III" },
    { { 30, 200, 160, 64 }, "Power Amp" },
    { { 30, 320, 160, 56 }, "Speaker-Level DI" },
    { { 30, 510, 160, 20 }, "Speaker Cabinet" },
    { { 300, 458, 70, 22 }, "Mic", true },
    { { 300, 200, 180, 64 }, "Mic Preamp" },
    { { 183, 124, 74, 18 }, "Sweep Out", false, kLeft },
    { { 263, 124, 74, 18 }, "DI Return", false, kLeft },
    { { 343, 124, 90, 18 }, "Mic Return", false, kLeft },
};
} // namespace

const std::vector<IrCaptureDiagramWords::WORD>& IrCaptureDiagramWords::WordsOf (int method)
{
    // Every value but 0 takes the second table, the same split the dialog uses to show a diagram.
    return method == 0 ? kMicOnly : kMicDi;
}

IrCaptureDiagramWords::IrCaptureDiagramWords (std::vector<WORD> words, juce::Rectangle<float> drawingBounds,
                                              juce::Rectangle<float> placement)
    : m_words (std::move (words))
{
    // Clicks go through to the label underneath.
    setInterceptsMouseClicks (false, false);
    // With an empty rectangle the identity transform and scale 1 stay, which also keeps the height
    // division below from dividing by zero.
    if (! drawingBounds.isEmpty() && ! placement.isEmpty())
    {
        // The same mapping as the label's drawWithin (stretchToFit).
        m_toLocal = juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit)
                        .getTransformToFit (drawingBounds, placement);
        // Fonts follow the vertical stretch only: a drawing 520 high placed 260 high gives 0.5, so
        // 15 becomes 7.5.
        m_scale = placement.getHeight() / drawingBounds.getHeight();
    }
}

juce::Rectangle<float> IrCaptureDiagramWords::PlacedBox (const WORD& word) const
{
    return word.box.transformedBy (m_toLocal);
}

void IrCaptureDiagramWords::paint (juce::Graphics& g)
{
    for (const auto& word : m_words)
    {
        const auto box = PlacedBox (word);
        // Left alignment doubles as the mark of a small plain caption; centred words are larger
        // and bold.
        const bool small = word.justification == kLeft;
        g.setFont (juce::Font ((small ? kSmallHeight : kFontHeight) * m_scale, small ? juce::Font::plain : juce::Font::bold));
        g.setColour (word.onDark ? juce::Colours::white : juce::Colour (0xff2b2b2b));
        g.drawFittedText (word.text, box.toNearestInt(), word.justification, 2, 0.8f);
    }
}
