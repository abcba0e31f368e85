/*
 * Keeps one performance cell in step with its slot on the device. RequestSlot asks for the slot's
 * items, OnSlotReply files the answers in m_items, and a first or changed kind, block or parameter
 * number makes BuildControl drop the old control and create a new one. Changes made on that
 * control run the other way, from changeListenerCallback through the planner to SendPlan.
 * Assignments go out as device writes and reach m_items when the slot is read again, so m_items
 * holds what was last read. SetSlot has to come before the first request, because it gives the
 * items their addresses.
 */
#include "editor/block/PerformCtrl.h"

#include "core/Clock.h"
#include "core/SkinValueParsers.h"
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "device/link/DeviceProtocol.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "editor/block/EditorControlState.h"
#include "editor/block/PerformAssignment.h"
#include "editor/controls/Era3ControlManager.h"
#include "model/catalogue/EffectManager.h"
#include "model/layout/Vort3EditorControl.h"
#include "skin/ImageDepot.h"
#include "widgets/NameInputFilter.h"

namespace
{
using namespace PerformSlotLayout;

constexpr int kKnobStyle = 10, kDropdownStyle = 59, kToggleStyle = 28;
constexpr int kReadBack = 0, kSet = 9;

// A missing coordinate reads as 0, so a control without a placement in the skin lands in the
// cell's top left corner.
juce::Point<int> ReadPlacement (const juce::XmlElement& e)
{
    return { e.getIntAttribute ("x"), e.getIntAttribute ("y") };
}

// An absent attribute gives 0, which juce::Colour takes as fully transparent, so paintButton draws
// nothing visible for it.
juce::uint32 ColourAttribute (const juce::XmlElement& e, const char* name)
{
    return e.hasAttribute (name) ? ParseSkinColour (e.getStringAttribute (name)) : 0;
}
} // namespace

PerformCtrl::PerformCtrl (const EditorServices& services, const VORT3_COMM_SERVICES& comm)
    : juce::Button ("Perform Ctrl"), Vort3ComponentComm (comm), m_services (services)
{
    setClickingTogglesState (true);
    // Radio buttons exclude each other among siblings. The panel adds its per-preset and its
    // global cells to the same parent, so one selection spans both groups, and a click on the
    // selected cell leaves it on.
    setRadioGroupId (7);
    // Selection happens on the press, so a cell is already selected when a drag starts from it.
    setTriggeredOnMouseDown (true);
    setWantsKeyboardFocus (true);
    ResetItems();
}

PerformCtrl::~PerformCtrl()
{
    // Both ids are read while the control still exists: GetBoundBlockId answers 0 once m_control
    // is empty, and the release below would then be skipped.
    const int blockId = GetBoundBlockId();
    const int paramId = m_items[kParamId].currentValue;
    if (m_control != nullptr)
        m_control->removeChangeListener (this);
    m_control.reset();
    for (auto* label : { m_label1.get(), m_label2.get() })
        if (label != nullptr)
            label->removeListener (this);
    m_label1.reset();
    m_label2.reset();
    CancelPendingRequests();
    // Comes after the control is gone, so a listener that asks this cell for its bound block gets
    // 0 and does not count it as still showing the block.
    if (m_listener != nullptr && blockId != 0)
        m_listener->ReleaseBlock (blockId, paramId);
}

