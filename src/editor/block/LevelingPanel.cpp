/*
 * Runs a panel of level controls that polls the device by itself. The constructor reads places and
 * the Save button from the skin, Open chooses a layout and builds the controls, and Close deletes
 * them again. On each tick UpdateFromDevice sends the requests that are due and then processes
 * replies, which find their control by effect and parameter id. In the other direction a control's
 * change message is described, planned as one parameter set and sent. Both directions share the
 * control list, which is rebuilt on each Open, so pointers into it must not be kept across that
 * call.
 */
#include "editor/block/LevelingPanel.h"

#include "core/Clock.h"
#include "skin/SkinRectangle.h"
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "device/manager/roles/GridOps.h"
#include "editor/CommandInvoker.h"
#include "editor/block/EditorPageLayoutReader.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/controls/Vort3MeterCtrl.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "model/catalogue/EffectManager.h"
#include "model/layout/EffectLayout.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/layout/Vort3EditorControl.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLLedComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VEXLSliderComponent.h"

#include <cmath>

namespace
{
constexpr int kOutputType = 46;
// The parameter id of a control that is bound to no parameter; such controls are neither polled as
// meters nor sent.
constexpr int kNone = 0xFFFF;
constexpr int kSetValue = 9, kSetProportion = 82, kReset = 15;
constexpr int kStepUpSmall = 10, kStepUpLarge = 12, kStepDownSmall = 11, kStepDownLarge = 13;

PARAM_SET MakeSet (const LEVELING_CHANGE& c, int action, float value)
{
    return MakeParamSet (c.effectId, c.paramId, action, value);
}

juce::Component* ComponentOf (VEXLEffectParam* control) { return GetControlComponent (control); }

/** The panel size and Save places a skin element gives, over `base`. */
LevelingPanel::LEVELING_LAYOUT ReadLayout (const juce::XmlElement& e, const LevelingPanel::LEVELING_LAYOUT& base)
{
    // Starting from a copy lets an element give just what differs. With a base of 400 by 300 and
    // an element that has only width 500, the panel becomes 500 by 300 and the Save places stay.
    auto layout = base;
    layout.panel.setSize (e.getIntAttribute ("width", base.panel.getWidth()), e.getIntAttribute ("height", base.panel.getHeight()));
    for (auto* w : e.getChildWithTagNameIterator ("Widget"))
    {
        const auto name = w->getStringAttribute ("name");
        const auto bounds = w->getStringAttribute ("bounds");
        // A widget without bounds keeps the place inherited from the base.
        if (bounds.isEmpty())
            continue;
        if (name == "btnSave")
            layout.button = ParseSkinRectangle (bounds);
        else if (name == "slotSave")
            layout.slot = ParseSkinFloatRectangle (bounds);
    }
    // Valid means that the skin has the element, even if it gave no sizes of its own.
    layout.valid = true;
    return layout;
}
} // namespace

// Translates the action numbers used by the page passes into the panel's own request calls, so
// replies come back to this panel. Other numbers are dropped.
void LevelingPanel::QUERIES::Query (int action, int effectId, int paramId)
{
    switch (action)
    {
        case 26: owner.RequestParamValue (effectId, paramId); break;
        case 27: owner.RequestParamValueEx (effectId, paramId); break;
        case 28: owner.RequestParamInfo (effectId, paramId); break;
        case 57: owner.RequestParamAction57 (effectId, paramId); break;
        case 25: owner.RequestParamAction25 (effectId, paramId); break;
        default: break;
    }
}

LevelingPanel::LevelingPanel (const SERVICES& services) : Vort3ComponentComm (services.comm), m_services (services)
{
    ReadSkin();
    if (m_layouts[0].valid)
        setSize (m_layouts[0].panel.getWidth(), m_layouts[0].panel.getHeight());
    // Keeps keyboard traversal within the panel, where BuildControls numbers the controls in focus
    // order.
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
}

LevelingPanel::~LevelingPanel()
{
    // Listeners come off before the broadcasters are destroyed, and the LED goes before the button
    // because it is the button's child component.
    ClearControls();
    if (m_saveButton != nullptr)
        m_saveButton->removeChangeListener (this);
    m_saveLed.reset();
    m_saveButton.reset();
    CancelPendingRequests();
}

