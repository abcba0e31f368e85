/*
 * Lets the user pick presets and sets one parameter in all of them. Start keeps the parameter and
 * channel, then shows the picker at once if the preset names are complete; otherwise it asks the
 * device for them and OnDeviceEvent shows the picker when the refresh ends. The picker's result
 * arrives in changeListenerCallback, which starts the batch and closes the window.
 */
#include "device/manager/ParamBatchSetter.h"

#include "device/link/DeviceModelTables.h"
#include "model/settings/GlobalConfiguration.h"
#include "core/GeneralHelpers.h"

namespace
{
constexpr int32_t kLeftCentred = 33; // left-aligned, centred vertically
constexpr int32_t kPresetList = 0;
constexpr int32_t kMaxNameLength = 31;

juce::String PrintableCharacters()
{
    juce::String chars;
    for (juce::juce_wchar c = 0x20; c <= 0x7E; ++c)
        chars += juce::String::charToString (c);
    return chars;
}
} // namespace

ParamBatchSetter::ParamBatchSetter (ParamBatchPicker* picker, ParamBatchDevice* deviceManager, GlobalConfiguration* config)
    : m_deviceManager (deviceManager), m_config (config), m_picker (picker)
{
    if (m_deviceManager != nullptr)
        m_deviceManager->GetEvents().AddListener (this);
}

ParamBatchSetter::~ParamBatchSetter()
{
    if (m_deviceManager != nullptr)
        m_deviceManager->GetEvents().RemoveListener (this);
    if (m_pickerShown)
    {
        // The flag is cleared before the window closes, so a callback made during the closing does
        // not close it a second time.
        m_pickerShown = false;
        if (m_picker != nullptr)
            m_picker->ClosePicker();
    }
}

void ParamBatchSetter::Start (const PARAM_SET& param, int32_t channel)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_param = param;
    m_channel = channel;
    if (m_deviceManager == nullptr)
        return;

    DEVICE_INFO info;
    DEVICE_CAPS caps;
    m_deviceManager->GetDeviceVersion (info, false);
    m_deviceManager->GetDeviceLimits (caps);
    m_presetNames.clear();
    m_deviceManager->GetPresetNames (m_presetNames);

    // An empty list is never complete: a device whose records are not read yet counts
    // no presets, and the picker would show nothing to choose.
    const int presets = GetNumPresets (info, &caps);
    // A count that differs from the number of presets means the names are incomplete, so the list
    // is fetched again rather than shown with gaps.
    if (presets > 0 && m_presetNames.size() == presets)
    {
        ShowPresetPicker (false);
        return;
    }
    // Set before the request, so that an end event sent from inside RefreshPresetNames is not
    // missed.
    m_waitingForNames = true;
    m_deviceManager->RefreshPresetNames();
}

void ParamBatchSetter::OnDeviceEvent (const DeviceEvent& event)
{
    // The flag filters out refreshes that end while no Start is waiting; without it they would
    // open the picker unasked.
    if (event.code == kRefreshPresetNamesEnded && m_waitingForNames)
    {
        m_waitingForNames = false;
        // The names are read again here, because m_presetNames still holds the incomplete list
        // taken in Start.
        ShowPresetPicker (true);
    }
}

void ParamBatchSetter::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    if (m_picker != nullptr && source == &m_picker->GetBroadcaster())
    {
        juce::Array<int32_t> chosen;
        const int result = m_picker->GetResultItems (chosen);
        // The chosen numbers are the zero-based preset indices given to the items below. Any other
        // result changes nothing on the device and just closes the picker.
        if (result == PICKER_CHOSEN && m_deviceManager != nullptr)
            m_deviceManager->BatchSetParameter (chosen, m_channel, m_param);
        if (m_pickerShown)
        {
            m_pickerShown = false;
            m_picker->ClosePicker();
        }
    }
}

void ParamBatchSetter::ShowPresetPicker (bool reloadNames)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_picker == nullptr)
        return;
    int32_t current = 0;
    if (m_deviceManager != nullptr)
    {
        if (reloadNames)
        {
            m_presetNames.clear();
            m_deviceManager->GetPresetNames (m_presetNames);
        }
        if (! m_deviceManager->GetCurrentPreset (current))
            current = 0;
    }

    juce::StringArray labels;
    // The offset affects the labels alone; item.number stays zero-based, so the displayed
    // numbering cannot shift which presets are written.
    const int first = m_config != nullptr ? (int) m_config->m_presetNumberOffset : 0;
    AppendNumberedStrings (first, m_presetNames.size(), {}, " ", true, labels);

    const auto allowed = PrintableCharacters();
    std::vector<PICKER_ITEM> items;
    items.reserve ((size_t) m_presetNames.size());
    for (int i = 0; i < m_presetNames.size(); ++i)
    {
        PICKER_ITEM item;
        item.number = i;
        item.text1 = labels[i];
        item.justification1 = kLeftCentred;
        // Trimmed before the colour lookup below, so padding around a name does not keep its
        // assigned colour from being found.
        item.text2 = m_presetNames[i].trim();
        item.justification2 = kLeftCentred;
        // Without a configuration colourValid stays false, which tells the picker that the colour
        // 0 is not a choice.
        if (m_config != nullptr)
        {
            item.colour = m_config->GetColorAssignments().GetColor (kPresetList, item.text2);
            item.colourValid = true;
        }
        item.renameMaxLength = kMaxNameLength;
        item.renameCharacters = allowed;
        items.push_back (std::move (item));
    }

    // Passing this as listener is what brings the result to changeListenerCallback.
    m_picker->ShowPicker (this, items, {}, current, true, {});
    m_picker->ShowSaveCancelButtons (true);
    m_picker->ShowManageButton (false);
    m_picker->ShowRefreshButton (false);
    m_picker->SetRenameEnabled (true);
    m_pickerShown = true;
}
