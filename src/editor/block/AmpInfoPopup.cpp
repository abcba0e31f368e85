/*
 * Shows the amp model names of two blocks in eight labels, four channels each. The tick in
 * UpdateFromDevice sends requests at a configured interval while the popup is visible, and replies
 * reach OnBlockData, which turns values into label text. Showing the popup registers it as a mouse
 * listener on its top-level component, and hiding it removes that again. Each request tracker is
 * marked pending when its request goes out and cleared when its block's data is handled.
 */
#include "editor/block/AmpInfoPopup.h"

#include "core/Clock.h"
#include "core/SkinValueParsers.h"
#include "editor/block/ControlUnitDevice.h"
#include "model/catalogue/EffectManager.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"

namespace
{
constexpr int kAmp1 = 58, kAmp2 = 59;
constexpr int kAmplifierType = 10;
constexpr int kRefreshInterval = 6; // the seventh polling interval: r x 100 ms
const char* const kLauncherName = "AmpInfoPopopLauncher";
} // namespace

AmpInfoPopup::AmpInfoPopup (const SERVICES& services)
    : Vort3ComponentComm (services.comm), m_services (services), m_device (services.device)
{
    for (int block : { kAmp1, kAmp2 })
        AddWatchedBlock ((int16_t) block);
    for (auto& r : m_requests)
        r.timeoutMs = kTimeoutMs;
    for (auto& label : m_labels)
    {
        label = std::make_unique<juce::Label>();
        label->setJustificationType (juce::Justification::centredLeft);
        // Presses on a label fall through to the popup, so they reach mouseDown as well.
        label->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*label);
    }
    setWantsKeyboardFocus (true);
    setVisible (false);
    InitializeSkinComponents();
}

AmpInfoPopup::~AmpInfoPopup()
{
    // The top-level component would otherwise keep a pointer to a destroyed listener.
    StopListening();
    CancelPendingRequests();
}

void AmpInfoPopup::InitializeSkinComponents()
{
    auto* skin = m_services.editor.skin;
    auto* xml = skin != nullptr ? skin->GetSkinXml() : nullptr;
    auto* e = xml != nullptr ? xml->getChildByName ("AmpInfoPopup") : nullptr;
    // Without the skin element the defaults stay: transparent background, black text and zero
    // offsets.
    if (e == nullptr)
        return;
    const auto text = [e] (const char* name) { return e->getStringAttribute (name); };

    const auto numbers = SplitAtEach (text ("bounds"), ", ;\t\r\n");
    // With fewer than four numbers the bounds stay as they were.
    if (numbers.size() >= 4)
        setBounds (numbers[0].getIntValue(), numbers[1].getIntValue(), numbers[2].getIntValue(),
                   numbers[3].getIntValue());
    if (text ("backgroundColor").isNotEmpty())
        m_background = juce::Colour (ParseSkinColour (text ("backgroundColor")));
    if (text ("fontColor").isNotEmpty())
        m_textColour = juce::Colour (ParseSkinColour (text ("fontColor")));
    if (text ("font").isNotEmpty())
        if (auto* face = skin->GetTypeface (text ("font")))
        {
            juce::Font font { juce::Typeface::Ptr { face } };
            font.setHeight ((float) e->getDoubleAttribute ("fontSize", 0.0));
            for (auto& label : m_labels)
                label->setFont (font);
        }
    m_xOffset1 = e->getIntAttribute ("xOffsetLabel1");
    m_xOffset2 = e->getIntAttribute ("xOffsetLabel2");
    for (auto& label : m_labels)
        label->setColour (juce::Label::textColourId, m_textColour);
    StoreOriginalBounds (getBounds());
    LayOutLabels();
}

void AmpInfoPopup::LayOutLabels()
{
    const int w = getWidth(), h = getHeight();
    for (int i = 0; i < 4; ++i)
    {
        // The first column ends at the middle: a width of 300 and an offset of 10 give 140, ending
        // at 150. Row height rounds down, so a height of 90 gives four rows of 22 with two pixels
        // left over.
        m_labels[i]->setBounds (m_xOffset1, i * (h / 4), w / 2 - m_xOffset1, h / 4);
        m_labels[4 + i]->setBounds (m_xOffset2, i * (h / 4), w / 2 + m_xOffset2, h / 4);
    }
}

juce::String AmpInfoPopup::GetLabelText (int amp, int channel) const
{
    // Labels are stored amp by amp: amp 1, channel 2 is label 6, the third channel of Amp 2.
    return m_labels[amp * 4 + channel]->getText();
}

void AmpInfoPopup::RefreshDeviceInfo()
{
    // Cleared first, so without a device Amp 2 counts as absent.
    m_amp2Available = false;
    m_ampNames = nullptr;
    if (m_device != nullptr)
    {
        DEVICE_INFO info;
        m_device->GetDeviceVersion (info);
        m_amp2Available = m_device->IsBlockAvailable (kAmp2);
        GetCodec().SetModel (info.model);
    }
    m_ampNames = CurrentAmpNames();
}

EffectValueListPtr AmpInfoPopup::CurrentAmpNames() const
{
    if (auto* effects = m_services.editor.effects)
        if (auto group = effects->FindValueListGroup (kAmplifierType))
            return effects->FindValueListInGroup (group, 0);
    return nullptr;
}

