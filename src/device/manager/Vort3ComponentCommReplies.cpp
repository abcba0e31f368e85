/*
 * Takes a panel's finished transactions off the front of the pending list and turns them into
 * calls of the reply hooks. ProcessReplies sorts them by SysEx function: parameter messages go
 * through OnParameterReply to a decoder for their action, block data is read whole, and other
 * functions go to OnOtherReply. The decoders read the bytes with m_codec, and some use the effect
 * catalogue to turn a float into a list position. The set slots are shared with the sending side:
 * a finished set frees its slot here, and SendPendingSets follows at the end of the pass.
 */
#include "device/manager/Vort3ComponentComm.h"

#include "core/Dialogs.h"
#include "core/Utf8Text.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "device/family/BlockIds.h"
#include "model/catalogue/EffectManager.h"
#include "core/GeneralHelpers.h"
#include "core/SkinValueParsers.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
constexpr int kAmplifierType = 10;
constexpr int kAmpParamTruncated = 128;
// 128 points of four bytes make 512, the room offered to the codec for one curve.
constexpr int kGraphBytes = Vort3ComponentComm::kGraphPoints * (int) sizeof (float);

// A device value may be any bit pattern; keep the conversion to int defined.
int ToInt (double x)
{
    // Clamping alone would not do: NaN compares false with both limits and would reach the cast.
    // Infinities also become 0, not the nearest limit.
    if (! std::isfinite (x))
        return 0;
    // Both int limits are exact as doubles, so the clamped value always fits. The cast cuts toward
    // zero: 2.9 gives 2.
    return (int) juce::jlimit ((double) std::numeric_limits<int>::min(), (double) std::numeric_limits<int>::max(), x);
}

// 2.5 gives 3 and -2.5 gives -3; 0 becomes -0.5, which the cast cuts back to 0.
int RoundHalfAway (double x)
{
    return ToInt (x > 0.0 ? x + 0.5 : x - 0.5);
}

bool Contains (std::initializer_list<int> codes, int code)
{
    return std::find (codes.begin(), codes.end(), code) != codes.end();
}
} // namespace

juce::String Vort3ComponentComm::TimeoutText (const SysExTransaction& t)
{
    return "Vort3ComponentComm: Message timed out. Recvd " + juce::String (t.GetNumResponses())
           + ", expected " + juce::String (t.GetExpectedResponses());
}

void Vort3ComponentComm::ProcessReplies()
{
    JUCE_ASSERT_MESSAGE_THREAD
    // A waiting value always has its parameter's set in flight, and is sent once that
    // set's reply is taken below: with nothing pending there is nothing to send either.
    if (m_pending.isEmpty())
        return;
    while (! m_pending.isEmpty())
    {
        // Only the front entry is examined in each pass; it stays listed while its hook runs.
        auto* t = m_pending.getFirst();
        const int status = t->GetStatus();
        // Replies go to the panel in sending order, so a finished later one waits.
        if (status == TRANSACTION_PENDING)
            break;

        if (status == TRANSACTION_TIMED_OUT)
        {
            // The text is kept in a local because toRawUTF8 points into the string's own storage.
            const auto text = TimeoutText (*t);
            DumpSysExMessage (*t, text.toRawUTF8());
            if ((t->m_ownerFlags & OWNER_ALERT_ON_TIMEOUT) != 0)
                Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, text, {});
        }
        else if (status == TRANSACTION_COMPLETE)
        {
            const auto function = GetSysExFunction (*t);
            if (function == FUNC_PARAM_MESSAGE)
            {
                // This test needs the slot to point at t still, so it must run before the slots
                // are released below.
                if (! IsLeftBehind (*t))
                    OnParameterReply (*t);
            }
            else if (function == FUNC_REQUEST_BLOCK_DATA)
                HandleBlockDataReply (*t);
            else
                OnOtherReply (*t);
        }

        // A hook may have sent further requests: they were appended, the front is still t.
        m_pending.removeFirstMatchingValue (t);
        // On a kept transaction this mark tells its holder that the panel is done with it.
        t->m_ownerFlags |= OWNER_HANDLED;
        // Every finished set lets go of its slot, timed out or answered. Without this the slot
        // would hold a dangling pointer after the delete, and its parameter would look in flight
        // for good.
        for (auto& slot : m_slots)
            if (slot.inFlight == t)
                slot.inFlight = nullptr;
        if ((t->m_ownerFlags & OWNER_KEEPS) == 0)
            delete t;
    }
    // Reached also when the loop stopped at an unfinished transaction, so a slot freed in this
    // pass need not wait for the rest of the list.
    SendPendingSets();
}

// Effect id 0 marks a slot with no waiting value. The transaction is matched by address, not by
// its parameter.
bool Vort3ComponentComm::IsLeftBehind (const SysExTransaction& t) const
{
    // A slot's waiting value is always a newer value of the parameter it has in flight.
    // The answer to the older one carries a value the user has already left: shown, a
    // released knob would step back to it until the newer value's answer came.
    for (const auto& slot : m_slots)
        if (slot.inFlight == &t && slot.waiting.effectId != 0)
            return true;
    return false;
}

