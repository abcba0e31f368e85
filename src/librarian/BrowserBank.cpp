/*
 * Converts browser entries into SysEx messages and joins them, in list order, into one bank image.
 * NAM entries pass through the converter one by one, while the other modes copy their bytes
 * unchanged.
 */
#include "librarian/BrowserBank.h"

#include "content/NamDumpCodec.h"

#include <cstring>

bool ConvertNamEntryToSysEx (const BROWSER_DATA& entry, int slot, uint8_t model, juce::MemoryBlock& out)
{
    out.reset();
    if (entry.kind == BROWSER_KIND_NAM_FILE && entry.data.getSize() >= sizeof (NAM_MODEL_RECORD))
    {
        auto record = std::make_unique<NAM_MODEL_RECORD>();
        std::memcpy (record.get(), entry.data.getData(), sizeof (NAM_MODEL_RECORD));
        AppendNamDump (*record, 0, (uint16_t) slot, model, out);
    }
    else if (entry.kind == BROWSER_KIND_NAM_DUMP)
        RetargetNamDump (entry.data, 0, (uint16_t) slot, model, out);
    // Success is judged by the output alone, so an unknown kind or a conversion that wrote nothing
    // reads as false.
    return out.getSize() > 0;
}

juce::MemoryBlock BuildBrowserBank (const BrowserEntries& entries, int mode, uint8_t model, int& failed)
{
    juce::MemoryBlock bank;
    failed = 0;
    int slot = 0;
    for (const auto& entry : entries)
    {
        if (mode != BROWSE_NAM_MODELS)
        {
            bank.append (entry->data.getData(), entry->data.getSize());
            continue;
        }
        juce::MemoryBlock messages;
        if (ConvertNamEntryToSysEx (*entry, slot, model, messages))
        {
            bank.append (messages.getData(), messages.getSize());
            // Only a converted entry uses up a slot: if the second of three fails, the third goes
            // to slot 1 and failed is 1.
            ++slot;
        }
        else
            ++failed;
    }
    return bank;
}

juce::String FormatUnusableNamText (int failed)
{
    return juce::String (failed) + (failed == 1 ? " item does" : " items do")
           + " not contain a valid NAM model and will not be saved.";
}
