#pragma once

#include "device/presets/BUNDLE_MAP.h"

#include <juce_core/juce_core.h>

class PresetBundleDevice;
class PresetFamilyInfo;

/*  Fills a BUNDLE_MAP from the device (export) or writes one to it (import) on its
    own thread. Owned by the device manager; Start* and GetBundleMap are refused
    while the thread runs, so the map is only shared while it is idle. */
class PresetCabBundleThread : public juce::Thread
{
public:
    PresetCabBundleThread (PresetBundleDevice& device, const PresetFamilyInfo& family);
    ~PresetCabBundleThread() override;

    bool StartExport();
    bool StartImport (const BUNDLE_MAP& map);
    bool GetBundleMap (BUNDLE_MAP& out) const;

    /** Whether the last export or import did all it set out to do. */
    bool Succeeded() const { return m_succeeded.load(); }
    juce::String GetStatusText() const;
    /** Added to preset numbers where they are shown. */
    void SetPresetNumberOffset (int offset) { m_presetNumberOffset = offset; }

    void run() override;

private:
    void SetStatus (const juce::String& text);
    bool Export();
    bool Import();
    bool CheckImport (juce::String& problem) const;
    void ReadCab (int blockId, int channel, int slot, bool usesBanks, int bank, int number, int third);
    void ReadNam (int blockId, int channel, int slot);
    bool SetCabLocation (const BUNDLE_CAB& cab);

    PresetBundleDevice& m_device;
    const PresetFamilyInfo& m_family;
    BUNDLE_MAP m_map;
    bool m_export = true;
    std::atomic<bool> m_succeeded { false };
    int m_presetNumberOffset = 0;
    juce::CriticalSection m_statusLock;
    juce::String m_status;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetCabBundleThread)
};
