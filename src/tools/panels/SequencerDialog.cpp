/*
 * Runs a modal-style overlay that shows one block's page controls, keeps them current by polling,
 * and sends what the user changes. ShowDialog reads the device version, then builds the controls
 * that apply to it, and CloseDialog destroys them again. While visible, PeriodicUpdate sends value
 * and modifier queries, and the replies come back through OnParamValue and OnParamAction57.
 * Changes travel the other way, from changeListenerCallback through OnControlChange to Send,
 * except for the parameters kept in the editor, which only touch the effect store and the widgets.
 * m_controls and m_modifierRequests are parallel vectors and must change together.
 */
#include "tools/panels/SequencerDialog.h"
#include "editor/block/PanelParamSet.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "device/family/BlockIds.h"
#include "editor/block/EditorPageLayoutReader.h"
#include "editor/block/ModifierDialog.h"
#include "editor/block/PanelControlLookups.h"
#include "editor/block/PanelParamControls.h"
#include "editor/block/ParamMenu.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/ReleaseParamControls.h"
#include "model/catalogue/EffectManager.h"
#include "model/layout/EffectPage.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/CommandMenuTables.h"
#include "skin/MenuItemDef.h"
#include "skin/SkinManager.h"
#include "tools/panels/ToolPanelDevice.h"
#include "widgets/OverlayPanels.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedDropDown.h"
#include "widgets/VEXLSliderComponent.h"
#include "widgets/VortaneReadout.h"

#include <array>
#include <cmath>

namespace
{
// A control with this parameter number is ignored by both OnControlChange and ShowModifierEditor.
// It also lies inside the IsEditorSide range, so neither poll asks for it.
constexpr int kNone = 0xFFFF;
const juce::Rectangle<int> kDesignArea { 0, 0, 1280, 932 };
const juce::Point<int> kDialogOrigin { 38, 229 };
// The dialog's left edge, and its top plus the title's height: 229 + 28 = 257. Controls therefore
// start directly below the title bar.
const juce::Point<int> kControlsOffset { 38, 257 };
const juce::Rectangle<int> kTitleBounds { 38, 229, 1204, 28 };
constexpr juce::uint32 kBodyColour = 0xff191919;
constexpr float kDimmedStage = 0.66f;
// Polling intervals of the settings: values r x 100 ms, modifier states r x 600 ms.
constexpr size_t kValueInterval = 2, kModifierInterval = 5;

bool IsLabel (juce::Component* c) { return dynamic_cast<VEXLLabelComponent*> (c) != nullptr; }

// The three parameters the editor keeps itself: the device never hears of them.
bool IsEditorSide (int paramId) { return paramId >= 0xFFF8 && paramId <= 0xFFFF; }

} // namespace

// Only a direct child counts: when focus sits deeper, for instance in a text editor inside a
// child, the result is null.
juce::Component* GetFocusedChild (juce::Component& parent)
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    return focused != nullptr && focused->getParentComponent() == &parent ? focused : nullptr;
}

// Starts hidden and without keyboard focus. The title and close button are read from the skin once
// here, whereas the parameter controls are made anew at each ShowDialog.
SequencerDialog::SequencerDialog (const SERVICES& services, const VORT3_COMM_SERVICES& comm)
    : Vort3ComponentComm (comm), m_services (services)
{
    setBounds (kDesignArea);
    SetOriginalBounds (0, 0, kDesignArea.getWidth(), kDesignArea.getHeight());
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    setWantsKeyboardFocus (false);
    setVisible (false);
    ReadSkin();
}

// The controls go first, while the members that their release uses still exist.
SequencerDialog::~SequencerDialog()
{
    DeleteControls();
    if (m_closeButton != nullptr)
        m_closeButton->removeListener (this);
}

