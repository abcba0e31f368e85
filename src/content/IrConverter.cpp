/*
 * Loads IRs from files into items as double samples and builds cab blocks from those items.
 * LoadItem picks a loader by file extension; ConvertToCabData then works on a copy of one channel,
 * which it fades, normalises, processes, bounds and packs in that order. A Brillix dump skips all
 * of this: its item keeps the dump, which is decoded again on conversion. Decoding and packing
 * share m_scratch, so its contents last only until the next such call and are copied out before
 * that.
 */
#include "content/IrConverter.h"

#include "content/AudioHeaderCheck.h"
#include "content/CabData.h"
#include "content/CabDump.h"
#include "content/IrCipher.h"
#include "content/IrFile.h"
#include "core/WavWithoutBroadcastText.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <vector>

namespace
{
constexpr int kStandardSamples = kCabStandardWords - kCabHeaderWords;
// Standard and Brillix output is normalised over this many samples, more than a 2048-word block
// holds, so energy past the block's end still counts towards the scale.
constexpr int kShortNormalisation = 8192;

double* Doubles (juce::MemoryBlock& block) { return static_cast<double*> (block.getData()); }
// Whole doubles only; an empty block gives 0, which ConvertToCabData takes as nothing to convert.
int DoubleCount (const juce::MemoryBlock& block) { return (int) (block.getSize() / sizeof (double)); }

// Storing a unit-energy IR as float32 lifts its energy by at most 2^-23: a device block
// within that is kept exactly as it was.
constexpr double kEnergyTolerance = 2.5e-7;

/** What goes to the device is finite and of energy at most 1: the Brillix form counts
    the faded end of its head twice, and a cab dump comes unnormalised. False for a
    sample that is not finite; a louder block is brought down to unit energy. */
bool BoundStoredSamples (double* x, int count)
{
    double energy = 0.0;
    for (int i = 0; i < count; ++i)
    {
        if (! std::isfinite (x[i]))
            return false;
        energy += x[i] * x[i];
    }
    // Finite samples can still overflow the sum: 1e200 squared is infinite in a double.
    if (! std::isfinite (energy))
        return false;
    // Scales down only, never up: energy 4 gives the factor 0.5, energy 0.25 is left alone.
    if (energy > 1.0 + kEnergyTolerance)
    {
        const double scale = 1.0 / std::sqrt (energy);
        for (int i = 0; i < count; ++i)
            x[i] *= scale;
    }
    return true;
}
} // namespace

void IrConverter::SetFiles (const juce::String& path)
{
    // The cursor goes back together with the list; left at 1, it would make LoadItem report a new
    // one-path list as exhausted.
    m_files = juce::StringArray (path);
    m_nextFile = 0;
    m_items.clear();
}

void IrConverter::LoadAll()
{
    while (m_nextFile < m_files.size())
    {
        auto item = std::make_unique<IR_ITEM>();
        // LoadItem returns true for a file that failed as well, so its item is kept with whatever
        // error was set. Each true also moves the cursor, which ends the loop.
        if (LoadItem (*item))
            m_items.add (item.release());
    }
}

void IrConverter::ResetItem (IR_ITEM& item)
{
    item = {};
}

int IrConverter::GetFileKind (const juce::String& path)
{
    // The folder part is cut off first, so a dot in a folder name is no extension: "/cabs.ir/mix"
    // is IR_KIND_OTHER, "/cabs/mix.old.WAV" is IR_KIND_WAV.
    const auto fileName = path.fromLastOccurrenceOf ("/", false, false);
    const int dot = fileName.lastIndexOfChar ('.');
    const auto extension = dot < 0 ? juce::String() : fileName.substring (dot);
    if (extension.equalsIgnoreCase (".syx"))
        return IR_KIND_SYSEX;
    if (extension.equalsIgnoreCase (".ir"))
        return IR_KIND_IR_FILE;
    if (extension.equalsIgnoreCase (".wav"))
        return IR_KIND_WAV;
    return IR_KIND_OTHER;
}

bool IrConverter::LoadItem (IR_ITEM& item)
{
    if (m_nextFile >= m_files.size())
        return false;
    ResetItem (item);
    // The cursor moves before the file is looked at, so a missing or damaged file is not tried
    // again. The path is set after the reset, which would clear it.
    item.path = m_files[m_nextFile++];
    const juce::File file (item.path);
    if (! file.existsAsFile())
    {
        item.error = IR_ERROR_MISSING_FILE;
        return true;
    }
    item.kind = GetFileKind (item.path);
    juce::MemoryBlock contents;
    switch (item.kind)
    {
        case IR_KIND_IR_FILE:
            file.loadFileAsData (contents);
            LoadFromIrFile (contents, item);
            item.fromDeviceFile = true;
            break;
        case IR_KIND_WAV:
            LoadFromWav (file, item);
            break;
        case IR_KIND_SYSEX:
            file.loadFileAsData (contents);
            LoadFromSysEx (contents, item);
            item.fromDeviceFile = true;
            break;
        default:
            item.error = IR_ERROR_UNKNOWN_EXTENSION;
            break;
    }
    // Replaces any name a failed loader left, so that the item shows the full file name with its
    // extension.
    if (! item.loaded)
        item.name = file.getFileName();
    return true;
}

