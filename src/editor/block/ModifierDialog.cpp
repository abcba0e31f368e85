/*
 * Edits one target block parameter's modifier by talking to a second block, whose id comes from
 * the device. Opening stores the target, builds the controls and clears all earlier state; from
 * then on a periodic tick asks for that id, the control values and the curve, and the replies come
 * back through the On... handlers. User edits travel from a control's change message through
 * OnControlChange to SetParamValue, which sends them to the modifier block. While m_modifierBlock
 * is 0 no modifier is known: ordinary edits are dropped, and a chosen source waits in m_pending
 * until a reply names the block.
 */
#include "editor/block/ModifierDialog.h"
#include "editor/block/PanelParamSet.h"

#include "model/catalogue/EffectValueSet.h"

#include "core/Clock.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "editor/block/EditorPageLayoutReader.h"
#include "editor/block/PanelControlLookups.h"
#include "editor/block/PanelParamControls.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/ReleaseParamControls.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "model/catalogue/EffectManager.h"
#include "model/layout/EffectLayout.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/layout/EffectPage.h"
#include "model/layout/EffectVariant.h"
#include "model/layout/LayoutNameTables.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "widgets/OverlayPanels.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLGraphDisplay.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/VEXLSliderComponent.h"

#include <cmath>

namespace
{
// Marks "no parameter" in m_pending and in controls without a binding. Zero can't serve, because
// parameter 0 is the source.
constexpr int kNone = 0xFFFF;
// PanelBounds centres on 640, 466, the middle of this area, so a change here needs those literals
// changed as well.
const juce::Rectangle<int> kDesignArea { 0, 0, 1280, 932 };
constexpr int kDefaultWidth = 760, kDefaultHeight = 408;
constexpr int kCurveWidth = 210, kCurveHeight = 220;
constexpr juce::uint32 kCurveColour = 0xffffbc00;
const juce::Colour kCurveField { 0xff191919 };
// Polling intervals of the settings: values r x 100, curves and the modifier query r x 33.
constexpr size_t kValueInterval = 2, kCurveInterval = 3, kQueryInterval = 4;
const char* const kMinMaxTip = "Min and Max can not be edited through direct entry.\nTheir range of values are determined by "
                               "the parameter being modified.\n\nPlease use the knob below to change the value.";

bool IsGraphType (int controlType) { return LookupIdName (CONTROL_TYPE_NAMES, controlType).startsWith ("graph"); }

bool IsLabelOrGraph (juce::Component* c)
{
    return dynamic_cast<VEXLLabelComponent*> (c) != nullptr || dynamic_cast<VEXLGraphDisplay*> (c) != nullptr;
}
} // namespace

ModifierDialog::ModifierDialog (const EditorServices& services, const VORT3_COMM_SERVICES& comm)
    : Vort3ComponentComm (comm), m_services (services)
{
    // Set explicitly because HasPendingAssignment and OnParamAction57 take any other id as a
    // waiting assignment.
    m_pending.paramId = kNone;
    // Gives the panel usable rectangles before the skin is read; ReadSkin returns early when the
    // skin has no section for this dialog.
    PanelBounds (0, 0, m_outer, m_inner);
    setBounds (kDesignArea);
    SetOriginalBounds (0, 0, kDesignArea.getWidth(), kDesignArea.getHeight());
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    setWantsKeyboardFocus (false);
    setVisible (false);
    ReadSkin();
}

ModifierDialog::~ModifierDialog()
{
    DeleteControls();
    if (m_closeButton != nullptr)
        m_closeButton->removeListener (this);
}

// A size of zero or less falls back to the default for that dimension. For 760 x 408 the outer
// rectangle is 260, 262, 760, 408 and the inner one 261, 289, 758, 380, which leaves a one-pixel
// border at the left, right and bottom and 27 pixels above for the title bar.
void ModifierDialog::PanelBounds (int width, int height, juce::Rectangle<int>& outer, juce::Rectangle<int>& inner)
{
    const int w = width > 0 ? width : kDefaultWidth, h = height > 0 ? height : kDefaultHeight;
    outer = { 640 - w / 2, 466 - h / 2, w, h };
    inner = { 641 - w / 2, 493 - h / 2, w - 2, h - 28 };
}