// Without a "SequencerDialog" section the dialog has neither title nor close button, and Escape
// remains the way to close it. The null checks mean that the first widget of each name wins and a
// duplicate is ignored.
void SequencerDialog::ReadSkin()
{
    auto* skin = m_services.tools.skin;
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName ("SequencerDialog") : nullptr;
    if (section == nullptr)
        return;
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "btnClose" && m_closeButton == nullptr)
        {
            PlaceSkinWidget (m_closeButton, CreateDrawableButtonFromSkin (skin, e, name, this, false), kDialogOrigin, *this);
            if (m_closeButton != nullptr)
            {
                m_closeButton->setTooltip ("Close");
                m_closeButton->setWantsKeyboardFocus (false);
                // Keeps the button above the parameter controls, which are added to the dialog
                // later and would otherwise be placed in front of it.
                m_closeButton->setAlwaysOnTop (true);
            }
        }
        else if (name == "labelTitle" && m_title == nullptr)
        {
            PlaceSkinWidget (m_title, CreateLabelFromSkin (skin, e, name), kDialogOrigin, *this);
            if (m_title != nullptr)
            {
                m_title->setBounds (kTitleBounds);
                m_title->setWantsKeyboardFocus (false);
            }
        }
    }
}

// Can be called again while the dialog is open, since BuildControls drops the old controls first.
// A null page or layout still opens the dialog, but with no controls in it.
void SequencerDialog::ShowDialog (uint16_t blockId, const EffectPage* page, const PageLayout* pageLayout)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_deviceInfo = {};
    // The beta bit is cleared here, and BuildControls filters elements by the resulting major and
    // minor numbers, so this has to run before it. The codec keeps its earlier model when the read
    // fails.
    if (m_services.tools.device != nullptr && m_services.tools.device->GetDeviceVersion (m_deviceInfo, true))
        GetCodec().SetModel (m_deviceInfo.model);
    m_blockId = blockId;
    // With both times at zero, each poll is due on the first tick after opening, as long as the
    // clock already reads more than its interval.
    m_lastValuePoll = m_lastModifierPoll = 0;
    // Must precede the focus request, because a component that is not showing cannot take the
    // keyboard focus.
    setVisible (true);
    setWantsKeyboardFocus (true);
    toFront (true);
    if (isShowing())
        grabKeyboardFocus();
    BuildControls (page, pageLayout);
}

void SequencerDialog::BuildControls (const EffectPage* page, const PageLayout* pageLayout)
{
    DeleteControls();
    GetWatchedBlocks().Clear();
    auto* factory = m_services.tools.controls;
    if (page != nullptr && pageLayout != nullptr && factory != nullptr)
    {
        const auto major = m_deviceInfo.major, minor = m_deviceInfo.minor;
        for (const auto* list : { &page->pageControls, &page->parameterControls })
            for (const auto& element : *list)
            {
                // The version as read without its beta bit: a 16.3 beta has no Step.
                if (element == nullptr || ! element->AppliesTo (major, minor))
                    continue;
                auto control = factory->CreateParameterCtrl (m_blockId, element.get(), pageLayout, false, nullptr);
                auto* component = AdoptPanelControl (*control, GetWatchedBlocks(), this, GetScaleFactor());
                // An element that yields no component is dropped here, so the loops below can use
                // each control's component without a null check.
                if (component == nullptr)
                    continue;
                // Page positions are relative to the control area: a control laid out at 10, 20
                // ends up at 48, 277 in the dialog.
                component->setTopLeftPosition (component->getPosition() + kControlsOffset);
                addAndMakeVisible (*component);
                // The panel hears every mouse-up, so each click or drag ends its undo step.
                component->addMouseListener (this, true);
                m_controls.push_back (std::move (control));
            }
    }
    // One fresh request record for each control, at the same index. PollModifiers and
    // OnParamAction57 rely on this pairing.
    m_modifierRequests.assign (m_controls.size(), {});
    // JUCE reads an explicit focus order of 0 as none set, so the numbering starts at 1.
    int order = 1;
    bool focused = false;
    for (auto& control : m_controls)
    {
        auto* c = GetControlComponent (control.get());
        c->setExplicitFocusOrder (order++);
        // The first control that is not a label and accepts the keyboard gets the focus, which
        // moves it on from the dialog itself.
        if (! focused && ! IsLabel (c) && c->getWantsKeyboardFocus())
        {
            focused = true;
            if (c->isShowing())
                c->grabKeyboardFocus();
        }
    }
}

// Detaches the dialog as mouse listener while the components still exist, then releases the
// controls. The request records go too, so a late modifier reply finds nothing to index.
void SequencerDialog::DeleteControls()
{
    for (auto& control : m_controls)
        if (auto* c = GetControlComponent (control.get()))
            c->removeMouseListener (this);
    ReleaseParamControls (m_controls, this, this);
    m_modifierRequests.clear();
}

