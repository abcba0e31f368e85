/*
 * Builds a settings page whose combo boxes edit a local copy of the engine's audio settings. The
 * device type decides which devices are listed, and the devices decide buffer sizes and channels,
 * so a change refills the boxes below it, replaces values the new device lacks and then hands the
 * copy to the engine. In Automatic mode the boxes are disabled and show a device found by name,
 * while the engine receives default settings and does its own search. The code fills and selects
 * without notifications, so a refresh never sets off the change handlers.
 */
#include "capture/engine/NamCaptureSettingsPanel.h"

#include "capture/kit/FormattedText.h"
#include "t3b/KitText.h"

namespace
{
// Indexed by box number in the constructor and in paint, so the order must be that of the BOX
// enum.
constexpr const char* kLabels[] = { "Settings",       "Device type",    "Output device",  "Input device",
                                    "Buffer size",    "Return (IN 2L)", "Signal (OUT 3)", "Listen (OUT 1)" };
constexpr int kAutomaticId = 1;
constexpr int kCustomId = 2;
constexpr int kLabelWidth = 160;
constexpr int kRowPitch = 40;

// Takes the zero-based first channel, which must be even. With eight channels 6 passes; 7 is odd
// and 8 is past the end.
bool PairExists (const juce::StringArray& channels, int first)
{
    return first >= 0 && first % 2 == 0 && first + 1 < channels.size();
}

/** Fills the box with the names (ids from 1) and selects `wanted`, else the first; returns
    the selected text, empty for an empty list. */
juce::String FillNames (juce::ComboBox& box, const juce::StringArray& names, const juce::String& wanted)
{
    box.clear (juce::dontSendNotification);
    for (int i = 0; i < names.size(); ++i)
        box.addItem (names[i], i + 1);
    const int index = names.indexOf (wanted);
    if (names.isEmpty())
        return {};
    // A name that isn't listed has index -1 and selects id 1; one at index 2 selects id 3. Callers
    // store the returned text, so the setting agrees with the box.
    box.setSelectedId ((index >= 0 ? index : 0) + 1, juce::dontSendNotification);
    return box.getText();
}

void FillPairs (juce::ComboBox& box, const juce::StringArray& outputs)
{
    box.clear (juce::dontSendNotification);
    // The id is the first channel plus one: channels 6 and 7 show as 7/8 under id 7. An odd last
    // channel is left out.
    for (int v = 0; PairExists (outputs, v); v += 2)
        box.addItem (juce::String (v + 1) + "/" + juce::String (v + 2) + ": " + outputs[v] + " / " + outputs[v + 1],
                     v + 1);
}
} // namespace

NamCaptureAudioEngine::SettingsPanel::SettingsPanel (NamCaptureAudioEngine& engine, int width)
    : m_engine (engine)
{
    for (size_t i = 0; i < m_boxes.size(); ++i)
    {
        m_boxes[i] = std::make_unique<juce::ComboBox> (kLabels[i]);
        m_boxes[i]->setTitle (kLabels[i]);
        addAndMakeVisible (*m_boxes[i]);
    }
    GetBox (SETTINGS).addItem ("Automatic", kAutomaticId);
    GetBox (SETTINGS).addItem ("Custom", kCustomId);
    GetBox (SETTINGS).onChange = [this] { OnSettingsChanged(); };
    GetBox (DEVICE_TYPE).onChange = [this] { OnTypeChanged(); };
    GetBox (OUTPUT_DEVICE).onChange = [this] { OnDeviceChanged(); };
    GetBox (INPUT_DEVICE).onChange = [this] { OnDeviceChanged(); };
    for (auto box : { BUFFER_SIZE, RETURN_CHANNEL, SIGNAL_PAIR, LISTEN_PAIR })
        GetBox (box).onChange = [this] { OnChannelsChanged(); };
    m_controlPanel.onClick = [this] { OnControlPanel(); };
    addAndMakeVisible (m_controlPanel);

    m_settings = m_engine.GetSettings();
    if (! m_settings.custom)
        m_settings = ComputeAutomaticChoice();
    // Selected before the refresh, because ApplyEnabling reads this box. The constructor never
    // writes to the engine, so opening the page changes no settings.
    GetBox (SETTINGS).setSelectedId (m_settings.custom ? kCustomId : kAutomaticId, juce::dontSendNotification);
    FillTypes();
    RefreshDevices();
    setSize (width, kHeight);
}

