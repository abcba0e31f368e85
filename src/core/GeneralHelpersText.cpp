/*
 * Checks, converts and recases short texts, and builds numbered lists. Label casing is the longest
 * path: FormatLabelCase has SplitAtCharClass cut the label into runs, then tries IsKnownAcronym,
 * SpecialCase and TitleCase on each run in that order, and joins the results. SpecialCase also
 * looks at the neighbouring runs, so the cut decides which rules can apply. Nothing is kept
 * between calls; the acronym table is constant.
 */
#include "core/GeneralHelpers.h"

#include <algorithm>
#include <cmath>

namespace
{
    // Label casing leaves these alone; compared with exact case.
    const char* const knownAcronyms[] = {
        "AA", "AB", "AC", "ACB", "ACE", "ADSR", "AES", "AFS", "AQ", "AT", "AX", "BAT", "BB", "BBD",
        "BE", "BF", "BG", "BS", "BQ", "CA", "CC", "CCV", "CE", "CJ", "CS", "CVdB", "dBu", "dBV",
        "DC", "EC", "ECC", "EF", "EL", "EJ", "EV", "EQ", "VEXL", "FB", "Pedl", "FF", "FET", "FO",
        "PX", "FRFR", "FT", "FW", "FX", "GB", "HBE", "HRM", "HV", "II", "IIC", "III", "IV", "JFET",
        "JJ", "JM", "JP", "JS", "JVM", "KSM", "KT", "LB", "LED", "LD", "LFO", "LV", "MA", "MC",
        "ML", "NR", "OD", "ODS", "OH", "PAB", "PC", "pF", "PI", "PR", "PVH", "RCA", "RCB", "RI",
        "RMS", "RNR", "RV", "RW", "SDD", "SE", "SF", "SLP", "SM", "SPDIF", "SS", "SSB", "SV",
        "TAF", "TB", "TV", "TX", "UK", "UR", "US", "USA", "USB", "VCA", "VI", "VII", "VIII", "IX",
        "XTC",
    };

    enum class CharClass { none, letter, digit, space, punctuation };

    CharClass ClassOf (juce::juce_wchar c)
    {
        // Plain ASCII ranges, independent of locale: accented letters, control characters outside
        // 0x09 to 0x0D and 0x7F all end as none.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return CharClass::letter;
        if (c >= '0' && c <= '9')
            return CharClass::digit;
        if (c == ' ' || (c >= 0x09 && c <= 0x0D))
            return CharClass::space;
        if (c > 0x20 && c < 0x7F)
            return CharClass::punctuation;
        return CharClass::none;
    }

    bool IsDigitRun (const juce::String& run)
    {
        // containsOnly is true for an empty text, so without the first test the missing neighbour
        // at either end of a label would pass for digits.
        return run.isNotEmpty() && run.containsOnly ("0123456789");
    }

    juce::String TitleCase (const juce::String& run)
    {
        juce::String result;
        result.preallocateBytes (run.getNumBytesAsUTF8());
        bool seenLetter = false;

        for (auto c : run)
        {
            if (ClassOf (c) == CharClass::letter)
            {
                // Enough to tell the case, as c is already known to be an ASCII letter and
                // capitals come first.
                const bool upper = c <= 'Z';
                if (! seenLetter && ! upper)
                    c = (juce::juce_wchar) (c - 'a' + 'A');
                else if (seenLetter && upper)
                    c = (juce::juce_wchar) (c - 'A' + 'a');
                // Set by letters only, so other characters in front do not use up the capital.
                seenLetter = true;
            }
            result += juce::String::charToString (c);
        }
        return result;
    }

    // The replacement for one run, or an empty optional-like flag when no special
    // rule applies (the caller then title-cases it).
    bool SpecialCase (const juce::String& run, const juce::String& previous,
                      const juce::String& next, juce::String& replacement)
    {
        // Only a directly adjacent run counts: "12TH" gives "12th", while in "12 TH" the previous
        // run is the space and the word becomes "Th".
        const bool afterDigits = IsDigitRun (previous);

        // Rules are tried from the top and the first that fits wins. "AMP'S" arrives as three
        // runs, and the S after the apostrophe becomes small.
        if (run == "W" && next == "/")
            replacement = "w";
        else if (previous == "'" && run.equalsIgnoreCase ("S"))
            replacement = "s";
        else if (run.equalsIgnoreCase ("X") && IsDigitRun (next) && afterDigits)
            replacement = "x";
        else if (afterDigits && run.equalsIgnoreCase ("ST"))
            replacement = "st";
        else if (afterDigits && run.equalsIgnoreCase ("ND"))
            replacement = "nd";
        else if (afterDigits && run.equalsIgnoreCase ("RD"))
            replacement = "rd";
        else if (afterDigits && run.equalsIgnoreCase ("TH"))
            replacement = "th";
        else if (afterDigits && run.equalsIgnoreCase ("US"))
            replacement = "us";
        else if (run == "DB")
            replacement = "dB";
        else if (run == "0" && previous.equalsIgnoreCase ("stere"))
            replacement = "o";   // a zero typed for the letter o: "STERE0"
        else if (run.equalsIgnoreCase ("eigth"))
            replacement = "Eighth";
        else if (run.equalsIgnoreCase ("brillix"))
            replacement = "Brillix";
        else if (run.equalsIgnoreCase ("jmpre"))
            replacement = "JMPre";
        else
            return false;

        return true;
    }
}

