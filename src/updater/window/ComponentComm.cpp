#include "updater/window/ComponentComm.h"

#include "device/link/DeviceMessages.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/MidiProcessing.h"
#include "device/link/OrphanedTransactions.h"
#include "device/link/SysExUtils.h"

namespace
{
constexpr int kRequestTimeoutMs = 3000;
// How long destruction waits for the transport to let go of what is still queued.
constexpr uint32_t kReleaseWaitMs = 100;
} // namespace

ComponentComm::ComponentComm (MidiProcessing* transport) : m_transport (transport) {}

ComponentComm::~ComponentComm()
{
    std::vector<SysExTransaction*> work (m_pending.begin(), m_pending.end());
    m_pending.clear();
    if (m_transport != nullptr && ! work.empty() && m_transport->IsRunning())
    {
        juce::Array<SysExTransaction*> list;
        for (auto* t : work)
            list.add (t);
        m_transport->CancelTransactions (list);
        m_transport->PurgeCancelledTransactions();
    }

    // The one in flight stays with the transport until it ends; after the wait it is
    // freed once the transport lets go of it, not under its feet.
    const auto start = juce::Time::getMillisecondCounter();
    for (;;)
    {
        for (auto i = (int) work.size(); --i >= 0;)
        {
            auto* t = work[(size_t) i];
            if (t != nullptr && t->GetStatus() == TRANSACTION_PENDING
                && (m_transport == nullptr || ! m_transport->RemoveTransaction (t)))
                continue;
            work.erase (work.begin() + i);
            if (t != nullptr && (t->m_ownerFlags & OWNER_KEEPS) == 0)
                delete t;
        }
        if (work.empty() || juce::Time::getMillisecondCounter() - start > kReleaseWaitMs)
            break;
        juce::Thread::sleep (1);
    }
    for (auto* t : work)
        if (t != nullptr && (t->m_ownerFlags & OWNER_KEEPS) == 0)
            OrphanedTransactions::Adopt (t);
}

SysExTransaction* ComponentComm::SendMessage (const juce::MidiMessage& message, int32_t ownerFlags)
{
    if (m_transport == nullptr)
        return nullptr;
    auto* t = new SysExTransaction (kRequestTimeoutMs);
    t->SetRequest (message);
    t->m_ownerFlags = ownerFlags;
    m_pending.push_back (t);
    m_transport->AddTransaction (t);
    return t;
}

void ComponentComm::QueryFirmwareVersion (uint8_t model)
{
    juce::MidiMessage m;
    if (m_transport != nullptr && BuildQueryFirmwareVersion (m, model))
        SendMessage (m, 0);
}

void ComponentComm::QueryDeviceCaps (uint8_t model)
{
    juce::MidiMessage m;
    if (m_transport != nullptr && BuildQueryDeviceCaps (m, model))
        SendMessage (m, 0);
}

void ComponentComm::ProcessReplies()
{
    while (! m_pending.empty())
    {
        auto* t = m_pending.front();
        if (t == nullptr)
        {
            m_pending.pop_front();
            continue;
        }
        const int state = t->GetStatus();
        // Replies are handled in the order of the requests: a finished one behind a
        // pending one waits for the next call.
        if (state == TRANSACTION_PENDING)
            return;

        const uint8_t function = GetSysExFunction (*t);
        if (state == TRANSACTION_COMPLETE)
        {
            if (function == FUNC_FIRMWARE_VERSION)
                HandleFirmwareVersionReply (*t);
            else if (function == FUNC_DEVICE_CAPS)
                HandleDeviceCapsReply (*t);
            else if (function != FUNC_DEVICE_QUERY)
                OnOtherReply (*t);
        }
        else if (state == TRANSACTION_TIMED_OUT)
        {
            const auto text = MakeTimeoutText (function, t->GetNumResponses(), t->GetExpectedResponses());
            DBG (text);
            if ((t->m_ownerFlags & OWNER_TIMEOUT_ALERT) != 0 && m_alertPoster)
                m_alertPoster (text);
        }
        m_pending.pop_front();
        Release (t);
    }
}

void ComponentComm::Release (SysExTransaction* transaction)
{
    transaction->m_ownerFlags |= OWNER_HANDLED;
    if ((transaction->m_ownerFlags & OWNER_KEEPS) == 0)
        delete transaction;
}

bool ComponentComm::HandleFirmwareVersionReply (const SysExTransaction& finished)
{
    DEVICE_INFO info;
    bool ok = false;
    juce::MidiMessage reply;
    if (finished.GetNumResponses() > 0 && finished.GetResponse (0, reply))
        ok = ReadFirmwareVersionReply (reply, info);
    if (! ok)
        info = {};
    OnFirmwareVersion (&info, &ok);
    return ok;
}

bool ComponentComm::HandleDeviceCapsReply (const SysExTransaction& finished)
{
    DEVICE_CAPS caps;
    bool ok = false;
    juce::MidiMessage reply;
    uint8_t status[2] = {};
    if (finished.GetNumResponses() > 0 && finished.GetResponse (0, reply))
        ok = ReadDeviceCapsReply (reply, caps, status);
    if (! ok)
        caps = {};
    OnDeviceCaps (&caps, &ok);
    return ok;
}

juce::String ComponentComm::MakeTimeoutText (uint8_t function, int received, int expected)
{
    return "ComponentComm: Message timed out for opCode: " + juce::String::toHexString ((int) function) + ". Recvd "
           + juce::String (received) + ", expected " + juce::String (expected);
}

void ComponentComm::OnFirmwareVersion (const DEVICE_INFO*, const bool*) {}

void ComponentComm::OnDeviceCaps (const DEVICE_CAPS*, const bool*) {}

void ComponentComm::OnOtherReply (const SysExTransaction&) {}