void LevelingPanel::ReadSkin()
{
    auto* skin = m_services.editor.skin;
    auto* xml = skin != nullptr ? skin->GetSkinXml() : nullptr;
    auto* section = xml != nullptr ? xml->getChildByName ("LevelingPanel") : nullptr;
    // Without the section both layouts stay invalid and there is no Save button. The code below
    // therefore tests for each of them before use.
    if (section == nullptr)
        return;
    for (auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        // The first widget of this name that yields a button wins; later ones are ignored.
        if (name == "btnSave" && m_saveButton == nullptr)
        {
            m_saveButton = CreatePaintedButtonFromSkin (skin, e, false);
            if (m_saveButton == nullptr)
                continue;
            m_saveButton->setName (name);
            if (auto* commands = m_services.editor.commands)
                if (const auto tip = commands->GetCommandTooltip (kSaveCommand); tip.isNotEmpty())
                    m_saveButton->setTooltip (tip);
            m_saveButton->addChangeListener (this);
            addAndMakeVisible (*m_saveButton);
        }
        else if (name == "slotSave")
            VEXLCircle::ReadSkinProperties (e, &m_slot);
        else if (name == "ledSave" && m_saveLed == nullptr)
        {
            m_saveLed = CreateLedFromSkin (skin, e, name);
            if (m_saveLed == nullptr)
                continue;
            // Dark until a valid preset status reports an edit.
            m_saveLed->setEnabled (false);
            // The LED lies on top of the button, so clicks on it must pass through to the button.
            m_saveLed->setInterceptsMouseClicks (false, false);
        }
    }
    // Done after the loop because the skin may list the LED before the button.
    if (m_saveLed != nullptr && m_saveButton != nullptr)
        m_saveButton->addAndMakeVisible (*m_saveLed);

    // The default layout falls back on the places of the widgets just created, and the NAM layout
    // in turn falls back on the default one.
    LEVELING_LAYOUT base;
    base.button = m_saveButton != nullptr ? m_saveButton->getBounds() : juce::Rectangle<int>();
    base.slot = m_slot.rect;
    m_layouts[0] = ReadLayout (*section, base);
    if (auto* nam = section->getChildByName ("NamPlayer"))
        m_layouts[1] = ReadLayout (*nam, m_layouts[0]);
}

void LevelingPanel::Open (uint8_t model)
{
    JUCE_ASSERT_MESSAGE_THREAD
    GetCodec().SetModel (model);
    m_polling.Reset();
    auto* dm = m_services.editor.Model();
    const bool nam = dm != nullptr && dm->SupportsNamPlayer() && m_layouts[1].valid;
    // The NAM layout needs both a device that supports it and a skin that has it. Otherwise the
    // default is used, and if that is invalid too, the panel keeps its present bounds.
    const auto* layout = nam ? &m_layouts[1] : m_layouts[0].valid ? &m_layouts[0] : nullptr;
    if (layout != nullptr)
    {
        setBounds (layout->panel);
        m_slot.rect = layout->slot;
        if (m_saveButton != nullptr)
            m_saveButton->setBounds (layout->button);
        repaint();
    }
    setWantsKeyboardFocus (true);
    setVisible (true);
    // Must follow setBounds, because the controls are offset by the panel's position.
    BuildControls();
}

void LevelingPanel::Close()
{
    setWantsKeyboardFocus (false);
    setVisible (false);
    ClearControls();
}

// Text edits are cancelled and listeners removed while the controls still exist. The destructor,
// Close and BuildControls all rely on this as their one way to drop controls.
void LevelingPanel::ClearControls()
{
    for (auto& control : m_controls)
    {
        control->CancelTextEdit();
        control->removeChangeListener (this);
    }
    m_controls.clear();
}

