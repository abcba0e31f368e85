#include "model/catalogue/EffectManager.h"

#include "core/Dialogs.h"
#include <juce_events/juce_events.h>
#include "core/SafeFileWrite.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/catalogue/EffectCacheFile.h"
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"

#include <cmath>
#include <cstring>

namespace
{
    // A cache is a few hundred kilobytes; anything far larger is not one.
    constexpr juce::int64 kMaxCacheFileSize = 64 * 1024 * 1024;

    juce::String FolderWithSlash (const juce::String& folder)
    {
        return folder.endsWithChar ('/') ? folder : folder + "/";
    }

    void ShowWarning (const juce::String& title, const juce::String& text)
    {
        // The cache may be written off the message thread (a job ending, shut-down).
        if (juce::MessageManager::existsAndIsCurrentThread())
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, title, text);
        else
            juce::MessageManager::callAsync ([title, text] {
                Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, title, text);
            });
    }
}

EffectManager::EffectManager (int firstModifierId, int modifierCount)
    : m_firstModifierId (firstModifierId), m_modifierCount (modifierCount)
{
}

EffectManager::~EffectManager() = default;

// Definition store ---------------------------------------------------------------------

EffectValueListPtr EffectManager::FindList (int effectType, uint16_t paramId) const
{
    const juce::ScopedLock sl (m_storeLock);
    for (auto& group : m_groups)
        if (group->GetEffectType() == effectType)
            return group->FindList (paramId);
    return nullptr;
}

EffectValueListPtr EffectManager::FindOrCreateList (int effectType, uint16_t paramId)
{
    const juce::ScopedLock sl (m_storeLock);
    ValueListGroupPtr group;
    for (auto& g : m_groups)
        if (g->GetEffectType() == effectType)
            group = g;
    if (group == nullptr)
        group = m_groups.emplace_back (std::make_shared<ValueListGroup> (effectType));
    if (auto list = group->FindList (paramId))
        return list;
    return group->GetLists().emplace_back (std::make_shared<EffectValueList> (paramId));
}

EffectValueListPtr EffectManager::GetValueList (uint16_t effectId, uint16_t paramId) const
{
    if (effectId == 0)
        return nullptr;
    const int type = GetEffectType (effectId);
    if (type == 0 || type == 6)
        return nullptr;
    return FindList (type, paramId);
}

bool EffectManager::StoreParamDefinition (uint16_t effectId, const PARAM_DEFINITION& definition)
{
    const int type = GetEffectType (effectId);
    if (effectId == 0 || type == 0)
        return false;
    FindOrCreateList (type, definition.paramId)->SetDefinition (definition);
    return true;
}

bool EffectManager::GetValueString (uint16_t effectId, uint16_t paramId, int index, juce::String& out) const
{
    auto list = FindList (GetEffectType (effectId), paramId);
    return list != nullptr && list->GetString (index, out);
}

bool EffectManager::AppendValueString (uint16_t effectId, uint16_t paramId, const juce::String& text)
{
    const int type = GetEffectType (effectId);
    if (type == 0)
        return false;
    FindOrCreateList (type, paramId)->AppendString (text);
    return true;
}

bool EffectManager::AppendValueNumber (uint16_t effectId, uint16_t paramId, int32_t value)
{
    const int type = GetEffectType (effectId);
    if (type == 0)
        return false;
    FindOrCreateList (type, paramId)->AppendNumber (value);
    return true;
}

void EffectManager::ClearValueLists()
{
    std::vector<ValueListGroupPtr> old;
    {
        const juce::ScopedLock sl (m_storeLock);
        old.swap (m_groups);
    }
    // Lists still held by readers live on until they let go.
}

void EffectManager::ClearValueListsModified()
{
    const juce::ScopedLock sl (m_storeLock);
    for (auto& group : m_groups)
        for (auto& list : group->GetLists())
            list->SetModified (false);
}

bool EffectManager::AreValueListsModified() const
{
    const juce::ScopedLock sl (m_storeLock);
    for (auto& group : m_groups)
        for (auto& list : group->GetLists())
            if (list->IsModified())
                return true;
    return false;
}

bool EffectManager::HasValueLists() const
{
    const juce::ScopedLock sl (m_storeLock);
    return ! m_groups.empty();
}

ValueListGroupPtr EffectManager::FindValueListGroup (int effectType) const
{
    const juce::ScopedLock sl (m_storeLock);
    for (auto& group : m_groups)
        if (group->GetEffectType() == effectType)
            return group;
    return nullptr;
}

EffectValueListPtr EffectManager::FindValueListInGroup (const ValueListGroupPtr& group, uint16_t paramId) const
{
    if (group == nullptr)
        return nullptr;
    const juce::ScopedLock sl (m_storeLock);
    return group->FindList (paramId);
}

