/*
 * Runs the installer and firmware download threads against a loopback HTTP server and checks the
 * result code, the kept data and the verified flag they leave. Result 1 means the data was kept, 2
 * that the download was cancelled or its encrypted head refused, 3 that the transfer failed. A
 * thread is built, started and waited for until it stops, and its final state is read after that.
 * Download() bundles these steps, while tests that cancel midway, expect an encrypted head or
 * fetch firmware drive the thread themselves. The stoppable digest, the target name and the head
 * decoder are also called directly, without a server.
 */
#include "updater/checks/InstallerDownload.h"

#include "device/link/SysExUtils.h"

#include "core/ProgramLauncher.h"

#include "support/LoopbackHttpServer.h"
#include "support/RecordingOpener.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"

#include <juce_cryptography/juce_cryptography.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
using Reply = LoopbackHttpServer::Reply;

juce::MemoryBlock Bytes (const std::string& text)
{
    return juce::MemoryBlock (text.data(), text.size());
}

// The outcome of a finished download, copied out because the thread object is destroyed when
// Download() returns.
struct RUN
{
    int result;
    bool verified;
};

// Runs one plain, unencrypted download to its end. An empty `sha` means that no digest is known,
// which leaves the run unverified even when the file is saved.
RUN Download (const juce::URL& url, const juce::File& target, const juce::String& sha = {}, bool cancelFirst = false)
{
    // Declared before the thread, so it is destroyed after it and outlives every use the thread
    // makes of it.
    std::atomic<double> progress { 0.0 };
    VEXLAutoUpdateDownloadThread thread (url, target, progress, false, {}, sha);
    // The request is made before the thread runs, so it has to survive the start; the outcome
    // expected then is 2.
    if (cancelFirst)
        thread.RequestCancel();
    thread.startThread();
    // EXPECT and not ASSERT, because a fatal assertion returns void and would not compile in a
    // function with a result. The outcome is read after the wait, once the thread has stopped.
    EXPECT_TRUE (WaitFor ([&] { return ! thread.isThreadRunning(); }, 60000));
    return { thread.GetResult(), thread.IsVerified() };
}

/** An installer head as the maker's tool writes it: the first `headSize` bytes encrypted
    with the private key. */
juce::MemoryBlock Encrypt (const juce::MemoryBlock& installer, size_t headSize, const juce::RSAKey& privateKey)
{
    juce::BigInteger value;
    // The bytes are read as a little-endian number, the first byte being the lowest. To make a
    // single RSA value the head has to stay below the key's modulus: the 40 bytes used here are
    // 320 bits against a 512-bit key.
    value.loadFromMemoryBlock (juce::MemoryBlock (installer.getData(), headSize));
    privateKey.applyToValue (value);
    auto block = value.toMemoryBlock();
    // toMemoryBlock leaves out high zero bytes, so the length can be odd: 63 becomes (63 + 1) & ~1
    // = 64, while 64 stays 64. The added zero is the highest byte of a little-endian number and
    // does not change its value.
    block.setSize ((block.getSize() + 1) & ~(size_t) 1, true); // whole 16-bit words
    // The checksum takes 16-bit words and their count, not bytes, so the block is copied into an
    // array of that type.
    juce::HeapBlock<uint16_t> words (block.getSize() / 2);
    std::memcpy (words.get(), block.getData(), block.getSize());
    const auto check = ComputeXorChecksum16 (words.get(), (int) block.getSize() / 2);

    juce::MemoryOutputStream out;
    // A 12-byte header of three big-endian integers: the tag in bytes 0 to 3, the block's size in
    // 4 to 7, its check in 8 to 11. The damage cases of the decoder's test patch these offsets.
    out.writeIntBigEndian (1);
    out.writeIntBigEndian ((int) block.getSize());
    out.writeIntBigEndian ((int) check);
    out.write (block.getData(), block.getSize());
    // The rest stays plain and starts at `headSize`, since the encrypted block already stands for
    // the bytes before it.
    out.write (static_cast<const char*> (installer.getData()) + headSize, installer.getSize() - headSize);
    return out.getMemoryBlock();
}
/** A 512-bit key pair's public half, an installer and its encrypted form. */
struct KEYED_INSTALLER
{
    KEYED_INSTALLER()
    {
        juce::RSAKey privateKey;
        // Fixed seeds give the same key pair on each run, so a failure can be repeated.
        const int seeds[] = { 1234, 5678, 91011, 121314 };
        juce::RSAKey::createKeyPair (publicKey, privateKey, 512, seeds, 4);
        // Adding i % 10 to the literal moves a pointer along its ten characters, and one byte is
        // appended from there: i = 0 gives '#', i = 1 gives '!', i = 10 gives '#' again. The 2000
        // bytes therefore begin like a script.
        for (int i = 0; i < 2000; ++i)
            installer.append ("#!abcdefgh" + (i % 10), 1);
        encrypted = Encrypt (installer, 40, privateKey);
    }
    // Tests unpack this struct by structured binding, which goes by declaration order. `installer`
    // and `encrypted` have the same type, so swapping them would still compile and silently
    // exchange their roles; a further member would break the bindings.
    juce::RSAKey publicKey;
    juce::MemoryBlock installer, encrypted;
};

