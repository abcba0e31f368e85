#pragma once

#include "device/manager/DeviceManagerThread.h"

/** The live model's job and polling thread: which parameters the definition jobs read,
    and how its cab banks are read. Created by the device manager for each job and for
    the polling thread; runs on its own thread once started. */
class Vort3DeviceManagerThread final : public DeviceManagerThread
{
public:
    using DeviceManagerThread::DeviceManagerThread;
    ~Vort3DeviceManagerThread() override;

    bool ShouldQueryParam (int effectType, int paramIndex) override;
    void ReadCabNameLists (bool withUserBanks, bool withScratchpad) override;
    void ReadCabBankNames (int bank) override;

    /** Slots the bank holds on the connected device (0 for an unknown bank). */
    int GetCabBankSlotCount (int bank);

private:
    void ReadCabBankIntoList (int bank, uint16_t paramId);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3DeviceManagerThread)
};