void ModifierDialog::ReadSkin()
{
    const auto* root = m_services.skin != nullptr ? m_services.skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName ("ModifierDialog") : nullptr;
    if (section == nullptr)
        return;
    // Must precede the widget loop, since the button and the title are placed relative to m_outer.
    PanelBounds (section->getIntAttribute ("width"), section->getIntAttribute ("height"), m_outer, m_inner);
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        // The null test makes the first entry of a name win; a duplicate in the skin is ignored.
        if (name == "btnClose" && m_closeButton == nullptr)
        {
            m_closeButton = CreateDrawableButtonFromSkin (m_services.skin, e, name, this, false);
            if (m_closeButton != nullptr)
            {
                // The skin gives the position relative to the panel, while the button is a child
                // of the full-window dialog. With the outer rectangle at 260, 262, a button at
                // 730, 4 lands at 990, 266.
                m_closeButton->setTopLeftPosition (m_closeButton->getPosition() + m_outer.getPosition());
                m_closeButton->setTooltip ("Close");
                m_closeButton->setWantsKeyboardFocus (false);
                addAndMakeVisible (*m_closeButton);
            }
        }
        else if (name == "labelTitle" && m_title == nullptr)
        {
            m_title = CreateLabelFromSkin (m_services.skin, e, name);
            if (m_title != nullptr)
            {
                // The title takes the full panel width at a fixed height; whatever bounds the skin
                // gave the label are replaced.
                m_title->setBounds (m_outer.withHeight (kTitleHeight));
                m_title->setWantsKeyboardFocus (false);
                // The title spans the bar the close button sits in: it would take the button's clicks.
                m_title->setInterceptsMouseClicks (false, false);
                addAndMakeVisible (*m_title);
            }
        }
    }
}

int ModifierDialog::GetState() const
{
    std::lock_guard<std::mutex> lock (m_stateLock);
    return m_state;
}

// The lock covers just the assignment and is released before listeners are notified. The change
// message is delivered asynchronously and several can merge into one, so a listener must read
// GetState rather than count messages.
void ModifierDialog::SetState (int state)
{
    {
        std::lock_guard<std::mutex> lock (m_stateLock);
        m_state = state;
    }
    sendChangeMessage();
}

// Fills both numbers even when it returns false; they are then whatever the DEVICE_INFO holds, not
// a confirmed version.
bool ModifierDialog::GetFirmware (uint32_t& major, uint32_t& minor) const
{
    DEVICE_INFO info;
    const bool known = m_services.Status() != nullptr && m_services.Status()->GetDeviceVersion (info, true);
    major = info.major;
    minor = info.minor;
    return known;
}

void ModifierDialog::ShowForParameter (uint8_t model, uint16_t blockId, uint16_t paramId, const juce::String& title)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_model = model;
    m_targetBlock = blockId;
    m_targetParam = paramId;
    m_modifierBlock = 0;
    // Everything learned about the previous target is forgotten here, including an unsent source,
    // so that nothing from the last opening is written to the new parameter's modifier.
    m_sourceValue = 0;
    m_pending = {};
    m_pending.paramId = kNone;
    m_valuesChanged = false;
    // Zeroed times make each poll due as soon as the clock exceeds its interval, so a new opening
    // doesn't wait out the previous one's schedule.
    m_lastQuery = m_lastValues = m_lastCurve = 0;
    if (m_title != nullptr)
        m_title->setText (title, juce::dontSendNotification);

    BLOCK_STATE state;
    // The upper limit of the channel parameter comes from the target block's state, so it is set
    // on each opening and before BuildControls creates the controls. If no state is available the
    // definition stays as it was.
    if (m_services.Status() != nullptr && m_services.effects != nullptr && m_services.Status()->GetBlockState (blockId, state))
        if (auto list = m_services.effects->GetValueList (kModifierType, kChannelParam))
        {
            auto definition = list->GetDefinition();
            definition.highLimit = (float) state.words[6];
            list->SetDefinition (definition);
        }

    setVisible (true);
    setWantsKeyboardFocus (true);
    toFront (true);
    // JUCE expects a component to be on screen when it grabs the focus; a dialog made visible
    // inside a hidden parent isn't.
    if (isShowing())
        grabKeyboardFocus();
    BuildControls();
    // Feeds the source control a default value under its own effect id, so it starts from a known
    // state until the device reports the real source.
    if (auto* source = FindControl (kSourceParam))
    {
        PARAM_VALUE empty;
        empty.effectId = source->GetEffectId();
        empty.paramId = kSourceParam;
        source->UpdateFromDevice (empty);
    }
    EnableControls();
    SetState (kShown);
}