/** An encrypted head of `block` (every byte `fill`) with a valid check, and a plain rest. */
juce::MemoryBlock HeadOf (juce::MemoryBlock block, char fill)
{
    // The contents passed in are overwritten, so just the size of `block` matters. A block of 4096
    // bytes gives 12 + 4096 + 4 = 4112 bytes.
    block.fillWith ((juce::uint8) fill);
    juce::HeapBlock<uint16_t> words (block.getSize() / 2);
    std::memcpy (words.get(), block.getData(), block.getSize());
    juce::MemoryOutputStream out;
    out.writeIntBigEndian (1);
    out.writeIntBigEndian ((int) block.getSize());
    out.writeIntBigEndian ((int) ComputeXorChecksum16 (words.get(), (int) block.getSize() / 2));
    out.write (block.getData(), block.getSize());
    out.write ("rest", 4);
    return out.getMemoryBlock();
}
} // namespace

TEST (InstallerDownload, EachServerAnswerGivesItsOutcomeAndOnlyAWholeOneReplacesTheFile)
{
    LoopbackHttpServer server;
    const std::string installer (20000, 'i');
    server.Route ("/whole.run", Reply::Json (200, installer));
    Reply chunked;
    // Written raw to leave out Content-Length: the closing connection marks the end of the body,
    // and such a download still counts as whole.
    chunked.raw = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + installer;
    server.Route ("/unsized.run", chunked);
    auto cut = Reply::Json (200, installer);
    // The body stops after 5000 of its 20000 bytes. This has to give 3, or a partial installer
    // would replace the earlier file.
    cut.truncateAfter = 5000;
    server.Route ("/cut.run", cut);
    server.Route ("/missing.run", Reply::Json (404, "no"));
    server.Route ("/moved.run", Reply::Redirect (302, server.Url().toStdString() + "/whole.run"));
    // A redirect to another address ends in 3, whereas /moved.run stays on the same server, is
    // followed, and saves the body of /whole.run.
    server.Route ("/away.run", Reply::Redirect (302, "http://127.0.0.2:9/x.run"));

    struct CASE
    {
        const char* path;
        int result;
    };
    const CASE cases[] = {
        { "/whole.run", 1 }, { "/unsized.run", 1 }, { "/cut.run", 3 },
        { "/missing.run", 3 }, { "/moved.run", 1 }, { "/away.run", 3 },
    };
    for (const auto& c : cases)
    {
        TempFolder folder;
        const auto target = folder.Get().getChildFile ("rw.run");
        // An older file stands at the target, so that a failed download has something to lose:
        // after result 3 it must still read "earlier".
        ASSERT_TRUE (target.replaceWithText ("earlier"));
        const auto run = Download (juce::URL (server.Url() + c.path), target);
        EXPECT_EQ (run.result, c.result) << c.path;
        EXPECT_EQ (target.loadFileAsString().toStdString(), c.result == 1 ? installer : "earlier") << c.path;
        EXPECT_FALSE (run.verified) << "no digest given";
    }
}