void LevelingPanel::BuildControls()
{
    ClearControls();
    auto* dm = m_services.editor.Status();
    DEVICE_INFO info;
    const bool known = dm != nullptr && dm->GetDeviceVersion (info, true);
    // Cleared before the early return below, so blocks of the deleted controls are not watched on
    // when no page is found.
    GetWatchedBlocks().Clear();
    auto* layouts = m_services.editor.layouts;
    auto* factory = m_services.editor.controls;
    // An unknown device version looks the page up as 0.0.
    const uint32_t major = known ? info.major : 0, minor = known ? info.minor : 0;
    const EffectPage* page = nullptr;
    const PageLayout* pageLayout = nullptr;
    if (layouts == nullptr || factory == nullptr
        || ! FindVariantPage (m_services.editor.skin, *layouts, kOutputType, "LevelingPanel", major, minor, page, pageLayout))
        return;

    // Shared by both lists, so the mixer controls continue the numbering of the parameter
    // controls. It starts at 1 because JUCE treats 0 as no explicit order.
    int order = 1;
    const auto build = [&] (const std::vector<std::unique_ptr<EditorControl>>& list, bool mixer) {
        for (const auto& element : list)
        {
            if (dynamic_cast<const Vort3EditorControl*> (element.get()) == nullptr)
                continue;
            // Effect id 0: every control names its own block.
            auto control = factory->CreateParameterCtrl (0, element.get(), pageLayout, mixer, nullptr);
            if (control == nullptr)
                continue;
            if (control->GetEffectId() != 0)
                AddWatchedBlock ((int16_t) control->GetEffectId());
            control->addChangeListener (this);
            if (auto* component = ComponentOf (control.get()))
            {
                component->setHasFocusOutline (true);
                component->setExplicitFocusOrder (order++);
                // The offset is the panel's own position plus the top strip. With the panel at (4,
                // 6), a control at (10, 20) moves to (14, 54).
                component->setTopLeftPosition (component->getPosition() + juce::Point<int> (getX(), getY() + kControlsTop));
                addAndMakeVisible (*component);
            }
            if (auto* knob = dynamic_cast<VEXLRotaryKnob*> (ComponentOf (control.get())))
                knob->SetDisableRule (0, 0);
            // Moved last, since the steps above still use the local pointer.
            m_controls.push_back (std::move (control));
        }
    };
    build (page->parameterControls, false);
    build (page->mixerControls, true);
}

// The page holds plain pointers into m_controls, so it is made afresh for each pass and must not
// outlive the next ClearControls.
EDITOR_PAGE LevelingPanel::Page()
{
    EDITOR_PAGE page;
    page.tracker = &GetWatchedBlocks();
    for (const auto& control : m_controls)
        page.controls.push_back (control.get());
    return page;
}

void LevelingPanel::UpdateFromDevice()
{
    JUCE_ASSERT_MESSAGE_THREAD
    // Hidden, the window sends nothing; the output cells matter only to replies of its own
    // still to come, and reading them copies the status under the device manager's lock.
    if (! isShowing() && GetNumPending() == 0)
        return;
    auto* dm = m_services.editor.Status();
    auto* grid = m_services.editor.Grid();
    PRESET_STATUS status;
    const bool valid = dm != nullptr && grid != nullptr && dm->GetPresetStatus (status);
    // A cell of -1 marks an output as absent from the grid. Both are -1 when the status could not
    // be read, so their meters show silence until it can.
    m_outputCells = { valid ? grid->FindGridCell (kOutput1) : -1, valid ? grid->FindGridCell (kOutput2) : -1 };
    const int pending = m_transport != nullptr ? m_transport->GetNumPendingTransactions() : 0;

    if (isShowing())
    {
        const auto intervals = m_config != nullptr ? EDITOR_POLL_INTERVALS::FromSettings (m_config->m_pollIntervals)
                                                   : EDITOR_POLL_INTERVALS {};
        // The count of pending transactions goes in with the time, so the polling rule can hold
        // requests back while the transport is busy.
        const auto passes = m_polling.Take (Clock::Get().Now(), pending, intervals);
        if (passes.controls)
        {
            auto page = Page();
            m_passes.RequestControlValues (page);
            GetWatchedBlocks().AcknowledgeAll();
            PollWatchedBlocks();
        }
        // A busy transport holds the value requests back, not the enabled states.
        if (passes.controls || (intervals.controls > 0 && pending >= EditorPollingRule::kPendingLimit))
            UpdateEnabledStates (valid);
        if (passes.modifiers)
            m_passes.RequestModifierValues (Page());
        if (passes.meters)
            RequestMeterValues();
        // Without a valid status the LED keeps its last state.
        if (valid && m_saveLed != nullptr)
            m_saveLed->setEnabled (status.edited != 0);
    }
    // Outside the isShowing block, so replies still owed to a panel that was just hidden are
    // processed too.
    ProcessReplies();
}

