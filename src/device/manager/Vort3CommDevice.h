#pragma once

#include <cstdint>

/** What a panel's device requests ask of the device manager and of the settings beyond
    what EffectManager and Era3GlobalConfiguration give: the channel a block plays now
    and the MIDI channel of control changes. The application hands the panels its implementation; tests a fake.
    Message thread. */
class Vort3CommDevice
{
public:
    virtual ~Vort3CommDevice() = default;

    /** The block's current channel 0..3 (0 when not known). */
    virtual int GetBlockChannel (uint16_t effectId) const = 0;
    /** 1..16. */
    virtual int GetMidiChannel() const = 0;
};
