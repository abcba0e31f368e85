/*
 * Reads a product's update feed and decides which kind of update it offers. UpdateFeed builds the
 * address, fetches and checks the document, and fills an UPDATE_PROPERTIES; ClassifyUpdate then
 * weighs that record against the running and firmware versions. VEXLAutoUpdateThread does both in
 * the background: StartCheck stores the inputs, run works on them, and the getters give results
 * once the thread has ended. The Vort3 classes change only the feed address and which feed object
 * is made.
 */
#include "updater/checks/UpdateFeed.h"

#include "core/UntrustedXml.h"
#include "updater/checks/FeedReading.h"

namespace
{
// Where a product's feed lies below the base address: a folder and the document in it, as in
// "Tessel/tessel.xml".
struct PRODUCT
{
    const char* name;
    const char* file;
};

const PRODUCT* ProductOf (int selector)
{
    static const PRODUCT products[] = { { "Firmlet", "firmlet.xml" },   { "Rigwright", "rigwright.xml" },
                                        { "Tessel", "tessel.xml" },     { "Vessadesk", "vessadesk.xml" },
                                        { "Tessel3", "tessel3.xml" },   { "Ulmedesk", "ulmedesk.xml" } };
    // Selectors count from 1, so 3 gives products[2], Tessel. Anything outside 1 to 6 gives null,
    // and the bound must grow with the table.
    return selector >= 1 && selector <= 6 ? &products[selector - 1] : nullptr;
}

juce::String FeedBase (const juce::String& host)
{
    // Ends in a slash, so callers append their path without a leading one.
    return feedreading::NormaliseHost (host) + "/rss/" + UpdateFeed::kFeedSegment + "/";
}
} // namespace

UpdateFeed::UpdateFeed (int product, juce::String host) : m_product (product), m_host (std::move (host)) {}

bool UpdateFeed::GetFeedUrl (juce::URL& url) const
{
    // An unknown selector leaves the url untouched, and ReadUpdateFeed then stops before any
    // request.
    const auto* product = ProductOf (m_product);
    if (product == nullptr)
        return false;
    url = juce::URL (FeedBase (m_host) + product->name + "/" + product->file);
    return true;
}

bool Vort3UpdateFeed::GetFeedUrl (juce::URL& url) const
{
    // The address is fixed and no selector is looked up, so this cannot fail.
    url = juce::URL (FeedBase (GetHost()) + "Rigwright-III/rigwright-iii.xml");
    return true;
}

// Elements missing from the root leave their fields in the record as they were. The notes come
// through a callback, which keeps this function itself free of network calls.
void UpdateFeed::ApplyFeed (const juce::XmlElement& root, const juce::String& platformKey,
                            const std::function<juce::String (const juce::String&, const juce::String&)>& readNotes,
                            UPDATE_PROPERTIES& p)
{
    using namespace feedreading;
    if (auto* version = FirstChildTagged (root, "VERSION"))
    {
        p.major = Int (*version, "major");
        p.minor = Int (*version, "minor");
        p.revision = Int (*version, "revision");
        p.compatibility = Bool (*version, "compatibility");
        p.eol = Bool (*version, "eol");
        if (HasValue (*version, "encrypted"))
            p.encrypted = Bool (*version, "encrypted");
        if (auto* url = FirstChildTagged (*version, "URL"))
        {
            // This program runs on Linux: it takes the Linux installer and nothing else.
            const auto key = platformKey.isNotEmpty() ? platformKey : juce::String ("linux");
            p.url = url->getStringAttribute (key);
            p.extension = url->getStringAttribute ("linuxExtension");
            // Brought to the form Sha256Hex writes, so that the two texts can be compared
            // directly.
            p.sha256 = url->getStringAttribute ("linuxSha256").trim().toLowerCase();
        }
    }
    if (auto* notes = FirstChildTagged (root, "RELEASENOTES"))
        p.releaseNotes = readNotes (notes->getStringAttribute ("url"), "No release notes available.");
    // Must follow the VERSION block, which sets the eol flag tested here.
    if (auto* notes = FirstChildTagged (root, "EOLNOTES"); notes != nullptr && p.eol)
        p.eolNotes = readNotes (notes->getStringAttribute ("url"), "No notes available.");
    if (auto* firmware = FirstChildTagged (root, "FIRMWARE"))
    {
        p.firmwareMajor = Int (*firmware, "major");
        p.firmwareMinor = Int (*firmware, "minor");
        p.firmwareRevision = Int (*firmware, "revision");
    }
}

bool UpdateFeed::ReadUpdateFeed (const juce::String& platformKey, UPDATE_PROPERTIES& properties,
                                 juce::String* failure) const
{
    juce::URL url;
    // No reason is written to failure in this case.
    if (! GetFeedUrl (url))
        return false;
    // The time-out of 0 makes ReadText take kTimeoutMs.
    const auto text = feedreading::ReadText (url, 0, feedreading::kMaxFeedBytes, m_group, failure);
    const auto root = text.isEmpty() ? nullptr : ParseUntrustedXml (text);
    // Well-formed XML of another kind (a maintenance page, a storage service's error
    // document) is no feed either: it must not read as "no update".
    if (root == nullptr || feedreading::IsOtherDocument (*root, "VERSION"))
    {
        // When the fetch itself failed, ReadText has already given the reason, and that one is
        // kept.
        if (failure != nullptr && failure->isEmpty())
            *failure = "the server's answer is not an update feed.\n\nPlease try again later.";
        return false;
    }
    ApplyFeed (*root, platformKey,
               [this] (const juce::String& notesUrl, const juce::String& fallback) {
                   return feedreading::ReadNotes (notesUrl, 0, fallback, m_group);
               },
               properties);
    return true;
}