NamCaptureAudioEngine::SettingsPanel::~SettingsPanel() = default;

juce::String NamCaptureAudioEngine::SettingsPanel::BufferSizeText (int samples)
{
    return juce::String (samples) + " samples (" + juce::String (samples * 1000.0 / kCaptureRate, 1) + " ms)";
}

// Takes the first matching output in search order. Without a match the device names stay empty;
// buffer size and channels keep their defaults either way.
NamCaptureAudioEngine::AUDIO_SETTINGS NamCaptureAudioEngine::SettingsPanel::ComputeAutomaticChoice()
{
    // Names only: the engine's own search also checks channel counts and may pick a later device.
    AUDIO_SETTINGS choice;
    for (auto* type : CaptureSearchOrder (m_engine.GetDeviceTypes()))
    {
        type->scanForDevices();
        const auto outputs = type->getDeviceNames (false);
        const auto inputs = type->getDeviceNames (true);
        for (const auto& output : outputs)
        {
            if (! output.containsIgnoreCase (m_engine.m_deviceName))
                continue;
            choice.deviceType = type->getTypeName();
            choice.outputDevice = output;
            choice.inputDevice = output;
            // The device's own input when the type lists it, as the engine's search takes it:
            // another matching input may be a different device (a twin at another rate).
            if (type->hasSeparateInputsAndOutputs() && ! inputs.contains (output))
                for (const auto& input : inputs)
                    if (input.containsIgnoreCase (m_engine.m_deviceName))
                        choice.inputDevice = input;
            return choice;
        }
    }
    return choice;
}

juce::AudioIODeviceType* NamCaptureAudioEngine::SettingsPanel::FindType() const
{
    for (auto* type : m_engine.GetDeviceTypes())
        if (type->getTypeName() == m_settings.deviceType)
            return type;
    return nullptr;
}

std::unique_ptr<juce::AudioIODevice> NamCaptureAudioEngine::SettingsPanel::CreateDevice() const
{
    auto* type = FindType();
    if (type == nullptr || m_settings.outputDevice.isEmpty())
        return nullptr;
    return std::unique_ptr<juce::AudioIODevice> (type->createDevice (m_settings.outputDevice, m_settings.inputDevice));
}

// A stored type that is no longer offered gives way to the first one, so FindType finds the result
// whenever the list isn't empty.
void NamCaptureAudioEngine::SettingsPanel::FillTypes()
{
    juce::StringArray names;
    for (auto* type : m_engine.GetDeviceTypes())
        names.add (type->getTypeName());
    m_settings.deviceType = FillNames (GetBox (DEVICE_TYPE), names, m_settings.deviceType);
}

void NamCaptureAudioEngine::SettingsPanel::RefreshDevices()
{
    auto* type = FindType();
    juce::StringArray outputs, inputs;
    if (type != nullptr)
    {
        type->scanForDevices();
        outputs = type->getDeviceNames (false);
        inputs = type->getDeviceNames (true);
    }
    m_settings.outputDevice = FillNames (GetBox (OUTPUT_DEVICE), outputs, m_settings.outputDevice);
    if (type != nullptr && type->hasSeparateInputsAndOutputs())
    {
        m_settings.inputDevice = FillNames (GetBox (INPUT_DEVICE), inputs, m_settings.inputDevice);
    }
    else
    {
        // Such a type has one name for both directions, so the box shows a single fixed entry and
        // the setting copies the output's name.
        auto& box = GetBox (INPUT_DEVICE);
        box.clear (juce::dontSendNotification);
        if (m_settings.outputDevice.isNotEmpty())
        {
            box.addItem (kSameAsOutput, 1);
            box.setSelectedId (1, juce::dontSendNotification);
        }
        m_settings.inputDevice = m_settings.outputDevice;
    }
    RefreshFacts();
    RefreshChannelCombos();
}

