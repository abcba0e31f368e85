#pragma once

#include "app/capture/CaptureSideTools.h"

#include <functional>

/** The factories of the TONE3000 window, the capture window, the NAM model installer
    and the capture engine, as their subsystems supply them; each one missing leaves its
    part unmade. The engine finds the emulated unit's USB audio beside the system's
    devices while `usesEmulator` answers true when its first run starts. */
SIDE_TOOL_FACTORIES MakeSideToolFactories (std::function<bool()> usesEmulator = nullptr);
