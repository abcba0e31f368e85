/*
 * Runs the firmware feed reader and the download thread against Python's http.server instead of
 * the in-process loopback server. PythonFileServer serves a temporary folder from a child process
 * and tells through ready whether it came up; if it did not, the test is skipped. The feed is
 * written only after the server has started, because its addresses contain the port.
 * ReadFirmwareFeed then yields the firmware address that the download thread fetches and the test
 * compares byte for byte.
 */
#include "updater/checks/FirmwareFeed.h"
#include "updater/checks/InstallerDownload.h"

#include "core/HttpClient.h"

#include "support/TempFolder.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
int FreePort()
{
    const int s = ::socket (AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0, which asks the system to pick a free one; getsockname then reads
    // back its choice.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    ::bind (s, reinterpret_cast<sockaddr*> (&address), sizeof (address));
    socklen_t length = sizeof (address);
    ::getsockname (s, reinterpret_cast<sockaddr*> (&address), &length);
    ::close (s);
    // The socket address holds the port in network byte order.
    return ntohs (address.sin_port);
}

/** Python's own file server on 127.0.0.1, serving a folder: a peer we did not write. */
struct PythonFileServer
{
    // Blocks until the server answers or the attempts run out. Failure is reported only through
    // ready, so look at it before using Url().
    explicit PythonFileServer (const juce::File& root)
    {
        // The port is free when chosen, not when the server binds it: a server another
        // process started on it meanwhile must not pass for this one, so the probe asks
        // for a file only this one serves.
        const auto token = juce::Uuid().toDashedString();
        const auto probeFile = root.getChildFile (token);
        if (! probeFile.replaceWithText (token))
            return;
        // Each attempt picks a new port, since the last one may have been taken between FreePort
        // closing its socket and the server binding.
        for (int attempt = 0; attempt < 5 && ! ready; ++attempt)
        {
            port = FreePort();
            named = std::make_unique<PlainHttpBase> (Url());
            // The 0 asks for neither output stream, so the server's request log has no unread pipe
            // to fill up.
            if (! child.start (juce::StringArray { "python3", "-m", "http.server", juce::String (port), "--bind",
                                                   "127.0.0.1", "--directory", root.getFullPathName() },
                               0))
                break;
            HttpRequest probe;
            probe.url = juce::URL (Url() + "/" + token);
            probe.timeoutMs = 2000;
            // The wait also ends when the child exits, so a lost port does not cost the full 30
            // seconds. The second isRunning then keeps that exit from counting as ready.
            ready = WaitFor ([&] {
                        const auto answer = HttpClient::Perform (probe);
                        return (answer.status == 200 && answer.body.toString() == token) || ! child.isRunning();
                    }, 30000)
                    && child.isRunning();
            if (! ready)
                child.kill();
        }
        probeFile.deleteFile();
    }
    ~PythonFileServer() { child.kill(); }
    juce::String Url() const { return "http://127.0.0.1:" + juce::String (port); }

    juce::ChildProcess child;
    int port = 0;
    /** Open as the update host setting naming it would open it. */
    std::unique_ptr<PlainHttpBase> named;
    bool ready = false;
};
} // namespace

TEST (FeedsOnPythonServer, TheFirmwareFeedAndItsDownloadComeFromARealServer)
{
    TempFolder root;
    const auto firmware = std::string (70000, '\x7d');
    ASSERT_TRUE (root.Get().getChildFile ("fw/vortane-33.02.syx").create().wasOk());
    ASSERT_TRUE (root.Get().getChildFile ("fw/vortane-33.02.syx").replaceWithData (firmware.data(), firmware.size()));
    ASSERT_TRUE (root.Get().getChildFile ("notes.txt").replaceWithText ("Faster boot."));
    // Declared after root, so the child is killed before the folder it serves is removed.
    PythonFileServer server (root.Get());
    if (! server.ready)
        GTEST_SKIP() << "python3 -m http.server did not start (scripts/setup.sh installs python3)";
    // Files added after the start are served too, as the server looks them up on disk for each
    // request.
    ASSERT_TRUE (root.Get().getChildFile ("rss/firmware/firmware.xml").create().wasOk());
    ASSERT_TRUE (root.Get().getChildFile ("rss/firmware/firmware.xml")
                     .replaceWithText ("<F><PRODUCT modelID=\"16\" name=\"Vortane III\"><VERSION major=\"33\" revision=\"2\" "
                                       "compatibility=\"1\"><FIRMWARE url=\"" + server.Url() + "/fw/vortane-33.02.syx\"/>"
                                       "<RELEASENOTES url=\"" + server.Url() + "/notes.txt\"/></VERSION></PRODUCT></F>"));

    FIRMWARE_INFO info;
    ASSERT_TRUE (ReadFirmwareFeed (16, info, 0, server.Url()));
    EXPECT_EQ (info.version.major, 33);
    EXPECT_EQ (info.releaseNotes, "Faster boot.");

    // An atomic cannot be copied, so the thread works on this very object, which is declared first
    // in order to outlive it.
    std::atomic<double> progress { 0.0 };
    VEXLFirmwareUpdateDownloadThread download (juce::URL (info.firmwareUrl), progress, false, {});
    download.startThread();
    ASSERT_TRUE (WaitFor ([&] { return ! download.isThreadRunning(); }, 60000));
    // 1 goes with a complete download: the data is available and progress has reached exactly 1.0.
    // The missing file below ends in 3.
    EXPECT_EQ (download.GetResult(), 1);
    juce::MemoryBlock data;
    ASSERT_TRUE (download.GetData (data));
    EXPECT_EQ (data, juce::MemoryBlock (firmware.data(), firmware.size()));
    EXPECT_DOUBLE_EQ (progress.load(), 1.0);

    std::atomic<double> again { 0.0 };
    VEXLFirmwareUpdateDownloadThread absent (juce::URL (server.Url() + "/fw/none.syx"), again, false, {});
    absent.startThread();
    ASSERT_TRUE (WaitFor ([&] { return ! absent.isThreadRunning(); }, 60000));
    EXPECT_EQ (absent.GetResult(), 3) << "a 404 page is no firmware";
}
