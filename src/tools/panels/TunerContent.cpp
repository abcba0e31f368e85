/*
 * Runs the tuner overlay: it polls the device for readings and turns the replies into labels, a
 * cents scale and two arrows. ShowDialog resets the readings, pauses the device's own polling and
 * sends the show code; Close undoes this and sends the close code. In between, PeriodicUpdate
 * requests either the readings or, while the settings panel is open, the values of its controls.
 * Answers arrive in OnParamAction25 for readings and OnParamValue for settings. The last frequency
 * decides whether there is a signal, and with it what the note, string and arrows show.
 */
#include "tools/panels/TunerContent.h"
#include "editor/block/PanelParamSet.h"

#include "core/Clock.h"
#include "core/SkinValueParsers.h"
#include "editor/block/EditorPageLayoutReader.h"
#include "editor/block/PanelControlLookups.h"
#include "editor/block/PanelParamControls.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/ReleaseParamControls.h"
#include "model/catalogue/EffectManager.h"
#include "model/layout/EffectLayout.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/layout/EffectPage.h"
#include "model/layout/EffectVariant.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "tools/panels/ToolPanelDevice.h"
#include "tools/panels/TunerReadings.h"
#include "widgets/OverlayPanels.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

#include <cmath>

namespace
{
// A control with this parameter id has nothing to send; OnSettingsChange ignores it.
constexpr int kNone = 0xFFFF;
const juce::Rectangle<int> kDesignArea { 0, 0, 1280, 932 };
// Skin coordinates are relative to the dialog, so this is added to each position read: x 36 in the
// skin becomes 304 in the design area.
const juce::Point<int> kDialogOrigin { 268, 216 };
const juce::Rectangle<int> kSettingsBounds { 272, 266, 736, 446 };
const juce::Rectangle<int> kTitleBounds { 268, 216, 744, 46 };
constexpr juce::uint32 kSettingsFill = 0xff2d2d2d;
// The third polling interval of the settings: r x 100 ms.
constexpr size_t kRefreshInterval = 2;
// The block a settings control takes when its layout names no effect (all name Global).
constexpr uint16_t kUnnamedEffectBlock = 3;

// Takes two whole numbers separated by commas, semicolons or white space and ignores further ones.
// "12, 40" gives (12, 40); fewer than two tokens give (0, 0).
juce::Point<float> ReadPoint (const juce::XmlElement& e, const char* attribute)
{
    juce::StringArray tokens;
    tokens.addTokens (e.getStringAttribute (attribute), ",; \t\r\n", {});
    tokens.removeEmptyStrings();
    if (tokens.size() < 2)
        return {};
    return { (float) tokens[0].getIntValue(), (float) tokens[1].getIntValue() };
}

void Fill (juce::Graphics& g, juce::uint32 colour, juce::Rectangle<float> r)
{
    g.setColour (juce::Colour (colour));
    g.fillRect (r);
}
} // namespace

TunerContent::TunerContent (const TOOL_PANEL_SERVICES& services, const VORT3_COMM_SERVICES& comm)
    : Vort3ComponentComm (comm), m_services (services)
{
    // The pairs stand in the order of REQUEST_INDEX, since replies find their request by that
    // index. The last pair is only a placeholder: ShowDialog writes the accidentals ids the device
    // names.
    const std::array<std::pair<int, int>, kRequestCount> ids { { { kTunerBlock, 1 }, { kTunerBlock, 2 },
                                                                 { kTunerBlock, 3 }, { kTunerBlock, 4 },
                                                                 { kGlobalBlock, kOffsetsParam }, { 0, 0 } } };
    for (size_t i = 0; i < m_requests.size(); ++i)
    {
        m_requests[i].blockId = ids[i].first;
        m_requests[i].paramId = ids[i].second;
    }
    // Defaults for a skin without a "fieldTuner" element, so they must be set before ReadSkin.
    // With the origin added the field lies at (304, 346) and is 672 by 72.
    m_field.bounds = juce::Rectangle<float> (36.0f, 130.0f, 672.0f, 72.0f) + kDialogOrigin.toFloat();
    m_field.fillColour = 0xff041133;
    // The component covers the whole design area, not just the dialog, so that a click beside the
    // dialog reaches mouseDown and can close the tuner.
    setBounds (kDesignArea);
    SetOriginalBounds (0, 0, kDesignArea.getWidth(), kDesignArea.getHeight());
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    setWantsKeyboardFocus (false);
    setVisible (false);
    ReadSkin();

    // Built after ReadSkin so that the panel is added after the skin's widgets and lies in front
    // of them. It starts hidden, and the settings button shows it.
    m_settingsPanel = std::make_unique<VEXLControlField>();
    FIELD_GROUP group;
    group.bounds = kSettingsBounds;
    group.frame.fillColour = kSettingsFill;
    // The frame is placed in the panel's own coordinates, hence the zero origin, while the group
    // keeps its place in the dialog.
    group.frame.bounds = kSettingsBounds.withZeroOrigin().toFloat();
    m_settingsPanel->SetProperties (group);
    m_settingsPanel->setBounds (kSettingsBounds);
    addChildComponent (*m_settingsPanel);
    // The panel was added later than the button and would otherwise be in front of it wherever the
    // two overlap.
    if (m_closeButton != nullptr)
        m_closeButton->setAlwaysOnTop (true);
}

