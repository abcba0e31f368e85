#pragma once

#include "core/HttpClient.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <optional>

/** Restores an installer whose head block the feed marks encrypted: tag 00 00 00 01, the
    block's size N and its 16-bit XOR check (both big-endian), then N bytes of one number
    (least significant byte first) that the key turns back into the original head. False,
    data unchanged, for a wrong tag, a block larger than the key's modulus (or 1024 bytes),
    a wrong check, an unusable key or a zero number. */
bool ProcessEncryptedInstaller (const juce::String& keyText, juce::MemoryBlock& data);

/** Where an installer from `url` is saved in `folder`: the last part of the address as a
    legal file name ("installer" when none), the extension kept to letters, digits and dots.
    Always a child of the folder. */
juce::File InstallerTarget (const juce::File& folder, const juce::URL& url, const juce::String& extension);

/** The lower-case hex SHA-256 of the bytes. */
juce::String Sha256Hex (const juce::MemoryBlock& data);
/** As Sha256Hex, asking `stop` between blocks of a megabyte: nothing once it says so, the
    rest unhashed (a digest of a gigabyte takes seconds). `hashed`, when given, counts the
    bytes read. */
std::optional<juce::String> Sha256HexUnlessStopped (const juce::MemoryBlock& data, const std::function<bool()>& stop,
                                                    juce::int64* hashed = nullptr);

/** What both download threads share: the fetch in pieces with its progress, the cancel
    flag and the abort of a waiting read. Result 0 while running, 2 cancelled, 3 cut short or
    no whole answer; the subclasses add theirs. */
class UpdateDownloadThread : public juce::Thread
{
public:
    ~UpdateDownloadThread() override { StopAndJoin(); }

    void RequestCancel();
    int GetResult() const { return m_result.load(); }
    /** The web gate's words when it refused the address (a result of 3); empty otherwise.
        Read once the thread has ended. */
    juce::String GetRefusal() const { return m_refusal; }
    /** Why the download failed (a result of 3), in words that follow a colon; empty
        otherwise. Read once the thread has ended. */
    juce::String GetFailure() const { return m_failure; }
    /** The client's kind of that failure. Read once the thread has ended. */
    HttpFailureKind GetFailureKind() const { return m_failureKind; }

protected:
    UpdateDownloadThread (juce::URL url, std::atomic<double>& progress);
    /** Every subclass's destructor calls it first: `run` is the subclass's. */
    void StopAndJoin();
    /** The whole answer, or nothing with the result set to 2 or 3. */
    std::optional<juce::MemoryBlock> Fetch (juce::int64 maxBytes);
    bool IsCancelRequested() const { return m_cancel.load() || threadShouldExit(); }

    std::atomic<int> m_result { 0 };

private:
    const juce::URL m_url;
    std::atomic<double>& m_progress;
    std::atomic<bool> m_cancel { false };
    juce::String m_refusal, m_failure;
    HttpFailureKind m_failureKind = HttpFailureKind::none;
    HttpCancelGroup m_group;
};

/** Fetches an installer into memory and writes it to its target. Result 1 written, 0 not
    written, as the base's otherwise (2 also when the head is not restored). The feed's
    SHA-256 covers the bytes as downloaded; an encrypted head is restored only after they
    matched it. An earlier file at the target is replaced only by a whole new one, made
    0700 for a program that matched the digest and 0600 for anything else. */
class VEXLAutoUpdateDownloadThread : public UpdateDownloadThread
{
public:
    VEXLAutoUpdateDownloadThread (juce::URL url, juce::File target, std::atomic<double>& progress, bool encrypted,
                                  juce::String keyText, juce::String expectedSha256 = {});
    ~VEXLAutoUpdateDownloadThread() override { StopAndJoin(); }

    void run() override;

    /** The written file's bytes matched the feed's SHA-256. */
    bool IsVerified() const { return m_verified.load(); }
    /** The encrypted head could not be restored (the owner says kHeadError). */
    bool HeadFailed() const { return m_headFailed.load(); }
    const juce::File& GetTarget() const { return m_target; }

    static constexpr const char* kHeadError = "An error was encountered while processing the installer.";

private:
    const juce::File m_target;
    const bool m_encrypted;
    const juce::String m_keyText;
    const juce::String m_expectedSha256;
    std::atomic<bool> m_verified { false };
    std::atomic<bool> m_headFailed { false };
};

/** Fetches firmware into memory. Result 1 whole, as the base's otherwise. */
class VEXLFirmwareUpdateDownloadThread : public UpdateDownloadThread
{
public:
    VEXLFirmwareUpdateDownloadThread (juce::URL url, std::atomic<double>& progress, bool encrypted, juce::String keyText);
    ~VEXLFirmwareUpdateDownloadThread() override { StopAndJoin(); }

    void run() override;
    /** False while running or without data. */
    bool GetData (juce::MemoryBlock& out) const;

private:
    juce::MemoryBlock m_data;
};
