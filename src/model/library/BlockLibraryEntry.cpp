#include "model/library/BlockLibraryEntry.h"

#include "core/SafeFileWrite.h"
#include "core/Utf8Text.h"

#include "model/library/LibraryAlert.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/SysExUtils.h"


namespace
{
constexpr size_t kLegacyRecordSize = 68;
constexpr juce::int64 kMaxBlockFileBytes = 16 * 1024 * 1024;

/** Reads little-endian fields of a block file without ever passing `limit`
    (the checksum byte's offset, or the file's end for the version-1 records). */
class FieldReader
{
public:
    FieldReader (const uint8_t* bytes, size_t limit, size_t pos) : m_bytes (bytes), m_limit (limit), m_pos (pos) {}

    size_t Position() const { return m_pos; }
    size_t Remaining() const { return m_pos <= m_limit ? m_limit - m_pos : 0; }

    bool Skip (size_t n)
    {
        if (n > Remaining())
            return false;
        m_pos += n;
        return true;
    }

    bool UInt16 (uint16_t& v)
    {
        if (Remaining() < 2)
            return false;
        v = (uint16_t) (m_bytes[m_pos] | (m_bytes[m_pos + 1] << 8));
        m_pos += 2;
        return true;
    }

    bool Int32 (int32_t& v)
    {
        if (Remaining() < 4)
            return false;
        v = (int32_t) ((uint32_t) m_bytes[m_pos] | ((uint32_t) m_bytes[m_pos + 1] << 8)
                       | ((uint32_t) m_bytes[m_pos + 2] << 16) | ((uint32_t) m_bytes[m_pos + 3] << 24));
        m_pos += 4;
        return true;
    }

    bool Bytes (size_t n, juce::MemoryBlock& out)
    {
        if (n > Remaining())
            return false;
        out.replaceAll (m_bytes + m_pos, n);
        m_pos += n;
        return true;
    }

    /** A byte count followed by that many bytes; a negative count is invalid. */
    bool CountedBytes (juce::MemoryBlock& out)
    {
        int32_t n = 0;
        return Int32 (n) && n >= 0 && Bytes ((size_t) n, out);
    }

    bool Text (juce::String& out)
    {
        int32_t n = 0;
        if (! Int32 (n) || n < 0 || (size_t) n > Remaining())
            return false;
        if (! DecodeUtf8 (m_bytes + m_pos, (size_t) n, out))
            return false;
        m_pos += (size_t) n;
        return true;
    }

private:
    const uint8_t* m_bytes;
    size_t m_limit;
    size_t m_pos;
};

void WriteText (juce::MemoryOutputStream& out, const juce::String& text)
{
    const auto n = text.getNumBytesAsUTF8();
    out.writeInt ((int) n);
    out.write (text.toRawUTF8(), n);
}

void WriteCounted (juce::MemoryOutputStream& out, const juce::MemoryBlock& block)
{
    out.writeInt ((int) block.getSize());
    out.write (block.getData(), block.getSize());
}
} // namespace

BlockLibraryEntry::BlockLibraryEntry() = default;

BlockLibraryEntry::BlockLibraryEntry (int32_t effectType) : m_effectType (effectType) {}

BlockLibraryEntry& BlockLibraryEntry::operator= (const BlockLibraryEntry& other)
{
    if (this != &other)
    {
        m_modelId = other.m_modelId;
        m_firmwareMajor = other.m_firmwareMajor;
        m_firmwareMinor = other.m_firmwareMinor;
        m_uuid = other.m_uuid;
        m_entryId = other.m_entryId;
        m_timestampFlag = other.m_timestampFlag;
        m_filePath = other.m_filePath;
        m_effectType = other.m_effectType;
        m_sourceEffectId = other.m_sourceEffectId;
        m_integerList = other.m_integerList;
        m_perChannel = other.m_perChannel;
        m_channel = other.m_channel;
        m_name = other.m_name;
        m_extraText = other.m_extraText;
        m_presetName = other.m_presetName;
        m_dataBlocks = other.m_dataBlocks;
        m_records = other.m_records;
        m_settingsNotCarried = other.m_settingsNotCarried;
        m_modifiersNotCarried = other.m_modifiersNotCarried;
    }
    m_modified = true;
    return *this;
}

void BlockLibraryEntry::SetDeviceVersion (uint16_t modelId, uint8_t major, uint8_t minor)
{
    m_modelId = modelId;
    m_firmwareMajor = major;
    m_firmwareMinor = minor;
    m_modified = true;
}

void BlockLibraryEntry::GetDeviceVersion (uint16_t& modelId, uint8_t& major, uint8_t& minor) const
{
    modelId = m_modelId;
    major = m_firmwareMajor;
    minor = m_firmwareMinor;
}

