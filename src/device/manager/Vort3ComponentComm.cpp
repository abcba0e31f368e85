/*
 * Turns a panel's requests and parameter changes into SysEx transactions and hands them to the
 * transport. Requests go through Send, Queue and Adopt to QueueTransaction, which lists each one
 * as pending. Parameter sets also pass through two slots, each with one set in flight and one
 * waiting, so that fast changes of a parameter collapse to the newest value; a waiting value can
 * hold a pause of the device's polling, which has to be given back when the value is sent or
 * cleared. SendPendingSets releases waiting values once their slot is free, and the destructor
 * settles what is still pending.
 */
#include "device/manager/Vort3ComponentComm.h"

#include <algorithm>

#include "device/link/DeviceProtocol.h"
#include "device/link/MidiProcessing.h"
#include "device/link/OrphanedTransactions.h"
#include "device/link/SysExUtils.h"
#include "device/manager/CommRequestWatch.h"
#include "device/manager/Vort3CommDevice.h"
#include "model/catalogue/EffectManager.h"
#include "model/settings/Era3GlobalConfiguration.h"

#include <algorithm>

namespace
{
// Highest slot index, so there are ten slots; the parameter ids in WritePerformControl are spaced
// for exactly that many.
constexpr uint32_t kMaxPerformSlot = 9;
constexpr int kNameParams = 16;
// A closing panel waits this long for the transport to give its transactions back.
constexpr uint32_t kDestroyWaitMs = 100;

bool SameBlockParameter (const PARAM_SET& a, const PARAM_SET& b)
{
    return a.effectId == b.effectId && a.paramId == b.paramId;
}

// The action counts too: a step and an absolute set of one parameter must not replace each other
// in a slot.
bool SameParameter (const PARAM_SET& a, const PARAM_SET& b)
{
    return SameBlockParameter (a, b) && a.action == b.action;
}

// Whether the later set leaves the waiting value's parameter at a value of its own,
// whatever it held before; a step moves from the value before it and a read-back
// changes nothing, so neither replaces the waiting value.
bool Supersedes (const PARAM_SET& later, const PARAM_SET& waiting)
{
    const bool absolute = later.action == ACTION_SET_PARAM || later.action == ACTION_RESET_PARAM
                          || later.action == ACTION_SET_PARAM_VALUE;
    return absolute && SameBlockParameter (later, waiting);
}

VORT3_COMM_SERVICES g_installedServices;
} // namespace

VORT3_COMM_SERVICES VORT3_COMM_SERVICES::FromProcess()
{
    // Works on a copy, so the fallback transport is looked up on each call and not kept in the
    // installed services.
    VORT3_COMM_SERVICES services = g_installedServices;
    if (services.transport == nullptr)
        services.transport = MidiProcessing::GetInstance();
    return services;
}

void VORT3_COMM_SERVICES::Install (const VORT3_COMM_SERVICES* services)
{
    g_installedServices = services != nullptr ? *services : VORT3_COMM_SERVICES {};
}

Vort3ComponentComm::Vort3ComponentComm (const VORT3_COMM_SERVICES& services)
    : m_transport (services.transport),
      m_effects (services.effects),
      m_config (services.config),
      m_device (services.device)
{
    // A zeroed set would name parameter 0; ClearWaiting writes the marker that the slot code takes
    // as empty.
    for (auto& slot : m_slots)
        ClearWaiting (slot);
}

Vort3ComponentComm::~Vort3ComponentComm()
{
    // A value still waiting holds a count of the shared polling pause; a closed panel
    // must not keep the device's polling suspended for good.
    ClearPendingSets (-1);

    if (m_transport != nullptr && ! m_pending.isEmpty())
    {
        // Cancelling comes first, since the purge deals with cancelled transactions; the loop
        // below then collects what has been let go.
        m_transport->CancelTransactions (m_pending);
        m_transport->PurgeCancelledTransactions();
    }

    // Real time, not the clock seam: this bounds how long a closing panel blocks.
    const auto start = juce::Time::getMillisecondCounter();
    for (;;)
    {
        // Runs backwards because removing an entry shifts those behind it.
        for (int i = m_pending.size(); --i >= 0;)
        {
            auto* t = m_pending.getUnchecked (i);
            // A transaction may be freed when it is no longer pending or the transport has just
            // removed it. Until then the transport may still use the object.
            const bool released = t->GetStatus() != TRANSACTION_PENDING
                                  || (m_transport != nullptr && m_transport->RemoveTransaction (t));
            if (! released)
                continue;
            m_pending.remove (i);
            // With OWNER_KEEPS the caller owns the object, so it only leaves the list.
            if ((t->m_ownerFlags & OWNER_KEEPS) == 0)
                delete t;
        }
        // The unsigned difference stays right when the millisecond counter wraps. An empty list
        // ends the loop without any sleep.
        if (m_pending.isEmpty() || juce::Time::getMillisecondCounter() - start > kDestroyWaitMs)
            break;
        juce::Thread::sleep (1);
    }

    // What the transport still holds (as a rule the one in flight, ending by its own
    // time-out) is freed once the transport lets go of it, not leaked.
    for (auto* t : m_pending)
        if ((t->m_ownerFlags & OWNER_KEEPS) == 0)
            OrphanedTransactions::Adopt (t);
    m_pending.clear();
}

