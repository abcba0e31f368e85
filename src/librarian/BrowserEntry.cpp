/*
 * Works out the two names an entry can give: the row name, made afresh at each call, and the NAM
 * model name, decoded once from the entry's data and then kept in the entry itself.
 */
#include "librarian/BrowserEntry.h"

#include "content/NamDumpCodec.h"
#include "content/NamModelRecord.h"

#include <cstring>

juce::String GetBrowserDisplayName (const BROWSER_DATA& entry, int mode)
{
    if (mode == BROWSE_NAM_MODELS && ! entry.fromBank && entry.path.isNotEmpty())
        return juce::File (entry.path).getFileNameWithoutExtension();
    return entry.name;
}

namespace
{
juce::String ModelNameOf (const NAM_MODEL_RECORD& record)
{
    return GetNamTextField (record.gearType);
}
} // namespace

const juce::String& GetBrowserNamModelName (BROWSER_DATA& entry, bool* valid)
{
    if (! entry.namChecked)
    {
        // Set before the decoding, so an entry that fails is not decoded again at the next call.
        // Code that replaces the data has to clear this flag as well.
        entry.namChecked = true;
        entry.namModelName = {};
        entry.namValid = false;
        // The record is 56 KB: keep it off the stack of a message-thread call.
        auto record = std::make_unique<NAM_MODEL_RECORD>();
        if (entry.kind == BROWSER_KIND_NAM_FILE && entry.data.getSize() >= sizeof (NAM_MODEL_RECORD))
        {
            std::memcpy (record.get(), entry.data.getData(), sizeof (NAM_MODEL_RECORD));
            entry.namModelName = ModelNameOf (*record);
            entry.namValid = true;
        }
        else if (entry.kind == BROWSER_KIND_NAM_DUMP)
        {
            // Both kinds read byte 128 (issue 41: dumps used to give the slot name).
            SetDefaultNamRecord (*record);
            uint8_t bank = 0;
            uint16_t slot = 0;
            // A dump that decodes but is not marked as in use counts as invalid and keeps the
            // empty name.
            if (DecodeNamDump (entry.data, *record, bank, slot) && record->inUse != 0)
            {
                entry.namModelName = ModelNameOf (*record);
                entry.namValid = true;
            }
        }
    }
    if (valid != nullptr)
        *valid = entry.namValid;
    return entry.namModelName;
}
