#pragma once

#include "contentui/IrCaptureDevice.h"
#include "device/manager/Vort3ComponentComm.h"
#include "editor/EditorPicker.h"

#include <set>
#include <vector>

/** The IR capture's talk with the device, apart from its window: the status poll, TEST
    and CAPTURE, the fetch of each finished sweep (IR samples and raw replies), the name
    and destination and the store into a user cab slot the picker offered. The dialog
    owns it and drives it from the main window's tick; its client gets the parameter and
    graph replies. Message thread. */
class IrCaptureSession : public Vort3ComponentComm, private juce::ChangeListener, private DeviceEvents::Listener
{
public:
    /** Request kinds of function 64. */
    enum KIND
    {
        KIND_TEST = 1, KIND_CAPTURE = 2, KIND_STORE = 3, KIND_RAW = 4, KIND_SAMPLES = 5,
        KIND_STATUS = 6, KIND_SAMPLES_PLENIX = 8, KIND_RAW_PLENIX = 10
    };
    enum CAPTURE_STATE { CAPTURE_IDLE = 0, CAPTURE_REQUESTED = 1, CAPTURE_FETCH = 2 };

    static constexpr int kStandardSamples = 8192, kPlenixSamples = 65536;
    static constexpr int kNameBytes = 31;
    /** The device manager's notification at the end of Refresh Cabinet Names. */
    static constexpr int kCabNamesRefreshed = 22;
    /** The picker's colour table for cab slots. */
    static constexpr int kCabColourKind = 11;

    /** The dialog's side: its controls and graphs. */
    class Client
    {
    public:
        virtual ~Client() = default;
        /** Time to query the controls' values and the graphs' line sources. */
        virtual void PollControls() {}
        virtual void OnCaptureParamValue (const PARAM_VALUE&) {}
        virtual void OnCaptureLineSource (int /*line*/, int /*source*/) {}
        virtual void OnCaptureLineData (int /*line*/, const float* /*points*/, int /*count*/) {}
        /** Decorates a slot item with the badge of its resolution kind. */
        virtual void SetCabBadge (SLC_ITEM&, int /*kind*/) {}
    };

    IrCaptureSession (IrCaptureDevice* device, const VORT3_COMM_SERVICES& services = VORT3_COMM_SERVICES::FromProcess());
    ~IrCaptureSession() override;

    void SetClient (Client* client) { m_client = client; }
    /** The dialog shows: the model byte goes to the codec, the picker is remembered, the
        next tick polls at once. */
    void Start (int model, EditorPicker* picker);
    /** The dialog closes: the pickers close, the device is asked for its cab names again. */
    void Stop();

    /** One tick while shown: the poll pass when due, the fetch, the replies. */
    void PeriodicUpdate();

    /** TEST (false) or CAPTURE (true) under the name; false, sending nothing, without one. */
    bool RunSweep (bool capture, const juce::String& name);
    /** Function 63 with the current destination and the name. */
    void SendNameAndDestination (const juce::String& name);
    /** Fills and shows the picker with the user cab slots of the current IR type; the
        choice stores the capture under the name. */
    void ShowSlotPicker (const juce::String& name);
    /** The picker's choice: the destination, the name again and the store (kind 3),
        only for a slot the picker offered. */
    bool ChooseDestination (int itemNumber, const juce::String& name);

    bool IsBusy() const { return m_deviceStatus != 0; }
    /** Save Cab follows a capture of this session: a test sweep, or the last capture the
        device held when the dialog opened, is nothing to save. */
    bool CanSave() const { return ! IsBusy() && m_captured && ! m_samples.empty(); }
    bool CanExport() const { return ! IsBusy() && ! m_samples.empty() && m_raw.getSize() > 0; }
    int GetCaptureState() const { return m_captureState; }
    /** What the last sweep or store did, in the user's words; empty before anything ran. */
    const juce::String& GetStatusText() const { return m_statusText; }
    const std::vector<double>& GetSamples() const { return m_samples; }
    const juce::MemoryBlock& GetRawData() const { return m_raw; }
    int GetDestinationBank() const { return m_destBank; }
    int GetDestinationSlot() const { return m_destSlot; }
    /** The effect catalogue's last value of Global 37 is 2. */
    bool IsPlenixSelected() const;

    /** The 31-byte name field: trimmed, "unnamed" when empty, printable 7-bit characters,
        a Latin-1 letter as its plain letter (the message takes no byte above 0x7F), any
        other as '?', zero after its end. The files keep the whole name. */
    static void MakeNameField (const juce::String& name, uint8_t out[kNameBytes]);
    /** The destination number function 63 carries: the device's user bank index in the
        bank part on model 16 from firmware 17. */
    static int DestinationNumber (const DEVICE_INFO& info, int bank, int slot);
    /** The Global 127 value its display text names ("NONE" 0, "AUTO-TRIM" 1,
        "MINIMUM-PHASE" 2); -1 for any other text. */
    static int ProcessingValueOfText (const juce::String& text);

    void OnParamValue (const PARAM_VALUE& value) override;
    void OnParamAction25 (const PARAM_VALUE& value) override { OnParamValue (value); }
    void OnParamAction34 (int effectId, int line, int source) override;
    void OnGraphData (int effectId, int line, const float* points, int count) override;
    void OnCabName (const juce::String& name, int value) override;
    void OnOtherReply (SysExTransaction& transaction) override;

private:
    /** The picker's results. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** Each of the device manager's events between Start and Stop, in order. */
    void OnDeviceEvent (const DeviceEvent& event) override;
    void RequestCaptureData (int kind, int32_t ownerFlags = 0);
    void PollPass();
    void Fetch();
    void HandleCaptureReply (SysExTransaction& transaction);
    /** A kind 1 or 2 the device never answered: said so, and a capture state ended. */
    void CheckSweepRequest();
    /** The samples of a fetch came: says what the sweep it follows brought back. */
    void ReportSamples (bool complete);
    void ClosePicker();

    IrCaptureDevice* m_device = nullptr;
    Client* m_client = nullptr;
    EditorPicker* m_picker = nullptr;
    bool m_pickerShown = false;
    bool m_listening = false;
    std::set<int> m_offered;

    uint32_t m_lastPoll = 0;
    bool m_statusPending = false;
    uint32_t m_statusTime = 0;
    int m_statusReplies = 0;
    int m_previousStatus = 0;
    int m_deviceStatus = 0;
    int m_captureState = CAPTURE_IDLE;
    bool m_captured = false;

    /** Which sweep the status words are about: sent and not ended, or fetched and not yet read. */
    enum SWEEP { SWEEP_NONE, SWEEP_TEST, SWEEP_CAPTURE, SWEEP_HELD };
    int m_sweep = SWEEP_NONE;
    bool m_sweepAnswered = true;
    uint32_t m_sweepSent = 0;
    int m_fetchedSweep = SWEEP_NONE;
    juce::String m_sweepName;
    juce::String m_statusText;

    std::vector<double> m_samples;
    juce::MemoryBlock m_raw;
    int m_destBank = 0, m_destSlot = 0;
    juce::String m_lastName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IrCaptureSession)
};
