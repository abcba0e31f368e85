#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class Era3DeviceManager;

/** The block editor's overview while no block is edited: the current preset's number
    and name and its eight scenes' numbers and names, kept in step with the polled
    preset status, and renames of the preset and scenes sent to the device. The labels
    belong to the editor's header, which hands them in; any may be missing. Message
    thread. */
class EditorOverview : public juce::Label::Listener
{
public:
    struct LABELS
    {
        juce::Label* presetNumber = nullptr;
        juce::Label* presetName = nullptr;
        std::array<juce::Label*, 8> sceneNumbers {};
        std::array<juce::Label*, 8> sceneNames {};
    };

    EditorOverview() = default;
    ~EditorOverview() override;

    /** Takes the labels and listens to the name labels. */
    void SetLabels (const LABELS& labels);
    const LABELS& GetLabels() const { return m_labels; }

    /** Shows the status (null: none valid). A name being edited keeps what is typed. Does
        nothing while the status equals the one last shown and no label's text changed. */
    void Update (const PRESET_STATUS* status);
    /** Where renames go; null sends nothing. */
    void SetDeviceManager (Era3DeviceManager* dm) { m_deviceManager = dm; }

    /** Enables or disables every label; disabling first closes an open name editor,
        discarding what was typed (the device is busy or unreachable). */
    void SetEnabled (bool enable);

    void labelTextChanged (juce::Label* label) override;

    /** A status name shown: trimmed when its first character is printable, else empty. */
    static juce::String NameText (const char* field, size_t size);

private:
    /** What the labels were last given: the fields of the status they show. */
    struct SHOWN
    {
        bool valid = false;
        int32_t preset = 0;
        char name[sizeof (PRESET_STATUS::name)] = {};
        char sceneNames[8][sizeof (PRESET_STATUS::sceneNames[0])] = {};

        bool Matches (const PRESET_STATUS* status) const;
        void Take (const PRESET_STATUS* status);
    };

    void Listen (bool on);
    bool AnyBeingEdited() const;

    LABELS m_labels;
    SHOWN m_shown;
    /** False until the labels show m_shown (and again after a label's text changed). */
    bool m_shownValid = false;
    Era3DeviceManager* m_deviceManager = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorOverview)
};
