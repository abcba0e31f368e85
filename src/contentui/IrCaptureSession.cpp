/*
 * Runs sweeps on the device, notices when they end, fetches their data and stores the capture in a
 * cab slot. PeriodicUpdate drives it: a status poll goes out, and when the reply in OnOtherReply
 * shows the status has become 0, the state turns to CAPTURE_FETCH and the next update requests the
 * samples and the raw replies. Storing takes a separate path, where ShowSlotPicker records the
 * slots it offers and ChooseDestination accepts one of them. Start must come first, since it sets
 * the codec's model, the picker and the event listener.
 */
#include "contentui/IrCaptureSession.h"

#include "content/IrCipher.h"
#include "contentui/IrCaptureReport.h"
#include "core/Clock.h"
#include "core/GeneralHelpers.h"
#include "device/family/CabSlots.h"
#include "device/link/DeviceMessages.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "model/catalogue/EffectManager.h"

#include <cstring>
#include <utility>

namespace
{
constexpr int kGlobalBlock = 1, kTypeParam = 37, kProcessParam = 127;
const juce::Colour kGreyName (0xff666666);
// Shown for a blank name, and also matched against names that already read like this.
const juce::String kEmpty ("<EMPTY>");
} // namespace

IrCaptureSession::IrCaptureSession (IrCaptureDevice* device, const VORT3_COMM_SERVICES& services)
    : Vort3ComponentComm (services), m_device (device)
{
}

IrCaptureSession::~IrCaptureSession()
{
    // Covers a session destroyed without Stop; after Stop the flag is false and this is skipped.
    if (m_listening && m_device != nullptr && m_device->GetEvents() != nullptr)
        m_device->GetEvents()->RemoveListener (this);
    // JUCE ignores the removal of a listener that is not registered, so no flag is needed. The
    // picker given to Start must still exist here.
    if (m_picker != nullptr)
        m_picker->GetBroadcaster().removeChangeListener (this);
}

void IrCaptureSession::Start (int model, EditorPicker* picker)
{
    JUCE_ASSERT_MESSAGE_THREAD
    GetCodec().SetModel ((uint8_t) model);
    m_picker = picker;
    // Zero makes the next PeriodicUpdate poll at once instead of waiting for the interval.
    m_lastPoll = 0;
    m_captured = false;
    // The flag keeps a second Start without a Stop from registering the listener twice.
    if (! m_listening && m_device != nullptr && m_device->GetEvents() != nullptr)
    {
        m_device->GetEvents()->AddListener (this);
        m_listening = true;
    }
}

void IrCaptureSession::Stop()
{
    JUCE_ASSERT_MESSAGE_THREAD
    ClosePicker();
    // The listener goes before the names are refreshed, so an event caused by that refresh no
    // longer reaches this session.
    if (m_listening && m_device != nullptr && m_device->GetEvents() != nullptr)
        m_device->GetEvents()->RemoveListener (this);
    m_listening = false;
    if (m_device != nullptr)
        m_device->RefreshCabinetNames (true);
}

// Reads the value held in the effect manager and sends nothing to the device. Without a manager or
// a stored value the answer is false, so the standard kinds are used.
bool IrCaptureSession::IsPlenixSelected() const
{
    PARAM_VALUE value;
    return m_effects != nullptr && m_effects->FindParameter (kGlobalBlock, kTypeParam, 0, value) && value.intValue == 2;
}

void IrCaptureSession::RequestCaptureData (int kind, int32_t ownerFlags)
{
    auto t = std::make_unique<SysExTransaction>();
    if (! BuildRequestCaptureData (*t, GetCodec().GetModel(), kind, 0))
        return;
    t->SetTimeout (kTimeoutMs);
    // The queue owns the transaction once it returns non-null; otherwise the unique_ptr deletes it
    // here. The caller is not told of a failure, so sweeps and status polls rely on their own time
    // limits to recover.
    if (QueueTransaction (t.get(), ownerFlags) != nullptr)
        t.release();
}

