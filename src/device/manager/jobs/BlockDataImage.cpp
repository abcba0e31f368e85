// A block's settings travel as its data image: a header, data messages and an end message.
#include "device/manager/jobs/BlockDataImage.h"

#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"

namespace
{
// Index of the function byte in the image's first message. An image of five bytes or fewer has
// none, so the size is tested before the byte is read.
constexpr int kImageFunctionOffset = 5;

void AppendMessage (juce::MemoryBlock& out, const juce::MidiMessage& m)
{
    out.append (m.getRawData(), (size_t) m.getRawDataSize());
}
} // namespace

// The header is read, rebuilt with the same model and value count but the new block, and written
// over the old one. The data and end messages stay as they are. Every check comes before the one
// write, so a false return leaves the image unchanged.
bool RetargetBlockData (int blockId, juce::MemoryBlock& image)
{
    const auto* bytes = static_cast<const uint8_t*> (image.getData());
    if (image.getSize() <= (size_t) kImageFunctionOffset || bytes[kImageFunctionOffset] != FUNC_BLOCK_DATA_HEADER)
        return false;
    size_t end = 0;
    // Stops on the end byte of the first message, so that message is end + 1 bytes long.
    while (end < image.getSize() && bytes[end] != kSysExEnd)
        ++end;
    if (end >= image.getSize())
        return false;
    const auto header = MakeSysExMessage (bytes, end + 1);
    BLOCK_DATA read;
    uint8_t model = 0;
    if (! ReadBlockDataHeader (header, read) || ! ParseSysExHeaderModel (header, model))
        return false;
    juce::MidiMessage rebuilt;
    // The new header goes in place, so its length must match: a longer one would run into the
    // first data message, a shorter one would leave old bytes behind.
    if (! BuildBlockDataHeader (rebuilt, model, blockId, read.count) || (size_t) rebuilt.getRawDataSize() != end + 1)
        return false;
    image.copyFrom (rebuilt.getRawData(), 0, (size_t) rebuilt.getRawDataSize());
    return true;
}

void BuildBlockDataImage (uint8_t model, int blockId, const std::vector<int32_t>& values, juce::MemoryBlock& out)
{
    juce::MidiMessage m;
    if (BuildBlockDataHeader (m, model, blockId, (int) values.size()))
        AppendMessage (out, m);
    // Older models take fewer values per data message.
    const size_t room = model >= 16 ? (size_t) kBlockChunkValues : (size_t) kBlockChunkValuesLegacy;
    // The last message takes what is left: were room 4, 10 values would go out as 4, 4 and 2. With
    // no values there is no data message.
    for (size_t i = 0; i < values.size(); i += room)
    {
        const int n = (int) juce::jmin (room, values.size() - i);
        if (BuildBlockDataChunk (m, model, values.data() + i, n, n))
            AppendMessage (out, m);
    }
    if (BuildBlockDataEnd (m, model))
        AppendMessage (out, m);
}
