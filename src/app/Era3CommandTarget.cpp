/*
 * Turns command numbers into actions on the device, the panels, the main window and the settings,
 * and describes each command for menus and keys. An invoked command goes through perform to
 * Dispatch, which tries one group handler after another until one accepts the id; an argument
 * travels packed in the command number itself. Descriptions take another path: TakeSnapshot
 * gathers the current state and CommandRules judges it. Device notifications come back through
 * OnDeviceEvent and finish work that had to wait for a refresh, remembered in
 * m_pendingLibrarianTab and m_sharewellPending.
 */
#include "app/Era3CommandTarget.h"

#include "app/commands/BlockMenus.h"
#include "app/commands/DeviceNotificationRules.h"
#include "app/panels/PickerSlot.h"
#include "core/OpenOrTell.h"
#include "device/link/SysExUtils.h"
#include "device/manager/DeviceEventsListening.h"
#include "widgets/DeviceEnumerator.h"
#include "app/commands/UpdateAllPresetsPopup.h"
#include "core/Dialogs.h"
#include "core/PackShorts.h"
#include "device/family/BlockIds.h"
#include "device/presets/PresetGrid.h"
#include "model/settings/GlobalConfiguration.h"
#include "model/settings/SnapshotList.h"

#include <cstring>

namespace
{
constexpr const char* kTitle = "Rigwright III";
constexpr int kEditBuffer = 127;

juce::String FieldText (const char* field, size_t size)
{
    return Latin1OfField (field, size);
}

/** The block ids of the grid words, for the grid queries. */
void GridOfWords (const juce::Array<int32_t>& words, PresetGrid& grid)
{
    // The low 16 bits of a word are the block id: 0x00020025 adds a cell with id 37, and the upper
    // half is dropped.
    for (auto word : words)
        grid.AddCell ({ (int16_t) (word & 0xFFFF), 0 });
}

// Both ends belong to the range, so In (1116, 1109, 1116) is true.
bool In (int c, int first, int last) { return c >= first && c <= last; }

/** What a person who watched Update All Presets run is told once its popup goes. */
juce::String UpdateAllPresetsEndText (int outcome)
{
    switch (outcome)
    {
        case OPERATION_COMPLETED: return "Every preset on the device was loaded and saved again.";
        case OPERATION_CANCELLED: return "Update All Presets was cancelled. The presets done before it stopped are saved.";
        // Any outcome other than completed or cancelled ends up here.
        default: return "Update All Presets stopped before the last preset: the device did not answer. "
                        "The presets done before it stopped are saved.";
    }
}
} // namespace

Era3CommandTarget::Era3CommandTarget (const Services& services) : m_services (services)
{
    // The context has its own copies of these pointers. Its window is not among them:
    // SetMainWindow sets that one together with m_window, so the two stay equal.
    m_context.device = services.device;
    m_context.panels = m_panels;
    m_context.settings = services.settings;
    m_context.language = services.language;
    m_context.snapshots = services.snapshots;
    m_context.library = services.library;
}

Era3CommandTarget::~Era3CommandTarget()
{
    // Clears both window pointers and passes a null event source, the same path as when the window
    // goes away earlier.
    SetMainWindow (nullptr);
}

void Era3CommandTarget::SetMainWindow (CommandWindow* window)
{
    m_window = m_context.window = window;
    // Events are wanted only while there is both a window and a device; if either is missing, the
    // source passed is null.
    ListenToDeviceEvents (*this, m_listeningTo,
                          window != nullptr && m_services.device != nullptr ? m_services.device->GetEvents() : nullptr);
}

void Era3CommandTarget::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    for (auto id : CommandRules::GetAllCommandIds())
        commands.add (id);
}

bool Era3CommandTarget::IsCommandOffered (int commandId)
{
    // Without a device the commands are judged as if NAM were not supported.
    const bool nam = m_services.device != nullptr && m_services.device->IsNamSupported();
    return CommandRules::IsCommandOffered (commandId, nam);
}

std::function<bool (int)> Era3CommandTarget::GetMenuFilter()
{
    // The filter holds a plain pointer to this object, so it must not be called once the command
    // target is gone.
    return [this] (int commandId) { return IsCommandOffered (commandId); };
}

