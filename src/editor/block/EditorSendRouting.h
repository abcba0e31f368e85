#pragma once

#include "editor/EditorServices.h"
#include "editor/block/EditorSendLink.h"
#include "editor/block/EditorSendPlanner.h"

#include <juce_core/juce_core.h>

#include <functional>

class VEXLEffectParam;

/** The block editor's own handlers for the changes it serves itself. */
class EditorSendHost
{
public:
    virtual ~EditorSendHost() = default;
    virtual void ShowCabPicker (int paramId) = 0;
    /** The device family's pseudo-parameter handlers; a plan route names which. */
    virtual void OnPseudoControl (EDITOR_SEND_ROUTE route, VEXLEffectParam& control) = 0;
    /** A user edit other than a click: the block no longer matches its library entry. */
    virtual void MarkLibraryChanged() = 0;
};

/** Where a user's change on the block editor's page goes: the planner's plan for the
    control's change code, then its requests (undoable, coalescing, direct or in a slot)
    through the link, or the route it names (a MIDI control change, the bypass alert, the
    cab picker, the family's pseudo-parameter handlers); and what a click on the header's
    channel buttons and global-block control sends. Keeps the control the user
    changed last, for the performance slots, and whether the page's graphs are due to be
    asked again. Reads the catalogue and the device model for the planner. Owned by the
    block editor; message thread. */
class EditorSendRouting : private EditorSendContext
{
public:
    /** `channelOf` is the edited block's current channel (the catalogue's values are per channel). */
    EditorSendRouting (const EditorServices& services, EditorSendLink& link, EditorSendHost& host,
                       std::function<int()> channelOf);

    EditorSendPlanner& Planner() { return m_planner; }

    /** A control of block `blockId` (of type `effectType`) reported a user change. */
    void OnChange (VEXLEffectParam& control, uint16_t blockId, int effectType);
    /** Runs a plan: its requests, or the route it names. */
    void Execute (const EDITOR_SEND_PLAN& plan, VEXLEffectParam* control);
    /** A parameter import script's rows, each as a typed value; false when it is not one. */
    bool ImportScript (const juce::File& file);
    /** Writes performance slot `slot` from `control`; false, writing nothing, when the
        control cannot take one. */
    bool AssignPerform (int slot, bool global, VEXLEffectParam& control, uint16_t blockId);
    /** The preset's first NAM Player plays the device's scratch slot (an undoable set when
        it plays another); false when the device has no such block or cannot install models. */
    bool SelectNamScratchSlot();
    /** The header's global-block control asked for `request` (with `index`) for block `blockId`. */
    void OnGlobalBlockRequest (int request, int index, uint16_t blockId);
    /** A channel button reported `changeCode`: a toggle plays that channel through its
        command, while the preset status is known. */
    void OnChannelButton (int channel, int changeCode);

    int GetLastChangedEffect() const { return m_lastEffect; }
    int GetLastChangedParam() const { return m_lastParam; }
    /** True once after a value change, while fewer than the polling limit of requests are out. */
    bool TakeGraphRefresh (int pending);
    /** A new block, channel or device: no graph refresh due, no Ten-Tap taps. */
    void Reset();

private:
    bool GetValueList (int effectId, int paramId, PARAM_DEFINITION& definition, juce::StringArray& strings) override;
    bool IsFirmwareAbove30() override;
    bool GetStoredFloat (int effectId, int paramId, float& out) override;
    void StoreFloat (int effectId, int paramId, float value) override;

    const EditorServices& m_services;
    EditorSendLink& m_link;
    EditorSendHost& m_host;
    std::function<int()> m_channelOf;
    EditorSendPlanner m_planner { *this };
    int m_lastEffect = -1, m_lastParam = -1;
    bool m_graphRefresh = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorSendRouting)
};