void NamCaptureAudioEngine::SettingsPanel::RefreshFacts()
{
    // Cleared first, so that without a device the lists are empty and the boxes below end up empty
    // too.
    m_facts = {};
    if (auto* type = FindType())
        m_facts.separateInputs = type->hasSeparateInputsAndOutputs();
    // Only created to be asked: nothing is opened.
    if (auto device = CreateDevice())
    {
        m_facts.outputs = device->getOutputChannelNames();
        m_facts.inputs = device->getInputChannelNames();
        m_facts.bufferSizes = device->getAvailableBufferSizes();
        m_facts.defaultBufferSize = device->getDefaultBufferSize();
        m_facts.hasControlPanel = device->hasControlPanel();
    }
}

void NamCaptureAudioEngine::SettingsPanel::RefreshChannelCombos()
{
    const int automaticSize = ChooseCaptureBufferSize (m_facts.defaultBufferSize, m_facts.bufferSizes);
    if (! m_facts.bufferSizes.contains (m_settings.bufferSize))
        m_settings.bufferSize = automaticSize;
    auto& sizes = GetBox (BUFFER_SIZE);
    sizes.clear (juce::dontSendNotification);
    for (auto size : m_facts.bufferSizes)
        if (size > 0)
            sizes.addItem (BufferSizeText (size), size);

    const auto& inputs = m_facts.inputs;
    // Input 7 is preferred and the first one is the fallback: with two inputs a stored 6 becomes
    // 0. With no inputs at all the value is 6, the default.
    if (m_settings.returnChannel < 0 || m_settings.returnChannel >= inputs.size())
        m_settings.returnChannel = inputs.size() > 6 || inputs.isEmpty() ? 6 : 0;
    auto& returns = GetBox (RETURN_CHANNEL);
    returns.clear (juce::dontSendNotification);
    for (int i = 0; i < inputs.size(); ++i)
        returns.addItem (juce::String (i + 1) + ": " + inputs[i], i + 1);

    const auto& outputs = m_facts.outputs;
    // Two outputs can't hold pair 6, so the signal falls back to pair 0; with no outputs the value
    // is the default 6.
    if (! PairExists (outputs, m_settings.signalPair))
        m_settings.signalPair = PairExists (outputs, 6) || ! PairExists (outputs, 0) ? 6 : 0;
    if (! PairExists (outputs, m_settings.listenPair))
        m_settings.listenPair = 0;
    FillPairs (GetBox (SIGNAL_PAIR), outputs);
    FillPairs (GetBox (LISTEN_PAIR), outputs);

    // Selecting an id the box lacks leaves it showing nothing, as for no device at all.
    sizes.setSelectedId (m_settings.bufferSize, juce::dontSendNotification);
    returns.setSelectedId (m_settings.returnChannel + 1, juce::dontSendNotification);
    GetBox (SIGNAL_PAIR).setSelectedId (m_settings.signalPair + 1, juce::dontSendNotification);
    GetBox (LISTEN_PAIR).setSelectedId (m_settings.listenPair + 1, juce::dontSendNotification);
    ApplyEnabling();
}

void NamCaptureAudioEngine::SettingsPanel::ApplyEnabling()
{
    const bool custom = GetBox (SETTINGS).getSelectedId() == kCustomId;
    for (int i = DEVICE_TYPE; i < BOX_COUNT; ++i)
        GetBox ((BOX) i).setEnabled (custom);
    // Must follow the loop, which enables this box along with the others. A type without separate
    // inputs leaves nothing to choose here.
    GetBox (INPUT_DEVICE).setEnabled (custom && m_facts.separateInputs);
    m_controlPanel.setEnabled (m_facts.hasControlPanel);
}

