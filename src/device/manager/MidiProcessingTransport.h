#pragma once

#include "device/manager/DeviceTransport.h"

class MidiProcessing;

/** The device manager's view of the process's transport. Owned by whoever creates
    the device manager; the transport must outlive it. */
class MidiProcessingTransport final : public DeviceTransport
{
public:
    explicit MidiProcessingTransport (MidiProcessing& transport) : m_transport (transport) {}

    bool AddTransaction (SysExTransaction* transaction) override;
    bool RemoveTransaction (SysExTransaction* transaction) override;
    int GetNumPendingTransactions() const override;
    bool ArePortsOpen() const override;
    bool IsCommunicationPaused() const override;
    bool GetInputPortName (bool useName, juce::String& name) const override;
    bool GetOutputPortName (bool useName, juce::String& name) const override;
    int GetMultiMsgState() const override;
    double GetMultiMsgProgress() const override;
    bool StartMultiMsg (const void* bytes, int length, uint8_t model, int delayMs) override;

private:
    MidiProcessing& m_transport;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiProcessingTransport)
};