TEST (InstallerDownload, CancelAndStallEndTheDownloadWithoutTheFile)
{
    LoopbackHttpServer server;
    auto held = Reply::Json (200, std::string (9000, 'x'));
    held.holdBeforeBody = true;
    server.Route ("/held.run", held);

    TempFolder folder;
    const auto target = folder.Get().getChildFile ("rw.run");
    std::atomic<double> progress { 0.0 };
    VEXLAutoUpdateDownloadThread thread (juce::URL (server.Url() + "/held.run"), target, progress, false, {});
    thread.startThread();
    // Waits until the server holds the request, so that the cancel meets a thread waiting for the
    // body and not one that has yet to connect.
    ASSERT_TRUE (WaitFor ([&] { return server.HeldCount() == 1; }, 30000));
    thread.RequestCancel();
    ASSERT_TRUE (WaitFor ([&] { return ! thread.isThreadRunning(); }, 30000)) << "the waiting read is aborted";
    EXPECT_EQ (thread.GetResult(), 2);
    EXPECT_FALSE (target.exists());

    // The same held route, cancelled before the start. If the early request were lost, the
    // download would hang on the withheld body and the wait in Download() would run out.
    EXPECT_EQ (Download (juce::URL (server.Url() + "/held.run"), target, {}, true).result, 2);
}

TEST (InstallerDownload, TheDigestVerifiesTheWrittenInstaller)
{
    LoopbackHttpServer server;
    const std::string installer = "#!/bin/sh\necho installing\n";
    server.Route ("/rw.run", Reply::Json (200, installer));
    const auto digest = Sha256Hex (Bytes (installer));
    TempFolder folder;
    const auto target = folder.Get().getChildFile ("rw.run");
    const juce::URL url (server.Url() + "/rw.run");

    // The digest is given in upper case and must still match, so the comparison may not depend on
    // the case of the hex digits.
    auto run = Download (url, target, digest.toUpperCase());
    EXPECT_EQ (run.result, 1);
    EXPECT_TRUE (run.verified);
    // A digest of the right length that does not match changes `verified` but not the result: the
    // file is still saved with code 1.
    run = Download (url, target, juce::String::repeatedString ("0", 64));
    EXPECT_EQ (run.result, 1) << "saved, so the user can look at it";
    EXPECT_FALSE (run.verified) << "but never started";
}

// Issue 137: a cancel or quit during the digest waited until every byte of the installer (up
// to a gigabyte, seconds of work) was hashed.
TEST (InstallerDownload, TheDigestStopsBetweenBlocksOnceAskedAndHashesNoMore)
{
    juce::MemoryBlock installer ((size_t) 5 << 20);
    for (size_t i = 0; i < installer.getSize(); ++i)
        installer[i] = (char) (i * 7 + i / 4096);
    constexpr juce::int64 kMegabyte = 1 << 20;
    struct CASE
    {
        int stopAtAsk; // 0: never
        juce::int64 hashed;
    };
    for (const auto& c : { CASE { 0, 5 * kMegabyte }, CASE { 1, 0 }, CASE { 3, 2 * kMegabyte } })
    {
        SCOPED_TRACE (c.stopAtAsk);
        int asks = 0;
        // Starts at -1, so that an expected 0 shows the function wrote the count itself.
        juce::int64 hashed = -1;
        // The question is asked before each megabyte. With stopAtAsk 3 the first two asks let one
        // megabyte each through and the third stops, leaving 2 MB hashed; with 1 nothing is
        // hashed; with 0 the counter never matches and all 5 MB are.
        const auto digest = Sha256HexUnlessStopped (installer, [&] { return ++asks == c.stopAtAsk; }, &hashed);
        EXPECT_EQ (hashed, c.hashed);
        if (c.stopAtAsk == 0)
            EXPECT_EQ (digest, std::optional<juce::String> (Sha256Hex (installer)));
        else
            EXPECT_FALSE (digest.has_value());
    }
}