void PerformCtrl::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    if (out == nullptr)
        return;
    *out = {};
    if (element == nullptr)
        return;
    const auto& e = *element;
    // Splitting at commas and blanks leaves empty tokens between neighbouring separators: "10, 20,
    // 100, 80" gives seven tokens, three of them empty. They are dropped so that the count of four
    // below means four numbers; with another count the bounds stay empty.
    const auto numbers = juce::StringArray::fromTokens (e.getStringAttribute ("bounds"), ",; \t\r\n", "");
    juce::StringArray parts;
    for (const auto& n : numbers)
        if (n.isNotEmpty())
            parts.add (n);
    if (parts.size() == 4)
        out->bounds = { parts[0].getIntValue(), parts[1].getIntValue(), parts[2].getIntValue(), parts[3].getIntValue() };
    out->borderWidth = e.getIntAttribute ("borderWidth");
    out->borderColour = ColourAttribute (e, "borderColor");
    out->borderWidthOver = e.getIntAttribute ("borderWidthOver");
    out->borderColourOver = ColourAttribute (e, "borderColorOver");
    out->borderWidthDown = e.getIntAttribute ("borderWidthDown");
    out->borderColourDown = ColourAttribute (e, "borderColorDown");
    out->borderRadius = (float) e.getDoubleAttribute ("borderRadius");
    // Kept apart from the colour, because an absent fillColor and a colour value of 0 both read as
    // 0.
    out->hasFill = e.hasAttribute ("fillColor");
    out->fillColour = ColourAttribute (e, "fillColor");
    for (auto* child : e.getChildWithTagNameIterator ("Widget"))
    {
        const auto name = child->getStringAttribute ("name");
        if (name == "label1")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out->label1);
        else if (name == "label2")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out->label2);
        else if (name == "placementKnob")
            out->placementKnob = ReadPlacement (*child);
        else if (name == "placementToggle")
            out->placementToggle = ReadPlacement (*child);
        else if (name == "placementDropdown")
            out->placementDropdown = ReadPlacement (*child);
    }
}

// Can be called again on a live cell: the old labels are detached before they are replaced. A
// control that is already bound keeps its place, since the placements are read in BuildControl.
void PerformCtrl::ApplyProperties (const PROPERTIES& properties)
{
    m_properties = properties;
    for (auto* label : { m_label1.get(), m_label2.get() })
        if (label != nullptr)
        {
            label->removeListener (this);
            removeChildComponent (label);
        }
    m_label1 = CreateNameLabel (properties.label1);
    m_label2 = CreateNameLabel (properties.label2);
}

std::unique_ptr<VEXLLabelComponent> PerformCtrl::CreateNameLabel (const VEXLLabelComponent::PROPERTIES& properties)
{
    auto label = VEXLLabelComponent::CreateFromProperties (properties);
    // A plain label stands in when the skin's cannot be made, so both label pointers are set once
    // ApplyProperties has run.
    if (label == nullptr)
        label = std::make_unique<VEXLLabelComponent>();
    label->setInterceptsMouseClicks (true, false);
    // A double click opens the editor, which leaves a single press free to start a drag; losing
    // the focus commits the text instead of discarding it.
    label->setEditable (false, true, false);
    auto& lf = getLookAndFeel();
    label->setColour (juce::Label::backgroundWhenEditingColourId, lf.findColour (juce::TextEditor::backgroundColourId));
    label->setColour (juce::Label::textWhenEditingColourId, lf.findColour (juce::TextEditor::textColourId));
    label->setColour (juce::Label::outlineWhenEditingColourId, lf.findColour (juce::TextEditor::highlightColourId));
    label->addListener (this);
    // Makes the cell receive the label's mouse events too, with the label as eventComponent.
    // mouseDrag depends on that to know where a drag began.
    label->addMouseListener (this, true);
    label->setMouseCursor (getMouseCursor());
    addAndMakeVisible (*label);
    return label;
}

// Sets addresses and nothing else: values read for an earlier slot stay until ResetItems or new
// replies, and no request is sent.
void PerformCtrl::SetSlot (int slot, bool global)
{
    m_slot = slot;
    m_global = global;
    for (int item = 0; item < kItems; ++item)
    {
        m_items[(size_t) item].blockId = (uint16_t) BlockOf (global);
        m_items[(size_t) item].paramId = (uint16_t) ParamOf (slot, global, item);
    }
}

void PerformCtrl::ResetItems()
{
    for (int item = 0; item < kItems; ++item)
    {
        auto& s = m_items[(size_t) item];
        const bool ids = item <= kParamId;
        // BuildControl takes 0 as "no block" but accepts it as a parameter number, so an unknown
        // parameter needs its own mark, kNoParam.
        const int unknown = item == kParamId ? kNoParam : 0;
        if (ids)
        {
            s.currentValue = unknown;
            s.previousValue = unknown;
        }
        s.text = {};
        // With the count at 0 the next reply is a first one, and OnSlotReply calls BuildControl
        // even if the value equals the one set here.
        s.replyCount = 0;
        s.pending = false;
    }
    Clear (false);
}

