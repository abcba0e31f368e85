#include "device/manager/Vort3ComponentComm.h"

#include "core/Dialogs.h"
#include "device/link/SysExUtils.h"
#include "device/family/BlockIds.h"
#include "model/catalogue/EffectManager.h"
#include "core/GeneralHelpers.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
constexpr uint8_t kParamFunction = 0x01;
constexpr uint8_t kBlockDataFunction = 0x1F;
constexpr int kAmplifierType = 10;
constexpr int kAmpParamTruncated = 128;
constexpr int kGraphBytes = Vort3ComponentComm::kGraphPoints * (int) sizeof (float);

// A device value may be any bit pattern; keep the conversion to int defined.
int ToInt (double x)
{
    if (! std::isfinite (x))
        return 0;
    return (int) juce::jlimit ((double) std::numeric_limits<int>::min(), (double) std::numeric_limits<int>::max(), x);
}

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
    while (! m_pending.isEmpty())
    {
        auto* t = m_pending.getFirst();
        const int status = t->GetStatus();
        // Replies go to the panel in sending order, so a finished later one waits.
        if (status == TRANSACTION_PENDING)
            break;

        if (status == TRANSACTION_TIMED_OUT)
        {
            const auto text = TimeoutText (*t);
            DumpSysExMessage (*t, text.toRawUTF8());
            if ((t->m_ownerFlags & OWNER_ALERT_ON_TIMEOUT) != 0)
                Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, text, {});
        }
        else if (status == TRANSACTION_COMPLETE)
        {
            const auto function = GetSysExFunction (*t);
            if (function == kParamFunction)
                OnParameterReply (*t);
            else if (function == kBlockDataFunction)
                HandleBlockDataReply (*t);
            else
                OnOtherReply (*t);
        }

        // A hook may have sent further requests: they were appended, the front is still t.
        m_pending.removeFirstMatchingValue (t);
        t->m_ownerFlags |= OWNER_HANDLED;
        for (auto& slot : m_slots)
            if (slot.inFlight == t)
                slot.inFlight = nullptr;
        if ((t->m_ownerFlags & OWNER_KEEPS) == 0)
            delete t;
    }
    SendPendingSets();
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
        return (float) (text.trimStart().getDoubleValue() / 100.0);
    return value;
}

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
    if (Contains (typeCodes, type))
        return RoundHalfAway (definition.lowLimit + ((double) definition.highLimit - definition.lowLimit) * value);
    if (type == B_GMIX && gatedMix)
        return value >= 0.5f ? 1 : 0;
    return 0;
}

void Vort3ComponentComm::OnParameterReply (SysExTransaction& transaction)
{
    juce::MidiMessage reply;
    if (transaction.GetNumResponses() == 0 || ! transaction.GetResponse (0, reply))
        return;
    int32_t action = 0;
    if (! ParamMessageCodec::ReadParamMessageAction (reply, action))
        return;

    // The other models send these queries under codes of their own.
    const auto model = m_codec.GetModel();
    if ((model == 0x11 && action == 131) || (model == 0x12 && action == 123))
        action = 132;
    else if (model == 0x12 && action == 121)
        action = 114;
    else if (model == 0x12 && action == 122)
        action = 115;

    int e = 0, p = 0, v = 0;
    switch (action)
    {
        case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 82:
            HandleSetParamReply (reply);
            break;
        case 25: HandleAction25Reply (reply); break;
        case 26: HandleParamValueReply (reply); break;
        case 27: HandleParamValueExReply (reply); break;
        case 28: HandleParamInfoReply (reply); break;
        case 31:
        {
            juce::String text;
            if (m_codec.ReadBlockStringReply (&reply, e, p, text) != 0)
            {
                e = p = 0;
                text.clear();
            }
            OnBlockString (e, p, 0, text);
            break;
        }
        case 34:
            if (m_codec.ReadAction34Reply (&reply, e, p, v) == 0)
                OnParamAction34 (e, p, v);
            break;
        case 35:
            // A short reply must not leave the points of an earlier curve behind.
            std::fill (std::begin (m_graph), std::end (m_graph), 0.0f);
            if (m_codec.ReadGraphDataReply (&reply, e, p, reinterpret_cast<uint8_t*> (m_graph), kGraphBytes) == 0)
                OnGraphData (e, p, m_graph, kGraphPoints);
            break;
        case 57:
            if (m_codec.ReadAction57Reply (&reply, e, p, v) == 0)
                OnParamAction57 (e, p, v);
            break;
        case 58:
            if (m_codec.ReadAction58Reply (&reply, e, p, v) == 0)
                OnParamAction57 (e, p, v);
            break;
        case 59: m_codec.ReadAction59Reply (&reply); break;
        case 87: m_codec.ReadAction87Reply (&reply); break;
        case 89: m_codec.ReadAction89Reply (&reply); break;
        case 114: m_codec.ReadAction114Reply (&reply); break;
        case 75:
        {
            juce::String name;
            if (m_codec.ReadCabNameReply (&reply, name, v) == 0)
                OnCabName (name, v);
            break;
        }
        case 81: OnParamAction81 (m_codec.ReadAction81Reply (&reply)); break;
        case 88:
            if (m_codec.ReadAction88Reply (&reply, e, v) == 0)
                OnParamAction88 (e, v);
            break;
        case 90:
            if (m_codec.ReadAction90Reply (&reply, e, v) == 0)
                OnParamAction90 (e, v);
            break;
        case 115:
            if (m_codec.ReadAction115Reply (&reply, e, v) == 0)
                OnParamAction115 (e, v);
            break;
        case 132: HandleBlockStateReply (reply); break;
        default: break;
    }
}