PARAM_VALUE Vort3ComponentComm::MakeValue (int effectId, int paramId)
{
    PARAM_VALUE value;
    value.effectId = (uint16_t) effectId;
    value.paramId = (uint16_t) paramId;
    return value;
}

float Vort3ComponentComm::ReplyValue (int effectId, int paramId, float value, const juce::String& text)
{
    // The device's level readouts of these parameters carry the exact number only in
    // their text.
    if (effectId == 1 && paramId >= 1318 && paramId <= 1333)
        return (float) (ParseRealNumber (text) / 100.0);
    return value;
}

// The answer is 0 without a catalogue, without a list and for a type not asked for, so a caller
// cannot tell these from a real position 0.
int Vort3ComponentComm::ScaledPosition (int effectId, int paramId, float value, std::initializer_list<int> typeCodes,
                                        bool gatedMix) const
{
    if (m_effects == nullptr)
        return 0;
    const auto list = m_effects->GetValueList ((uint16_t) effectId, (uint16_t) paramId);
    if (list == nullptr)
        return 0;
    const auto definition = list->GetDefinition();
    const int type = definition.GetValueKind();
    // The value is the fraction of the way from the low to the high limit. With limits 1 and 5,
    // 0.5 gives 3; with 0 and 10, 0.25 gives 2.5, rounded to 3.
    if (Contains (typeCodes, type))
        return RoundHalfAway (definition.lowLimit + ((double) definition.highLimit - definition.lowLimit) * value);
    if (type == B_GMIX && gatedMix)
        return value >= 0.5f ? 1 : 0;
    return 0;
}

void Vort3ComponentComm::OnParameterReply (SysExTransaction& transaction)
{
    juce::MidiMessage reply;
    // Only the first response is decoded; a transaction that completed without one reaches no
    // hook.
    if (transaction.GetNumResponses() == 0 || ! transaction.GetResponse (0, reply))
        return;
    int32_t action = 0;
    if (! ParamMessageCodec::ReadParamMessageAction (reply, action))
        return;

    // The other models send some replies under numbers of their own.
    action = GetActionOfCode (m_codec.GetModel(), action);

    // Change actions share one decoder, so they are taken out before the switch on single numbers.
    if (IsParamChangeAction (action))
    {
        HandleSetParamReply (reply);
        return;
    }

    int e = 0, p = 0, v = 0;
    switch (action)
    {
        case ACTION_GET_PARAM_FLOAT: HandleAction25Reply (reply); break;
        case ACTION_GET_PARAM_VALUE: HandleParamValueReply (reply); break;
        case ACTION_GET_PARAM_VALUE_EX: HandleParamValueExReply (reply); break;
        case ACTION_GET_PARAM_INFO: HandleParamInfoReply (reply); break;
        case ACTION_GET_BLOCK_STRING:
        {
            juce::String text;
            // The hook runs even when the read fails. Ids and text are reset first, so nothing
            // half read gets through.
            if (m_codec.ReadBlockStringReply (&reply, e, p, text) != RESULT_OK)
            {
                e = p = 0;
                text.clear();
            }
            OnBlockString (e, p, 0, text);
            break;
        }
        case ACTION_GET_PARAM_34:
            if (m_codec.ReadAction34Reply (&reply, e, p, v) == RESULT_OK)
                OnParamAction34 (e, p, v);
            break;
        case ACTION_GET_GRAPH_DATA:
            // A short reply must not leave the points of an earlier curve behind.
            std::fill (std::begin (m_graph), std::end (m_graph), 0.0f);
            // The hook gets a pointer to the member buffer, which the next curve overwrites, so a
            // panel that keeps the points must copy them. The count is 128 however many points
            // arrived.
            if (m_codec.ReadGraphDataReply (&reply, e, p, reinterpret_cast<uint8_t*> (m_graph), kGraphBytes) == RESULT_OK)
                OnGraphData (e, p, m_graph, kGraphPoints);
            break;
        case ACTION_GET_MODIFIER:
            if (m_codec.ReadAction57Reply (&reply, e, p, v) == RESULT_OK)
                OnParamAction57 (e, p, v);
            break;
        case ACTION_ASSIGN_MODIFIER:
            // Shares the hook of action 57, so a panel handles both answers in one place.
            if (m_codec.ReadAction58Reply (&reply, e, p, v) == RESULT_OK)
                OnParamAction57 (e, p, v);
            break;
        // This reply and the next three are read by the codec, but no hook is called for them.
        case ACTION_59: m_codec.ReadAction59Reply (&reply); break;
        case ACTION_SET_SCENE_CHANNEL: m_codec.ReadAction87Reply (&reply); break;
        case ACTION_SET_SCENE_BYPASS: m_codec.ReadAction89Reply (&reply); break;
        case ACTION_UNLINK_GLOBAL_BLOCK: m_codec.ReadAction114Reply (&reply); break;
        case ACTION_GET_CAB_NAME:
        {
            juce::String name;
            if (m_codec.ReadCabNameReply (&reply, name, v) == RESULT_OK)
                OnCabName (name, v);
            break;
        }
        // The hook gets the result code of the read itself, so it is called on failure too.
        case ACTION_81: OnParamAction81 (m_codec.ReadAction81Reply (&reply)); break;
        case ACTION_GET_SCENE_CHANNEL:
            if (m_codec.ReadAction88Reply (&reply, e, v) == RESULT_OK)
                OnParamAction88 (e, v);
            break;
        case ACTION_GET_SCENE_BYPASS:
            if (m_codec.ReadAction90Reply (&reply, e, v) == RESULT_OK)
                OnParamAction90 (e, v);
            break;
        case ACTION_GET_GLOBAL_LINK:
            if (m_codec.ReadAction115Reply (&reply, e, v) == RESULT_OK)
                OnParamAction115 (e, v);
            break;
        case ACTION_GET_BLOCK_STATE: HandleBlockStateReply (reply); break;
        default: break;
    }
}