// Rebuilds from nothing: the first page numbered 0 that fits the firmware is used and later
// matches are ignored. Without a layout, variant or fitting page the dialog stays open with no
// controls and GetBuiltPage returns null.
void ModifierDialog::BuildControls()
{
    DeleteControls();
    GetWatchedBlocks().Clear();
    m_builtPage = nullptr;
    auto* layouts = m_services.layouts;
    auto* layout = layouts != nullptr ? layouts->GetEffectLayout (kModifierType) : nullptr;
    auto* variant = layout != nullptr ? layout->FindVariant ({}) : nullptr;
    if (variant == nullptr)
        return;
    uint32_t major = 0, minor = 0;
    // The result isn't tested: an unknown version doesn't stop the build, and pages and elements
    // are filtered with the numbers as returned.
    GetFirmware (major, minor);
    std::vector<EffectPage*> pages;
    variant->GetPagesWithNumber (0, pages);
    for (auto* page : pages)
        if (page != nullptr && page->AppliesTo (major, minor))
        {
            m_builtPage = page;
            break;
        }
    if (m_builtPage == nullptr)
        return;
    // The placement grids come with the skin; the block editor usually registered them.
    if (layouts->FindPageLayout (m_builtPage->layoutKind) == nullptr)
        AddSkinPageLayouts (m_services.skin, *layouts);
    const auto* placement = layouts->FindPageLayout (m_builtPage->layoutKind);
    // Starts at 1 because JUCE treats an explicit focus order of 0 as unset. It advances for each
    // control actually made, so tabbing follows the page's element order.
    int focusOrder = 1;
    for (const auto* list : { &m_builtPage->pageControls, &m_builtPage->parameterControls })
        for (const auto& element : *list)
            if (element != nullptr && element->AppliesTo (major, minor))
                AddControl (*element, placement, focusOrder);

    // Looks for the first control that can take typing focus. The search ends there even if it
    // isn't showing, so focus doesn't jump to a later control.
    for (auto& control : m_controls)
        if (auto* c = GetControlComponent (control.get()); c != nullptr && ! IsLabelOrGraph (c) && c->getWantsKeyboardFocus())
        {
            if (c->isShowing())
                c->grabKeyboardFocus();
            break;
        }
}

void ModifierDialog::AddControl (const EditorControl& element, const PageLayout* placement, int& focusOrder)
{
    // Element positions are relative to the area below the title bar. With the outer rectangle at
    // 260, 262 the offset is 260, 290, so an exact position of 10, 20 becomes 270, 310.
    const auto offset = m_outer.getPosition().translated (0, kTitleHeight);
    std::unique_ptr<VEXLEffectParam> control;
    // The curve is the dialog's own (it follows the modifier block, not the page's block),
    // so the page's graph is never made by the factory.
    const bool graph = IsGraphType (element.controlType);
    // Without the skin's placement grid (the block editor registers it) exact positions still hold.
    if (m_services.controls != nullptr && ! graph)
        control = m_services.controls->CreateParameterCtrl (kModifierType, &element, placement, false, nullptr);
    auto* component = GetControlComponent (control.get());
    if (component == nullptr)
    {
        // The curve: drawn by the dialog where the page puts its graph.
        if (graph && m_curve == nullptr)
        {
            m_curve = std::make_unique<VEXLGraphDisplay>();
            m_curve->setBounds (juce::Rectangle<int> (element.exactX, element.exactY, kCurveWidth, kCurveHeight) + offset);
            m_curve->setInterceptsMouseClicks (false, false);
            m_curveLines = {};
            m_curveLines[0] = true;
            addAndMakeVisible (*m_curve);
        }
        return;
    }
    if (GetWatchedBlocks().IsSupported())
        GetWatchedBlocks().FindOrAdd ((int16_t) control->GetEffectId());
    control->addChangeListener (this);
    component->setExplicitFocusOrder (focusOrder++);
    component->setTopLeftPosition (component->getPosition() + offset);
    if (auto* knob = dynamic_cast<VEXLRotaryKnob*> (component))
    {
        // The readouts of these two knobs refuse typed values and explain why in a tooltip;
        // turning the knob still works.
        if (control->GetParamId() == kMinParam || control->GetParamId() == kMaxParam)
        {
            knob->SetReadoutEditable (false);
            knob->SetDisabledAlpha (true, 0.6f);
            knob->SetReadoutTooltip (kMinMaxTip);
        }
        knob->SetDisableRule (0, 0);
    }
    addAndMakeVisible (*component);
    // Moving the owning pointer leaves the control at its address, so the child and listener links
    // made above stay valid.
    m_controls.push_back (std::move (control));
}