bool UpdateFeed::IsNewer (const UPDATE_VERSION& a, const UPDATE_VERSION& than)
{
    // The first part that differs decides: 1.10.0 is newer than 1.9.5 because 10 beats 9, and the
    // last part is never looked at. Equal versions are not newer. Parts compare as unsigned, so -1
    // ranks above every other number.
    for (size_t i = 0; i < 3; ++i)
        if ((juce::uint32) a[i] != (juce::uint32) than[i])
            return (juce::uint32) a[i] > (juce::uint32) than[i];
    return false;
}

// Gives 0 for nothing newer, 3 for an update to install by hand, 4 when the feed's firmware is
// newer than the given one too, and 1 for a plain update. The order matters: running 2.0.0 against
// a feed of 2.1.0 without an address gives 3, whatever the firmware versions say.
int UpdateFeed::ClassifyUpdate (const UPDATE_PROPERTIES& p, const UPDATE_VERSION& running, const UPDATE_VERSION& firmware)
{
    if (! IsNewer ({ p.major, p.minor, p.revision }, running))
        return 0;
    // A feed that names no installer for this platform leaves only the manual install.
    if (! p.compatibility || p.url.isEmpty())
        return 3;
    // A first part of -1 leaves the firmware out of the decision.
    if (firmware[0] == -1)
        return 1;
    if (IsNewer ({ p.firmwareMajor, p.firmwareMinor, p.firmwareRevision }, firmware))
        return 4;
    return 1;
}

VEXLAutoUpdateThread::VEXLAutoUpdateThread() : juce::Thread ("VEXLAutoUpdateThread") {}

VEXLAutoUpdateThread::~VEXLAutoUpdateThread()
{
    // run uses this object's members, so the thread has to end before they are destroyed.
    StopCheck();
}

void VEXLAutoUpdateThread::StopCheck()
{
    // Signalled before the abort, so that run, once its read returns, already sees the exit and
    // publishes nothing.
    signalThreadShouldExit();
    m_cancel.CancelAll();
    stopThread (-1); // the aborted read ends within about a second; the thread is never killed
}

bool VEXLAutoUpdateThread::StartCheck (int product, juce::String host, const UPDATE_VERSION& running,
                                       const UPDATE_VERSION& firmware, const juce::String& platformKey)
{
    // Refused during a check, because the fields below are shared with run without a lock. They
    // are all set before startThread for the same reason.
    if (isThreadRunning())
        return false;
    m_product = product;
    m_host = std::move (host);
    m_running = running;
    m_firmware = firmware;
    m_platformKey = platformKey;
    m_result = 0;
    m_hasInfo = false;
    m_failure.clear();
    m_properties = {};
    startThread();
    return true;
}

bool VEXLAutoUpdateThread::GetResult (int& result) const
{
    if (isThreadRunning())
        return false;
    // 0 stands both for no newer version and for a check that got no feed; GetUpdateInfo returns
    // false in the second case.
    result = m_result;
    return true;
}

bool VEXLAutoUpdateThread::GetUpdateInfo (UPDATE_PROPERTIES& out) const
{
    if (isThreadRunning() || ! m_hasInfo)
        return false;
    out = m_properties;
    return true;
}

void VEXLAutoUpdateThread::run()
{
    UPDATE_PROPERTIES properties;
    if (threadShouldExit())
        return;
    // Virtual, so a subclass chooses the feed; with none made, the result stays 0 and no info is
    // offered.
    const auto feed = CreateAutoUpdate (m_product, m_host);
    if (feed == nullptr)
        return;
    // Set before reading, so that StopCheck can abort the feed request and the notes requests
    // alike.
    feed->SetCancelGroup (&m_cancel);
    // The record is filled in a local and copied to the member only after a complete read that
    // nobody stopped, so a partly filled one is never handed out.
    if (feed->ReadUpdateFeed (m_platformKey, properties, &m_failure) && ! threadShouldExit())
    {
        m_result = UpdateFeed::ClassifyUpdate (properties, m_running, m_firmware);
        m_properties = properties;
        m_hasInfo = true;
    }
}

std::unique_ptr<UpdateFeed> VEXLAutoUpdateThread::CreateAutoUpdate (int product, const juce::String& host)
{
    return std::make_unique<UpdateFeed> (product, host);
}

// The product number is ignored, since Vort3UpdateFeed has a single address.
std::unique_ptr<UpdateFeed> Vort3AutoUpdateThread::CreateAutoUpdate (int, const juce::String& host)
{
    return std::make_unique<Vort3UpdateFeed> (host);
}
