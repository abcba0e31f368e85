#pragma once

#include "app/commands/CommandContext.h"
#include "widgets/SlcItem.h"

#include <functional>
#include <vector>

class PresetFileOpener;
class PickerSlot;

namespace juce
{
class ChangeListener;
}

/** The command target's use of the shared picker: the device's preset list ("Show
    Preset List", "Save a Copy...") once every name is known, the bank import's list,
    and what the user's choice in either does. Owned by the command target; message
    thread. */
class PresetPicker
{
public:
    enum MODE
    {
        MODE_NONE = 0,
        MODE_PRESETS = 1,
        MODE_PRESETS_WAITING = 2,
        MODE_SAVE_COPY = 3,
        MODE_SAVE_COPY_WAITING = 4,
        MODE_BANK_IMPORT = 5
    };

    /** mode: the target's picker mode, shared with the bank import; perform runs a
        command as from a menu (the picker's Manage button). */
    PresetPicker (const COMMAND_CONTEXT& context, juce::ChangeListener& listener, PresetFileOpener& opener, int& mode,
                  std::function<void (int)> perform)
        : m_context (context), m_listener (listener), m_opener (opener), m_mode (mode), m_perform (std::move (perform)) {}

    /** Commands 1117 (MODE_PRESETS) and 1119 (MODE_SAVE_COPY). */
    void Open (int mode);
    /** Shows the list for the current mode; while names are missing it first asks
        for them once (the refresh's end calls it again). */
    void ShowPresetPicker();
    /** Asks before saving the current preset over preset n; Yes queues the save. */
    void ConfirmSaveTo (int preset, std::function<void (bool)> answered);
    /** The picker's change message. */
    void OnPickerResult();
    void SetEnabled (bool on);

    int GetMode() const { return m_mode; }
    /** A preset list shown or waiting for names. */
    bool IsPresetListMode() const { return m_mode >= MODE_PRESETS && m_mode <= MODE_SAVE_COPY_WAITING; }

    /** The list's items: "  000  " numbers padded to the name count, trimmed names, the
        edited current preset red and marked, empty slots grey. */
    static std::vector<SLC_ITEM> MakeItems (const juce::StringArray& names, int base, int currentPreset,
                                            bool currentEdited);

private:
    PickerSlot* GetPicker() const;
    void Close();

    const COMMAND_CONTEXT& m_context;
    juce::ChangeListener& m_listener;
    PresetFileOpener& m_opener;
    int& m_mode;
    std::function<void (int)> m_perform;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetPicker)
};
