/*
 * Edits one effect block at a time: selecting a block finds its layout and type selectors,
 * rebuilds the pages and asks the device for values. Arriving values pass through the reactions,
 * which adjust related controls, and also move the open cab picker, re-aim model drops and update
 * the export state. User actions on special controls become send plans or direct calls. Model
 * files dropped on a block may wait in a pending pair of file and block until the played slot is
 * known. Device services may be null, so they are tested before use.
 */
#include "editor/block/Vort3EffectEditorContent.h"

#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "device/manager/NamDevice.h"
#include "device/manager/roles/CabOps.h"
#include "device/manager/roles/ContentOps.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "core/Dialogs.h"
#include "editor/CommandInvoker.h"
#include "editor/block/EffectEditorContentIds.h"
#include "editor/block/PerformAssignment.h"
#include "editor/block/Vort3PageTitles.h"
#include "editor/block/Vort3PseudoControls.h"
#include "content/NamDumpCodec.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/NamMetadataText.h"
#include "model/catalogue/EffectManager.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/settings/Era3GlobalConfiguration.h"

#include <limits>

namespace
{
// Marks a missing selector parameter; as the value of m_pickerParamId it means that no cab picker
// is open for this editor.
constexpr int kNone = 0xFFFF;
constexpr int kCabinet = 11, kMultiDelay = 14, kPlexDelay = 15, kMegatap = 33, kGate = 35;
constexpr int kMultitapPresets = 114, kPlexPresets = 90;
constexpr int kCabListColourKind = 11;
constexpr int kTimbrex = 51, kTimbrexBank = 18, kTimbrexSlot = 19;
} // namespace

Vort3EffectEditorContent::Vort3EffectEditorContent (const EditorServices& services, const VORT3_COMM_SERVICES& comm)
    : EffectEditorContent (services, comm)
{
}

Vort3EffectEditorContent::~Vort3EffectEditorContent()
{
    // The picker is closed just when this editor has it open, so one showing something else is
    // left alone.
    if (m_picker != nullptr && m_pickerParamId != kNone)
        m_picker->ClosePicker();
}

// Sets which parameter selects the type and which selects the variant. Both start as none, and
// stay so for a block without a type parameter; otherwise both take that parameter, and the switch
// changes them by effect and firmware.
void Vort3EffectEditorContent::ChooseTypeSelectors()
{
    m_typeParamId = m_variantParamId = kNone;
    const int t = GetTypeParamId (m_blockId);
    if (t < 0)
        return;
    uint32_t major = 0, minor = 0;
    GetFirmware (major, minor);
    // Firmware 17.0 still counts as old here and 17.1 as new.
    const bool upTo1700 = major < 17 || (major == 17 && minor == 0);
    m_typeParamId = m_variantParamId = t;
    switch (m_effectType)
    {
        // Up to major 21 a Cabinet has no type selector, but its variant still follows the type
        // parameter.
        case kCabinet: m_typeParamId = major > 21 ? t : kNone; break;
        case kMultiDelay:
        case kPlexDelay:
            // On newer firmware these delays choose their type by a presets parameter and their
            // variant by parameter 0. A multi delay on 17.1 gets 114 and 0; on 17.0 both stay at
            // the type parameter.
            if (! upTo1700)
            {
                m_typeParamId = m_effectType == kMultiDelay ? kMultitapPresets : kPlexPresets;
                m_variantParamId = 0;
            }
            break;
        // The same boundary as upTo1700: 17.0 gives no type selector, 17.1 gives one.
        case kMegatap: m_typeParamId = (major <= 16 || (major == 17 && minor == 0)) ? kNone : t; break;
        case kGate: m_typeParamId = major > 11 ? t : kNone; break;
        default: break;
    }
}

