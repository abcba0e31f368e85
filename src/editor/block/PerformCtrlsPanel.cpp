/*
 * Runs the Perform View: builds its two groups of cells, its buttons, labels and value bubble from
 * the skin, and keeps them in step with the device. UpdateFromDevice is the regular tick; it
 * re-reads a group of cells when the watched state of that group's block has changed, polls bound
 * values and modifiers, and hands replies to the cells and the panel. Buttons and menu act on the
 * selected cell or a whole group by writing slots, after which ResetBlockSet puts the watched
 * states back to 0. Cells report the blocks they show, so the watch set follows what is on screen.
 * Group writes start a hold that pauses polling.
 */
#include "editor/block/PerformCtrlsPanel.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "editor/block/EffectEditorContent.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/ParamValueBubble.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

#include <algorithm>

namespace
{
using namespace PerformSlotLayout;

const char* const kTitle = "Rigwright III";
constexpr int kBubbleDelayMs = 250, kKnobMouseUpQuietMs = 10;

// The plain text labels of the section. The title arrow is not listed, because ReadSkin gets it
// from the control manager.
const juce::StringArray& LabelNames()
{
    static const juce::StringArray names { "labelTitle1", "labelTitle2", "labelPreset", "labelGlobal" };
    return names;
}

// The prefix decides which skin widgets become buttons; OnButton then acts on the full name, so a
// button with an unknown name is shown but does nothing.
bool IsButtonName (const juce::String& name) { return name.startsWith ("btn"); }
} // namespace

PerformCtrlsPanel::PerformCtrlsPanel (const SERVICES& services)
    : Vort3ComponentComm (services.comm),
      m_services (services),
      m_library ({ services.editor.library, services.editor.commands, services.editor.language, services.saveDialog })
{
    setName ("PerformCtrlsPanel");
    SetOriginalBounds (0, 147, 1280, 375);
    setBounds (0, 147, 1280, 375);
    ReadSkin();
    // The two blocks that hold the slots are watched for the panel's whole life; ReleaseBlock
    // refuses to remove them.
    AddWatchedBlock ((int16_t) kPerformBlock);
    AddWatchedBlock ((int16_t) kGlobalBlock);
    if (auto* status = m_services.editor.Status())
        status->GetEvents().AddListener (this);
    // Stays hidden until Show has checked that the device supports the view.
    setVisible (false);
}

PerformCtrlsPanel::~PerformCtrlsPanel()
{
    if (auto* status = m_services.editor.Status())
        status->GetEvents().RemoveListener (this);
    // Done before the cells are destroyed: a cell's destructor reports its block to its listener,
    // and ReleaseBlock would then walk the cell arrays while they are being emptied.
    ForEachCell ([] (PerformCtrl& cell) { cell.SetListener (nullptr); });
    CancelPendingRequests();
    for (auto& b : m_buttons)
        b->removeChangeListener (this);
    if (m_presetArrow != nullptr)
        m_presetArrow->removeChangeListener (this);
    m_bubble.reset();
    m_buttons.clear();
    for (auto* group : { &m_presetCells, &m_globalCells })
        for (auto& cell : *group)
            cell.reset();
    m_labels.clear();
    m_presetArrow.reset();
}

// Visits the per-preset cells, then the global ones, and skips empty places, so it also works when
// the skin created no cells.
void PerformCtrlsPanel::ForEachCell (const std::function<void (PerformCtrl&)>& action) const
{
    for (const auto* group : { &m_presetCells, &m_globalCells })
        for (const auto& cell : *group)
            if (cell != nullptr)
                action (*cell);
}

void PerformCtrlsPanel::ProcessCellReplies()
{
    // On every tick, shown or not: only cells with requests out have anything to take.
    for (const auto* group : { &m_presetCells, &m_globalCells })
        for (const auto& cell : *group)
            if (cell != nullptr && cell->GetNumPending() > 0)
                cell->ProcessReplies();
}