bool IrConverter::LoadFromSysEx (const juce::MemoryBlock& dump, IR_ITEM& item)
{
    uint8_t function = 0;
    // The function byte alone decides the decoder; the three header functions accepted here are
    // the ones the branches below tell apart.
    if (! ParseSysExHeaderFunction (dump, function)
        || (function != FUNC_GCAB_HEADER && function != FUNC_CAB_HEADER && function != FUNC_HIGHRES_CAB_HEADER))
    {
        item.loaded = false;
        item.error = IR_ERROR_NOT_A_CAB_DUMP;
        return false;
    }
    item.captured = function == FUNC_GCAB_HEADER;
    item.sampleCount = function == FUNC_HIGHRES_CAB_HEADER ? kCabPlenixWords : kStandardSamples;
    const bool decoded = item.captured ? DecodeCabDumpG (dump, m_scratch) : DecodeCabDump (dump, m_scratch);
    if (! decoded)
        return false;
    uint8_t type = 0;
    // A captured dump is samples throughout, with no cab header, so its bytes must not be read as
    // a type.
    if (! item.captured && GetCabDataTypeByte (m_scratch, type) && type == kCabTypeBrillix)
    {
        item.loaded = false;
        // Passed through as it is, so only a whole Brillix block may go (issue 103).
        if (CabWordCount (m_scratch) != kCabStandardWords)
        {
            item.error = IR_ERROR_NOT_A_CAB_DUMP;
            return false;
        }
        // The item counts as not loaded and the result is false, yet this error code is what lets
        // ConvertToCabData accept it. The dump is kept rather than the decoded block, since
        // m_scratch is soon reused.
        item.error = IR_ERROR_BRILLIX_PASS_THROUGH;
        item.sysex = dump;
        return false;
    }
    if (item.captured)
    {
        if (! FloatDataToSamples (m_scratch, item.samplesLeft, kCapturedIrWords))
            return false;
        // No name comes with a captured dump; ConvertToCabData writes "EMPTY" for it unless one is
        // set later.
        item.name = {};
    }
    else if (! CabDataToSamples (m_scratch, item.samplesLeft) || ! GetCabNameFromData (m_scratch, item.name))
    {
        return false;
    }
    item.channels = 1;
    item.loaded = true;
    return true;
}

bool IrConverter::LoadFromIrFile (const juce::MemoryBlock& contents, IR_ITEM& item)
{
    item.samplesLeft.reset();
    item.loaded = ReadIrFile (contents, item.samplesLeft, item.sampleCount, item.processed, item.name);
    if (item.loaded)
    {
        item.channels = 1;
        item.nameFromFile = true;
    }
    return item.loaded;
}

bool IrConverter::LoadFromWav (const juce::File& file, IR_ITEM& item)
{
    // Set before the stream overload runs, which does not touch the name.
    item.name = file.getFileNameWithoutExtension();
    item.nameFromFile = true;
    auto stream = std::make_unique<juce::FileInputStream> (file);
    if (! stream->openedOk())
    {
        item.loaded = false;
        item.error = IR_ERROR_WAV_UNREADABLE;
        return false;
    }
    return LoadFromWav (std::move (stream), item);
}

