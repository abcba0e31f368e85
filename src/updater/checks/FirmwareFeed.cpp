/*
 * Finds one model's entries in the firmware feed and gathers them into a FIRMWARE_INFO. ReadFeed
 * fetches the text, decides whether it is a firmware feed at all, and passes it to
 * ApplyFirmwareFeed, which parses it and fetches notes through a callback. ReadFirmwareFeed runs
 * this on the calling thread, FirmwareFeedReader on its own. The reader's result fields have no
 * lock: run writes them, and the getters look at them only after the thread has ended.
 */
#include "updater/checks/FirmwareFeed.h"

#include "core/HttpClient.h"
#include "core/UntrustedXml.h"
#include "updater/checks/FeedReading.h"

bool ApplyFirmwareFeed (const juce::String& feedText, juce::uint16 modelId, FIRMWARE_INFO& info,
                        const std::function<juce::String (const juce::String&, const juce::String&)>& readNotes)
{
    using namespace feedreading;
    const auto root = feedText.isEmpty() ? nullptr : ParseUntrustedXml (feedText);
    if (root == nullptr)
        return false;

    // Filled apart so that a feed without a match leaves the caller's record as it was.
    auto filled = info;
    bool found = false;
    for (auto* product : ChildrenTagged (*root, "PRODUCT"))
    {
        // A missing modelID reads as 0 and so matches only model 0.
        if ((juce::uint16) Int (*product, "modelID") != modelId)
            continue;
        auto* version = FirstChildTagged (*product, "VERSION");
        if (version == nullptr)
            continue;

        filled.modelId = modelId;
        filled.productName = product->getStringAttribute ("name");
        filled.version.major = Int (*version, "major");
        filled.version.minor = Int (*version, "revision");
        filled.compatibility = Bool (*version, "compatibility");
        filled.eol = Bool (*version, "eol");
        // Without a value the flag keeps what the record already held, whereas compatibility and
        // eol fall to false when absent.
        if (HasValue (*version, "encrypted"))
            filled.encrypted = Bool (*version, "encrypted");

        if (auto* firmware = FirstChildTagged (*version, "FIRMWARE"))
        {
            filled.firmwareUrl = firmware->getStringAttribute ("url");
            filled.isZip = Bool (*firmware, "isZip");
            // Assets are appended to those copied from the caller's record, so a record used for a
            // second read keeps the first read's assets as well.
            for (auto* asset : ChildrenTagged (*firmware, "zipAsset"))
                filled.zipAssets.add ({ asset->getStringAttribute ("filename"), asset->getStringAttribute ("name"),
                                        asset->getStringAttribute ("description"),
                                        asset->getStringAttribute ("releaseNotes") });
        }
        if (auto* notes = FirstChildTagged (*version, "RELEASENOTES"))
            filled.releaseNotes = readNotes (notes->getStringAttribute ("url"), "No release notes available.");
        // The eol flag was set from this same VERSION above; a model still supported costs no
        // second notes fetch.
        if (auto* notes = FirstChildTagged (*version, "EOLNOTES"); notes != nullptr && filled.eol)
            filled.eolNotes = readNotes (notes->getStringAttribute ("url"), "No notes available.");
        if (auto* presets = FirstChildTagged (*version, "FACTORYPRESETS"))
        {
            filled.factoryPresetsUrl = presets->getStringAttribute ("url");
            // The presets carry no version of their own here: they take the major and revision of
            // the enclosing VERSION.
            filled.factoryPresetsVersion.major = Int (*version, "major");
            filled.factoryPresetsVersion.minor = Int (*version, "revision");
            if (filled.factoryPresetsUrl.isNotEmpty())
                filled.hasFactoryPresets = true;
        }
        found = true;
    }
    if (found)
        info = std::move (filled);
    return found;
}

namespace
{
bool ReadFeed (juce::uint16 modelId, FIRMWARE_INFO& info, int timeoutMs, const juce::String& host,
               HttpCancelGroup* group, juce::String* failure = nullptr)
{
    const juce::URL feed (feedreading::NormaliseHost (host) + "/rss/firmware/firmware.xml");
    const auto text = feedreading::ReadText (feed, timeoutMs, feedreading::kMaxFeedBytes, group, failure);
    // Well-formed XML is not a feed yet (a maintenance page, a storage service's error
    // document): "none for this unit" is told only of a feed.
    const auto root = failure != nullptr && failure->isEmpty() ? ParseUntrustedXml (text) : nullptr;
    // Only an empty failure is filled, so a network reason from ReadText stays. A false result
    // with an empty failure therefore means a real feed without an entry for this model.
    if (failure != nullptr && failure->isEmpty() && (root == nullptr || feedreading::IsOtherDocument (*root, "PRODUCT")))
        *failure = "the server's answer is not a firmware feed.\n\nPlease try again later.";
    return ApplyFirmwareFeed (text, modelId, info,
                              [timeoutMs, group] (const juce::String& url, const juce::String& fallback) {
                                  return feedreading::ReadNotes (url, timeoutMs, fallback, group);
                              });
}
} // namespace

bool ReadFirmwareFeed (juce::uint16 modelId, FIRMWARE_INFO& info, int timeoutMs, const juce::String& host)
{
    // No cancel group is passed, so the caller waits until the read ends or runs into its limits.
    return ReadFeed (modelId, info, timeoutMs, host, nullptr);
}

FirmwareFeedReader::FirmwareFeedReader (juce::uint16 modelId, juce::String host)
    : juce::Thread ("Firmware feed"), m_modelId (modelId), m_host (std::move (host)),
      m_cancel (std::make_unique<HttpCancelGroup>())
{
    // Started last, since run uses the model, host and cancel group straight away.
    startThread();
}

FirmwareFeedReader::~FirmwareFeedReader()
{
    // The exit signal and the cancel come before the wait, which has no time limit (-1): without
    // the cancel it would last as long as the network read. The join must finish here, while the
    // members that run writes still exist.
    signalThreadShouldExit();
    m_cancel->CancelAll();
    stopThread (-1);
}

bool FirmwareFeedReader::GetResult (FIRMWARE_INFO& out) const
{
    // The running check comes first: m_found and m_info are plain fields that run may still be
    // writing.
    if (isThreadRunning() || ! m_found)
        return false;
    out = m_info;
    return true;
}

void FirmwareFeedReader::run()
{
    m_found = ReadFeed (m_modelId, m_info, feedreading::kTimeoutMs, m_host, m_cancel.get(), &m_failure);
}
