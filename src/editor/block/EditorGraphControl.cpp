/*
 * Keeps a time-stamped request flag for each kind and line, plus the last counter of each line; an
 * index outside the tables reads as not pending and is otherwise ignored.
 */
#include "editor/block/EditorGraphControl.h"

namespace
{
bool Valid (int kind, int line) { return kind >= 0 && kind < 2 && line >= 0 && line < EDITOR_GRAPH_REQUESTS::kLines; }
} // namespace

bool EDITOR_GRAPH_REQUESTS::IsPending (int kind, int line, uint32_t now) const
{
    if (! Valid (kind, line) || ! pending[(size_t) kind][(size_t) line])
        return false;
    // Unsigned subtraction survives the clock's wrap: sent at 0xFFFFFF00 and asked at 0x100 gives
    // 512 ms, still pending.
    return now - sentAt[(size_t) kind][(size_t) line] <= kTimeoutMs;
}

void EDITOR_GRAPH_REQUESTS::SetPending (int kind, int line, bool isPending, uint32_t now)
{
    if (! Valid (kind, line))
        return;
    pending[(size_t) kind][(size_t) line] = isPending;
    sentAt[(size_t) kind][(size_t) line] = now;
}

bool EDITOR_GRAPH_REQUESTS::TakeCounter (int line, int value)
{
    if (! Valid (0, line) || counter[(size_t) line] == value)
        return false;
    counter[(size_t) line] = value;
    return true;
}
