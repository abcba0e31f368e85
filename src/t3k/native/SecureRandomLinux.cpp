/*
 * Fills a buffer with random bytes from the kernel.
 */
#include "t3k/SecureRandom.h"

#include <cerrno>
#include <sys/random.h>

namespace t3k
{
bool fillSecureRandom (void* bytes, size_t size)
{
    auto* out = static_cast<unsigned char*> (bytes);
    size_t filled = 0;
    while (filled < size)
    {
        // May deliver fewer bytes than asked or be interrupted by a signal, hence the loop. On
        // false the buffer may be partly filled.
        const auto got = ::getrandom (out + filled, size - filled, 0);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        filled += (size_t) got;
    }
    return true;
}
} // namespace t3k
