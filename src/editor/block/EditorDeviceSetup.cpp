/*
 * Brings the effect catalogue, name lists, NAM models and block library in line with a newly
 * connected device. After the version is read, it loads the definition cache and then decides
 * between refreshing names and queueing a full definition read; the NAM refresh and library check
 * follow on both paths.
 */
#include "editor/block/EditorDeviceSetup.h"

#include "device/link/ParamMessageCodec.h"
#include "device/manager/NamDevice.h"
#include "device/manager/roles/CabOps.h"
#include "device/manager/roles/ContentOps.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "device/manager/roles/PresetOps.h"
#include "editor/EditorShellViews.h"
#include "model/catalogue/EffectManager.h"
#include "model/library/BlockLibraryManager.h"
#include "model/settings/Era3GlobalConfiguration.h"

namespace
{
constexpr int kQueryAllDefinitionsAction = 1;
} // namespace

bool SetUpEditorForDevice (const EDITOR_SETUP_SERVICES& s, DEVICE_INFO& info, bool& readQueued)
{
    readQueued = false;
    const auto& d = s.device;
    if (d.status == nullptr || d.model == nullptr || d.presets == nullptr || d.content == nullptr || d.cabs == nullptr
        || d.nam == nullptr || ! d.status->GetDeviceVersion (info, false))
        return false;
    if (s.codec != nullptr)
        s.codec->SetModel (info.model);
    // The beta flag is masked out, so a beta and a release with the same numbers share the cache
    // and library version.
    const int major = (int) (info.major & ~(uint32_t) kFirmwareBetaBit), minor = (int) info.minor;
    if (s.effects != nullptr)
    {
        if (s.config != nullptr)
            s.effects->ReadEffectCache (s.config->m_effectDefsDir, info.model, major, minor);
        d.model->ResetStatusCache();
        s.effects->SetFirmwareVersion (major, minor);
        uint16_t effectId = 0, paramId = 0;
        // Firmware that names a status parameter tells a changed build by that instead.
        if (! d.model->GetEditorRefreshParam (effectId, paramId))
            s.effects->SetFirmwareBuildText (info.text, 32);
    }

    const bool portsChanged = s.config != nullptr && s.config->m_midiPortsChanged;
    const auto forgetNames = [&] {
        if (! portsChanged)
            return;
        s.config->m_midiPortsChanged = false;
        d.presets->ClearPresetNameList();
        d.cabs->ClearCabNameLists();
    };
    // A missing catalogue or configuration, or settings saved under another version code, is
    // enough for a full read. Evaluated before forgetNames, which clears the cab names tested
    // here.
    const bool cached = s.effects != nullptr && s.effects->HasValueLists() && d.cabs->HasUserCabNameLists()
                     && s.config != nullptr && s.config->m_editorVersion == kEditorVersionCode && ! d.status->IsGlobalOptionSet();
    if (cached)
    {
        // Must come before the refreshes, or it would clear the names they ask for.
        forgetNames();
        if (s.config->m_readPresetsAtStartup)
            d.presets->RefreshPresetNames();
        if (s.config->m_readCabsAtStartup)
            d.content->RefreshCabinetNames (false);
    }
    else
    {
        if (s.shell != nullptr)
            s.shell->QueueWindowActionOnce (kQueryAllDefinitionsAction);
        // With no shell nothing is queued, and the caller is told so.
        readQueued = s.shell != nullptr;
        forgetNames();
    }
    d.nam->RefreshNamModels();

    // Reconnecting a device of the same model and version skips the load.
    if (s.library != nullptr && ! s.library->IsDeviceVersion (info.model, (uint8_t) major, (uint8_t) minor))
    {
        s.library->SetDeviceVersion (info.model, (uint8_t) major, (uint8_t) minor);
        d.content->LibraryLoad();
    }
    return true;
}