void IrCaptureSession::PeriodicUpdate()
{
    JUCE_ASSERT_MESSAGE_THREAD
    const uint32_t now = Clock::Get().Now();
    const uint32_t interval = m_device != nullptr ? m_device->GetPollIntervalMs() : 0;
    // An interval of 0 turns polling off. The unsigned difference survives a wrap of the clock:
    // from 0xFFFFFFF0 to 0x10 it gives 0x20, or 32 ms.
    if (interval != 0 && (m_lastPoll == 0 || now - m_lastPoll > interval))
    {
        m_lastPoll = now;
        PollPass();
    }
    // Runs before the replies are processed, so a status reply handled below leads to a fetch at
    // the next update.
    if (m_captureState == CAPTURE_FETCH)
        Fetch();
    ProcessReplies();
    CheckSweepRequest();
}

void IrCaptureSession::PollPass()
{
    // While a capture runs the device has no time for parameter or graph queries.
    if (m_captureState != CAPTURE_REQUESTED && m_client != nullptr)
        m_client->PollControls();
    // One status request is outstanding at a time, but a lost reply blocks the next for no longer
    // than kTimeoutMs. These polls continue during a capture because they are how its end is
    // noticed.
    if (! m_statusPending || Clock::ElapsedSince (m_statusTime) > (uint32_t) kTimeoutMs)
    {
        m_statusPending = true;
        m_statusTime = Clock::Get().Now();
        RequestCaptureData (KIND_STATUS);
    }
}

void IrCaptureSession::Fetch()
{
    const bool plenix = IsPlenixSelected();
    // Emptied before the request, so the previous sweep's samples cannot pass for the new ones.
    m_samples.clear();
    RequestCaptureData (plenix ? KIND_SAMPLES_PLENIX : KIND_SAMPLES);
    // The raw replies are appended as they come, so this block has to start empty.
    m_raw.reset();
    RequestCaptureData (plenix ? KIND_RAW_PLENIX : KIND_RAW);
    // Leaves the fetch state, or each update would request the same data again.
    m_captureState = CAPTURE_IDLE;
}

// A blank name sends nothing and returns false. True means the sweep was requested, not that the
// device accepted it; that comes later through OnOtherReply or CheckSweepRequest.
bool IrCaptureSession::RunSweep (bool capture, const juce::String& name)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (name.trim().isEmpty())
        return false;
    RequestCaptureData (capture ? KIND_CAPTURE : KIND_TEST);
    // A test leaves the state alone, so parameter polling goes on while it runs.
    if (capture)
        m_captureState = CAPTURE_REQUESTED;
    m_sweep = capture ? SWEEP_CAPTURE : SWEEP_TEST;
    m_sweepAnswered = false;
    m_sweepSent = Clock::Get().Now();
    // A copy from the moment of the sweep, so the result text keeps this name even if the field is
    // edited meanwhile.
    m_sweepName = name.trim();
    m_statusText = IrCaptureReport::Running (capture);
    return true;
}

void IrCaptureSession::CheckSweepRequest()
{
    // A sweep request that got no answer timed out after 3000 ms of silence; its sweep
    // never started, so polling must not stay paused waiting for it to end.
    if (m_sweepAnswered || Clock::ElapsedSince (m_sweepSent) <= 2 * (uint32_t) kTimeoutMs)
        return;
    // Marked as answered so that this report is made once and does not overwrite later status
    // texts at every update.
    m_sweepAnswered = true;
    if (m_captureState == CAPTURE_REQUESTED)
        m_captureState = CAPTURE_IDLE;
    m_statusText = IrCaptureReport::Unanswered (m_sweep == SWEEP_CAPTURE);
    m_sweep = SWEEP_NONE;
}

void IrCaptureSession::ReportSamples (bool complete)
{
    // Takes the tag and clears it, so one fetch gives at most one report. Samples fetched without
    // a tag are kept but leave the status text alone.
    const int sweep = std::exchange (m_fetchedSweep, SWEEP_NONE);
    if (sweep == SWEEP_NONE)
        return;
    if (sweep == SWEEP_HELD)
    {
        // Samples the unit already held must not replace the text of a sweep or store begun in the
        // meantime. If they came back short, the list is empty and Held only asks for a name.
        if (m_statusText.isEmpty())
            m_statusText = IrCaptureReport::Held (m_samples);
        return;
    }
    m_statusText = complete ? IrCaptureReport::Result (sweep == SWEEP_CAPTURE, m_sweepName, m_samples)
                            : IrCaptureReport::NoData();
}

