#pragma once

#include "editor/EditorServices.h"
#include "model/catalogue/EffectValueSet.h"

#include <memory>
#include <vector>

class EditorPicker;
class EditorValueBubble;
class EffectLayout;
class MidiRemotePanel;
class VEXLEffectParam;
class VEXLLabelComponent;

/** The controls a value reply can be for, as the block editor shows them now, with the
    edited block's type and the parameters that choose its pages. */
struct EDITOR_REPLY_TARGETS
{
    uint16_t blockId = 0;
    int effectType = 0;
    int typeParamId = 0xFFFF, variantParamId = 0xFFFF;
    const EffectLayout* layout = nullptr;
    /** The page's controls; effect id 0 stands for the edited block. */
    const std::vector<std::unique_ptr<VEXLEffectParam>>* page = nullptr;
    /** The header's type drop-down while it shows a bound parameter. */
    VEXLEffectParam* type = nullptr;
    /** Hidden bindings of the page-condition parameters no control shows. */
    const std::vector<std::unique_ptr<VEXLLabelComponent>>* watchers = nullptr;
    MidiRemotePanel* remote = nullptr;
    EditorValueBubble* bubble = nullptr;
    EditorPicker* picker = nullptr;

    /** The page's, the type drop-down's or a watcher's control of that address. */
    VEXLEffectParam* Find (int effectId, int paramId) const;
};

/** What the block editor does with the replies it reads for its controls. */
class EditorReplyHost
{
public:
    virtual ~EditorReplyHost() = default;
    virtual EDITOR_REPLY_TARGETS ReplyTargets() const = 0;
    /** The type or a page condition changed: the tabs and page are chosen again. */
    virtual void RebuildPages() = 0;
    /** Called once for each control that was just given a device value. */
    virtual void OnParamValueShown (VEXLEffectParam& control, const PARAM_VALUE& value) = 0;
    /** After each value reply: the page's graphs, when a user change made them due. */
    virtual void OnValueReplied() = 0;
};

/** What a parameter-value reply means for the block editor: its corrected position,
    stored in the catalogue for the block's channel, given to every control bound to it
    (the page's, the type drop-down, the watchers, the MIDI/Remote panel's and the value
    bubble), which controls it shows or hides, which drop-downs list their items anew
    and whether the pages are chosen again. Also the NAM Player's model name, and the
    Realtime Analyzer's resolution for its graph replies. Reads the channel through the
    device status role. Owned by the block editor; message thread. */
class EditorParamReplies
{
public:
    EditorParamReplies (const EditorServices& services, EditorReplyHost& host) : m_services (services), m_host (host) {}

    void OnParamValue (const PARAM_VALUE& reply);
    /** Gives the value to the controls bound to it, without storing it. */
    void Apply (const PARAM_VALUE& value);
    /** Shows or hides a control bound to a controlling parameter by that parameter's value. */
    void UpdateVisibility (VEXLEffectParam& control, uint16_t blockId);
    /** Drop-downs whose items depend on the value of `paramId` get their items anew. */
    void RefreshDependentDropDowns (int paramId);
    /** The NAM Player's model list and its shown name, after the model list was read again. */
    void UpdateNamModelName();
    /** The resolution a graph reply's points follow: the Realtime Analyzer's, else -1. */
    int GraphResolution();
    /** The channel the block plays now, by the device status; 0 when it is not known. */
    int ChannelOf (uint16_t blockId) const;

private:

    const EditorServices& m_services;
    EditorReplyHost& m_host;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorParamReplies)
};
