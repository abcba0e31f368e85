#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLCircle.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLLine.h"
#include "widgets/VEXLMeter.h"
#include "widgets/VortaneReadout.h"

#include <memory>

/** A level the device reports, as a bar meter in its slot with a readout, a name label,
    an indicator line and a marker line. The dB meter types show "%.1f dB" of the value;
    relative meters show the given text. Shows every value as given (no smoothing or
    hold). Owned by its page; message thread only. */
class Vort3MeterCtrl : public juce::Component,
                       public juce::ChangeListener,
                       public VEXLEffectParam_Impl,
                       public VEXLResizableComponent
{
public:
    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        VortaneReadout::PROPERTIES readout;
        VEXLCircle::PROPERTIES slot;
        VEXLMeter::PROPERTIES meter;
        VEXLLabelComponent::PROPERTIES label;
        VEXLLine::PROPERTIES lineIndicator;
    };

    Vort3MeterCtrl();
    ~Vort3MeterCtrl() override;

    /** Resets the record, then reads "bounds" and the "readout", "slotMeter", "meter",
        "label" and "lineIndicator" Widget children. Always 0. */
    static int ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    /** Every child is made, from a default record where the style has none. */
    static std::unique_ptr<Vort3MeterCtrl> CreateFromProperties (const PROPERTIES& properties);

    void SetReadout (const VortaneReadout::PROPERTIES& properties);
    void SetMeter (const VEXLMeter::PROPERTIES& meter, const VEXLCircle::PROPERTIES& slot);
    void SetLabel (const VEXLLabelComponent::PROPERTIES& properties);
    void SetLineIndicator (const VEXLLine::PROPERTIES& properties);

    /** dB meters take a linear value and show its dB; relative meters a level 0..1 and the text. */
    void SetValue (const juce::String& text, float value);
    void SetValueDb (float value);
    void SetLevelAndText (const juce::String& text, float level);
    /** The bar restarts at the bottom of the new range; the readout keeps its text. */
    void SetDbRange (float minimumDb, float maximumDb);
    void SetMarkerStyle (bool shown, juce::uint32 colour);
    void SetMarker (float level);
    /** The factor (0..1) replaces the alpha of the on colours, and with `all` the off ones. */
    void SetContrast (bool all, float factor);

    VortaneReadout* GetReadout() const { return m_readout.get(); }
    VEXLMeter* GetMeter() const { return m_meter.get(); }
    VEXLLabelComponent* GetLabel() const { return m_label.get(); }
    VEXLLine* GetLineIndicator() const { return m_line.get(); }
    const VEXLMeter::PROPERTIES& GetMeterSettings() const { return m_meterSettings; }
    /** The marker line's rectangle now; empty while it is not drawn. */
    juce::Rectangle<int> GetMarkerLine() const;

    void paint (juce::Graphics& g) override;
    void focusGained (FocusChangeType cause) override;
    void resized() override {}
    void ShowDeviceValue (const PARAM_VALUE& value) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void NameChanged() override;
    void Rescale (bool applyTransform) override;

private:
    float m_minDb = 0.0f, m_maxDb = 0.0f;
    VEXLCircle::PROPERTIES m_slot;
    VEXLMeter::PROPERTIES m_meterSettings;
    bool m_markerShown = false;
    juce::uint32 m_markerColour = 0xffff0000;
    float m_markerLevel = 0.0f;
    std::unique_ptr<VortaneReadout> m_readout;
    std::unique_ptr<VEXLMeter> m_meter;
    std::unique_ptr<VEXLLabelComponent> m_label;
    std::unique_ptr<VEXLLine> m_line;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3MeterCtrl)
};