int PerformCtrl::GetBoundBlockId() const
{
    return m_control != nullptr ? m_items[kBlockId].currentValue : 0;
}

PERFORM_SLOT PerformCtrl::GetContent() const
{
    PERFORM_SLOT s;
    s.slot = (uint32_t) m_slot;
    s.global = m_global;
    s.controlKind = m_items[kKind].currentValue;
    s.blockId = m_items[kBlockId].currentValue;
    s.paramId = m_items[kParamId].currentValue;
    s.blockName = m_items[kLabel1].text;
    s.paramName = m_items[kLabel2].text;
    return s;
}

// Leaves out untouched when it returns false.
bool PerformCtrl::GetAssignment (PERFORM_SLOT& out) const
{
    if (m_control == nullptr)
        return false;
    out = GetContent();
    return true;
}

void PerformCtrl::WriteAssignment (PERFORM_SLOT content)
{
    // The content may come from another cell or the clipboard and carry that slot's number and
    // scope; both are replaced by this cell's own.
    content.slot = (uint32_t) m_slot;
    content.global = m_global;
    WritePerformControl (content);
}

void PerformCtrl::WritePerformControl (const PERFORM_ASSIGNMENT& assignment)
{
    // Reported before the write and while the old control is bound, so the listener gets the block
    // that is about to lose its place in the slot.
    if (m_control != nullptr && m_listener != nullptr)
        m_listener->BlockChanged (GetBoundBlockId());
    Vort3ComponentComm::WritePerformControl (assignment);
}

void PerformCtrl::Clear (bool write)
{
    if (write)
    {
        // The empty slot is written before the control goes, because WritePerformControl reports
        // the old block just while a control is bound.
        PERFORM_SLOT empty;
        empty.slot = (uint32_t) m_slot;
        empty.global = m_global;
        WritePerformControl (empty);
    }
    int blockId = 0, paramId = 0;
    if (m_control != nullptr)
    {
        // The ids come from the control, not from m_items, which may already hold the next
        // assignment. If a reply changes the block from 58 to 62, m_items says 62 here while the
        // control, and the block to release, is still 58.
        blockId = m_control->GetEffectId();
        paramId = m_control->GetParamId();
        m_control->CancelTextEdit();
        m_control->removeChangeListener (this);
        if (auto* c = GetControlComponent (m_control.get()))
            removeChildComponent (c);
        m_control.reset();
    }
    // Without notification, since labelTextChanged would otherwise send the blank text to the
    // device and wipe the stored name.
    for (auto* label : { m_label1.get(), m_label2.get() })
        if (label != nullptr)
            label->setText ({}, juce::dontSendNotification);
    for (auto& item : m_items)
        item.pending = false;
    if (blockId != 0 && m_listener != nullptr)
        m_listener->ReleaseBlock (blockId, paramId);
}

void PerformCtrl::ResetLabels()
{
    // Does nothing for a cell without a bound control, which is what lets the panel call this on a
    // whole group.
    if (m_services.effects == nullptr || m_services.layouts == nullptr || m_control == nullptr)
        return;
    PERFORM_CANDIDATE candidate;
    candidate.kind = m_items[kKind].currentValue;
    candidate.blockId = m_items[kBlockId].currentValue;
    candidate.paramId = m_items[kParamId].currentValue;
    m_services.effects->GetParameterDisplayName ((uint16_t) candidate.blockId, (uint16_t) candidate.paramId, true,
                                                 m_services.layouts, candidate.name);
    auto* dm = m_services.Status();
    const auto stateOf = [dm] (int id, BLOCK_STATE& state) { return dm != nullptr && dm->GetBlockState (id, state); };
    PERFORM_ASSIGNMENT labels;
    // Nothing is written if no assignment can be built. A missing status object makes stateOf
    // answer false instead of failing.
    if (BuildPerformAssignment (m_slot, m_global, candidate, stateOf, labels))
        WritePerformControl (labels);
}

