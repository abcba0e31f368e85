#include "updater/checks/InstallerDownload.h"

#include "core/OutsideFileName.h"
#include "core/ProgramLauncher.h"
#include "core/SafeFileWrite.h"
#include "device/link/SysExUtils.h"
#include "updater/checks/FeedReading.h"

#include <juce_cryptography/juce_cryptography.h>

namespace
{
juce::uint32 BigEndian32 (const juce::uint8* bytes)
{
    return ((juce::uint32) bytes[0] << 24) | ((juce::uint32) bytes[1] << 16) | ((juce::uint32) bytes[2] << 8) | bytes[3];
}
/** The most bytes a head block of this key can hold: the modulus's bytes in whole 16-bit
    words, and never more than an 8192-bit key's. A larger block is not the maker's, and
    the key's work grows with its size. 0 for a key text that is not "hex,hex". */
size_t HeadBlockLimit (const juce::String& keyText)
{
    constexpr size_t kMaxBlockBytes = 1024;
    const auto modulusText = keyText.fromFirstOccurrenceOf (",", false, false).trim();
    if (! keyText.containsChar (',') || modulusText.isEmpty() || ! modulusText.containsOnly ("0123456789abcdefABCDEF"))
        return 0;
    juce::BigInteger modulus;
    modulus.parseString (modulusText, 16);
    const auto bytes = (size_t) (modulus.getHighestBit() / 8 + 1);
    return juce::jmin (kMaxBlockBytes, (bytes + 1) & ~(size_t) 1);
}
} // namespace

bool ProcessEncryptedInstaller (const juce::String& keyText, juce::MemoryBlock& data)
{
    const auto* bytes = static_cast<const juce::uint8*> (data.getData());
    const auto size = data.getSize();
    if (size < 12 || BigEndian32 (bytes) != 1)
        return false;
    const auto blockSize = (size_t) BigEndian32 (bytes + 4);
    const auto check = BigEndian32 (bytes + 8);
    if (blockSize > size - 12 || blockSize > HeadBlockLimit (keyText))
        return false;

    juce::HeapBlock<uint16_t> words (blockSize / 2 + 1);
    std::memcpy (words.get(), bytes + 12, (blockSize / 2) * 2);
    if ((juce::uint32) ComputeXorChecksum16 (words.get(), (int) (blockSize / 2)) != check)
        return false;

    // The framework asserts on a key text that is not "hex,hex".
    const auto first = keyText.upToFirstOccurrenceOf (",", false, false).trim();
    const auto second = keyText.fromFirstOccurrenceOf (",", false, false).trim();
    const auto isHex = [] (const juce::String& t) { return t.isNotEmpty() && t.containsOnly ("0123456789abcdefABCDEF"); };
    if (! keyText.containsChar (',') || ! isHex (first) || ! isHex (second))
        return false;
    const juce::RSAKey key (keyText);
    juce::BigInteger value;
    value.loadFromMemoryBlock (juce::MemoryBlock (bytes + 12, blockSize));
    if (value.isZero() || ! key.applyToValue (value))
        return false;

    auto restored = value.toMemoryBlock();
    // The number's own bytes, no padding beyond its highest set bit.
    restored.setSize ((size_t) (value.getHighestBit() / 8 + 1));
    restored.append (bytes + 12 + blockSize, size - 12 - blockSize);
    if (restored.getSize() > 0)
        data = std::move (restored);
    return true;
}

juce::File InstallerTarget (const juce::File& folder, const juce::URL& url, const juce::String& extension)
{
    return OutsideNameFile (folder, url.getFileName(), extension, "installer");
}

juce::String Sha256Hex (const juce::MemoryBlock& data)
{
    return juce::SHA256 (data).toHexString().toLowerCase();
}

namespace
{
/** The bytes of a block, ending early once `stop` says so: asked before each megabyte. */
class StoppableBytes final : public juce::InputStream
{
public:
    StoppableBytes (const juce::MemoryBlock& data, const std::function<bool()>& stop) : m_data (data), m_stop (stop) {}

    bool WasStopped() const { return m_stopped; }
    juce::int64 getTotalLength() override { return (juce::int64) m_data.getSize(); }
    bool isExhausted() override { return m_stopped || m_position >= m_data.getSize(); }
    juce::int64 getPosition() override { return (juce::int64) m_position; }
    bool setPosition (juce::int64) override { return false; }