//==============================================================================
SysExTransaction* Vort3ComponentComm::Queue (const juce::MidiMessage& message, int expected)
{
    if (m_transport == nullptr)
        return nullptr;
    auto t = std::make_unique<SysExTransaction> (message, kTimeoutMs);
    // The number of answers must be set before the transaction is handed over; a control change
    // passes 0.
    t->SetExpectedResponses (expected);
    return Adopt (std::move (t), 0);
}

SysExTransaction* Vort3ComponentComm::Adopt (std::unique_ptr<SysExTransaction> transaction, int32_t ownerFlags)
{
    // On null the unique_ptr still owns the transaction and frees it on return, so callers need no
    // clean-up of their own.
    auto* queued = QueueTransaction (transaction.get(), ownerFlags);
    if (queued != nullptr)
        transaction.release(); // the pending list, or with OWNER_KEEPS the caller, has it now
    return queued;
}

SysExTransaction* Vort3ComponentComm::QueueTransaction (SysExTransaction* transaction, int32_t ownerFlags)
{
    if (m_transport == nullptr || transaction == nullptr)
        return nullptr;
    transaction->m_ownerFlags = ownerFlags;
    m_pending.add (transaction);
    if (! m_transport->AddTransaction (transaction))
    {
        // Refused (it is still held by the transport): it must not wait on the list for
        // a finish that never comes.
        m_pending.removeFirstMatchingValue (transaction);
        return nullptr;
    }
    // Only the step from an empty list to one entry is announced; further requests join without
    // another call.
    if (m_pending.size() == 1)
        CommRequestWatch::TellAll (*this);
    return transaction;
}

// Runs the builder on a local message and queues it only if the builder returns true. It is called
// before Send returns, so the lambdas may capture their arguments by reference.
template <typename Build>
SysExTransaction* Vort3ComponentComm::Send (Build&& build)
{
    if (m_transport == nullptr)
        return nullptr;
    juce::MidiMessage m;
    if (! build (m))
        return nullptr;
    return Queue (m);
}

SysExTransaction* Vort3ComponentComm::SendMessage (const juce::MidiMessage& message)
{
    return Queue (message);
}

SysExTransaction* Vort3ComponentComm::SendRequest (const juce::MidiMessage& message, int32_t ownerFlags)
{
    if (m_transport == nullptr)
        return nullptr;
    // Leaves the expected number of answers at the transaction's own default, unlike Queue.
    return Adopt (std::make_unique<SysExTransaction> (message, kTimeoutMs), ownerFlags);
}

// This and the request methods below drop the transaction that Send returns, so a missing
// transport or a failed build passes silently.
void Vort3ComponentComm::RequestParamValue (int e, int p)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildGetParamValue (m, e, p); });
}

void Vort3ComponentComm::RequestParamValueEx (int e, int p)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildGetParamValueEx (m, e, p); });
}

void Vort3ComponentComm::RequestParamAction25 (int e, int p)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildAction25 (m, e, p); });
}

void Vort3ComponentComm::RequestParamAction34 (int e, int second)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildAction34 (m, e, second); });
}

void Vort3ComponentComm::RequestGraphData (int e, int curve)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildGetGraphData (m, e, curve); });
}

void Vort3ComponentComm::RequestParamAction57 (int e, int p)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildAction57 (m, e, p); });
}

void Vort3ComponentComm::RequestParamAction58 (int e, int p)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildAction58 (m, e, p); });
}

void Vort3ComponentComm::SendParamAction59 (int e)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildAction59 (m, e); });
}

void Vort3ComponentComm::RequestParamInfo (int e, int p)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildGetParamInfo (m, e, p); });
}

