/*
 * Turns the user's block, channel and scene commands into device calls, using the panels'
 * selection to find the target. Pasting and library inserts share one path: a target of the
 * matching type is overwritten, otherwise InsertNewInstance places a new block in the selected
 * cell and fills it. Library inserts may first ask a question, so the work is split between
 * InsertLibraryEntry and PlaceLibraryEntry. Scene commands read the current scene from the device
 * before they act.
 */
#include "app/commands/BlockCommands.h"

#include "core/Dialogs.h"
#include "device/family/BlockIds.h"
#include "device/link/DeviceModelTables.h"
#include "device/presets/PresetCarryCheck.h"
#include "model/library/BlockLibraryEntry.h"
#include "model/library/BlockLibraryManager.h"

namespace
{
constexpr const char* kTitle = "Rigwright III";
constexpr const char* kLibraryTitle = "Block Library Insert";
constexpr int kControllersBlock = 2;
constexpr int kPerformBlock = 201;
constexpr int kPerformEffectType = 58;
constexpr int kMoveWarningText = 122;
constexpr int kScenes = 8;

juce::String TypeName (int effectType)
{
    juce::String name;
    GetEffectTypeName (effectType, name);
    return name;
}

void Warn (const juce::String& title, const juce::String& text)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, title, text);
}

/** The grid cell of the selected tile; -1 when none is selected. */
int SelectedCell (const CommandPanels& panels)
{
    int row = 0, column = 0;
    if (! panels.GetSelectedCell (row, column))
        return -1;
    return GridCellIndex ((unsigned) row, (unsigned) column);
}
} // namespace

// The block open in the editor wins over the one selected in the grid. The result may be 0 when
// neither names a block, so callers test for it.
int BlockCommands::EditedOrSelectedBlock() const
{
    const int edited = m_context.panels->GetEditorBlockId();
    return edited != 0 ? edited : m_context.panels->GetSelectedBlockId();
}

// On false the caller's value is left untouched and must not be taken for a real scene.
bool BlockCommands::GetCurrentScene (int& scene) const
{
    PRESET_STATUS status;
    if (m_context.device == nullptr || ! m_context.device->GetPresetStatus (status))
        return false;
    // Only the low 16 bits are used: a status word of 0x00020003 gives scene 3.
    scene = (int) (status.scene & 0xFFFF);
    return true;
}

// Places a new block of the given type in the cell, then calls paste with its id to fill it. A
// cell of -1 ends it silently; the two ways of running out of blocks each get their own warning,
// worded with title and what.
void BlockCommands::InsertNewInstance (int effectType, int cell, const juce::String& title, const juce::String& what,
                                       const std::function<void (int)>& paste)
{
    auto& device = *m_context.device;
    if (cell < 0)
        return;
    uint16_t blockId = 0;
    if (! device.FindFreeInstance (effectType, blockId))
        return Warn (title, "Unable to complete " + what + ".\nAll available " + TypeName (effectType)
                                + " blocks are in use.");
    // This second lookup writes blockId again, so its answer, not that of FindFreeInstance, is the
    // id that gets inserted.
    if (! device.FindInstanceForCell (effectType, blockId))
        return Warn (title, "Unable to complete " + what + ".\nThe preset has no more room for another "
                                + TypeName (effectType) + " block.");
    // Requested before the insert, so the selection is already waiting when the new block arrives.
    // The paste runs only if InsertBlock reports success.
    m_context.panels->SelectCellWhenReady (cell);
    if (device.InsertBlock (cell, blockId))
        paste (blockId);
}