void BlockLibraryEntry::SetChannelState (bool perChannel, int32_t channel)
{
    m_perChannel = perChannel;
    m_channel = channel;
    m_modified = true;
}

bool BlockLibraryEntry::GetChannelState (int32_t& channel) const
{
    channel = m_channel;
    return m_perChannel;
}

void BlockLibraryEntry::SetName (const juce::String& name)
{
    m_name = name;
    m_modified = true;
}

void BlockLibraryEntry::SetBlockData (const juce::MemoryBlock& data, bool mark)
{
    m_dataBlocks.clear();
    m_dataBlocks.push_back (data);
    if (mark)
        m_modified = true;
}

void BlockLibraryEntry::AddBlockData (const juce::MemoryBlock& data, bool mark)
{
    m_dataBlocks.push_back (data);
    if (mark)
        m_modified = true;
}

bool BlockLibraryEntry::GetBlockData (juce::MemoryBlock& out) const
{
    return GetBlockDataAt (0, out);
}

bool BlockLibraryEntry::GetBlockDataAt (int index, juce::MemoryBlock& out) const
{
    if (index < 0 || index >= (int) m_dataBlocks.size() || m_dataBlocks[(size_t) index].isEmpty())
        return false;
    out = m_dataBlocks[(size_t) index];
    return true;
}

void BlockLibraryEntry::ClearBlockData (bool mark)
{
    m_dataBlocks.clear();
    if (mark)
        m_modified = true;
}

void BlockLibraryEntry::AddRecord (uint16_t id, const juce::MemoryBlock& data)
{
    AddRecordOfKind (0, id, data);
}

void BlockLibraryEntry::AddRecordOfKind (uint16_t kind, uint16_t id, const juce::MemoryBlock& data)
{
    m_records.push_back ({ kind, id, data });
}

const LIBRARY_DATA_RECORD* BlockLibraryEntry::GetRecord (int index) const
{
    return index >= 0 && index < (int) m_records.size() ? &m_records[(size_t) index] : nullptr;
}

LIBRARY_DATA_RECORD* BlockLibraryEntry::GetRecord (int index)
{
    return index >= 0 && index < (int) m_records.size() ? &m_records[(size_t) index] : nullptr;
}

void BlockLibraryEntry::CopyDataFrom (const BlockLibraryEntry& other)
{
    if (this == &other)
        return;
    m_dataBlocks = other.m_dataBlocks;
    m_records.clear();
    for (const auto& r : other.m_records)
        m_records.push_back ({ 0, r.id, r.data });
}

bool BlockLibraryEntry::UsesVersion1 (uint16_t modelId)
{
    return modelId <= 10 && ((0x5E8u >> modelId) & 1u) != 0;
}

bool BlockLibraryEntry::GetLegacyRecord (int index, uint8_t (&out)[68]) const
{
    const auto* r = GetRecord (index);
    if (! UsesVersion1 (m_modelId) || r == nullptr || r->data.getSize() != kLegacyRecordSize)
        return false;
    std::memcpy (out, r->data.getData(), kLegacyRecordSize);
    return true;
}

void BlockLibraryEntry::AddLegacyRecords (const std::vector<juce::MemoryBlock>& records)
{
    for (const auto& r : records)
        m_records.push_back ({ 0, 0xFFFF, r });
}

int BlockLibraryEntry::ParseFile (const juce::MemoryBlock& image)
{
    if (image.getData() == nullptr || image.getSize() == 0)
        return BLR_INVALID_FORMAT;

    const auto* bytes = static_cast<const uint8_t*> (image.getData());
    const auto length = image.getSize();
    if (ComputeSysExChecksum (bytes, (int) (length - 1)) != bytes[length - 1])
        return BLR_BAD_CHECKSUM;
    if (length <= 2)
        return BLR_INCOMPATIBLE_VERSION;

    const int version = bytes[0] | (bytes[1] << 8);
    switch (version)
    {
        case 1: return ReadV1 (bytes, length, 2);
        case 2: return ReadV2 (bytes, length, 2);
        case 3: return ReadV3 (bytes, length, 2);
        case 4: return ReadV4 (bytes, length, 2);
        case 5: return ReadV5 (bytes, length, 2);
        default: return BLR_INCOMPATIBLE_VERSION;
    }
}

int BlockLibraryEntry::LoadFromFile (const juce::String& path)
{
    const juce::File file (path);
    if (! file.existsAsFile())
        return BLR_INVALID_FORMAT;

    m_filePath = path;
    juce::FileInputStream in (file);
    if (! in.openedOk())
        return BLR_UNABLE_TO_OPEN;
    // A block file holds one block's messages, a few kilobytes; far larger is not one.
    if (in.getTotalLength() > kMaxBlockFileBytes)
        return BLR_INVALID_FORMAT;

    juce::MemoryBlock image;
    in.readIntoMemoryBlock (image);
    return ParseFile (image);
}