TunerContent::~TunerContent()
{
    // The controls go first, while the panel that holds their components and this listener still
    // exist.
    DeleteSettingsControls();
    if (m_closeButton != nullptr)
        m_closeButton->removeListener (this);
    if (m_settingsButton != nullptr)
        m_settingsButton->removeListener (this);
}

void TunerContent::ReadSkin()
{
    // Without a skin or its "TunerDialog" section no widget is created and the defaults stay. Each
    // widget pointer can therefore be null for the whole life of the object, which is why each use
    // tests it.
    const auto* root = m_services.skin != nullptr ? m_services.skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName ("TunerDialog") : nullptr;
    if (section == nullptr)
        return;
    const auto offset = kDialogOrigin;
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        // Creates the label only while its slot is empty, so a second element with the same name
        // does not replace the first. The slot may still be null afterwards.
        auto label = [&] (std::unique_ptr<VEXLLabelComponent>& slot) {
            if (slot == nullptr)
                PlaceSkinWidget (slot, CreateLabelFromSkin (m_services.skin, e, name), offset, *this);
            if (slot != nullptr)
                slot->setWantsKeyboardFocus (false);
        };
        if (name == "btnClose" && m_closeButton == nullptr)
        {
            PlaceSkinWidget (m_closeButton, CreateDrawableButtonFromSkin (m_services.skin, e, name, this, false), offset, *this);
            if (m_closeButton != nullptr)
            {
                m_closeButton->setTooltip ("Close");
                m_closeButton->setWantsKeyboardFocus (false);
            }
        }
        else if (name == "labelTitle")
        {
            label (m_title);
            // The title takes fixed bounds, whatever position the skin gives it.
            if (m_title != nullptr)
                m_title->setBounds (kTitleBounds);
        }
        else if (name == "btnSettings" && m_settingsButton == nullptr)
        {
            PlaceSkinWidget (m_settingsButton, CreatePaintedButtonFromSkin (m_services.skin, e, false), offset, *this);
            if (m_settingsButton != nullptr)
            {
                // The button flips its state before it reports the click, so buttonClicked reads
                // the new state.
                m_settingsButton->setClickingTogglesState (true);
                m_settingsButton->addListener (this);
            }
        }
        else if (name == "fieldTuner")
        {
            VEXLControlField::ReadSkinProperties (e, &m_field);
            m_field.bounds += offset.toFloat();
        }
        else if (name == "tunerMarkers")
        {
            // Once this element is present its widths replace the defaults, and an absent width
            // attribute reads as 0.
            m_centColour = ParseSkinColour (e->getStringAttribute ("centColor"));
            m_centWidth = (float) e->getDoubleAttribute ("centWidth");
            m_indicatorColour = ParseSkinColour (e->getStringAttribute ("indicatorColor"));
            m_indicatorWidth = (float) e->getDoubleAttribute ("idicatorWidth");
        }
        else if (name == "arrowFlat")
            ReadArrow (*e, m_flat);
        else if (name == "arrowSharp")
            ReadArrow (*e, m_sharp);
        else if (name == "labelNote")
            label (m_note);
        else if (name == "labelString")
            label (m_string);
        else if (name == "labelFNot")
            label (m_frequency);
        else if (name == "labelCentValue")
            label (m_centsLabel);
        else if (name == "labelUseOffsets")
        {
            label (m_offsets);
            // Stays hidden until the device reports a value other than 0 for the offsets
            // parameter.
            if (m_offsets != nullptr)
                m_offsets->setVisible (false);
        }
    }
}