// Pastes the block clipboard over the target when the types match, otherwise into a new block at
// the selected cell.
void BlockCommands::PasteBlock()
{
    auto* device = m_context.device;
    if (device == nullptr)
        return;
    auto& panels = *m_context.panels;
    const int cell = SelectedCell (panels);
    int target = kControllersBlock;
    // With the controllers block open in the editor no cell is needed, because that block is the
    // target. In the other case an empty cell is fine: the target is then 0 and a new block is
    // placed.
    if (panels.GetEditorBlockId() != kControllersBlock)
    {
        if (cell < 0)
            return;
        target = panels.GetSelectedBlockId();
    }
    const int type = device->GetBlockClipboardType();
    if (type == 0)
        return;
    if (target != 0 && GetEffectType ((uint16_t) target) == type)
    {
        panels.SelectBlockWhenReady (target);
        device->PasteBlock (target, nullptr, false);
        return;
    }
    // The last argument of PasteBlock is true for a block just inserted and false for one that was
    // already there.
    InsertNewInstance (type, cell, "Block Paste", "Block Paste",
                       [device] (int blockId) { device->PasteBlock (blockId, nullptr, true); });
}

// Checks what the entry can carry to this device and asks the user where something would be lost.
// Nothing is sent from here; PlaceLibraryEntry does that, at once or after the answer.
void BlockCommands::InsertLibraryEntry (int entryId)
{
    auto* device = m_context.device;
    auto* library = m_context.library;
    if (device == nullptr || library == nullptr)
        return;
    auto* entry = library->FindEntryById ((uint16_t) entryId);
    if (entry == nullptr)
        return Warn (kLibraryTitle, "Unable to complete Library Insert.\nLibrary object not found.");
    if (! entry->AreSettingsNotCarried() && ! entry->AreModifiersNotCarried())
        return PlaceLibraryEntry (entryId);

    // Saved on another model, and not all of it can be carried: asked before anything is sent.
    uint16_t model = 0;
    uint8_t major = 0, minor = 0;
    entry->GetDeviceVersion (model, major, minor);
    DEVICE_INFO info;
    device->GetDeviceVersion (info);
    int32_t channel = 0;
    // Found before the question, so the user is not asked about an insert that has nowhere to go.
    const int target = LibraryTarget (entry->GetEffectType());
    if (target < 0)
        return;
    // A channel entry aimed at an existing block of its type has nothing to give once its settings
    // are ruled out, so it is refused. A whole-block entry goes on to the question, and accepting
    // it resets the block.
    if (entry->AreSettingsNotCarried() && entry->GetChannelState (channel) && target != 0
        && GetEffectType ((uint16_t) target) == entry->GetEffectType())
        return Warn (kLibraryTitle, "\"" + entry->GetName() + "\" was saved on the " + GetDeviceModelName (model)
                                        + ". Its settings cannot be carried to the " + GetDeviceModelName (info.model)
                                        + ": the channel keeps its settings.");
    // The callback keeps the id and not the entry pointer, because the library may have changed by
    // the time the answer comes.
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kLibraryTitle,
                             FormatLibraryCarryQuestion (entry->GetName(), (uint8_t) model, info.model,
                                                         entry->AreSettingsNotCarried(), entry->AreModifiersNotCarried()),
                             "Insert", "Cancel", [this, entryId] (bool ok) {
                                 if (ok)
                                     PlaceLibraryEntry (entryId);
                             });
}

// Picks the block an entry of this type is aimed at. Returns -1 when there is no place for it, and
// may return 0 for a selected cell without a block, which leads to a new insert.
int BlockCommands::LibraryTarget (int type) const
{
    auto& panels = *m_context.panels;
    // This type goes to its fixed block whatever is selected, so it needs no grid cell.
    if (type == kPerformEffectType)
        return kPerformBlock;
    if (panels.GetEditorBlockId() == kControllersBlock)
        return kControllersBlock;
    if (SelectedCell (panels) >= 0)
        return panels.GetSelectedBlockId();
    return -1;
}

