#pragma once

#include "skin/VEXLResizableComponent.h"
#include "widgets/DeviceEnumeratorThread.h"
#include "widgets/FoundDevice.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class MidiProcessing;
class SkinManager;
class VEXLLabelComponent;
class VEXLPaintedButton;
class VEXLProgressBar;

/** The device list: a skinned dialog over the editor that scans the MIDI ports for
    units, lists each pair on which one answers and lets the user choose the pair the
    editor talks to. Its owner listens to its change broadcasts and reads GetResult:
    1 open (leave the ports alone), 2 a unit was chosen (GetSelectedPorts), 3 dismissed.
    A result of 2 or 3 is given only once the probe thread has ended, so the ports are
    the owner's again when it hears it. The main content owns it, hidden; message
    thread only. */
class DeviceEnumerator : public juce::Component,
                         public juce::Timer,
                         public juce::ChangeBroadcaster,
                         public juce::ChangeListener,
                         public VEXLResizableComponent
{
public:
    enum RESULT : int32_t
    {
        RESULT_NEVER_OPENED = 0,
        RESULT_OPEN = 1,
        RESULT_CHOSEN = 2,
        RESULT_DISMISSED = 3
    };

    static constexpr int kTimerMs = 100;
    static constexpr juce::uint32 kSelectedRowColour = 0xffadd8e6;
    static constexpr float kListFontHeight = 18.0f;

    /** Builds everything from the skin's "DeviceEnumerator" section, hidden. Without a
        transport the process-wide one is used. */
    explicit DeviceEnumerator (const SkinManager* skin, MidiProcessing* transport = nullptr);
    ~DeviceEnumerator() override;

    /** Closes the transport's ports, shows the dialog, reports state 1 and scans for
        ports whose names hold the given texts. */
    void Open (const juce::String& inputName, const juce::String& outputName);
    /** Hides the dialog and reports 3 when cancelled, else 2. */
    void Dismiss (bool cancelled);
    int GetResult() const;
    void GetSelectedPorts (juce::String& inputName, int& inputIndex, juce::String& outputName, int& outputIndex) const;
    /** Sets the state and tells the listeners at once. */
    void SetResult (int state);
    void SetPingVisible (bool visible);

    /** A scan or ping is running, or the dialog has yet to take its end. */
    bool IsProbing() const;
    const std::vector<FOUND_DEVICE>& GetRows() const { return m_rows; }
    juce::ListBox& GetList() { return m_list; }
    VEXLPaintedButton* GetConnectButton() const { return m_connect.get(); }
    VEXLPaintedButton* GetCancelButton() const { return m_cancel.get(); }
    VEXLPaintedButton* GetScanButton() const { return m_scan.get(); }
    VEXLPaintedButton* GetPingButton() const { return m_ping.get(); }
    VEXLProgressBar* GetProgressBar() const { return m_progress.get(); }
    juce::Rectangle<int> GetDialogBounds() const { return m_dialogBounds; }
    juce::Rectangle<int> GetBodyBounds() const { return m_bodyBounds; }
    int GetTitleBarHeight() const { return m_titleBarHeight; }
    int GetMinimumContentWidth() const { return m_minimumContentWidth; }
    const juce::Font& GetListFont() const { return m_listFont; }

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void Rescale (bool applyTransform) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;

protected:
    /** A new probe thread, not started. */
    virtual std::unique_ptr<DeviceEnumeratorThread> CreateThread();
    MidiProcessing* GetTransport() const;
    /** The transport given to the constructor (null: the process-wide one). */
    MidiProcessing* GetGivenTransport() const { return m_transport; }

private:
    class DeviceLBModel final : public juce::ListBoxModel
    {
    public:
        explicit DeviceLBModel (DeviceEnumerator& owner) : m_owner (owner) {}
        int getNumRows() override { return (int) m_owner.m_rows.size(); }
        void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool selected) override;
        void listBoxItemDoubleClicked (int row, const juce::MouseEvent& event) override;
        void returnKeyPressed (int lastRowSelected) override;

    private:
        DeviceEnumerator& m_owner;
    };

    void ReadSkin (const SkinManager* skin);
    void Place (juce::Component& child, juce::Rectangle<int> relative);
    void PressCancel();
    void PressConnect();
    void PressScan();
    void PressPing();
    /** Hides the dialog and reports the state now, or once the probe thread ended. */
    void Finish (int state);
    void FinishScan();
    void ResetProgress();

    MidiProcessing* const m_transport;
    juce::Colour m_backgroundColour { 0xff000000 };
    juce::Colour m_dialogColour { 0xff808080 };
    juce::Colour m_titleBarColour;
    juce::Rectangle<int> m_backgroundBounds, m_dialogBounds, m_bodyBounds;
    float m_cornerRadius = 6.0f;
    int m_titleBarHeight = 0;

    juce::CriticalSection m_stateLock;
    int m_state = RESULT_NEVER_OPENED;
    FOUND_DEVICE m_searchPorts;
    FOUND_DEVICE m_chosen;

    std::vector<FOUND_DEVICE> m_rows;
    juce::Font m_listFont;
    DeviceLBModel m_model { *this };
    bool m_showPing = true;
    int m_minimumContentWidth = 10;

    // Set while the dialog is hidden but its probe has not ended yet.
    int m_pendingResult = RESULT_NEVER_OPENED;
    bool m_scanWhenEnded = false;

    std::unique_ptr<DeviceEnumeratorThread> m_thread;
    std::unique_ptr<VEXLLabelComponent> m_title, m_description;
    juce::ListBox m_list { "devices", &m_model };
    std::unique_ptr<VEXLPaintedButton> m_connect, m_cancel, m_scan, m_ping;
    std::unique_ptr<VEXLProgressBar> m_progress;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceEnumerator)
};