int BlockLibraryEntry::ReadHead (const uint8_t* bytes, size_t length, size_t& pos)
{
    FieldReader r (bytes, length - 1, pos);
    uint16_t model = 0;
    juce::MemoryBlock uuid;
    int32_t type = 0;
    if (! r.UInt16 (model) || r.Remaining() < 2)
        return BLR_INVALID_FORMAT;
    m_modelId = model;
    m_firmwareMajor = bytes[r.Position()];
    m_firmwareMinor = bytes[r.Position() + 1];
    r.Skip (2);
    if (! r.Bytes (16, uuid) || ! r.Int32 (type))
        return BLR_INVALID_FORMAT;
    m_uuid = juce::Uuid (static_cast<const juce::uint8*> (uuid.getData()));
    m_effectType = type;
    pos = r.Position();
    return BLR_OKAY;
}

int BlockLibraryEntry::ReadTail (const uint8_t* bytes, size_t length, size_t start, int version)
{
    if (bytes == nullptr || length < 2 || start >= length)
        return BLR_INVALID_FORMAT;

    m_dataBlocks.clear();
    m_records.clear();
    m_integerList.clear();

    size_t pos = start;
    if (ReadHead (bytes, length, pos) != BLR_OKAY)
        return BLR_INVALID_FORMAT;

    const size_t checksumAt = length - 1;
    FieldReader r (bytes, checksumAt, pos);
    int32_t value = 0;

    if (version <= 2)
    {
        if (! r.Int32 (value))
            return BLR_INVALID_FORMAT;
    }
    else
    {
        int32_t channel = 0;
        if (! r.Int32 (value) || ! r.Int32 (channel))
            return BLR_INVALID_FORMAT;
        m_perChannel = value != 0;
        m_channel = channel;
    }

    if (! r.Text (m_name) || ! r.Text (m_extraText))
        return BLR_INVALID_FORMAT;

    if (version <= 3)
    {
        juce::MemoryBlock block;
        if (! r.CountedBytes (block))
            return BLR_INVALID_FORMAT;
        m_dataBlocks.push_back (std::move (block));
    }
    else
    {
        int32_t count = 0;
        if (! r.Int32 (count) || count < 0)
            return BLR_INVALID_FORMAT;
        for (int32_t i = 0; i < count; ++i)
        {
            juce::MemoryBlock block;
            if (! r.CountedBytes (block))
                return BLR_INVALID_FORMAT;
            m_dataBlocks.push_back (std::move (block));
        }
    }

    if (version == 1)
    {
        if (r.Remaining() == 0)
            return BLR_OKAY; // the record count may be missing
        int32_t count = 0;
        if (! r.Int32 (count) || count < 0)
            return BLR_INVALID_FORMAT;
        // These records alone may run up to the very end of the file.
        FieldReader records (bytes, length, r.Position());
        if ((size_t) count > records.Remaining() / kLegacyRecordSize)
            return BLR_INVALID_FORMAT;
        for (int32_t i = 0; i < count; ++i)
        {
            juce::MemoryBlock data;
            records.Bytes (kLegacyRecordSize, data);
            m_records.push_back ({ 0, 0xFFFF, std::move (data) });
        }
        return BLR_OKAY;
    }

    int32_t count = 0;
    if (! r.Int32 (count) || count < 0)
        return BLR_INVALID_FORMAT;
    for (int32_t i = 0; i < count; ++i)
    {
        uint16_t kind = 0, id = 0;
        if (version >= 4 && ! r.UInt16 (kind))
            return BLR_INVALID_FORMAT;
        juce::MemoryBlock data;
        if (! r.UInt16 (id) || ! r.CountedBytes (data))
            return BLR_INVALID_FORMAT;
        m_records.push_back ({ kind, id, std::move (data) });
    }

    if (version == 5)
    {
        if (! r.Int32 (count) || count < 0 || (size_t) count > r.Remaining() / 4)
            return BLR_INVALID_FORMAT;
        for (int32_t i = 0; i < count; ++i)
        {
            r.Int32 (value);
            m_integerList.push_back (value);
        }
    }

    return r.Remaining() == 0 ? BLR_OKAY : BLR_INVALID_FORMAT;
}