void Era3CommandTarget::StepPreset (int direction)
{
    PRESET_STATUS status;
    auto* device = m_services.device;
    const int count = device != nullptr ? device->GetPresetCount() : 0;
    // A click during a load is counted without a status: the load decides where it goes.
    const bool haveStatus = GetPresetStatus (status);
    // With no status and no load running there is no preset to count from, so the click is
    // dropped. The 0 passed below in place of a preset therefore occurs only during a load.
    if (count <= 0 || (! haveStatus && ! m_presetSteps.IsLoading()))
        return;
    // An empty result means that no load is to start now; clicks made during a load are followed
    // up when LoadEnded is asked for the next preset.
    if (const auto preset = m_presetSteps.Step (direction, haveStatus ? status.preset : 0, count))
        LoadSteppedPreset (*preset);
}

// Loads one preset and, when that load ends, asks m_presetSteps whether another is due. The chain
// goes on from callback to callback until LoadEnded returns nothing.
void Era3CommandTarget::LoadSteppedPreset (int preset)
{
    auto* device = m_services.device;
    // The result may arrive after this object is destroyed. The weak token is tested before any
    // member is touched, since the captured this would dangle by then.
    std::weak_ptr<int> alive = m_lifeToken;
    const bool started = device->ChangePreset (preset, [this, alive] (const OpResult& result) {
        if (alive.expired())
            return;
        auto* d = m_services.device;
        const int count = d != nullptr ? d->GetPresetCount() : 0;
        if (const auto next = m_presetSteps.LoadEnded (result.outcome == OPERATION_COMPLETED, count))
            LoadSteppedPreset (*next);
    });
    // A load that did not start must be reported too, because StepPreset relies on IsLoading to
    // accept clicks that come without a status.
    if (! started)
        m_presetSteps.LoadRefused();
}

bool Era3CommandTarget::GetPresetStatus (PRESET_STATUS& out) const
{
    return m_services.device != nullptr && m_services.device->GetPresetStatus (out);
}

// Copies the state of device, transport, panels and settings into plain values, so that
// CommandRules can decide without reaching for any of them. Whatever is missing leaves its fields
// at their defaults. getCommandInfo takes a new snapshot for each command it describes.
COMMAND_SNAPSHOT Era3CommandTarget::TakeSnapshot() const
{
    COMMAND_SNAPSHOT s;
    s.deviceIdle = m_deviceIdle;
    s.captureRecording = m_captureRecording;
    if (auto* transport = m_services.transport)
    {
        s.portsOpen = transport->ArePortsOpen();
        s.paused = transport->IsCommunicationPaused();
    }

    const auto& panels = *m_panels;
    s.dialogShowing = panels.IsDialogVisible();
    s.librarianShowing = panels.IsLibrarianVisible();
    s.sequencerShowing = panels.IsSequencerVisible();
    s.performShowing = panels.IsPerformPanelVisible();
    s.editorBlock = panels.GetEditorBlockId();
    s.librarySelection = panels.HasLibrarySelection();
    s.canUndo = panels.CanUndo();
    s.canRedo = panels.CanRedo();

    BLOCK_STATE target;
    bool haveTarget = false;
    auto* device = m_services.device;
    // Block 2 open in the editor is the target only as long as no cell is selected; the selection
    // below replaces it.
    if (device != nullptr && s.editorBlock == 2)
        haveTarget = device->GetBlockState (2, target);
    s.cellSelected = panels.GetSelectedCell (s.row, s.column);
    if (s.cellSelected)
    {
        // The target is cleared and haveTarget overwritten, so a selected cell whose state cannot
        // be read leaves no target at all, and not the block 2 values read above.
        const int cell = GridCellIndex ((unsigned) s.row, (unsigned) s.column);
        target = {};
        haveTarget = device != nullptr && device->GetCellState (cell, target);
        s.cellHasCables = panels.CellHasCables (cell);
    }
    if (haveTarget)
    {
        // Word 0 the block id, word 4 its channel, word 6 its channel count.
        s.targetBlock = (int) (target.words[0] & 0xFFFF);
        s.targetChannel = (int) target.words[4];
        s.targetChannelCount = (int) target.words[6];
        for (int k = 0; k < 4; ++k)
            s.channelNames[k] = panels.GetChannelName (s.targetBlock, k);
    }

    if (device != nullptr)
    {
        s.namSupported = device->IsNamSupported();
        s.model = device->GetModel();
        s.blockClipboardType = device->GetBlockClipboardType();
        s.channelClipboardType = device->GetChannelClipboardType();
        PRESET_STATUS status;
        // Scene number and scene names mean something only with presetStatusValid set. The number
        // is the low 16 bits of status.scene, so 0x00010003 gives scene 3.
        if (device->GetPresetStatus (status))
        {
            s.presetStatusValid = true;
            s.currentScene = (int) (status.scene & 0xFFFF);
            for (int n = 0; n < 8; ++n)
                s.sceneNames[n] = FieldText (status.sceneNames[n], sizeof (status.sceneNames[n]));
        }
    }
    if (m_services.snapshots != nullptr)
        s.snapshotsEmpty = m_services.snapshots->GetCount() == 0;

    s.librarian = panels.GetLibrarianState();

    if (auto* settings = m_services.settings)
    {
        s.irProcessingMode = settings->m_irProcessingMode;
        s.irOutputFormat = settings->m_irOutputFormat;
        s.wavImportFormat = settings->m_wavImportFormat;
        s.auditionGuidance = settings->m_tone3000AuditionGuidance;
    }
    return s;
}