//==============================================================================
void PerformCtrlsPanel::ReadSkin()
{
    auto* skin = m_services.editor.skin;
    auto* xml = skin != nullptr ? skin->GetSkinXml() : nullptr;
    auto* section = xml != nullptr ? xml->getChildByName ("PerformCtrlsPanel") : nullptr;
    // Without its section the panel stays without cells, labels and buttons.
    if (section == nullptr)
        return;
    auto* controls = m_services.editor.controls;

    // The bubble and the cell's look are read from the skin's root, while the widgets below come
    // from the panel's own section.
    if (auto* bubble = xml->getChildByName ("ParamValueBubble"))
    {
        ParamValueBubble::PROPERTIES p;
        ParamValueBubble::ReadSkinProperties (skin, bubble, &p);
        m_bubble = ParamValueBubble::CreateFromProperties (p);
        // Added hidden and before the cells, so it lies under them until UpdateValueBubble brings
        // it to the front.
        if (m_bubble != nullptr)
            addChildComponent (*m_bubble);
    }
    PerformCtrl::PROPERTIES cellProperties;
    PerformCtrl::ReadSkinProperties (skin, xml->getChildByName ("PerformCtrl"), &cellProperties);

    // Widgets are handled in skin order. The preset and global fields have to stand before
    // ctrlPlacement, because CreateCells places the cells from the field bounds known at that
    // moment.
    for (auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "fieldGrid" || name == "fieldPreset" || name == "fieldGlobal")
            VEXLControlField::ReadSkinProperties (
                e, name == "fieldGrid" ? &m_fieldGrid : (name == "fieldPreset" ? &m_fieldPreset : &m_fieldGlobal));
        else if (LabelNames().contains (name) || name == "labelTitleArrow")
        {
            VEXLLabelComponent::PROPERTIES p;
            VEXLLabelComponent::ReadSkinProperties (skin, e, &p);
            // The arrow glyph comes in the control manager's own style; the skin places and colours it.
            const bool arrow = name == "labelTitleArrow";
            auto label = arrow ? (controls != nullptr ? controls->CreateMenuArrowLabel (nullptr) : nullptr)
                               : VEXLLabelComponent::CreateFromProperties (p);
            if (label == nullptr)
                continue;
            if (arrow)
                label->setColour (juce::Label::textColourId, juce::Colour (p.fontColour));
            label->setName (name);
            label->setBounds (p.bounds);
            // Clicks pass through the labels to what lies beneath.
            label->setInterceptsMouseClicks (false, false);
            addAndMakeVisible (*label);
            m_labels.push_back (std::move (label));
        }
        else if (name == "labelPresetArrow" && controls != nullptr)
        {
            m_presetArrow = controls->CreateMenuArrowLabel (nullptr);
            if (m_presetArrow == nullptr)
                continue;
            m_presetArrow->setName (name);
            m_presetArrow->setTopLeftPosition (e->getIntAttribute ("positionX"), e->getIntAttribute ("positionY"));
            m_presetArrow->addChangeListener (this);
            addAndMakeVisible (*m_presetArrow);
        }
        else if (name == "ctrlPlacement")
        {
            CreateCells (m_fieldPreset, false, *e, cellProperties);
            CreateCells (m_fieldGlobal, true, *e, cellProperties);
        }
        else if (IsButtonName (name))
        {
            VEXLPaintedButton::PROPERTIES p;
            VEXLPaintedButton::ReadSkinProperties (skin, e, p);
            auto button = VEXLPaintedButton::CreateFromProperties (p);
            if (button == nullptr)
                continue;
            button->setName (name);
            button->setWantsKeyboardFocus (true);
            button->addChangeListener (this);
            addAndMakeVisible (*button);
            m_buttons.push_back (std::move (button));
        }
    }
    // Waits for the end of the loop, since it needs both the title line and its arrow, whichever
    // comes first in the skin.
    PlaceTitleArrow();
}