void IrCaptureSession::MakeNameField (const juce::String& name, uint8_t out[kNameBytes])
{
    // Shorter names are padded with zeros. A name of kNameBytes or more characters is cut and
    // leaves no closing zero.
    std::memset (out, 0, kNameBytes);
    auto text = name.trim();
    if (text.isEmpty())
        text = "unnamed";
    // The message carries the name's bytes as they are, and a byte above 0x7F would end it
    // early on the device: a Latin-1 letter goes as its plain letter, anything else as '?'.
    static constexpr char kPlainLetters[] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
    // The extra 1 is the literal's terminating zero.
    static_assert (sizeof (kPlainLetters) == 0x40 + 1, "one letter for each of 0xC0 to 0xFF");
    auto p = text.getCharPointer();
    for (int i = 0; i < kNameBytes && ! p.isEmpty(); ++i)
    {
        // Advances by a whole character rather than a byte, so an accented letter fills one output
        // byte. "Café" ends in 0xE9, index 41, which gives 'e'; an 'e' followed by a separate
        // combining accent gives "e?".
        const auto c = p.getAndAdvance();
        if (c >= 0x20 && c < 0x7F)
            out[i] = (uint8_t) c;
        else if (c >= 0xC0 && c <= 0xFF)
            out[i] = (uint8_t) kPlainLetters[c - 0xC0];
        else
            out[i] = (uint8_t) '?';
    }
}

// Packs bank and slot into the number the device expects. Usually bank 2, slot 9 is 2 * 1024 + 9 =
// 2057. The branch for model 16 uses the position among the user banks instead, so index 1 with
// slot 9 gives 1033, and a negative index becomes 0.
int IrCaptureSession::DestinationNumber (const DEVICE_INFO& info, int bank, int slot)
{
    if (info.model == 16 && FirmwareMajor (info) > 16)
        return juce::jmax (0, UserCabBankIndex (bank)) * 1024 + slot;
    return bank * 1024 + slot;
}

void IrCaptureSession::SendNameAndDestination (const juce::String& name)
{
    JUCE_ASSERT_MESSAGE_THREAD
    DEVICE_INFO info;
    // Without device info, the model set in the codec by Start is used instead.
    if (m_device == nullptr || ! m_device->GetDeviceInfo (info))
        info.model = GetCodec().GetModel();
    SAVE_CAPTURE_RECORD record;
    record.slot = DestinationNumber (info, m_destBank, m_destSlot);
    MakeNameField (name, record.name);
    juce::MidiMessage m;
    if (BuildSaveCapture (m, GetCodec().GetModel(), record))
        SendRequest (m, 0);
}

void IrCaptureSession::ShowSlotPicker (const juce::String& name)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_lastName = name;
    if (m_picker == nullptr || m_device == nullptr)
        return;
    const bool plenix = IsPlenixSelected();
    std::vector<SLC_ITEM> items;
    std::vector<PICKER_BANK> banks;
    m_offered.clear();
    int n = 0;
    for (const int bank : m_device->GetCabBanks (plenix))
    {
        // Banks are labelled by their position from 1, while the ids use the device's bank number.
        // If the first bank is number 5, it shows as "User 1" and its first slot has id 5120.
        ++n;
        juce::StringArray names;
        juce::Array<int> kinds;
        m_device->GetCabNames (bank, names, kinds);
        banks.push_back ({ juce::String::formatted (plenix ? "User PX %d" : "User %d", n), 1024 });
        juce::StringArray labels;
        AppendNumberedStrings (1, names.size(), juce::String::formatted (plenix ? "UPX%d." : "U%d.", n), "  ", true, labels);
        for (int slot = 0; slot < names.size(); ++slot)
        {
            SLC_ITEM item;
            // ChooseDestination undoes this with a shift and a mask, so a slot must stay below
            // 1024: 2057 >> 10 is 2 and 2057 & 1023 is 9.
            item.id = bank * 1024 + slot;
            item.number = labels[slot];
            item.name = names[slot].trim();
            if (item.name.isEmpty())
                item.name = kEmpty;
            // Blank names were replaced just above, so both sorts of empty slot turn grey here and
            // get no badge.
            if (item.name == kEmpty)
            {
                item.hasNameColour = true;
                item.nameColour = kGreyName;
            }
            else if (m_client != nullptr)
                m_client->SetCabBadge (item, kinds[slot]);
            m_offered.insert (item.id);
            items.push_back (std::move (item));
        }
    }
    // While this is false, picker changes and name refreshes are ignored and ClosePicker leaves
    // the window alone.
    m_pickerShown = true;
    m_picker->ShowPicker (this, items, banks, m_destBank * 1024 + m_destSlot, false, {});
    m_picker->ShowManageButton (false);
    m_picker->ShowSaveCancelButtons (true);
    m_picker->ShowJumpButtons (true);
    m_picker->SetColorAssignMode (true, kCabColourKind);
}

