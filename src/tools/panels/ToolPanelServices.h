#pragma once

class EffectLayoutManager;
class Era3ControlManager;
class SkinManager;
class ToolPanelDevice;

/** What the tuner and the sequencer take from the application besides their comm's
    services; none is owned and any may be missing (every use checks). */
struct TOOL_PANEL_SERVICES
{
    SkinManager* skin = nullptr;
    Era3ControlManager* controls = nullptr;
    EffectLayoutManager* layouts = nullptr;
    ToolPanelDevice* device = nullptr;
};