// issue 137: the installer went through the framework's temporary file, made for anyone to
// read under the umask and opened without O_EXCL or O_NOFOLLOW.
TEST (InstallerDownload, TheInstallerIsMadeForItsUserAloneAndALinkAtItsNameIsNotFollowed)
{
    struct CASE
    {
        const char* what;
        std::string bytes;
        int mode;
        /** The feed's digest; null gives the bytes' own. */
        const char* digest = nullptr;
    };
    // The owner's execute bit needs both a matching digest and bytes that are a program. The
    // verified script gets 0700, the verified package 0600, and the same script with a wrong or an
    // empty digest 0600.
    const CASE cases[] = {
        { "a program", "#!/bin/sh\necho installing\n", 0700 },
        { "a package", "!<arch>\ndebian-binary   1342943816  0     0     100644  4         `\n2.0\n", 0600 },
        // Saved so that the user may look at it, never runnable.
        { "a program with another digest", "#!/bin/sh\necho installing\n", 0600,
          "0000000000000000000000000000000000000000000000000000000000000000" },
        { "a program without a digest", "#!/bin/sh\necho installing\n", 0600, "" },
    };
    for (const auto& c : cases)
    {
        LoopbackHttpServer server;
        server.Route ("/rw.run", Reply::Json (200, c.bytes));
        TempFolder folder, elsewhere;
        const auto victim = elsewhere.Get().getChildFile ("victim");
        ASSERT_TRUE (victim.replaceWithText ("VICTIM"));
        const auto target = folder.Get().getChildFile ("rw.run");
        // Puts a link to the victim at the target's own name. A plain open for writing would
        // follow it and overwrite the victim.
        ASSERT_TRUE (victim.createSymbolicLink (target, true));

        // Null and the empty string differ here: null is replaced by the true digest, while "" is
        // passed on and means that none is known.
        const auto run = Download (juce::URL (server.Url() + "/rw.run"), target,
                                   c.digest != nullptr ? juce::String (c.digest) : Sha256Hex (Bytes (c.bytes)));
        EXPECT_EQ (run.result, 1) << c.what;
        EXPECT_EQ (run.verified, c.digest == nullptr) << c.what;
        struct stat info {};
        // lstat describes the entry itself; stat would follow a link left in place and report the
        // victim as a regular file.
        ASSERT_EQ (::lstat (target.getFullPathName().toRawUTF8(), &info), 0) << c.what;
        EXPECT_TRUE (S_ISREG (info.st_mode)) << c.what << ": the link is replaced, not written through";
        // The mask 07777 keeps the set-id and sticky bits along with the permissions, so a stray
        // one would fail the comparison too.
        EXPECT_EQ ((int) (info.st_mode & 07777), c.mode) << c.what;
        EXPECT_EQ (target.loadFileAsString().toStdString(), c.bytes) << c.what;
        EXPECT_EQ (victim.loadFileAsString(), "VICTIM") << c.what;
        // This count skips hidden files, so a leftover with a leading dot would go unnoticed here;
        // the next check looks for those names.
        EXPECT_EQ (folder.Get().getNumberOfChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, "*"), 1)
            << c.what;
        EXPECT_EQ (folder.Get().getNumberOfChildFiles (juce::File::findFilesAndDirectories, ".*"), 0) << c.what << ": no temporary file left";
    }
}

// issue 137: what the launcher starts is the file the download checked and wrote, read
// back by its real path in a folder nobody else can change.
TEST (InstallerDownload, TheStartedInstallerHasTheVerifiedBytes)
{
    RecordingOpener opener;
    TempFolder made;
    juce::MemoryBlock installer;
    ASSERT_TRUE (RecordingOpener::WriteRecorder (made.Get().getChildFile ("recorder"), opener.Folder(), false).loadFileAsData (installer));
    LoopbackHttpServer server;
    // The program passes through a text string on its way to the server, while the digest below is
    // taken from the raw bytes. If the conversion changed a byte, the download would not be
    // verified and the test would stop there.
    server.Route ("/rw.run", Reply::Json (200, installer.toString().toStdString()));
    TempFolder folder;
    const auto target = folder.Get().getChildFile ("rw.run");
    const auto run = Download (juce::URL (server.Url() + "/rw.run"), target, Sha256Hex (installer));
    ASSERT_TRUE (run.verified);

    SystemProgramLauncher launcher (opener.Path());
    EXPECT_EQ (launcher.StartInstaller (target), "The installer " + target.getFullPathName() + " was started.");
    const auto argv = opener.Take();
    ASSERT_TRUE (argv.has_value());
    // The record holds two entries: the path of the started file and "700", the mode a verified
    // program is saved with.
    ASSERT_EQ (argv->size(), 2) << argv->joinIntoString ("|");
    EXPECT_EQ ((*argv)[1], "700");
    juce::MemoryBlock started;
    // Reads the file at the recorded path and not at `target`, so the comparison covers what was
    // really started.
    ASSERT_TRUE (juce::File ((*argv)[0]).loadFileAsData (started));
    EXPECT_EQ (started, installer);
}