void NamCaptureAudioEngine::SettingsPanel::ApplyToEngine()
{
    if (GetBox (SETTINGS).getSelectedId() == kCustomId)
    {
        auto settings = m_settings;
        settings.custom = true;
        m_engine.SetSettings (settings);
    }
    else
    {
        m_engine.SetSettings (AUDIO_SETTINGS {});
    }
}

void NamCaptureAudioEngine::SettingsPanel::OnSettingsChanged()
{
    const bool custom = GetBox (SETTINGS).getSelectedId() == kCustomId;
    // Going back to Automatic discards the custom choices. Going to Custom keeps the values on
    // show as the starting point.
    if (! custom)
    {
        m_settings = ComputeAutomaticChoice();
        FillTypes();
        RefreshDevices();
    }
    m_settings.custom = custom;
    ApplyEnabling();
    ApplyToEngine();
}

void NamCaptureAudioEngine::SettingsPanel::OnTypeChanged()
{
    m_settings.deviceType = GetBox (DEVICE_TYPE).getText();
    // The old names belong to another type; cleared, they make RefreshDevices take the new type's
    // first devices.
    m_settings.outputDevice.clear();
    m_settings.inputDevice.clear();
    RefreshDevices();
    ApplyToEngine();
}

void NamCaptureAudioEngine::SettingsPanel::OnDeviceChanged()
{
    m_settings.outputDevice = GetBox (OUTPUT_DEVICE).getText();
    m_settings.inputDevice = m_facts.separateInputs ? GetBox (INPUT_DEVICE).getText() : m_settings.outputDevice;
    RefreshFacts();
    RefreshChannelCombos();
    ApplyToEngine();
}

void NamCaptureAudioEngine::SettingsPanel::OnChannelsChanged()
{
    // The buffer size is its own id; the others are one above the channel, so id 7 means channel
    // 6. An empty channel box gives -1, which the next refresh replaces.
    m_settings.bufferSize = GetBox (BUFFER_SIZE).getSelectedId();
    m_settings.returnChannel = GetBox (RETURN_CHANNEL).getSelectedId() - 1;
    m_settings.signalPair = GetBox (SIGNAL_PAIR).getSelectedId() - 1;
    m_settings.listenPair = GetBox (LISTEN_PAIR).getSelectedId() - 1;
    ApplyToEngine();
}

void NamCaptureAudioEngine::SettingsPanel::OnControlPanel()
{
    // The device exists only to show its panel and is gone before RefreshFacts makes another. The
    // facts are read again because the panel may have changed the sizes on offer.
    if (auto device = CreateDevice(); device != nullptr && device->hasControlPanel())
        device->showControlPanel();
    RefreshFacts();
    RefreshChannelCombos();
    ApplyToEngine();
}

void NamCaptureAudioEngine::SettingsPanel::paint (juce::Graphics& g)
{
    const auto labelFont = ncu::MakeFont (0, 14.0f);
    // Labels use the same row pitch as the boxes in resized, so a change to the layout must reach
    // both.
    for (int i = 0; i < BOX_COUNT; ++i)
        t3b::DrawText (g, kLabels[i], labelFont, juce::Colour (0xffb4b4b4), { 0, kRowPitch * i, kLabelWidth, 30 },
                       juce::Justification::centredLeft);
    g.setFont (ncu::MakeFont (0, 13.0f));
    g.setColour (juce::Colour (0xffa0a0a0));
    g.drawFittedText (kNote, m_noteArea, juce::Justification::topLeft, 3, 1.0f);
}

void NamCaptureAudioEngine::SettingsPanel::resized()
{
    for (int i = 0; i < BOX_COUNT; ++i)
        GetBox ((BOX) i).setBounds (kLabelWidth, kRowPitch * i, getWidth() - kLabelWidth, 30);
    // The eighth row ends at 7 * 40 + 30 = 310, so the button at 320 clears it and ends at 356,
    // above the note at 372.
    m_controlPanel.setBounds (kLabelWidth, 320, 140, 36);
    m_noteArea = { 0, 372, getWidth(), 44 };
}
