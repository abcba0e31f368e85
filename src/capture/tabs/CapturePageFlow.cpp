/*
 * Works out row numbers, prompts and edits straight from the session's capture list, keeping no
 * copy of it, so each answer reflects the rows as they are at the call. The question methods only
 * build text: the caller shows it and, once the user agrees, calls the matching edit, which asks
 * nothing itself. Add and Delete also move the selected row, so they must run before anything that
 * reads it. Rows are zero-based indexes here and become visible numbers in one place,
 * CaptureNumber.
 */
#include "capture/tabs/CapturePageFlow.h"

#include "capture/kit/CaptureTypes.h"
#include "capture/kit/Placeholders.h"

#include <algorithm>

namespace ncu
{
// Entries marked removed don't count, so the numbers shift as pack entries are removed. With two
// kept entries, row 0 is shown as 2 + 0 + 1 = 3.
int CapturePageFlow::CaptureNumber (const SESSION& session, int row)
{
    const auto kept = std::count_if (session.existing.begin(), session.existing.end(), [] (const auto& entry) { return ! entry.removed; });
    return (int) kept + row + 1;
}

bool CapturePageFlow::IsRecorded (int row) const
{
    // The range is tested before the index is used, so the question methods may pass a stale or
    // negative row and get the answer for an unrecorded one.
    return row >= 0 && row < (int) m_session.captures.size() && m_session.captures[(size_t) row].recording != nullptr;
}

CapturePageFlow::ADD_STATE CapturePageFlow::GetAddState() const
{
    const auto& captures = m_session.captures;
    const int n = (int) captures.size();
    // An unfinished row is reported before the maximum, so ten rows with the fourth still
    // uncaptured name that row rather than the limit. The first such row in list order is the one
    // named.
    for (int i = 0; i < n; ++i)
        if (captures[(size_t) i].status == kNotCaptured || captures[(size_t) i].status == kRecording)
            return { false, "Capture " + juce::String (CaptureNumber (m_session, i)) + " first" };
    if (n >= kMaxCaptures)
        return { false, "10 captures maximum" };
    return {};
}

juce::String CapturePageFlow::GetSummary() const
{
    const int n = (int) m_session.captures.size();
    const auto dot = ExpandPlaceholders (" \u00b7 ");
    auto summary = juce::String (n) + (n == 1 ? " capture" : " captures") + dot + juce::String (m_session.CountRecorded())
                 + " ready";
    if (n >= kMaxCaptures)
        summary += dot + "10 captures maximum";
    return summary;
}

// Flags each clashing row in `clashes`, which is resized to match `typed`, and returns one verdict
// for the tab. With "Fuzz", " fuzz " and "Clean" typed and a kept "clean" in the pack, all three
// flags are set and the result is kClashInTab.
CapturePageFlow::Clash CapturePageFlow::FindClashes (const juce::StringArray& typed, std::vector<bool>& clashes) const
{
    std::vector<juce::String> names;
    for (const auto& name : typed)
        names.push_back (name.trim().toLowerCase());
    juce::StringArray existing;
    for (const auto& entry : m_session.existing)
        if (! entry.removed)
            existing.add (entry.ShownName().trim().toLowerCase());

    Clash worst = kNoClash;
    clashes.assign (names.size(), false);
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (names[i].isEmpty())
            continue;
        bool clash = false;
        // Skipping j == i keeps a name from clashing with itself; the loop ends at the first
        // match.
        for (size_t j = 0; j < names.size() && ! clash; ++j)
            clash = j != i && names[j] == names[i];
        if (clash)
            worst = kClashInTab;
        else if (existing.contains (names[i]))
        {
            clash = true;
            // The worse clash has the lower enum value, so the two can't be merged by taking the
            // larger one.
            if (worst != kClashInTab)
                worst = kClashWithPack;
        }
        clashes[i] = clash;
    }
    return worst;
}

bool CapturePageFlow::Add()
{
    auto& captures = m_session.captures;
    if ((int) captures.size() >= kMaxCaptures)
        return false;
    SESSION::CAPTURE capture;
    if (! captures.empty())
        capture.CopyMetadata (captures.back());
    captures.push_back (std::move (capture));
    m_session.selectedRow = (int) captures.size() - 1;
    return true;
}