bool IrCaptureSession::ChooseDestination (int itemNumber, const juce::String& name)
{
    // Only a slot the picker offered: a bank outside the user banks would go out with bank
    // part 0 and overwrite a User 1 cab.
    if (m_offered.count (itemNumber) == 0)
        return false;
    m_destBank = itemNumber >> 10;
    m_destSlot = itemNumber & 1023;
    // The store request carries its kind but neither name nor slot, so this message has to go out
    // first. The true returned below means the request was made; the device's verdict arrives as a
    // KIND_STORE reply.
    SendNameAndDestination (name);
    RequestCaptureData (KIND_STORE);
    return true;
}

void IrCaptureSession::ClosePicker()
{
    if (m_picker != nullptr && m_pickerShown)
        m_picker->ClosePicker();
    m_pickerShown = false;
}

void IrCaptureSession::OnDeviceEvent (const DeviceEvent& event)
{
    if (event.code == kCabNamesRefreshed && m_pickerShown)
    {
        // The list was built from the old names, so it is closed and built again with the
        // capture's name kept. This must run on the message thread, which ShowSlotPicker asserts.
        ClosePicker();
        ShowSlotPicker (m_lastName);
    }
}

void IrCaptureSession::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (m_picker == nullptr || source != &m_picker->GetBroadcaster() || ! m_pickerShown)
        return;
    int first = 0;
    // Result 2 stores into the slot whose id is in first, 1 closes without storing, and 3 asks for
    // the cab names again while the picker stays open until OnDeviceEvent rebuilds it.
    switch (m_picker->GetResult (first))
    {
        case 2:
            ClosePicker();
            ChooseDestination (first, m_lastName);
            break;
        case 3:
            if (m_device != nullptr)
                m_device->RefreshCabinetNames (false);
            break;
        case 1: ClosePicker(); break;
        default: break;
    }
}

// Ignores case and outer blanks, so " Auto-Trim " gives 1. Unknown text gives -1, and OnParamValue
// then keeps the device's integer.
int IrCaptureSession::ProcessingValueOfText (const juce::String& text)
{
    const auto t = text.trim().toUpperCase();
    return t == "NONE" ? 0 : t == "AUTO-TRIM" ? 1 : t == "MINIMUM-PHASE" ? 2 : -1;
}

void IrCaptureSession::OnParamValue (const PARAM_VALUE& reply)
{
    auto value = reply;
    if (value.effectId == kGlobalBlock && value.paramId == kProcessParam && m_effects != nullptr)
    {
        // The device reports the processing by its text; its integer may lag behind it.
        const auto list = m_effects->GetValueList (value.effectId, value.paramId);
        const int byValue = ProcessingValueOfText (value.text);
        if (list != nullptr && ((list->GetBits() >> 4) & 0xFF) < 16 && byValue >= 0)
        {
            // Both forms are replaced, so readers of the integer and of the float agree.
            value.intValue = byValue;
            value.floatValue = (float) byValue;
        }
    }
    // Stored before the client hears of it, so a client that looks the value up finds the new one.
    // IsPlenixSelected reads from this store too.
    if (m_effects != nullptr)
        m_effects->StoreParamValue (0, value);
    if (m_client != nullptr)
        m_client->OnCaptureParamValue (value);
}

void IrCaptureSession::OnParamAction34 (int, int line, int source)
{
    if (m_client != nullptr)
        m_client->OnCaptureLineSource (line, source);
}