void Era3CommandTarget::getCommandInfo (juce::CommandID commandId, juce::ApplicationCommandInfo& result)
{
    const auto state = CommandRules::Describe (commandId, TakeSnapshot());
    // setInfo overwrites the command's flags, here with 0. setActive and setTicked change single
    // flags, so they have to come after it.
    if (state.hasTexts)
        result.setInfo (state.shortName, state.description, state.category, 0);
    if (state.hasKey)
        result.addDefaultKeypress (state.key.getKeyCode(), state.key.getModifiers());
    result.setActive (state.enabled);
    result.setTicked (state.ticked);
}

bool Era3CommandTarget::InvokeCommand (int commandId)
{
    // Calls perform on this object directly, not through the command manager, so the active state
    // from getCommandInfo is not consulted on this path.
    InvocationInfo info (commandId);
    info.invocationMethod = InvocationInfo::fromMenu;
    return perform (info);
}

bool Era3CommandTarget::perform (const InvocationInfo& info)
{
    JUCE_ASSERT_MESSAGE_THREAD
    int16_t id = 0, argument = 0;
    // The halves come out as signed 16-bit values and are cast to unsigned before use. Without the
    // cast a library entry id of 40000 would reach its handler as -25536.
    UnpackShorts (info.commandID, id, argument);
    if (! Dispatch ((uint16_t) id, (uint16_t) argument))
        ComingSoon ((uint16_t) id);
    // True even when no handler knew the id, because the user has been told. On false JUCE would
    // offer the command to the next target.
    return true;
}

void Era3CommandTarget::ComingSoon (int id)
{
    juce::ApplicationCommandInfo info (id);
    getCommandInfo (id, info);
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, info.shortName, "Coming soon.");
}

void Era3CommandTarget::AskThen (const juce::String& question, std::function<void()> onOk)
{
    // The answer comes through a callback that owns onOk, so onOk must not refer to the caller's
    // local variables. Cancel does nothing.
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kTitle, question, "OK", "Cancel",
                             [onOk = std::move (onOk)] (bool ok) {
                                 if (ok)
                                     onOk();
                             });
}

int Era3CommandTarget::EditedOrSelectedBlock() const
{
    // Block id 0 stands for no block. The block open in the editor wins over the grid selection,
    // and the result is 0 when there is neither.
    const int edited = m_panels->GetEditorBlockId();
    return edited != 0 ? edited : m_panels->GetSelectedBlockId();
}

bool Era3CommandTarget::Dispatch (int id, int argument)
{
    // Stops at the first handler that returns true. The handlers written here return true for an
    // id they know even when they can do nothing, for instance without a device, so the "Coming
    // soon" message does not appear for a known command that merely had nothing to act on.
    return DispatchPreset (id) || DispatchScene (id) || DispatchBlock (id, argument) || m_tools.Dispatch (id)
           || DispatchSettings (id) || DispatchLibrarian (id);
}

