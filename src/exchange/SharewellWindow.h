#pragma once

#include "editor/block/EditorToolWindow.h"
#include "exchange/Vort3SharewellDlg.h"

struct DEVICE_CAPS;
struct DEVICE_INFO;

/** The exchange's top-level window: made hidden once at start-up around its dialog,
    shown by Tools > Sharewell, fixed at the dialog's size, its place kept in
    SHAREWELL_WINDOW_STATE; a lost connection saves that place, resets the search and
    hides it. Owned by the main content's slot; message thread only. */
class SharewellWindow : public EditorToolWindow
{
public:
    SharewellWindow (SkinManager* skin, GlobalConfiguration* settings, SharewellDevice* device,
                     Era3ControlManager* controls, std::unique_ptr<EditorPicker> picker = nullptr);
    ~SharewellWindow() override;

    void ShowWindow (const DEVICE_INFO& info, const DEVICE_CAPS& caps, int presetNumberBase,
                     const juce::Array<int>* modelBytes);
    void OnConnectionChanged (bool connected);
    void closeButtonPressed() override;

    Vort3SharewellDlg& GetDialog() { return m_dialog; }

private:
    static constexpr int kDefaultWidth = 1024, kDefaultHeight = 646;

    GlobalConfiguration* m_settings;
    Vort3SharewellDlg m_dialog;
    juce::ComponentBoundsConstrainer m_constrainer;
    bool m_wasConnected = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellWindow)
};