// Runs on rebuild, on close and on destruction, so it must work when nothing was built. Clearing
// the line flags also makes late curve replies fall through their handlers' checks.
void ModifierDialog::DeleteControls()
{
    ReleaseParamControls (m_controls, this, this);
    if (m_curve != nullptr)
        removeChildComponent (m_curve.get());
    m_curve.reset();
    m_curveLines = {};
    m_curveCounters = {};
    m_curvePending = {};
}

VEXLEffectParam* ModifierDialog::FindControl (int paramId) const
{
    return FindControlOfParam (m_controls, paramId);
}

bool ModifierDialog::IsEditingText()
{
    return IsAnyControlEditingText (m_controls);
}

// The close button and title survive, as DeleteControls releases just the parameter controls and
// the curve; that lets buttonClicked call this from the button's own callback. The state changes
// last, when the controls are gone and requests cancelled.
void ModifierDialog::Close()
{
    setWantsKeyboardFocus (false);
    setVisible (false);
    DeleteControls();
    CancelPendingRequests();
    SetState (kClosed);
}

void ModifierDialog::mouseDown (const juce::MouseEvent& event)
{
    // The dialog covers the whole design area, so clicks beside the panel arrive here and dismiss
    // it, unless a value is being typed.
    if (! m_outer.contains (event.getPosition()) && ! IsEditingText())
        Close();
}

bool ModifierDialog::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;
    // An open value editor keeps its Escape: the dialog stays.
    if (! IsEditingText())
        Close();
    return true;
}

void ModifierDialog::buttonClicked (juce::Button* button)
{
    if (button != nullptr && button == m_closeButton.get() && ! IsEditingText())
        Close();
}

void ModifierDialog::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform, m_closeButton.get());
}

void ModifierDialog::paint (juce::Graphics& g)
{
    OverlayLook (m_outer, m_inner).Paint (g);
    if (m_curve != nullptr)
    {
        // The parent paints before its children, so this field ends up behind the curve.
        g.setColour (kCurveField);
        g.fillRoundedRectangle (m_curve->getBounds().toFloat(), 6.0f);
    }
}

void ModifierDialog::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (auto* control = FindChangedControl (m_controls, source))
        OnControlChange (*control);
}

void ModifierDialog::OnControlChange (VEXLEffectParam& control)
{
    const int p = control.GetParamId();
    if (p == kNone)
        return;
    if (p == kSourceParam)
        for (auto& c : m_controls)
            GetWatchedBlocks().SetState ((int16_t) c->GetEffectId(), 0);

    PARAM_SET set;
    set.effectId = m_modifierBlock;
    set.paramId = (uint16_t) p;
    bool coalesce = true;
    if (! PanelParamSet (control, m_services.effects, kModifierType, set, coalesce))
        return;
    // Makes a later value reply trigger a fresh curve read, see OnParamValue.
    m_valuesChanged = true;
    SetParamValue (set, coalesce, nullptr);
}