bool Era3CommandTarget::DispatchPreset (int id)
{
    auto* device = m_services.device;
    switch (id)
    {
        case 1000:
        case 1002:
        case 1004:
            if (device != nullptr)
            {
                // The same kind goes into the request and into PresetFileWriter, so the data asked
                // for and the writer that receives it match: 3 for command 1000, 0 for 1002 and 4
                // for 1004.
                const int kind = id == 1000 ? 3 : id == 1002 ? 0 : 4;
                device->RequestPresetData (kEditBuffer, kEditBuffer, kind, m_panels->PresetFileWriter (kind));
            }
            return true;
        case 1001: ImportPreset(); return true;
        case 1003: NewFromTemplate(); return true;
        case 1005:
            if (device != nullptr)
            {
                juce::String reason;
                // The text shown on refusal is the one the device put into reason.
                if (device->SupportsPresetBundles (reason))
                    device->RequestPresetData (kEditBuffer, kEditBuffer, 5);
                else
                    Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kTitle, reason);
            }
            return true;
        case 1100:
            if (device != nullptr)
                AskThen ("Are you sure you want to clear the current preset?", [device] { device->ClearPreset(); });
            return true;
        case 1102:
        {
            PRESET_STATUS status;
            if (device == nullptr)
                return true;
            // A name of spaces only counts as empty. A status that cannot be read takes the same
            // branch and gives the same message.
            if (GetPresetStatus (status) && FieldText (status.name, sizeof (status.name)).trim().isNotEmpty())
                device->QueryLibrary (0);
            else
                Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Library",
                                            "You must enter a valid preset name to run this command.");
            return true;
        }
        case 1105:
            if (device != nullptr)
                device->RevertPreset();
            return true;
        case 1117: ShowPresetPicker (PresetPicker::MODE_PRESETS); return true;
        case 1118:
        {
            // Without a valid status the preset number would read 0 and overwrite preset 0.
            PRESET_STATUS status;
            if (device != nullptr && ! m_panels->IsPresetNameBeingEdited() && GetPresetStatus (status))
                device->SavePreset (status.preset);
            return true;
        }
        case 1119: ShowPresetPicker (PresetPicker::MODE_SAVE_COPY); return true;
        case 1108:
            if (! m_panels->IsDialogVisible())
                m_panels->EditPresetName();
            return true;
        case 1122:
            if (! m_panels->IsDialogVisible())
                m_panels->EditPresetNumber();
            return true;
        case 1123: StepPreset (1); return true;
        case 1124: StepPreset (-1); return true;
        case 2544:
            if (device != nullptr)
                AskThen ("Are you sure you want to unlink all blocks in the current preset?",
                         [device] { device->UnlinkAllGlobalBlocks(); });
            return true;
        default:
            return false;
    }
}

bool Era3CommandTarget::DispatchScene (int id)
{
    // Eight scenes counted from 0: command 1109 is scene 0 and 1116 is scene 7.
    if (In (id, 1109, 1116))
    {
        if (auto* device = m_services.device)
            device->ChangeScene (id - 1109);
        return true;
    }
    // The comma runs the call and then yields true, the answer for a handled command. The same
    // form is used for other ranges below.
    if (In (id, 1603, 1610))
        return SwapScene (id - 1603), true;
    if (id == 1611)
    {
        if (auto* device = m_services.device)
            device->BypassBlock (-1, 1, false);
        return true;
    }
    if (id == 2401 || id == 2402)
    {
        if (! m_panels->IsDialogVisible())
            id == 2401 ? m_panels->EditSceneName() : m_panels->EditSceneNumber();
        return true;
    }
    if (In (id, 2480, 2489))
        return CopyScene (id - 2480), true;
    return false;
}

