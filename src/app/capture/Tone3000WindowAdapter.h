#pragma once

#include "app/panels/Tone3000WindowSlot.h"
#include "t3b/Tone3000Window.h"

/** The browser's window as the side tools hold it, with the picker the NAM installer
    uses as the window's overlay. Owned by the side tools; message thread. */
class Tone3000WindowAdapter final : public Tone3000WindowSlot
{
public:
    Tone3000WindowAdapter (const juce::String& title, SkinManager* skin, Era3GlobalConfiguration* settings);

    juce::Component* GetComponent() override { return &m_window; }
    void PressCloseButton() override { m_window.closeButtonPressed(); }
    Tone3000View& GetView() override { return m_window.GetView(); }
    juce::Component* GetPicker() override { return m_window.GetContent(); }
    void Show (juce::Component& anchor) override { m_window.Show (&anchor); }
    void RereadAuditionGuidance() override { m_window.ReadAuditionGuidance(); }

    Tone3000Window& GetWindow() { return m_window; }

private:
    Tone3000Window m_window;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tone3000WindowAdapter)
};