void TunerContent::ReadArrow (const juce::XmlElement& e, ARROW& arrow) const
{
    const char* const names[] = { "pt1", "pt2", "pt3" };
    for (size_t i = 0; i < 3; ++i)
        arrow.points[i] = ReadPoint (e, names[i]) + kDialogOrigin.toFloat();
    arrow.on = ParseSkinColour (e.getStringAttribute ("colorOn"));
    arrow.off = ParseSkinColour (e.getStringAttribute ("colorOff"));
}

bool TunerContent::IsSettingsShown() const { return m_settingsPanel != nullptr && m_settingsPanel->isVisible(); }

// Also serves as a restart while the tuner is open: the readings go back to zero and the show code
// is sent again.
void TunerContent::ShowDialog (uint8_t modelByte, uint8_t showCode, uint8_t closeCode)
{
    JUCE_ASSERT_MESSAGE_THREAD
    GetCodec().SetModel (modelByte);
    m_showCode = showCode;
    m_closeCode = closeCode;
    m_accidentalsSupported = false;
    m_accidentals = 0;
    m_offsetsActive = 0;
    // Zero makes the first settings poll due as soon as the clock is past one interval.
    m_lastSettingsPoll = 0;
    m_noteIndex = 0;
    // At 0 Hz HasSignal is false, so note, string and arrows count as having no signal until a
    // frequency arrives.
    m_frequencyHz = 0.0;
    m_stringIndex = 0;
    m_cents = 0.0f;
    if (m_services.device != nullptr)
    {
        uint16_t effectId = 0, paramId = 0;
        // The device supplies the block and parameter of its accidentals setting. When it reports
        // no support, or there is no device, PollReadings skips this request and OnParamAction25
        // does not look for its reply.
        m_accidentalsSupported = m_services.device->GetTunerParam (effectId, paramId);
        m_requests[kAccidentals].blockId = effectId;
        m_requests[kAccidentals].paramId = paramId;
        // Paired with the call in Close that turns polling on again; a new way of hiding the tuner
        // has to go through Close or device polling stays off.
        m_services.device->EnableDevicePolling (false);
    }
    SendFunction18 (m_showCode);
    setVisible (true);
    if (m_offsets != nullptr)
        m_offsets->setVisible (m_offsetsActive != 0);
    setWantsKeyboardFocus (true);
    toFront (true);
    // A component can take the keyboard focus only while it is on screen, which also depends on
    // its parents and window.
    if (isShowing())
        grabKeyboardFocus();
    repaint();
}

void TunerContent::CloseDialog()
{
    // Without this test a call on a hidden tuner would send the close code for a tuner that was
    // never opened.
    if (isVisible())
        Close();
}

// Does not test visibility itself; each caller does so first, which keeps the close code to one
// per opening.
void TunerContent::Close()
{
    DeleteSettingsControls();
    if (m_settingsPanel != nullptr)
        m_settingsPanel->setVisible (false);
    // Sent without notification, since buttonClicked would otherwise run for a change the user did
    // not make.
    if (m_settingsButton != nullptr)
        m_settingsButton->setToggleState (false, juce::dontSendNotification);
    setVisible (false);
    setWantsKeyboardFocus (false);
    SendFunction18 (m_closeCode);
    if (m_services.device != nullptr)
        m_services.device->EnableDevicePolling (true);
}

void TunerContent::PeriodicUpdate()
{
    if (isVisible())
    {
        const uint32_t now = Clock::Get().Now();
        // The two kinds of polling exclude each other: while the settings are shown no new reading
        // is requested, and the display keeps its last values.
        if (IsSettingsShown())
        {
            // No configuration or an interval of 0 turns settings polling off.
            const auto interval = m_config != nullptr ? (uint32_t) m_config->m_pollIntervals[kRefreshInterval] : 0u;
            if (interval != 0 && now - m_lastSettingsPoll > interval)
            {
                PollSettingsControls();
                m_lastSettingsPoll = now;
            }
        }
        else
            PollReadings (now);
    }
    // Hidden on almost every tick: nothing to take unless a request is out.
    if (GetNumPending() > 0)
        ProcessReplies();
}

