/*
 * Turns clicks, typed text and menu results on the control strip into device calls or into command
 * ids that the view carries out. The entry builders and the Choose methods work in pairs: the id
 * put into an entry comes back as the result, and 0 means nothing was chosen. Recent presets and
 * snapshots carry a command and a value in one result, which is split before acting. A scene
 * choice also stores the scene and its time, from which SceneToLight picks the lit button.
 */
#include "editor/block/flows/StripClicks.h"

#include "core/PackShorts.h"
#include "device/family/BlockIds.h"
#include "device/manager/Vort3ComponentComm.h"
#include "editor/block/ControlUnitDevice.h"
#include "editor/block/flows/StripStatus.h"
#include "model/settings/GlobalConfiguration.h"
#include "model/settings/SnapshotList.h"

namespace
{
MENU_ENTRY Item (int id, const juce::String& text) { return { id, text, true, false }; }
// Its id 0 is the value the Choose methods take as no choice.
MENU_ENTRY Separator() { return { 0, {}, true, true }; }
} // namespace

int StripClicks::Offset() const
{
    return m_settings != nullptr ? m_settings->m_presetNumberOffset : 0;
}

void StripClicks::OpenPanel (int command)
{
    m_view.Invoke (command);
    // The click lit the button itself; it stays lit only while its panel shows (a command
    // that opens nothing, or a window closed since, leaves it dark).
    m_view.ShowPanels();
}

void StripClicks::StepScene (int step)
{
    if (! m_status.IsValid() || m_device == nullptr)
        return;
    const int scene = m_status.SceneWord();
    // Only the sign of the step counts: forward from 7 gives 0, back from 0 gives 7.
    if (step > 0)
        m_device->ChangeScene (scene >= 7 ? 0 : scene + 1);
    else
        m_device->ChangeScene (scene <= 0 ? 7 : scene - 1);
}

void StripClicks::ChooseScene (int scene)
{
    // The clicked button lit itself; the one of the old scene goes out with it, not with
    // the device's next status half a second later.
    m_sceneAsked = scene;
    // Starts the 2000 ms after which SceneToLight gives up on the asked scene. Both fields must be
    // set before ShowAskedScene, which has the buttons lit from them.
    m_sceneAskedAt = Clock::Get().Now();
    m_view.ShowAskedScene();
    // Scenes 0 to 7 map to commands 1109 to 1116.
    m_view.Invoke (1109 + scene);
}

void StripClicks::TypePresetNumber (const juce::String& text)
{
    // Typed numbers include the offset: with offset 1, "5" selects preset 4. Text without a
    // leading number reads as 0 and ends at preset 0.
    const int preset = juce::jmax (0, text.getIntValue() - Offset());
    if (m_device != nullptr)
        m_device->ChangePreset (preset, true);
}

void StripClicks::TypePresetName (const juce::String& text)
{
    if (m_device != nullptr)
        m_device->SetPresetName (text);
}

void StripClicks::TypeSceneNumber (const juce::String& text)
{
    int scene = 0;
    // Without a device a valid number also falls through to the else branch, so the typed text
    // does not stay on show.
    if (ParseSceneNumber (text, scene) && m_device != nullptr)
        m_device->ChangeScene (scene);
    else
        m_view.UpdateTexts();
}

void StripClicks::TypeSceneName (const juce::String& text)
{
    // Names the scene of the last status read, not one that ChooseScene has just asked for.
    if (m_device != nullptr)
        m_device->SetSceneName (m_status.SceneWord(), text);
}

void StripClicks::TypeTempo (const juce::String& text)
{
    // Goes through the comm object, so it needs no device pointer.
    m_comm.SetParamValue (MakeParamSet (StripStatus::kControllersBlock, 32, 9, (float) text.getIntValue()), false,
                          nullptr);
}

void StripClicks::TapTempo (uint32_t nowMs)
{
    const int bpm = m_tapTempo.Tap ((double) nowMs);
    if (bpm > 0 && m_device != nullptr)
        m_device->SetTempo (bpm);
}

bool StripClicks::OpensRecentPresets (bool ctrlDown)
{
    if (! ctrlDown)
    {
        m_view.Invoke (1117);
        return false;
    }
    // Without a device there are no recent presets to list, so no menu is announced.
    return m_device != nullptr;
}

juce::Array<MENU_ENTRY> StripClicks::RecentPresetEntries() const
{
    return m_device != nullptr ? m_device->GetRecentPresetEntries() : juce::Array<MENU_ENTRY>();
}

void StripClicks::ChooseRecentPreset (int result)
{
    if (result == 0 || m_device == nullptr)
        return;
    int16_t command = 0, argument = 0;
    UnpackShorts (result, command, argument);
    if (command == 2545)
        m_device->ChangePreset ((uint16_t) argument, true);
    else if (command == 2546)
        m_device->ClearRecentPresets();
}

juce::Array<MENU_ENTRY> StripClicks::CopySceneEntries()
{
    juce::Array<MENU_ENTRY> entries;
    // Ids 2480 to 2487 stand for scenes 1 to 8; 2488 and 2489 follow directly, so the range cannot
    // grow.
    for (int i = 0; i < 8; ++i)
        entries.add (Item (2480 + i, "Copy current scene to Scene " + juce::String (i + 1)));
    entries.add (Separator());
    entries.add (Item (2488, "Copy current scene to ALL"));
    entries.add (Item (2489, "Copy current scene to END"));
    return entries;
}

juce::Array<MENU_ENTRY> StripClicks::SwapSceneEntries()
{
    juce::Array<MENU_ENTRY> entries;
    for (int i = 0; i < 8; ++i)
        entries.add (Item (1603 + i, "Swap current scene with Scene " + juce::String (i + 1)));
    return entries;
}

juce::Array<MENU_ENTRY> StripClicks::SaveEntries()
{
    return { Item (1119, "Save to New Preset Number..."), Item (1102, "Save All Blocks to Library") };
}

juce::Array<MENU_ENTRY> StripClicks::SnapshotEntries (const SnapshotList* snapshots)
{
    juce::Array<MENU_ENTRY> entries { Item (1900, "Show Folder"), Separator(), Item (1901, "Clear Snapshot List") };
    if (snapshots != nullptr)
        entries.addArray (snapshots->GetMenuEntries (2003, true));
    return entries;
}

void StripClicks::ChooseSnapshotItem (int result)
{
    if (result == 0)
        return;
    int16_t command = 0, index = 0;
    UnpackShorts (result, command, index);
    // The snapshot entries are numbered under 2003 with their list index. The other entries are
    // plain commands, so the whole result is passed on.
    if (command == 2003)
        m_view.LoadSnapshot (index);
    else
        m_view.Invoke (result);
}

void StripClicks::ChooseCommand (int result)
{
    if (result != 0)
        m_view.Invoke (result);
}
