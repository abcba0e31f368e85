#pragma once

#include "device/family/DeviceRecords.h"
#include "device/manager/roles/DeviceRoles.h"
#include "model/settings/GlobalConfiguration.h"

class BlockLibraryManager;
class EditorShellViews;
class EffectManager;
class Era3GlobalConfiguration;
class ParamMessageCodec;

/** The version code this editor writes into EDITOR_VERSION: cached definitions saved
    under another code are read again. */
constexpr int kEditorVersionCode = GlobalConfiguration::kEditorVersion;
static_assert (kEditorVersionCode == 69383, "older settings files carry this code");

/** What the editor's set-up after a connection uses; any may be missing (without the
    device's status, model, preset, content, cab and NAM roles nothing is set up). */
struct EDITOR_SETUP_SERVICES
{
    DeviceRoles device;
    EffectManager* effects = nullptr;
    Era3GlobalConfiguration* config = nullptr;
    BlockLibraryManager* library = nullptr;
    EditorShellViews* shell = nullptr;
    ParamMessageCodec* codec = nullptr;
};

/** Prepares the editor model for the device the manager just initialised: its cached
    definitions, whether every definition must be read again (main window action 1) or
    the name lists are enough, the NAM models and the block library's device version.
    False, nothing prepared, while the device information is not valid; `readQueued`
    tells whether every definition is to be read again. Message thread. */
bool SetUpEditorForDevice (const EDITOR_SETUP_SERVICES& services, DEVICE_INFO& info, bool& readQueued);

