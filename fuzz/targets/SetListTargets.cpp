#include "fuzz/targets/FuzzTargets.h"

#include "tools/setlists/flows/SongSetListFiles.h"

namespace
{
DEVICE_INFO InfoOf (const SONG_FILE_DEVICE& device)
{
    DEVICE_INFO info;
    info.model = (uint8_t) device.deviceId;
    info.major = (uint32_t) device.deviceMajor;
    info.minor = (uint32_t) device.deviceMinor;
    return info;
}

// What a reader accepts, its writer writes and it reads back unchanged (names and
// numbers as the file had them).
template <typename RECORD>
void FuzzRecordsFile (const uint8_t* data, size_t size,
                      juce::Result (*read) (const void*, size_t, std::vector<RECORD>&, SONG_FILE_DEVICE&),
                      juce::String (*write) (const DEVICE_INFO&, const std::vector<RECORD>&))
{
    std::vector<RECORD> records;
    SONG_FILE_DEVICE device;
    if (read (data, size, records, device).failed())
    {
        FUZZ_CHECK (records.empty());
        return;
    }
    FUZZ_CHECK (! records.empty());
    if (device.deviceId < 0 || device.deviceId > 255 || device.deviceMajor < 0 || device.deviceMinor < 0)
        return; // the writer takes a device record, which holds no such numbers
    const auto text = write (InfoOf (device), records).toStdString();
    std::vector<RECORD> again;
    SONG_FILE_DEVICE againDevice;
    FUZZ_CHECK (read (text.data(), text.size(), again, againDevice).wasOk());
    FUZZ_CHECK (again == records);
    FUZZ_CHECK (againDevice == device);
}
} // namespace

void FuzzSongsFile (const uint8_t* data, size_t size)
{
    FuzzRecordsFile<SONG> (data, size, ReadSongsData, WriteSongsText);
}

void FuzzSetlistFile (const uint8_t* data, size_t size)
{
    FuzzRecordsFile<SETLIST> (data, size, ReadSetlistsData, WriteSetlistsText);
}
