#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

/** A firmware version as the update checks compare it. */
struct FIRMWARE_VERSION
{
    juce::int32 major = 0;
    juce::int32 minor = 0; // the feed's "revision"
    bool beta = false;     // never set by the feed
};

/** One file inside a firmware archive. */
struct FIRMWARE_ASSET
{
    juce::String filename, name, description, releaseNotes;
};

/** One model's entry of the firmware feed. */
struct FIRMWARE_INFO
{
    juce::uint16 modelId = 0;
    juce::String productName;
    FIRMWARE_VERSION version;
    bool eol = false;
    bool compatibility = false;
    bool encrypted = false;
    juce::String firmwareUrl;
    bool isZip = false;
    juce::Array<FIRMWARE_ASSET> zipAssets;
    bool hasFactoryPresets = false;
    juce::String factoryPresetsUrl;
    FIRMWARE_VERSION factoryPresetsVersion;
    juce::String releaseNotes;
    juce::String eolNotes;
};

/** Reads "/rss/firmware/firmware.xml" on the host and fills `info` with every entry of the
    model that has a VERSION, in document order (a later one overwrites what it sets and adds
    its assets). False, `info` untouched, when the feed cannot be read or holds no such entry.
    Blocks for the feed and up to two notes; any thread. */
bool ReadFirmwareFeed (juce::uint16 modelId, FIRMWARE_INFO& info, int timeoutMs, const juce::String& host);

/** The same on a feed already in hand; `readNotes` fetches a notes address. */
bool ApplyFirmwareFeed (const juce::String& feedText, juce::uint16 modelId, FIRMWARE_INFO& info,
                        const std::function<juce::String (const juce::String& url, const juce::String& fallback)>& readNotes);

/** Reads the firmware feed for one model on a thread of its own, so that no window waits
    for the network. Deleting it aborts the read. */
class FirmwareFeedReader : private juce::Thread
{
public:
    FirmwareFeedReader (juce::uint16 modelId, juce::String host);
    ~FirmwareFeedReader() override;

    /** False while the read runs; then whether an entry was found, and the record. */
    bool IsDone() const { return ! isThreadRunning(); }
    bool GetResult (FIRMWARE_INFO& out) const;
    /** Once done: why the feed could not be read, for the user; "" when it was read (with
        or without an entry for the model). */
    juce::String GetFailure() const { return isThreadRunning() ? juce::String() : m_failure; }

private:
    void run() override;

    const juce::uint16 m_modelId;
    const juce::String m_host;
    FIRMWARE_INFO m_info;
    bool m_found = false;
    juce::String m_failure;
    std::unique_ptr<class HttpCancelGroup> m_cancel;
};
