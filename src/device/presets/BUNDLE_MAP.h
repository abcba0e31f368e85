#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

/** One cab IR of a bundle: the slot of the Cabinet or IR Player block that uses it. */
struct BUNDLE_CAB
{
    int32_t cabId = 0;
    int32_t channel = 0;
    int32_t slotIndex = 0;
    int32_t bank = 0;
    int32_t number = 0;
    int32_t thirdValue = 0;
    juce::MemoryBlock data;
    bool shared = false;
    juce::String name;
    juce::String file;
    bool importEntry = false;
};

/** One NAM model of a bundle. */
struct BUNDLE_NAM
{
    int32_t namId = 0;
    int32_t channel = 0;
    int32_t slot = 0;
    juce::MemoryBlock data;
    bool shared = false;
    juce::String name;
    juce::String file;
    bool importEntry = false;
};

/*  A preset bundle in memory: the preset dump with the cab IRs and NAM models it
    uses, and its ".vexlBundle" form (a ZIP holding the ".bundle" map XML and one
    SysEx file per member). A plain value owned by whoever uses it; one thread at a time. */
struct BUNDLE_MAP
{
    BUNDLE_MAP() = default;

    void Clear();
    void CopyFrom (const BUNDLE_MAP& other);

    bool ParseXml (const juce::XmlElement& root, juce::String& error);
    /** Reads a bundle file. Every member is size-bounded and checked to be intact
        SysEx, so a damaged bundle fails here, before anything reaches a device, and
        leaves nothing of itself behind. */
    bool Load (const juce::File& path, juce::String& error);
    /** As Load, from a bundle's archive already open. */
    bool Load (juce::ZipFile& archive, juce::String& error);
    bool ToXml (juce::MemoryBlock& out);
    bool Save (const juce::File& path, juce::String& error);

    BUNDLE_CAB* FindCab (int cabId, int channel, int slotIndex) const;
    void RemoveCab (int cabId, int channel, int slotIndex);
    BUNDLE_NAM* FindNam (int namId, int channel) const;
    void RemoveNam (int namId, int channel);
    void MarkSharedFiles();

    /** Archive names: "cabs/" or "nam/" + legal name + ".syx", made unique in the list. */
    juce::String MakeCabFileName (const juce::String& irName) const;
    juce::String MakeNamFileName (const juce::String& modelName) const;

    /** True when `data` is one or more whole maker SysEx messages with good checksums. */
    static bool IsIntactSysEx (const juce::MemoryBlock& data);

    static constexpr size_t kMaxMapBytes = 1 << 20;
    static constexpr size_t kMaxMemberBytes = 16 << 20;
    static constexpr size_t kMaxBundleBytes = 128 << 20; // all members together, shared ones counted each time
    static constexpr size_t kEmptyCabBytes = 8192;

    int32_t version = 2;
    int32_t deviceId = 0;
    int32_t deviceMajor = 0;
    int32_t deviceMinor = 0;
    int32_t presetLocation = 0;
    juce::String presetName;
    juce::String presetFile;
    juce::MemoryBlock presetData;
    bool importPreset = false;
    juce::OwnedArray<BUNDLE_CAB> cabs;
    juce::OwnedArray<BUNDLE_NAM> nams;

private:
    bool ReadBundle (juce::ZipFile& archive, juce::String& error);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BUNDLE_MAP)
};