// Source changes take their own path: the effect id in the set is replaced by the current modifier
// block and no undo manager is passed on. Example: with no modifier, choosing source 3 sends
// action 58 for the target and stores the set; when OnParamAction57 later reports block 200, the
// value 3 is written to block 200.
void ModifierDialog::SetParamValue (const PARAM_SET& set, bool coalesce, juce::UndoManager* undoManager)
{
    if (set.paramId != kSourceParam)
    {
        if (set.effectId != 0)
            Vort3ComponentComm::SetParamValue (set, coalesce, undoManager);
        return;
    }
    // Recorded before any reply, so EnableControls already works with the user's choice at the
    // next tick.
    m_sourceValue = (int) set.value;
    if (set.value != 0.0f)
    {
        if (m_modifierBlock != 0)
        {
            auto s = set;
            s.effectId = m_modifierBlock;
            Vort3ComponentComm::SetParamValue (s, coalesce, nullptr);
            return;
        }
        // No modifier yet: the device attaches one first; the source follows its reply.
        RequestParamAction58 (m_targetBlock, m_targetParam);
        m_pending = set;
        return;
    }
    // Source 0 removes the modifier: the zero is written first, while the block is still attached,
    // and then action 59 is sent for it.
    if (m_modifierBlock != 0)
    {
        auto s = set;
        s.effectId = m_modifierBlock;
        Vort3ComponentComm::SetParamValue (s, coalesce, nullptr);
        SendParamAction59 (m_modifierBlock);
    }
}

// The value is the modifier block's id, or 0 for none, clamped to 16 bits. This reply repeats with
// every query, so rebinding and the block refresh happen only when the id differs from the known
// one.
void ModifierDialog::OnParamAction57 (int, int, int value)
{
    const auto m = (uint16_t) juce::jlimit (0, 0xFFFF, value);
    if (m != m_modifierBlock)
    {
        m_modifierBlock = m;
        // A pending source is kept here, since the device may answer a query with 0 before the
        // requested modifier exists.
        if (m == 0)
            return;
        for (auto& control : m_controls)
            control->SetEffectId (m);
        if (GetWatchedBlocks().IsSupported())
            GetWatchedBlocks().FindOrAdd ((int16_t) m);
        if (m_services.Model() != nullptr)
            m_services.Model()->RequestBlockRefresh (m);
    }
    if (m_modifierBlock != 0 && m_pending.paramId != kNone)
    {
        // Copied and cleared before sending, so repeated replies can't write the same assignment
        // twice. It goes out uncoalesced, after the controls have been bound to the new block.
        auto s = m_pending;
        s.effectId = m_modifierBlock;
        m_pending = {};
        m_pending.paramId = kNone;
        Vort3ComponentComm::SetParamValue (s, false, nullptr);
    }
}

// An interval of 0 turns its poll off, which is also the case for all three without a
// configuration. The differences are unsigned, so they survive a wrap of the 32-bit clock. With an
// interval of 300 and a last query at 1000, nothing is asked at 1300 and the next request goes out
// at 1301.
void ModifierDialog::UpdateFromDevice()
{
    if (! isVisible())
        return;
    const uint32_t now = Clock::Get().Now();
    std::array<int32_t, 8> intervals {};
    if (m_config != nullptr)
        intervals = m_config->m_pollIntervals;
    if (m_curve != nullptr)
        m_curve->ShowLineCursor (0, m_modifierBlock != 0);

    if (const auto query = (uint32_t) intervals[kQueryInterval]; query != 0 && now - m_lastQuery > query)
    {
        RequestParamAction57 (m_targetBlock, m_targetParam);
        m_lastQuery = now;
    }
    if (m_modifierBlock != 0)
    {
        if (const auto values = (uint32_t) intervals[kValueInterval]; values != 0 && now - m_lastValues > values)
        {
            RequestValues();
            m_lastValues = now;
        }
        if (const auto curve = (uint32_t) intervals[kCurveInterval]; curve != 0 && now - m_lastCurve > curve)
        {
            RequestCurves (false);
            m_lastCurve = now;
        }
    }
    // Runs before the replies are processed, so a block or source they bring changes the enabled
    // state at the next tick.
    EnableControls();
    ProcessReplies();
}

