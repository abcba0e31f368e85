/*
 * Exports captures into a temporary folder and reads them back from disk to compare bytes, results
 * and error texts. A test asks for a proposed .syx path or builds one, then writes either the pair
 * or the .ir alone. The .syx path stands for both files, since the .ir takes the same folder and
 * base name. In a pair the .syx is written first, so the outcome of a failure depends on which
 * file it hits.
 */
#include "contentui/IrCaptureFiles.h"

#include "content/IrFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Gives a test its own folder and removes it with its contents when the scope ends, also when a
// failed ASSERT returns early.
struct TempFolder
{
    // createTempFile only picks an unused name; the folder exists once the constructor has made
    // it.
    juce::File dir = juce::File::createTempFile ("ir-capture");
    TempFolder() { dir.createDirectory(); }
    ~TempFolder() { dir.deleteRecursively(); }
};

// Repeats every 97 samples from -0.5 to 96/97 - 0.5, about 0.49, so a shifted or swapped sample
// shows. Apart from -0.5 no value is an exact binary fraction, which makes the rounding to 32 bits
// matter in the comparison.
std::vector<double> Ramp (int n)
{
    std::vector<double> s ((size_t) n);
    for (int i = 0; i < n; ++i)
        s[(size_t) i] = (i % 97) / 97.0 - 0.5;
    return s;
}

// Reads a little-endian word on either kind of host. The copy avoids an unaligned read; the caller
// keeps offset + 4 within the block.
uint32_t WordAt (const juce::MemoryBlock& b, int offset)
{
    uint32_t w = 0;
    std::memcpy (&w, static_cast<const char*> (b.getData()) + offset, 4);
    return juce::ByteOrder::swapIfBigEndian (w);
}
} // namespace

// "My Cab.syx" holds the raw replies byte for byte; "My Cab.ir" beside it the layout:
// the name padded with spaces, the count, our 44-byte notice, type 0, the samples.
TEST (IrCaptureFiles, ExportWritesTheSyxAndIrFilesSideBySide)
{
    TempFolder folder;
    // Both lengths use the same name, so the second pass also writes over the first pair, and the
    // suggestion stays the same although the file exists by then.
    for (const int n : { 8192, 65536 })
    {
        const auto samples = Ramp (n);
        juce::MemoryBlock raw;
        // The length is given because the message contains a zero byte, at which a C string would
        // end.
        for (int i = 0; i < 300; ++i)
            raw.append ("\xF0\x00\x01\x74\x10\x7A\x01\xF7", 8);
        const auto syx = SuggestCaptureFile (folder.dir, "My Cab");
        EXPECT_EQ (syx.getFileName(), "My Cab.syx");
        const auto r = WriteCaptureFiles (syx, "My Cab", raw, samples);
        ASSERT_TRUE (r.wasOk()) << r.getErrorMessage();

        juce::MemoryBlock syxBack, ir;
        ASSERT_TRUE (syx.loadFileAsData (syxBack));
        EXPECT_EQ (syxBack, raw);
        ASSERT_TRUE (folder.dir.getChildFile ("My Cab.ir").loadFileAsData (ir));
        // The header takes 64 + 4 + 44 + 4 + 60 = 176 bytes, and a sample takes 4: 8192 samples
        // make a file of 32944 bytes.
        ASSERT_EQ (ir.getSize(), 176u + 4u * (size_t) n);
        const auto* b = static_cast<const uint8_t*> (ir.getData());
        EXPECT_EQ (std::string (b, b + 6), "My Cab");
        for (int i = 6; i < 64; ++i)
            ASSERT_EQ (b[i], ' ') << i;
        EXPECT_EQ (WordAt (ir, 64), (uint32_t) n);
        // The 44 characters end exactly where the type word begins, at 68 + 44 = 112, with no
        // terminating zero between.
        EXPECT_EQ (std::string (b + 68, b + 112), "Rigwright III impulse response, own format 1");
        EXPECT_EQ (WordAt (ir, 112), 0u);
        for (int i = 116; i < 176; ++i)
            ASSERT_EQ (b[i], 0) << i;

        juce::MemoryBlock back;
        int32_t count = 0;
        // Starts as true, so the false expected below can only come from the reader.
        bool processed = true;
        juce::String name;
        ASSERT_TRUE (ReadIrFile (ir, back, count, processed, name));
        EXPECT_EQ (count, n);
        EXPECT_FALSE (processed);
        EXPECT_EQ (name.trim(), "My Cab");
        const auto* read = static_cast<const double*> (back.getData());
        ASSERT_EQ (back.getSize(), (size_t) n * sizeof (double));
        // The file keeps 32-bit floats, so the expected value is the double rounded to float and
        // widened again, not the original double.
        for (int i = 0; i < n; ++i)
            ASSERT_EQ (read[i], (double) (float) samples[(size_t) i]) << i;
    }
}

// Issue 120: an empty name proposed the hidden ".syx"; now a name of its own.
TEST (IrCaptureFiles, EmptyNameSuggestsAPlainNameAndAZeroNameField)
{
    TempFolder folder;
    const auto syx = SuggestCaptureFile (folder.dir, "  ");
    EXPECT_EQ (syx.getFileName(), "IR Capture.syx");
    ASSERT_TRUE (WriteCaptureIrFile (syx, {}, Ramp (8192)).wasOk());
    juce::MemoryBlock ir;
    ASSERT_TRUE (folder.dir.getChildFile ("IR Capture.ir").loadFileAsData (ir));
    // An empty name leaves zeros in the whole field, where a given name is padded with spaces.
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ (ir[(size_t) i], 0) << i;
}

