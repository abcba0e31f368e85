#pragma once

#include "content/IrItem.h"
#include "content/IrProcessor.h"
#include "content/SincResampler.h"

#include <juce_core/juce_core.h>

/* Turns IR files the user picked (cab dumps in .syx files, .ir files, one- or
   two-channel WAVs) into cab blocks the device accepts. Holds the file list as a cursor
   and the items it loaded; its work tables are large, so owners keep one as a member.
   Each owner (cab name label, librarian import, bundle thread) has its own; one thread
   at a time. */
class IrConverter
{
public:
    /** Processing modes. */
    enum MODE
    {
        MODE_NONE = 1,
        MODE_AUTO_TRIM = 2,
        MODE_MIN_PHASE = 3
    };
    /** Output types. */
    enum TYPE
    {
        TYPE_STANDARD = 1,
        TYPE_BRILLIX = 2,
        TYPE_PLENIX = 3
    };
    static constexpr int kDeviceRate = 48000;
    static constexpr int kWavSamples = 65536;
    /** WAVs at higher rates are refused as unreadable. */
    static constexpr double kMaxWavRate = 384000.0;

    IrConverter() = default;

    /** The list becomes that one path; the items go. */
    void SetFiles (const juce::String& path);
    /** Loads every remaining file into a new item, failed ones too. */
    void LoadAll();
    /** Loads the next file into the item; false once the list is exhausted. */
    bool LoadItem (IR_ITEM& item);
    const juce::OwnedArray<IR_ITEM>& GetItems() const { return m_items; }

    /** Empties an item (channel 1). */
    static void ResetItem (IR_ITEM& item);
    /** 1 .syx, 2 .ir, 3 .wav (by the last extension, any case), 4 anything else. */
    static int GetFileKind (const juce::String& path);

    /** A cab dump into the item; a whole Brillix block is held for pass-through (error
        4), one of another size is refused (error 5). */
    bool LoadFromSysEx (const juce::MemoryBlock& dump, IR_ITEM& item);
    /** The contents of a .ir file into the item. */
    bool LoadFromIrFile (const juce::MemoryBlock& contents, IR_ITEM& item);
    /** A WAV at 48 kHz, resampled to it when at another rate, 65536 samples a channel. */
    bool LoadFromWav (const juce::File& file, IR_ITEM& item);
    /** The same from a stream, which it takes; the item keeps the name it has. */
    bool LoadFromWav (std::unique_ptr<juce::InputStream> stream, IR_ITEM& item);

    /** Appends one cab block of the type (1 standard, 2 Brillix, 3 Plenix) processed by
        the mode (1 none, 2 auto-trim, 3 minimum phase) to `out`, read from the first
        8192 samples (65536 for Plenix); false, `out` untouched, when there is nothing to
        convert, the pass-through dump is no whole Brillix block, the IR is silent or a
        sample it reads is not finite. The samples of every block are finite, of energy
        at most 1 (a louder cab dump's are scaled down to it). */
    bool ConvertToCabData (const IR_ITEM* item, int mode, int type, juce::MemoryBlock& out);

    /** A WAV item's length in 48 kHz samples (what the fade must keep). */
    static int GetLengthAtDeviceRate (const IR_ITEM& item);

private:
    juce::StringArray m_files;
    int m_nextFile = 0;
    juce::OwnedArray<IR_ITEM> m_items;
    juce::MemoryBlock m_scratch;
    SincResampler m_resampler;
    IrProcessor m_processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IrConverter)
};