void ModifierDialog::RequestValues()
{
    PollPanelControls (*this, m_controls, m_modifierBlock);
}

// Asks for change counters, not for the curve itself; OnParamAction34 fetches the points when a
// counter differs. A line with an unanswered request is skipped unless clearPending is set, which
// forces a new read after a user's edit. The cursor position is requested on each call.
void ModifierDialog::RequestCurves (bool clearPending)
{
    if (m_curve == nullptr || m_modifierBlock == 0)
        return;
    for (int line = 0; line < kLines; ++line)
    {
        if (! m_curveLines[(size_t) line])
            continue;
        if (clearPending)
            m_curvePending[(size_t) line] = false;
        if (m_curvePending[(size_t) line])
            continue;
        RequestParamAction34 (m_modifierBlock, line);
        m_curvePending[(size_t) line] = true;
    }
    RequestParamAction25 (m_modifierBlock, kXMarkParam);
}

void ModifierDialog::EnableControls()
{
    auto* source = FindControl (kSourceParam);
    // The source as the user chose it or the device reported it: a drop-down without the
    // value among its items shows nothing, yet the source is set.
    const bool sourceSet = source == nullptr || m_sourceValue != 0;
    // The source control stays enabled in every case, because picking a source is how a modifier
    // comes to exist. The others need both a modifier block and a set source.
    for (auto& control : m_controls)
        if (auto* c = GetControlComponent (control.get()))
            c->setEnabled (control->GetParamId() == kSourceParam || (m_modifierBlock != 0 && sourceSet));
}

void ModifierDialog::OnParamValue (const PARAM_VALUE& value)
{
    // Checked for each value reply, whichever block it concerns. With 49 transactions pending the
    // curves are read again; with 50 the flag stays set and a later reply tries once more.
    const int pending = m_transport != nullptr ? m_transport->GetNumPendingTransactions() : 0;
    if (ShouldRereadCurves (m_valuesChanged, pending))
    {
        m_valuesChanged = false;
        RequestCurves (true);
    }
    if (value.effectId != m_modifierBlock)
        return;
    if (value.paramId == kSourceParam)
        m_sourceValue = (int) ValueWordOf (value);
    for (auto& control : m_controls)
        if (control->GetParamId() == value.paramId)
        {
            // Ends the outstanding request before the value is shown. The first control bound to
            // the parameter takes the value.
            control->GetValueRequest().pending = false;
            control->UpdateFromDevice (value);
            return;
        }
}

void ModifierDialog::OnParamAction34 (int effectId, int line, int value)
{
    if (effectId != m_modifierBlock || line < 0 || line >= kLines || ! m_curveLines[(size_t) line])
        return;
    m_curvePending[(size_t) line] = false;
    // With a stored counter of 4, a reply of 5 fetches the points and a second 5 does nothing, so
    // an unchanged curve costs one small read per poll.
    if (value != m_curveCounters[(size_t) line])
    {
        m_curveCounters[(size_t) line] = value;
        RequestGraphData (m_modifierBlock, line);
    }
}

void ModifierDialog::OnGraphData (int effectId, int line, const float* points, int count)
{
    // Points can arrive after a close or after the modifier changed; the null curve and the block
    // comparison drop them.
    if (m_curve == nullptr || effectId != m_modifierBlock || line < 0 || line >= kLines || ! m_curveLines[(size_t) line]
        || points == nullptr)
        return;
    m_curve->SetLineData (line, points, count, kCurveColour, -1, 2.0f);
}

void ModifierDialog::OnParamAction25 (const PARAM_VALUE& value)
{
    // The finite test has to come first, because limiting a NaN leaves it a NaN. A value of 1.2 is
    // drawn at 1.0, the end of the axis.
    if (m_curve != nullptr && value.paramId == kXMarkParam && value.effectId == m_modifierBlock && std::isfinite (value.floatValue))
        m_curve->SetLineCursorPosition (0, juce::jlimit (0.0f, 1.0f, value.floatValue));
}