TEST (IrCaptureFiles, IllegalCharactersLeaveTheFileNameOnly)
{
    TempFolder folder;
    const auto syx = SuggestCaptureFile (folder.dir, "A/B:C");
    EXPECT_EQ (syx.getFileName().indexOfAnyOf ("/:"), -1);
    ASSERT_TRUE (WriteCaptureIrFile (syx, "A/B:C", Ramp (8192)).wasOk());
    juce::MemoryBlock ir;
    ASSERT_TRUE (syx.withFileExtension (".ir").loadFileAsData (ir));
    // The name field is data and not a path, so it keeps the slash and the colon that the file
    // name had to lose.
    EXPECT_EQ (std::string (static_cast<const char*> (ir.getData()), 5), "A/B:C");
}

TEST (IrCaptureFiles, FailuresSayWhichFileAndStopInOrder)
{
    TempFolder folder;
    const auto syx = folder.dir.getChildFile ("cap.syx");
    // No samples: the .ir fails as a failure, not as an empty file.
    const auto none = WriteCaptureFiles (syx, "cap", juce::MemoryBlock ("x", 1), {});
    ASSERT_TRUE (none.failed());
    EXPECT_TRUE (none.getErrorMessage().startsWith ("Unable to write encrypted ir file: "));
    // The .syx was on disk before the .ir failed, and the failure doesn't take it back.
    EXPECT_TRUE (syx.existsAsFile()) << "the .syx stays";
    EXPECT_FALSE (syx.withFileExtension (".ir").exists());

    // A folder where the .syx should be: it cannot be written, and no .ir is tried.
    const auto blocked = folder.dir.getChildFile ("blocked.syx");
    blocked.createDirectory();
    // An entry inside means the folder can't be removed like an empty one to make room for the
    // file.
    blocked.getChildFile ("keep").replaceWithText ("x");
    const auto r = WriteCaptureFiles (blocked, "b", juce::MemoryBlock ("x", 1), Ramp (8192));
    ASSERT_TRUE (r.failed());
    EXPECT_TRUE (r.getErrorMessage().startsWith ("Unable to write exported sysex file: "));
    EXPECT_FALSE (folder.dir.getChildFile ("blocked.ir").exists());
}

TEST (IrCaptureFiles, ExportingTwiceReplacesBothFiles)
{
    TempFolder folder;
    const auto syx = folder.dir.getChildFile ("twice.syx");
    // The first pair is longer in both files, so leftovers from it would show in the sizes: 19
    // bytes against 3, and 65536 samples against 8192.
    ASSERT_TRUE (WriteCaptureFiles (syx, "one", juce::MemoryBlock ("long first contents", 19), Ramp (65536)).wasOk());
    ASSERT_TRUE (WriteCaptureFiles (syx, "two", juce::MemoryBlock ("2nd", 3), Ramp (8192)).wasOk());
    EXPECT_EQ (syx.getSize(), 3);
    EXPECT_EQ (syx.withFileExtension (".ir").getSize(), 176 + 4 * 8192);
}

// Issue 120: "~Amp" proposed a file in a home folder; 128 euro signs a name the system refused;
// names above U+00FF were stored by their low byte.
TEST (IrCaptureFiles, NamesFromTheUserStayInTheFolderFitAndKeepToLatin1)
{
    TempFolder folder;
    // JUCE reads a leading ~ as a home folder on Unix-like systems, and .. is the folder above, so
    // these names could lead elsewhere if taken as paths.
    for (const auto* name : { "~Amp", "~root/Amp", "../Amp", "~" })
    {
        const auto syx = SuggestCaptureFile (folder.dir, name);
        EXPECT_EQ (syx.getParentDirectory(), folder.dir) << name;
        EXPECT_FALSE (syx.getFileName().startsWithChar ('~')) << name;
    }
    EXPECT_EQ (SuggestCaptureFile (folder.dir, "~Amp").getFileName(), "Amp.syx");

    // 128 euro signs are 384 bytes in UTF-8, over the 255 bytes that many file systems allow for a
    // name.
    const auto euros = juce::String::repeatedString (juce::String (juce::CharPointer_UTF8 ("\xe2\x82\xac")), 128);
    const auto syx = SuggestCaptureFile (folder.dir, euros);
    const auto written = WriteCaptureFiles (syx, euros, juce::MemoryBlock ("\xF0\xF7", 2), Ramp (8192));
    ASSERT_TRUE (written.wasOk()) << written.getErrorMessage();
    EXPECT_TRUE (syx.existsAsFile());

    const auto named = folder.dir.getChildFile ("named.syx");
    // The euro sign is U+20AC, and its low byte 0xAC is another character in Latin-1. It must
    // become a question mark instead.
    const juce::String amp (juce::CharPointer_UTF8 ("Amp \xe2\x82\xac 2"));
    ASSERT_TRUE (WriteCaptureIrFile (named, amp, Ramp (8192)).wasOk());
    juce::MemoryBlock ir, back;
    ASSERT_TRUE (folder.dir.getChildFile ("named.ir").loadFileAsData (ir));
    int32_t count = 0;
    bool processed = false;
    juce::String name;
    ASSERT_TRUE (ReadIrFile (ir, back, count, processed, name));
    EXPECT_EQ (name, "Amp ? 2");
}
