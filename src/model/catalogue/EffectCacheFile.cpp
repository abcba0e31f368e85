#include "model/catalogue/EffectCacheFile.h"

#include "core/ByteReader.h"

namespace
{
    constexpr size_t kGroupHeaderSize = 8;

    size_t MinListSize (uint16_t version)
    {
        const size_t base = 2 + 4 + 4 * 4 + 4;
        return base + (version >= 2 ? 2 : 0) + (version >= 3 ? 4 : 0);
    }

    // A count of items of at least `itemSize` bytes each must fit in what is left.
    bool CountFits (int32_t count, size_t itemSize, const ByteReader& in)
    {
        return count >= 0 && (size_t) count <= in.GetRemaining() / itemSize;
    }

    EffectValueListPtr ReadList (ByteReader& in, uint16_t version)
    {
        uint16_t paramId = 0;
        PARAM_DEFINITION d;
        int32_t nameCount = 0;
        if (! in.ReadU16 (paramId) || ! in.ReadU32 (d.bits) || ! in.ReadFloat (d.lowLimit)
            || ! in.ReadFloat (d.highLimit) || ! in.ReadFloat (d.multiplier) || ! in.ReadFloat (d.resolution)
            || ! in.ReadI32 (nameCount) || ! CountFits (nameCount, 4, in))
            return nullptr;

        auto list = std::make_shared<EffectValueList> (paramId);
        for (int32_t i = 0; i < nameCount; ++i)
        {
            juce::String name;
            if (! in.ReadSizedUtf8 (name))
                return nullptr;
            list->AppendString (name);
        }

        if (version >= 2 && ! in.ReadU16 (d.flags))
            return nullptr;

        if (version >= 3)
        {
            int32_t numberCount = 0;
            if (! in.ReadI32 (numberCount) || ! CountFits (numberCount, 4, in))
                return nullptr;
            for (int32_t i = 0; i < numberCount; ++i)
            {
                int32_t number = 0;
                if (! in.ReadI32 (number))
                    return nullptr;
                list->AppendNumber (number);
            }
        }

        list->SetDefinition (d);
        list->SetModified (false);
        return list;
    }
}

EffectCacheFile::READ_RESULT EffectCacheFile::Decode (const void* data, size_t size, EFFECT_CACHE_CONTENT& out)
{
    out = {};
    ByteReader in (data, size);
    if (! in.ReadU32 (out.firmwareMajor) || ! in.ReadU32 (out.firmwareMinor) || ! in.ReadU16 (out.formatVersion))
        return READ_RESULT::BAD_HEADER;
    if (out.formatVersion == 0 || out.formatVersion > 4)
        return READ_RESULT::BAD_HEADER;
    if (out.formatVersion == 4 && ! in.ReadBytes (out.firmwareBuild, sizeof (out.firmwareBuild)))
        return READ_RESULT::BAD_HEADER;

    int32_t groupCount = 0;
    if (! in.ReadI32 (groupCount))
        return READ_RESULT::OK; // a header alone is an empty catalogue
    if (groupCount <= 0)
        return in.IsAtEnd() ? READ_RESULT::OK : READ_RESULT::BAD_BODY;
    if (! CountFits (groupCount, kGroupHeaderSize, in))
        return READ_RESULT::BAD_BODY;

    const auto listSize = MinListSize (out.formatVersion);
    for (int32_t g = 0; g < groupCount; ++g)
    {
        int32_t type = 0, listCount = 0;
        if (! in.ReadI32 (type) || ! in.ReadI32 (listCount))
            return READ_RESULT::BAD_BODY;

        auto group = std::make_shared<ValueListGroup> ((int) type);
        if (listCount > 0)
        {
            if (! CountFits (listCount, listSize, in))
                return READ_RESULT::BAD_BODY;
            group->GetLists().reserve ((size_t) listCount);
            for (int32_t l = 0; l < listCount; ++l)
            {
                auto list = ReadList (in, out.formatVersion);
                if (list == nullptr)
                    return READ_RESULT::BAD_BODY;
                group->GetLists().push_back (std::move (list));
            }
        }
        out.groups.push_back (std::move (group));
    }

    // Nothing follows the last group in a file this program wrote.
    return in.IsAtEnd() ? READ_RESULT::OK : READ_RESULT::BAD_BODY;
}

juce::MemoryBlock EffectCacheFile::Encode (uint32_t firmwareMajor, uint32_t firmwareMinor,
                                           const char (&firmwareBuild)[32],
                                           const std::vector<ValueListGroupPtr>& groups)
{
    juce::MemoryBlock block;
    juce::MemoryOutputStream out (block, false);
    ByteWriter::WriteU32 (out, firmwareMajor);
    ByteWriter::WriteU32 (out, firmwareMinor);
    ByteWriter::WriteU16 (out, kWrittenVersion);
    out.write (firmwareBuild, sizeof (firmwareBuild));
    ByteWriter::WriteI32 (out, (int32_t) groups.size());

    for (auto& group : groups)
    {
        ByteWriter::WriteI32 (out, group->GetEffectType());
        ByteWriter::WriteI32 (out, (int32_t) group->GetLists().size());
        for (auto& list : group->GetLists())
        {
            const auto d = list->GetDefinition();
            ByteWriter::WriteU16 (out, list->GetParamId());
            ByteWriter::WriteU32 (out, d.bits);
            ByteWriter::WriteFloat (out, d.lowLimit);
            ByteWriter::WriteFloat (out, d.highLimit);
            ByteWriter::WriteFloat (out, d.multiplier);
            ByteWriter::WriteFloat (out, d.resolution);
            const auto names = list->GetStrings();
            ByteWriter::WriteI32 (out, names.size());
            for (auto& name : names)
                ByteWriter::WriteSizedUtf8 (out, name);
            ByteWriter::WriteU16 (out, d.flags);
            const auto numbers = list->GetNumbers();
            ByteWriter::WriteI32 (out, numbers.size());
            for (auto n : numbers)
                ByteWriter::WriteI32 (out, n);
        }
    }
    out.flush();
    return block;
}

juce::String EffectCacheFile::GetFileName (uint8_t model, uint32_t major, uint32_t minor, bool withVersion)
{
    auto name = juce::String ("effectDefinitions") + juce::String::formatted ("_%.2x", (unsigned) model);
    if (withVersion && (major != 0 || minor != 0))
        name << juce::String::formatted ("_%dp%d", (int) major, (int) minor);
    return name + ".cache";
}