bool Era3CommandTarget::DispatchBlock (int id, int argument)
{
    auto* device = m_services.device;
    // Worked out once for the commands that act on the edited block first and the selected one
    // second. It may be 0.
    const int block = EditedOrSelectedBlock();
    switch (id)
    {
        case 1200:
        {
            // Cut uses the selection and not the edited block, because DeleteSelectedBlock removes
            // the selection; with the edited block, one block could be copied and another deleted.
            // The copy comes first, while the block still exists. Shunts are neither cut nor
            // copied.
            const int selected = m_panels->GetSelectedBlockId();
            if (device != nullptr && selected != 0 && ! IsShunt ((uint16_t) selected))
            {
                device->CopyBlock (selected);
                m_panels->DeleteSelectedBlock();
            }
            return true;
        }
        case 1201:
            if (device != nullptr && block != 0 && ! IsShunt ((uint16_t) block))
                device->CopyBlock (block);
            return true;
        case 1202: PasteBlock(); return true;
        case 1203: m_panels->DeleteSelectedBlock(); return true;
        case 1205: m_panels->DisconnectSelectedBlock(); return true;
        case 1218: m_panels->ChangePage (1); return true;
        case 1219: m_panels->ChangePage (0); return true;
        case 1500:
            if (! m_panels->IsDialogVisible())
            {
                m_panels->CancelEditing();
                m_panels->SetGridFocus (true);
            }
            return true;
        case 2512: m_panels->SetShowBlockInfo (! m_panels->GetShowBlockInfo()); return true;
        case 2542: m_panels->Undo(); return true;
        case 2543: m_panels->Redo(); return true;
        case 1206: BypassOrEngage (2, false); return true;
        case 1207: NextChannel(); return true;
        case 1208:
            // Block 2 is reset by its id when its editor is open, whatever the grid selection is.
            // Otherwise the reset goes to the selected block.
            if (m_panels->GetEditorBlockId() == 2)
            {
                if (device != nullptr)
                    device->ResetBlock (2);
            }
            else
                m_panels->ResetSelectedBlock();
            return true;
        // The constant only marks the request as one for a shunt. InsertBlock looks for an unused
        // shunt id and sends it back through Dispatch as command 2000.
        case 1209: InsertBlock (kFirstShuntId); return true;
        case 1210: MoveEntire (6); return true;
        case 1211: MoveEntire (7); return true;
        case 1212: MoveEntire (4); return true;
        case 1213: MoveEntire (5); return true;
        case 1214: BypassOrEngage (1, true); return true;
        case 1215: BypassOrEngage (0, true); return true;
        case 2000: m_panels->InsertBlockAtSelection (argument); return true;
        case 2001:
            // Undoes the packing of InvokeMoveBlock: bits 0 to 7 are the start cell, bits 12 to 15
            // the kind and bits 8 to 11 the distance.
            if (device != nullptr)
                device->MoveBlock (argument & 0xFF, (argument >> 12) & 0xF, (argument >> 8) & 0xF);
            return true;
        case 2002: InsertLibraryEntry (argument); return true;
        case 2003: LoadSnapshot (argument); return true;
        case 2004: SelectEffectNow (argument); return true;
        case 2509:
        case 2511:
            if (device != nullptr)
            {
                uint32_t channel = 0;
                // If the block's channel cannot be read, channel 0 is copied.
                if (! device->GetBlockChannel (block, channel))
                    channel = 0;
                device->CopyChannel (block, (int) channel);
                // Command 2511 makes the ordinary channel copy as well, and makes it first.
                if (id == 2511)
                    device->CopyChannelToAll (block, (int) channel);
            }
            return true;
        case 2510: PasteChannel(); return true;
        case 2550:
            if (device != nullptr)
                device->SoftResetAmpChannel ((uint16_t) block);
            return true;
        default:
            break;
    }
    // Channels run from 0 to 5, so 2408 and 2490 both mean channel 0. The two ranges differ only
    // in the flag passed to SetChannel.
    if (In (id, 2408, 2413))
        return SetChannel (id - 2408, false), true;
    if (In (id, 2490, 2495))
        return SetChannel (id - 2490, true), true;
    // A source has five possible destinations but six numbers, so the sixth of each group, such as
    // 2419, is rejected here.
    if (In (id, 2414, 2448) && (id - 2414) % 6 != 5)
    {
        // Six numbers per source channel, the destinations in letter order without it.
        const int source = (id - 2414) / 6;
        const int slot = (id - 2414) % 6;
        // Destinations from the source upwards move up by one to skip the source. Command 2420 has
        // source 1 and slot 0, so it copies to 0; 2421 has slot 1, which becomes 2; the last,
        // 2448, copies from 5 to 4.
        const int destination = slot >= source ? slot + 1 : slot;
        if (device != nullptr)
            device->CopyBlockChannel (block, source, destination);
        return true;
    }
    return false;
}

bool Era3CommandTarget::DispatchSettings (int id)
{
    auto* window = m_window;
    auto* settings = m_services.settings;
    switch (id)
    {
        case 1400: m_panels->ShowPreferences(); return true;
        case 1401:
            if (window != nullptr)
                window->ShowFullScreen();
            return true;
        case 1402:
            if (window != nullptr)
                window->ShowNormalSize();
            return true;
        case 1404:
            if (window != nullptr)
                window->RequestPauseToggle();
            return true;
        case 1405:
            if (m_services.device != nullptr)
                m_services.device->QueryAllParamDefinitions();
            return true;
        case 1406:
            if (window != nullptr)
                window->ReopenMidiInput();
            return true;
        case 1407:
            if (window != nullptr)
                window->ReopenMidiOutput();
            return true;
        case 1408:
            // The setting is only read here, so whoever changes it must do so before this command
            // runs.
            if (window != nullptr && settings != nullptr)
                window->ApplyTooltipSetting (settings->m_showTooltips);
            return true;
        case 2553:
        case 2554:
        case 2555:
            if (settings != nullptr)
                settings->m_tone3000AuditionGuidance = id == 2553 ? "every" : id == 2554 ? "session" : "never";
            // The panels hear of the choice even when there are no settings to keep it in.
            m_panels->PostCommandMessage (id);
            return true;
        case 2300:
        case 2303:
        case 2304:
            if (window != nullptr)
                window->QueueAction (id == 2300 ? 2 : id == 2303 ? 3 : 4);
            return true;
        case 2301:
            if (window != nullptr)
                window->ShowAboutBox();
            return true;
        case 2302: ShowReleaseNotes(); return true;
        case 2548:
        case 2549:
        {
            if (settings == nullptr)
                return true;
            const auto log = id == 2548 ? juce::File (settings->m_blocksDefsDir).getChildFile ("block_library.log")
                                        : juce::File (settings->GetContentFolder()).getChildFile ("preset_translator.log");
            // A log that does not exist is a normal state, so it is reported as information and
            // nothing is opened.
            if (log.existsAsFile())
                OpenOrTell (log, id == 2548 ? "The Block Library log" : "The Preset Translator log", kTitle);
            else
                Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kTitle,
                                            id == 2548 ? "The Block Library log has not been created."
                                                       : "The Preset Translator log has not been created.");
            return true;
        }
        default:
            return false;
    }
}

