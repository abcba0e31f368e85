/*
 * Converts between the session's data, the service's answers and what the user reads: recordings
 * to WAV bytes, errors and training codes to text, training status to epoch counts, model files to
 * their error figure, and capture rows to metadata. The functions keep no state between calls and
 * can be used in any order. Input that can't be used is reported through the return value, as
 * false, -1.0 or a void var, so callers must check it before using the result.
 */
#include "capture/upload/UploadHelpers.h"

#include "capture/kit/OwnText.h"
#include "capture/kit/Placeholders.h"
#include "core/UntrustedJson.h"
#include "core/Utf8Text.h"
#include "t3k/DisplayTexts.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace ncu
{
// Writes the first channel only, as 48 kHz, 24-bit mono without resampling, so the recording must
// already be at that rate. On failure `out` is left empty.
bool EncodeRecordingWav (const juce::AudioBuffer<float>& recording, juce::MemoryBlock& out)
{
    out.reset();
    if (recording.getNumChannels() < 1)
        return false;
    {
        // The writer takes ownership of the stream only when it is created successfully, hence the
        // manual delete in the failure branch. The inner block matters too: destroying the writer
        // completes the WAV header and flushes the stream into `out`, which has to happen before
        // the size is checked.
        auto* stream = new juce::MemoryOutputStream (out, false);
        std::unique_ptr<juce::AudioFormatWriter> writer (
            juce::WavAudioFormat().createWriterFor (stream, 48000.0, 1, 24, {}, 0));
        if (writer == nullptr)
        {
            delete stream;
            out.reset();
            return false;
        }
        const float* channel = recording.getReadPointer (0);
        if (! writer->writeFromFloatArrays (&channel, 1, recording.getNumSamples()))
        {
            // The writer goes first because its destruction still writes to `out`; the other order
            // would leave bytes behind in it.
            writer.reset();
            out.reset();
            return false;
        }
    }
    return ! out.isEmpty();
}

// `kind` selects the extra advice: a 409 or 422 gets it only with 2 and a 413 only with 1, so 0
// yields the plain description. Text from the service is escaped, while the advice added here is
// not.
juce::String DescribeFailure (const t3k::Error& error, const juce::String& context, int kind)
{
    if (error.code == "TRAINING_CAPPED")
    {
        auto text = juce::String ("Your monthly TONE3000 training limit has been reached.");
        if (error.message.isNotEmpty())
            text << " " << EscapeMarkup (error.message);
        return text;
    }
    auto text = EscapeMarkup (t3k::describeError (error, context));
    if (error.status == 409 && kind == 2)
        text << Utf8Literal ("\n\nA recording\xe2\x80\x99s upload to TONE3000 expired or was already used. Upload & Train again: "
                      "the recordings are uploaded again.");
    else if (error.status == 413 && kind == 1)
        text << Utf8Literal ("\n\nA recording or the Tone Pack\xe2\x80\x99s photo is larger than TONE3000 accepts (5 MB for a photo).");
    else if (error.status == 422 && kind == 2)
        text << Utf8Literal ("\n\nThe Tone Pack already holds 300 captures, TONE3000\xe2\x80\x99s limit. Remove some on the Save / "
                      "Upload tab, or add these to another Tone Pack.");
    return text;
}

juce::String TrainingErrorText (const juce::String& code)
{
    static const char* const texts[][2] = {
        { "mismatch", "The recording couldn\xe2\x80\x99t be aligned to the TONE3000 sweep. Capture it again." },
        { "inconsistent",
          "The sweep\xe2\x80\x99s repeats differ too much: noise, time-based effects (delay, reverb, chorus), knobs moved, "
          "or gear not warmed up. Fix the chain and capture it again, or Train Anyway from its training log (the model "
          "may be poor)." },
        { "clipped", "The recording clipped. Lower the gear or Recording Gain, then capture it again." },
        { "length", "The recording\xe2\x80\x99s length differs from the sweep\xe2\x80\x99s. Capture it again." },
        { "audio", "The recording couldn\xe2\x80\x99t be read by TONE3000. Capture it again." },
        { "gone", "The training is no longer on TONE3000. Capture it again, or delete the capture." },
    };
    // Codes must match exactly, including case. An unknown or empty code falls through to the
    // general text below.
    for (const auto& row : texts)
        if (code == row[0])
            return Utf8Literal (row[1]);
    return "The training failed on TONE3000. Retry it from its training log.";
}

bool ReadEpochs (const t3k::Training& training, int& epoch, int& epochs)
{
    // The numeric fields count only when both are positive; with 5 epochs and a maximum of 0 the
    // status text is searched instead.
    if (training.epochs > 0 && training.max_epochs > 0)
    {
        epoch = training.epochs;
        epochs = training.max_epochs;
        return true;
    }
    const auto& text = training.status_text;
    // Tries each occurrence in turn, so an earlier "Epoch " without numbers doesn't hide a later
    // match. For "Epoch 12 of 100", `first` is "12", the rest becomes " of 100", and skipping four
    // characters leaves "100", giving 12 and 100. "Epoch 0 of 100" is passed over.
    for (int at = text.indexOfIgnoreCase ("Epoch "); at >= 0; at = text.indexOfIgnoreCase (at + 1, "Epoch "))
    {
        auto rest = text.substring (at + 6);
        const auto first = rest.initialSectionContainingOnly ("0123456789");
        rest = rest.substring (first.length());
        if (first.isEmpty() || ! rest.startsWith (" of "))
            continue;
        const auto second = rest.substring (4).initialSectionContainingOnly ("0123456789");
        // Nine digits at most: a longer number is no epoch count and would overflow.
        if (second.isEmpty() || first.length() > 9 || second.length() > 9)
            continue;
        const int a = first.getIntValue(), b = second.getIntValue();
        if (a > 0 && b > 0)
        {
            epoch = a;
            epochs = b;
            return true;
        }
    }
    // Both outputs are untouched here, so the caller keeps whatever it had in them.
    return false;
}

double EsrOfModelFile (const juce::MemoryBlock& file)
{
    juce::String text;
    if (DecodeUtf8 (file, text).failed())
        return -1.0;
    juce::var json;
    if (! ParseUntrustedJson (text, json))
        return -1.0;
    // A missing level gives a void var, and indexing that gives void again, so the type check
    // below covers a missing key at any depth. It also turns away numbers stored as strings, which
    // the cast would otherwise convert.
    const auto esr = json["metadata"]["training"]["validation_esr"];
    if (! (esr.isInt() || esr.isInt64() || esr.isDouble()))
        return -1.0;
    const double value = (double) esr;
    // Zero is a valid result, so callers should test for a negative value to detect failure.
    return std::isfinite (value) && value >= 0.0 ? value : -1.0;
}

juce::var TrainingMetadata (const SESSION& session, int row)
{
    if (row < 0 || row >= (int) session.captures.size())
        return {};
    auto metadata = session.captures[(size_t) row].MetadataJson();
    // The pointer refers to the same reference-counted object that `metadata` holds, so the
    // properties set through it are part of the returned value.
    auto* object = metadata.getDynamicObject();
    object->setProperty ("gear_make", session.make.trim());
    object->setProperty ("gear_model", session.model.trim());
    // Make and model are written even when blank, but gear type and tone type are left out when
    // empty.
    if (const auto gearType = session.GearType(); gearType.isNotEmpty())
        object->setProperty ("gear_type", gearType);
    if (const auto& toneType = session.captures[(size_t) row].toneType; toneType.isNotEmpty())
        object->setProperty ("tone_type", toneType);
    return metadata;
}
} // namespace ncu