void LevelingPanel::RequestMeterValues()
{
    for (auto& control : m_controls)
    {
        if (dynamic_cast<Vort3MeterCtrl*> (control.get()) == nullptr || control->GetParamId() == kNone)
            continue;
        // MarkSent follows the request and OnParamValue clears the pending flag when the reply
        // arrives. This state is what MaySend consults, so a slow device is not flooded with
        // repeats for one meter.
        auto& request = control->GetValueRequest();
        if (! request.MaySend())
            continue;
        RequestParamAction25 (control->GetEffectId(), control->GetParamId());
        request.MarkSent();
    }
}

void LevelingPanel::UpdateEnabledStates (bool statusValid)
{
    auto* grid = m_services.editor.Grid();
    // Controls without a block id are left as they are. The others are enabled only while their
    // block has a cell in the grid.
    for (auto& control : m_controls)
        if (control->GetEffectId() != 0)
            if (auto* component = ComponentOf (control.get()))
                component->setEnabled (grid != nullptr && grid->FindGridCell (control->GetEffectId()) >= 0);
    if (m_saveButton != nullptr)
        m_saveButton->setEnabled (statusValid);
}

VEXLEffectParam* LevelingPanel::FindControl (int effectId, int paramId) const
{
    for (const auto& control : m_controls)
    {
        if (control->GetEffectId() != effectId)
            continue;
        if (control->GetParamId() == paramId)
            return control.get();
        // The test against kNone keeps a search for 0xFFFF from matching a control that has no
        // second parameter. If a matching control has no companion, the search goes on.
        if (control->GetSecondaryParamId() == paramId && control->GetSecondaryParamId() != kNone)
            if (auto* companion = control->GetCompanionParam())
                return companion;
    }
    return nullptr;
}

void LevelingPanel::OnParamValue (const PARAM_VALUE& value)
{
    // A reply may arrive after the controls were rebuilt or closed; with no match it is ignored.
    auto* control = FindControl (value.effectId, value.paramId);
    if (control == nullptr)
        return;
    control->GetValueRequest().pending = false;
    control->UpdateFromDevice (value);
    control->SetValueText (value.text);
    control->SetUnits (GetUnitFromText (value.text));
    // Comes after UpdateFromDevice, so the silence of an absent output replaces the value just
    // taken from the reply.
    if (auto* meter = dynamic_cast<Vort3MeterCtrl*> (control))
    {
        // A meter of an output that is not in the grid reads silence.
        const bool absent = (value.effectId == kOutput1 && m_outputCells[0] < 0)
                            || (value.effectId == kOutput2 && m_outputCells[1] < 0);
        meter->SetValue ({}, absent ? 0.0f : value.floatValue);
    }
}

void LevelingPanel::OnParamAction57 (int effectId, int paramId, int value)
{
    m_passes.OnModifierState (Page(), effectId, paramId, value != 0);
}

// Works from the description alone and touches no control or device, so the rules can be followed
// by values: a knob at 0.25 gives action 82 with 0.25, and a drop-down with item 3 gives action 9
// with 3.
std::optional<LEVELING_SEND> LevelingPanel::PlanChange (const LEVELING_CHANGE& c)
{
    if (c.paramId == kNone)
        return std::nullopt;
    const auto send = [&c] (int action, float value, bool coalesce) -> std::optional<LEVELING_SEND> {
        // All sends pass through here, so the finite check covers knob positions and typed numbers
        // alike.
        if (! std::isfinite (value))
            return std::nullopt;
        return LEVELING_SEND { MakeSet (c, action, value), coalesce };
    };
    switch (c.code)
    {
        case PCC_TOGGLE:
        case PCC_VALUE:
            switch (c.kind)
            {
                case LEVELING_CHANGE::KNOB:
                case LEVELING_CHANGE::SLIDER: return send (kSetProportion, c.position, true);
                case LEVELING_CHANGE::TOGGLE: return send (kSetProportion, c.on ? 1.0f : 0.0f, true);
                case LEVELING_CHANGE::DROPDOWN:
                case LEVELING_CHANGE::OTHER: return send (kSetValue, (float) c.value, true);
            }
            return std::nullopt;
        // For steps the action itself carries direction and size, and the value is a plain 0.
        case PCC_STEP_UP_SMALL: return send (kStepUpSmall, 0.0f, true);
        case PCC_STEP_UP_LARGE: return send (kStepUpLarge, 0.0f, true);
        case PCC_STEP_DOWN_SMALL: return send (kStepDownSmall, 0.0f, true);
        case PCC_STEP_DOWN_LARGE: return send (kStepDownLarge, 0.0f, true);
        // Unlike the steps, a reset is not coalesced.
        case PCC_RESET: return send (kReset, 0.0f, false);
        case PCC_TEXT_ENTRY:
        {
            // A multiplier of 0, or one that is not a number, leaves the number as typed:
            // dividing by it would send NaN or infinity (issue 40).
            const bool usable = c.multiplier.has_value() && *c.multiplier != 0.0f && std::isfinite (*c.multiplier);
            // The user types the displayed number and the device gets it without the multiplier:
            // 50 typed with a multiplier of 100 sends 0.5, and with a multiplier of 0 it sends 50.
            // A quotient that overflows to infinity is stopped by the finite check in send.
            return send (kSetValue, usable ? c.typed / *c.multiplier : c.typed, false);
        }
        default: return std::nullopt;
    }
}

