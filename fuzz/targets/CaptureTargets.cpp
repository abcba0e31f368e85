// The capture tool's markup, which carries TONE3000's names and messages. Registered in
// Targets.inc as
//   RW_FUZZ_TARGET (formatted_text, FuzzFormattedText)
//   RW_FUZZ_TARGET (training_log, FuzzTrainingLog)
//   RW_FUZZ_TARGET (capture_audio, FuzzCaptureAudio)
#include "fuzz/targets/FuzzInput.h"
#include "fuzz/targets/FuzzTargets.h"

#include "capture/engine/NamCaptureAudioEngine.h"
#include "capture/engine/NamCaptureAudioSender.h"
#include "capture/kit/FormattedText.h"
#include "capture/view/TrainingLog.h"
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

// A training's log as TONE3000 answers it, shown in the training-log dialog: the excerpt
// stays bounded whatever the log.
void FuzzTrainingLog (const uint8_t* data, size_t size)
{
    t3k::Training training;
    DecodeUtf8 (data, size, training.logs);
    const auto excerpt = ncu::TrainingLogExcerpt (training.logs);
    const auto lines = juce::StringArray::fromLines (excerpt);
    FUZZ_CHECK (excerpt.isEmpty() || lines.size() <= 20 * 2);
    for (const auto& line : lines)
        FUZZ_CHECK (line.length() <= 401);
    training.status = size % 2 == 0 ? "failed" : "running";
    training.error = training.logs.substring (0, 40);
    ncu::TrainingLogMarkup (training.logs.substring (0, 40), training, (double) (size % 3) - 1.0);
}

// A recording to send or a signal to play, from the capture tool's folder or the user.
void FuzzCaptureAudio (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    const auto choice = in.Take();
    const auto bytes = in.RestBlock();
    if ((choice & 1) == 0)
    {
        // No device is ever opened: the load reads the file only.
        VEXL_NAM::NamCaptureAudioSender sender ("none", [] (juce::OwnedArray<juce::AudioIODeviceType>&) {});
        if (sender.LoadAudio (bytes.getData(), bytes.getSize()))
            FUZZ_CHECK (sender.GetState() == VEXL_NAM::LOADED && sender.GetSeconds() > 0.0);
        else
            FUZZ_CHECK (sender.GetState() == VEXL_NAM::EMPTY);
        return;
    }
    juce::TemporaryFile file (".wav");
    if (! file.getFile().replaceWithData (bytes.getData(), bytes.getSize()))
        return;
    juce::AudioBuffer<float> buffer;
    juce::String error;
    if (NamCaptureAudioEngine::LoadWav (file.getFile(), buffer, error))
        FUZZ_CHECK (buffer.getNumChannels() == 1 && buffer.getNumSamples() > 0);
    else
        FUZZ_CHECK (error.isNotEmpty());
}