VEXLEffectParam* SequencerDialog::FindControl (int paramId) const { return FindControlOfParam (m_controls, paramId); }

bool SequencerDialog::IsEditingText() { return IsAnyControlEditingText (m_controls); }

// The title, the close button and the undo history stay for the next opening. Destroying the
// controls here is acceptable from buttonClicked because the close button is not one of them.
void SequencerDialog::CloseDialog()
{
    setVisible (false);
    setWantsKeyboardFocus (false);
    DeleteControls();
}

void SequencerDialog::PeriodicUpdate()
{
    if (isVisible())
    {
        const auto now = Clock::Get().Now();
        // Without a configuration all intervals stay 0, and 0 switches the corresponding poll off.
        std::array<int32_t, 8> intervals {};
        if (m_config != nullptr)
            intervals = m_config->m_pollIntervals;
        // The interval must be exceeded, not just reached: with 300 ms and a last poll at 1000,
        // the next one goes out at 1301 at the earliest.
        if (const auto values = (juce::uint32) intervals[kValueInterval]; values != 0 && now - m_lastValuePoll > values)
        {
            PollValues();
            m_lastValuePoll = now;
        }
        if (const auto modifiers = (juce::uint32) intervals[kModifierInterval];
            modifiers != 0 && now - m_lastModifierPoll > modifiers)
        {
            PollModifiers (now);
            m_lastModifierPoll = now;
        }
    }
    // Hidden on almost every tick: nothing to take unless a request is out.
    if (GetNumPending() > 0)
        ProcessReplies();
}

// The watched blocks' state and the control's own request decide whether a value is asked for.
// MarkSent records the request as out, and OnParamValue clears its pending flag when the reply
// arrives.
void SequencerDialog::PollValues()
{
    auto& watched = GetWatchedBlocks();
    for (auto& control : m_controls)
    {
        const int p = control->GetParamId();
        // The editor's own three would never be answered, so they are not asked for.
        if (IsEditorSide (p) || ! watched.ShouldRequestParam (control.get()))
            continue;
        RequestParamValue (m_blockId, p);
        control->GetValueRequest().MarkSent();
    }
    // Stays after the loop, so that every control has been judged against the watched blocks
    // before their state is acknowledged.
    watched.AcknowledgeAll();
    PollWatchedBlocks();
}

void SequencerDialog::PollModifiers (juce::uint32 now)
{
    for (size_t i = 0; i < m_controls.size(); ++i)
    {
        auto& control = *m_controls[i];
        const int p = control.GetParamId();
        if (IsEditorSide (p) || ! control.IsModifiable())
            continue;
        auto& r = m_modifierRequests[i];
        // An unanswered query holds back the next one up to and including 3000 ms; at 3001 it
        // counts as lost and is sent again. The unsigned subtraction stays correct when the clock
        // wraps.
        if (r.inFlight && now - r.sentAt <= kModifierTimeoutMs)
            continue;
        RequestParamAction57 (m_blockId, p);
        r.inFlight = true;
        r.sentAt = now;
    }
}

// Falls back to channel 0 when there is no device, so the store can still be read and written.
int SequencerDialog::ChannelOf (int blockId) const
{
    return m_services.tools.device != nullptr ? m_services.tools.device->GetBlockChannel (blockId) : 0;
}

// The value is stored even when no control shows it. A matching control is then updated and may be
// queried again.
void SequencerDialog::OnParamValue (const PARAM_VALUE& value)
{
    if (m_effects != nullptr)
        m_effects->StoreParamValue (ChannelOf (value.effectId), value);
    if (auto* control = FindControl (value.paramId))
    {
        control->GetValueRequest().pending = false;
        control->UpdateFromDevice (value);
    }
    // The stage count dims the unused sliders without disabling them: a value of 8 leaves stages 0
    // to 7 opaque and draws 8 to 31 at 0.66.
    if (value.effectId == kControllersBlock && value.paramId == kStagesParam)
        for (int k = 0; k < kStageCount; ++k)
            if (auto* slider = dynamic_cast<VEXLSliderComponent*> (GetControlComponent (FindControl (kFirstStage + k))))
                slider->setAlpha (k < value.intValue ? 1.0f : kDimmedStage);
}

