// The capture tool's markup, which carries TONE3000's names and messages. Registered in
// Targets.inc as
//   RW_FUZZ_TARGET (formatted_text, FuzzFormattedText)
#include "fuzz/targets/FuzzInput.h"
#include "fuzz/targets/FuzzTargets.h"

#include "capture/kit/FormattedText.h"
#include "core/Utf8Text.h"

namespace
{
void CheckLinks (const ncu::FormattedText& text)
{
    for (int p = 0; p < text.GetParagraphCount(); ++p)
    {
        const int length = text.GetParagraphText (p).getText().length();
        for (const auto& link : text.GetLinks (p))
            FUZZ_CHECK (link.label.getStart() >= 0 && link.label.getEnd() <= length);
    }
}

void CheckHits (const ncu::FormattedText& text, int width, int height)
{
    // A coarse grid, and just outside the edges.
    for (int row = -1; row <= 16; ++row)
    {
        for (int column = -1; column <= 16; ++column)
        {
            const juce::Point<float> point ((float) width * (float) column / 16.0f, (float) height * (float) row / 16.0f);
            const auto [paragraph, link] = text.LinkAt (point);
            FUZZ_CHECK ((paragraph == -1 && link == -1)
                        || (paragraph >= 0 && paragraph < text.GetParagraphCount() && link >= 0
                            && link < (int) text.GetLinks (paragraph).size()));
        }
    }
}
} // namespace

void FuzzFormattedText (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    const auto options = in.Take();
    juce::String markup;
    if (DecodeUtf8 (in.Rest(), in.RestSize(), markup).failed())
        return;

    ncu::FormattedText::STYLE style;
    style.bullets = (options & 1) != 0;
    style.paragraphGap = (options & 2) != 0 ? 4 : 16;
    style.justification = (options & 4) != 0 ? juce::Justification::centredTop : juce::Justification::topLeft;
    ncu::FormattedText text (style);
    text.SetText (markup);
    CheckLinks (text);

    for (const int width : { 1, 37, 260, 900 })
    {
        const int height = text.HeightForWidth (width);
        FUZZ_CHECK (height >= 0);
        text.HasOrphanWord (width);
        text.setSize (width, std::max (1, height));
        CheckHits (text, width, height);

        // Hovering a link builds the paragraphs again in its colour.
        text.mouseMove (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { (float) width / 2, 8.0f },
                                          {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &text, &text, juce::Time(), {}, juce::Time(),
                                          1, false));
        CheckLinks (text);

        juce::Image image (juce::Image::ARGB, width, std::min (std::max (1, height), 300), true, juce::SoftwareImageType());
        juce::Graphics g (image);
        text.paint (g);
    }
}
