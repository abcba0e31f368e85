#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

/** Browse modes of the file browser; each has its own entry list. */
enum BROWSE_MODE : int
{
    BROWSE_PRESETS = 0,
    BROWSE_CABS = 1,        // standard and Brillix resolution
    BROWSE_PLENIX_CABS = 2, // full resolution
    BROWSE_NAM_MODELS = 3,
    kNumBrowseModes = 4
};

/** What an entry was read from. */
enum BROWSER_ENTRY_KIND : int
{
    BROWSER_KIND_NONE = 0,
    BROWSER_KIND_PRESET = 1,
    BROWSER_KIND_CAB_DUMP = 2,
    BROWSER_KIND_PLENIX_CAB_DUMP = 3,
    BROWSER_KIND_RAW_IR = 4,
    BROWSER_KIND_PLENIX_RAW_IR = 5,
    BROWSER_KIND_WAV_MONO = 6,
    BROWSER_KIND_WAV_LEFT = 7,
    BROWSER_KIND_WAV_RIGHT = 8,
    BROWSER_KIND_NAM_FILE = 9,
    BROWSER_KIND_NAM_DUMP = 10
};

/** One entry of the file browser: made by the scanning thread, then owned by the
    folder-scan dialog and at last by the browser pane. Plain data; whoever owns it may
    use it, one thread at a time. */
struct BROWSER_DATA
{
    juce::String path;         // the file it was read from; empty for entries made without one
    juce::String name;         // as the scan found it
    juce::MemoryBlock data;    // the dump, the .ir bytes or the NAM model record; empty for WAVs
    int32_t kind = BROWSER_KIND_NONE;
    bool fromBank = false;     // one of several models split out of one NAM bank file
    int32_t id = 0;            // the scanner's running count: later finds are larger
    bool favourite = false;
    juce::String namModelName; // worked out on first need (namChecked)
    bool namChecked = false;
    bool namValid = false;
    int32_t number = 0;        // given at every rebuild of the rows
    bool visible = true;       // passed the filter at the last rebuild

    JUCE_LEAK_DETECTOR (BROWSER_DATA)
};

using BrowserEntries = std::vector<std::unique_ptr<BROWSER_DATA>>;

/** The name a row shows: NAM models by their file name (without extension) unless the
    entry came from a bank or has no file; every other mode by the entry's name. */
juce::String GetBrowserDisplayName (const BROWSER_DATA& entry, int mode);

/** The NAM model name of an entry (the 32 characters at byte 128 of its model record),
    worked out once: kind 9 from its record, kind 10 by decoding its dump. `valid` is
    set when the entry holds a usable model; other kinds have no name. */
const juce::String& GetBrowserNamModelName (BROWSER_DATA& entry, bool* valid = nullptr);

/** The title of the browser's alerts: the application's name. */
constexpr const char* kBrowserAlertTitle = "Rigwright III";