juce::String CapturePageFlow::GetDeleteQuestion (int row) const
{
    auto body = "Delete Capture " + juce::String (CaptureNumber (m_session, row));
    const auto name = m_session.CaptureName (row);
    if (name.isNotEmpty())
        body += " (" + EscapeMarkup (name) + ")";
    body += "?";
    if (IsRecorded (row))
        body += " Its recording will be lost.";
    return body;
}

void CapturePageFlow::Delete (int row, int& activeRow)
{
    auto& s = m_session;
    if (row < 0 || row >= (int) s.captures.size())
        return;
    // Must come before the erase, while the index still means the row being deleted.
    s.ClearFailedRow (row);
    s.captures.erase (s.captures.begin() + row);
    // Rows below the deleted one move up by one: with row 3 selected, deleting row 1 leaves it
    // selected as row 2. Deleting the selected row itself keeps the index, which then means the
    // next row.
    if (s.selectedRow > row)
        --s.selectedRow;
    // An active row of -1, meaning none, is below any valid row and stays as it is.
    if (activeRow > row)
        --activeRow;
    // Deleting the last row while it is selected would leave the index past the end. The inner
    // jmax keeps the upper limit at 0 for an empty list, so the selection is then 0 though no row
    // exists.
    s.selectedRow = juce::jlimit (0, juce::jmax ((int) s.captures.size() - 1, 0), s.selectedRow);
}

juce::String CapturePageFlow::GetRenameQuestion (int row, const juce::String& typed) const
{
    if (! IsRecorded (row))
        return {};
    return ExpandPlaceholders ("Capture ") + juce::String (CaptureNumber (m_session, row)) + ExpandPlaceholders (" is already recorded. Rename it to \u201c")
         + EscapeMarkup (typed)
         + ExpandPlaceholders ("\u201d? Make sure the name still describes how the gear was set when it was recorded.");
}

// The text is compared exactly as typed, without the trimming and lower-casing that FindClashes
// does. A row out of range is ignored.
void CapturePageFlow::Rename (int row, const juce::String& typed)
{
    if (row >= 0 && row < (int) m_session.captures.size())
        m_session.captures[(size_t) row].name = typed == m_session.AutoName (row) ? juce::String() : typed;
}

juce::String CapturePageFlow::GetToneTypeQuestion (int row, const juce::String& code) const
{
    if (! IsRecorded (row))
        return {};
    int count = 0;
    const auto* types = GetToneTypes (count);
    auto labelOf = [&] (const juce::String& c) {
        // Entry 0 of the table is skipped, and an unknown code gives an empty label, so both read
        // as "no Tone Type" in the question.
        for (int i = 1; i < count; ++i)
            if (c == types[i].code)
                return juce::String (types[i].label);
        return juce::String();
    };
    const auto oldLabel = labelOf (m_session.captures[(size_t) row].toneType);
    const auto newLabel = labelOf (code);
    return "Capture " + juce::String (CaptureNumber (m_session, row)) + " was recorded "
         + (oldLabel.isNotEmpty() ? "as " + oldLabel : juce::String ("with no Tone Type")) + ". "
         + (newLabel.isNotEmpty() ? "Change its Tone Type to " + newLabel + "?" : juce::String ("Clear its Tone Type?"))
         + " Make sure it matches how the gear was set when it was recorded.";
}

void CapturePageFlow::ClearMetadata (int row)
{
    if (row >= 0 && row < (int) m_session.captures.size())
        m_session.captures[(size_t) row].ClearMetadata();
}

bool CapturePageFlow::CopyFromRowAbove (int row)
{
    auto& captures = m_session.captures;
    if (row <= 0 || row >= (int) captures.size())
        return false;
    // CopyMetadata works on the whole set, so the row's own tone type is saved first and put back
    // after.
    const auto toneType = captures[(size_t) row].toneType;
    captures[(size_t) row].CopyMetadata (captures[(size_t) row - 1]);
    captures[(size_t) row].toneType = toneType;
    return true;
}
juce::String CapturePageFlow::MakeModelPrompt (bool make, bool model)
{
    return make && model ? "Enter Make and Model first"
         : make          ? "Enter Make first"
         : model         ? "Enter Model first"
                         : juce::String();
}

juce::String CapturePageFlow::IdleStatus (bool levelsOk, bool levelsUnchecked)
{
    // A passed test wins if both flags are set.
    return levelsOk ? "{#7fd07f:Ready to Capture}" : levelsUnchecked ? "Levels not checked" : "Test levels first";
}
} // namespace ncu
