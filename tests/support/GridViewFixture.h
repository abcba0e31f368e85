#pragma once

#include "support/GridRig.h"

#include <gtest/gtest.h>

/** A grid on the built-in skin fed from an emulated device's state, which the test edits
    and polls in by hand. */
struct GridView : ::testing::Test, GridServicesRig
{
    GridView()
    {
        device = emulator.GetState();
        PlaceVort3EmulatorDemoPresets (device);
    }

    /** Posts the code and tells it, as the window's tick does. */
    void Notify (int code, uint8_t status1 = 0, uint8_t status2 = 0)
    {
        dm.SetNotification (code, status1, status2);
        while (dm.TakeNotificationPending())
            ;
    }

    void Refresh()
    {
        Poll (device);
        grid->UpdateFromDevice();
    }

    bool AllTilesEnabled (bool enabled) const { return ::AllTilesEnabled (*grid, enabled); }

    Vort3Emulator emulator;
    VORT3_EMULATOR_STATE device;
    FakeGridHost host;
    std::unique_ptr<GridUnitContent> grid = std::make_unique<GridUnitContent> (&host);
};
