// The definition jobs: every parameter definition and value name of every effect type,
// or those of one parameter, read one request at a time into the effect catalogue.
#include "device/manager/jobs/DefinitionJobs.h"

#include "device/manager/jobs/DeviceJobData.h"
#include "device/manager/jobs/DeviceJobRequests.h"

#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "model/catalogue/EffectManager.h"

#include <cmath>
#include <functional>
#include <iterator>

namespace
{
constexpr int kFirstEffectType = 1;
constexpr int kLastEffectType = 60;
constexpr int kFootControllerId = 199;
constexpr uint16_t kCabinetId = 62;
// Ids travel as 14-bit fields, so a block never has more parameters than this; a
// larger count from the device is bounded here rather than swept for hours.
constexpr uint32_t kMaxParamCount = 16384;
constexpr int kMaxValueNames = 16384;

// The list must exist and have flag 0x8000 set; its kind is then bits 4 to 7 of GetBits(), so bits
// of 0x35 give kind 3. The full read passes true for withLargeLists and so takes in B_INTXL, while
// the read of one parameter passes false.
bool HasDeviceNames (const EffectValueListPtr& list, bool withLargeLists)
{
    if (list == nullptr || (list->GetFlags() & 0x8000) == 0)
        return false;
    const int kind = (int) ((list->GetBits() >> 4) & 0x0F);
    return kind == B_INT || kind == B_BYP1 || kind == B_BYP2 || kind == B_BYP3 || (withLargeLists && kind == B_INTXL);
}

/** The value indices of a list: its limits truncated, bounded to a sane count. */
bool ValueNameRange (const EffectValueListPtr& list, int& first, int& last)
{
    const auto definition = list->GetDefinition();
    // A NaN limit would pass the low > high test below, since every ordered comparison with NaN is
    // false, so it is refused here.
    if (! std::isfinite (definition.lowLimit) || ! std::isfinite (definition.highLimit))
        return false;
    // Truncation is towards zero: limits of -1.5 and 3.7 give the indices -1 to 3.
    const double low = std::trunc ((double) definition.lowLimit);
    const double high = std::trunc ((double) definition.highLimit);
    if (low > high)
        return false;
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined.
    first = (int) juce::jlimit (-1.0e9, 1.0e9, low);
    // The sum is done in double, and both ends are included: limits of 0 and 20000 give 0 to
    // 16383, which is 16384 names.
    last = (int) juce::jmin ((double) first + kMaxValueNames - 1, juce::jlimit (-1.0e9, 1.0e9, high));
    return true;
}

struct CabListOfBank
{
    int bank;
    uint16_t paramId;
};
// These parameter ids lie above 16383, the highest index the definition sweep can reach, so the
// cab lists do not collide with a swept parameter of the same effect.
constexpr CabListOfBank kFactoryCabLists[] = { { 0, 0xFFF0 }, { 1, 0xFFF1 }, { 4, 0xFFF2 } };
} // namespace

// The definition is filed under the ids the reply carries, not those of the request. A reply the
// codec does not read with RESULT_OK is dropped.
void DefinitionJobs::StoreParamDefinition (const juce::MidiMessage& reply)
{
    int effectId = 0, paramId = 0;
    juce::MemoryBlock definition;
    if (m_services.effectManager != nullptr
        && m_requests.Codec().ReadParamInfoReply (&reply, effectId, paramId, definition) == RESULT_OK)
        m_services.effectManager->AddParamDefinition ((uint16_t) effectId, (uint16_t) paramId, definition);
}

void DefinitionJobs::StoreBlockString (const juce::MidiMessage& reply)
{
    int effectId = 0, paramId = 0;
    juce::String text;
    if (m_services.effectManager != nullptr
        && m_requests.Codec().ReadBlockStringReply (&reply, effectId, paramId, text) == RESULT_OK)
        m_services.effectManager->AppendValueString ((uint16_t) effectId, (uint16_t) paramId, text);
}

// The effect manager is used here without a null test, so a caller must have checked it, as both
// jobs do on entry. The range comes from the list's definition, which therefore has to be stored
// first. Names are appended as they arrive, so the indices are asked for in ascending order.
void DefinitionJobs::ReadValueNames (int effectId, int paramId)
{
    auto list = m_services.effectManager->GetValueList ((uint16_t) effectId, (uint16_t) paramId);
    int first = 0, last = -1;
    if (list == nullptr || ! ValueNameRange (list, first, last))
        return;
    for (int i = first; i <= last && ! m_requests.ShouldExit(); ++i)
    {
        juce::MidiMessage request, reply;
        if (m_requests.Codec().BuildGetBlockString (request, effectId, paramId, i) && m_requests.RequestAndWait (request, reply))
            StoreBlockString (reply);
    }
}

