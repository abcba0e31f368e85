// The preset exchange's search replies. Registered in Targets.inc as
//   RW_FUZZ_TARGET (sharewell_reply, FuzzSharewellReply)
#include "fuzz/targets/FuzzTargets.h"

#include "core/Utf8Text.h"
#include "exchange/flows/SharewellWire.h"

void FuzzSharewellReply (const uint8_t* data, size_t size)
{
    juce::String text;
    DecodeUtf8 (data, size, text);
    for (const int perPage : { kSharewellDefaultItemsPerPage, kSharewellAllItems })
        for (const bool cab : { false, true })
        {
            const auto reply = ParseSharewellReply (text, perPage, cab);
            // One record per element of the array, and none without one.
            const auto* array = reply.results.getArray();
            FUZZ_CHECK (reply.records.size() == (array != nullptr ? (size_t) array->size() : 0u));
            for (const auto& record : reply.records)
            {
                // Whatever name the service gives, the download stays one segment under its folder.
                const auto path = SharewellDownloadPath (cab ? SHAREWELL_CABS : SHAREWELL_PRESETS, record.filename);
                const juce::String folder = cab ? "/cabs/" : "/presets/";
                FUZZ_CHECK (path.isEmpty()
                            || (path.startsWith (folder) && ! path.substring (folder.length()).containsAnyOf ("/\\")
                                && path.substring (folder.length()) != ".."));
            }
        }
}