void PerformCtrl::RequestSlot (bool force)
{
    const uint32_t now = Clock::Get().Now();
    for (int item = 0; item < kItems; ++item)
    {
        auto& s = m_items[(size_t) item];
        if (force)
            s.pending = false;
        // An item still waiting is left alone up to and including its timeout: with 3000 it is
        // asked again at 3001. The unsigned difference stays right when the clock wraps, for
        // example from 0xFFFFFF00 to 0x00000100, which gives 512.
        if (s.pending && now - s.requestTime <= (uint32_t) s.timeoutMs)
            continue;
        s.pending = true;
        s.requestTime = now;
        // The ids and the labels use different requests, but both kinds of answer arrive in
        // OnSlotReply. The ids are asked first because a label's text is shown just when a control
        // is bound.
        if (item <= kParamId)
            RequestParamValueEx (s.blockId, s.paramId);
        else
            RequestParamValue (s.blockId, s.paramId);
    }
}

void PerformCtrl::OnSlotReply (const PARAM_VALUE& reply)
{
    if (m_echo)
        return;
    for (int item = 0; item < kItems; ++item)
    {
        auto& s = m_items[(size_t) item];
        if (s.blockId != reply.effectId || s.paramId != reply.paramId)
            continue;
        s.previousValue = s.currentValue;
        s.currentValue = reply.intValue;
        ++s.replyCount;
        s.text = reply.text;
        s.pending = false;
        if (item <= kParamId)
        {
            // Rebuilding on change alone keeps a repeated poll from tearing down a control in use.
            // On a first load the kind finds no block yet, the block finds no parameter, and the
            // parameter's reply then creates the control.
            if (s.replyCount == 1 || s.previousValue != s.currentValue)
                BuildControl();
        }
        else if (m_control != nullptr)
        {
            auto* label = GetLabel (item - kLabel1);
            // Text under edit is left alone, so a poll cannot overwrite what the user is typing;
            // the received text is kept in the item all the same.
            if (label != nullptr && ! label->isBeingEdited())
                label->setText (s.text, juce::dontSendNotification);
        }
        break;
    }
    // Not an else branch: the bound parameter's own value arrives through the same hooks as the
    // slot items and usually matches none of them.
    if (m_control != nullptr && reply.effectId == m_control->GetEffectId() && reply.paramId == m_control->GetParamId())
        PassToControl (reply);
}

void PerformCtrl::BuildControl()
{
    const int kind = m_items[kKind].currentValue;
    const int blockId = m_items[kBlockId].currentValue;
    const int paramId = m_items[kParamId].currentValue;
    int style = 0;
    juce::Point<int> at;
    switch (kind)
    {
        case 1: style = kKnobStyle; at = m_properties.placementKnob; break;
        case 2: style = kDropdownStyle; at = m_properties.placementDropdown; break;
        case 7: style = kToggleStyle; at = m_properties.placementToggle; break;
        default: break;
    }
    // Runs before the checks, so a slot that has become empty or incomplete ends up with no
    // control and blank labels.
    Clear (false);
    if (! IsControlKind (kind) || blockId == 0 || paramId == kNoParam || m_services.controls == nullptr)
        return;

    Vort3EditorControl record;
    record.hasEffectId = true;
    record.effectId = (uint16_t) blockId;
    record.hasParameter = true;
    record.parameterId = (uint16_t) paramId;
    record.controlType = style;
    record.positionExact = true;
    record.exactX = at.x;
    record.exactY = at.y;
    m_control = m_services.controls->CreateParameterCtrl ((uint16_t) blockId, &record, nullptr, false, nullptr);
    auto* component = GetControlComponent (m_control.get());
    // A control without a component cannot be shown, so it is dropped and the cell stays unbound.
    if (m_control == nullptr || component == nullptr)
    {
        m_control.reset();
        return;
    }
    m_control->addChangeListener (this);
    component->setMouseCursor (getMouseCursor());
    // The cell names the control with its own labels; the control's name label spans a
    // knob's whole face here and would take its drags as clicks on a name.
    if (auto* name = m_control->GetNameLabel())
        name->setInterceptsMouseClicks (false, false);
    addAndMakeVisible (*component);
    // The labels stay above a control whose style reaches over them: they carry the drags.
    for (auto* label : { m_label1.get(), m_label2.get() })
        if (label != nullptr)
            label->toFront (false);
    // Sent as soon as the control exists, ahead of its turn in PollBoundValue.
    SetParamValue (MakeParamSet (blockId, paramId, kReadBack, 0.0f), false, nullptr);
    // Has to follow Clear, which may just have released this very block when only the parameter or
    // the kind changed.
    if (m_listener != nullptr)
        m_listener->WatchBlock (blockId);
}

