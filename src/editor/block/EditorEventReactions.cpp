#include "editor/block/EditorEventReactions.h"

#include "device/manager/roles/DeviceModel.h"
#include "editor/block/EffectEditorContentIds.h"
#include "model/library/BlockLibraryManager.h"

using namespace effect_editor;

namespace
{
/** What the editor does on each device-manager operation it follows. */
enum REACTION
{
    DISABLE, ENABLE, CANCEL_AND_DISABLE, REFRESH_AND_ENABLE, RESET_AND_ENABLE
};
struct NOTIFICATION_ROW
{
    int code;
    REACTION reaction;
};
// The begin codes not listed here disable the controls when DeviceOps.inc marks their
// operation DISABLES_EDITOR.
constexpr NOTIFICATION_ROW kNotifications[] = {
    { 4, ENABLE },  { 8, ENABLE },  { 10, ENABLE }, { 12, ENABLE }, { 14, ENABLE }, { 16, ENABLE },
    { 20, ENABLE }, { 22, ENABLE },
    { 25, CANCEL_AND_DISABLE }, { 27, CANCEL_AND_DISABLE }, { 29, CANCEL_AND_DISABLE },
    { 26, REFRESH_AND_ENABLE }, { 28, REFRESH_AND_ENABLE }, { 30, REFRESH_AND_ENABLE }, { 44, REFRESH_AND_ENABLE },
    { 32, ENABLE }, { 34, ENABLE }, { 36, ENABLE }, { 38, ENABLE }, { 40, ENABLE },
    { 42, ENABLE }, { 46, ENABLE }, { 48, ENABLE }, { 50, ENABLE }, { 58, ENABLE }, { 60, ENABLE },
    { 62, ENABLE }, { 66, RESET_AND_ENABLE }, { 72, ENABLE },
    { 74, RESET_AND_ENABLE }, { 76, ENABLE }, { 82, ENABLE },
    { 86, ENABLE }, { 88, ENABLE }, { 116, ENABLE },
};
} // namespace

void EditorEventReactions::OnDeviceEvent (const DeviceEvent& event)
{
    const int code = event.code;
    // The new cab names must reach an open picker before the controls come back.
    if (code == kCabNamesRefreshed || code == kUserCabImported)
        m_host.OnCabNamesChanged (code == kCabNamesRefreshed);
    // The definition read empties the NAM model names and reads them again, but ends with
    // its own code: an open NAM Player rebuilds its list on either end.
    const bool definitionsRead = event.op == DeviceOp::QueryAllParamDefinitions && event.phase == DevicePhase::End;
    if (definitionsRead)
        m_host.EndReadingDefinitionsNotice();
    if (code == kNamModelsRefreshed || definitionsRead)
        m_host.OnNamModelsRead();
    if (code == 8)
        m_host.OnInitializationDone();
    else if (code == 15)
        m_host.ShowReadingDefinitionsNotice();
    for (const auto& row : kNotifications)
    {
        if (row.code != code)
            continue;
        switch (row.reaction)
        {
            case DISABLE: m_host.EnableControls (false); break;
            case ENABLE: m_host.EnableControls (true); break;
            case CANCEL_AND_DISABLE:
                m_host.CancelRequests();
                m_host.EnableControls (false);
                break;
            case REFRESH_AND_ENABLE:
                // The preset changed under the block refs; a paste keeps the list as it is.
                if (m_library != nullptr)
                    m_library->ClearBlockRefs();
                if (code != kPastePresetEnd)
                    m_host.RefillLibrary();
                m_host.RefreshEditedBlock();
                m_host.EnableControls (true);
                break;
            case RESET_AND_ENABLE:
                m_host.ResetRequestState();
                if (code == kResetBlockEnd)
                {
                    m_host.RefreshEditedBlock();
                    m_host.MarkLibraryChanged();
                }
                m_host.EnableControls (true);
                break;
        }
        return;
    }
    if (event.op.has_value() && event.phase == DevicePhase::Begin && TraitsOf (*event.op).disablesEditor)
        m_host.EnableControls (false);
}

void EditorEventReactions::RefreshBlock (DeviceModel* model, uint16_t blockId, int effectType)
{
    if (model == nullptr || blockId == 0)
        return;
    model->RequestBlockRefresh (blockId);
    if (effectType == kControllersType)
    {
        for (int id = kFirstModifierBlock; id <= kLastModifierBlock; ++id)
            model->RequestBlockRefresh ((uint16_t) id);
        model->RequestBlockRefresh (kPresetPedlBlock);
    }
}
