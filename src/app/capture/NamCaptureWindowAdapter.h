#pragma once

#include "app/panels/NamCaptureWindowSlot.h"
#include "capture/view/NamCaptureWindow.h"

/** The capture tool's window as the side tools hold it. Owned by the side tools;
    message thread. */
class NamCaptureWindowAdapter final : public NamCaptureWindowSlot
{
public:
    /** The installer's picker lies over the view as the window's overlay. */
    NamCaptureWindowAdapter (SkinManager* skin, Era3GlobalConfiguration* settings);

    juce::Component* GetComponent() override { return &m_window; }
    void PressCloseButton() override { m_window.closeButtonPressed(); }
    NamCaptureView& GetView() override { return m_window.GetView(); }
    juce::Component* GetPicker() override { return m_window.GetContent(); }
    void Show (juce::Component& anchor) override { m_window.Show (&anchor); }

    NamCaptureWindow& GetWindow() { return m_window; }

private:
    NamCaptureWindow m_window;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamCaptureWindowAdapter)
};
