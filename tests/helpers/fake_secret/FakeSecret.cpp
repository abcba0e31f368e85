// A stand-in for libsecret, opened by t3k_keyring_helper with --library: every call appends
// "main" or "other" (the thread that made it) to the file RW_FAKE_SECRET_LOG names, and the
// keyring refuses every secret, as a desktop without one does. With RW_FAKE_SECRET_GATE set,
// a store waits until that file exists (a secret service that has not answered yet), then
// notes "stored".
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
void Note (const char* call)
{
    const char* path = std::getenv ("RW_FAKE_SECRET_LOG");
    if (path == nullptr)
        return;
    if (FILE* log = std::fopen (path, "a"))
    {
        const bool onMain = (pid_t) ::syscall (SYS_gettid) == ::getpid();
        std::fprintf (log, "%s %s\n", call, onMain ? "main" : "other");
        std::fclose (log);
    }
}
} // namespace

extern "C"
{
__attribute__ ((visibility ("default"))) int secret_password_store_sync (const void*, const char*, const char*, const char*, void*, void**, ...)
{
    Note ("store");
    if (const char* gate = std::getenv ("RW_FAKE_SECRET_GATE"))
    {
        struct stat info;
        while (::stat (gate, &info) != 0)
            ::usleep (2000);
        Note ("stored");
    }
    return 0;
}

__attribute__ ((visibility ("default"))) char* secret_password_lookup_sync (const void*, void*, void**, ...)
{
    Note ("lookup");
    return nullptr;
}

__attribute__ ((visibility ("default"))) int secret_password_clear_sync (const void*, void*, void**, ...)
{
    Note ("clear");
    return 1;
}

__attribute__ ((visibility ("default"))) void secret_password_free (char* secret)
{
    std::free (secret);
}
}