//==============================================================================
bool IsNumericText (const juce::String& text, bool allowSign, bool allowDecimal)
{
    // The loop refuses only bad characters, so an empty text would pass it.
    if (text.isEmpty())
        return false;

    bool first = true;
    bool seenPoint = false;

    for (auto c : text)
    {
        // Saved before the flag is cleared: a sign counts only as the very first character, so
        // "5-" fails.
        const bool isFirst = first;
        first = false;

        if (c >= '0' && c <= '9')
            continue;
        if ((c == '+' || c == '-') && isFirst && allowSign)
            continue;
        if (c == '.' && allowDecimal && ! seenPoint)
        {
            seenPoint = true;
            continue;
        }
        return false;
    }
    return true;
}

bool CopyToAsciiField (const juce::String& text, uint8_t* field, int length)
{
    if (field == nullptr)
        return false;
    // Must precede the fill, which a negative length would give a backwards range.
    if (length <= 0)
        return true;

    std::fill (field, field + length, (uint8_t) 0x20);

    int i = 0;
    for (auto c : text.trimEnd())
    {
        if (i >= length)
            break;
        // Masking may turn a character into another: U+00E9 becomes 0x69, the letter i.
        field[i++] = (uint8_t) (c & 0x7F);
    }
    return true;
}

void ReplaceNonAscii (const uint8_t* source, int length, uint8_t* destination)
{
    if (source == nullptr || destination == nullptr || length <= 0)
        return;

    // Each byte is read before its own place is written, so source and destination may be the same
    // buffer.
    for (int i = 0; i < length; ++i)
        destination[i] = source[i] >= 0x80 ? (uint8_t) 0x20 : source[i];
}

void SplitAtCharClass (const juce::String& text, juce::StringArray& runs)
{
    juce::String run;
    auto previous = CharClass::none;
    bool first = true;

    for (auto c : text)
    {
        const auto cls = ClassOf (c);

        // A character of no class never ends a run, and never starts one after the first.
        if (! first && previous != CharClass::none && cls != previous)
        {
            runs.add (run);
            run.clear();
        }
        run += juce::String::charToString (c);
        previous = cls;
        first = false;
    }
    // The last run has no following change of class to end it, so it is added here.
    runs.add (run);
}

bool IsKnownAcronym (const juce::String& word)
{
    return std::any_of (std::begin (knownAcronyms), std::end (knownAcronyms),
                        [&word] (const char* acronym) { return word == acronym; });
}

void FormatLabelCase (juce::String& text)
{
    juce::StringArray runs;
    SplitAtCharClass (text, runs);

    juce::String result;
    juce::String previous;

    for (int i = 0; i < runs.size(); ++i)
    {
        const auto& run = runs[i];
        const auto next = i + 1 < runs.size() ? runs[i + 1] : juce::String();

        // Asked first and with exact case: "LFO" stays as it is, while "lfo" goes on to TitleCase
        // and gives "Lfo".
        if (IsKnownAcronym (run))
        {
            result += run;
            previous = run;
            continue;
        }

        juce::String replacement;
        if (SpecialCase (run, previous, next, replacement))
        {
            result += replacement;
            // The next run sees the replaced text as its neighbour, not the source text.
            previous = replacement;
        }
        else
        {
            result += TitleCase (run);
            previous = run;
        }
    }

    text = result;
}

void AppendNumberedStrings (int first, int count, const juce::String& prefix,
                            const juce::String& suffix, bool zeroPad, juce::StringArray& list)
{
    if (count <= 0)
        return;

    // Padded to the digits of count, not of the largest number: first 1, count 99 gives 01..99.
    const int padTo = zeroPad ? (int) std::log10 ((float) count) : -1;

    for (int i = 0; i < count; ++i)
    {
        // Widened before the addition, so a first near the top of int does not overflow.
        auto number = juce::String ((juce::int64) first + i);
        // Count 12 gives padTo 1, so 1 becomes 01 and 10 stays; without zeroPad padTo is -1 and
        // the loop never runs.
        while (number.length() <= padTo)
            number = "0" + number;
        list.add (prefix + number + suffix);
    }
}