int BlockLibraryEntry::ReadV1 (const uint8_t* bytes, size_t length, size_t start) { return ReadTail (bytes, length, start, 1); }
int BlockLibraryEntry::ReadV2 (const uint8_t* bytes, size_t length, size_t start) { return ReadTail (bytes, length, start, 2); }
int BlockLibraryEntry::ReadV3 (const uint8_t* bytes, size_t length, size_t start) { return ReadTail (bytes, length, start, 3); }
int BlockLibraryEntry::ReadV4 (const uint8_t* bytes, size_t length, size_t start) { return ReadTail (bytes, length, start, 4); }
int BlockLibraryEntry::ReadV5 (const uint8_t* bytes, size_t length, size_t start) { return ReadTail (bytes, length, start, 5); }

juce::MemoryBlock BlockLibraryEntry::BuildFileImage (int version) const
{
    juce::MemoryOutputStream out;
    out.writeShort ((short) version);
    out.writeShort ((short) m_modelId);
    out.writeByte ((char) m_firmwareMajor);
    out.writeByte ((char) m_firmwareMinor);
    out.write (m_uuid.getRawData(), 16);
    out.writeInt (m_effectType);

    if (version == 1)
    {
        out.writeInt (0);
        WriteText (out, m_name);
        WriteText (out, m_extraText);
        if (m_dataBlocks.empty())
            out.writeInt (0);
        else
            WriteCounted (out, m_dataBlocks.front());
        out.writeInt ((int) m_records.size());
        for (const auto& rec : m_records)
        {
            // The format has room for exactly 68 bytes per record: shorter ones are
            // padded with zeros, longer ones cut.
            uint8_t fixed[kLegacyRecordSize] = {};
            // An empty record has no data pointer, which memcpy may not be given even for 0 bytes.
            if (! rec.data.isEmpty())
                std::memcpy (fixed, rec.data.getData(), juce::jmin (rec.data.getSize(), kLegacyRecordSize));
            out.write (fixed, kLegacyRecordSize);
        }
    }
    else
    {
        out.writeInt (m_perChannel ? 1 : 0);
        out.writeInt (m_channel);
        WriteText (out, m_name);
        WriteText (out, m_extraText);
        out.writeInt ((int) m_dataBlocks.size());
        for (const auto& block : m_dataBlocks)
            WriteCounted (out, block);
        out.writeInt ((int) m_records.size());
        for (const auto& rec : m_records)
        {
            out.writeShort ((short) rec.kind);
            out.writeShort ((short) rec.id);
            WriteCounted (out, rec.data);
        }
        out.writeInt ((int) m_integerList.size());
        for (auto v : m_integerList)
            out.writeInt (v);
    }

    juce::MemoryBlock image (out.getData(), out.getDataSize());
    const uint8_t check = ComputeSysExChecksum (static_cast<const uint8_t*> (image.getData()), (int) (image.getSize()));
    image.append (&check, 1);
    return image;
}

bool BlockLibraryEntry::WriteImage (const juce::String& path, const juce::MemoryBlock& image)
{
    // Written beside the target and renamed over it, so a failed write never costs
    // the block its old file.
    const auto written = ReplaceFileSafely (juce::File (path), image);
    if (written.failed())
    {
        ShowLibraryAlert ("Library Write", written.getErrorMessage());
        return false;
    }
    m_filePath = path;
    return true;
}

bool BlockLibraryEntry::WriteV1 (const juce::String& path) { return WriteImage (path, BuildFileImage (1)); }
bool BlockLibraryEntry::WriteV5 (const juce::String& path) { return WriteImage (path, BuildFileImage (5)); }

bool BlockLibraryEntry::WriteFile (const juce::String& path)
{
    return UsesVersion1 (m_modelId) ? WriteV1 (path) : WriteV5 (path);
}

void BlockLibraryEntry::GetResultText (int code, juce::String& text) const
{
    switch (code)
    {
        case 0: text = "Okay"; break;
        case 1: text = "Unable to open file"; break;
        case 2: text = "Invalid file format"; break;
        case 3: text = "Incompatible file version"; break;
        case 4: text = "Not a valid block file (bad checksum)"; break;
        case 5: text = "Invalid effect type Id"; break;
        case 6: text = "Invalid XY state value"; break;
        case 7: text = "The block's device Id did not match the connected device's Id."; break;
        case 8:
        {
            DEVICE_INFO info;
            info.major = m_firmwareMajor;
            info.minor = m_firmwareMinor;
            info.version = (float) (m_firmwareMajor + m_firmwareMinor / 100.0);
            info.model = (uint8_t) m_modelId;
            juce::String name, version;
            FormatFirmwareVersion (info, name, version);
            text = "The block was saved using " + name + " firmware version " + version
                   + " and is not compatible with the connected device's firmware.";
            break;
        }
        case 9: text = "Effect type is incompatible with the connected device."; break;
        default: text = juce::String::formatted ("Unknown error (0x%x)", code); break;
    }
}
