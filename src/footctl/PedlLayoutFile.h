#pragma once

#include "device/family/DeviceRecords.h"
#include "device/family/PedlRecords.h"

#include <juce_core/juce_core.h>

/** Foot-controller layout files (".pedllayout"): XML with root "Pedl-Layouts", written as
    format version 2, read as version 1 or 2. Plain functions on values; any thread. */

constexpr const char* kPedlLayoutExtension = ".pedllayout";
/** The largest layout file read; a full set of nine layouts is about 400 KB. */
constexpr juce::int64 kMaxPedlLayoutFileBytes = 8 * 1024 * 1024;

/** The document's text: XML declaration, CR LF line ends, wrapped at 60. */
juce::String RenderPedlLayoutXml (const DEVICE_INFO& device, const juce::Array<PEDL_LAYOUT>& layouts);

/** Writes the layouts under the connected device's record; replaces the file only once
    the whole text is written. Fails with "Unable to create file.". */
juce::Result WritePedlLayoutFile (const DEVICE_INFO& device, const juce::File& file,
                                  const juce::Array<PEDL_LAYOUT>& layouts);

/** Reads the document's text (as ReadPedlLayoutFile does after reading the file), without
    translating: appends its layouts and fills the three fields of the saving device. A
    version-1 root without a "Switch" child holds no layout. */
juce::Result ParsePedlLayoutDocument (const void* data, size_t size, juce::Array<PEDL_LAYOUT>& layouts,
                                      DEVICE_INFO& fileDevice);

/** Appends the file's layouts, limited to what the device can hold, translated to the
    connected device; fills the saving device's model and firmware. Fails with "Unable to
    open file." (missing, a folder, too large, not well-formed XML) or "Bad file version.";
    a failure appends nothing. */
juce::Result ReadPedlLayoutFile (const DEVICE_INFO& connected, const juce::File& file,
                                 juce::Array<PEDL_LAYOUT>& layouts, DEVICE_INFO& fileDevice);

/** Whether two layouts agree in everything a file holds (the hold functions' ring colours
    are not saved). */
bool SamePedlLayoutContent (const PEDL_LAYOUT& a, const PEDL_LAYOUT& b);