void Vort3EffectEditorContent::SelectBlock (uint16_t blockId, bool refreshFromDevice)
{
    if (blockId != m_blockId)
    {
        // The block and its effect type come first, since the layout lookup, the selectors and the
        // page rebuild all depend on them.
        m_blockId = blockId;
        m_effectType = GetEffectType (blockId);
        m_sends.Planner().SetEditedBlock (blockId);
        m_layout = m_services.layouts != nullptr ? m_services.layouts->GetEffectLayout (m_effectType) : nullptr;
        ChooseTypeSelectors();
        // The recorded steps belong to the block being left; undoing them after the switch would
        // act on the wrong block.
        GetUndoManager().clearUndoHistory();
        ShowBlockHeader (blockId);
        ShowPageTabs (false);
        ClearControls();
        // Variant and pages still point into the previous layout, so they are cleared before the
        // rebuild. Block 0 stops here and leaves the editor without controls.
        m_variant = nullptr;
        m_page = m_builtPage = nullptr;
        if (blockId != 0)
        {
            RebuildPages();
            if (m_effectType == kCabinet && m_config != nullptr && m_config->m_refreshScratchpads && m_services.Content() != nullptr)
                m_services.Content()->RefreshCabinetNames (true);
        }
    }
    // Outside the test above, so selecting the block already shown still reads its values again.
    if (blockId != 0 && refreshFromDevice)
        RefreshEditedBlock();
    repaint();
}

juce::String Vort3EffectEditorContent::GetPageTitle (const EffectPage& page)
{
    uint32_t major = 0, minor = 0;
    GetFirmware (major, minor);
    return Vort3PageTitle (m_effectType, page, major, minor);
}

// Routes with a plan leave the switch by break and are carried out in one place at the end. The
// global scale and the export act by themselves and return, as does an unknown route.
void Vort3EffectEditorContent::OnPseudoControl (EDITOR_SEND_ROUTE route, VEXLEffectParam& control)
{
    const int p = control.GetParamId();
    EDITOR_SEND_PLAN plan;
    switch (route)
    {
        case ESR_AMP: plan = Vort3AmpControl (m_blockId, p); break;
        case ESR_GRAPHIC_EQ: plan = Vort3GraphicEqControl (m_blockId, p); break;
        case ESR_NAM_PLAYER: plan = Vort3NamPlayerControl (m_blockId, p); break;
        case ESR_GLOBAL_SCALE: GetCommands().GlobalScale().OnControl (control, PageControls()); return;
        // A cabinet plan also needs the control's second parameter and its on state, read at the
        // moment of the action.
        case ESR_CABINET: plan = Vort3CabinetControl (m_blockId, p, control.GetSecondaryParamId(), ReadControl (control).on); break;
        case ESR_TIMBREX_EXPORT: ConfirmTimbrexExport(); return;
        case ESR_TIMBREX:
        {
            juce::String text;
            control.GetDisplayText (text);
            plan = Vort3TimbrexControl (m_blockId, p, text);
            break;
        }
        default: return;
    }
    Execute (plan, &control);
}

void Vort3EffectEditorContent::ConfirmTimbrexExport()
{
    juce::String cabName;
    int32_t code = 0;
    // The name is asked for now, so the question shows the cab that the slot holds at this moment;
    // without a cab service it stays blank.
    if (auto* device = m_services.Cabs())
        device->GetCabName (m_timbrex.bank, m_timbrex.slot, cabName, code);
    // The answer may come after this editor is gone; the safe pointer then reads null and nothing
    // is sent.
    juce::Component::SafePointer<Vort3EffectEditorContent> self (this);
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, "Confirm Timbrex Export", TimbrexExportQuestion (m_timbrex, cabName),
                             "Yes", "No", [self] (bool yes) {
                                 if (! yes || self == nullptr)
                                     return;
                                 // The export is requested before the cab names are refreshed,
                                 // because it changes the slot whose name is to be read.
                                 self->RequestParamAction81();
                                 if (auto* device = self->m_services.Content())
                                     device->RefreshCabinetNames (false);
                             });
}

void Vort3EffectEditorContent::NamModelDropped (NamModelDropdown* dropdown)
{
    if (dropdown != nullptr)
        SendNamUpload (dropdown->GetMessages());
}

// Joins the messages into one block and hands it to the device, then refreshes the model list.
// Both services are needed up front, so an upload is not started when the list could not be
// refreshed after it; an empty block sends nothing.
void Vort3EffectEditorContent::SendNamUpload (const juce::OwnedArray<juce::MidiMessage>& messages)
{
    auto* content = m_services.Content();
    auto* nam = m_services.Nam();
    if (content == nullptr || nam == nullptr)
        return;
    juce::MemoryBlock data;
    AppendNamMessages (messages, data);
    if (data.isEmpty())
        return;
    content->Download (&data);
    nam->RefreshNamModels();
}