TEST (InstallerDownload, TargetNamesStayLegalFilesInTheChosenFolder)
{
    TempFolder folder;
    const auto in = [&] (const char* name) { return folder.Get().getChildFile (name); };
    struct CASE
    {
        const char* url;
        const char* extension;
        juce::File expected;
    };
    // The extension is filtered more strictly than the name: ".gz;rm -rf /" loses its semicolon,
    // spaces, dash and slash and becomes ".gzrmrf", while the dash in "Rigwright-1.16.2" stays. A
    // name with nothing usable left, such as "", ".." or "~", becomes "installer" before the
    // extension is added.
    const CASE cases[] = {
        { "https://h.example/dl/Rigwright-1.16.2", ".run", in ("Rigwright-1.16.2.run") },
        { "https://h.example/dl/setup", "", in ("setup") },
        { "https://h.example/", ".deb", in ("installer.deb") },
        { "https://h.example/dl/..", "", in ("installer") },
        { "https://h.example/a/b/c.tar", ".gz;rm -rf /", in ("c.tar.gzrmrf") },
        { "https://h.example/dl/..%2f..%2fevil", "/../../x", juce::File() },
        // Issue 120: a leading "~" made the framework recurse without end in isAChildOf.
        { "https://h.example/dl/~Rigwright-III-1.16.2-linux-x86_64-installer.run", "",
          in ("Rigwright-III-1.16.2-linux-x86_64-installer.run") },
        { "https://h.example/dl/~root", ".run", in ("root.run") },
        { "https://h.example/dl/~", ".run", in ("installer.run") },
    };
    for (const auto& c : cases)
    {
        const auto target = InstallerTarget (folder.Get(), juce::URL (c.url), c.extension);
        EXPECT_TRUE (target.isAChildOf (folder.Get())) << c.url;
        // isAChildOf also accepts deeper levels, so the parent is compared too: the file has to
        // lie directly in the chosen folder.
        EXPECT_EQ (target.getParentDirectory(), folder.Get()) << c.url;
        EXPECT_FALSE (target.getFileName().containsAnyOf ("/\\")) << c.url;
        // An empty File in the table means that the exact name is left open and just the rules
        // above apply.
        if (c.expected != juce::File())
            EXPECT_EQ (target.getFileName(), c.expected.getFileName()) << c.url;
    }
}

TEST (InstallerDownload, AnEncryptedHeadIsRestoredOnlyWithItsKeyAndAValidHead)
{
    const KEYED_INSTALLER keyed;
    const auto& [publicKey, installer, encrypted] = keyed;

    // Works on a copy because the decoder changes the block in place: the header goes and the
    // encrypted block becomes the plain head again.
    auto data = encrypted;
    ASSERT_TRUE (ProcessEncryptedInstaller (publicKey.toString(), data));
    EXPECT_EQ (data, installer);

    struct CASE
    {
        const char* what;
        std::function<void (juce::MemoryBlock&)> damage;
        juce::String key;
    };
    // Offsets count from the start of the header. Byte 3 is the low byte of the tag, so 1 becomes
    // 2; byte 4 is the top byte of the size, so 0x7f claims over two thousand million bytes; byte
    // 11 is the low byte of the check. Cutting the data to 8 bytes leaves less than the 12-byte
    // header.
    const auto byteAt = [] (juce::MemoryBlock& b, size_t i) -> char& { return static_cast<char*> (b.getData())[i]; };
    const CASE cases[] = {
        { "wrong tag", [&] (juce::MemoryBlock& b) { byteAt (b, 3) = 2; }, publicKey.toString() },
        { "block too large", [&] (juce::MemoryBlock& b) { byteAt (b, 4) = 0x7f; }, publicKey.toString() },
        { "bad check", [&] (juce::MemoryBlock& b) { byteAt (b, 11) ^= 1; }, publicKey.toString() },
        { "empty key", [] (juce::MemoryBlock&) {}, {} },
        { "not a key", [] (juce::MemoryBlock&) {}, "zz" },
        { "too short", [] (juce::MemoryBlock& b) { b.setSize (8); }, publicKey.toString() },
        // issue 111: the block's size comes from the download; a block the key cannot
        // have made is refused before any key work, however good its check.
        { "block larger than the key", [&] (juce::MemoryBlock& b) { b = HeadOf (juce::MemoryBlock (4096, true), 0x5a); },
          publicKey.toString() },
    };
    for (const auto& c : cases)
    {
        auto damaged = encrypted;
        c.damage (damaged);
        // Taken after the damage, to show that a refused call leaves its input exactly as it was.
        const auto before = damaged;
        EXPECT_FALSE (ProcessEncryptedInstaller (c.key, damaged)) << c.what;
        EXPECT_EQ (damaged, before) << c.what;
    }
}