LEVELING_CHANGE LevelingPanel::DescribeChange (VEXLEffectParam& control, EffectManager* effects)
{
    LEVELING_CHANGE c;
    c.code = control.GetChangeCode();
    c.effectId = control.GetEffectId();
    c.paramId = control.GetParamId();
    // A component of another type leaves the kind at OTHER, and the control's parameter value is
    // then what counts.
    auto* component = ComponentOf (&control);
    if (auto* knob = dynamic_cast<VEXLRotaryKnob*> (component))
        c.kind = LEVELING_CHANGE::KNOB, c.position = knob->GetNormalizedValue();
    else if (auto* slider = dynamic_cast<VEXLSliderComponent*> (component))
        c.kind = LEVELING_CHANGE::SLIDER, c.position = slider->GetNormalizedValue();
    else if (auto* toggle = dynamic_cast<Vort3ToggleCtrl*> (component))
        c.kind = LEVELING_CHANGE::TOGGLE, c.on = toggle->GetState();
    // Read for all kinds first; a drop-down overrides it below.
    c.value = control.GetParamValue();
    // A drop-down shows its old item until the device answers: it sends the item chosen.
    if (auto* dropDown = dynamic_cast<Vort3DropDownCtrl*> (component))
    {
        c.kind = LEVELING_CHANGE::DROPDOWN;
        c.value = dropDown->GetSelectedItemId();
    }
    if (c.code == PCC_TEXT_ENTRY)
    {
        // Typed number and multiplier are read for text entry alone. Without a catalogue or a
        // value list the multiplier stays empty, and PlanChange sends the number as typed.
        c.typed = control.GetValueAsFloat();
        if (effects != nullptr)
            if (auto list = effects->GetValueList (c.effectId, c.paramId))
                c.multiplier = list->GetDefinition().multiplier;
    }
    return c;
}

void LevelingPanel::SendChange (VEXLEffectParam& control)
{
    // No plan means nothing is sent, for instance for a control without a parameter.
    if (const auto planned = PlanChange (DescribeChange (control, m_effects)))
        SetParamValue (planned->set, planned->coalesce, nullptr);
}

void LevelingPanel::Invoke (int command)
{
    if (auto* commands = m_services.editor.commands)
        commands->InvokeCommand (command);
}

void LevelingPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    // The cast yields the button's ChangeBroadcaster base, the same address a message from it
    // carries as its source.
    if (m_saveButton != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_saveButton.get()))
    {
        // Other change codes of the button are swallowed here and do not reach the search through
        // the controls.
        if (m_saveButton->GetChangeCode() == PCC_TOGGLE)
            Invoke (kSaveCommand);
        return;
    }
    for (auto& control : m_controls)
        if (source == static_cast<juce::ChangeBroadcaster*> (control.get()))
            return SendChange (*control);
}

bool LevelingPanel::keyPressed (const juce::KeyPress& key)
{
    const auto c = key.getTextCharacter();
    // Both key code and character are tested because the character may not be a plain letter while
    // Ctrl or Cmd is held.
    const bool letterS = key.getKeyCode() == 'S' || key.getKeyCode() == 's' || c == 's' || c == 'S';
    // Command is Cmd on macOS and Ctrl elsewhere. Returning false leaves the key to the parent
    // components. Shift and Alt are not looked at, so Ctrl+Shift+S saves as well.
    if (! key.getModifiers().isCommandDown() || ! letterS)
        return false;
    Invoke (kSaveCommand);
    return true;
}

void LevelingPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2a2a2a));
    // Uses the slot of the layout picked in Open. Child components are drawn afterwards, so the
    // Save button appears over the circle.
    DrawCircleShape (g, m_slot);
}
