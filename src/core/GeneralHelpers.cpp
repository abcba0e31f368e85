/*
 * Walks constant tables, converts between tempo and beat length, and picks or writes files by
 * path. The table functions share one pattern: a null table counts as empty, and the loop ends at
 * the row whose first field is -1, so a table without that row would be read past its end, and -1
 * cannot serve as a real id or key. Paths given by callers pass through FileFromPath, which gives
 * relative ones a base.
 */
#include "core/GeneralHelpers.h"

#include "core/OutsideFileName.h"

#include "core/SafeFileWrite.h"

#include <cmath>

//==============================================================================
juce::String LookupIdName (const ID_NAME* table, int id)
{
    if (table == nullptr)
        return {};

    // The first match decides, even when its name is null: a later row with the same id is not
    // tried.
    for (auto* row = table; row->id != -1; ++row)
        if (row->id == id)
            return row->name != nullptr ? juce::String (row->name) : juce::String();

    return {};
}

int LookupNameId (const ID_NAME* table, const juce::String& name)
{
    if (table == nullptr)
        return -1;

    // Nameless rows are skipped, so an empty text does not find them.
    for (auto* row = table; row->id != -1; ++row)
        if (row->name != nullptr && name == juce::String (row->name))
            return row->id;

    return -1;
}

void GetSortedIdNames (const ID_NAME* table, juce::StringArray& names)
{
    if (table == nullptr)
        return;

    // Sorted apart so that entries already in the caller's list keep their place.
    juce::StringArray found;
    for (auto* row = table; row->id != -1; ++row)
        found.add (row->name != nullptr ? juce::String (row->name) : juce::String());

    found.sortNatural();
    names.addArray (found);
}

int CountIdNames (const ID_NAME* table)
{
    if (table == nullptr)
        return 0;

    int count = 0;
    while (table[count].id != -1)
        ++count;
    return count;
}

int GetIdAtIndex (const ID_NAME* table, int n)
{
    if (table == nullptr || n < 0)
        return -1;

    // Stepping row by row, rather than indexing with n, keeps a large n from reading beyond the
    // end row.
    for (int i = 0; table[i].id != -1; ++i)
        if (i == n)
            return table[i].id;

    return -1;
}

int LookupPairValue (const INT_PAIR* table, int key)
{
    if (table == nullptr)
        return -1;

    for (auto* row = table; row->key != -1; ++row)
        if (row->key == key)
            return row->value;

    return -1;
}

int LookupPairKey (const INT_PAIR* table, int value)
{
    if (table == nullptr)
        return -1;

    // The end test looks at the key only, so a row may hold any value, -1 included.
    for (auto* row = table; row->key != -1; ++row)
        if (row->value == value)
            return row->key;

    return -1;
}

bool LookupPairValues (const INT_PAIR* table, int key, juce::Array<int>& values)
{
    if (table == nullptr)
        return false;

    bool any = false;
    for (auto* row = table; row->key != -1; ++row)
    {
        // No early exit: keys may repeat, and each match adds its value in table order.
        if (row->key == key)
        {
            values.add (row->value);
            any = true;
        }
    }
    return any;
}

bool LookupModelFirmware (const LIBRARY_MODEL_ROW* table, int model, int& major, int& minor)
{
    if (table == nullptr)
        return false;

    for (auto* row = table; row->model != -1; ++row)
    {
        if (row->model == model)
        {
            major = row->major;
            minor = row->minor;
            return true;
        }
    }
    return false;
}

//==============================================================================
int TempoToMs (double beatsPerMinute)
{
    // NaN fails the range tests below, so it must be caught here.
    if (beatsPerMinute == 0.0 || std::isnan (beatsPerMinute))
        return 0;

    // 120 beats per minute give 500 ms; 0.9 give about 66667, which passes the first limit and is
    // refused after rounding.
    const double ms = 60000.0 / beatsPerMinute;

    // Very slow tempos would overflow the rounding; they are out of range anyway.
    if (ms > 70000.0)
        return -1;
    if (ms < 0.0)
        return 0;

    const int rounded = juce::roundToInt (ms);
    return rounded > 65535 ? -1 : rounded;
}

double MsToTempo (uint16_t milliseconds)
{
    return milliseconds == 0 ? 0.0 : 60000.0 / milliseconds;
}

//==============================================================================
namespace
{
    // juce::File wants absolute paths; a relative one is taken from the working folder.
    juce::File FileFromPath (const juce::String& path)
    {
        return juce::File::isAbsolutePath (path)
                   ? juce::File (path)
                   : juce::File::getCurrentWorkingDirectory().getChildFile (path);
    }
}

juce::String GetExecutableFolder()
{
    auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                      .getParentDirectory()
                      .getFullPathName();
    return folder.isEmpty() ? juce::String (".") : folder;
}

bool MakeUniqueFile (const juce::String& folder, const juce::String& baseName,
                     const juce::String& suffix, bool addTimestamp, juce::String& path)
{
    if (baseName.isEmpty() && suffix.isEmpty())
        return false;

    const auto stamp = addTimestamp ? juce::Time::getCurrentTime().formatted ("_%Y%m%d_%H%M%S") : juce::String();
    // Only the base name goes through OutsideFileName, which is told how many UTF-8 bytes the
    // stamp and suffix will add.
    auto name = OutsideFileName (baseName, {}, (int) (suffix.getNumBytesAsUTF8() + stamp.getNumBytesAsUTF8()));
    name << stamp;

    // Nothing reserves the path: a second call before the file exists can return the same one.
    path = FileFromPath (folder).getNonexistentChildFile (name, suffix, true).getFullPathName();
    return true;
}

juce::Result WriteBlockToFile (const juce::String& path, const juce::MemoryBlock& block)
{
    // Creates the folder, and never leaves the old file half overwritten.
    return ReplaceFileSafely (FileFromPath (path), block);
}
