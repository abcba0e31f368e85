/*
 * Keeps the names of one kind of list grouped by colour and turns them into a block of bytes with
 * its own check byte, and back. SetColor keeps a name in one entry by removing it before adding
 * it. Read first gathers colour and name pairs, then Apply builds the entries from them with the
 * same outcome as setting them in turn.
 */
#include "model/settings/ColorAssignmentGroup.h"

#include "core/ByteReader.h"
#include "device/link/SysExUtils.h"

#include <unordered_map>

void ColorAssignmentGroup::SetColor (int32_t colour, const juce::String& name)
{
    if (colour == 0)
    {
        RemoveName (name);
        return;
    }

    auto* entry = FindColorEntry (colour);
    if (entry == nullptr)
    {
        entry = m_entries.add (new COLOR_ENTRY());
        entry->colour = colour;
    }

    // RemoveName deletes names but no entries, so the pointer found above stays valid. Setting a
    // name's present colour again moves it to the end: A, B becomes B, A.
    RemoveName (name);
    entry->names.addIfNotAlreadyThere (name);
}

int32_t ColorAssignmentGroup::GetColor (const juce::String& name) const
{
    for (auto* entry : m_entries)
        if (entry->names.contains (name))
            return entry->colour;
    return 0;
}

bool ColorAssignmentGroup::RemoveName (const juce::String& name)
{
    for (auto* entry : m_entries)
    {
        const int index = entry->names.indexOf (name);
        if (index >= 0)
        {
            // Stopping at the first hit is enough, since a name stands in at most one entry.
            entry->names.remove (index);
            return true;
        }
    }
    return false;
}

COLOR_ENTRY* ColorAssignmentGroup::FindColorEntry (int32_t colour)
{
    for (auto* entry : m_entries)
        if (entry->colour == colour)
            return entry;
    return nullptr;
}

bool ColorAssignmentGroup::Write (juce::MemoryBlock& block) const
{
    juce::MemoryOutputStream out (block, true);
    ByteWriter::WriteI32 (out, m_kind);
    ByteWriter::WriteI32 (out, m_entries.size());
    for (auto* entry : m_entries)
    {
        ByteWriter::WriteI32 (out, entry->colour);
        ByteWriter::WriteI32 (out, entry->names.size());
        for (auto& name : entry->names)
            ByteWriter::WriteSizedUtf8 (out, name);
    }
    // The stream may have allocated more than it wrote; flush trims the block to the written size,
    // which the check byte relies on. The sum covers everything in the block, so ColorAssignments
    // passes a fresh one for each group.
    out.flush();
    out.writeByte ((char) ComputeSysExChecksum (static_cast<const uint8_t*> (block.getData()), (int) block.getSize()));
    return true;
}

bool ColorAssignmentGroup::Read (const void* data, size_t size)
{
    m_entries.clear();
    if (data == nullptr || size == 0)
        return false;

    const auto* bytes = static_cast<const uint8_t*> (data);
    if (ComputeSysExChecksum (bytes, (int) size - 1) != bytes[size - 1])
        return false;

    ByteReader in (bytes, size - 1);
    int32_t kind = 0, entryCount = 0;
    if (! in.ReadI32 (kind) || ! in.ReadI32 (entryCount) || entryCount < 0)
        return false;
    m_kind = kind;

    // The counts come from the data and reserve no memory. An entry without names yields no
    // assignment and so is not restored.
    std::vector<Assignment> read;
    bool ok = true;
    for (int32_t e = 0; e < entryCount && ok; ++e)
    {
        int32_t colour = 0, nameCount = 0;
        ok = in.ReadI32 (colour) && in.ReadI32 (nameCount) && nameCount >= 0;
        for (int32_t n = 0; n < nameCount && ok; ++n)
        {
            juce::String name;
            ok = in.ReadSizedUtf8 (name);
            if (ok)
                read.push_back ({ colour, name });
        }
    }
    Apply (read);
    return ok;
}

// Expects m_entries to be empty, as Read leaves it: the colour map starts empty and would not find
// existing entries.
void ColorAssignmentGroup::Apply (const std::vector<Assignment>& assignments)
{
    // The file may name anything any number of times, so the outcome of SetColor on
    // each assignment in turn is built in one pass rather than by SetColor itself,
    // which searches every entry (issue 47: 60,000 entries took over 20 s). A name
    // ends in the entry of its last assignment, after the names whose last
    // assignment came before; an entry appears where its colour first does.
    std::unordered_map<juce::String, size_t> last;
    // Later indexes overwrite earlier ones. For (1, A), (2, B), (1, B), (2, A) the last index of A
    // is 3 and of B is 2, so colour 1 ends with B and colour 2 with A.
    for (size_t i = 0; i < assignments.size(); ++i)
        last[assignments[i].name] = i;

    std::unordered_map<int32_t, COLOR_ENTRY*> entryOfColour;
    for (size_t i = 0; i < assignments.size(); ++i)
    {
        const auto& a = assignments[i];
        // A name whose last assignment has colour 0 is added nowhere, as its earlier assignments
        // fail the index test below.
        if (a.colour == 0)
            continue;
        auto& entry = entryOfColour[a.colour];
        if (entry == nullptr)
        {
            entry = m_entries.add (new COLOR_ENTRY());
            entry->colour = a.colour;
        }
        if (last[a.name] == i)
            entry->names.add (a.name);
    }
}