// The order of the passes matters: the catalogue is emptied, the definitions are read, and only
// then the value names, because the second pass decides from each list's flags and limits. The cab
// lists come last.
void DefinitionJobs::Run_ReadBlockDefinitions()
{
    if (m_services.effectManager == nullptr)
        return;
    m_services.effectManager->ClearValueLists();

    // Every effect type the device has, in order, each announced in the status text.
    // The steps counted: each type twice (definitions, then value names), then the
    // factory cab lists; the user sees how far the read has come.
    int types = 0;
    for (int t = kFirstEffectType; t <= kLastEffectType; ++t)
        types += GetEffectIdOfType (t) >= 0 ? 1 : 0;
    // With 40 types present this is 2 * 40 + 3 = 83 steps.
    const int steps = 2 * types + (int) std::size (kFactoryCabLists);
    int done = 0;
    m_requests.SetStepProgress (done, steps);
    // Both passes share this loop. Types with a negative id are skipped without a step, just as
    // they were left out of the count, so done reaches steps when nothing stops the job.
    auto eachType = [&, this] (const juce::String& status, const std::function<void (int, int)>& read) {
        for (int t = kFirstEffectType; t <= kLastEffectType && ! m_requests.ShouldExit(); ++t)
        {
            const int id = GetEffectIdOfType (t);
            if (id < 0)
                continue;
            juce::String typeName;
            GetEffectTypeName (t, typeName);
            m_requests.SetStatusText (status + typeName);
            read (t, id);
            m_requests.SetStepProgress (++done, steps);
        }
    };

    eachType ("Reading Block Definition for ", [this] (int t, int id) {
        uint32_t count = 0;
        // For this id the count comes from GetParamCount; the other types report theirs in their
        // block state.
        if (id == kFootControllerId)
            count = (uint32_t) GetParamCount ((uint16_t) id);
        else
        {
            BLOCK_STATE state {};
            // This return leaves only the lambda: the type gets no definitions, its step is still
            // counted and the loop goes on with the next type.
            if (! m_requests.ReadBlockState (id, state))
                return;
            count = juce::jmin (state.words[7], kMaxParamCount);
        }

        for (uint32_t p = 0; p < count; ++p)
        {
            if (m_model.ShouldQueryParam (t, (int) p))
            {
                juce::MidiMessage request, reply;
                if (m_requests.Codec().BuildGetParamInfo (request, id, (int) p) && m_requests.RequestAndWait (request, reply))
                    StoreParamDefinition (reply);
            }
            // eachType looks at ShouldExit only between types, so without this test the remaining
            // parameters of the block would still be requested.
            if (m_requests.ShouldExit())
                break;
        }
    });

    eachType ("Reading Block Definition Strings for ", [this] (int t, int id) {
        const int count = GetParamCount ((uint16_t) id);
        for (int p = 0; p < count && ! m_requests.ShouldExit(); ++p)
            if (m_model.ShouldQueryParam (t, p)
                && HasDeviceNames (m_services.effectManager->GetValueList ((uint16_t) id, (uint16_t) p), true))
                ReadValueNames (id, p);
    });

    if (! m_requests.ShouldExit())
        for (const auto& cabs : kFactoryCabLists)
        {
            // ReadCabBankNames appends, so without the clear the second bank's list would begin
            // with the names of the first.
            m_data.names.clearQuick();
            m_model.ReadCabBankNames (cabs.bank);
            for (const auto& entry : m_data.names)
            {
                // Name and number are appended in pairs, which keeps the same position in both
                // lists for one cab.
                m_services.effectManager->AppendValueString (kCabinetId, cabs.paramId, entry.name);
                m_services.effectManager->AppendValueNumber (kCabinetId, cabs.paramId, entry.number);
            }
            m_requests.SetStepProgress (++done, steps);
        }

    // A partial catalogue must not look new, or it would be cached as complete.
    if (m_requests.ShouldExit())
        m_services.effectManager->ClearValueListsModified();
}

// Refreshes one parameter in the order the full read uses: definition first, then the value names
// that depend on it. The rest of the catalogue is left alone.
void DefinitionJobs::Run_ReadParamDefinition()
{
    if (m_services.effectManager == nullptr)
        return;
    const auto param = m_requests.JobArgument<PARAM_REF_ARGS>();
    const int effectId = param.effectId;
    const int paramId = param.paramId;

    // Value names are appended, so the old ones must go first or a second read would double them.
    // A parameter without a list has nothing to clear.
    if (auto list = m_services.effectManager->GetValueList ((uint16_t) effectId, (uint16_t) paramId))
    {
        list->ClearNumbers();
        list->ClearStrings();
    }
    m_requests.SetStatusText ({});

    if (! m_requests.ShouldExit())
    {
        juce::MidiMessage request, reply;
        if (m_requests.Codec().BuildGetParamInfo (request, effectId, paramId) && m_requests.RequestAndWait (request, reply))
            StoreParamDefinition (reply);
    }

    // The list is fetched again, since the definition just stored may have changed it or been the
    // first for this parameter.
    if (! m_requests.ShouldExit()
        && HasDeviceNames (m_services.effectManager->GetValueList ((uint16_t) effectId, (uint16_t) paramId), false))
        ReadValueNames (effectId, paramId);
}