void SequencerDialog::OnParamAction57 (int, int paramId, int value)
{
    for (size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i]->GetParamId() == paramId)
        {
            m_controls[i]->SetModifierEnabled (value != 0);
            m_modifierRequests[i].inFlight = false;
            return;
        }
}

void SequencerDialog::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (auto* control = FindChangedControl (m_controls, source))
        OnControlChange (*control);
}

void SequencerDialog::Send (const PARAM_SET& set, bool coalesce)
{
    SetParamValue (set, coalesce, &GetUndoManager());
}

// Modifier and context menu requests carry no value, so they leave before PanelParamSet. For the
// rest it fills in the message, and false ends the handling, including that of the editor's own
// parameters.
void SequencerDialog::OnControlChange (VEXLEffectParam& control)
{
    const int p = control.GetParamId();
    if (p == kNone)
        return;
    const int code = control.GetChangeCode();
    if (code == PCC_MODIFIER)
        return ShowModifierEditor (control);
    if (code == PCC_CONTEXT_MENU)
        return ShowContextMenu (control);
    PARAM_SET set;
    set.effectId = m_blockId;
    set.paramId = (uint16_t) p;
    bool coalesce = true;
    if (! PanelParamSet (control, m_effects, set.effectId, set, coalesce))
        return;
    auto* dropDown = dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (&control));
    // A reset, or a control that is not a drop-down, selects 0, which turns the highlight off.
    if (p == kGridParam)
        ApplyGridHighlight (code == PCC_RESET || dropDown == nullptr ? 0 : dropDown->GetSelectedItemId());
    else if (p == kSetAllParam)
    {
        if (code == PCC_VALUE || code == PCC_TOGGLE)
            SetAll();
    }
    else if (p == kValueAllParam)
    {
        if (code == PCC_TEXT_ENTRY)
            TakeValueForAll (control);
    }
    else if (! IsEditorSide (p))
        Send (set, coalesce);
}

void SequencerDialog::TakeValueForAll (VEXLEffectParam& control)
{
    auto* readout = dynamic_cast<VortaneReadout*> (GetControlComponent (&control));
    if (readout == nullptr)
        return;
    PARAM_VALUE stored;
    stored.effectId = m_blockId;
    stored.paramId = (uint16_t) kValueAllParam;
    // FindParameter fills the record with the value kept so far, which is what a refused entry
    // puts back into the box. With nothing kept, the box returns to 0.00.
    const bool held = m_effects != nullptr && m_effects->FindParameter (m_blockId, kValueAllParam, ChannelOf (m_blockId), stored);
    float value = 0.0f;
    // In the stages' own unit (0.00 to 1.00, as their sliders read), so what is typed is
    // what every stage gets; anything else is refused rather than sent scaled or clipped.
    if (! ParseValueForAll (readout->GetText(), value))
    {
        readout->SetText (juce::String (held ? stored.floatValue : 0.0f, 2));
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Set All", kValueForAllRefused, {});
        return;
    }
    stored.floatValue = value;
    readout->SetText (juce::String (value, 2));
    if (m_effects != nullptr)
        m_effects->StoreParamValue (ChannelOf (m_blockId), stored);
}

// Signs, exponents and a second point are refused by the character tests, so "-0.5", "1e0" and
// "0.5.1" fail, while ".5" and "1." pass. "1.5" fails only at the range test, after value has been
// written, so callers may use value only when the result is true.
bool SequencerDialog::ParseValueForAll (const juce::String& text, float& value)
{
    const auto t = text.trim();
    if (t.isEmpty() || ! t.containsOnly ("0123456789.") || t.indexOfChar ('.') != t.lastIndexOfChar ('.')
        || ! t.containsAnyOf ("0123456789"))
        return false;
    value = t.getFloatValue();
    return std::isfinite (value) && value >= 0.0f && value <= 1.0f;
}