// Returns false just for a block of another type. True means that the drop was taken on, even if
// its question still waits for the block's value.
bool Vort3EffectEditorContent::DropNamModelOnBlock (uint16_t blockId, const juce::File& file)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (GetEffectType (blockId) != effect_editor::kNamPlayerType)
        return false;
    // The slot the block plays is known from its last value: the drop is answered now,
    // whether or not the page's model box is shown. Without one the box answers once
    // its value is shown.
    uint32_t channel = 0;
    PARAM_VALUE value;
    if (m_services.Status() != nullptr && m_services.Status()->GetBlockChannel (blockId, channel)
        && m_services.effects != nullptr && m_services.effects->FindParameter (blockId, 0, (int) channel, value))
        AnswerTileDrop (value.intValue, file);
    else
    {
        // Its reply or the page's model box, whichever comes first, answers the drop.
        m_pendingNamFile = file;
        m_pendingNamBlock = blockId;
        RequestValue (blockId, 0, true);
    }
    // Showing the block comes last: by now the pending file is stored, so a model box that gets
    // its value during the rebuild can already answer the drop.
    if (blockId != m_blockId)
        SelectBlock (blockId, true);
    else
        RefreshEditedBlock();
    return true;
}

void Vort3EffectEditorContent::AnswerTileDrop (int playedSlot, const juce::File& file)
{
    // The provider looks the service up at each call instead of keeping a pointer, so it follows a
    // service that changes or goes away.
    m_tileDrop.SetMetadataProvider ([this] (int slot, NAM_SLOT_INFO& out) {
        auto* nam = m_services.Nam();
        return nam != nullptr && nam->GetNamSlot (slot, out);
    });
    // The question needs its target and device model before it is asked.
    AimNamQuestion (m_tileDrop, playedSlot);
    // Cleared before asking, so that a later value of the same block does not raise the question a
    // second time.
    m_pendingNamFile = juce::File();
    // The question is a member: while it can answer, this content is alive.
    m_tileDrop.Ask (file, [this] { SendNamUpload (m_tileDrop.GetMessages()); });
}

void Vort3EffectEditorContent::AimNamQuestion (NamDropQuestion& question, int playedSlot)
{
    // The target depends on whether the device can install models, on the slot being played and on
    // the scratch slot.
    const auto target = Vort3ValueReactions::GetNamDropTarget (CanInstallNamModels(), playedSlot, GetNamScratchSlot());
    question.SetTarget ((uint16_t) target.kind, (uint16_t) target.slot);
    if (auto* device = m_services.Status())
        question.SetDeviceModel (device->GetModel());
}

void Vort3EffectEditorContent::OnParamValue (const PARAM_VALUE& value)
{
    // The base runs first and may show the value in a model box, which then takes the pending file
    // through FollowNamSlot. The test below fails in that case, so a drop is answered once.
    EffectEditorContent::OnParamValue (value);
    if (m_pendingNamFile != juce::File() && value.effectId == m_pendingNamBlock && value.paramId == 0)
    {
        // A copy is needed: AnswerTileDrop takes the file by reference and clears the member
        // before asking, so passing the member itself would ask about an empty file.
        const auto file = m_pendingNamFile;
        AnswerTileDrop (value.intValue, file);
    }
}

// Runs the slot handling again for each model box on the page, because a refreshed list can change
// the metadata while the slot number stays the same.
void Vort3EffectEditorContent::OnNamModelsRefreshed()
{
    for (const auto& control : GetControls())
        if (auto* nam = dynamic_cast<NamModelDropdown*> (control.get()))
        {
            PARAM_VALUE value;
            if (m_services.effects == nullptr
                || ! m_services.effects->FindParameter (m_blockId, nam->GetParamId(), GetCurrentChannel(), value))
            {
                // With no stored value, one is put together from what the box shows now, so its
                // target and metadata are still updated.
                value.effectId = m_blockId;
                value.paramId = nam->GetParamId();
                value.intValue = nam->GetParamValue();
                value.text = nam->GetValueText();
            }
            FollowNamSlot (*nam, value);
        }
}