void EffectManager::SetFirmwareVersion (int major, int minor)
{
    std::vector<ValueListGroupPtr> old;
    const juce::ScopedLock sl (m_storeLock);
    if (m_firmwareMajor == (uint32_t) major && m_firmwareMinor == (uint32_t) minor)
        return;
    m_firmwareMajor = (uint32_t) major;
    m_firmwareMinor = (uint32_t) minor;
    old.swap (m_groups);
}

void EffectManager::SetFirmwareBuildText (const void* text, int length)
{
    char build[32] = {};
    if (text != nullptr && length > 0)
        std::memcpy (build, text, (size_t) juce::jmin (length, 32));

    std::vector<ValueListGroupPtr> old;
    const juce::ScopedLock sl (m_storeLock);
    if (std::memcmp (build, m_firmwareBuild, sizeof (build)) == 0)
        return;
    std::memcpy (m_firmwareBuild, build, sizeof (build));
    old.swap (m_groups);
}

uint32_t EffectManager::GetFirmwareMajor() const
{
    const juce::ScopedLock sl (m_storeLock);
    return m_firmwareMajor;
}

uint32_t EffectManager::GetFirmwareMinor() const
{
    const juce::ScopedLock sl (m_storeLock);
    return m_firmwareMinor;
}

juce::MemoryBlock EffectManager::GetFirmwareBuild() const
{
    const juce::ScopedLock sl (m_storeLock);
    return { m_firmwareBuild, sizeof (m_firmwareBuild) };
}

float EffectManager::ConvertRawValue (const PARAM_DEFINITION& d, uint16_t raw)
{
    const float low = d.lowLimit, high = d.highLimit;
    switch (d.GetValueKind())
    {
        case B_INT: case B_INTXL: case B_BYP1: case B_BYP2: case B_BYP3: case B_GMIX:
        {
            int v = raw;
            v = juce::jmin (v, (int) std::trunc (high));
            v = juce::jmax (v, (int) std::trunc (low));
            return (float) v * d.multiplier;
        }
        case B_LIN: case B_MIX: case B_LEVEL: case B_PAN:
        {
            const float x = (float) raw / 65534.0f * (high - low) + low;
            // A zero step would turn every value into NaN; show it unstepped.
            if (! (d.resolution > 0.0f))
                return x * d.multiplier;
            const float n = std::floor (x / d.resolution + 0.5f);
            return n * d.resolution * d.multiplier;
        }
        case B_LOG: case B_LOGLOG:
        {
            const float r = (float) juce::jmin ((int) raw, 65534) / 65534.0f;
            // A range that touches or crosses zero has no logarithmic curve: go linear.
            if (low == 0.0f || high / low <= 0.0f)
                return (low + r * (high - low)) * d.multiplier;
            return low * std::pow (high / low, r) * d.multiplier;
        }
        default:
            return 0.0f;
    }
}

bool EffectManager::GetValueDisplayText (uint16_t effectId, uint16_t paramId, uint16_t raw, juce::String& out) const
{
    const int type = GetEffectType (effectId);
    if (effectId == 0 || type == 0 || IsShunt (effectId))
        return false;
    auto list = FindList (type, paramId);
    if (list == nullptr)
        return false;
    if (list->GetString ((int) raw, out))
        return true;

    const auto d = list->GetDefinition();
    char text[64];
    std::snprintf (text, sizeof (text), "%.*f", d.GetPrecision(), (double) ConvertRawValue (d, raw));
    out = text;
    return true;
}

// Definition cache ---------------------------------------------------------------------

void EffectManager::GetEffectCacheName (uint8_t model, juce::String& out)
{
    out = EffectCacheFile::GetFileName (model, 0, 0, false);
}

void EffectManager::GetEffectCacheName (uint8_t model, int major, int minor, juce::String& out)
{
    out = EffectCacheFile::GetFileName (model, (uint32_t) major, (uint32_t) minor, true);
}

bool EffectManager::ReadEffectCache (const juce::String& folder, uint8_t model, int major, int minor)
{
    juce::String name;
    GetEffectCacheName (model, major, minor, name);
    const auto path = FolderWithSlash (folder) + name;
    if (! juce::File::isAbsolutePath (path))
        return false;
    const juce::File file (path);
    if (! file.existsAsFile())
        return false;

    juce::MemoryBlock data;
    const bool tooLarge = file.getSize() > kMaxCacheFileSize;
    if (! tooLarge && ! file.loadFileAsData (data))
        return false;

    EFFECT_CACHE_CONTENT content;
    const auto result = tooLarge ? EffectCacheFile::READ_RESULT::BAD_BODY
                                 : EffectCacheFile::Decode (data.getData(), data.getSize(), content);
    if (result == EffectCacheFile::READ_RESULT::BAD_HEADER)
        return false;

    std::vector<ValueListGroupPtr> old;
    const juce::ScopedLock sl (m_storeLock);
    old.swap (m_groups);
    if (result != EffectCacheFile::READ_RESULT::OK)
        return false; // refused whole: an empty store makes the device manager read it again

    m_firmwareMajor = content.firmwareMajor;
    m_firmwareMinor = content.firmwareMinor;
    if (content.formatVersion == 4)
        std::memcpy (m_firmwareBuild, content.firmwareBuild, sizeof (m_firmwareBuild));
    m_groups = std::move (content.groups);
    return true;
}

