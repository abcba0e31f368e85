/*
 * Fits three concrete services to the interfaces nested in MainWindowTick, so that the tick can be
 * given them as its transport, device lock and settings. Each adapter is built round a reference
 * to its service, which must outlive it.
 */
#pragma once

#include "app/MainWindowTick.h"

/* Declarations are enough for references; the full types are needed only where the calls are made. */
class MidiProcessing;
class DeviceInUseLock;
class Era3GlobalConfiguration;

/** The real services behind the main window tick's interfaces. Each holds a reference
    to a service of the container; message thread. */

class TransportForTick final : public MainWindowTick::Transport
{
public:
    explicit TransportForTick (MidiProcessing& transport) : m_transport (transport) {}

    bool IsInputOpen() const override;
    bool IsOutputOpen() const override;
    bool IsRunning() const override;
    bool ArePortsOpen() const override;
    bool IsCommunicationPaused() const override;
    bool ClosePorts() override;
    void RefreshPortLists() override;
    /** The exact name first; else the first port whose name contains it. */
    bool OpenMidiInput (const juce::String& name) override;
    /* Same order as for the input: exact name, then a looser match; false when neither opens. */
    bool OpenMidiOutput (const juce::String& name) override;
    bool OpenMidiInputByIndex (int index) override;
    bool OpenMidiOutputByIndex (int index) override;
    bool CloseMidiInput() override;
    bool CloseMidiOutput() override;
    bool Start (bool useInput, bool useOutput) override;
    void Stop() override;
    void PauseCommunication (bool pause) override;
    /* Empty when the transport supplies no name. */
    juce::String GetInputPortName() const override;
    juce::String GetOutputPortName() const override;

private:
    /* Not owned, and a reference cannot be pointed elsewhere: another transport needs another
       adapter. */
    MidiProcessing& m_transport;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransportForTick)
};

/* Keeps no note of whether the lock is held, so Acquire and Release reach the lock each time they
   are called. */
class DeviceLockForTick final : public MainWindowTick::DeviceLock
{
public:
    explicit DeviceLockForTick (DeviceInUseLock& lock) : m_lock (lock) {}

    /* The arguments go on unchanged, showAlert among them: any alert is up to the lock. */
    bool Acquire (int model, const juce::String& input, const juce::String& output, bool showAlert) override;
    void Release() override;

private:
    DeviceInUseLock& m_lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceLockForTick)
};

class SettingsForTick final : public MainWindowTick::Settings
{
public:
    explicit SettingsForTick (Era3GlobalConfiguration& settings) : m_settings (settings) {}

    juce::String GetMidiIn() const override;
    juce::String GetMidiOut() const override;
    /* Replaces both names at once; to change one, pass the other's current value along. */
    void SetMidiPorts (const juce::String& in, const juce::String& out) override;
    /** The device list's choice by index is not kept in the settings yet. */
    bool GetOpenByIndex (int& inputIndex, int& outputIndex) const override;
    void ClearOpenByIndex() override;
    bool GetCheckForUpdate() const override;
    bool IsPollingPaused() const override;
    void ClearPollIntervals() override;
    void UpdatePollIntervals() override;

private:
    /* Not const, because SetMidiPorts and the poll interval calls change the settings behind it. */
    Era3GlobalConfiguration& m_settings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsForTick)
};