void Vort3ComponentComm::SendParamAction114 (int first, int second, int third)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildAction114 (m, first, second, third); });
}

void Vort3ComponentComm::RequestParamAction115 (int value)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildAction115 (m, value); });
}

void Vort3ComponentComm::RequestBlockString (int e, int p, int index)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildGetBlockString (m, e, p, index); });
}

void Vort3ComponentComm::RequestParamAction81()
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildAction81 (m); });
}

void Vort3ComponentComm::SendParamAction80 (const juce::String& text)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildAction80 (m, text); });
}

void Vort3ComponentComm::RequestCabName (int slot)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildGetCabName (m, slot); });
}

void Vort3ComponentComm::RequestBlockState (int blockId)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildGetBlockState (m, blockId); });
}

void Vort3ComponentComm::SendParamMessage (int action, int e, int p, int value)
{
    Send ([&] (juce::MidiMessage& m) { return m_codec.BuildParamMessage (m, action, e, p, value); });
}

void Vort3ComponentComm::SendFunction18 (uint8_t byte)
{
    // The builder returns a length, and Send needs a bool: only a length above zero counts as
    // built.
    Send ([&] (juce::MidiMessage& m) { return BuildSysExMessage (m, FUNC_COMMAND_18, &byte, 1, m_codec.GetModel()) > 0; });
}

void Vort3ComponentComm::RequestBlockData (int blockId)
{
    if (m_transport == nullptr)
        return;
    auto t = std::make_unique<SysExTransaction> (kTimeoutMs);
    // This builder fills the transaction itself, so Send cannot be used. If it fails, the
    // unique_ptr frees the unused transaction.
    if (BuildRequestBlockData (*t, m_codec.GetModel(), blockId))
        Adopt (std::move (t), 0);
}

void Vort3ComponentComm::SendControlChange (int controller, int value)
{
    if (m_transport == nullptr)
        return;
    // Channel 1 is used without a device. The limits keep channel, controller and value in the
    // ranges that controllerEvent accepts.
    const int channel = m_device != nullptr ? juce::jlimit (1, 16, m_device->GetMidiChannel()) : 1;
    const auto message = juce::MidiMessage::controllerEvent (channel, juce::jlimit (0, 127, controller),
                                                             juce::jlimit (0, 127, value));
    // Nothing answers a control change: the transport completes it once sent.
    Queue (message, 0);
}

//==============================================================================
SysExTransaction* Vort3ComponentComm::SendSet (const PARAM_SET& set)
{
    return Send ([&] (juce::MidiMessage& m) {
        return m_codec.BuildParamAction (m, set.effectId, set.paramId, set.action, set.value);
    });
}

// Sends at once, past any coalescing, and takes slot 0 only if that is free. A set already tracked
// there stays the one the slot waits for.
void Vort3ComponentComm::SendParamSet (const PARAM_SET& set)
{
    auto* t = SendSet (set);
    auto& slot = m_slots[0];
    if (t != nullptr && slot.inFlight == nullptr)
    {
        slot.inFlight = t;
        slot.inFlightValue = set;
    }
}

void Vort3ComponentComm::SetParamSlot (const PARAM_SET& set, int index, bool coalesce)
{
    auto& slot = m_slots[index];
    if (coalesce && slot.inFlight != nullptr && SameParameter (set, slot.inFlightValue))
    {
        // The pause is taken once per waiting period: the next value finds polling paused and adds
        // no second count. The flag records that this slot has to give it back.
        if (m_config != nullptr && ! m_config->IsPollingPaused())
        {
            m_config->AdjustPollingPause (false);
            slot.pausedPolling = true;
        }
        slot.waiting = set;
        return;
    }

    // Goes out now, ahead of a waiting value of the parameter, which would otherwise
    // land after it and leave the unit at the older value (an undo during a drag).
    for (int i = 0; i < 2; ++i)
        if (Supersedes (set, m_slots[i].waiting))
            ClearPendingSets (i);
    auto* t = SendSet (set);
    // With another set in flight the new one still goes out, but the slot keeps tracking the
    // earlier one.
    if (t != nullptr && slot.inFlight == nullptr)
    {
        slot.inFlight = t;
        slot.inFlightValue = set;
    }
}

void Vort3ComponentComm::SetParamValue (const PARAM_SET& set, bool coalesce, juce::UndoManager* undoManager)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (undoManager != nullptr)
        SetWithUndo (set, coalesce, *undoManager);
    else
        SetParamSlot (set, 0, coalesce);
}

