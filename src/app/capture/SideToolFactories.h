#pragma once

#include "app/capture/CaptureSideTools.h"

/** The factories of the TONE3000 window, the capture window, the NAM model installer
    and the capture engine, as their subsystems supply them; each one missing leaves its
    part unmade. */
SIDE_TOOL_FACTORIES MakeSideToolFactories();