void Vort3ComponentComm::HandleSetParamReply (const juce::MidiMessage& reply)
{
    int e = 0, p = 0;
    float v = 0.0f;
    juce::String text;
    if (m_codec.ReadSetParamReply (&reply, e, p, v, text) != RESULT_OK)
        return;
    auto value = MakeValue (e, p);
    value.text = text;
    value.floatValue = ReplyValue (e, p, v, text);
    value.intValue = ScaledPosition (e, p, v, { B_INT, B_INTXL, B_BYP1, B_BYP2, B_BYP3 }, true);
    OnParamValue (value);
}

void Vort3ComponentComm::HandleParamValueReply (const juce::MidiMessage& reply)
{
    int e = 0, p = 0;
    float v = 0.0f;
    char raw[32] = {};
    if (m_codec.ReadParamValueReply (&reply, e, p, v, raw) != RESULT_OK)
        return;
    auto value = MakeValue (e, p);
    value.text = Latin1OfField (raw, sizeof (raw));
    value.floatValue = ReplyValue (e, p, v, value.text);

    const auto list = m_effects != nullptr ? m_effects->GetValueList ((uint16_t) e, (uint16_t) p) : nullptr;
    // Without a list the text and the float still go to the hook; only the integer is left at its
    // default.
    if (list != nullptr)
    {
        const auto model = m_codec.GetModel();
        // On these two models the value is taken as the number itself, not as a fraction between
        // limits, and is cut rather than rounded: 3.9 gives 3.
        if (GetEffectType ((uint16_t) e) == kAmplifierType && p == kAmpParamTruncated && (model == 0x10 || model == 0x11))
            value.intValue = ToInt (std::trunc ((double) v));
        else
            value.intValue = ScaledPosition (e, p, v, { B_INT, B_INTXL, B_BYP1, B_BYP2, B_BYP3, 14 });
    }
    OnParamValue (value);
}

void Vort3ComponentComm::HandleAction25Reply (const juce::MidiMessage& reply)
{
    int e = 0, p = 0;
    float v = 0.0f;
    if (m_codec.ReadAction25Reply (&reply, e, p, v) != RESULT_OK)
        return;
    auto value = MakeValue (e, p);
    // This reply has no text, so ReplyValue has nothing to correct from.
    value.floatValue = v;
    value.intValue = ScaledPosition (e, p, v, { B_INT, B_INTXL, B_BYP1, B_BYP2, B_BYP3 });
    OnParamAction25 (value);
}

void Vort3ComponentComm::HandleParamValueExReply (const juce::MidiMessage& reply)
{
    int e = 0, p = 0, word = 0;
    if (m_codec.ReadParamValueExReply (&reply, e, p, word) != RESULT_OK)
        return;
    auto value = MakeValue (e, p);
    value.intValue = word;
    OnParamValueEx (value);
}

void Vort3ComponentComm::HandleParamInfoReply (const juce::MidiMessage& reply)
{
    int e = 0, p = 0;
    juce::MemoryBlock definition;
    if (m_codec.ReadParamInfoReply (&reply, e, p, definition) != RESULT_OK)
        return;
    // The catalogue takes the definition before the hook runs, so a panel can look the parameter
    // up from within OnParamInfo.
    if (m_effects != nullptr)
        m_effects->AddParamDefinition ((uint16_t) e, (uint16_t) p, definition);
    OnParamInfo (e, p);
}

void Vort3ComponentComm::HandleBlockStateReply (const juce::MidiMessage& reply)
{
    int blockId = 0, state = 0;
    if (m_codec.ReadBlockStateReply (&reply, blockId, state) != RESULT_OK)
        return;
    // Recorded before the hook, which can therefore already read the new state from the watched
    // set.
    m_watched.SetState ((int16_t) blockId, state);
    OnBlockState (blockId, state);
}

void Vort3ComponentComm::HandleBlockDataReply (SysExTransaction& transaction)
{
    BLOCK_DATA data;
    if (! ReadBlockData (transaction, data))
        return;
    // The parsed data and the raw bytes live only for the length of the hook call; a panel must
    // copy what it keeps.
    juce::MemoryBlock raw;
    transaction.GetRawData (raw, false, true);
    OnBlockData (data.blockId, data, raw);
}
