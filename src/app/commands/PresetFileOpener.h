#pragma once

#include "app/commands/CommandContext.h"
#include "widgets/SlcItem.h"

#include <vector>

namespace juce
{
class ChangeListener;
}

/** Opens a file the user brings to the editor as a whole: a preset into the edit
    buffer, a bank through the picker, a bundle to the importer, a parameter script to
    the block editor, firmware to the updater; refusals are told in one warning each.
    Keeps a bank's preset dumps while its picker is open. Owned by the command target;
    message thread. */
class PresetFileOpener
{
public:
    /** pickerListener: who hears the bank picker's result (the command target);
        pickerMode: the target's picker mode, 5 while the bank picker is open. */
    PresetFileOpener (const COMMAND_CONTEXT& context, juce::ChangeListener& pickerListener, int& pickerMode)
        : m_context (context), m_pickerListener (pickerListener), m_pickerMode (pickerMode) {}

    /** True when the file was taken (sent, handed on, or a bank picker opened). */
    bool OpenFile (const juce::File& file, bool rememberFolder);
    /** One preset dump to the edit buffer, asking first when blocks of a preset of another
        model cannot be carried, then over an edited preset when the settings say so. */
    void ImportPreset (const juce::MemoryBlock& dump);

    /** 1001 "Import Preset..." (template false) and 1003 "New from Template...". */
    void ChooseAndOpen (bool fromTemplates);
    /** 2003: snapshot n, which leaves the list when it cannot be opened. */
    void LoadSnapshot (int index);
    /** 1316. */
    void ShowSysexFileInfo();

    /** The bank picker's choice: the dump at `index` goes to the edit buffer. */
    void ImportBankDump (int index);
    /** Drops the bank when its picker closes, so a later import cannot pick from it. */
    void ForgetBank();
    int GetNumBankDumps() const { return (int) m_dumps.size(); }
    uint8_t GetBankModel() const { return m_bankModel; }

    /** The picker items of a bank: "01  " .. numbers padded to the dump count, the
        parsed names trimmed; a dump that does not parse gives no item. */
    static std::vector<SLC_ITEM> MakeBankItems (const std::vector<juce::MemoryBlock>& dumps, uint8_t model);

    static constexpr uint8_t kNoModel = 254;
    static constexpr int kBankPickerMode = 5;

private:
    bool OpenSysEx (const juce::File& file, uint8_t deviceModel, juce::String& message);
    void ShowBankPicker();
    /** The edited-preset question, then the paste. */
    void ImportCarriedPreset (const juce::MemoryBlock& dump);
    juce::String WrongModelText (uint8_t model) const;

    const COMMAND_CONTEXT& m_context;
    juce::ChangeListener& m_pickerListener;
    int& m_pickerMode;
    std::vector<juce::MemoryBlock> m_dumps;
    uint8_t m_bankModel = kNoModel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetFileOpener)
};
