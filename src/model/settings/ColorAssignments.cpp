/*
 * Holds one group of colour marks per kind of list, passes lookups and changes to the right group,
 * and stores them all in one block. Each group's bytes follow their length and end in their own
 * check byte; a last check byte covers the whole block. Read stops at the first fault, while
 * ReadSalvaging uses the inner lengths and check bytes to keep the groups that are still intact.
 */
#include "model/settings/ColorAssignments.h"

#include "core/ByteReader.h"
#include "device/link/SysExUtils.h"

#include <unordered_set>

namespace
{
    constexpr size_t kHeaderSize = 6; // uint16 version, int32 group count
}

ColorAssignmentGroup* ColorAssignments::FindGroup (int32_t kind) const
{
    for (auto* group : m_groups)
        if (group->GetKindId() == kind)
            return group;
    return nullptr;
}

int32_t ColorAssignments::GetColor (int32_t kind, const juce::String& name) const
{
    const auto* group = FindGroup (kind);
    return group != nullptr ? group->GetColor (name) : 0;
}

void ColorAssignments::SetColor (int32_t kind, const juce::String& name, int32_t colour)
{
    // An empty name, and "EMPTY" in kind 11, are ignored whatever the colour.
    if (name.isEmpty() || (kind == 11 && name == "EMPTY"))
        return;

    auto* group = FindGroup (kind);
    if (group == nullptr)
        group = m_groups.add (new ColorAssignmentGroup (kind));
    group->SetColor (colour, name);
}

bool ColorAssignments::ReplaceColor (int32_t kind, int32_t oldColour, int32_t newColour)
{
    auto* group = FindGroup (kind);
    if (group == nullptr)
        return false;
    auto* entry = group->FindColorEntry (oldColour);
    if (entry == nullptr)
        return false;
    // The names stay in their entry, so all of them take the new colour at once.
    entry->colour = newColour;
    return true;
}

bool ColorAssignments::Write (juce::MemoryBlock& block) const
{
    juce::MemoryOutputStream out (block, true);
    ByteWriter::WriteU16 (out, (uint16_t) m_version);
    ByteWriter::WriteI32 (out, m_groups.size());
    for (auto* group : m_groups)
    {
        juce::MemoryBlock groupBlock;
        group->Write (groupBlock);
        // The length lets a reader step over a group whose content it cannot use.
        ByteWriter::WriteI32 (out, (int32_t) groupBlock.getSize());
        out.write (groupBlock.getData(), groupBlock.getSize());
    }
    // Trims the block to the bytes written, so that the sum below covers no spare space.
    out.flush();
    out.writeByte ((char) ComputeSysExChecksum (static_cast<const uint8_t*> (block.getData()), (int) block.getSize()));
    return true;
}

bool ColorAssignments::Read (const juce::MemoryBlock& block)
{
    m_groups.clear();

    const auto size = block.getSize();
    const auto* bytes = static_cast<const uint8_t*> (block.getData());
    if (size == 0 || ComputeSysExChecksum (bytes, (int) size - 1) != bytes[size - 1])
        return false;

    ByteReader in (bytes, size - 1);
    uint16_t version = 0;
    int32_t groupCount = 0;
    if (! in.ReadU16 (version) || ! in.ReadI32 (groupCount))
        return false;
    m_version = version;

    for (int32_t g = 0; g < groupCount; ++g)
    {
        int32_t byteCount = 0;
        if (! in.ReadI32 (byteCount) || byteCount < 0 || (size_t) byteCount > in.GetRemaining())
            return false;

        // Kind 0 is a placeholder that the group's Read replaces. The group is added before it is
        // read, so after a failure it stays in the list with whatever it took in.
        auto* group = m_groups.add (new ColorAssignmentGroup (0));
        const bool ok = group->Read (bytes + in.GetPosition(), (size_t) byteCount);
        in.Skip ((size_t) byteCount);
        if (! ok)
            return false;
    }
    return true;
}

int ColorAssignments::ReadSalvaging (const juce::MemoryBlock& block)
{
    m_groups.clear();

    const auto size = block.getSize();
    const auto* bytes = static_cast<const uint8_t*> (block.getData());
    // The smallest usable block is 7 bytes: the 6-byte header and the check byte. That last byte
    // is left out of the reader and not compared, since a damaged file would fail it.
    if (size < kHeaderSize + 1)
        return 0;

    ByteReader in (bytes, size - 1);
    uint16_t version = 0;
    int32_t groupCount = 0;
    // Read only to move past the header; the size test above guarantees the bytes are there.
    in.ReadU16 (version);
    in.ReadI32 (groupCount);
    m_version = 1; // the version field may be the damaged byte; 1 is the only one written

    // The group count may be the damaged byte, so walk the group blocks themselves.
    int kept = 0;
    int32_t byteCount = 0;
    std::unordered_set<int32_t> kinds;
    // Every turn consumes at least the 4 length bytes, so the walk ends even when lengths are 0. A
    // length that does not fit ends it too.
    while (in.ReadI32 (byteCount) && byteCount >= 0 && (size_t) byteCount <= in.GetRemaining())
    {
        auto group = std::make_unique<ColorAssignmentGroup> (0);
        // The kind is recorded only after a successful read, so a damaged group does not block a
        // later intact one of its kind. Of several intact groups of one kind the first is kept.
        if (group->Read (bytes + in.GetPosition(), (size_t) byteCount) && kinds.insert (group->GetKindId()).second)
        {
            m_groups.add (group.release());
            ++kept;
        }
        // Dropped groups are skipped as well, which brings the reader to the next length.
        in.Skip ((size_t) byteCount);
    }
    return kept;
}