void Vort3ComponentComm::HandleSetParamReply (const juce::MidiMessage& reply)
{
    int e = 0, p = 0;
    float v = 0.0f;
    juce::String text;
    if (m_codec.ReadSetParamReply (&reply, e, p, v, text) != 0)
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
    if (m_codec.ReadParamValueReply (&reply, e, p, v, raw) != 0)
        return;
    uint8_t clean[33] = {};
    ReplaceNonAscii (reinterpret_cast<const uint8_t*> (raw), 32, clean);
    auto value = MakeValue (e, p);
    value.text = juce::String::fromUTF8 (reinterpret_cast<const char*> (clean), (int) strnlen (reinterpret_cast<const char*> (clean), 32));
    value.floatValue = ReplyValue (e, p, v, value.text);

    const auto list = m_effects != nullptr ? m_effects->GetValueList ((uint16_t) e, (uint16_t) p) : nullptr;
    if (list != nullptr)
    {
        const auto model = m_codec.GetModel();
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
    if (m_codec.ReadAction25Reply (&reply, e, p, v) != 0)
        return;
    auto value = MakeValue (e, p);
    value.floatValue = v;
    value.intValue = ScaledPosition (e, p, v, { B_INT, B_INTXL, B_BYP1, B_BYP2, B_BYP3 });
    OnParamAction25 (value);
}

void Vort3ComponentComm::HandleParamValueExReply (const juce::MidiMessage& reply)
{
    int e = 0, p = 0, word = 0;
    if (m_codec.ReadParamValueExReply (&reply, e, p, word) != 0)
        return;
    auto value = MakeValue (e, p);
    value.intValue = word;
    OnParamValueEx (value);
}

void Vort3ComponentComm::HandleParamInfoReply (const juce::MidiMessage& reply)
{
    int e = 0, p = 0;
    juce::MemoryBlock definition;
    if (m_codec.ReadParamInfoReply (&reply, e, p, definition) != 0)
        return;
    if (m_effects != nullptr)
        m_effects->AddParamDefinition ((uint16_t) e, (uint16_t) p, definition);
    OnParamInfo (e, p);
}

void Vort3ComponentComm::HandleBlockStateReply (const juce::MidiMessage& reply)
{
    int blockId = 0, state = 0;
    if (m_codec.ReadBlockStateReply (&reply, blockId, state) != 0)
        return;
    m_watched.SetState ((int16_t) blockId, state);
    OnBlockState (blockId, state);
}

void Vort3ComponentComm::HandleBlockDataReply (SysExTransaction& transaction)
{
    BLOCK_DATA data;
    if (! ReadBlockData (transaction, data))
        return;
    juce::MemoryBlock raw;
    transaction.GetRawData (raw, false, true);
    OnBlockData (data.blockId, data, raw);
}
