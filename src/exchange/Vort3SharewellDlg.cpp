/*
 * Moves downloaded presets and cabs from the exchange to the connected device. An audition is
 * queued at once, while a save keeps the bytes, opens the picker and goes on in OnPickerResult
 * when the picker broadcasts its answer. Each queued transfer sets a pending mark, which its
 * completion clears through TransferEnded; a time-out notice, a search reset or hiding the content
 * clears both marks instead. The marks decide whether the controls have to be enabled again, so a
 * transfer must be marked whenever it is queued.
 */
#include "exchange/Vort3SharewellDlg.h"

#include "content/CabDump.h"
#include "core/GeneralHelpers.h"
#include "device/manager/DeviceEventsListening.h"
#include "editor/controls/Era3ControlManager.h"
#include "exchange/flows/SharewellDevice.h"
#include "librarian/picker/PickerWindow.h"

namespace
{
// Used as both bank and slot of a paste, which addresses the edit buffer instead of a stored
// preset.
constexpr int kEditBuffer = 127;
constexpr int kScratchpadKind = 5;
constexpr int kTimeOutNotice = 1;
constexpr const char* kEmptySlot = "<EMPTY>";
} // namespace

Vort3SharewellDlg::Vort3SharewellDlg (SkinManager* skin, GlobalConfiguration* settings, SharewellDevice* device,
                                      Era3ControlManager* controls, std::unique_ptr<EditorPicker> picker)
    : Sharewell (skin, settings), m_device (device), m_controls (controls), m_picker (std::move (picker))
{
    // From here on m_picker is not null, and the other methods use it without a check. A picker
    // that is also a component becomes a child, hidden until it is shown.
    if (m_picker == nullptr)
        m_picker = std::make_unique<PickerWindow> (getWidth(), getHeight(), "PickerWindowSharewell", skin, settings);
    if (auto* component = dynamic_cast<juce::Component*> (m_picker.get()))
        addChildComponent (*component);
}

Vort3SharewellDlg::~Vort3SharewellDlg()
{
    Listen (false);
    m_picker->GetBroadcaster().removeChangeListener (this);
}

void Vort3SharewellDlg::Listen (bool on)
{
    // A null event source stands for not listening, so a dialog without a device takes the same
    // path as one that stops.
    ListenToDeviceEvents (*this, m_listeningTo, on && m_device != nullptr ? m_device->GetEvents() : nullptr);
}

void Vort3SharewellDlg::ClearSendMarks()
{
    // The old state is kept because the controls are touched only if a transfer was running; a
    // call with nothing pending leaves them as they are.
    const bool wasPending = m_presetSendPending || m_cabSendPending;
    m_presetSendPending = m_cabSendPending = false;
    if (wasPending)
        SetControlsEnabled (true);
}

void Vort3SharewellDlg::ResetSearch (bool reset)
{
    ClearSendMarks();
    Sharewell::ResetSearch (reset);
}

void Vort3SharewellDlg::ShowContent (bool show)
{
    // Closed mid-transfer, nobody would hear its end: the dialog comes back usable.
    if (! show)
        ClearSendMarks();
    Listen (show);
    Sharewell::ShowContent (show);
}

OpCompletion Vort3SharewellDlg::EndOf (bool preset)
{
    // The completion can arrive after the dialog is gone. The pointer is null by then and the
    // result is dropped.
    juce::Component::SafePointer<Vort3SharewellDlg> self (this);
    return [self, preset] (const OpResult&) {
        if (self != nullptr)
            self->TransferEnded (preset);
    };
}

void Vort3SharewellDlg::TransferEnded (bool preset)
{
    // A reference, so that clearing it changes the member. If a time-out or a close has already
    // cleared the mark, a late end is ignored here.
    bool& mark = preset ? m_presetSendPending : m_cabSendPending;
    if (! mark)
        return;
    mark = false;
    SetControlsEnabled (true);
}

void Vort3SharewellDlg::OnDeviceEvent (const DeviceEvent& event)
{
    // A timed-out operation may never report its end.
    if (event.phase == DevicePhase::Notice && event.code == kTimeOutNotice)
        ClearSendMarks();
}

void Vort3SharewellDlg::SendPresetToDevice (const juce::MemoryBlock& preset, bool audition)
{
    // Kept in a member because the picker answers later, when the caller's block may no longer
    // exist.
    m_presetData = preset;
    if (m_device == nullptr)
        return;
    if (! audition)
    {
        ChoosePresetTarget();
        return;
    }
    // The mark and the disabled controls depend on the device accepting the paste. After a refusal
    // the controls stay usable.
    if (m_device->PastePreset (kEditBuffer, kEditBuffer, m_presetData, EndOf (true)))
    {
        m_presetSendPending = true;
        SetControlsEnabled (false);
    }
}

void Vort3SharewellDlg::SendCabToDevice (const juce::MemoryBlock& cab, bool audition, juce::uint16 scratchpadIndex)
{
    m_cabData = cab;
    if (m_device == nullptr)
        return;
    if (! audition)
    {
        ChooseCabTarget();
        return;
    }
    juce::MemoryBlock raw;
    // The import takes the decoded bytes, not the downloaded dump, so a dump that fails to decode
    // or decodes to nothing is not sent.
    if (DecodeCabDump (m_cabData, raw) && raw.getSize() > 0
        && m_device->ImportUserCab (kScratchpadKind, scratchpadIndex, raw, EndOf (false)))
    {
        m_cabSendPending = true;
        SetControlsEnabled (false);
    }
}