    int read (void* destination, int maxBytes) override
    {
        if (m_position >= m_nextCheck)
        {
            m_stopped = m_stopped || m_stop();
            m_nextCheck = m_position + kCheckBytes;
        }
        if (m_stopped || maxBytes <= 0)
            return 0;
        const auto count = juce::jmin ((size_t) maxBytes, m_data.getSize() - m_position);
        std::memcpy (destination, static_cast<const char*> (m_data.getData()) + m_position, count);
        m_position += count;
        return (int) count;
    }

private:
    static constexpr size_t kCheckBytes = 1 << 20;
    const juce::MemoryBlock& m_data;
    const std::function<bool()>& m_stop;
    size_t m_position = 0;
    size_t m_nextCheck = 0;
    bool m_stopped = false;
};
} // namespace

std::optional<juce::String> Sha256HexUnlessStopped (const juce::MemoryBlock& data, const std::function<bool()>& stop, juce::int64* hashed)
{
    StoppableBytes bytes (data, stop);
    const juce::SHA256 digest (bytes, -1);
    if (hashed != nullptr)
        *hashed = bytes.getPosition();
    if (bytes.WasStopped())
        return std::nullopt;
    return digest.toHexString().toLowerCase();
}

UpdateDownloadThread::UpdateDownloadThread (juce::URL url, std::atomic<double>& progress)
    : juce::Thread ("Download Thread"), m_url (std::move (url)), m_progress (progress)
{
}

void UpdateDownloadThread::StopAndJoin()
{
    signalThreadShouldExit();
    m_group.CancelAll();
    stopThread (-1); // the aborted read ends at once; never killed mid-write
}

void UpdateDownloadThread::RequestCancel()
{
    m_cancel = true;
    m_group.CancelAll();
}

std::optional<juce::MemoryBlock> UpdateDownloadThread::Fetch (juce::int64 maxBytes)
{
    m_result = 0;
    auto download = feedreading::Download (m_url, maxBytes, m_progress, m_cancel, &m_group);
    if (download.outcome == feedreading::Outcome::whole)
        return std::move (download.data);
    if (download.refused)
        m_refusal = download.error;
    m_failure = download.cause;
    m_failureKind = download.failure;
    m_result = download.outcome == feedreading::Outcome::cancelled ? 2 : 3;
    return std::nullopt;
}

VEXLAutoUpdateDownloadThread::VEXLAutoUpdateDownloadThread (juce::URL url, juce::File target,
                                                            std::atomic<double>& progress, bool encrypted,
                                                            juce::String keyText, juce::String expectedSha256)
    : UpdateDownloadThread (std::move (url), progress), m_target (std::move (target)), m_encrypted (encrypted),
      m_keyText (std::move (keyText)), m_expectedSha256 (expectedSha256.trim().toLowerCase())
{
}

void VEXLAutoUpdateDownloadThread::run()
{
    auto data = Fetch (feedreading::kMaxInstallerBytes);
    if (! data.has_value())
        return;
    // The digest names the bytes as they arrive: nothing the feed does not vouch for is
    // worked on, and an encrypted head is restored only from vouched bytes. A cancel or
    // quit ends it between blocks.
    const auto digest = m_expectedSha256.isNotEmpty() ? Sha256HexUnlessStopped (*data, [this] { return IsCancelRequested(); })
                                                      : std::optional<juce::String> {};
    if (IsCancelRequested())
    {
        m_result = 2;
        return;
    }
    const bool verified = digest.has_value() && *digest == m_expectedSha256;
    if (m_encrypted && (! verified || ! ProcessEncryptedInstaller (m_keyText, *data)))
    {
        m_headFailed = true;
        m_result = 2;
        return;
    }
    if (IsCancelRequested())
    {
        m_result = 2;
        return;
    }
    if (m_target.isDirectory())
        return;
    // Through the safe write: an earlier installer stays until the new one is whole on the
    // disk, no link is followed, and the file is this user's alone from its first byte. Only
    // a verified program may be run, so only it is saved runnable.
    const bool program = verified && InstallerKindOf (data->getData(), data->getSize()) == InstallerKind::program;
    if (ReplaceFileSafely (m_target, data->getData(), data->getSize(), program ? 0700 : 0600).failed())
        return;
    m_verified = verified;
    m_result = 1;
}

// The firmware arrives whole and plain; the encrypted flag and key text ride along unused.
VEXLFirmwareUpdateDownloadThread::VEXLFirmwareUpdateDownloadThread (juce::URL url, std::atomic<double>& progress,
                                                                    bool, juce::String)
    : UpdateDownloadThread (std::move (url), progress)
{
}

void VEXLFirmwareUpdateDownloadThread::run()
{
    if (auto data = Fetch (feedreading::kMaxFirmwareBytes))
    {
        m_data = std::move (*data);
        m_result = 1;
    }
}

bool VEXLFirmwareUpdateDownloadThread::GetData (juce::MemoryBlock& out) const
{
    if (isThreadRunning() || m_data.isEmpty())
        return false;
    out = m_data;
    return true;
}
