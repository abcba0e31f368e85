#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/** Whether a reader's header lets the framework read samples from it: 1 to `maxChannels`
    channels and 8, 16, 24 or 32 bits a sample (64 for floating point). Other sample sizes
    make the framework assert once a frame, and a frame of thousands of channels outgrows
    its read buffer so that a read never advances. Checked before any read. Any thread. */
bool HasReadableAudioHeader (const juce::AudioFormatReader& reader, int maxChannels);

/** Whether an uncompressed reader's stream (WAV, AIFF) is long enough for the frames its
    header claims. A damaged header can claim millions of frames in a hundred bytes, and the
    framework would read them all as silence. The header's own bytes count too, so a claim
    just past the end may pass. Compressed streams and streams of unknown
    length pass: their size says nothing of their frames. Any thread. */
bool HoldsClaimedFrames (const juce::AudioFormatReader& reader);

/** Whether every format chunk of a WAV stream names at most `maxChannels` channels and its
    chunks fit in it (all but the sound data, whose length HoldsClaimedFrames judges), read
    before the framework's reader is made: for thousands of channels its reader builds a
    channel layout out of values its channel type does not have, and it allocates what a
    damaged chunk claims. Streams that are not WAV pass. The stream is left where it was.
    Any thread. */
bool WavChunksFit (juce::InputStream& stream, int maxChannels);

/** Whether each sound data chunk within a RIFF WAV stream's stated length holds no more
    bytes than follow its header in the stream (the framework's reader keeps the last). The framework takes the claim as it stands: a file cut short, or one
    whose chunk claims gigabytes, reads as a sound padded with silence. Streams that are
    not RIFF WAV, have no sound data chunk or are of unknown length pass (RF64 keeps its
    sizes elsewhere). The stream is left where it was. Any thread. */
bool WavDataFits (juce::InputStream& stream);

/** Whether an AIFF stream's chunks fit in it (all but the sound data, whose length
    HoldsClaimedFrames judges) and its markers and comments fit in their chunks, read before the
    framework's reader is made: that reader reads every marker a damaged count claims
    (65,000 from a 78-byte file took seconds) and allocates what a damaged chunk claims.
    Streams that are not AIFF pass. The stream is left where it was. Any thread. */
bool AiffChunksFit (juce::InputStream& stream);