// The id is the position in the list and ignores the base: with base 1 the third name has id 2 but
// shows number 3. OnPickerResult relies on this when it splits the id into bank and slot.
std::vector<SLC_ITEM> Vort3SharewellDlg::MakePresetItems (const juce::StringArray& names, int base)
{
    juce::StringArray labels;
    AppendNumberedStrings (base, names.size(), {}, "  ", true, labels);
    std::vector<SLC_ITEM> items;
    items.reserve ((size_t) names.size());
    for (int i = 0; i < names.size(); ++i)
    {
        SLC_ITEM item;
        item.id = i;
        item.number = labels[i];
        item.name = names[i].trim();
        items.push_back (std::move (item));
    }
    return items;
}

void Vort3SharewellDlg::MakeCabItems (SharewellDevice& device, const Era3ControlManager* controls,
                                      std::vector<SLC_ITEM>& items, std::vector<PICKER_BANK>& banks)
{
    juce::Array<int32_t> kinds;
    device.GetUserCabBanks (kinds);
    for (int p = 0; p < kinds.size(); ++p)
    {
        juce::StringArray names;
        juce::Array<int32_t> resolutions;
        const int n = device.GetCabSlots (kinds[p], names, resolutions);
        juce::StringArray labels;
        AppendNumberedStrings (1, n, "U" + juce::String (p + 1) + ".", "  ", true, labels);
        banks.push_back ({ "User " + juce::String (p + 1), n });
        // Stops at the shorter of the slot count and the name list.
        for (int i = 0; i < n && i < names.size(); ++i)
        {
            SLC_ITEM item;
            // Kind and slot share one number: kind 2, slot 5 gives 2053, and OnPickerResult gets
            // them back as 2053 >> 10 = 2 and 2053 & 0x3FF = 5. This holds for slots below 1024.
            item.id = kinds[p] * 1024 + i;
            item.number = labels[i];
            item.name = names[i].trim();
            if (item.name == kEmptySlot)
            {
                // An empty slot is greyed and gets no badge. The name was trimmed first because
                // the comparison needs the exact text.
                item.hasNameColour = item.hasNumberColour = true;
                item.nameColour = item.numberColour = juce::Colour (0xFF666666);
            }
            else if (controls != nullptr)
                controls->SetCabBadge (&item, i < resolutions.size() ? (int) resolutions[i] : 0);
            items.push_back (std::move (item));
        }
    }
}

void Vort3SharewellDlg::ChoosePresetTarget()
{
    if (m_device == nullptr)
        return;
    int32_t current = 0;
    if (! m_device->GetCurrentPreset (current))
        current = 0;
    juce::StringArray names;
    m_device->GetPresetNames (names);
    // A bank of 128 presets per entry of the picker's bank drop-down, as the device counts them.
    std::vector<PICKER_BANK> banks;
    // 300 names give Bank A and Bank B with 128 each and Bank C with 44; an empty list gives no
    // bank.
    for (int first = 0; first < names.size(); first += 128)
        banks.push_back ({ "Bank " + juce::String::charToString ((juce::juce_wchar) ('A' + first / 128)),
                           juce::jmin (128, names.size() - first) });
    m_picker->ShowPicker (this, MakePresetItems (names, m_presetNumberBase), banks, (int) current, true, {});
    m_picker->SetTitle (true, "Select a location to save the preset to.", 0);
    m_picker->ShowSaveCancelButtons (true);
}

void Vort3SharewellDlg::ChooseCabTarget()
{
    if (m_device == nullptr)
        return;
    std::vector<SLC_ITEM> items;
    std::vector<PICKER_BANK> banks;
    MakeCabItems (*m_device, m_controls, items, banks);
    // The first slot is the initial selection, as an item id and not a list position; 0 stands in
    // when there are no slots.
    const int first = items.empty() ? 0 : items.front().id;
    m_picker->ShowPicker (this, items, banks, first, false, {});
    m_picker->SetTitle (true, "Select a location to save the cab to.", 0);
    m_picker->ShowSaveCancelButtons (true);
    m_picker->ShowJumpButtons (true);
}

void Vort3SharewellDlg::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The base class sees each change first, since it handles its own broadcasters through the
    // same callback.
    Sharewell::changeListenerCallback (source);
    if (source == &m_picker->GetBroadcaster())
        OnPickerResult();
}

void Vort3SharewellDlg::OnPickerResult()
{
    int item = -1;
    // Results other than closed or chosen leave the picker open and wait for the next change.
    const int result = m_picker->GetResult (item);
    if (result != EditorPicker::RESULT_CLOSED && result != EditorPicker::RESULT_CHOSEN)
        return;
    m_picker->ClosePicker();
    if (result != EditorPicker::RESULT_CHOSEN || m_device == nullptr || item < 0)
        return;
    if (GetCurrentTab() == 1)
    {
        const int kind = item >> 10, slot = item & 0x3FF;
        juce::MemoryBlock raw;
        // The target bank must be writable and the dump must decode again, as only the downloaded
        // form was kept. The controls are not disabled for a picked slot, but the mark still
        // records the transfer.
        if (m_device->IsWritableCabBank (kind) && DecodeCabDump (m_cabData, raw) && raw.getSize() > 0)
            m_cabSendPending = m_device->ImportUserCab (kind, slot, raw, EndOf (false));
        return;
    }
    // Only a queued paste changes the preset and reads the names again.
    if (m_device->PastePreset (item >> 7, item & 0x7F, m_presetData, EndOf (true)))
    {
        m_presetSendPending = true;
        // The paste takes bank and slot, this call the whole index: item 300 is bank 2, slot 44 (2
        // x 128 + 44).
        m_device->ChangePreset (item);
        m_device->RefreshPresetNames();
    }
}