std::optional<float> PerformCtrlsPanel::BlankCentreX (const juce::String& line, const juce::Font& font,
                                                      juce::Rectangle<int> area)
{
    const int open = line.lastIndexOfChar ('(');
    const int close = line.lastIndexOfChar (')');
    // Gives no value for a missing bracket, for "()" with nothing between, and for brackets that
    // enclose text.
    if (open < 0 || close <= open + 1 || line.substring (open + 1, close).trim().isNotEmpty())
        return std::nullopt;
    const float whole = font.getStringWidthFloat (line);
    const float left = (float) area.getX() + ((float) area.getWidth() - whole) * 0.5f;
    const float start = left + font.getStringWidthFloat (line.substring (0, open + 1));
    const float end = left + font.getStringWidthFloat (line.substring (0, close));
    return (start + end) * 0.5f;
}

void PerformCtrlsPanel::PlaceTitleArrow()
{
    // The line is centred, so where its blank falls depends on the font: the skin's fixed
    // place for the arrow put it past the closing bracket.
    auto* line = GetLabel ("labelTitle2");
    auto* arrow = GetLabel ("labelTitleArrow");
    if (line == nullptr || arrow == nullptr)
        return;
    // The label's border is taken off first, because the text is centred in what remains.
    const auto area = line->getBorderSize().subtractedFrom (line->getBounds());
    // Moves the arrow sideways and keeps its height; without a blank in the line it stays where
    // the skin put it.
    if (const auto centre = BlankCentreX (line->getText(), line->getFont(), area))
        arrow->setCentrePosition (juce::roundToInt (*centre), arrow->getBounds().getCentreY());
}

VEXLLabelComponent* PerformCtrlsPanel::GetLabel (const juce::String& name) const
{
    for (const auto& label : m_labels)
        if (label != nullptr && label->getName() == name)
            return label.get();
    return nullptr;
}

void PerformCtrlsPanel::CreateCells (const VEXLControlField::PROPERTIES& frame, bool global,
                                     const juce::XmlElement& placement, const PerformCtrl::PROPERTIES& cellProperties)
{
    const int x = placement.getIntAttribute ("x"), y = placement.getIntAttribute ("y");
    const int dx = placement.getIntAttribute ("xSpacing"), dy = placement.getIntAttribute ("ySpacing");
    auto& cells = global ? m_globalCells : m_presetCells;
    for (int i = 0; i < kCells; ++i)
    {
        // Rows of five: cell 7 falls in column 2, row 1, and so sits two column spacings to the
        // right of cell 0 and one row spacing below it.
        const int column = i % 5, row = i / 5;
        auto cell = std::make_unique<PerformCtrl> (m_services.editor, m_services.comm);
        cell->ApplyProperties (cellProperties);
        // The index in the group is also the slot number on the device, so GetCell and the slot
        // writes agree on it.
        cell->SetSlot (i, global);
        cell->setSize (cellProperties.bounds.getWidth(), cellProperties.bounds.getHeight());
        cell->setTopLeftPosition ((int) frame.bounds.getX() + x + column * dx, (int) frame.bounds.getY() + y + row * dy);
        cell->SetListener (this);
        // Nested components are included, which is how the panel hears the mouse enter and leave a
        // knob inside a cell.
        cell->addMouseListener (this, true);
        addAndMakeVisible (*cell);
        // A second ctrlPlacement in the skin replaces the cells of the first, so the old one is
        // taken out of the panel before it is destroyed.
        if (cells[(size_t) i] != nullptr)
            removeChildComponent (cells[(size_t) i].get());
        cells[(size_t) i] = std::move (cell);
    }
}

PerformCtrl* PerformCtrlsPanel::GetCell (int index, bool global) const
{
    if (index < 0 || index >= kCells)
        return nullptr;
    return (global ? m_globalCells : m_presetCells)[(size_t) index].get();
}

// Null when nothing is selected. The cells share one radio group, so the first one found switched
// on is the selection.
PerformCtrl* PerformCtrlsPanel::GetSelectedCell() const
{
    for (const auto* group : { &m_presetCells, &m_globalCells })
        for (const auto& cell : *group)
            if (cell != nullptr && cell->getToggleState())
                return cell.get();
    return nullptr;
}

