#pragma once

#include "tools/preferences/PreferencesCategory.h"
#include "tools/preferences/PreferencesServices.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <memory>
#include <vector>

class VEXLLabelComponent;
class VEXLPaintedButton;

/** The Refresh page: three buttons that have the device manager read the preset names,
    the cab names or the block definitions again, each confirmed by a short bubble beside
    its button when the device manager reports the end. Owned by the preferences dialog;
    message thread only. */
class PrefsCacheContent : public PreferencesCategory, public juce::ChangeListener, private DeviceEvents::Listener
{
public:
    enum Refresh
    {
        kPresetNames,
        kCabNames,
        kBlockDefinitions,
        kNumRefreshes
    };

    /** How the confirmation bubble looks: the skin's typeface, the rest fixed. */
    struct BUBBLE_STYLE
    {
        juce::Font font;
        float fontHeight = 12.0f;
        juce::Colour text { 0xff000000 }, background { 0xffffffff };
        int displayMs = 2000;
    };

    PrefsCacheContent (const juce::String& categoryName, PreferencesDialog* dialog);
    ~PrefsCacheContent() override;

    void UpdateControls() override;
    void EnableControls (bool enable) override;
    /** Enabled exactly while both ports are open. */
    void EnableRefreshButtons();
    void ShowBubble (juce::Component* button, const juce::String& text);
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    VEXLPaintedButton* GetButton (Refresh r) const { return m_buttons[r].get(); }
    VEXLLabelComponent* GetNotes (Refresh r) const { return m_notes[r].get(); }
    juce::BubbleMessageComponent& GetBubble() { return m_bubble; }
    const BUBBLE_STYLE& GetBubbleStyle() const { return m_bubbleStyle; }
    /** The text of the bubble shown last and where. */
    const juce::String& GetLastBubbleText() const { return m_lastBubbleText; }
    juce::Component* GetLastBubbleTarget() const { return m_lastBubbleTarget; }

private:
    void InitializeSkinComponents();
    void OnDeviceEvent (const DeviceEvent& event) override;
    void StartRefresh (Refresh r);

    BUBBLE_STYLE m_bubbleStyle;
    juce::BubbleMessageComponent m_bubble { 150 };
    juce::String m_lastBubbleText;
    juce::Component* m_lastBubbleTarget = nullptr;
    std::vector<std::unique_ptr<VEXLLabelComponent>> m_labels;
    std::unique_ptr<VEXLLabelComponent> m_notes[kNumRefreshes];
    std::unique_ptr<VEXLPaintedButton> m_buttons[kNumRefreshes];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PrefsCacheContent)
};
