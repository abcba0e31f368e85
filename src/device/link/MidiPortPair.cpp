/*
 * Holds one open input and one open output of a back end, with the lists they are picked from.
 * RefreshPortLists stores what the back end lists; the open calls look an entry up there and keep
 * a copy of it beside the port, from which the getters answer. Incoming messages pass from the
 * callback through HandleIncoming to the receiver, outgoing ones through Send to the output, and
 * both raise a flag that the Check calls read and clear. Where locks nest, the order is list,
 * pair, info; nesting them the other way round could deadlock.
 */
#include "device/link/MidiPortPair.h"

#include "device/link/SysExTransaction.h"

void VEXLMidiInputCallback::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    m_owner.HandleIncoming (message);
}

MidiPortPair::MidiPortPair (MidiPortBackend& backend) : m_backend (backend) {}

MidiPortPair::~MidiPortPair()
{
    // The receiver goes first, so a message that arrives while the ports are closing is dropped
    // and not passed on.
    SetReceiver (nullptr);
    CloseInput();
    CloseOutput();
}

bool MidiPortPair::NameMatches (const juce::String& portName, const juce::String& text, bool exact)
{
    // The loose match is a case-sensitive substring: "Port" matches "MIDI Port 1", "port" does
    // not.
    return exact ? portName == text : portName.contains (text);
}

bool MidiPortPair::OpenPortAt (bool isInput, int index)
{
    // Held until the port is open, so a refresh on another thread cannot swap the list and make
    // the index mean another port.
    const juce::ScopedLock listLock (isInput ? m_inputListLock : m_outputListLock);
    const juce::ScopedLock pairLock (m_pairLock);

    auto& list = isInput ? m_inputPorts : m_outputPorts;
    // Checked before anything is closed, so a stale index leaves the open port alone.
    if (! juce::isPositiveAndBelow (index, list.size()))
        return false;

    const auto info = list.getReference (index);
    // The old port is closed before the new one is opened, which also allows reopening the same
    // device. If the back end then refuses, this direction is left with no port and an empty info.
    ClosePort (isInput);

    if (isInput)
    {
        m_input = m_backend.OpenInput (info.identifier, m_callback);
        if (m_input == nullptr)
            return false;
        m_input->Start();
        // The pair lock is still held and the getters take it first, so none of them sees the new
        // port with the old info.
        const juce::ScopedLock infoLock (m_inputInfoLock);
        m_inputInfo = info;
    }
    else
    {
        m_output = m_backend.OpenOutput (info.identifier);
        if (m_output == nullptr)
            return false;
        const juce::ScopedLock infoLock (m_outputInfoLock);
        m_outputInfo = info;
    }
    return true;
}

bool MidiPortPair::OpenInput (int index) { return OpenPortAt (true, index); }
bool MidiPortPair::OpenOutput (int index) { return OpenPortAt (false, index); }

// Tries the matching rows in list order until one opens. With no match the open port stays as it
// is, but the first attempt at a match closes it, even if that attempt fails. The list lock is
// kept across the loop so that the index stays valid; OpenPortAt takes it again, which works
// because juce::CriticalSection is re-entrant.
bool MidiPortPair::OpenByName (bool isInput, const juce::String& text, bool exact)
{
    const juce::ScopedLock listLock (isInput ? m_inputListLock : m_outputListLock);
    const auto& list = isInput ? m_inputPorts : m_outputPorts;

    for (int i = 0; i < list.size(); ++i)
    {
        const auto& p = list.getReference (i);
        if (NameMatches (p.name, text, exact) || NameMatches (p.secondName, text, exact))
            if (OpenPortAt (isInput, i))
                return true;
    }
    return false;
}

bool MidiPortPair::OpenInputByName (const juce::String& text, bool exact) { return OpenByName (true, text, exact); }
bool MidiPortPair::OpenOutputByName (const juce::String& text, bool exact) { return OpenByName (false, text, exact); }