// Coalesces without an undo step; slot numbers other than 0 and 1 are ignored.
void Vort3ComponentComm::SetParamValueSlot (const PARAM_SET& set, int slot)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (slot == 0 || slot == 1)
        SetParamSlot (set, slot, true);
}

void Vort3ComponentComm::ReturnToChannel (int effectId, int channel)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (channel < 0 || m_device == nullptr || m_device->GetBlockChannel ((uint16_t) effectId) == channel)
        return;
    SendParamMessage (ACTION_SET_BLOCK_CHANNEL, effectId, 0, channel);
}

// Records the present value as the one to go back to, then lets the undo manager perform the
// change instead of sending it here.
void Vort3ComponentComm::SetWithUndo (const PARAM_SET& set, bool coalesce, juce::UndoManager& undoManager)
{
    const int channel = m_device != nullptr ? m_device->GetBlockChannel (set.effectId) : 0;
    PARAM_VALUE current;
    if (m_effects == nullptr || ! m_effects->FindParameter (set.effectId, set.paramId, channel, current))
    {
        // Without a known current value an undo would write a value the parameter never
        // had; the change goes out, but not as an undo step.
        SetParamSlot (set, 0, coalesce);
        return;
    }

    ParameterAction::CHANGE change;
    change.set = set;
    change.coalesce = coalesce;
    // Without a device the change keeps its default channel, as the 0 used for the lookup is only
    // a stand-by.
    if (m_device != nullptr)
        change.channel = channel;
    const auto list = m_effects->GetValueList (set.effectId, set.paramId);
    // A parameter with a value list goes back by its integer index through the same action; others
    // go back by their float value through ACTION_SET_PARAM_VALUE.
    if (list != nullptr && list->GetNumStrings() > 0)
    {
        change.prevAction = set.action;
        change.prevValue = (float) current.intValue;
    }
    else
    {
        change.prevAction = ACTION_SET_PARAM_VALUE;
        change.prevValue = current.floatValue;
    }

    auto action = std::make_unique<ParameterAction> (this, change);
    // Changes that IsSeparateFrom does not split join the open transaction and are undone
    // together.
    if (m_lastUndo.GetOwner() == nullptr || m_lastUndo.IsSeparateFrom (*action))
        undoManager.beginNewTransaction();
    // Copied before perform, which takes ownership of the action and may delete it.
    m_lastUndo.CopyFrom (*action);
    undoManager.perform (action.release());
}

void Vort3ComponentComm::ClearWaiting (SET_SLOT& slot)
{
    // Effect id 0 marks the slot as empty; SendPendingSets tests for it.
    slot.waiting = MakeParamSet (0, 0xFFFF, 0, 0.0f);
}

void Vort3ComponentComm::GivePollingPauseBack (SET_SLOT& slot)
{
    // The flag makes a second call harmless, so each pause is given back once.
    if (! slot.pausedPolling)
        return;
    if (m_config != nullptr)
        m_config->AdjustPollingPause (true);
    slot.pausedPolling = false;
}

void Vort3ComponentComm::SendPendingSets()
{
    for (auto& slot : m_slots)
    {
        if (slot.waiting.effectId == 0 || slot.inFlight != nullptr)
            continue;
        // A copy is needed because the waiting set is cleared below. Polling resumes only after
        // the value has been handed to SendSet.
        const auto set = slot.waiting;
        slot.inFlight = SendSet (set);
        slot.inFlightValue = set;
        ClearWaiting (slot);
        GivePollingPauseBack (slot);
    }
}

// Drops waiting values without sending them; a negative slot clears both. Sets in flight are not
// touched.
void Vort3ComponentComm::ClearPendingSets (int slot)
{
    for (int i = 0; i < 2; ++i)
    {
        if (slot >= 0 && slot != i)
            continue;
        ClearWaiting (m_slots[i]);
        GivePollingPauseBack (m_slots[i]);
    }
}

//==============================================================================
void Vort3ComponentComm::WriteName (int effectId, int base, uint32_t slot, const juce::String& name)
{
    // 7-bit characters without trailing white space, as the set-name messages send names.
    const auto text = name.trimEnd();
    const int length = text.length();
    // Each slot has 16 ids. Name "Amp" for slot 2 at base 30 starts at 62, writes 65, 109 and 112
    // to 62..64 and a closing 0 to 65. A name of 16 or more characters gets no closing 0.
    const int first = base + kNameParams * (int) slot;
    for (int i = 0; i < juce::jmin (length, kNameParams); ++i)
        SetParamValue (MakeParamSet (effectId, first + i, ACTION_SET_PARAM, (float) (text[i] & 0x7F)), false, nullptr);
    if (length < kNameParams)
        SetParamValue (MakeParamSet (effectId, first + length, ACTION_SET_PARAM, 0.0f), false, nullptr);
}

