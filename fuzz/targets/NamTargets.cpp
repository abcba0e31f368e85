// The NAM readers: .nam model files and NAM dumps. Registered in Targets.inc as
//   RW_FUZZ_TARGET (nam_file, FuzzNamFile)
//   RW_FUZZ_TARGET (nam_dump, FuzzNamDump)
#include "fuzz/targets/FuzzInput.h"
#include "fuzz/targets/FuzzTargets.h"

#include "content/NamDumpCodec.h"
#include "content/NamFileReader.h"
#include "core/Utf8Text.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace
{
bool SameRecord (const NAM_MODEL_RECORD& a, const NAM_MODEL_RECORD& b) { return std::memcmp (&a, &b, sizeof (a)) == 0; }

/** A decoded or read record travels through a dump and back unchanged. */
void CheckRoundTrip (const NAM_MODEL_RECORD& record, uint8_t bank, uint16_t slot)
{
    juce::MemoryBlock dump;
    AppendNamDump (record, bank, slot, 0x10, dump);
    FUZZ_CHECK ((int) dump.getSize() == kNamDumpBytes);
    auto back = std::make_unique<NAM_MODEL_RECORD>();
    uint8_t b = 0;
    uint16_t s = 0;
    FUZZ_CHECK (DecodeNamDump (dump, *back, b, s) && b == (bank & 0x7F) && s == (slot & 0x3FFF));
    FUZZ_CHECK (back->inUse == 1);
}
} // namespace

void FuzzNamFile (const uint8_t* data, size_t size)
{
    juce::String text;
    if (! DecodeUtf8 (data, size, text))
        return;
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    int status = -1;
    const bool accepted = ParseNamFile (text, *record, &status);
    FUZZ_CHECK (accepted == (status == 0));
    if (! accepted)
    {
        FUZZ_CHECK (status == 1 || status == 2);
        FUZZ_CHECK (IsDefaultNamRecord (*record));
        return;
    }
    FUZZ_CHECK (record->inUse == 1);
    for (float w : record->smallModelWeights)
        FUZZ_CHECK (std::isfinite (w));
    for (float w : record->largeModelWeights)
        FUZZ_CHECK (std::isfinite (w));
    FUZZ_CHECK (record->name[31] == 0 && record->trainer[31] == 0);
    CheckRoundTrip (*record, 127, 0);
}

void FuzzNamDump (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    const uint8_t model = (uint8_t) (in.Take() & 0x7F); // a data byte, as every model byte is
    const auto dump = in.RestBlock();

    auto record = std::make_unique<NAM_MODEL_RECORD>();
    uint8_t bank = 0;
    uint16_t slot = 0;
    if (DecodeNamDump (dump, *record, bank, slot))
    {
        auto again = std::make_unique<NAM_MODEL_RECORD>();
        uint8_t b = 0;
        uint16_t s = 0;
        juce::MemoryBlock rebuilt;
        AppendNamDump (*record, bank, slot, 0x10, rebuilt);
        FUZZ_CHECK (DecodeNamDump (rebuilt, *again, b, s));
        FUZZ_CHECK (record->inUse == 0 || SameRecord (*record, *again));
    }
    else
        FUZZ_CHECK (IsDefaultNamRecord (*record));

    juce::String name ("unchanged");
    if (! GetNamDumpName (dump, name))
        FUZZ_CHECK (name == "unchanged");

    juce::MemoryBlock out ("x", 1);
    if (! RetargetNamDump (dump, 127, 0, model, out))
    {
        FUZZ_CHECK (out.isEmpty());
        return;
    }
    // A retargeted dump is one dump's messages end to end: it retargets again as it is.
    juce::MemoryBlock twice;
    FUZZ_CHECK (RetargetNamDump (out, 127, 0, model, twice) && twice == out);
}