// Sends each request that is free again, so a reading is asked for anew on the tick after its
// reply and the pace follows the device's answers.
void TunerContent::PollReadings (uint32_t now)
{
    for (int i = 0; i < kRequestCount; ++i)
    {
        if (i == kAccidentals && ! m_accidentalsSupported)
            continue;
        auto& r = m_requests[(size_t) i];
        // A request sent at 1000 still blocks at 4000 and is replaced at 4001. The unsigned
        // difference stays right when the 32-bit time wraps around.
        if (r.inFlight && now - r.sentAt <= r.timeoutMs)
            continue;
        RequestParamAction25 (r.blockId, r.paramId);
        r.inFlight = true;
        r.sentAt = now;
    }
}

// Matches a reply to its request by block and parameter, frees that request, then takes the value
// over. The request is freed even when the value is not finite, or that reading would stall until
// its time-out.
void TunerContent::OnParamAction25 (const PARAM_VALUE& value)
{
    const int block = value.effectId, param = value.paramId;
    auto idle = [this] (int index) { m_requests[(size_t) index].inFlight = false; };
    // A reading that is not a number tells nothing: the request is answered, the display stays.
    const bool finite = std::isfinite (value.floatValue);
    if (block == kTunerBlock && param == 1)
    {
        idle (kNote);
        if (finite)
        {
            m_noteIndex = TunerReadings::NoteIndexOf (value.floatValue);
            UpdateNoteLabel();
        }
    }
    else if (block == kTunerBlock && param == 2)
    {
        idle (kFrequency);
        if (finite)
        {
            // Must be read before the new frequency is stored, because HasSignal looks at
            // m_frequencyHz.
            const bool hadSignal = HasSignal();
            m_frequencyHz = value.floatValue;
            if (m_frequency != nullptr)
                m_frequency->setText (TunerReadings::FrequencyText (m_frequencyHz), juce::dontSendNotification);
            // Only the change between signal and silence touches the note, the string and the
            // arrows. From 440 to 441 Hz just the frequency text changes; from 440 to 0 the note
            // is blanked and the arrows go dark.
            if (hadSignal != HasSignal())
            {
                UpdateNoteLabel();
                if (m_string != nullptr)
                    m_string->setText (TunerReadings::StringText (m_stringIndex, HasSignal()), juce::dontSendNotification);
                repaint (GetScaleRegion());
            }
        }
    }
    else if (block == kTunerBlock && param == 3)
    {
        idle (kCents);
        if (finite)
        {
            // The scale shows whole cents, so a step from 3.2 to 3.9 changes the label alone,
            // while 3.9 to 4.1 moves the indicator and repaints.
            const bool moved = TunerReadings::WholeCents (value.floatValue) != TunerReadings::WholeCents (m_cents);
            m_cents = value.floatValue;
            if (m_centsLabel != nullptr)
                m_centsLabel->setText (TunerReadings::CentsText (m_cents), juce::dontSendNotification);
            if (moved)
            {
                // Counts repaints caused by cents only; the one for a signal change above is not
                // included.
                ++m_scaleRepaints;
                repaint (GetScaleRegion());
            }
        }
    }
    else if (block == kTunerBlock && param == 4)
    {
        idle (kString);
        if (finite)
        {
            m_stringIndex = TunerReadings::ClampedInt (value.floatValue);
            if (m_string != nullptr)
                m_string->setText (TunerReadings::StringText (m_stringIndex, HasSignal()), juce::dontSendNotification);
        }
    }
    else if (block == kGlobalBlock && param == kOffsetsParam)
    {
        idle (kOffsets);
        m_offsetsActive = value.intValue;
        if (m_offsets != nullptr)
            m_offsets->setVisible (m_offsetsActive != 0);
    }
    // Not part of the chain above: the ids come from the device and are known only at run time.
    // The note label takes up the new style when it is next updated.
    if (m_accidentalsSupported && block == m_requests[kAccidentals].blockId && param == m_requests[kAccidentals].paramId)
    {
        idle (kAccidentals);
        m_accidentals = value.intValue;
    }
}