void Vort3EffectEditorContent::FollowNamSlot (NamModelDropdown& dropdown, const PARAM_VALUE& value)
{
    // Aimed before a waiting file is handed over, or that file would be asked about with the
    // previous slot's target.
    AimNamQuestion (dropdown.GetDropQuestion(), value.intValue);
    if (m_pendingNamFile != juce::File() && m_pendingNamBlock == m_blockId)
    {
        const auto file = m_pendingNamFile;
        // Cleared before the box handles the file, so values that arrive meanwhile do not offer it
        // again; the local copy keeps the file.
        m_pendingNamFile = juce::File();
        dropdown.HandleDroppedFile (file);
    }

    NAM_SLOT_INFO record;
    if (m_services.Nam() == nullptr || ! m_services.Nam()->GetNamSlot (value.intValue, record))
    {
        record = {};
        // NaN marks each number as unknown, where a zero would look like a real reading.
        for (auto& v : record.values)
            v = std::numeric_limits<float>::quiet_NaN(); // an uncalibrated, empty slot
    }
    for (auto* control : GetReactionControls())
        if (auto* text = dynamic_cast<NamMetadataText*> (control))
        {
            text->SetFallbackName (value.text);
            text->SetMetadata (record);
        }
}

// An open picker holds a list built from the old names, so it is closed and shown again with a new
// one.
void Vort3EffectEditorContent::OnCabNamesChanged (bool keepPickerState)
{
    if (m_picker != nullptr && m_pickerParamId != kNone)
    {
        const int paramId = m_pickerParamId;
        if (keepPickerState)
        {
            // ShowCabPicker uses up both remembered values. Without this step the picker comes
            // back unpinned and with an empty search.
            m_rememberedPinned = m_picker->IsPinned();
            m_rememberedSearch = m_picker->GetSearchText();
        }
        m_pickerParamId = kNone;
        m_picker->ClosePicker();
        ShowCabPicker (paramId);
    }
    // An imported cab may be the one the edited Cabinet plays: read it again.
    if (! keepPickerState && m_effectType == kCabinet && m_services.Model() != nullptr)
        m_services.Model()->RequestBlockRefresh (m_blockId);
}

// Needs both bank and slot from the stored values and joins them into one list number. On failure
// the result is left untouched, so callers choose their own default.
bool Vort3EffectEditorContent::GetPickerValue (int& result) const
{
    if (m_services.effects == nullptr)
        return false;
    // Channel 0 is used when there is no status service to ask.
    uint32_t channel = 0;
    if (auto* device = m_services.Status())
        device->GetBlockChannel (m_pickerBlock, channel);
    PARAM_VALUE bank, slot;
    if (! m_services.effects->FindParameter (m_pickerBlock, (uint16_t) m_pickerBankParam, (int) channel, bank)
        || ! m_services.effects->FindParameter (m_pickerBlock, (uint16_t) m_pickerSlotParam, (int) channel, slot))
        return false;
    result = CabPickerItems::NumberOf (bank.intValue, slot.intValue);
    return true;
}

void Vort3EffectEditorContent::ShowCabPicker (int paramId)
{
    auto* model = m_services.Model();
    const bool above16 = model != nullptr && model->SupportsPlenixScratchpad();
    const auto choice = Vort3CabPickerChoice (m_effectType, paramId, above16);
    if (m_picker == nullptr)
        return;
    // Block and parameters are set before GetPickerValue, which reads them to find the cab to
    // preselect. If that fails, number 0 is preselected.
    m_pickerBlock = m_blockId;
    m_pickerBankParam = choice.bankParamId;
    m_pickerSlotParam = choice.slotParamId;
    int current = 0;
    if (! GetPickerValue (current))
        current = 0;
    CabPickerItems::Build (*this, choice.banks, current, m_pickerItems, m_pickerBanks,
                           [this] (SLC_ITEM& item, int badge) {
                               if (m_services.controls != nullptr)
                                   m_services.controls->SetCabBadge (&item, badge);
                           });
    m_picker->ShowPicker (this, m_pickerItems, m_pickerBanks, current, false, m_rememberedSearch);
    m_picker->ShowManageButton (choice.banks.factory);
    m_picker->SetColorAssignMode (true, kCabListColourKind);
    m_picker->ShowColumnDividers (true);
    m_picker->ShowJumpButtons (true);
    m_picker->SetSearchPlaceholder ("Search cabs");
    m_picker->SetListTitle ("Cabs");
    m_picker->SetPinned (m_rememberedPinned);
    // From here the picker counts as open, and value changes move its selection.
    m_pickerParamId = paramId;
    // The remembered state serves one reopening; cleared here, it does not leak into the next
    // picker the user opens.
    m_rememberedPinned = false;
    m_rememberedSearch.clear();
}