VEXLPaintedButton* PerformCtrlsPanel::GetButton (const juce::String& name) const
{
    for (const auto& b : m_buttons)
        if (b->getName() == name)
            return b.get();
    return nullptr;
}

//==============================================================================
void PerformCtrlsPanel::Show()
{
    auto* dm = m_services.editor.Status();
    auto* model = m_services.editor.Model();
    DEVICE_INFO info;
    if (dm != nullptr && model != nullptr)
    {
        dm->GetDeviceVersion (info, false);
        juce::String message;
        // On an unsupported device the message is shown and the panel is left as it was, with no
        // cell reset.
        if (! model->SupportsPerformanceView (message))
        {
            Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Perform View", message);
            return;
        }
        // Panel and cells have separate codecs, and each needs the device model before messages
        // are built or read; the cells get theirs below.
        GetCodec().SetModel (info.model);
    }
    ResetBlockSet();
    ForEachCell ([dm, &info] (PerformCtrl& cell) {
        // Items read in an earlier session may be out of date, so the cells start from unknown and
        // rebuild their controls as replies arrive.
        cell.ResetItems();
        if (dm != nullptr)
            cell.GetCodec().SetModel (info.model);
    });
    setVisible (true);
    setWantsKeyboardFocus (true);
    // Focus can be taken just by a component that is on screen.
    if (isShowing())
        grabKeyboardFocus();
}

// The cells keep their controls; polling ends because UpdateFromDevice checks isShowing, while
// replies already on their way are still taken.
void PerformCtrlsPanel::Close()
{
    if (m_bubble != nullptr)
        m_bubble->Show (false);
    setWantsKeyboardFocus (false);
    setVisible (false);
}

// Changes the recorded states but keeps the set of watched blocks.
void PerformCtrlsPanel::ResetBlockSet() { GetWatchedBlocks().SetAllStates (0); }

// Pauses polling for kHoldMs, for use after writes to a whole group. A new call during a hold
// starts the time again.
void PerformCtrlsPanel::StartHold()
{
    m_hold = true;
    m_holdStart = Clock::Get().Now();
}

void PerformCtrlsPanel::SetWaitCursor (bool shown)
{
    m_waitCursor = shown;
    setMouseCursor (shown ? juce::MouseCursor::WaitCursor : juce::MouseCursor::NormalCursor);
}

void PerformCtrlsPanel::UpdateFromDevice()
{
    const uint32_t now = Clock::Get().Now();

    // Three cases: a wait cursor left over without a hold, a hold still running, and a hold whose
    // time is up. The unsigned difference stays right when the clock wraps.
    if (! m_hold && m_waitCursor)
        SetWaitCursor (false);
    else if (m_hold && now - m_holdStart < kHoldMs)
    {
        if (! m_waitCursor)
            SetWaitCursor (true);
    }
    else if (m_hold)
    {
        m_hold = false;
        if (m_waitCursor)
            SetWaitCursor (false);
    }

    // The dialog question last: it walks the main content's panels, and the view is
    // hidden nearly always.
    if (isShowing() && ! m_hold && (! m_services.isDialogVisible || ! m_services.isDialogVisible()))
    {
        const auto* config = m_config;
        // Without a configuration both intervals are 0, which switches the polling off.
        const int slotInterval = config != nullptr ? config->m_pollIntervals[kSlotInterval] : 0;
        const int modifierInterval = config != nullptr ? config->m_pollIntervals[kModifierInterval] : 0;
        // The interval has to be exceeded: with 500 and a last poll at 1000, nothing happens at
        // 1500 and the poll runs at 1501.
        if (slotInterval != 0 && now - m_lastSlotPoll > (uint32_t) slotInterval)
        {
            m_lastSlotPoll = now;
            auto& blocks = GetWatchedBlocks();
            // A change in a slot block does not tell which slot it concerns, so the whole group is
            // read again, dropping older pending marks.
            if (blocks.HasStateChanged ((int16_t) kPerformBlock))
                for (auto& cell : m_presetCells)
                    cell->RequestSlot (true);
            if (blocks.HasStateChanged ((int16_t) kGlobalBlock))
                for (auto& cell : m_globalCells)
                    cell->RequestSlot (true);
            ForEachCell ([&blocks] (PerformCtrl& cell) { cell.PollBoundValue (blocks); });
            // The order matters: the checks above use the changes noted so far, then these are
            // acknowledged, and the poll that follows gathers states for the next round.
            blocks.AcknowledgeAll();
            PollWatchedBlocks();
        }
        if (modifierInterval != 0 && now - m_lastModifierPoll > (uint32_t) modifierInterval)
        {
            m_lastModifierPoll = now;
            ForEachCell ([] (PerformCtrl& cell) { cell.PollModifier(); });
        }
    }
    // Outside the showing test, so answers are still taken after the view has closed or while a
    // hold runs.
    ProcessCellReplies();

    if (isVisible())
    {
        // The buttons are set again on each tick, because selection, bound control and clipboard
        // change without notifying the panel.
        auto* selected = GetSelectedCell();
        if (auto* b = GetButton ("btnReset"))
            b->setEnabled (selected != nullptr);
        if (auto* b = GetButton ("btnCopy"))
            b->setEnabled (selected != nullptr && selected->GetBoundControl() != nullptr);
        if (auto* b = GetButton ("btnPaste"))
            b->setEnabled (selected != nullptr && m_clipboardFilled);
    }
    ProcessReplies();
}

