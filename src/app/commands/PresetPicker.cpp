/*
 * Runs the shared picker as a small state machine kept in m_mode, an integer the bank import also
 * writes. Open sets the mode and ShowPresetPicker either shows the list or requests missing names
 * and waits to be called again. A choice returns through OnPickerResult, where the mode decides
 * whether it changes the preset, saves over one or imports a bank dump. Close returns the mode to
 * MODE_NONE.
 */
#include "app/commands/PresetPicker.h"

#include "app/commands/PresetFileOpener.h"
#include "app/panels/PickerSlot.h"
#include "core/Dialogs.h"
#include "device/link/SysExUtils.h"
#include "model/settings/Era3GlobalConfiguration.h"

#include <cstring>

namespace
{
constexpr int kReplaceTitleText = 4;
constexpr int kReplaceText = 5;
constexpr int kYesText = 6;
constexpr int kNoText = 7;
constexpr int kManagePresets = 1302;
const juce::String kEmptySlot ("<EMPTY>");

// Keeps the replace question readable when a name is blank or only spaces.
juce::String NameOrUnnamed (const juce::String& name)
{
    const auto trimmed = name.trim();
    return trimmed.isEmpty() ? juce::String ("[unnamed]") : trimmed;
}
} // namespace

PickerSlot* PresetPicker::GetPicker() const
{
    return m_context.panels->GetPicker();
}

// The mode is reset even when there is no picker, so no later result is taken for an old list's.
void PresetPicker::Close()
{
    if (auto* picker = GetPicker())
        picker->Close();
    m_mode = MODE_NONE;
}

void PresetPicker::SetEnabled (bool on)
{
    if (auto* picker = GetPicker())
        picker->SetEnabledAll (on);
}

void PresetPicker::Open (int mode)
{
    m_mode = mode;
    ShowPresetPicker();
}

// The id is the zero-based preset index, while base only shifts the printed number: with 128 names
// and base 1, index 4 shows 005. A currentPreset of -1 matches no row.
std::vector<SLC_ITEM> PresetPicker::MakeItems (const juce::StringArray& names, int base, int currentPreset,
                                               bool currentEdited)
{
    std::vector<SLC_ITEM> items;
    const int digits = juce::String (names.size()).length();
    for (int i = 0; i < names.size(); ++i)
    {
        SLC_ITEM item;
        item.id = i;
        item.number = "  " + juce::String (base + i).paddedLeft ('0', digits) + "  ";
        item.name = names[i].trim();
        // Tested before the empty-slot case, so an edited current preset is red even if its stored
        // name is the empty marker.
        if (i == currentPreset && currentEdited)
        {
            item.hasNameColour = item.hasNumberColour = item.numberMarker = true;
            item.nameColour = item.numberColour = item.numberMarkerColour = juce::Colour (0xFFFF0000);
        }
        else if (item.name == kEmptySlot)
        {
            item.hasNameColour = item.hasNumberColour = true;
            item.nameColour = item.numberColour = juce::Colour (0xFF666666);
        }
        items.push_back (std::move (item));
    }
    return items;
}

