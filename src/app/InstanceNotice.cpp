/*
 * Passes one fixed text from a short-lived sender to a listening pipe. Both ends must use the same
 * magic number, or the framework does not deliver the message, and the receiver also compares the
 * text before it runs its callback.
 */
#include "app/InstanceNotice.h"

namespace
{
constexpr juce::uint32 kMagic = 0x52774933; // "RwI3"
const char* const kNoticeText = "another instance";

class NoticeSender final : public juce::InterprocessConnection
{
public:
    NoticeSender() : juce::InterprocessConnection (false, kMagic) {}
    // Disconnects here, while the overrides still exist, because the connection's own thread may
    // be calling them.
    ~NoticeSender() override { disconnect(); }

    void connectionMade() override {}
    void connectionLost() override {}
    void messageReceived (const juce::MemoryBlock&) override {}
};
} // namespace

juce::String InstanceNotice::GetPipeName (const juce::String& applicationName)
{
    return applicationName.removeCharacters (" ") + "-" + juce::SystemStats::getLogonName() + "-instances";
}

InstanceNotice::InstanceNotice (const juce::String& pipeName, std::function<void()> onNotice)
    : juce::InterprocessConnection (true, kMagic), m_onNotice (std::move (onNotice))
{
    // A pipe left behind by a crashed run is taken over.
    m_listening = createPipe (pipeName, -1, false);
}

InstanceNotice::~InstanceNotice()
{
    disconnect();
}

void InstanceNotice::messageReceived (const juce::MemoryBlock& message)
{
    if (message.toString() == kNoticeText && m_onNotice)
        m_onNotice();
}

bool InstanceNotice::TellRunningInstance (const juce::String& pipeName, int timeoutMs)
{
    NoticeSender sender;
    if (! sender.connectToPipe (pipeName, timeoutMs))
        return false;
    const juce::MemoryBlock text (kNoticeText, std::strlen (kNoticeText));
    // True means the text was written to the pipe, not that the callback has run.
    return sender.sendMessage (text);
}

bool InstanceNotice::IsAnotherInstanceRunning (const juce::String& applicationName)
{
    // The lock the framework takes for its own single-instance check.
    juce::InterProcessLock probe ("juceAppLock_" + applicationName);
    // A wait of 0 tries once; the probe's destructor releases the lock if it was taken.
    return ! probe.enter (0);
}
