#pragma once

#include "device/manager/Vort3ComponentComm.h"

/** The requests the switch editor's flows send to the device: text and value questions,
    parameter info, plain sets, and the watched blocks that say when to ask again. Tests
    put a recorder in its place; message thread. */
class PedlSwitchLink
{
public:
    virtual ~PedlSwitchLink() = default;

    virtual void AskText (int blockId, int paramId) = 0;
    virtual void AskValue (int blockId, int paramId) = 0;
    virtual void AskInfo (int blockId, int paramId) = 0;
    /** Action 9 (set); a coalesced set waits while one of the parameter is in flight. */
    virtual void Write (int blockId, int paramId, int value, bool coalesce = false) = 0;
    virtual ObjectSetCnt& Watched() = 0;
    virtual void PollWatched() = 0;
};

/** The link over a panel's own comm part, so requests and replies keep one queue in
    sending order. Message thread. */
class PedlSwitchLinkOfComm final : public PedlSwitchLink
{
public:
    explicit PedlSwitchLinkOfComm (Vort3ComponentComm& comm) : m_comm (comm) {}

    void AskText (int blockId, int paramId) override { m_comm.RequestParamValue (blockId, paramId); }
    void AskValue (int blockId, int paramId) override { m_comm.RequestParamValueEx (blockId, paramId); }
    void AskInfo (int blockId, int paramId) override { m_comm.RequestParamInfo (blockId, paramId); }
    void Write (int blockId, int paramId, int value, bool coalesce = false) override
    {
        m_comm.SetParamValue (MakeParamSet (blockId, paramId, 9, (float) value), coalesce, nullptr);
    }
    ObjectSetCnt& Watched() override { return m_comm.GetWatchedBlocks(); }
    void PollWatched() override { m_comm.PollWatchedBlocks(); }

private:
    Vort3ComponentComm& m_comm;
};
