/*
 * Hands each call of the device manager's transport interface straight to the MidiProcessing
 * object it refers to, keeping no state of its own; the multi-message calls go one step further,
 * to that object's timer.
 */
#include "device/manager/MidiProcessingTransport.h"

#include "device/link/MidiProcessing.h"

bool MidiProcessingTransport::AddTransaction (SysExTransaction* t) { return m_transport.AddTransaction (t); }
bool MidiProcessingTransport::RemoveTransaction (SysExTransaction* t) { return m_transport.RemoveTransaction (t); }
int MidiProcessingTransport::GetNumPendingTransactions() const { return m_transport.GetNumPendingTransactions(); }
bool MidiProcessingTransport::ArePortsOpen() const { return m_transport.ArePortsOpen(); }
bool MidiProcessingTransport::IsCommunicationPaused() const { return m_transport.IsCommunicationPaused(); }

bool MidiProcessingTransport::GetInputPortName (bool useName, juce::String& name) const
{
    return m_transport.GetInputPortName (useName, name);
}

bool MidiProcessingTransport::GetOutputPortName (bool useName, juce::String& name) const
{
    return m_transport.GetOutputPortName (useName, name);
}

int MidiProcessingTransport::GetMultiMsgState() const { return m_transport.GetMultiMsgTimer().GetState(); }
double MidiProcessingTransport::GetMultiMsgProgress() const { return m_transport.GetMultiMsgTimer().GetProgress(); }

bool MidiProcessingTransport::StartMultiMsg (const void* bytes, int length, uint8_t model, int delayMs)
{
    auto& sender = m_transport.GetMultiMsgTimer();
    // The data must be set before the start: when SetData refuses the bytes, Start is not called
    // and the result is false, so true means that both steps succeeded.
    return sender.SetData (bytes, length, model) && sender.Start (delayMs);
}
