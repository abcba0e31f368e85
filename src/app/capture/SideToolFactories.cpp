#include "app/capture/SideToolFactories.h"

SIDE_TOOL_FACTORIES MakeSideToolFactories()
{
    // The browser, the capture tool, the installer and the engine plug in here.
    return {};
}
