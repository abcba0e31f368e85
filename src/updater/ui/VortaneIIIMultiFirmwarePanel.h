#pragma once

#include "updater/ui/firmletMultiFirmwarePanel.h"

/** The Vortane III's install panel: on the Original/Mark I at firmware 32 or below, a set of
    firmware 33 or above asks before its firmware file goes out, since that firmware turns
    User Cab Bank 2 into NAM storage. Message thread. */
class VortaneIIIMultiFirmwarePanel : public firmletMultiFirmwarePanel
{
public:
    VortaneIIIMultiFirmwarePanel() = default;

    /** Whether that image, sent to the device as it stands, needs the question first. */
    static bool NeedsCabBankWarning (const juce::MemoryBlock& image, const DEVICE_INFO& info, const DEVICE_CAPS& caps,
                                     int setMajor);

protected:
    void BeginFile (FileComponent& row, int index) override;
};

/** The install panel the device description's kind asks for. */
std::unique_ptr<firmletMultiFirmwarePanel> MakeMultiFirmwarePanel (const class firmletDevice* device);
