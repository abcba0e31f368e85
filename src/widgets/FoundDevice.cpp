/*
 * Turns a found unit into its row text, replacing whatever the caller's string held; the port
 * indices are not shown.
 */
#include "widgets/FoundDevice.h"

#include "device/link/DeviceModelTables.h"

void FormatFoundDevice (const FOUND_DEVICE& row, juce::String& text)
{
    juce::String model, firmware;
    FormatFirmwareVersion (row.info, model, firmware);
    text = model + " (" + firmware + ") " + "Ports[ " + row.inputName + ", " + row.outputName + " ]";
    if (row.name.isNotEmpty())
        text = row.name + " - " + text;
}