bool EffectManager::WriteEffectCache (const juce::String& folder, uint8_t model, int major, int minor)
{
    const auto folderPath = FolderWithSlash (folder);
    if (! juce::File::isAbsolutePath (folderPath))
        return false;
    const juce::File dir (folderPath);
    if (! dir.isDirectory())
    {
        const auto created = dir.createDirectory();
        if (created.failed())
        {
            ShowWarning ("Effect Definitions",
                         "Unable to create default directory: " + folderPath + "\n" + created.getErrorMessage());
            return false;
        }
    }

    juce::MemoryBlock bytes;
    juce::String name;
    {
        const juce::ScopedLock sl (m_storeLock);
        if (major != 0 || minor != 0)
            GetEffectCacheName (model, (int) m_firmwareMajor, (int) m_firmwareMinor, name);
        else
            GetEffectCacheName (model, name);
        bytes = EffectCacheFile::Encode (m_firmwareMajor, m_firmwareMinor, m_firmwareBuild, m_groups);
    }

    const auto written = ReplaceFileSafely (juce::File (folderPath + name), bytes);
    if (written.failed())
    {
        ShowWarning ("Effect Definitions", "Unable to write the effect definitions: " + written.getErrorMessage());
        return false;
    }
    return true;
}

// Value store ---------------------------------------------------------------------------

EffectValueSet* EffectManager::FindValueSet (uint16_t effectId) const
{
    for (auto& set : m_effectValues)
        if (set->GetEffectId() == effectId)
            return set.get();
    return nullptr;
}

bool EffectManager::StoreParamValue (int channel, const PARAM_VALUE& value)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (value.effectId == 0 || IsShunt (value.effectId))
        return false;
    auto* set = FindValueSet (value.effectId);
    if (set == nullptr)
        set = m_effectValues.emplace_back (std::make_unique<EffectValueSet> (value.effectId)).get();
    set->Store (channel, value);
    return true;
}

bool EffectManager::FindParameter (uint16_t effectId, uint16_t paramId, int channel, PARAM_VALUE& out) const
{
    JUCE_ASSERT_MESSAGE_THREAD
    const auto* set = FindValueSet (effectId);
    const auto* record = set != nullptr ? set->Find (channel, paramId) : nullptr;
    if (record == nullptr)
        return false;
    out = *record;
    if (out.text.isEmpty())
        GetValueString (effectId, paramId, out.intValue, out.text);
    return true;
}

// Names ---------------------------------------------------------------------------------

void EffectManager::GetTypeValueName (uint16_t effectId, int channel, juce::String& out) const
{
    JUCE_ASSERT_MESSAGE_THREAD
    out = {};
    const int type = GetEffectType (effectId);
    if (effectId == 0 || type == 0 || type == 6)
        return;
    const int typeParam = type == 13 ? 1 : GetTypeParamId (effectId);
    if (typeParam < 0)
        return;
    if (const auto* set = FindValueSet (effectId))
        if (const auto* record = set->Find (channel, (uint16_t) typeParam))
            out = record->text;
}

bool EffectManager::GetParameterDisplayName (uint16_t effectId, uint16_t paramId, bool longName,
                                             const EffectLayoutManager* layouts, juce::String& out) const
{
    juce::String typeName;
    GetTypeValueName (effectId, 0, typeName);

    if (effectId == 2 && paramId >= 38 && paramId <= 69)
    {
        out = juce::String::formatted ("Sequencer %d", (int) paramId - 37);
        return false;
    }
    if (layouts == nullptr)
        return false;
    const auto* variant = layouts->GetVariantByName (effectId, typeName);
    if (variant == nullptr)
        return false;

    const int type = GetEffectType (effectId);
    const auto major = GetFirmwareMajor(), minor = GetFirmwareMinor();
    for (int p = 0; p < variant->GetPageCount(); ++p)
    {
        const auto* page = variant->GetPage (p);
        if (page == nullptr || ! page->AppliesTo (major, minor))
            continue;
        for (const auto* controls : { &page->pageControls, &page->parameterControls, &page->mixerControls })
        {
            for (auto& control : *controls)
            {
                if (! control->hasParameter || control->parameterId != paramId)
                    continue;
                if (control->hasEffectId && GetEffectType (control->effectId) != type)
                    continue;
                const auto& text = longName && control->nameLong.isNotEmpty() ? control->nameLong : control->name;
                out = text.replaceCharacter ('\n', ' ');
                return true;
            }
        }
    }
    return false;
}

bool EffectManager::GetModifierName (uint16_t, const EffectLayoutManager*, juce::String&) const
{
    return false;
}
