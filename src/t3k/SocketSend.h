#pragma once

#include <cstddef>

namespace t3k
{
/** Sends all of `bytes` on a connected socket, without the SIGPIPE that a peer which closed
    first would raise (it ends the process). False when the connection failed. Any thread. */
bool sendAll (int socketHandle, const void* bytes, size_t size);
} // namespace t3k