void IrCaptureSession::OnGraphData (int, int line, const float* points, int count)
{
    if (m_client != nullptr)
        m_client->OnCaptureLineData (line, points, count);
}

void IrCaptureSession::OnCabName (const juce::String& name, int value)
{
    // The name is filed under the current destination, the slot asked for after an accepted store.
    if (m_device != nullptr)
        m_device->SetCabName (m_destBank, m_destSlot, name, m_device->ConvertCabCode (value));
}

void IrCaptureSession::OnOtherReply (SysExTransaction& t)
{
    CAPTURE_DATA data;
    if (GetSysExFunction (t) != FUNC_REQUEST_CAPTURE || t.GetNumResponses() < 1 || ! ReadCaptureData (t, data))
        return;
    // For sweeps and stores this element says whether the request was accepted; for KIND_STATUS
    // the same element is the device's state.
    const bool accepted = data.status[1] == kStatusAccepted;
    switch (data.kind)
    {
        case KIND_TEST:
        case KIND_CAPTURE:
            // Either answer ends the wait in CheckSweepRequest. Acceptance does not mean the sweep
            // is over, which the status polls find out.
            m_sweepAnswered = true;
            if (! accepted && data.kind == KIND_CAPTURE && m_captureState == CAPTURE_REQUESTED)
                m_captureState = CAPTURE_IDLE;
            if (! accepted && m_sweep != SWEEP_NONE)
            {
                m_statusText = IrCaptureReport::Refused (data.kind == KIND_CAPTURE);
                m_sweep = SWEEP_NONE;
            }
            break;
        case KIND_STORE:
        {
            // Reads the stored name back from the device, and OnCabName then updates the list.
            if (accepted)
                RequestCabName (m_destBank * 1024 + m_destSlot);
            juce::String slot;
            FormatCabSlotName (m_destBank, m_destSlot, slot);
            m_statusText = IrCaptureReport::Stored (accepted, m_lastName, slot);
            break;
        }
        case KIND_RAW:
        case KIND_RAW_PLENIX:
            // Whole messages are joined in response order, which makes the block ready to be
            // written as it is.
            for (int i = 0; i < t.GetNumResponses(); ++i)
            {
                juce::MidiMessage m;
                t.GetResponse (i, m);
                m_raw.append (m.getRawData(), (size_t) m.getRawDataSize());
            }
            break;
        case KIND_SAMPLES:
        case KIND_SAMPLES_PLENIX:
        {
            const int count = data.kind == KIND_SAMPLES ? kStandardSamples : kPlenixSamples;
            auto& words = data.captured.words;
            // Four bytes per sample. Any other size is rejected before deciphering, since the
            // calls below work through count samples and would run past a shorter block.
            if (words.getSize() != (size_t) count * 4)
            {
                ReportSamples (false);
                break;
            }
            // Deciphers in place; the same bytes are then read as floats and widened to double in
            // m_samples.
            DecipherIrSamples (static_cast<uint8_t*> (words.getData()), count);
            const auto* floats = static_cast<const float*> (words.getData());
            m_samples.assign (floats, floats + count);
            ReportSamples (true);
            break;
        }
        case KIND_STATUS:
        {
            m_statusPending = false;
            const bool first = m_statusReplies++ == 0;
            m_previousStatus = m_deviceStatus;
            m_deviceStatus = data.status[1];
            // The sweep that just ended, or at the first reply the one the device holds.
            if ((first || m_deviceStatus != m_previousStatus) && m_deviceStatus == 0)
            {
                // Must come before the state is overwritten on the next line, as it depends on
                // CAPTURE_REQUESTED. Once true, it stays so until the next Start.
                m_captured = m_captured || (m_captureState == CAPTURE_REQUESTED && ! first);
                m_captureState = CAPTURE_FETCH;
                // The samples of this fetch are the sweep's result, or what the unit held.
                if (! first && m_sweep != SWEEP_NONE)
                    m_fetchedSweep = std::exchange (m_sweep, SWEEP_NONE);
                else if (first)
                    m_fetchedSweep = SWEEP_HELD;
            }
            break;
        }
        default: break;
    }
}
