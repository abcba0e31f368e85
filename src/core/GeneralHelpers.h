#pragma once

#include <juce_core/juce_core.h>

#include "core/TableRows.h"

#include <cstdint>

/*  Free helpers that nearly every part of the program calls: lookups in the small
    constant tables, text checks and conversions, tempo maths, numbered text lists,
    file helpers and text widths. They keep no state. The table and text helpers are
    safe on any thread; the file and font helpers are meant for the message thread.

    Every constant table ends with a row whose first field is -1. Lookups report
    absence as -1, an empty text or false and leave output arguments unchanged. */

//==============================================================================
// Table lookups (each walks from the first row to the end row)

/** The name of the first row with this id; empty when none (or the row's name is null). */
juce::String LookupIdName (const ID_NAME* table, int id);

/** The id of the first row whose name equals the text exactly; -1 when none. */
int LookupNameId (const ID_NAME* table, const juce::String& name);

/** Appends every row's name, sorted naturally and without regard to case. */
void GetSortedIdNames (const ID_NAME* table, juce::StringArray& names);

/** Rows before the end row; 0 for a null table. */
int CountIdNames (const ID_NAME* table);

/** The id of row n (from 0); -1 when there is no such row. */
int GetIdAtIndex (const ID_NAME* table, int n);

/** The value of the first row with this key; -1 when none. */
int LookupPairValue (const INT_PAIR* table, int key);

/** The key of the first row with this value (the reverse lookup); -1 when none. */
int LookupPairKey (const INT_PAIR* table, int value);

/** Appends the value of every row with this key; true when any was appended. */
bool LookupPairValues (const INT_PAIR* table, int key, juce::Array<int>& values);

/** Lowest firmware of the first row for the model; false (outputs untouched) when absent. */
bool LookupModelFirmware (const LIBRARY_MODEL_ROW* table, int model, int& major, int& minor);

//==============================================================================
// Text

/** Digits only, with an optional leading sign and one optional point. No digit is
    required, so "-" or "." alone pass when allowed; an empty text never passes. */
bool IsNumericText (const juce::String& text, bool allowSign, bool allowDecimal);

/** Fills a fixed-length 7-bit name field of a device message: the whole field becomes
    spaces, then the text without its trailing white space is written one byte per
    character (masked with 0x7F), cut at the field length. No terminating zero.
    False only for a null field. */
bool CopyToAsciiField (const juce::String& text, uint8_t* field, int length);

/** Copies length bytes, turning every byte of 0x80 or above into a space. */
void ReplaceNonAscii (const uint8_t* source, int length, uint8_t* destination);

/** Appends the runs of letters, digits, white space and punctuation of the text;
    an empty text gives one empty run. */
void SplitAtCharClass (const juce::String& text, juce::StringArray& runs);

/** Whether the word is one of the abbreviations that label casing leaves alone. */
bool IsKnownAcronym (const juce::String& word);

/** Turns the device's upper-case labels into display case in place:
    "DRIVE LEVEL" -> "Drive Level", "4X12 CAB" -> "4x12 Cab", "+6DB" -> "+6dB". */
void FormatLabelCase (juce::String& text);

/** Appends prefix + n + suffix for n = first .. first + count - 1; with zeroPad the
    numbers are padded to the digit count of count (not of the largest number). */
void AppendNumberedStrings (int first, int count, const juce::String& prefix,
                            const juce::String& suffix, bool zeroPad, juce::StringArray& list);

//==============================================================================
// Numbers

/** Beat length in ms: 0 for a tempo of 0 or a negative result, -1 above 65535. */
int TempoToMs (double beatsPerMinute);

/** Tempo of a beat length; 0 for 0 ms. */
double MsToTempo (uint16_t milliseconds);

//==============================================================================
// Files and fonts (message thread)

/** The folder of the running executable; "." when it cannot be told. */
juce::String GetExecutableFolder();

/** Picks a path in the folder that names no existing file (numbers in brackets when
    needed), optionally stamped with the local time. Creates nothing. False (path
    untouched) when both the base name and the suffix are empty. */
bool MakeUniqueFile (const juce::String& folder, const juce::String& baseName,
                     const juce::String& suffix, bool addTimestamp, juce::String& path);

/** Replaces the file with the block, creating its folder when needed. */
juce::Result WriteBlockToFile (const juce::String& path, const juce::MemoryBlock& block);
