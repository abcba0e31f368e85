#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "editor/EditorServices.h"
#include "model/catalogue/EffectValueList.h"
#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class ControlUnitDevice;

/** The small panel under the control strip's amp names that names the model of every
    channel of the two amp blocks (58 "Amp 1", 59 "Amp 2"), read with its own block-data
    requests while it shows. The main content owns it, hidden; the strip's amp labels
    toggle it; a press elsewhere in the window or Escape hides it. Message thread. */
class AmpInfoPopup : public juce::Component, public VEXLResizableComponent, public Vort3ComponentComm
{
public:
    struct SERVICES
    {
        EditorServices editor;
        ControlUnitDevice* device = nullptr;
        VORT3_COMM_SERVICES comm;
    };

    explicit AmpInfoPopup (const SERVICES& services);
    ~AmpInfoPopup() override;

    /** Re-reads the device: whether it has Amp 2, its model byte, the amp names. */
    void RefreshDeviceInfo();
    /** The main window's tick. */
    void UpdateFromDevice();

    /** Channel 0-3 of amp 0 or 1, for tests and the showcase. */
    juce::String GetLabelText (int amp, int channel) const;
    juce::Label* GetChannelLabel (int amp, int channel) const { return m_labels[amp * 4 + channel].get(); }
    bool IsAmp2Available() const { return m_amp2Available; }

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void visibilityChanged() override;
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }
    void OnBlockData (int blockId, const BLOCK_DATA& data, const juce::MemoryBlock& raw) override;

private:
    void InitializeSkinComponents();
    void LayOutLabels();
    void RequestAmp (int blockId, REQUEST_TRACKER& request, uint32_t now);
    void StopListening();
    /** The catalogue's amp model names as it holds them now; null without them. */
    EffectValueListPtr CurrentAmpNames() const;

    SERVICES m_services;
    ControlUnitDevice* m_device = nullptr;
    bool m_amp2Available = true;
    EffectValueListPtr m_ampNames;
    REQUEST_TRACKER m_requests[2];
    uint32_t m_lastPoll = 0, m_shownAt = 0;
    juce::Colour m_background { 0x00000000 };
    juce::Colour m_textColour { 0xFF000000 };
    int m_xOffset1 = 0, m_xOffset2 = 0;
    std::unique_ptr<juce::Label> m_labels[8];
    juce::WeakReference<juce::Component> m_listened;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AmpInfoPopup)
};