bool Era3CommandTarget::DispatchLibrarian (int id)
{
    auto* settings = m_services.settings;
    if (In (id, 2225, 2227))
    {
        // The stored settings count from 1: 2225 to 2227 become modes 1 to 3. The output format
        // (2228 and 2229 become 1 and 2) and the import format (2232 to 2234 become 1 to 3) follow
        // the same pattern.
        if (settings != nullptr)
            settings->m_irProcessingMode = id - 2224;
        return true;
    }
    if (id == 2228 || id == 2229)
    {
        if (settings != nullptr)
            settings->m_irOutputFormat = id - 2227;
        return true;
    }
    if (In (id, 2232, 2234))
    {
        if (settings != nullptr)
            settings->m_wavImportFormat = id - 2231;
        return true;
    }
    if (id == 2214)
        return m_panels->ShowLibrarianAuditionHelp(), true;
    // The ranges leave out 2213, which is not handled here, and 2214, which was taken above. 2230
    // and 2231 lie between the two format settings but are librarian commands.
    if (In (id, 2200, 2212) || In (id, 2215, 2224) || id == 2230 || id == 2231 || In (id, 2497, 2508))
        return m_panels->RunLibrarianCommand (id), true;
    return false;
}

// Checks the request and sends it on as command 2000. True means that the command was sent, not
// that the block was placed. A shunt id of any value is replaced by an unused one; any other id
// must lie between 37 and 209.
bool Era3CommandTarget::InsertBlock (int blockId)
{
    if (m_window == nullptr)
        return false;
    int id = blockId;
    if (IsShunt ((uint16_t) blockId))
    {
        juce::Array<int32_t> words;
        // Without a device the list stays empty, and the search below runs on an empty grid.
        if (m_services.device != nullptr)
            m_services.device->GetGridBlocks (words);
        PresetGrid grid;
        GridOfWords (words, grid);
        id = grid.FindUnusedId (kShuntCount, kFirstShuntId);
        // A negative result means that no shunt id is left.
        if (id < 0)
            return false;
    }
    else if (! In (blockId, 37, 209))
        return false;
    InvokeCommand (PackShorts (2000, id));
    return true;
}

bool Era3CommandTarget::SelectEffect (int blockId)
{
    // Blocks 1 and 2 can be selected without being on the grid. Any other block has to be found
    // there, so without a device the answer for it is false.
    if (blockId != 1 && blockId != 2)
    {
        juce::Array<int32_t> words;
        if (m_services.device != nullptr)
            m_services.device->GetGridBlocks (words);
        PresetGrid grid;
        GridOfWords (words, grid);
        if (! grid.ContainsEffect ((int16_t) blockId))
            return false;
    }
    InvokeCommand (PackShorts (2004, blockId));
    return true;
}

void Era3CommandTarget::InvokeLibraryInsert (uint16_t entryId)
{
    InvokeCommand (PackShorts (2002, entryId));
}

bool Era3CommandTarget::DropNamModelOnBlock (uint16_t blockId, const juce::File& file)
{
    JUCE_ASSERT_MESSAGE_THREAD
    return m_panels != nullptr && m_panels->DropNamModelOnBlock (blockId, file);
}

bool Era3CommandTarget::InvokeMoveBlock (int startCell, int kind, int distance)
{
    // Four bits of step count: a longer move loses its high bits, as the device's does.
    const int argument = (startCell & 0xFF) | ((distance & 0xF) << 8) | ((kind & 0xF) << 12);
    // Cell 5, kind 2 and distance 3 pack into 0x2305, which command 2001 takes apart again. A
    // distance of 17 arrives as 1.
    return InvokeCommand (PackShorts (2001, argument));
}

