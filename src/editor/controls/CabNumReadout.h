#pragma once

#include "editor/controls/Vort3ReadoutCtrl.h"

#include <memory>

class SkinManager;

/** The number of the cab chosen in a cab slot: a "#" label beside a readout of at most
    four digits that shows the device value plus an offset (1), so device value 0 reads
    as cab 1. Unlike the readout control it takes no device values itself (the owner
    sets the shown number with SetText), keeps its skin's label text, steps even when
    not editable and answers a right click instead of label clicks. Owned by its page;
    message thread only. */
class CabNumReadout : public Vort3ReadoutCtrl
{
public:
    using PROPERTIES = Vort3ReadoutCtrl::PROPERTIES;

    static constexpr int kMaxDigits = 4;

    CabNumReadout() = default;
    ~CabNumReadout() override = default;

    /** As the readout control's; always 0. */
    static int ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    static std::unique_ptr<CabNumReadout> CreateFromProperties (const PROPERTIES& properties);

    /** The readout, above its siblings, taking at most four digits. */
    void SetReadout (const VortaneReadout::PROPERTIES& properties);
    /** The shown number as text (device value + offset); nothing without a readout. */
    void SetText (const juce::String& text);
    void SetNumberOffset (int offset) { m_numberOffset = offset; }

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    bool keyPressed (const juce::KeyPress& key) override;

    /** The typed number minus the offset; never below 0 (such a number is not passed
        on, see changeListenerCallback). */
    uint16_t GetParamValue() override;
    float GetValueAsFloat() override;
    void ShowDeviceValue (const PARAM_VALUE&) override {}
    void GetDisplayText (juce::String& out) override { out = {}; }
    void CancelTextEdit() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void NameChanged() override {} // the label keeps its skin text

private:
    int TypedNumber() const;

    int m_numberOffset = 1;
    juce::String m_shownText; // what the owner last set, put back when a typed number is refused

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CabNumReadout)
};
