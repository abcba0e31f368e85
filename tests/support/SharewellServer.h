#pragma once

#include "content/CabData.h"
#include "content/CabDump.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "exchange/flows/SharewellWire.h"
#include "support/LoopbackHttpServer.h"

#include <map>
#include <string>

/** What the exchange's service serves in tests: result pages, a preset file the emulator
    can take and a cab dump. */
namespace sharewell_server
{
/** The reply for `count` results numbered from `first` (1-based) of `total`. */
inline std::string Results (const std::string& kind, int count, int total = -1, int first = 1)
{
    std::string json = "{\"totalResults\": " + std::to_string (total < 0 ? count : total) + ", \"totalPages\": 1, \"results\": [";
    for (int i = 0; i < count; ++i)
    {
        const auto n = std::to_string (first + i);
        json += std::string (i > 0 ? "," : "") + "{\"id\": " + n + ", \"name\": \"" + kind + " " + n
                + "\", \"author\": \"Ann\", \"filename\": \"" + kind + " " + n + ".syx\", \"downloads\": "
                + std::to_string (10 * i) + "}";
    }
    return json + "]}";
}

/** The page a search asks for out of `total` results, as the service cuts it. */
inline LoopbackHttpServer::Reply PageOf (const LoopbackHttpServer::Request& request, int total)
{
    const int perPage = juce::String (request.FormField ("itemsPerPage")).getIntValue();
    const int page = std::max (1, juce::String (request.FormField ("pageNumber")).getIntValue());
    const int first = perPage == 0 ? 0 : (page - 1) * perPage;
    const int count = perPage == 0 ? total : std::max (0, std::min (perPage, total - first));
    return LoopbackHttpServer::Reply::Json (200, Results (request.FormField ("searchType"), count, total, first + 1));
}

inline std::string PresetFile()
{
    juce::MemoryBlock dump;
    EncodeVort3EmulatorPresetDump (GenerateVort3EmulatorPreset (16, 3), 16, 127, 127, dump);
    return std::string ((const char*) dump.getData(), dump.getSize());
}

/** A standard cab block and its dump. */
inline juce::MemoryBlock CabBlock()
{
    juce::MemoryBlock block ((size_t) 2048 * 4, true);
    auto* words = static_cast<uint32_t*> (block.getData());
    for (int i = kCabHeaderWords; i < 2048; ++i)
        words[i] = (uint32_t) i * 2654435761u;
    PackCabName (block, "Served Cab");
    static_cast<uint8_t*> (block.getData())[31] = kCabTypeStandard;
    return block;
}

inline std::string CabFile()
{
    juce::MemoryBlock dump;
    EncodeCabDump (CabBlock(), 0x10, 2, 5, dump);
    return std::string ((const char*) dump.getData(), dump.getSize());
}

inline LoopbackHttpServer::Reply File (const std::string& bytes)
{
    LoopbackHttpServer::Reply reply;
    reply.headers = { { "Content-Type", "application/octet-stream" } };
    reply.body = bytes;
    return reply;
}
} // namespace sharewell_server