// Callers check m_control first. Ending the pending mark here lets PollBoundValue ask again.
void PerformCtrl::PassToControl (const PARAM_VALUE& reply)
{
    m_control->GetValueRequest().pending = false;
    m_control->SetUnits (GetUnitFromText (reply.text));
    m_control->UpdateFromDevice (reply);
    if (m_listener != nullptr)
        m_listener->ShowValueText (reply);
}

void PerformCtrl::OnParameterReply (SysExTransaction& transaction)
{
    juce::MidiMessage reply;
    int32_t action = 0;
    PARAM_MESSAGE m {};
    if (transaction.GetNumResponses() > 0 && transaction.GetResponse (0, reply)
        && ParamMessageCodec::ReadParamMessageAction (reply, action)
        && IsParamChangeAction (GetActionOfCode (GetCodec().GetModel(), action)) && GetCodec().ReadParamMessage (&reply, &m))
    {
        // The range spans the slots of this cell's scope, from the first item of slot 0 to the end
        // of the last slot's second label. A label takes kLabelLength consecutive parameters, one
        // for each character, hence the addition and the exclusive upper end.
        const int first = ParamOf (0, m_global, kKind), last = ParamOf (kSlots - 1, m_global, kLabel2) + kLabelLength;
        m_echo = m.effectId == BlockOf (m_global) && m.paramId >= first && m.paramId < last;
    }
    // The base still ends the set it answers; only the hooks skip it.
    Vort3ComponentComm::OnParameterReply (transaction);
    // Reset straight after the base has run its hooks, or OnSlotReply would go on dropping
    // ordinary replies.
    m_echo = false;
}

void PerformCtrl::OnParamAction57 (int effectId, int paramId, int value)
{
    // A late answer for a control that has since been replaced is ignored; PollModifier gives up
    // the request it belonged to.
    if (m_control == nullptr || effectId != m_control->GetEffectId() || paramId != m_control->GetParamId())
        return;
    m_control->SetModifierEnabled (value != 0);
    m_modifierRequest.pending = false;
}

void PerformCtrl::PollBoundValue (ObjectSetCnt& blocks)
{
    if (m_control == nullptr || ! blocks.ShouldRequestParam (m_control.get()))
        return;
    m_control->GetValueRequest().pending = true;
    m_control->GetValueRequest().MarkSent();
    RequestParamValue (m_control->GetEffectId(), m_control->GetParamId());
}

void PerformCtrl::PollModifier()
{
    if (m_control == nullptr || ! m_control->IsModifiable())
        return;
    // Without this, a lost answer would block the query for good: once the tracker allows another
    // send, the old request counts as gone.
    if (m_modifierRequest.pending && m_modifierRequest.MaySend())
        m_modifierRequest.pending = false;
    if (m_modifierRequest.pending)
        return;
    RequestParamAction57 (m_control->GetEffectId(), m_control->GetParamId());
    m_modifierRequest.pending = true;
    m_modifierRequest.MarkSent();
}