void Era3CommandTarget::InvokeLoadSnapshot (int index)
{
    InvokeCommand (PackShorts (2003, index));
}

bool Era3CommandTarget::OpenFile (const juce::File& file, bool rememberFolder)
{
    JUCE_ASSERT_MESSAGE_THREAD
    return m_opener.OpenFile (file, rememberFolder);
}

juce::String Era3CommandTarget::GetCommandTooltip (int commandId)
{
    auto* commands = m_services.commands;
    if (commands == nullptr)
        return {};
    juce::ApplicationCommandInfo info (commandId);
    getCommandInfo (commandId, info);
    // The short name stands in for a missing description. Each key currently assigned is then
    // added in its own brackets, so a changed key mapping shows in the next tooltip asked for.
    auto text = info.description.isNotEmpty() ? info.description : info.shortName;
    if (auto* mappings = commands->getKeyMappings())
        for (const auto& key : mappings->getKeyPressesAssignedToCommand (commandId))
            text << " [" << key.getTextDescription() << "]";
    return text.trim();
}

std::unique_ptr<juce::PopupMenu> Era3CommandTarget::CreateInsertBlockMenu()
{
    BlockMenus menus (m_services.device, m_services.images, m_services.library, m_services.commands);
    return menus.CreateInsertBlockMenu();
}

std::unique_ptr<juce::PopupMenu> Era3CommandTarget::CreateBlockLibraryMenu()
{
    BlockMenus menus (m_services.device, m_services.images, m_services.library, m_services.commands);
    // The menu follows the grid selection alone; a block open in the editor does not count here,
    // unlike in EditedOrSelectedBlock.
    return menus.CreateBlockLibraryMenu (GetEffectType ((uint16_t) m_panels->GetSelectedBlockId()));
}

void Era3CommandTarget::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (source == nullptr)
        return;
    // The source is matched by address with the picker and the device list as they are now, so a
    // late message from one that has since been replaced is ignored. Either may be absent.
    auto* picker = m_panels->GetPicker();
    auto* list = m_panels->GetDeviceList();
    if (picker != nullptr && source == picker->GetChangeBroadcaster())
        m_picker.OnPickerResult();
    else if (list != nullptr && source == list)
        OnDeviceListResult (*list);
}

void Era3CommandTarget::OnDeviceListResult (const DeviceEnumerator& list)
{
    switch (list.GetResult())
    {
        case DeviceEnumerator::RESULT_OPEN:
            if (m_window != nullptr)
                m_window->SetEnumeratorOpen (true);
            break;
        case DeviceEnumerator::RESULT_CHOSEN:
            if (auto* settings = m_services.settings)
            {
                // The old names are copied first because GetSelectedPorts writes the new choice
                // into the same settings fields. Only names are compared afterwards: a change of
                // index alone does not set m_midiPortsChanged.
                const auto in = settings->m_midiIn, out = settings->m_midiOut;
                list.GetSelectedPorts (settings->m_midiIn, settings->m_midiInIndex, settings->m_midiOut,
                                       settings->m_midiOutIndex);
                // Other ports may mean another device: the editor reads its name lists afresh.
                if (settings->m_midiIn != in || settings->m_midiOut != out)
                    settings->m_midiPortsChanged = true;
                settings->m_openMidiInByIndex = settings->m_openMidiOutByIndex = true;
            }
            // The window is told last, when the settings already hold the chosen ports.
            if (m_window != nullptr)
                m_window->SetEnumeratorOpen (false);
            break;
        case DeviceEnumerator::RESULT_DISMISSED:
            if (m_window != nullptr)
                m_window->SetEnumeratorOpen (false);
            break;
        default: break;
    }
}

// Callers pass the pending value less one, so pending values 1 to 4 open tabs 0 to 3. If the
// dialogs do not close, nothing is shown.
void Era3CommandTarget::ReopenLibrarian (int tab)
{
    // The pending tab stays until the librarian says it closed.
    if (m_panels->CloseDialogs())
        m_panels->ShowManager (tab);
}