bool IrConverter::LoadFromWav (std::unique_ptr<juce::InputStream> stream, IR_ITEM& item)
{
    item.loaded = false;
    // Checks that need the stream itself come before it is moved into the reader. A null stream
    // passes them by, leaves the reader null and ends as unreadable.
    std::unique_ptr<juce::AudioFormatReader> reader;
    if (stream != nullptr && ! WavChunksFit (*stream, 2))
    {
        item.error = IR_ERROR_WAV_CHANNELS;
        return false;
    }
    // A damaged file would convert as a sound padded with silence.
    if (stream != nullptr && ! WavDataFits (*stream))
    {
        item.error = IR_ERROR_WAV_UNREADABLE;
        return false;
    }
    // The true argument makes createReaderFor delete the stream when it cannot open it, so the
    // released pointer is owned on either outcome.
    if (stream != nullptr)
        reader.reset (juce::WavAudioFormat().createReaderFor (WavWithoutBroadcastText (std::move (stream)).release(), true));
    if (reader == nullptr)
    {
        item.error = IR_ERROR_WAV_UNREADABLE;
        return false;
    }
    // The resampler's kernel grows with the rate it comes down from: a header claiming
    // millions of samples a second would ask for gigabytes.
    if (! (reader->sampleRate > 0.0 && reader->sampleRate <= kMaxWavRate))
    {
        item.error = IR_ERROR_WAV_UNREADABLE;
        return false;
    }
    const int channels = (int) reader->numChannels;
    if (channels != 1 && channels != 2)
    {
        item.error = IR_ERROR_WAV_CHANNELS;
        return false;
    }
    if (! HasReadableAudioHeader (*reader, 2))
    {
        item.error = IR_ERROR_WAV_UNREADABLE;
        return false;
    }
    item.stereo = channels == 2;
    if (item.stereo)
        item.channel = 3;
    item.channels = channels;
    // The reader counts in 64 bits; a longer file is clamped here instead of wrapping to a
    // negative length.
    item.sourceLength = (int32_t) juce::jmin<juce::int64> (reader->lengthInSamples, std::numeric_limits<int32_t>::max());
    item.sourceRate = (int32_t) std::lround (reader->sampleRate);
    item.sampleCount = kWavSamples;

    // A file shorter than the buffer leaves silence after its end; a longer one is cut at
    // kWavSamples.
    juce::AudioBuffer<float> buffer (channels, kWavSamples);
    buffer.clear();
    if (! reader->read (&buffer, 0, kWavSamples, 0, true, true))
    {
        item.error = IR_ERROR_WAV_UNREADABLE;
        return false;
    }

    const double rate = reader->sampleRate;
    // `step` is the distance in source samples between two output samples. At 96 kHz it is 2 and
    // 32768 samples are produced; at 44.1 kHz the same formula would give 71331, more than the
    // target holds, so below the device rate the count is kWavSamples.
    const double step = rate / kDeviceRate;
    const int produced = rate < kDeviceRate ? kWavSamples : (int) std::floor (kWavSamples * (double) kDeviceRate / rate);
    std::vector<double> source ((size_t) kWavSamples);
    for (int c = 0; c < channels; ++c)
    {
        const float* in = buffer.getReadPointer (c);
        for (int i = 0; i < kWavSamples; ++i)
        {
            // A float WAV may hold NaN or infinities; they would reach the device.
            if (! std::isfinite (in[i]))
            {
                // The left channel may already be stored when the right one fails, so both are
                // dropped and a refused item holds no samples.
                item.error = IR_ERROR_WAV_UNREADABLE;
                item.samplesLeft.reset();
                item.samplesRight.reset();
                return false;
            }
            source[(size_t) i] = in[i];
        }
        auto& target = c == 0 ? item.samplesLeft : item.samplesRight;
        // Zeroed first because the resampler may fill only part of it: at 96 kHz the second half
        // stays silent.
        target.setSize (kWavSamples * sizeof (double), true);
        target.fillWith (0);
        if (rate == kDeviceRate)
            std::copy (source.begin(), source.end(), Doubles (target));
        else if (rate > 0.0)
            m_resampler.Resample (source.data(), kWavSamples, Doubles (target), produced, step);
    }
    item.loaded = true;
    return true;
}

int IrConverter::GetLengthAtDeviceRate (const IR_ITEM& item)
{
    // The cap comes first because LoadFromWav reads no more than kWavSamples, however long the
    // file is.
    if (item.sourceRate <= 0 || item.sourceRate == kDeviceRate)
        return juce::jmin (item.sourceLength, kWavSamples);
    const double read = juce::jmin (item.sourceLength, kWavSamples);
    // Rounds up so that a last partial sample still counts: 1001 samples at 96 kHz give 501. The
    // outer cap matters for low rates, where 65536 samples at 44.1 kHz would give 71332.
    return juce::jmin (kWavSamples, (int) std::ceil (read * kDeviceRate / item.sourceRate));
}