// Sends a library entry to the device and records the link between block and entry. It looks
// everything up afresh, since it may run after a dialog.
void BlockCommands::PlaceLibraryEntry (int entryId)
{
    auto* device = m_context.device;
    auto* library = m_context.library;
    if (device == nullptr || library == nullptr)
        return;
    auto* found = library->FindEntryById ((uint16_t) entryId);
    if (found == nullptr)
        return Warn (kLibraryTitle, "Unable to complete Library Insert.\nLibrary object not found.");

    // Modifiers that cannot be carried stay behind; settings that cannot be carried are never
    // sent: the block keeps the type's defaults, as one newly placed.
    auto entry = std::make_shared<BlockLibraryEntry>();
    *entry = *found;
    if (entry->AreModifiersNotCarried())
        entry->ClearRecords();
    const bool settings = ! entry->AreSettingsNotCarried();

    const int type = entry->GetEffectType();
    int32_t entryChannel = 0;
    const bool channelEntry = entry->GetChannelState (entryChannel);
    auto& panels = *m_context.panels;
    const int cell = SelectedCell (panels);
    const int target = LibraryTarget (type);
    if (target < 0)
        return;

    if (target != 0 && GetEffectType ((uint16_t) target) == type)
    {
        BLOCK_STATE state;
        // Word 4 of the state is the block's current channel; channel 0 is used when the state
        // cannot be read.
        const int channel = device->GetBlockState (target, state) ? (int) state.words[4] : 0;
        panels.SelectBlockWhenReady (target);
        // The block already exists and may have been edited, so it takes a reset to reach the
        // defaults.
        if (! settings)
        {
            device->ResetBlock (target);
            return;
        }
        if (channelEntry)
            device->PasteChannel (target, channel, entry.get(), false);
        else
            device->PasteBlock (target, entry.get(), false);
        // A channel of -1 records that the entry covers the whole block. Both return paths for
        // uncarried settings skip this, as nothing of the entry was sent.
        library->SetBlockRef ((int16_t) target, channelEntry ? channel : -1, (int16_t) entryId);
        return;
    }
    // A new block already has its defaults, so without settings there is nothing more to do.
    InsertNewInstance (type, cell, kLibraryTitle, "Library Insert", [=] (int blockId) {
        if (! settings)
            return;
        // A channel entry fills the first channel, 0, of the new block.
        if (channelEntry)
            device->PasteChannel (blockId, 0, entry.get(), true);
        else
            device->PasteBlock (blockId, entry.get(), true);
        library->SetBlockRef ((int16_t) blockId, channelEntry ? 0 : -1, (int16_t) entryId);
    });
}

// Pastes the channel clipboard into the current channel of the edited or selected block. An empty
// clipboard, no block and a type mismatch all give the same warning.
void BlockCommands::PasteChannel()
{
    auto* device = m_context.device;
    if (device == nullptr)
        return;
    const int block = EditedOrSelectedBlock();
    const int type = device->GetChannelClipboardType();
    if (block == 0 || type == 0 || GetEffectType ((uint16_t) block) != type)
        return Warn (kTitle, "Unable to complete Paste the channel clipboard.\n"
                             "The clipboard does not match the selected block type.");
    // If the channel cannot be read, the paste goes to channel 0.
    uint32_t channel = 0;
    if (! device->GetBlockChannel (block, channel))
        channel = 0;
    device->PasteChannel (block, (int) channel, nullptr, false);
}

// Works on the grid selection alone, unlike the channel commands, which prefer the block open in
// the editor.
void BlockCommands::SetBlockBypass (int value, bool allScenes)
{
    auto* device = m_context.device;
    const int block = m_context.panels->GetSelectedBlockId();
    if (device != nullptr && block != 0 && CanBypassBlock ((uint16_t) block, device->GetModel()))
        device->BypassBlock (block, value, allScenes);
}

void BlockCommands::SetBlockChannel (int channel, bool allScenes)
{
    auto* device = m_context.device;
    const int block = EditedOrSelectedBlock();
    if (device != nullptr && block != 0 && CanSetChannel ((uint16_t) block, device->GetModel()))
        device->SetChannel (block, channel, allScenes);
}