void PresetPicker::ShowPresetPicker()
{
    auto* device = m_context.device;
    if (device == nullptr)
        return;
    auto& panels = *m_context.panels;
    if (panels.IsDialogVisible())
        panels.CloseDialogs();

    PRESET_STATUS status;
    const bool statusValid = device->GetPresetStatus (status);
    juce::StringArray names;
    device->GetPresetNames (names);
    // Incrementing turns a mode into its waiting twin (1 to 2, 3 to 4), so the enum order matters.
    // A waiting mode fails this test, which prevents an endless refresh when the count still
    // differs.
    if (names.size() != device->GetPresetCount() && (m_mode == MODE_PRESETS || m_mode == MODE_SAVE_COPY))
    {
        // The list opens at the end of the refresh; a second pass shows what there is.
        ++m_mode;
        device->RefreshPresetNames();
        return;
    }
    // Back to the plain mode, since OnPickerResult acts on MODE_PRESETS and MODE_SAVE_COPY but not
    // on their waiting twins.
    if (m_mode == MODE_PRESETS_WAITING || m_mode == MODE_SAVE_COPY_WAITING)
        --m_mode;

    auto* picker = GetPicker();
    if (picker == nullptr)
        return;
    auto* settings = dynamic_cast<Era3GlobalConfiguration*> (m_context.settings);
    const int base = m_context.settings != nullptr ? m_context.settings->m_presetNumberOffset : 0;
    // An unreadable status gives -1, so no row is marked; jmax below turns it into 0 for the
    // picker, which never gets a negative index.
    const int current = statusValid ? status.preset : -1;
    picker->ShowPicker (&m_listener, MakeItems (names, base, current, statusValid && status.edited != 0), {},
                        juce::jmax (current, 0), true, {});
    const bool saving = m_mode == MODE_SAVE_COPY;
    picker->ShowManageButton (! saving);
    picker->ShowSaveCancelButtons (saving);
    picker->ShowSortAlphaButton (true, settings != nullptr && settings->m_presetPickerSort);
    picker->ShowPedlBankButton (true, settings != nullptr && settings->m_presetPickerPedlBanks);
    picker->SetColorAssignMode (true, 0);
}

// The number is printed with at least three digits: base 1 and preset 4 give 005. The callback, if
// set, hears either answer, and on Yes only after SavePreset was called.
void PresetPicker::ConfirmSaveTo (int preset, std::function<void (bool)> answered)
{
    auto* device = m_context.device;
    if (device == nullptr)
        return;
    PRESET_STATUS status;
    juce::String current;
    if (device->GetPresetStatus (status))
        current = Latin1OfField (status.name, sizeof (status.name));
    const int base = m_context.settings != nullptr ? m_context.settings->m_presetNumberOffset : 0;
    const auto text = m_context.Text (kReplaceText)
                          .replace ("<number>", juce::String::formatted ("%0.3d", base + preset))
                          .replace ("<name2>", NameOrUnnamed (current))
                          .replace ("<name>", NameOrUnnamed (device->GetPresetName (preset)));
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, m_context.Text (kReplaceTitleText), text,
                             m_context.Text (kYesText), m_context.Text (kNoText),
                             [device, preset, answered = std::move (answered)] (bool yes) {
                                 if (yes)
                                     device->SavePreset (preset);
                                 if (answered)
                                     answered (yes);
                             });
}

void PresetPicker::OnPickerResult()
{
    auto* picker = GetPicker();
    if (picker == nullptr)
        return;
    // Stored before the result is handled, so the next preset list opens with the same two button
    // states.
    if (auto* settings = dynamic_cast<Era3GlobalConfiguration*> (m_context.settings))
    {
        settings->m_presetPickerSort = picker->IsSortAlphaOn();
        settings->m_presetPickerPedlBanks = picker->IsPedlBankOn();
    }
    int first = 0;
    switch (picker->GetResult (first))
    {
        case 1:
            Close();
            m_opener.ForgetBank();
            break;
        case 2:
            // The picker closes only on Yes; after No it stays open for another slot.
            if (m_mode == MODE_SAVE_COPY)
                ConfirmSaveTo (first, [this] (bool yes) {
                    if (yes)
                        Close();
                });
            else if (m_mode == MODE_PRESETS)
            {
                if (m_context.device != nullptr)
                    m_context.device->ChangePreset (first);
                if (! picker->IsPinned())
                    Close();
            }
            else if (m_mode == MODE_BANK_IMPORT)
            {
                // The import must come before ForgetBank, which empties the list the index refers
                // to. While pinned, both picker and bank remain.
                m_opener.ImportBankDump (first);
                if (! picker->IsPinned())
                {
                    Close();
                    m_opener.ForgetBank();
                }
            }
            break;
        case 3:
            if (m_context.device != nullptr)
                m_context.device->RefreshPresetNames();
            break;
        case 4:
            // Closing first means the manage command starts with the mode already at MODE_NONE.
            Close();
            if (m_perform)
                m_perform (kManagePresets);
            break;
        default: break;
    }
}