// Goes on to the next row with the same identifier when one refuses to open; as with OpenByName,
// an unknown identifier leaves the open port alone.
bool MidiPortPair::OpenByIdentifier (bool isInput, const juce::String& identifier)
{
    const juce::ScopedLock listLock (isInput ? m_inputListLock : m_outputListLock);
    const auto& list = isInput ? m_inputPorts : m_outputPorts;

    for (int i = 0; i < list.size(); ++i)
        if (list.getReference (i).identifier == identifier && OpenPortAt (isInput, i))
            return true;
    return false;
}

// Returns whether a port was open, so closing twice gives true, then false. OpenPortAt calls it
// with the pair lock already held.
bool MidiPortPair::ClosePort (bool isInput)
{
    const juce::ScopedLock pairLock (m_pairLock);
    bool wasOpen = false;

    if (isInput)
    {
        if (m_input != nullptr)
        {
            // Once Stop returns no callback is running, so the port can be destroyed.
            m_input->Stop();
            m_input.reset();
            wasOpen = true;
        }
        const juce::ScopedLock infoLock (m_inputInfoLock);
        m_inputInfo = {};
    }
    else
    {
        wasOpen = m_output != nullptr;
        m_output.reset();
        const juce::ScopedLock infoLock (m_outputInfoLock);
        m_outputInfo = {};
    }
    return wasOpen;
}

bool MidiPortPair::CloseInput() { return ClosePort (true); }
bool MidiPortPair::CloseOutput() { return ClosePort (false); }

bool MidiPortPair::GetOpenInputName (bool useName, juce::String& name) const
{
    const juce::ScopedLock pairLock (m_pairLock);
    if (m_input == nullptr)
        return false;
    const juce::ScopedLock infoLock (m_inputInfoLock);
    name = useName ? m_inputInfo.name : m_inputInfo.secondName;
    return true;
}

bool MidiPortPair::GetOpenOutputName (bool useName, juce::String& name) const
{
    const juce::ScopedLock pairLock (m_pairLock);
    if (m_output == nullptr)
        return false;
    const juce::ScopedLock infoLock (m_outputInfoLock);
    name = useName ? m_outputInfo.name : m_outputInfo.secondName;
    return true;
}

// Like the other getters of the open port, returns false and leaves the output argument untouched
// when nothing is open.
bool MidiPortPair::GetOpenPortIdentifier (bool isInput, juce::String& identifier) const
{
    const juce::ScopedLock pairLock (m_pairLock);
    if (! HasPort (isInput))
        return false;
    const juce::ScopedLock infoLock (isInput ? m_inputInfoLock : m_outputInfoLock);
    identifier = isInput ? m_inputInfo.identifier : m_outputInfo.identifier;
    return true;
}

bool MidiPortPair::GetOpenPortKind (bool isInput, int32_t& kind) const
{
    const juce::ScopedLock pairLock (m_pairLock);
    if (! HasPort (isInput))
        return false;
    const juce::ScopedLock infoLock (isInput ? m_inputInfoLock : m_outputInfoLock);
    kind = isInput ? m_inputInfo.kind : m_outputInfo.kind;
    return true;
}

bool MidiPortPair::HasPort (bool isInput) const
{
    return isInput ? m_input != nullptr : m_output != nullptr;
}

bool MidiPortPair::IsInputOpen() const
{
    const juce::ScopedLock pairLock (m_pairLock);
    return m_input != nullptr;
}

bool MidiPortPair::IsOutputOpen() const
{
    const juce::ScopedLock pairLock (m_pairLock);
    return m_output != nullptr;
}

bool MidiPortPair::IsInputListed (const juce::String& name) const
{
    const juce::ScopedLock listLock (m_inputListLock);
    for (const auto& p : m_inputPorts)
        if (p.name == name)
            return true;
    return false;
}

bool MidiPortPair::IsOutputListed (const juce::String& name) const
{
    const juce::ScopedLock listLock (m_outputListLock);
    for (const auto& p : m_outputPorts)
        if (p.name == name)
            return true;
    return false;
}