bool IrConverter::ConvertToCabData (const IR_ITEM* item, int mode, int type, juce::MemoryBlock& out)
{
    if (item == nullptr)
        return false;
    // Mode and type have no say for a pass-through item: it yields its Brillix block whatever was
    // asked for.
    if (! item->loaded)
    {
        if (item->error != IR_ERROR_BRILLIX_PASS_THROUGH)
            return false;
        uint8_t function = 0;
        if (! ParseSysExHeaderFunction (item->sysex, function))
            return false;
        bool decoded = false;
        if (function == FUNC_GCAB_HEADER)
            decoded = DecodeCabDumpG (item->sysex, m_scratch);
        else if (function == FUNC_CAB_HEADER || function == FUNC_HIGHRES_CAB_HEADER)
            decoded = DecodeCabDump (item->sysex, m_scratch);
        uint8_t typeByte = 0;
        // Tests the fresh decode in m_scratch, not the item's fields, so nothing but a whole
        // Brillix block is appended.
        if (! decoded || CabWordCount (m_scratch) != kCabStandardWords || ! GetCabDataTypeByte (m_scratch, typeByte)
            || typeByte != kCabTypeBrillix)
            return false;
        out.append (m_scratch.getData(), m_scratch.getSize());
        return true;
    }

    const juce::String name = item->name.isEmpty() ? juce::String ("EMPTY") : item->name;
    const bool plenix = type == TYPE_PLENIX;
    const int n = plenix ? kCabPlenixWords : kShortNormalisation;
    // Any channel value but 1 reads the right block. A one-channel load fills only the left, so
    // with another value such an item has no samples here and gives false.
    const auto& source = item->channel == 1 ? item->samplesLeft : item->samplesRight;
    const int sourceCount = DoubleCount (source);
    if (sourceCount <= 0)
        return false;
    // Only the first n samples are normalised and checked, and no block keeps more, so
    // the work buffer holds no others: trimming and minimum phase read all of it, and
    // an unscaled or NaN tail would reach the device through them (issue 103).
    std::vector<double> x ((size_t) juce::jmax (n, IrProcessor::kFftSize), 0.0);
    // Works on a copy, so one item can be converted again with another mode or type. A source
    // shorter than n leaves zeros behind it.
    const auto* first = static_cast<const double*> (source.getData());
    std::copy (first, first + juce::jmin (sourceCount, n), x.begin());

    // The fade gets the length of the recording, not of the zero-padded buffer: 4000 samples at 96
    // kHz count as 2000. It comes before normalising, since it takes energy away.
    if (item->kind == IR_KIND_WAV && ! plenix)
        m_processor.ApplyFadeOut (x.data(), juce::jmin (GetLengthAtDeviceRate (*item), n));
    // Cab dumps skip this step and keep their own level unless BoundStoredSamples has to lower it.
    if ((item->kind == IR_KIND_IR_FILE || item->kind == IR_KIND_WAV) && ! IrProcessor::NormaliseEnergy (x.data(), n))
        return false;
    // Covers dump samples too, which have not been through NormaliseEnergy, before any step could
    // spread a bad value over its neighbours.
    if (! std::all_of (x.begin(), x.end(), [] (double v) { return std::isfinite (v); }))
        return false;

    // Dumps, and .ir files marked as processed, are left as they are whatever the mode. Minimum
    // phase is also passed over for Plenix, which then goes out unprocessed without an error.
    const bool processable = item->kind == IR_KIND_WAV || (item->kind == IR_KIND_IR_FILE && ! item->processed);
    if (processable && mode == MODE_AUTO_TRIM)
        IrProcessor::TrimLeadingSilence (x.data(), IrProcessor::kFftSize, (int) x.size());
    else if (processable && mode == MODE_MIN_PHASE && ! plenix)
        m_processor.MakeMinimumPhase (x.data(), IrProcessor::kFftSize);

    const bool brillix = type == TYPE_BRILLIX;
    if (brillix)
    {
        // Follows trimming and minimum phase, which would move or reshape the faded end, and comes
        // before MakeBrillixSamples builds on that end.
        m_processor.ApplyFadeOut (x.data(), IrProcessor::kFadeLimit);
        m_processor.MakeBrillixSamples (x.data());
    }

    const uint8_t typeByte = plenix ? kCabTypePlenix : brillix ? kCabTypeBrillix : kCabTypeStandard;
    const int words = plenix ? kCabPlenixWords : kCabStandardWords;
    // Measures just the samples the block will store, and must run on the doubles before they are
    // packed and enciphered.
    if (! BoundStoredSamples (x.data(), words - kCabHeaderWords))
        return false;
    if (! SamplesToCabData (x.data(), words - kCabHeaderWords, typeByte, PadName (name, false), words, m_scratch))
        return false;
    // The offset of 4 bytes a word skips the header, so type and name stay plain; only the samples
    // are enciphered, in place.
    if (brillix)
        EncipherIrSamples (static_cast<uint8_t*> (m_scratch.getData()) + 4 * kCabHeaderWords, words - kCabHeaderWords);
    // Appending is the last step, so every failure above leaves `out` as it was, and a caller can
    // gather several blocks in one buffer.
    out.append (m_scratch.getData(), m_scratch.getSize());
    return true;
}
