/*
 * Works out which imported values the unit can hold and describes, in lines for the user, what
 * would differ. The two change functions compare each value with the result of its `Checked`
 * function or `NameAsKept`, so the text follows the same rules as the replaced values.
 * `WithImportChanges` then places those lines inside the overwrite question.
 */
#include "tools/setlists/flows/SongImportChecks.h"

#include "device/family/TextParamEncoding.h"

#include <algorithm>
#include <array>

namespace
{
/** Counts names that change and keeps the first few as examples. */
struct NAME_CHANGES
{
    // Compares with the trimmed name, so blanks around a name do not count as a change.
    void Add (const juce::String& name)
    {
        const auto kept = NameAsKept (name);
        if (kept == name.trim())
            return;
        // The count goes on past three while the examples stop there; `Describe` uses the
        // difference to add the dots.
        if (++count <= 3)
            examples.add ("\"" + name.trim() + "\" becomes \"" + kept + "\"");
    }

    void Describe (juce::StringArray& lines) const
    {
        if (count == 0)
            return;
        // The unit keeps ten Latin-1 characters: longer names and other letters cannot stay.
        lines.add ((count == 1 ? juce::String ("1 name changes") : juce::String (count) + " names change")
                   + " to what the unit can hold (ten characters): " + examples.joinIntoString (", ")
                   + (count > examples.size() ? ", ..." : "") + ".");
    }

    int count = 0;
    juce::StringArray examples;
};

/** The line with a break after every kLongestRun characters of a run without a blank: a
    message box wraps at blanks only, and a long name would run wider than the window. */
constexpr int kLongestRun = 40;
// The break goes in just before the character that would exceed the limit, and that character
// starts the new count: a run of 100 becomes lines of 40, 40 and 20. Going character by character
// keeps non-ASCII letters whole.
juce::String WrappedLine (const juce::String& line)
{
    juce::String out;
    int run = 0;
    for (auto c : line)
    {
        if (c == ' ' || c == '\n')
            run = 0;
        else if (run == kLongestRun)
        {
            out << "\n";
            run = 0;
        }
        out << juce::String::charToString (c);
        run += (c == ' ' || c == '\n') ? 0 : 1;
    }
    return out;
}

// The phrases carry their own verb, so 2 with "song is" and "songs are" gives "2 songs are".
juce::String Counted (int count, const char* one, const char* many)
{
    return count == 1 ? juce::String ("1 ") + one : juce::String (count) + " " + many;
}
} // namespace

// The upper bound is inclusive because 0 means none and the presets start at 1: with 1024 presets,
// 1024 is kept and 1025 becomes 0.
int CheckedSongPreset (int value, int presets) { return value >= 0 && value <= presets ? value : 0; }

int CheckedSongScene (int value) { return value >= 0 && value <= kMaxSongScene ? value : 0; }

int CheckedSetListSlot (int value) { return value >= 0 && value <= kNumSongs ? value : 0; }

// Encodes the name into parameter words and reads it back, so the answer reflects what the encoder
// does to it. Each word holds two characters, low byte first: 0x6241 gives "Ab".
juce::String NameAsKept (const juce::String& name)
{
    juce::String kept;
    for (const int word : EncodeTextParams (name, kNameParamChars))
        for (const int byte : { word & 0xFF, (word >> 8) & 0xFF })
        {
            // A zero byte ends the name early; a name that fills every word leaves through the
            // return after the loop.
            if (byte == 0)
                return kept.trimEnd();
            kept += (juce::juce_wchar) byte;
        }
    return kept.trimEnd();
}

int SongsTheUnitTakes (const std::vector<SONG>& songs)
{
    // Marks places instead of counting songs, so ids 3, 3 and 130 count as one song.
    std::array<bool, kNumSongs> taken {};
    for (const auto& song : songs)
        if (song.id >= 0 && song.id < kNumSongs)
            taken[(size_t) song.id] = true;
    return (int) std::count (taken.begin(), taken.end(), true);
}

juce::StringArray SongImportChanges (const std::vector<SONG>& songs, int presets)
{
    int outside = 0, badPresets = 0, badScenes = 0;
    NAME_CHANGES names;
    for (const auto& song : songs)
    {
        // The import skips a song the unit has no place for; its values change nothing.
        if (song.id < 0 || song.id >= kNumSongs)
        {
            ++outside;
            continue;
        }
        // Song and section names share one counter, so the user gets a single line about names,
        // with at most three examples in all.
        names.Add (song.name);
        for (const auto& section : song.sections)
        {
            names.Add (section.name);
            // Counts sections, not distinct values: the same bad preset in four sections counts as
            // four.
            badPresets += CheckedSongPreset (section.preset, presets) != section.preset ? 1 : 0;
            badScenes += CheckedSongScene (section.scene) != section.scene ? 1 : 0;
        }
    }
    juce::StringArray lines;
    if (outside > 0)
        lines.add (Counted (outside, "song is", "songs are") + " left out: the unit's songs are numbered 1 to "
                   + juce::String (kNumSongs) + ".");
    if (badPresets > 0)
        lines.add (Counted (badPresets, "section's preset becomes", "sections' presets become")
                   + " None: the unit has no such preset.");
    if (badScenes > 0)
        lines.add (Counted (badScenes, "section's scene becomes", "sections' scenes become") + " Default: scenes are 1 to "
                   + juce::String (kMaxSongScene) + ".");
    names.Describe (lines);
    return lines;
}

juce::StringArray SetListImportChanges (const std::vector<SETLIST>& setLists)
{
    int badSlots = 0;
    NAME_CHANGES names;
    // Looks only at the lists that fit; those beyond the fourth are reported as left out, and
    // their names and slots are not counted as changes.
    for (size_t k = 0; k < setLists.size() && k < (size_t) kNumSetLists; ++k)
    {
        names.Add (setLists[k].name);
        for (const auto slot : setLists[k].songs)
            badSlots += CheckedSetListSlot (slot) != slot ? 1 : 0;
    }
    juce::StringArray lines;
    if (setLists.size() > (size_t) kNumSetLists)
        lines.add (Counted ((int) setLists.size() - kNumSetLists, "set list is", "set lists are")
                   + " left out: the unit holds " + juce::String (kNumSetLists) + ".");
    if (badSlots > 0)
        lines.add (Counted (badSlots, "slot names", "slots name") + " no song of the unit and "
                   + (badSlots == 1 ? "becomes" : "become") + " <Empty>.");
    names.Describe (lines);
    return lines;
}

juce::String WithImportChanges (const juce::String& question, const juce::StringArray& changes)
{
    if (changes.isEmpty())
        return question;
    // Splits at the last line break, so the closing "Do you want to continue?" stays below the
    // changes. A question without a break is all lead, and the text then ends with an empty part.
    const int split = question.lastIndexOfChar ('\n');
    const auto lead = split >= 0 ? question.substring (0, split) : question;
    const auto ask = split >= 0 ? question.substring (split + 1) : juce::String();
    juce::StringArray wrapped;
    // Wraps only the change lines, as they are the ones that quote names from the file.
    for (const auto& line : changes)
        wrapped.add (WrappedLine (line));
    return lead + "\n\nOn the way to the unit:\n- " + wrapped.joinIntoString ("\n- ") + "\n\n" + ask;
}