void PerformCtrlsPanel::ProcessAllReplies()
{
    ProcessCellReplies();
    ProcessReplies();
}

// Counts a running hold and a wait cursor as work in progress, besides the requests of the panel
// and its cells.
bool PerformCtrlsPanel::HasRequestOut() const
{
    const auto cellsOut = [] (const auto& cells) {
        return std::any_of (cells.begin(), cells.end(), [] (const auto& cell) { return cell != nullptr && cell->GetNumPending() > 0; });
    };
    return m_hold || m_waitCursor || GetNumPending() > 0 || cellsOut (m_presetCells) || cellsOut (m_globalCells);
}

//==============================================================================
void PerformCtrlsPanel::OnDeviceEvent (const DeviceEvent& event)
{
    auto* model = m_services.editor.Model();
    if (model != nullptr && event.code == kBlockPasteEnd)
    {
        // A block paste on the device may have replaced the per-preset slots, so that block is
        // refreshed and the watched states start over.
        model->RequestBlockRefresh ((uint16_t) kPerformBlock);
        ResetBlockSet();
    }
}

void PerformCtrlsPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (m_presetArrow != nullptr && source == m_presetArrow.get())
    {
        if (m_presetArrow->GetChangeCode() == PCC_CLICK)
            ShowLibraryMenu();
        // Returns for other change codes of the arrow too, since it is not among the buttons
        // searched below.
        return;
    }
    for (auto& b : m_buttons)
        if (source == b.get() && b->GetChangeCode() == PCC_TOGGLE)
        {
            OnButton (*b);
            return;
        }
}

void PerformCtrlsPanel::OnButton (VEXLPaintedButton& button)
{
    const auto name = button.getName();
    auto* selected = GetSelectedCell();
    if (name == "btnReset")
    {
        if (selected != nullptr)
            selected->ResetLabels();
        ResetBlockSet();
    }
    else if (name == "btnResetAll")
    {
        ForEachCell ([] (PerformCtrl& cell) { cell.ResetLabels(); });
        ResetBlockSet();
    }
    else if (name == "btnCopy")
    {
        // Copying a cell with nothing bound empties the clipboard in effect: GetAssignment returns
        // false, and a later paste is refused even though the old content is still in m_clipboard.
        if (selected != nullptr)
            m_clipboardFilled = selected->GetAssignment (m_clipboard);
    }
    else if (name == "btnPaste")
    {
        if (selected != nullptr && m_clipboardFilled)
        {
            // The cell puts in its own slot and scope, so one copy can be pasted many times and
            // across the two groups.
            selected->WriteAssignment (m_clipboard);
            ResetBlockSet();
        }
    }
    else if (name == "btnCopyToGlobal" || name == "btnCopyToPP")
        CopyGroup (name == "btnCopyToPP");
    else if (name == "btnClearPPs" || name == "btnClearGlobals")
        ConfirmClear (name == "btnClearGlobals");
}

