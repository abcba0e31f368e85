#pragma once

#include "capture/kit/Session.h"
#include "t3k/Result.h"
#include "t3k/Trainings.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

// What the uploader makes of recordings and of TONE3000's answers, as values: the WAV it
// sends, its failure texts, a training's epochs and error text, a model file's ESR. Any thread.
namespace ncu
{
/** The first channel of the recording as a RIFF/WAVE file in memory: PCM, mono, 24 bits,
    48000 Hz, no metadata. False (and `out` empty) when it cannot be written. */
bool EncodeRecordingWav (const juce::AudioBuffer<float>& recording, juce::MemoryBlock& out);

/** What the user reads when a step failed; kind 0 plain, 1 an upload or the Tone Pack, 2 the
    start of the trainings. Markup with the error's own text escaped. */
juce::String DescribeFailure (const t3k::Error& error, const juce::String& context, int kind);

/** The user text of a training error code (exact, case matters). */
juce::String TrainingErrorText (const juce::String& code);

/** The training's epochs when it reports both, else "Epoch n of m" in its status text;
    false (both left as they were) when neither is there. */
bool ReadEpochs (const t3k::Training& training, int& epoch, int& epochs);

/** metadata / training / validation_esr of a .nam model file; -1 when it has none. */
double EsrOfModelFile (const juce::MemoryBlock& file);

/** The capture's metadata object with gear_make, gear_model, gear_type and tone_type added. */
juce::var TrainingMetadata (const SESSION& session, int row);

/** Beyond this a photo is refused before it is sent. */
constexpr juce::int64 kMaxPhotoBytes = 5 * 1024 * 1024;
} // namespace ncu