void Vort3ComponentComm::WritePerformControl (const PERFORM_ASSIGNMENT& a)
{
    // The slot is unsigned, so this one test covers the whole range.
    if (a.slot > kMaxPerformSlot)
        return;
    const int effectId = a.global ? 1 : 201;
    const int slot = (int) a.slot;
    // Slot 2 uses ids 2, 12 and 22 with names from 62 and 222, or in the global case 7150, 7160
    // and 7170 with names from 7210 and 7370.
    const int kindParam = (a.global ? 7148 : 0) + slot;
    const auto set = [&] (int paramId, int value) {
        SetParamValue (MakeParamSet (effectId, paramId, ACTION_SET_PARAM, (float) value), false, nullptr);
    };

    // The slot reads unassigned while its fields change.
    set (kindParam, 0);
    set ((a.global ? 7158 : 10) + slot, a.blockId);
    set ((a.global ? 7168 : 20) + slot, a.paramId);
    WriteName (effectId, a.global ? 7178 : 30, a.slot, a.blockName);
    WriteName (effectId, a.global ? 7338 : 190, a.slot, a.paramName);
    // The kind goes last, so the slot becomes assigned only after its target and names were sent.
    set (kindParam, a.controlKind);
}

void Vort3ComponentComm::SetStringParam (int effectId, int firstParamId, const uint8_t* text, int size)
{
    if (text == nullptr || size <= 0)
        return;
    // The zeroed buffer pads a short text, so characters left from a longer name are overwritten.
    juce::HeapBlock<uint8_t> buffer ((size_t) size, true);
    for (int i = 0; i < size && text[i] != 0; ++i)
        buffer[i] = text[i]; // Latin-1 bytes, as the device keeps its names
    for (int i = 0; i < size / 2; ++i)
    {
        // Two characters per parameter, low byte first: "AB" with size 4 sends 16961 (65 + 256 *
        // 66) and then 0. A float holds each 16-bit word exactly.
        const int word = buffer[2 * i] + 256 * buffer[2 * i + 1];
        SetParamValue (MakeParamSet (effectId, firstParamId + i, ACTION_SET_PARAM, (float) word), false, nullptr);
    }
}

//==============================================================================
void Vort3ComponentComm::AddWatchedBlock (int16_t blockId, int64_t timeoutMs)
{
    // A block removed from the set keeps its place in the order; it is not added twice.
    if (std::find (m_watchedOrder.begin(), m_watchedOrder.end(), blockId) == m_watchedOrder.end())
        m_watchedOrder.push_back (blockId);
    // Adding a block again only updates its time-out.
    m_watched.FindOrAdd (blockId).request.timeoutMs = timeoutMs;
}

void Vort3ComponentComm::PollWatchedBlocks()
{
    if (! m_watched.IsSupported())
        return;
    // Every block of the set is asked, those added through the set itself (a page's
    // controls) too; a block no longer in the set is not asked, nor brought back.
    std::vector<int16_t> ids;
    // Blocks added by AddWatchedBlock come first, in the order they were added; the rest follow in
    // the set's own order. Find filters out removed blocks, which FindOrAdd below would create
    // anew.
    for (const auto id : m_watchedOrder)
        if (m_watched.Find (id) != nullptr)
            ids.push_back (id);
    for (int i = 0; i < m_watched.GetNumEntries(); ++i)
        if (const auto id = m_watched.GetIdAt (i); std::find (ids.begin(), ids.end(), id) == ids.end())
            ids.push_back (id);
    for (const auto id : ids)
    {
        auto& request = m_watched.FindOrAdd (id).request;
        // A block whose request may not go out yet is passed over and looked at again on the next
        // poll.
        if (! request.MaySend())
            continue;
        request.pending = false;
        RequestBlockState (id);
        request.MarkSent();
    }
}

void Vort3ComponentComm::CancelPendingRequests()
{
    // Only asks the transport to cancel; the transactions stay on the pending list and are not
    // freed here.
    if (m_transport != nullptr && ! m_pending.isEmpty())
        m_transport->CancelTransactions (m_pending);
}
