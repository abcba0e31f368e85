#pragma once

#include "app/panels/ControlUnitSlot.h"
#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The control strip's slot until the strip lands: the connection state, the ports and
    what the device says it is, over the whole content. Never takes a click. */
class ConnectionStatusStrip final : public ControlUnitSlot, public juce::Component, public VEXLResizableComponent
{
public:
    static constexpr int kDesignWidth = 1280;
    static constexpr int kDesignHeight = 932;

    ConnectionStatusStrip();

    /** Lines under the state: ports, model, firmware, name. */
    void SetDetails (const juce::StringArray& lines);
    const juce::StringArray& GetDetails() const { return m_details; }
    bool IsConnected() const { return m_connected; }

    juce::Component* GetComponent() override { return this; }
    void SetConnected (bool connected) override;
    void UpdateFromDevice (bool) override {}
    void ProcessReplies() override {}
    void EditPresetName() override {}
    void EditPresetNumber() override {}
    void EditSceneName() override {}
    void EditSceneNumber() override {}
    void CancelEditing() override {}
    bool IsPresetNameBeingEdited() override { return false; }

    void paint (juce::Graphics& g) override;
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }

private:
    bool m_connected = false;
    juce::StringArray m_details;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConnectionStatusStrip)
};