//==============================================================================
void PerformCtrl::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Guards against a notification from a control that is no longer the bound one.
    if (m_control == nullptr || source != m_control.get())
        return;
    const auto state = ReadEditorControlState (*m_control);
    // The planner is told the block before it plans, since the plan is made for the block being
    // edited.
    m_planner.SetEditedBlock (m_control->GetEffectId());
    switch (m_control->GetChangeCode())
    {
        case PCC_TOGGLE:
        case PCC_VALUE: SendPlan (m_planner.ValueChanged (state)); break;
        case PCC_STEP_UP_SMALL: SendPlan (m_planner.Step (state, true, false)); break;
        case PCC_STEP_UP_LARGE: SendPlan (m_planner.Step (state, true, true)); break;
        case PCC_STEP_DOWN_SMALL: SendPlan (m_planner.Step (state, false, false)); break;
        case PCC_STEP_DOWN_LARGE: SendPlan (m_planner.Step (state, false, true)); break;
        case PCC_RESET: SendPlan (m_planner.Reset (state)); break;
        case PCC_TEXT_ENTRY: SendPlan (m_planner.Typed (state)); break;
        default: break;
    }
}

void PerformCtrl::SendPlan (const EDITOR_SEND_PLAN& plan)
{
    // The cell keeps no undo history: every request goes straight to the device, and
    // only the coalescing ones wait behind an earlier set of the same parameter.
    if (plan.route == ESR_CONTROL_CHANGE)
    {
        SendControlChange (plan.controller, 0);
        return;
    }
    if (plan.route != ESR_REQUESTS)
        return;
    for (const auto& r : plan.requests)
        SetParamValue (MakeParamSet (r.effectId, r.paramId, r.action, r.value), r.way == ESW_UNDOABLE_COALESCING, nullptr);
}

bool PerformCtrl::GetValueList (int effectId, int paramId, PARAM_DEFINITION& definition, juce::StringArray& strings)
{
    return ReadCatalogueValueList (m_services.effects, effectId, paramId, definition, strings);
}

bool PerformCtrl::IsFirmwareAbove30()
{
    return m_services.Model() != nullptr && m_services.Model()->IsFirmwareAbove30();
}

//==============================================================================
void PerformCtrl::editorShown (juce::Label*, juce::TextEditor& editor)
{
    juce::String printable;
    // Printable ASCII, 95 characters, matching the one code per character that labelTextChanged
    // sends.
    for (int c = 32; c <= 126; ++c)
        printable += juce::String::charToString ((juce::juce_wchar) c);
    RestrictNameInput (editor, kLabelLength, printable);
}

void PerformCtrl::labelTextChanged (juce::Label* label)
{
    const int item = label == m_label1.get() ? kLabel1 : (label == m_label2.get() ? kLabel2 : -1);
    if (item < 0)
        return;
    const auto text = label->getText();
    const int first = ParamOf (m_slot, m_global, item);
    // The full length is written, padded with 0, so a shorter name leaves no tail: "Gain" over
    // "Volume" sends 71, 97, 105, 110 and then zeros, which clear the old "m" and "e".
    for (int i = 0; i < kLabelLength; ++i)
    {
        // The mask keeps the code within seven bits; a character such as 0xE9 would go out as
        // 0x69.
        const int code = i < text.length() ? (int) (text[i] & 0x7F) : 0;
        SetParamValue (MakeParamSet (BlockOf (m_global), first + i, kSet, (float) code), false, nullptr);
    }
}

//==============================================================================
void PerformCtrl::SetDragMode (int mode)
{
    m_dragMode = mode;
    const auto kind = mode == kMove ? ImageDepot::CURSOR_MOVE : ImageDepot::CURSOR_SWAP;
    const auto* cursor = m_services.images != nullptr ? m_services.images->GetCursor (kind) : nullptr;
    setMouseCursor (cursor != nullptr ? *cursor : juce::MouseCursor (juce::MouseCursor::DraggingHandCursor));
}

void PerformCtrl::mouseDrag (const juce::MouseEvent& e)
{
    // m_dragging stops further mouse moves from starting a second drag, and kind 0 marks an empty
    // slot with nothing to carry.
    if (m_dragging || ! isEnabled() || ! e.mouseWasDraggedSinceMouseDown() || m_items[kKind].currentValue == 0)
        return;
    // Drags start on the name labels, so turning a knob in the cell is not taken for moving the
    // slot.
    if (e.eventComponent != m_label1.get() && e.eventComponent != m_label2.get())
        return;
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);
    if (container == nullptr)
        return;
    container->startDragging (kFromCell, this, juce::ScaledImage(), false);
    m_dragging = true;
    SetDragMode (e.mods.isCommandDown() ? kMove : kSwap);
}

