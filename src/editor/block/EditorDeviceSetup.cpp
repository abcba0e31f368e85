#include "editor/block/EditorDeviceSetup.h"

#include "device/link/ParamMessageCodec.h"
#include "device/manager/Era3DeviceManager.h"
#include "editor/EditorShellViews.h"
#include "model/catalogue/EffectManager.h"
#include "model/library/BlockLibraryManager.h"
#include "model/settings/Era3GlobalConfiguration.h"

namespace
{
constexpr int kQueryAllDefinitionsAction = 1;
} // namespace

bool SetUpEditorForDevice (const EDITOR_SETUP_SERVICES& s, DEVICE_INFO& info)
{
    auto* dm = s.deviceManager;
    if (dm == nullptr || ! dm->GetDeviceVersion (info, false))
        return false;
    if (s.codec != nullptr)
        s.codec->SetModel (info.model);
    const int major = (int) (info.major & ~(uint32_t) kFirmwareBetaBit), minor = (int) info.minor;
    if (s.effects != nullptr)
    {
        if (s.config != nullptr)
            s.effects->ReadEffectCache (s.config->m_effectDefsDir, info.model, major, minor);
        dm->ResetStatusCache();
        s.effects->SetFirmwareVersion (major, minor);
        uint16_t effectId = 0, paramId = 0;
        // Firmware that names a status parameter tells a changed build by that instead.
        if (! dm->GetEditorRefreshParam (effectId, paramId))
            s.effects->SetFirmwareBuildText (info.text, 32);
    }

    const bool portsChanged = s.config != nullptr && s.config->m_midiPortsChanged;
    const auto forgetNames = [&] {
        if (! portsChanged)
            return;
        s.config->m_midiPortsChanged = false;
        dm->ClearPresetNameList();
        dm->ClearCabNameLists();
    };
    const bool cached = s.effects != nullptr && s.effects->HasValueLists() && dm->HasUserCabNameLists()
                     && s.config != nullptr && s.config->m_editorVersion == kEditorVersionCode && ! dm->IsGlobalOptionSet();
    if (cached)
    {
        forgetNames();
        if (s.config->m_readPresetsAtStartup)
            dm->RefreshPresetNames();
        if (s.config->m_readCabsAtStartup)
            dm->RefreshCabinetNames (false);
    }
    else
    {
        if (s.shell != nullptr)
            s.shell->QueueWindowActionOnce (kQueryAllDefinitionsAction);
        forgetNames();
    }
    dm->RefreshNamModels();

    if (s.library != nullptr && ! s.library->IsDeviceVersion (info.model, (uint8_t) major, (uint8_t) minor))
    {
        s.library->SetDeviceVersion (info.model, (uint8_t) major, (uint8_t) minor);
        dm->LibraryLoad();
    }
    return true;
}

const char* GetReadingDefinitionsText()
{
    return "Reading Block Definitions.\n\nThis occurs when saved definitions do not match those in the connected device.\n";
}
