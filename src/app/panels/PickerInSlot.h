/*
 * Forwards the slot's calls to one picker window that the main content and the block editor share.
 * A caller opens it with ShowPicker and a listener, waits for the window's change message, then
 * reads the outcome with GetResult. The button, title and colour calls go to that same window.
 */
#pragma once

#include "app/panels/PickerSlot.h"
#include "librarian/picker/PickerWindow.h"

/** The shared picker window in its slot over the main content; the block editor borrows
    the same window as its EditorPicker (GetWindow). Message thread. */
class PickerInSlot final : public PickerSlot
{
public:
    PickerInSlot (int width, int height, SkinManager* skin, GlobalConfiguration* settings, ImageDepot* images)
        : m_window (width, height, "PickerWindow", skin, settings, images) {}

    /* Both users act on the same object, so a mode or button set through the slot also holds for
       the block editor until it is changed. */
    PickerWindow& GetWindow() { return m_window; }

    juce::Component* GetComponent() override { return &m_window; }
    /* The window is its own broadcaster, so a listener added here must be removed before the slot
       is destroyed. */
    juce::ChangeBroadcaster* GetChangeBroadcaster() override { return &m_window; }
    void Close() override { m_window.ClosePicker(); }
    void ShowPicker (juce::ChangeListener* listener, const std::vector<SLC_ITEM>& items,
                     const std::vector<PICKER_BANK>& banks, int value, bool presetsMode,
                     const juce::String& searchText) override
    {
        m_window.ShowPicker (listener, items, banks, value, presetsMode, searchText);
    }
    /* firstItem is handed on by reference, so what the window writes there reaches the caller
       beside the returned code. */
    int GetResult (int& firstItem) override { return m_window.GetResult (firstItem); }
    bool IsPinned() override { return m_window.IsPinned(); }
    bool IsSortAlphaOn() override { return m_window.IsSortAlphaOn(); }
    bool IsPedlBankOn() override { return m_window.IsPedlBankOn(); }
    void SetEnabledAll (bool on) override { m_window.SetEnabledAll (on); }
    void ShowManageButton (bool on) override { m_window.ShowManageButton (on); }
    void ShowSaveCancelButtons (bool on) override { m_window.ShowSaveCancelButtons (on); }
    void ShowRefreshButton (bool on) override { m_window.ShowRefreshButton (on); }
    void ShowSortAlphaButton (bool show, bool on) override { m_window.ShowSortAlphaButton (show, on); }
    void ShowPedlBankButton (bool show, bool on) override { m_window.ShowPedlBankButton (show, on); }
    void SetTitle (bool show, const juce::String& text, juce::uint32 argb) override { m_window.SetTitle (show, text, argb); }
    void SetColorAssignMode (bool on, int kind) override { m_window.SetColorAssignMode (on, kind); }

private:
    PickerWindow m_window;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PickerInSlot)
};