// Lets the user change between move and swap during the drag; the target reads the mode at the
// moment of the drop.
void PerformCtrl::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    if (! m_dragging)
        return;
    const int mode = modifiers.isCommandDown() ? kMove : kSwap;
    if (mode != m_dragMode)
        SetDragMode (mode);
}

void PerformCtrl::mouseUp (const juce::MouseEvent& e)
{
    if (m_dragging)
    {
        // m_dragMode is left as it is, so the target cell can still read it if its itemDropped
        // comes after this.
        setMouseCursor (juce::MouseCursor::NormalCursor);
        m_dragging = false;
    }
    // Releases on the labels arrive here as well, through the mouse listener, and must not be
    // handled as releases of the button.
    if (e.eventComponent == this)
        juce::Button::mouseUp (e);
}

bool PerformCtrl::keyPressed (const juce::KeyPress& key)
{
    if (isEnabled() && (key == juce::KeyPress::deleteKey || key == juce::KeyPress::backspaceKey))
    {
        Clear (true);
        return true;
    }
    return juce::Button::keyPressed (key);
}

bool PerformCtrl::isInterestedInDragSource (const SourceDetails& details)
{
    if (details.sourceComponent.get() == this)
        return false;
    const auto description = details.description.toString();
    return description == kFromEditor || description == kFromCell;
}

void PerformCtrl::itemDragEnter (const SourceDetails&) { setState (juce::Button::buttonOver); }
void PerformCtrl::itemDragMove (const SourceDetails&) { setState (juce::Button::buttonOver); }
void PerformCtrl::itemDragExit (const SourceDetails&) { setState (juce::Button::buttonNormal); }

void PerformCtrl::itemDropped (const SourceDetails& details)
{
    const auto description = details.description.toString();
    auto* source = details.sourceComponent.get();
    if (description == kFromEditor)
    {
        if (auto* control = dynamic_cast<VEXLEffectParam*> (source); control != nullptr && m_listener != nullptr)
            m_listener->AssignParameter (m_slot, m_global, control);
    }
    else if (auto* other = dynamic_cast<PerformCtrl*> (source); other != nullptr && description == kFromCell)
    {
        // Both contents are copied before either slot is written, so a swap cannot hand a cell its
        // own content back.
        const auto theirs = other->GetContent();
        const auto mine = GetContent();
        const int mode = other->GetDragMode();
        if (mode == kMove)
        {
            WriteAssignment (theirs);
            other->WriteAssignment ({});
        }
        else if (mode == kSwap)
        {
            other->WriteAssignment (mine);
            WriteAssignment (theirs);
        }
        // Both cells read their slots back at once, forced, so that requests already pending do
        // not hold this up.
        other->RequestSlot (true);
        RequestSlot (true);
    }
    setState (juce::Button::buttonNormal);
    setToggleState (true, juce::sendNotificationSync);
}

void PerformCtrl::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto& p = m_properties;
    int width = p.borderWidth;
    juce::uint32 colour = p.borderColour;
    if (down || getToggleState())
    {
        width = p.borderWidthDown;
        colour = p.borderColourDown;
    }
    else if (highlighted)
    {
        width = p.borderWidthOver;
        colour = p.borderColourOver;
    }
    const auto area = getLocalBounds().toFloat();
    if (p.hasFill)
    {
        g.setColour (juce::Colour (p.fillColour));
        g.fillRoundedRectangle (area, p.borderRadius);
    }
    // A stroke is centred on its path, so the path is inset by half the width to keep the border
    // inside the cell: width 3 in a cell 100 wide gives a start of 1.5 and a length of 97. The
    // lower limit of 0 covers cells smaller than their border.
    const float h = (float) width / 2.0f;
    g.setColour (juce::Colour (colour));
    g.drawRoundedRectangle (h, h, juce::jmax (0.0f, area.getWidth() - 2.0f * h),
                            juce::jmax (0.0f, area.getHeight() - 2.0f * h), p.borderRadius, (float) width);
}
