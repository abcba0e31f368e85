/*
 * Stands in for a switch editor's link and sends nothing: asks and writes land in one list in the
 * order they came, so a test can check the whole sequence or count one kind.
 */
#pragma once

#include "footctl/flows/PedlSwitchLink.h"

#include <vector>

/** A switch editor link that notes what the flows ask and set. */
struct PedlSwitchLinkRecorder final : PedlSwitchLink
{
    struct CALL
    {
        char kind;   // 't' text, 'v' value, 'i' info, 'w' write
        int block, param, value;
        bool operator== (const CALL& o) const { return kind == o.kind && block == o.block && param == o.param && value == o.value; }
    };

    void AskText (int blockId, int paramId) override { calls.push_back ({ 't', blockId, paramId, 0 }); }
    void AskValue (int blockId, int paramId) override { calls.push_back ({ 'v', blockId, paramId, 0 }); }
    void AskInfo (int blockId, int paramId) override { calls.push_back ({ 'i', blockId, paramId, 0 }); }
    // The last argument is dropped, so two writes that differ in it alone compare equal.
    void Write (int blockId, int paramId, int value, bool) override { calls.push_back ({ 'w', blockId, paramId, value }); }
    ObjectSetCnt& Watched() override { return watched; }
    void PollWatched() override {}

    int Count (char kind, int block, int param) const
    {
        // The value is not compared: writes of 1 and then 5 to one parameter count as 2.
        int n = 0;
        for (const auto& c : calls)
            n += c.kind == kind && c.block == block && c.param == param ? 1 : 0;
        return n;
    }

    std::vector<CALL> calls;
    ObjectSetCnt watched;
};