void AmpInfoPopup::RequestAmp (int blockId, REQUEST_TRACKER& request, uint32_t now)
{
    // A block that is not in the grid is not requested. Empty data goes through the normal handler
    // instead, which writes "Not Used" in its four labels and clears the pending mark.
    if (m_device->FindGridCell (blockId) < 0)
    {
        OnBlockData (blockId, BLOCK_DATA {}, {});
        return;
    }
    if (! GetWatchedBlocks().ShouldRequest ((int16_t) blockId, &request))
        return;
    request.pending = true;
    request.sentAt = now;
    RequestBlockData (blockId);
}

void AmpInfoPopup::UpdateFromDevice()
{
    // Hidden nearly always: then only the replies still out are taken.
    if (! isVisible() || m_device == nullptr)
        return ProcessReplies();
    auto* config = dynamic_cast<Era3GlobalConfiguration*> (m_services.editor.settings);
    const int interval = config != nullptr ? config->m_pollIntervals[kRefreshInterval] : 0;
    const uint32_t now = Clock::Get().Now();
    // Unsigned subtraction stays right when the clock wraps: from 4294967290 to 200 is 206. An
    // interval of 0, which is also the result without the configuration, turns polling off.
    if (interval > 0 && now - m_lastPoll > (uint32_t) interval)
    {
        // Set before the status is read, so a failed read waits a full interval before the next
        // try.
        m_lastPoll = now;
        PRESET_STATUS status;
        if (m_device->GetPresetStatus (status))
        {
            RequestAmp (kAmp1, m_requests[0], now);
            if (m_amp2Available)
                RequestAmp (kAmp2, m_requests[1], now);
            // Acknowledged after both amps were considered, because RequestAmp consults the same
            // set of watched blocks.
            GetWatchedBlocks().AcknowledgeAll();
            PollWatchedBlocks();
        }
    }
    // Runs on ticks that send nothing too, so a reply need not wait for the next poll.
    ProcessReplies();
}

void AmpInfoPopup::OnBlockData (int blockId, const BLOCK_DATA& data, const juce::MemoryBlock&)
{
    // Past this test an id other than Amp 1's is taken to be Amp 2.
    if (blockId != kAmp1 && blockId != kAmp2)
        return;
    // Values per channel, from the block state's word 7; Amp 2's when Amp 1 has none.
    int stride = 0;
    BLOCK_STATE state;
    if (m_device != nullptr && (m_device->GetBlockState (kAmp1, state) || m_device->GetBlockState (kAmp2, state)))
        stride = (int) state.words[7];

    const int amp = blockId == kAmp1 ? 0 : 1;
    m_requests[amp].pending = false;
    const juce::String prefix = amp == 0 ? "Amp 1" : "Amp 2";
    // The catalogue reads the unit's definitions after the device info came: the list the
    // popup found then may be empty or replaced since.
    if (const auto names = CurrentAmpNames(); names != nullptr && names != m_ampNames)
        m_ampNames = names;
    const int count = m_ampNames != nullptr ? m_ampNames->GetNumStrings() : 0;
    for (int i = 0; i < 4; ++i)
    {
        // Channels lie one stride apart. With a stride of 100 they start at 0, 100, 200 and 300,
        // so 250 values name A to C and leave D as "Not Used".
        const auto index = (size_t) (i * stride);
        juce::String text;
        // A stride of 0 must fail here, or all four channels would read the first value.
        if (stride > 0 && index < data.values.size())
        {
            // As an unsigned number a negative value becomes huge, so the single comparison with
            // the count rejects it as well. The label is then left blank.
            const auto value = (uint32_t) data.values[index];
            juce::String name;
            if (value < (uint32_t) count && m_ampNames->GetString ((int) value, name))
                text = prefix + juce::String::formatted (": (%c) ", 'A' + i) + name;
        }
        else
            text = prefix + ": Not Used";
        m_labels[amp * 4 + i]->setText (text, juce::dontSendNotification);
    }
}

void AmpInfoPopup::paint (juce::Graphics& g)
{
    if (! m_background.isTransparent())
        g.fillAll (m_background);
}

bool AmpInfoPopup::keyPressed (const juce::KeyPress& key)
{
    // Returning false leaves other keys to the parent components.
    if (key != juce::KeyPress::escapeKey)
        return false;
    setVisible (false);
    return true;
}

void AmpInfoPopup::mouseDown (const juce::MouseEvent& event)
{
    // The press that opened the popup can reach this listener as well, so presses right after
    // showing are ignored.
    if (! isVisible() || Clock::ElapsedSince (m_shownAt) <= 10)
        return;
    if (event.eventComponent != nullptr && event.eventComponent->getName() == kLauncherName)
        return; // the strip toggles the popup itself
    setVisible (false);
}

void AmpInfoPopup::StopListening()
{
    // The weak reference is null once the window has been deleted, so no call goes to a dead
    // component.
    if (auto* top = m_listened.get())
        top->removeMouseListener (this);
    m_listened = nullptr;
}

void AmpInfoPopup::visibilityChanged()
{
    // Runs on showing and on hiding alike; removing the old registration first keeps at most one
    // in place.
    StopListening();
    if (isVisible())
    {
        m_shownAt = Clock::Get().Now();
        if (auto* top = getTopLevelComponent(); top != nullptr && top != this)
        {
            // The true asks for events of nested children too, so a press on another panel in the
            // window also hides the popup.
            top->addMouseListener (this, true);
            m_listened = top;
        }
        // Escape arrives only with keyboard focus, which a component can take only while it is
        // really on screen.
        if (isShowing())
            grabKeyboardFocus();
    }
    for (int block : { kAmp1, kAmp2 })
        GetWatchedBlocks().SetState ((int16_t) block, 0);
}
