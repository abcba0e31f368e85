#pragma once

#include "device/family/DeviceRecords.h"
#include "editor/EditorServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

class VEXLEffectParam;

/** The Global block's scale page pseudo-controls: "set all" writes one value into every
    note shift of the page, the Export/Import button writes the shifts to a Global-Scale
    file or sets them from one. The block editor owns one and hands it the page's
    controls. Message thread. */
class GlobalScaleCommands
{
public:
    static constexpr int kGlobalBlock = 1, kCustomScaleParam = 96;
    static constexpr int kFirstShift = 902, kLastShift = 1285;
    static constexpr int kSetAll = 0xFFF0, kSetAllValue = 0xFFF1, kMenu = 0xFFF2;
    /** Global controls above this id are the editor's own. */
    static constexpr int kFirstPseudo = 14660;

    /** Sends one set directly (not recorded for undo). */
    using Sender = std::function<void (const PARAM_SET&)>;

    GlobalScaleCommands (const EditorServices& services, Sender send);

    /** A value change or name click of one of the pseudo-controls; others do nothing. */
    void OnControl (VEXLEffectParam& control, const std::vector<VEXLEffectParam*>& page);
    void ExportImport (bool exportShifts, const std::vector<VEXLEffectParam*>& page);

    static bool IsShift (int paramId) { return paramId >= kFirstShift && paramId <= kLastShift; }

private:
    void Import (const std::vector<VEXLEffectParam*>& page, const juce::File& file);
    int CurrentChannel() const;

    EditorServices m_services;
    Sender m_send;
    std::shared_ptr<int> m_alive;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalScaleCommands)
};