void TunerContent::UpdateNoteLabel()
{
    if (m_note == nullptr)
        return;
    // -1 selects the plain names for a device without the accidentals parameter. Without a signal
    // the label is emptied, whatever note number came last.
    const auto text = HasSignal() ? TunerReadings::NoteName (m_noteIndex, m_accidentalsSupported ? m_accidentals : -1)
                                  : juce::String();
    m_note->setText (text, juce::dontSendNotification);
}

// Must cover all that PaintScale draws, or parts of an old indicator stay on screen. With the
// default sizes the margin is 5 + 2 = 7, so the field at (304, 346), 672 by 72, grows to (297,
// 340), 686 by 84, before the arrows are joined in.
juce::Rectangle<int> TunerContent::GetScaleRegion() const
{
    const auto& f = m_field.bounds;
    const float m = juce::jmax (m_indicatorWidth, m_centWidth) + 2.0f;
    // The side margin takes in the half width by which an indicator at 50 cents overhangs the
    // field; the 6 above and below take in the longer centre line.
    const juce::Rectangle<float> scale (f.getX() - m, f.getY() - 6.0f, juce::jmax (0.0f, f.getWidth() + 2.0f * m),
                                        juce::jmax (0.0f, f.getHeight() + 12.0f));
    const auto arrows = ArrowBounds().expanded (2.0f);
    const auto region = scale.isEmpty() ? arrows : scale.getUnion (arrows);
    return region.getSmallestIntegerContainer();
}

juce::Rectangle<float> TunerContent::ArrowBounds() const
{
    juce::Path p;
    for (const auto* a : { &m_flat, &m_sharp })
        p.addTriangle (a->points[0], a->points[1], a->points[2]);
    return p.getBounds();
}

void TunerContent::paint (juce::Graphics& g)
{
    if (! isVisible())
        return;
    // Painted from back to front: the dialog's look, the field, then the scale on top.
    OverlayLook (m_dialogRect, m_bodyRect).Paint (g);
    DrawControlField (g, m_field);
    PaintScale (g);
}

// The field's width stands for -50 to 50 cents. At 672 wide, half is 336, one cent 6.72 and one
// step of ten cents 67.2, so the fifth pair of marks falls on the field's edges.
void TunerContent::PaintScale (juce::Graphics& g) const
{
    const auto& f = m_field.bounds;
    const float cx = f.getX() + f.getWidth() / 2.0f, half = f.getWidth() / 2.0f;
    const float cent = half / 50.0f, step = half / 5.0f;
    for (int i = 1; i <= 5; ++i)
    {
        Fill (g, m_centColour, { cx + (float) i * step - m_centWidth / 2.0f, f.getY(), m_centWidth, f.getHeight() });
        Fill (g, m_centColour, { cx - (float) i * step - m_centWidth / 2.0f, f.getY(), m_centWidth, f.getHeight() });
    }
    Fill (g, m_centColour, { cx - m_centWidth / 2.0f, f.getY() - 4.0f, m_centWidth, f.getHeight() + 8.0f });
    // Limited to 50 either way, so a larger deviation rests at the edge. In the default field 25
    // cents puts the indicator's middle at 640 + 168 = 808.
    const int c = TunerReadings::IndicatorCents (m_cents);
    Fill (g, m_indicatorColour, { cx + (float) c * cent - m_indicatorWidth / 2.0f, f.getY(), m_indicatorWidth, f.getHeight() });

    // Without a signal both arrows take their off colour; the initial 0 cents would otherwise
    // light both, as if in tune.
    const auto lit = HasSignal() ? TunerReadings::ArrowsFor (m_cents) : TunerReadings::ARROWS {};
    for (const auto& [arrow, on] : { std::pair<const ARROW*, bool> { &m_flat, lit.flat }, { &m_sharp, lit.sharp } })
    {
        juce::Path p;
        p.addTriangle (arrow->points[0], arrow->points[1], arrow->points[2]);
        g.setColour (juce::Colour (on ? arrow->on : arrow->off));
        g.fillPath (p);
    }
}

// While this holds, a click outside, Escape and the close button all leave the tuner open, so that
// typed text is not lost with its control.
bool TunerContent::IsEditingText() { return IsAnyControlEditingText (m_settingsControls); }

void TunerContent::mouseDown (const juce::MouseEvent& event)
{
    if (! m_dialogRect.contains (event.getPosition()) && ! IsEditingText() && isVisible())
        Close();
}

