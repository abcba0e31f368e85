#pragma once

#include "content/IrItem.h"

#include <juce_core/juce_core.h>

#include <memory>

class IrConverter;

/** What the cab name label needs of the IR conversion: one file loaded into an item,
    the item turned into a cab block for the device, and the name a cab dump carries.
    The label owns one; tests give it a fake. Message thread. */
class CabFileConverter
{
public:
    virtual ~CabFileConverter() = default;

    /** Loads the file into the first item (also when it fails to load); null when the
        converter made no item. The item lives until the next Load. */
    virtual IR_ITEM* Load (const juce::String& path) = 0;
    /** The cab block of the item, processed by `mode` (1-3) in `format` (1 standard,
        2 Brillix, 3 Plenix); a cab dump of the device goes through as it is. False when
        the item neither loaded nor is such a dump, or the conversion fails. */
    virtual bool Convert (const IR_ITEM& item, int mode, int format, juce::MemoryBlock& out) = 0;
    /** The cab name stored in a dump; empty when it does not decode. */
    virtual juce::String GetDumpName (const juce::MemoryBlock& dump) = 0;

    /** The real one, on the IR converter and the cab dump codec. */
    static std::unique_ptr<CabFileConverter> CreateDefault();
};
