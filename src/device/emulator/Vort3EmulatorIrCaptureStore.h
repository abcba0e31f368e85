#pragma once

#include <cstdint>

/** The IR capture of the emulated device, as part of its state: the sweep running until
    a clock time, the name and destination function 63 left, and how many sweeps ran
    (the graph lines' source numbers follow it). */
struct VORT3_EMULATOR_IR_CAPTURE
{
    /** How long a test or capture sweep keeps the status busy, on the test clock. */
    int sweepMs = 2000;
    bool sweeping = false;
    uint32_t sweepEnd = 0;
    int sweeps = 0;
    /** The destination as sent: bank (or user bank index) x 1024 + slot; -1 before any. */
    int destination = -1;
    uint8_t name[31] = {};
    /** Kind 3 stores: how many were kept. */
    int stores = 0;
};
