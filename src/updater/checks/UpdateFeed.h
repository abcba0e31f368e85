#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <memory>

#include "core/HttpClient.h"

/** One entry of an application update feed. */
struct UPDATE_PROPERTIES
{
    juce::int32 major = 0, minor = 0, revision = 0;
    juce::int32 firmwareMajor = 0, firmwareMinor = 0, firmwareRevision = 0;
    bool eol = false;
    bool encrypted = false;
    bool compatibility = false;
    juce::String url;
    juce::String releaseNotes;
    juce::String eolNotes;
    juce::String extension;
    /** The installer's SHA-256 as the feed gives it (hex); empty when it gives none. */
    juce::String sha256;
};

using UPDATE_VERSION = std::array<juce::int32, 3>;

/** An application's update feed: where it is, what it says, and what that means for the
    running version. No component: the background check makes one on its own thread. */
class UpdateFeed
{
public:
    /** `product` selects the feed (1 the updater ... 6); 0 has none of its own. */
    UpdateFeed (int product, juce::String host);
    virtual ~UpdateFeed() = default;

    virtual bool GetFeedUrl (juce::URL& url) const;

    /** Reads the feed into the record (its `encrypted` kept unless the feed says). The
        platform key names the URL attribute; empty takes "linux". */
    bool ReadUpdateFeed (const juce::String& platformKey, UPDATE_PROPERTIES& properties,
                         juce::String* failure = nullptr) const;

    /** 0 not newer, 3 must be installed by hand (not compatible, or no installer address for
        this platform), 4 needs newer device firmware, 1 offered.
        A device firmware major of -1 means it was not read. */
    static int ClassifyUpdate (const UPDATE_PROPERTIES& offered, const UPDATE_VERSION& running,
                               const UPDATE_VERSION& firmware);
    /** The versions' order, number by number as unsigned values. */
    static bool IsNewer (const UPDATE_VERSION& a, const UPDATE_VERSION& than);

    /** The same reading on a feed in hand; `readNotes` fetches a notes address. */
    static void ApplyFeed (const juce::XmlElement& root, const juce::String& platformKey,
                           const std::function<juce::String (const juce::String&, const juce::String&)>& readNotes,
                           UPDATE_PROPERTIES& properties);

    /** Reads of this feed stop when the group is cancelled. */
    void SetCancelGroup (HttpCancelGroup* group) { m_group = group; }

    int GetProduct() const { return m_product; }
    const juce::String& GetHost() const { return m_host; }

    static constexpr const char* kFeedSegment = "qolvantiswebrk";

private:
    int m_product;
    juce::String m_host;
    HttpCancelGroup* m_group = nullptr;
};

/** The editor's own feed. */
class Vort3UpdateFeed : public UpdateFeed
{
public:
    explicit Vort3UpdateFeed (juce::String host) : UpdateFeed (0, std::move (host)) {}
    bool GetFeedUrl (juce::URL& url) const override;
};

/** The background check: reads the feed on its own thread and classifies it. The owner
    polls GetResult and deletes the thread once it answers. */
class VEXLAutoUpdateThread : public juce::Thread
{
public:
    VEXLAutoUpdateThread();
    ~VEXLAutoUpdateThread() override;

    /** False, changing nothing, while a check runs. */
    bool StartCheck (int product, juce::String host, const UPDATE_VERSION& running, const UPDATE_VERSION& firmware,
                     const juce::String& platformKey);
    /** False while the check runs. */
    bool GetResult (int& result) const;
    bool GetUpdateInfo (UPDATE_PROPERTIES& out) const;
    /** Once done: why the feed could not be read, for the user; "" when it was read. */
    juce::String GetFailure() const { return isThreadRunning() ? juce::String() : m_failure; }

    void run() override;

protected:
    virtual std::unique_ptr<UpdateFeed> CreateAutoUpdate (int product, const juce::String& host);
    /** Aborts the running read and joins: what every destructor must do first, while the
        derived factory still exists. */
    void StopCheck();

private:
    HttpCancelGroup m_cancel;
    int m_product = 0;
    juce::String m_host;
    UPDATE_VERSION m_running {}, m_firmware {};
    juce::String m_platformKey;
    int m_result = 0;
    bool m_hasInfo = false;
    juce::String m_failure;
    UPDATE_PROPERTIES m_properties;
};

class Vort3AutoUpdateThread : public VEXLAutoUpdateThread
{
public:
    ~Vort3AutoUpdateThread() override { StopCheck(); }

protected:
    std::unique_ptr<UpdateFeed> CreateAutoUpdate (int product, const juce::String& host) override;
};
