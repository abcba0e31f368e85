// The table of named device operations, built once by the constructor.
#include "device/manager/Era3DeviceManager.h"

namespace
{
constexpr int kOptional = 0x1000; // marks a step whose third time-out skips it instead of failing

enum OPERATION_SETTINGS
{
    OP_DEFAULT = 0,
    OP_NO_PROGRESS = 1,
    OP_NO_BUSY_CURSOR = 2,
    OP_NO_PROGRESS_DELAY = 4
};

struct OPERATION_ROW
{
    PresetStateMachine Era3DeviceManager::* member;
    const char* name;
    int begin, end;
    std::initializer_list<int> steps;
    int settings;
};

} // namespace

void Era3DeviceManager::BuildOperationTable()
{
    using M = Era3DeviceManager;
    // Copy Layout and the two Copy Switch operations copy: their names say so, so that
    // a time-out report names the request that failed (issue 5).
    const OPERATION_ROW rows[] = {
        { &M::m_opQueryDeviceVersion, "Query device version", 3, 4, { 0, 4, 5 | kOptional, 6, 8, 7, 73, 1 }, OP_DEFAULT },
        { &M::m_opInitialization, "Initialization", 7, 8, { 0, 14, 16, 1 }, OP_DEFAULT },
        { &M::m_opQueryDeviceName, "Query device name", 5, 6, { 0, 7, 1 }, OP_DEFAULT },
        { &M::m_opLibraryLoad, "Library Load", 9, 10, { 0, 9, 1 }, OP_DEFAULT },
        { &M::m_opQueryAllParamDefinitions, "Query All Param Definitions", 15, 16, { 0, 10, 13, 12, 74, 1 }, OP_DEFAULT },
        { &M::m_opQueryParamDefinition, "Query Param Definition", 17, 18, { 0, 11, 1 }, OP_NO_PROGRESS | OP_NO_BUSY_CURSOR },
        { &M::m_opRefreshPresetNames, "Refresh Preset Names", 19, 20, { 0, 12, 1 }, OP_DEFAULT },
        { &M::m_opRefreshCabinetNames, "Refresh Cabinet Names", 21, 22, { 0, 13, 1 }, OP_DEFAULT },
        { &M::m_opRefreshNamModels, "Refresh NAM Models", 23, 24, { 0, 15, 1 }, OP_DEFAULT },
        { &M::m_opChangePreset, "Change Preset", 25, 26, { 0, 18, 1 }, OP_DEFAULT },
        { &M::m_opRevertPreset, "Revert Preset", 27, 28, { 0, 19, 1 }, OP_DEFAULT },
        { &M::m_opClearPreset, "Clear Preset", 29, 30, { 0, 20, 1 }, OP_DEFAULT },
        { &M::m_opSetPresetName, "Set Preset Name", 31, 32, { 0, 21, 1 }, OP_DEFAULT },
        { &M::m_opSavePreset, "Save Preset", 33, 34, { 0, 17, 1 }, OP_DEFAULT },
        { &M::m_opFileSnapshot, "File Snapshot", 35, 36, { 0, 26, 1 }, OP_DEFAULT },
        { &M::m_opFileExportSysex, "File Export to Sysex", 37, 38, { 0, 26, 1 }, OP_DEFAULT },
        { &M::m_opGetPresetData, "Get Preset Data", 39, 40, { 0, 26, 1 }, OP_DEFAULT },
        { &M::m_opFileExportTemplates, "File Export to Templates", 41, 42, { 0, 26, 1 }, OP_DEFAULT },
        { &M::m_opExportPresetBundle, "Export Preset Bundle", 47, 48, { 0, 29, 1 }, OP_DEFAULT },
        { &M::m_opImportPresetBundle, "Import Preset Bundle", 45, 46, { 0, 28, 1 }, OP_DEFAULT },
        { &M::m_opPastePreset, "Paste Preset", 43, 44, { 0, 33, 36, 1 }, OP_DEFAULT },
        { &M::m_opChangeScene, "Change Scene", 49, 50, { 0, 22, 1 }, OP_DEFAULT },
        { &M::m_opSetSceneName, "Set Scene Name", 51, 52, { 0, 23, 1 }, OP_DEFAULT },
        { &M::m_opCopyScene, "Copy Scene", 53, 54, { 0, 24, 1 }, OP_DEFAULT },
        { &M::m_opSwapScenes, "Swap Scenes", 55, 56, { 0, 25, 1 }, OP_DEFAULT },
        { &M::m_opSetTempo, "Set Tempo", 57, 58, { 0, 37, 1 }, OP_DEFAULT },
        { &M::m_opDeleteBlock, "Delete Block", 59, 60, { 0, 2, 38, 39, 40, 3, 1 }, OP_DEFAULT },
        { &M::m_opInsertBlock, "Insert Block", 61, 62, { 0, 2, 38, 42, 43, 44, 3, 1 }, OP_DEFAULT },
        { &M::m_opBypassBlock, "Bypass Block", 63, 64, { 0, 45, 1 }, OP_NO_PROGRESS | OP_NO_BUSY_CURSOR },
        { &M::m_opBypassAllScenes, "Set bypass in all scenes", 63, 64, { 0, 46, 1 }, OP_DEFAULT },
        { &M::m_opBypassAllBlocks, "Bypass all blocks in current scene", 63, 64, { 0, 47, 1 }, OP_DEFAULT },
        { &M::m_opResetBlock, "Reset Block", 73, 74, { 0, 51, 1 }, OP_NO_PROGRESS | OP_NO_BUSY_CURSOR },
        { &M::m_opSetChannel, "Set Channel", 65, 66, { 0, 48, 1 }, OP_DEFAULT },
        { &M::m_opSetChannelAllScenes, "Set Channel in all scenes", 65, 66, { 0, 49, 1 }, OP_DEFAULT },
        { &M::m_opCopyBlockChannel, "Copy Channel", 67, 68, { 0, 50, 1 }, OP_DEFAULT },
        { &M::m_opBlockConnect, "Block Connect", 75, 76, { 0, 54, 1 }, OP_DEFAULT },
        { &M::m_opMoveBlock, "Move Block", 71, 72, { 0, 38, 2, 52, 3, 1 }, OP_DEFAULT },
        { &M::m_opSwapBlocks, "Swap Blocks", 71, 72, { 0, 53, 1 }, OP_DEFAULT },
        { &M::m_opBlockCopy, "Block Copy", 77, 78, { 0, 56, 1 }, OP_DEFAULT },
        { &M::m_opBlockPaste, "Block Paste", 79, 80, { 0, 57, 1 }, OP_DEFAULT },
        { &M::m_opLibraryQuery, "Library Query", 11, 12, { 0, 55, 1 }, OP_DEFAULT },
        { &M::m_opLibraryQueryAll, "Library Query", 13, 14, { 0, 55, 1 }, OP_DEFAULT },
        { &M::m_opImportUserCab, "Import User Cab", 81, 82, { 0, 34, 36, 1 }, OP_NO_PROGRESS_DELAY },
        { &M::m_opExportUserCab, "Export User Cab", 83, 84, { 0, 27, 1 }, OP_NO_PROGRESS_DELAY },
        { &M::m_opChannelCopy, "Channel Copy", 85, 86, { 0, 58, 1 }, OP_DEFAULT },
        { &M::m_opChannelPaste, "Channel Paste", 87, 88, { 0, 59, 1 }, OP_DEFAULT },
        { &M::m_opChannelCopyToAll, "Channel Copy to All", 89, 90, { 0, 60, 1 }, OP_DEFAULT },
        { &M::m_opClearLayout, "Clear Layout", 91, 92, { 0, 61, 1 }, OP_DEFAULT },
        { &M::m_opCopyLayout, "Copy Layout", 93, 94, { 0, 62, 1 }, OP_DEFAULT },
        { &M::m_opPasteLayout, "Paste Layout", 95, 96, { 0, 63, 1 }, OP_DEFAULT },
        { &M::m_opResetSwitch, "Clear Switch", 97, 98, { 0, 64, 1 }, OP_DEFAULT },
        { &M::m_opCopySwitch, "Copy Switch", 99, 100, { 0, 65, 1 }, OP_DEFAULT },
        { &M::m_opPasteSwitch, "Paste Switch", 101, 102, { 0, 66, 1 }, OP_DEFAULT },
        { &M::m_opSwapSwitch, "Swap Switch", 103, 104, { 0, 67, 1 }, OP_DEFAULT },
        { &M::m_opResetPresetSwitch, "Clear Switch", 105, 106, { 0, 68, 1 }, OP_DEFAULT },
        { &M::m_opCopyPresetSwitch, "Copy Switch", 107, 108, { 0, 69, 1 }, OP_DEFAULT },
        { &M::m_opPastePresetSwitch, "Paste Switch", 109, 110, { 0, 70, 1 }, OP_DEFAULT },
        { &M::m_opDownload, "Download", 111, 112, { 0, 35, 36, 1 }, OP_DEFAULT },
        { &M::m_opUnlinkGlobalBlocks, "Unlink All Global Blocks", 113, 114, { 0, 71, 1 }, OP_DEFAULT },
        { &M::m_opBatchSetParam, "Batch set a block's parameter", 115, 116, { 0, 30, 1 }, OP_DEFAULT },
        { &M::m_opUpdateAllPresets, "Update all presets", 115, 116, { 0, 31, 1 }, OP_NO_PROGRESS },
        { &M::m_opListPresetSceneNames, "Listing preset and scene names", 117, 118, { 0, 32, 1 }, OP_DEFAULT },
        { &M::m_opListPresetSceneNamesQuiet, "Listing preset and scene names", 0, 0, { 0, 72, 1 }, OP_DEFAULT },
    };

    for (const auto& row : rows)
    {
        PresetStateMachine& op = this->*row.member;
        m_operationTable.push_back (&op);
        op.SetName (row.name);
        op.SetNotificationIds (row.begin, row.end);
        for (int step : row.steps)
            op.AddStep (step & ~kOptional, (step & kOptional) != 0 ? 0 : 1);
        if ((row.settings & OP_NO_PROGRESS) != 0)
            op.SetShowProgress (false);
        if ((row.settings & OP_NO_BUSY_CURSOR) != 0)
            op.SetShowBusyCursor (false);
        if ((row.settings & OP_NO_PROGRESS_DELAY) != 0)
            op.SetProgressDelay (0);
    }
}
