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

    /** Shows the status (null: none valid). A name being edited keeps what is typed. */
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
    void Listen (bool on);

    LABELS m_labels;
    Era3DeviceManager* m_deviceManager = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorOverview)
};
