#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VortaneReadout.h"

#include <memory>

class SkinManager;

/** A value readout with a name label, for names, version texts and short typed entries
    of a block page. It paints nothing itself: it turns keys, label clicks, focus and the
    wheel into change codes and passes the readout's own clicks and typed texts on. Owned
    by its page; message thread only. */
class Vort3ReadoutCtrl : public juce::Component,
                         public juce::ChangeListener,
                         public VEXLEffectParam_Impl,
                         public VEXLResizableComponent
{
public:
    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        VortaneReadout::PROPERTIES readout;   // bounds relative to the control
        VEXLLabelComponent::PROPERTIES label; // bounds relative to the control
    };

    Vort3ReadoutCtrl();
    ~Vort3ReadoutCtrl() override;

    /** Resets the record, then reads "bounds" and the "readout" and "label" children. */
    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    static std::unique_ptr<Vort3ReadoutCtrl> CreateFromProperties (const PROPERTIES& properties);

    void SetReadout (const VortaneReadout::PROPERTIES& properties);
    void SetLabel (const VEXLLabelComponent::PROPERTIES& properties);
    VortaneReadout* GetReadout() const { return m_readout.get(); }
    VEXLLabelComponent* GetLabel() const { return m_label.get(); }
    bool IsEditable() const;

    void mouseDown (const juce::MouseEvent& event) override;
    /** With click-to-edit off (the perform view), a click on the value that did not drag
        opens its editor: a drag carries the control away instead. */
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;

    void ShowDeviceValue (const PARAM_VALUE& value) override;
    void GetDisplayText (juce::String& out) override;
    float GetValueAsFloat() override;
    void CancelTextEdit() override;
    bool IsTextEditing() override;
    void ClickToEditChanged (bool enabled) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void NameChanged() override;
    void Rescale (bool applyTransform) override;

private:
    std::unique_ptr<VortaneReadout> m_readout;
    std::unique_ptr<VEXLLabelComponent> m_label;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3ReadoutCtrl)
};