// Sends the kept value, or 0 when none was stored, to parameters 38 to 69. The stage sliders are
// not touched here.
void SequencerDialog::SetAll()
{
    PARAM_VALUE stored;
    float value = 0.0f;
    if (m_effects != nullptr && m_effects->FindParameter (m_blockId, kValueAllParam, ChannelOf (m_blockId), stored))
        value = stored.floatValue;
    for (int k = 0; k < kStageCount; ++k)
    {
        PARAM_SET set;
        set.effectId = m_blockId;
        set.paramId = (uint16_t) (kFirstStage + k);
        set.action = 9;
        set.value = value;
        // Each stage its own undo step, as if set one by one.
        GetUndoManager().beginNewTransaction();
        Send (set, false);
    }
}

// Selects the item, stores it under channel 0 and shades every n-th stage caption from the first
// one on.
void SequencerDialog::ApplyGridHighlight (int every)
{
    auto* grid = FindControl (kGridParam);
    if (auto* dropDown = dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (grid)))
        dropDown->SelectItemById (every, false);
    PARAM_VALUE stored;
    stored.effectId = kControllersBlock;
    stored.paramId = kGridParam;
    stored.intValue = every;
    if (m_effects != nullptr)
        m_effects->StoreParamValue (0, stored);
    int counter = 0;
    for (int k = 0; k < kStageCount; ++k)
    {
        auto* slider = dynamic_cast<VEXLSliderComponent*> (GetControlComponent (FindControl (kFirstStage + k)));
        const bool shaded = every != 0 && counter == 0;
        // The counter wraps after `every` stages: with 4, stages 0, 4, 8 and so on up to 28 are
        // shaded; with 1, all of them are.
        if (every != 0 && ++counter >= every)
            counter = 0;
        if (slider != nullptr)
            slider->SetCaptionBackgroundColour (shaded ? kGridShade : 0x00000000);
    }
}

juce::String SequencerDialog::ModifierTitle (int paramId) const
{
    juce::String blockName, paramName;
    GetBlockName (m_blockId, blockName);
    if (m_effects != nullptr)
        m_effects->GetParameterDisplayName (m_blockId, (uint16_t) paramId, false, m_services.tools.layouts, paramName);
    return ParamMenu::ModifierTitle (blockName, paramName);
}

void SequencerDialog::ShowModifierEditor (VEXLEffectParam& control)
{
    auto* editor = m_services.modifier ? m_services.modifier() : nullptr;
    const int p = control.GetParamId();
    if (editor == nullptr || p == kNone)
        return;
    editor->ShowForParameter (m_deviceInfo.model, m_blockId, (uint16_t) p, ModifierTitle (p));
}

juce::PopupMenu SequencerDialog::BuildContextMenu (VEXLEffectParam& control) const
{
    juce::PopupMenu menu;
    if (auto made = CreatePopupMenu (PERFORM_MENU, m_services.commands, {}))
        menu = *made;
    menu.addSeparator();
    // The id -1 is what ShowContextMenu looks for; JUCE returns 0 for a dismissed menu. The item
    // is greyed out for a control that cannot take a modifier.
    menu.addItem (-1, "Edit Modifier...", control.IsModifiable());
    return menu;
}

void SequencerDialog::ShowContextMenu (VEXLEffectParam& control)
{
    // The dialog may close and delete its controls while the menu is up. The safe pointer turns
    // null then, and `control` must not be used any more.
    juce::Component::SafePointer<juce::Component> shown (GetControlComponent (&control));
    const int chosen = PopupMenuSeam::Show (BuildContextMenu (control));
    if (chosen == -1 && shown != nullptr)
        ShowModifierEditor (control);
}

// Also receives mouse-ups from inside the controls, through the listener added in BuildControls.
void SequencerDialog::mouseUp (const juce::MouseEvent& event)
{
    GetUndoManager().beginNewTransaction();
    juce::Component::mouseUp (event);
}

// Escape is consumed even while a value is being typed, but it closes the dialog only when no text
// editor is open. Other keys are passed on.
bool SequencerDialog::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;
    if (! IsEditingText())
        CloseDialog();
    return true;
}

void SequencerDialog::buttonClicked (juce::Button* button)
{
    if (button != nullptr && button == m_closeButton.get() && ! IsEditingText())
        CloseDialog();
}

void SequencerDialog::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform, m_closeButton.get());
}

void SequencerDialog::paint (juce::Graphics& g)
{
    if (! isVisible())
        return;
    auto look = OverlayLook (m_dialogRect, m_bodyRect);
    look.innerColour = juce::Colour (kBodyColour);
    look.Paint (g);
}