// Steps to the next channel and wraps at the end, in the current scene only.
void BlockCommands::NextChannel()
{
    auto* device = m_context.device;
    const int block = EditedOrSelectedBlock();
    BLOCK_STATE state;
    if (device == nullptr || block <= 0 || IsShunt ((uint16_t) block) || ! device->GetBlockState (block, state))
        return;
    const int count = (int) state.words[6];
    // A block that reports no channels is left alone.
    if (count < 1)
        return;
    // With 4 channels, channel 2 moves to 3 and channel 3 wraps to 0.
    const int next = (int) state.words[4] + 1;
    device->SetChannel (block, next >= count ? 0 : next, false);
}

// Moves the row or column of the selected cell by one step, in the direction kind gives, once the
// user confirms.
void BlockCommands::MoveRowOrColumn (int kind)
{
    auto* device = m_context.device;
    const int cell = SelectedCell (*m_context.panels);
    if (device == nullptr || cell < 0)
        return;
    // The cell is captured now, so a selection changed while the question is open does not alter
    // what is moved.
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kTitle, m_context.Text (kMoveWarningText), "OK", "Cancel",
                             [device, cell, kind] (bool ok) {
                                 if (ok)
                                     device->MoveBlock (cell, kind, 1);
                             });
}

// Swaps the current scene with the given one, on models and firmware that support it.
void BlockCommands::SwapScene (int scene)
{
    auto* device = m_context.device;
    DEVICE_INFO info;
    int current = 0;
    // Without a status the current scene would read 0 and the wrong pair be swapped.
    if (device == nullptr || ! device->GetDeviceVersion (info) || ! GetCurrentScene (current))
        return;
    juce::String refusal;
    switch (info.model)
    {
        // Minor versions count in hundredths here: 1.06 is refused, 1.07 and 2.00 pass.
        case 17:
            if (! (info.major > 1 || (info.major == 1 && info.minor > 6)))
                refusal = "Scene swapping is available in firmware 1.07 or greater.";
            break;
        case 18: break;
        case 16:
            if (info.major <= 7)
                refusal = "Scene swapping is available in firmware 8.00 or greater.";
            break;
        // Other models do nothing and show no message.
        default: return;
    }
    if (refusal.isNotEmpty())
        return Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kTitle, refusal);
    device->SwapScenes (current, scene);
}

// Builds the set of target scenes, one bit each. Offsets 0 to 7 name a single scene, so 3 gives
// 0x08; 8 names all of them; anything else means the scenes after the current one, so current
// scene 5 gives 0xC0.
int BlockCommands::SceneCopyMask (int offset, int currentScene)
{
    if (offset >= 0 && offset < kScenes)
        return 1 << offset;
    if (offset == kScenes)
        return 0xFF;
    // Bits current + 1 .. 7: the eighth scene is the last one there is.
    int mask = 0;
    for (int k = currentScene + 1; k < kScenes; ++k)
        mask |= 1 << k;
    return mask;
}

void BlockCommands::CopyScene (int offset)
{
    auto* device = m_context.device;
    int current = 0;
    if (device == nullptr || ! GetCurrentScene (current))
        return;
    const int mask = SceneCopyMask (offset, current);
    // The mask is 0 when the scenes after the last one are asked for, and then nothing is sent.
    if (mask != 0)
        device->CopyScene (current, mask);
}

// Opens whatever shows the given block: an editor, a panel or its tile in the grid.
void BlockCommands::SelectEffect (int blockId)
{
    auto& panels = *m_context.panels;
    switch (blockId)
    {
        case 1:
        case kControllersBlock:
            // These two blocks are shown without a grid tile selected, so other panels and the
            // selection go first.
            panels.ClosePanels (false);
            panels.ClearGridSelection();
            // Checked after the panels were closed, so an editor still showing this block is not
            // opened again.
            if (panels.GetEditorBlockId() != blockId)
                panels.ShowBlock (blockId);
            return;
        // Ids 199 to 201 have panels of their own, and choosing one again toggles its panel.
        case 199: panels.TogglePanel (2406); return;
        case 200: panels.TogglePanel (2513); return;
        case kPerformBlock: panels.TogglePanel (2514); return;
        default: panels.SelectBlock (blockId); return;
    }
}