void PerformCtrlsPanel::CopyGroup (bool toPerPreset)
{
    for (int n = 0; n < kCells; ++n)
    {
        auto& source = toPerPreset ? m_globalCells[(size_t) n] : m_presetCells[(size_t) n];
        auto& target = toPerPreset ? m_presetCells[(size_t) n] : m_globalCells[(size_t) n];
        // Copies by position and leaves out unbound sources: if just cells 0 and 3 of the source
        // group are bound, targets 0 and 3 are rewritten and the others keep what they have.
        if (source->GetBoundControl() != nullptr)
            target->WriteAssignment (source->GetContent());
    }
    ResetBlockSet();
    // Gives the device time to take the burst of writes before the slots are polled again.
    StartHold();
}

void PerformCtrlsPanel::ConfirmClear (bool global)
{
    // The answer arrives through a callback, possibly after the panel has been deleted; the safe
    // pointer then reads as null and nothing is touched.
    juce::Component::SafePointer<PerformCtrlsPanel> self (this);
    Dialogs::Get().AskYesNo (Dialogs::Icon::Info, kTitle,
                             global ? "Clear Global Performance Controls?" : "Clear Per-Preset Performance Controls?",
                             "Yes", "Cancel", [self, global] (bool yes) {
                                 if (self == nullptr || ! yes)
                                     return;
                                 // Unbound cells are written as well, so the slots of the group
                                 // end up empty whatever the cells were showing.
                                 for (auto& cell : global ? self->m_globalCells : self->m_presetCells)
                                     cell->Clear (true);
                                 self->ResetBlockSet();
                                 self->StartHold();
                             });
}

//==============================================================================
void PerformCtrlsPanel::ShowLibraryMenu()
{
    juce::Component::SafePointer<PerformCtrlsPanel> self (this);
    auto options = juce::PopupMenu::Options();
    if (m_presetArrow != nullptr && m_presetArrow->isShowing())
        options = options.withTargetComponent (m_presetArrow.get());
    const int chosen = PopupMenuSeam::Show (m_library.BuildMenu(), options);
    // The panel may have gone while the menu was open, so self is tested before members are used.
    // A result of 0 means the menu was closed without a choice.
    if (self == nullptr || chosen == 0)
        return;
    // When the library needs the block's data for the chosen item, it is requested here and handed
    // over later in OnBlockData.
    if (m_library.ChooseItem (chosen))
        RequestBlockData (kPerformBlock);
}

void PerformCtrlsPanel::OnBlockData (int blockId, const BLOCK_DATA&, const juce::MemoryBlock& rawReplies)
{
    m_library.OnBlockData (blockId, rawReplies);
}

//==============================================================================
void PerformCtrlsPanel::AssignParameter (int slot, bool global, VEXLEffectParam* control)
{
    if (m_services.blockEditor == nullptr)
        return;
    // A null control is passed on as -1 for both ids.
    const int blockId = control != nullptr ? control->GetEffectId() : -1;
    const int paramId = control != nullptr ? control->GetParamId() : -1;
    m_services.blockEditor->AddPerformControl (slot, global, blockId, paramId);
}

void PerformCtrlsPanel::ShowValueText (const PARAM_VALUE& reply)
{
    // Replies come in for many parameters; just the one the bubble was last opened for may change
    // its text.
    if (m_bubble != nullptr && reply.effectId == m_bubbleBlock && reply.paramId == m_bubbleParam)
        m_bubble->SetValueText (reply.text);
}

