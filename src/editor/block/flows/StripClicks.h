#pragma once

#include "core/Clock.h"
#include "core/MenuEntry.h"
#include "editor/block/ControlUnitTexts.h"

class ControlUnitDevice;
class GlobalConfiguration;
class SnapshotList;
class StripStatus;
class Vort3ComponentComm;

/** What the control strip's clicks and menus need done outside it. */
class StripClickView
{
public:
    virtual ~StripClickView() = default;
    /** Performs a menu command, as if chosen from a menu. */
    virtual void Invoke (int commandId) = 0;
    virtual void LoadSnapshot (int index) = 0;
    /** The texts show the device's status again, over what was typed. */
    virtual void UpdateTexts() = 0;
    /** The scene buttons light the scene asked, at once. */
    virtual void ShowAskedScene() = 0;
    /** The panel buttons light the panels that show now. */
    virtual void ShowPanels() = 0;
};

/** What the control strip's clicks, typed entries and menu choices send: scene steps and
    choices (the scene asked stays lit until the device's status reaches it), preset and
    scene numbers and names, the tempo typed or tapped, and the items of its menus. Owned
    by the strip; message thread. */
class StripClicks
{
public:
    /** `device` and `settings` may be null: what needs them is skipped. */
    StripClicks (StripClickView& view, ControlUnitDevice* device, const StripStatus& status, Vort3ComponentComm& comm,
                 const GlobalConfiguration* settings)
        : m_view (view), m_device (device), m_status (status), m_comm (comm), m_settings (settings)
    {
    }

    /** A panel button's command; the button lights again by what shows after it. */
    void OpenPanel (int command);
    /** The next or previous scene, wrapping around; nothing without a valid status. */
    void StepScene (int step);
    /** A scene button was clicked: it alone is lit from now on, and the device is asked. */
    void ChooseScene (int scene);
    /** The scene the buttons light: the one asked until the status reaches it, the status
        goes or a while has passed (a device that refuses it still shows its own). */
    int SceneToLight (int statusScene, bool statusValid)
    {
        constexpr uint32_t kSceneAnswerMs = 2000;
        if (m_sceneAsked < 0)
            return statusScene;
        if (statusScene == m_sceneAsked || ! statusValid || Clock::ElapsedSince (m_sceneAskedAt) > kSceneAnswerMs)
        {
            m_sceneAsked = -1;
            return statusScene;
        }
        return m_sceneAsked;
    }

    /** The typed entries, as their readouts committed them. */
    void TypePresetNumber (const juce::String& text);
    void TypePresetName (const juce::String& text);
    /** A text that is no scene number shows the device's texts again. */
    void TypeSceneNumber (const juce::String& text);
    void TypeSceneName (const juce::String& text);
    void TypeTempo (const juce::String& text);
    void TapTempo (uint32_t nowMs);

    /** Without Ctrl the preset picker opens the preset browser; true when the recent
        presets' menu is to show instead. */
    bool OpensRecentPresets (bool ctrlDown);
    juce::Array<MENU_ENTRY> RecentPresetEntries() const;
    void ChooseRecentPreset (int result);

    static juce::Array<MENU_ENTRY> CopySceneEntries();
    static juce::Array<MENU_ENTRY> SwapSceneEntries();
    static juce::Array<MENU_ENTRY> SaveEntries();
    /** The folder and list commands, then the snapshots as commands 2003 with their index. */
    static juce::Array<MENU_ENTRY> SnapshotEntries (const SnapshotList* snapshots);
    void ChooseSnapshotItem (int result);
    /** A chosen item of a menu whose ids are commands; nothing for none (0). */
    void ChooseCommand (int result);

private:
    int Offset() const;

    StripClickView& m_view;
    ControlUnitDevice* const m_device;
    const StripStatus& m_status;
    Vort3ComponentComm& m_comm;
    const GlobalConfiguration* const m_settings;
    StripTapTempo m_tapTempo;
    // The scene button clicked last, lit until the device's status reaches its scene (or
    // a while has passed); -1 when none waits. The status comes with the next poll.
    int m_sceneAsked = -1;
    uint32_t m_sceneAskedAt = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StripClicks)
};
