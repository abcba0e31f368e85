#include "editor/block/EditorOverview.h"

#include "device/manager/roles/DeviceRoles.h"
#include "device/link/SysExUtils.h"
#include "device/manager/roles/PresetOps.h"
#include "device/manager/roles/SceneOps.h"

#include <cstring>

EditorOverview::~EditorOverview() { Listen (false); }

void EditorOverview::Listen (bool on)
{
    auto apply = [on, this] (juce::Label* label) {
        if (label == nullptr)
            return;
        if (on)
            label->addListener (this);
        else
            label->removeListener (this);
    };
    apply (m_labels.presetName);
    for (auto* label : m_labels.sceneNames)
        apply (label);
}

void EditorOverview::SetEnabled (bool enable)
{
    auto apply = [enable] (juce::Label* label) {
        if (label == nullptr)
            return;
        if (! enable)
            label->hideEditor (true);
        label->setEnabled (enable);
    };
    apply (m_labels.presetNumber);
    apply (m_labels.presetName);
    for (size_t i = 0; i < m_labels.sceneNames.size(); ++i)
    {
        apply (m_labels.sceneNumbers[i]);
        apply (m_labels.sceneNames[i]);
    }
}

void EditorOverview::SetLabels (const LABELS& labels)
{
    Listen (false);
    m_labels = labels;
    m_shownValid = false;
    Listen (true);
}

juce::String EditorOverview::NameText (const char* field, size_t size)
{
    if (size == 0 || (uint8_t) field[0] < 0x20 || (uint8_t) field[0] > 0x7E)
        return {};
    size_t length = 0;
    while (length < size && field[length] != 0)
        ++length;
    return Latin1ToString (reinterpret_cast<const uint8_t*> (field), (int) length).trim(); // the device's names are Latin-1
}

bool EditorOverview::SHOWN::Matches (const PRESET_STATUS* status) const
{
    if (status == nullptr || ! valid)
        return status == nullptr && ! valid;
    return preset == status->preset && std::memcmp (name, status->name, sizeof (name)) == 0
           && std::memcmp (sceneNames, status->sceneNames, sizeof (sceneNames)) == 0;
}

void EditorOverview::SHOWN::Take (const PRESET_STATUS* status)
{
    valid = status != nullptr;
    if (! valid)
        return;
    preset = status->preset;
    std::memcpy (name, status->name, sizeof (name));
    std::memcpy (sceneNames, status->sceneNames, sizeof (sceneNames));
}

bool EditorOverview::AnyBeingEdited() const
{
    if (m_labels.presetName != nullptr && m_labels.presetName->isBeingEdited())
        return true;
    for (auto* label : m_labels.sceneNames)
        if (label != nullptr && label->isBeingEdited())
            return true;
    return false;
}

void EditorOverview::Update (const PRESET_STATUS* status)
{
    // Runs on every tick: the texts are made again only when the status differs from the
    // one shown. A name editor opened since keeps its label as it is either way; with no
    // status it must close, so then the full path runs while one is open. A pass that
    // skipped a label being edited leaves the status unshown until no editor is open.
    if (m_shownValid && m_shown.Matches (status) && (status != nullptr || ! AnyBeingEdited()))
        return;
    m_shownValid = ! AnyBeingEdited();
    m_shown.Take (status);
    auto set = [] (juce::Label* label, auto&& makeText) {
        if (label != nullptr && ! label->isBeingEdited())
            label->setText (makeText(), juce::dontSendNotification);
    };
    if (status != nullptr)
    {
        set (m_labels.presetNumber, [&] { return juce::String::formatted ("Preset %0.3d:", (int) status->preset); });
        set (m_labels.presetName, [&] { return NameText (status->name, sizeof (status->name)); });
        for (int i = 0; i < 8; ++i)
        {
            set (m_labels.sceneNumbers[(size_t) i], [i] { return "Scene " + juce::String (i + 1) + ":"; });
            set (m_labels.sceneNames[(size_t) i],
                 [&] { return NameText (status->sceneNames[i], sizeof (status->sceneNames[i])); });
        }
        return;
    }
    const auto none = [] { return juce::String(); };
    set (m_labels.presetNumber, none);
    for (auto* label : m_labels.sceneNumbers)
        set (label, none);
    if (auto* label = m_labels.presetName)
    {
        label->hideEditor (true);
        label->setText ({}, juce::dontSendNotification);
    }
    // A single space, so that the label's empty text ("(No Scene Name)") stays away.
    for (auto* label : m_labels.sceneNames)
        if (label != nullptr)
        {
            label->hideEditor (true);
            label->setText (" ", juce::dontSendNotification);
        }
}

void EditorOverview::labelTextChanged (juce::Label* label)
{
    // The typed name shows until the device's status is applied again.
    m_shownValid = false;
    if (label == nullptr || m_deviceManager == nullptr)
        return;
    const auto text = label->getText().trim();
    if (label == m_labels.presetName)
    {
        RolesOf (m_deviceManager).presets->SetPresetName (text);
        return;
    }
    for (int i = 0; i < 8; ++i)
        if (label == m_labels.sceneNames[(size_t) i])
        {
            RolesOf (m_deviceManager).scenes->SetSceneName (i, text);
            return;
        }
}