void PerformCtrlsPanel::BlockChanged (int blockId)
{
    // Sets back the state of this one block, where ResetBlockSet does so for the whole set; 0
    // means no block.
    if (blockId != 0)
        GetWatchedBlocks().SetState ((int16_t) blockId, 0);
}

void PerformCtrlsPanel::ReleaseBlock (int blockId, int)
{
    if (blockId == kPerformBlock || blockId == kGlobalBlock)
        return;
    bool shown = false;
    // Another cell may show a parameter of the same block: with two cells on one block, the first
    // release leaves it watched and the second removes it. This works because the releasing cell
    // has already dropped its control and answers 0.
    ForEachCell ([&shown, blockId] (PerformCtrl& cell) { shown = shown || cell.GetBoundBlockId() == blockId; });
    if (! shown)
        GetWatchedBlocks().Remove ((int16_t) blockId);
}

void PerformCtrlsPanel::WatchBlock (int blockId) { AddWatchedBlock ((int16_t) blockId); }

//==============================================================================
void PerformCtrlsPanel::UpdateValueBubble (bool show, int delayMs, juce::Component* component)
{
    if (m_bubble == nullptr)
        return;
    bool visible = false;
    auto* knob = dynamic_cast<VEXLRotaryKnob*> (component);
    auto* readout = knob != nullptr ? knob->GetReadout() : nullptr;
    // The bubble is for knobs whose readout is normally hidden. For other components, or while the
    // value is being typed, visible stays false, so a call with show set hides the bubble instead.
    if (show && readout != nullptr && readout->GetHideWhenEditorClosed() && ! readout->IsBeingEdited())
    {
        auto* cell = knob->findParentComponentOfClass<PerformCtrl>();
        // Centred above the cell, in panel coordinates, as both are children of the panel: a cell
        // at 200, 80 that is 100 wide and a bubble of 60 by 24 give 220, 56.
        const auto at = cell != nullptr ? juce::Point<int> (cell->getX() + cell->getWidth() / 2 - m_bubble->getWidth() / 2,
                                                             cell->getY() - m_bubble->getHeight())
                                        : juce::Point<int>();
        m_bubble->setTopLeftPosition (at);
        m_bubble->setAlwaysOnTop (true);
        m_bubble->toFront (false);
        m_bubble->SetParamName ({});
        m_bubble->SetValueText (readout->GetText());
        // Remembered so that ShowValueText can match later replies and keep the text current while
        // the knob is turned.
        m_bubbleBlock = knob->GetEffectId();
        m_bubbleParam = knob->GetParamId();
        visible = true;
    }
    if (delayMs > 0)
        m_bubble->SetVisibleAfter (visible, delayMs);
    else
        m_bubble->Show (visible);
}

void PerformCtrlsPanel::mouseEnter (const juce::MouseEvent& e)
{
    // An enter event within 10 ms of releasing a knob does not open the bubble again.
    if (dynamic_cast<VEXLRotaryKnob*> (e.eventComponent) != nullptr
        && Clock::Get().Now() - m_lastKnobMouseUp > (uint32_t) kKnobMouseUpQuietMs)
        UpdateValueBubble (true, kBubbleDelayMs, e.eventComponent);
}

void PerformCtrlsPanel::mouseExit (const juce::MouseEvent& e)
{
    if (dynamic_cast<VEXLRotaryKnob*> (e.eventComponent) != nullptr)
        UpdateValueBubble (false, kBubbleDelayMs, e.eventComponent);
}

void PerformCtrlsPanel::mouseUp (const juce::MouseEvent& e)
{
    // A release on anything but a knob stores 0, which ends the quiet time.
    m_lastKnobMouseUp = dynamic_cast<VEXLRotaryKnob*> (e.eventComponent) != nullptr ? Clock::Get().Now() : 0;
}

void PerformCtrlsPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2a2a2a));
    // The grid field is drawn first, so the preset and global fields lie over it where they
    // overlap.
    DrawControlField (g, m_fieldGrid);
    DrawControlField (g, m_fieldPreset);
    DrawControlField (g, m_fieldGlobal);
}