bool TunerContent::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;
    // An open value editor keeps its Escape: the tuner stays.
    if (! IsEditingText() && isVisible())
        Close();
    // Escape counts as handled even when the tuner stays open, so it does not travel on to a
    // parent component.
    return true;
}

void TunerContent::buttonClicked (juce::Button* button)
{
    if (button == nullptr)
        return;
    if (button == m_closeButton.get())
    {
        if (! IsEditingText() && isVisible())
            Close();
    }
    else if (button == m_settingsButton.get())
    {
        const bool on = button->getToggleState();
        // The controls are built before the panel is shown and released before it is hidden.
        if (on)
            BuildSettingsControls();
        else
            DeleteSettingsControls();
        if (m_settingsPanel != nullptr)
            m_settingsPanel->setVisible (on);
        button->setToggleState (on, juce::dontSendNotification);
    }
}

void TunerContent::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
}

// Fills the panel from the layout page that fits the device's version. It starts by releasing the
// old controls, so it can be called again; when no page is found the panel stays empty.
void TunerContent::BuildSettingsControls()
{
    DeleteSettingsControls();
    if (m_settingsPanel == nullptr)
        return;
    DEVICE_INFO info;
    if (m_services.device != nullptr)
        m_services.device->GetDeviceVersion (info, true);
    // Emptied before the loop, which hands the same list to AdoptPanelControl for each new
    // control.
    GetWatchedBlocks().Clear();
    const EffectPage* page = nullptr;
    const PageLayout* placement = nullptr;
    if (m_services.layouts == nullptr || m_services.controls == nullptr
        || ! FindVariantPage (m_services.skin, *m_services.layouts, kTunerType, {}, info.major, info.minor, page, placement))
        return;
    // Starts at 1 because JUCE reads 0 as no explicit order. It advances only for adopted
    // controls, so tabbing runs through the page controls first and then the parameter controls.
    int focusOrder = 1;
    for (const auto* list : { &page->pageControls, &page->parameterControls })
        for (const auto& element : *list)
        {
            if (element == nullptr || ! element->AppliesTo (info.major, info.minor))
                continue;
            auto control = m_services.controls->CreateParameterCtrl (kUnnamedEffectBlock, element.get(), placement, false, nullptr);
            auto* component = AdoptPanelControl (*control, GetWatchedBlocks(), this, GetScaleFactor());
            // A control that yields no component is dropped here and destroyed at the end of the
            // pass.
            if (component == nullptr)
                continue;
            component->setExplicitFocusOrder (focusOrder++);
            // The panel only refers to the component; the control in m_settingsControls is what
            // has to be kept alive, and DeleteSettingsControls releases the two together.
            m_settingsPanel->addAndMakeVisible (*component);
            m_settingsControls.push_back (std::move (control));
        }
}

void TunerContent::DeleteSettingsControls()
{
    ReleaseParamControls (m_settingsControls, this, m_settingsPanel.get());
}

void TunerContent::PollSettingsControls()
{
    PollPanelControls (*this, m_settingsControls);
}

// Finds the control by parameter id alone, without comparing the block. A reply that comes after
// the controls were deleted finds none and is ignored.
void TunerContent::OnParamValue (const PARAM_VALUE& value)
{
    if (auto* control = FindControlOfParam (m_settingsControls, value.paramId))
    {
        control->GetValueRequest().pending = false;
        control->UpdateFromDevice (value);
    }
}

void TunerContent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (auto* control = FindChangedControl (m_settingsControls, source))
        OnSettingsChange (*control);
}

void TunerContent::OnSettingsChange (VEXLEffectParam& control)
{
    const int p = control.GetParamId();
    if (p == kNone)
        return;
    // Parameter 0 resets the states of all watched blocks before the new value is sent.
    if (p == 0)
        GetWatchedBlocks().SetAllStates (0);
    PARAM_SET set;
    set.effectId = control.GetEffectId();
    set.paramId = (uint16_t) p;
    bool coalesce = true;
    // Fills in the value and may change coalesce; false means that there is nothing to send for
    // this change.
    if (! PanelParamSet (control, m_effects, set.effectId, set, coalesce))
        return;
    SetParamValue (set, coalesce, nullptr);
}