void Vort3EffectEditorContent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Changes from other sources, or with no picker at all, belong to the base class.
    if (m_picker == nullptr || source != &m_picker->GetBroadcaster())
    {
        EffectEditorContent::changeListenerCallback (source);
        return;
    }
    int number = 0;
    const int result = m_picker->GetResult (number);
    // Resetting the parameter first makes the picker count as closed while ClosePicker runs.
    auto close = [this] {
        m_pickerParamId = kNone;
        m_picker->ClosePicker();
    };
    switch (result)
    {
        case EditorPicker::RESULT_CLOSED: close(); break;
        case EditorPicker::RESULT_CHOSEN:
        {
            // The chosen number carries bank and slot together. It is split and sent as two
            // parameter changes, the bank first.
            for (const auto& [param, value] : { std::pair { m_pickerBankParam, CabPickerItems::BankOf (number) },
                                               std::pair { m_pickerSlotParam, CabPickerItems::SlotOf (number) } })
            {
                SetParamValue (MakeParamSet (m_blockId, param, 9, (float) value), false, nullptr);
            }
            // A pinned picker stays open, so that several cabs can be tried in a row.
            if (! m_picker->IsPinned())
                close();
            break;
        }
        case EditorPicker::RESULT_REFRESH:
            if (auto* device = m_services.Content())
                device->RefreshCabinetNames (false);
            break;
        case EditorPicker::RESULT_MANAGE:
            // Closed before the command is invoked, so the picker does not stay over what the
            // command opens.
            close();
            if (m_services.commands != nullptr)
                m_services.commands->InvokeCommand (1303);
            break;
        default: break;
    }
}

bool Vort3EffectEditorContent::HasPlenixUserBank()
{
    return m_services.Model() != nullptr && m_services.Model()->HasThirdUserCabBank();
}

bool Vort3EffectEditorContent::IsFirmwareAbove1700()
{
    return m_services.Model() != nullptr && m_services.Model()->HasExtendedLegacyBank();
}

bool Vort3EffectEditorContent::HasTwoUserCabBanks()
{
    // The manager names the second user bank only when the device has it.
    juce::String name;
    return m_services.Cabs() != nullptr && m_services.Cabs()->GetCabBankName (3, false, name);
}

void Vort3EffectEditorContent::GetCabBankNames (int bank, juce::StringArray& names, juce::Array<int32_t>& badges)
{
    auto* cabs = m_services.Cabs();
    if (cabs == nullptr)
        return;
    // The call fills ids as well, which the caller does not get. Without a cab service its arrays
    // stay as they were.
    juce::Array<int16_t> ids;
    cabs->GetCabBankNames (bank, names, badges, ids);
}

//==============================================================================
void Vort3EffectEditorContent::OnControlCreated (VEXLEffectParam& control)
{
    // A new control means that the page is being built, so what the reactions gathered about the
    // previous page no longer applies.
    m_reactions.ResetPage();
    if (auto* nam = dynamic_cast<NamModelDropdown*> (&control))
        nam->AddListener (this);
    // Controls that can be assigned for performing report their mouse events here; true includes
    // those of nested child components.
    if (PerformControlKindOf (&control) != 0)
        if (auto* component = GetControlComponent (&control))
            component->addMouseListener (this, true);
}