bool MidiPortPair::IsOpenInputListed() const
{
    juce::String name;
    if (! GetOpenInputName (true, name) || ! IsInputListed (name))
        return false;
    // GetOpenInputName has let go of the pair lock, so that the list lock is not taken inside it.
    // The port may have been closed in between, hence the second null check.
    const juce::ScopedLock pairLock (m_pairLock);
    return m_input != nullptr && ! m_input->IsGone();
}

bool MidiPortPair::IsOpenOutputListed() const
{
    juce::String name;
    if (! GetOpenOutputName (true, name) || ! IsOutputListed (name))
        return false;
    const juce::ScopedLock pairLock (m_pairLock);
    return m_output != nullptr && ! m_output->IsGone();
}

void MidiPortPair::GetInputPorts (juce::Array<MIDI_PORT_INFO>& ports) const
{
    const juce::ScopedLock listLock (m_inputListLock);
    ports = m_inputPorts;
}

void MidiPortPair::GetOutputPorts (juce::Array<MIDI_PORT_INFO>& ports) const
{
    const juce::ScopedLock listLock (m_outputListLock);
    ports = m_outputPorts;
}

// Replaces the list only. An open port missing from the new list stays open with its own info, and
// IsOpenInputListed then reports false.
void MidiPortPair::SetInputPorts (const juce::Array<MIDI_PORT_INFO>& ports)
{
    const juce::ScopedLock listLock (m_inputListLock);
    m_inputPorts = ports;
}

void MidiPortPair::SetOutputPorts (const juce::Array<MIDI_PORT_INFO>& ports)
{
    const juce::ScopedLock listLock (m_outputListLock);
    m_outputPorts = ports;
}

void MidiPortPair::RefreshPortLists()
{
    // Listed outside the list locks: the system's listing can be slow.
    auto inputs = m_backend.ListInputs();
    auto outputs = m_backend.ListOutputs();
    SetInputPorts (inputs);
    SetOutputPorts (outputs);
}

void MidiPortPair::Send (const SysExTransaction& transaction)
{
    // Sent from a copy: the reply may be matched against the request on the input's
    // thread before the port returns, and the port may hold its own locks meanwhile.
    Send (transaction.GetRequest());
}

void MidiPortPair::Send (const juce::MidiMessage& message)
{
    {
        // Held during the send, so no other thread can close or replace the output halfway through
        // a message.
        const juce::ScopedLock pairLock (m_pairLock);
        if (m_output != nullptr)
            m_output->SendMessageNow (message);
    }
    const juce::ScopedLock activityLock (m_outputActivityLock);
    m_outputActivity = true;
}

bool MidiPortPair::CheckInputActivity()
{
    const juce::ScopedLock activityLock (m_inputActivityLock);
    // Reading and clearing are one step under the lock, so a message arriving meanwhile counts for
    // the next check. Several messages between two checks show as one true.
    return std::exchange (m_inputActivity, false);
}

bool MidiPortPair::CheckOutputActivity()
{
    const juce::ScopedLock activityLock (m_outputActivityLock);
    return std::exchange (m_outputActivity, false);
}

// A call made from inside OnMidiReceived does not wait for that call to end, as the thread already
// holds the re-entrant lock.
void MidiPortPair::SetReceiver (MidiPortReceiver* receiver)
{
    const juce::ScopedLock lock (m_receiverLock);
    m_receiver = receiver;
}

void MidiPortPair::HandleIncoming (const juce::MidiMessage& message)
{
    {
        // Raised whether or not a receiver is set, and under its own lock, so CheckInputActivity
        // never waits for a receiver at work.
        const juce::ScopedLock activityLock (m_inputActivityLock);
        m_inputActivity = true;
    }
    const juce::ScopedLock lock (m_receiverLock);
    if (m_receiver != nullptr)
        m_receiver->OnMidiReceived (message);
}
