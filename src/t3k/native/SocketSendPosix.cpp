/*
 * Sends a whole buffer over a socket, resuming after partial sends and signals.
 */
#include "t3k/SocketSend.h"

#include <cerrno>
#include <sys/socket.h>

namespace t3k
{
bool sendAll (int socketHandle, const void* bytes, size_t size)
{
    const auto* data = static_cast<const char*> (bytes);
    while (size > 0)
    {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE, which would
        // by default end the process.
        const auto sent = ::send (socketHandle, data, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= (size_t) sent;
    }
    return true;
}
} // namespace t3k