void Vort3EffectEditorContent::OnParamValueShown (VEXLEffectParam& control, const PARAM_VALUE& value)
{
    // The open cab picker follows its bank and slot parameters.
    int number = 0;
    if (m_picker != nullptr && m_pickerParamId != kNone && value.effectId == m_pickerBlock
        && (value.paramId == m_pickerBankParam || value.paramId == m_pickerSlotParam) && GetPickerValue (number))
        m_picker->SelectItem (number);
    // The reactions run before the export state is filled, because the bank, slot and texts below
    // are read back from them.
    m_reactions.Apply (control, value);
    if (auto* nam = dynamic_cast<NamModelDropdown*> (&control); nam != nullptr && value.effectId == m_blockId)
        FollowNamSlot (*nam, value);
    // The export asks about the slot the block's bank and slot name (issue 36: it asked
    // about bank 0, slot 1 whatever they said).
    if (m_effectType == kTimbrex && value.effectId == m_blockId
        && (value.paramId == kTimbrexBank || value.paramId == kTimbrexSlot))
    {
        // Starting from a copy keeps the fields not set here, such as nameEdited, which records
        // that the user typed a name.
        auto state = GetTimbrexExportState();
        state.bank = m_reactions.GetTimbrexBank();
        state.slot = m_reactions.GetTimbrexSlot();
        state.slotText = m_reactions.GetTimbrexSlotText();
        state.cabName = m_reactions.GetTimbrexCabName();
        state.bankText = m_reactions.GetTimbrexBankText();
        SetTimbrexExportState (state);
    }
}

// Without a page the number is -1, which no code should use as an index.
int Vort3EffectEditorContent::GetReactionPageNumber() { return m_page != nullptr ? m_page->pageNum : -1; }

int Vort3EffectEditorContent::GetReactionFirmwareMajor()
{
    uint32_t major = 0, minor = 0;
    GetFirmware (major, minor);
    return (int) major;
}

int Vort3EffectEditorContent::GetReactionScene()
{
    uint32_t scene = 0;
    if (m_services.Status() == nullptr || ! m_services.Status()->GetCurrentScene (scene))
        return 0;
    // The scene number is in the low 16 bits: 0x00020003 gives 3.
    return (int) (scene & 0xFFFF);
}

// Collects the page's controls and then those on the remote panel's current tab. The pointers are
// borrowed and end with the controls, so the list must not be kept across a page rebuild.
std::vector<VEXLEffectParam*> Vort3EffectEditorContent::GetReactionControls()
{
    std::vector<VEXLEffectParam*> out;
    for (const auto& c : GetControls())
        out.push_back (c.get());
    if (auto* panel = GetRemotePanel())
        panel->GetCurrentTabControls (out);
    return out;
}

// Looks in the stored values for the edited block's current channel and sends no request; false
// means no value is known yet.
bool Vort3EffectEditorContent::GetStoredValue (int paramId, PARAM_VALUE& out)
{
    return m_services.effects != nullptr
        && m_services.effects->FindParameter (m_blockId, (uint16_t) paramId, GetCurrentChannel(), out);
}

void Vort3EffectEditorContent::ResetWatchedBlock (bool refresh)
{
    // The watched state goes back to 0 before the refresh is requested, so the reset cannot wipe
    // out a state set by the reply.
    GetWatchedBlocks().SetState ((int16_t) m_blockId, 0);
    if (refresh && m_services.Model() != nullptr)
        m_services.Model()->RequestBlockRefresh (m_blockId);
}

void Vort3EffectEditorContent::RequestValue (int effectId, int paramId, bool wholeNumber)
{
    if (wholeNumber)
        RequestParamValueEx (effectId, paramId);
    else
        RequestParamValue (effectId, paramId);
}

juce::String Vort3EffectEditorContent::GetModifierDescription (int modifierBlockId)
{
    juce::String name;
    if (m_services.effects != nullptr)
        m_services.effects->GetModifierName ((uint16_t) modifierBlockId, m_services.layouts, name);
    return name;
}

bool Vort3EffectEditorContent::GetCabName (int bank, int slot, juce::String& name)
{
    int32_t code = 0;
    return m_services.Cabs() != nullptr && m_services.Cabs()->GetCabName (bank, slot, name, code);
}

bool Vort3EffectEditorContent::CanInstallNamModels()
{
    return m_services.Model() != nullptr && m_services.Model()->CanInstallNamModels();
}

int Vort3EffectEditorContent::GetNamScratchSlot()
{
    // Slot 0 is also the answer without a device model, so the result alone does not show that a
    // scratch slot exists.
    return m_services.Model() != nullptr ? m_services.Model()->GetNamScratchSlot() : 0;
}
