#pragma once

#include "updater/device/SendPlan.h"

/** The updater's send confirmation sheets, drawn as firmletSheets over the window that is
    the sheet host; each returns 0 at once, showing nothing, without a host. Each control
    is made before its sheet and gone after it. Message thread only. */
class FirmletSendSheets final : public firmletSendSheets
{
public:
    int32_t DisplayDialogBank (uint8_t model, int32_t fileType, const juce::String& itemName, const juce::String& message,
                               const juce::StringArray& banks, int32_t& chosenIndex, const juce::String& kindLabel) override;
    int32_t DisplayDialogCabFile (uint8_t model, int32_t fileType, const juce::String& itemName, int32_t scratchpadSlots,
                                  const juce::StringArray& banks, int32_t slotCount, firmletDevice::DLG_CAB_DATA& choice,
                                  const juce::String& kindLabel) override;
    int32_t DisplayDialogSystemFile (uint8_t model, const juce::String& itemName) override;

    /** "Slot 0001" ... as the slot list names slot i of `count`. */
    static juce::String SlotItemText (int32_t slot, int32_t count);
};