TEST (InstallerDownload, AnEncryptedInstallerWithABadHeadIsNotWritten)
{
    LoopbackHttpServer server;
    // The length is given because the text begins with zero bytes, at which a plain C string would
    // end: 4 bytes for the tag, here 2, and 17 for the rest.
    server.Route ("/rw.run", Reply::Json (200, std::string ("\0\0\0\2 not an installer", 21)));
    TempFolder folder;
    const auto target = folder.Get().getChildFile ("rw.run");
    std::atomic<double> progress { 0.0 };
    VEXLAutoUpdateDownloadThread thread (juce::URL (server.Url() + "/rw.run"), target, progress, true, "1,2");
    thread.startThread();
    ASSERT_TRUE (WaitFor ([&] { return ! thread.isThreadRunning(); }, 30000));
    // A refused head shares code 2 with a cancel; HeadFailed() tells the two apart.
    EXPECT_EQ (thread.GetResult(), 2);
    EXPECT_TRUE (thread.HeadFailed());
    EXPECT_FALSE (target.exists());
}

// issue 111: the digest is checked on the bytes as they arrived, before any key work.
TEST (InstallerDownload, AnEncryptedHeadIsRestoredOnlyFromBytesTheDigestVouchesFor)
{
    const KEYED_INSTALLER keyed;
    const auto& [publicKey, installer, encrypted] = keyed;
    LoopbackHttpServer server;
    server.Route ("/rw.run", Reply::Json (200, std::string (static_cast<const char*> (encrypted.getData()), encrypted.getSize())));

    struct CASE
    {
        const char* what;
        juce::String digest;
        int result;
    };
    // The digest must be that of the encrypted bytes as sent. The restored installer's own digest
    // is refused just like a missing one, although key and head are valid in all three cases.
    const CASE cases[] = {
        { "digest of the download", Sha256Hex (encrypted), 1 },
        { "digest of the restored installer", Sha256Hex (installer), 2 },
        { "no digest", {}, 2 },
    };
    for (const auto& c : cases)
    {
        TempFolder folder;
        const auto target = folder.Get().getChildFile ("rw.run");
        std::atomic<double> progress { 0.0 };
        VEXLAutoUpdateDownloadThread thread (juce::URL (server.Url() + "/rw.run"), target, progress, true,
                                             publicKey.toString(), c.digest);
        thread.startThread();
        ASSERT_TRUE (WaitFor ([&] { return ! thread.isThreadRunning(); }, 30000)) << c.what;
        EXPECT_EQ (thread.GetResult(), c.result) << c.what;
        EXPECT_EQ (thread.IsVerified(), c.result == 1) << c.what;
        EXPECT_EQ (thread.HeadFailed(), c.result == 2) << c.what;
        // Stays empty when the target does not exist, so one comparison covers both the restored
        // file and the missing one.
        juce::MemoryBlock written;
        target.loadFileAsData (written);
        EXPECT_EQ (written, c.result == 1 ? installer : juce::MemoryBlock()) << c.what;
    }
}

TEST (FirmwareDownload, KeepsTheWholeFirmwareInMemory)
{
    LoopbackHttpServer server;
    server.Route ("/fw.syx", Reply::Json (200, std::string (10000, '\x7d')));
    auto cut = Reply::Json (200, std::string (10000, '\x7d'));
    cut.truncateAfter = 10;
    server.Route ("/cut.syx", cut);
    for (const auto& [path, result] : { std::pair ("/fw.syx", 1), std::pair ("/cut.syx", 3) })
    {
        std::atomic<double> progress { 0.0 };
        // This thread takes no target file; the bytes stay inside it until GetData() hands them
        // over.
        VEXLFirmwareUpdateDownloadThread thread (juce::URL (server.Url() + path), progress, false, {});
        thread.startThread();
        ASSERT_TRUE (WaitFor ([&] { return ! thread.isThreadRunning(); }, 30000));
        EXPECT_EQ (thread.GetResult(), result) << path;
        juce::MemoryBlock data;
        // After a cut transfer GetData() returns false and the block stays empty, so the 10 bytes
        // that did arrive are not passed off as firmware.
        EXPECT_EQ (thread.GetData (data), result == 1) << path;
        EXPECT_EQ (data.getSize(), result == 1 ? 10000u : 0u);
        if (result == 1)
            EXPECT_DOUBLE_EQ (progress.load(), 1.0);
    }
}
