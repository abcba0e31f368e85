#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "editor/block/EditorPagePasses.h"
#include "editor/block/EditorSendPlanner.h"

/** The writes the block editor's flows send to the device: parameter sets by their way
    (undoable, coalescing, direct or in a slot), a MIDI control change, an action-80
    text, function 18, a performance slot, and the watched block a device-name change
    makes read again, the global-block link. Tests put a recorder in its place; message thread. */
class EditorSendLink
{
public:
    virtual ~EditorSendLink() = default;

    virtual void Set (const PARAM_SET& set, EDITOR_SEND_WAY way) = 0;
    virtual void ControlChange (int controller) = 0;
    virtual void Text80 (const juce::String& text) = 0;
    virtual void Function18 (uint8_t byte) = 0;
    virtual void WritePerformSlot (const PERFORM_ASSIGNMENT& assignment) = 0;
    /** Action 114: the block's global-block link. */
    virtual void GlobalBlock (int blockId, int number, int kind) = 0;
    /** The block's watched state goes back to unread, so its values are asked again. */
    virtual void ReadBlockAgain (int blockId) = 0;
};

/** The link over the editor's own comm part and undo history, so the writes keep one
    queue with its polls. Message thread. */
class EditorSendLinkOfComm final : public EditorSendLink
{
public:
    EditorSendLinkOfComm (Vort3ComponentComm& comm, juce::UndoManager& undo) : m_comm (comm), m_undo (undo) {}

    void Set (const PARAM_SET& set, EDITOR_SEND_WAY way) override
    {
        switch (way)
        {
            case ESW_UNDOABLE_COALESCING: m_comm.SetParamValue (set, true, &m_undo); break;
            case ESW_UNDOABLE: m_comm.SetParamValue (set, false, &m_undo); break;
            case ESW_DIRECT: m_comm.SetParamValue (set, false, nullptr); break;
            case ESW_SLOT0: m_comm.SetParamValueSlot (set, 0); break;
            case ESW_SLOT1: m_comm.SetParamValueSlot (set, 1); break;
        }
    }
    void ControlChange (int controller) override { m_comm.SendControlChange (controller, 0); }
    void Text80 (const juce::String& text) override { m_comm.SendParamAction80 (text); }
    void Function18 (uint8_t byte) override { m_comm.SendFunction18 (byte); }
    void WritePerformSlot (const PERFORM_ASSIGNMENT& assignment) override { m_comm.WritePerformControl (assignment); }
    void GlobalBlock (int blockId, int number, int kind) override { m_comm.SendParamAction114 (blockId, number, kind); }
    void ReadBlockAgain (int blockId) override { m_comm.GetWatchedBlocks().SetState ((int16_t) blockId, 0); }

private:
    Vort3ComponentComm& m_comm;
    juce::UndoManager& m_undo;
};

/** The polling passes' queries over the same comm part. Message thread. */
class EditorQueryLinkOfComm final : public EditorQuerySink
{
public:
    explicit EditorQueryLinkOfComm (Vort3ComponentComm& comm) : m_comm (comm) {}

    void Query (int action, int effectId, int paramId) override;

private:
    Vort3ComponentComm& m_comm;
};