void Era3CommandTarget::OnRackholdContentChanged (int kind)
{
    auto* device = m_services.device;
    if (device == nullptr)
        return;
    // Most kinds start a refresh and note which librarian tab to reopen when it ends. Pending 1 is
    // picked up by notification 20, pending 2 and 3 by 16 or 22, and pending 4 by 24. Kind 3 loads
    // the library and leaves the pending tab as it was.
    switch (kind)
    {
        case 0: device->RefreshPresetNames(); m_pendingLibrarianTab = 1; break;
        case 1:
        case 2: device->RefreshCabinetNames (false); m_pendingLibrarianTab = kind + 1; break;
        case 3: device->LibraryLoad(); break;
        case 4: device->RefreshNamModels(); m_pendingLibrarianTab = 4; break;
        default: break;
    }
}

void Era3CommandTarget::OnDeviceEvent (const DeviceEvent& event)
{
    // Has to be read before OnDeviceNotification, which closes the popup on code 116. The closing
    // message is meant only for someone who still had the popup in view.
    const bool updateShown = event.code == 116 && m_updateAll.GetPopup() != nullptr && m_updateAll.GetPopup()->isVisible();
    OnDeviceNotification (event.code);
    if (updateShown)
        Dialogs::Get().ShowMessage (event.outcome == OPERATION_COMPLETED ? Dialogs::Icon::Info : Dialogs::Icon::Warning,
                                    "Update All Presets", UpdateAllPresetsEndText (event.outcome));
}

void Era3CommandTarget::OnDeviceNotification (int code)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* device = m_services.device;
    switch (code)
    {
        case 1:
        case 116: CloseUpdateAllPresetsPopup(); break;
        case 4:
            if (device != nullptr)
            {
                // The results are kept with their own validity flags, and OpenSharewell does
                // nothing until both are true.
                m_infoValid = device->GetDeviceVersion (m_info);
                m_capsValid = device->GetDeviceLimits (m_caps);
            }
            break;
        case 16:
        case 22:
            // End of a refresh: the definitions are saved and the picker, switched off by codes 19
            // and 21, is usable again before a waiting librarian tab is reopened.
            if (device != nullptr)
                device->SaveEffectDefinitionCache();
            if (m_services.settings != nullptr)
                m_services.settings->m_editorVersion = GlobalConfiguration::kEditorVersion;
            m_picker.SetEnabled (true);
            if (m_pendingLibrarianTab == 2 || m_pendingLibrarianTab == 3)
                ReopenLibrarian (m_pendingLibrarianTab - 1);
            break;
        case 19:
        case 21: m_picker.SetEnabled (false); break;
        case 20:
            if (device != nullptr)
                device->SaveEffectDefinitionCache();
            m_picker.SetEnabled (true);
            // One waiting command per end of the refresh, in this order.
            if (m_picker.IsPresetListMode())
                m_picker.ShowPresetPicker();
            else if (m_pendingLibrarianTab == 1)
                ReopenLibrarian (0);
            else if (m_exports.OnPresetNamesRefreshed())
                break;
            else if (m_sharewellPending)
            {
                // Cleared before the call, because OpenSharewell sets it again if the names are
                // still incomplete. Clearing it afterwards would lose that second wait.
                m_sharewellPending = false;
                OpenSharewell();
            }
            break;
        case 24:
            // The librarian goes first; a waiting export hears of this refresh only when pending
            // is not 4.
            if (m_pendingLibrarianTab == 4)
                ReopenLibrarian (3);
            else
                m_exports.OnNamModelsRefreshed();
            break;
        case 118: m_exports.OnPresetSceneListReady(); break;
        default: break;
    }
    // Updated after the switch, so whatever runs in the cases above still sees the previous idle
    // state in TakeSnapshot.
    m_deviceIdle = IsDeviceIdleAfter (code, m_deviceIdle);
}

// Shows the panel at once if the preset names are complete, and otherwise asks for them and waits.
// Notification 20 then calls it again, unless the picker, the librarian or an export takes that
// turn. Without a window, a device, or valid version and limits, the request is dropped and not
// remembered.
void Era3CommandTarget::OpenSharewell()
{
    auto* device = m_services.device;
    if (device == nullptr || m_window == nullptr || ! m_infoValid || ! m_capsValid)
        return;
    juce::StringArray names;
    device->GetPresetNames (names);
    // The names count as complete when there is one for each preset; a shorter list means that
    // they have not all been read.
    if (names.size() == device->GetPresetCount())
    {
        const int base = m_services.settings != nullptr ? m_services.settings->m_presetNumberOffset : 0;
        m_panels->ShowSharewell (m_info, m_caps, base);
        return;
    }
    // Set before the refresh starts, so that its end finds the flag however soon it comes.
    m_sharewellPending = true;
    device->RefreshPresetNames();
}
