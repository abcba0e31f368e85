#pragma once

#include "device/link/DeviceModelTables.h"
#include "librarian/BrowserEntry.h"

#include <functional>

/** What one scan is for: the browse mode, the connected device's model byte, whether
    bank files are split into entries and which WAV channels are listed (1 left, 2
    right, 3 both). */
struct BROWSER_SCAN_SETTINGS
{
    int mode = BROWSE_PRESETS;
    uint8_t deviceModel = 0;
    bool includeBanks = true;
    int wavChannels = 3;
};

/** Receives each entry a file gives: its name, kind, data (null for none) and bank flag. */
using BrowserEntrySink = std::function<void (const juce::File& file, const juce::String& name, int kind,
                                             const juce::MemoryBlock* data, bool fromBank)>;

/*  Turns the files of a folder scan into browser entries. Free functions without state;
    any thread, each call on its own data. Files that cannot be read (links leading
    nowhere, pipes and devices too), belong to another mode or fail to parse give nothing. */

/** The folder walk's file patterns for a mode; empty for a mode that has none. */
juce::String GetBrowserFilePatterns (int mode);

/** Reads one file by its extension (any letter case) and hands its entries to the sink. */
void ReadBrowserFile (const juce::File& file, const BROWSER_SCAN_SETTINGS& settings, const BrowserEntrySink& sink);

/** The kind of a .syx image and whether this scan takes it; `fileModel` is the model
    byte of its first message (0 when it has none). */
bool AcceptBrowserSysEx (const juce::MemoryBlock& image, const BROWSER_SCAN_SETTINGS& settings, SYSEX_FILE_TYPE& type,
                         uint8_t& fileModel);

/** Smallest .ir file read: its 64-byte name field and the sample count after it. */
constexpr int kMinimumIrFileBytes = 68;
