#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <initializer_list>
#include <poll.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

// A second user on the machine for the tests of what one user's editor lets another
// reach: a forked child that drops to uid and gid 65534 (nobody), which owns no files
// of the tests. Only root can become another user, so elsewhere those tests skip; CI
// runs the suite as root.
namespace otheruser
{
constexpr uid_t kUid = 65534;
constexpr gid_t kGid = 65534;

inline bool Available()
{
    return ::geteuid() == 0;
}

#define RW_SKIP_WITHOUT_OTHER_USER()                                                     \
    if (! otheruser::Available())                                                        \
    GTEST_SKIP() << "only root can run a child as another user"

/** Lets the other user into a folder the test made (a runtime folder of its own). */
inline bool GiveFolder (const juce::File& folder)
{
    return ::chown (folder.getFullPathName().toRawUTF8(), kUid, kGid) == 0
        && ::chmod (folder.getFullPathName().toRawUTF8(), 0700) == 0;
}

/** In a child: takes both kinds of lock (flock and fcntl) on each path it can open,
    creating missing files; how many it holds. */
inline int LockEveryPath (std::initializer_list<const char*> paths)
{
    int held = 0;
    for (const auto* path : paths)
    {
        const int fd = ::open (path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        struct flock range {};
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        if (fd >= 0 && ::flock (fd, LOCK_EX | LOCK_NB) == 0 && ::fcntl (fd, F_SETLK, &range) == 0)
            ++held;
    }
    return held;
}

/** A child process running `body` as the other user (or as this one, when asked: for a
    test of what any other process can do). The parent has threads, so the
    body makes system calls only (open, flock, connect, write...): paths and buffers are
    prepared before Start. It talks to the test through two pipes: bytes it Reports,
    and a release it waits for. Killed and reaped when the object goes. */
class Child
{
public:
    using Body = std::function<int (Child&)>;

    ~Child()
    {
        if (m_pid > 0)
        {
            ::kill (m_pid, SIGKILL);
            ::waitpid (m_pid, nullptr, 0);
        }
        for (int fd : { m_fromChild, m_toChild })
            if (fd >= 0)
                ::close (fd);
    }

    bool Start (const Body& body, bool asOtherUser = true)
    {
        int up[2], down[2];
        if (::pipe2 (up, O_CLOEXEC) != 0)
            return false;
        if (::pipe2 (down, O_CLOEXEC) != 0)
        {
            ::close (up[0]);
            ::close (up[1]);
            return false;
        }
        m_pid = ::fork();
        if (m_pid == 0)
        {
            ::close (up[0]);
            ::close (down[1]);
            m_childWrite = up[1];
            m_childRead = down[0];
            if (asOtherUser
                && (::setgroups (0, nullptr) != 0 || ::setresgid (kGid, kGid, kGid) != 0
                    || ::setresuid (kUid, kUid, kUid) != 0))
                ::_exit (125);
            ::_exit (body (*this));
        }
        ::close (up[1]);
        ::close (down[0]);
        m_fromChild = up[0];
        m_toChild = down[1];
        if (m_pid < 0)
            return false;
        return true;
    }

    // In the child ----------------------------------------------------------------
    void Report (char c) { [[maybe_unused]] auto n = ::write (m_childWrite, &c, 1); }
    /** Blocks until the test releases the child (or ends); false when `timeoutMs`
        (-1: no limit) passed first. */
    bool WaitForRelease (int timeoutMs = -1)
    {
        pollfd p { m_childRead, POLLIN, 0 };
        int ready = 0;
        while ((ready = ::poll (&p, 1, timeoutMs)) < 0 && errno == EINTR) {}
        return ready != 0;
    }

    // In the test -----------------------------------------------------------------
    /** The next byte the child reported, -1 when it reported none within the time. */
    int Read (int timeoutMs = 20000)
    {
        pollfd p { m_fromChild, POLLIN, 0 };
        if (::poll (&p, 1, timeoutMs) != 1)
            return -1;
        char c;
        return ::read (m_fromChild, &c, 1) == 1 ? (int) (unsigned char) c : -1;
    }
    void Release()
    {
        if (m_toChild >= 0)
            ::close (m_toChild);
        m_toChild = -1;
    }
    /** Releases the child and returns its exit code; -1 when it did not end in time
        (it is killed). */
    int Finish (int timeoutMs = 20000)
    {
        Release();
        while (Read (timeoutMs) >= 0) {} // up to the end of its output: it has exited
        int status = 0;
        const auto pid = m_pid;
        m_pid = -1;
        if (::waitpid (pid, &status, WNOHANG) == 0)
        {
            pollfd p { m_fromChild, POLLIN, 0 };
            if (::poll (&p, 1, 0) == 0) // still running and still writing: give up on it
                ::kill (pid, SIGKILL);
            ::waitpid (pid, &status, 0);
        }
        return WIFEXITED (status) ? WEXITSTATUS (status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_fromChild = -1, m_toChild = -1;
    int m_childWrite = -1, m_childRead = -1;
};
/** Starts a child that takes both kinds of lock on the user's lock file and on the
    shared one where the lock used to be, and holds them until released; it then
    removes the shared file. How many it holds, -1 when it did not start. */
inline int HoldLocks (Child& child, const std::string& ownPath, const std::string& sharedPath)
{
    const bool started = child.Start ([&] (Child& self) {
        self.Report ((char) ('0' + LockEveryPath ({ ownPath.c_str(), sharedPath.c_str() })));
        self.WaitForRelease();
        ::unlink (sharedPath.c_str());
        return 0;
    });
    const int reported = started ? child.Read() : -1;
    return reported < 0 ? -1 : reported - '0';
}
} // namespace otheruser
