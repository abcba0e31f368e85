/*
 * Shows one control switch's external MIDI settings, polls their values and writes each change
 * straight to the device. The skin supplies the selector, the enable list and a grid of cells;
 * SelectControlSwitch ties the enable list and the cells to one switch by giving them new
 * parameter ids, and requests, replies and writes then go by those ids. Choosing another switch
 * only sends the selector's parameter: the controls are bound anew when OnParamValueEx sees the
 * device report a changed value. ShowDialog fills the lists and gives the selector its id before
 * the first poll pass can run.
 */
#include "footctl/PedlCsMidiDlg.h"

#include "core/Dialogs.h"
#include "editor/block/LevelingPanel.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

namespace
{
constexpr uint16_t kGlobal = 1;
constexpr int kResetAction = 15;
constexpr int kMaxMidiValue = 127;   // above it the device means OFF
const char* const kMenuTip = "Click to show menu.";
const char* const kOffTip = "Click to enter a value of 0-127 or \"--\" for OFF.";

struct CELL_KIND
{
    bool numeric;
    const char* allowed;
    const char* tooltip;
};
// Indexed by COLUMN, so the rows must keep the order type, channel, number, on value, off value.
// Only the last two accept a dash, because only they can be typed as OFF.
const CELL_KIND kCellKinds[PedlCsMidiDlg::kColumns] = {
    { false, "", kMenuTip },
    { false, "", kMenuTip },
    { true, "0123456789", "Click to enter value." },
    { true, "-0123456789", kOffTip },
    { true, "-0123456789", kOffTip },
};
} // namespace

PedlCsMidiDlg::PedlCsMidiDlg (const SERVICES& services)
    : PedlDialogFrame (services.skin, "PedlCsMidiDlg", services.comm, { 550, 300 }), m_services (services)
{
    // As a JUCE keyboard focus container the dialog keeps Tab among its own controls.
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
    // Added for polling too: the dialog asks again only when a block's state changes.
    for (const int16_t block : { 1, 199, 200 })
        AddWatchedBlock (block);
    // The controls must exist before they can be bound to switch 0 and given a focus order.
    LoadSkin();
    SelectControlSwitch (0);
    SetFocusOrder();
}

PedlCsMidiDlg::~PedlCsMidiDlg()
{
    for (auto* dropDown : AllDropDowns())
        dropDown->removeChangeListener (this);
    if (m_reset != nullptr)
        m_reset->removeChangeListener (this);
}

// Widget positions in the skin count from the content area, so its corner is added to each.
// Without the section no control is made, which is why the other methods test for null.
void PedlCsMidiDlg::LoadSkin()
{
    auto* skin = m_services.skin;
    auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    auto* section = root != nullptr ? root->getChildByName ("PedlCsMidiDlg") : nullptr;
    if (section == nullptr)
        return;
    const auto content = GetContent().getPosition();
    DropDownCtrl::PROPERTIES ddStyle, tableStyle;
    VEXLLabelComponent::PROPERTIES labelStyle;
    // This pass comes first because the drop-downs and labels made further down copy nothing from
    // their own elements but place and caption; their look comes from the styles read here.
    for (auto* widget : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = widget->getStringAttribute ("name");
        if (name == "btnReset")
        {
            VEXLPaintedButton::PROPERTIES properties;
            VEXLPaintedButton::ReadSkinProperties (skin, widget, properties);
            properties.x += content.x;
            properties.y += content.y;
            // A second btnReset element replaces the first, which must lose its listener before it
            // is destroyed.
            if (m_reset != nullptr)
                m_reset->removeChangeListener (this);
            m_reset = VEXLPaintedButton::CreateFromProperties (properties);
            if (m_reset == nullptr)
                continue;
            m_reset->setHasFocusOutline (true);
            m_reset->setWantsKeyboardFocus (true);
            m_reset->addChangeListener (this);
            addAndMakeVisible (*m_reset);
        }
        else if (name == "dropdown_props")
            DropDownCtrl::ReadSkinProperties (skin, widget, &ddStyle);
        else if (name == "dropdown_props_table")
            DropDownCtrl::ReadSkinProperties (skin, widget, &tableStyle);
        else if (name == "label_props_table")
            VEXLLabelComponent::ReadSkinProperties (skin, widget, &labelStyle);
    }
    // Only the corner of the bounds is used; the size comes from the style.
    const auto place = [&] (juce::Component& c, const juce::XmlElement& e) {
        const auto at = ParseSkinRectangle (e.getStringAttribute ("bounds"));
        c.setTopLeftPosition (content.x + at.getX(), content.y + at.getY());
    };
    const auto makeDropDown = [&] (const DropDownCtrl::PROPERTIES& style, const juce::XmlElement& e) {
        auto dropDown = Vort3DropDownCtrl::CreateFromProperties (style);
        if (dropDown == nullptr)
            return dropDown;
        place (*dropDown, e);
        dropDown->SetName (e.getStringAttribute ("label"));
        dropDown->addChangeListener (this);
        dropDown->setHasFocusOutline (true);
        addAndMakeVisible (*dropDown);
        return dropDown;
    };
    for (auto* e : section->getChildWithTagNameIterator ("Widget-dd"))
    {
        const auto name = e->getStringAttribute ("name");
        auto* slot = name == "ddControlSwitch" ? &m_selector : name == "ddEnable" ? &m_enable : nullptr;
        auto dropDown = makeDropDown (ddStyle, *e);
        // A drop-down with an unknown name is already a child here; when its pointer goes out of
        // scope, the JUCE component destructor takes it out of the dialog again.
        if (dropDown == nullptr || slot == nullptr)
            continue;
        if (*slot != nullptr)
            (*slot)->removeChangeListener (this);
        *slot = std::move (dropDown);
    }
    for (auto* e : section->getChildWithTagNameIterator ("Widget-label"))
    {
        if (m_labels.size() >= 9)
            break;
        auto label = VEXLLabelComponent::CreateFromProperties (labelStyle);
        if (label == nullptr)
            continue;
        place (*label, *e);
        label->setText (e->getStringAttribute ("label"), juce::dontSendNotification);
        // Must follow setText, as the width is taken from the caption.
        label->FitWidthToText();
        addAndMakeVisible (*label);
        m_labels.push_back (std::move (label));
    }
    size_t cell = 0;
    for (auto* e : section->getChildWithTagNameIterator ("Widget-dd-table"))
    {
        if (cell >= m_cells.size())
            break;
        auto dropDown = makeDropDown (tableStyle, *e);
        if (dropDown != nullptr)
            dropDown->SetDisabledText ("--");
        // The index moves on even when no drop-down could be made, so the later elements keep
        // their command and column. The eighth element, index 7, is command 1, column NUMBER.
        m_cells[cell++] = std::move (dropDown);
    }
}

Vort3DropDownCtrl* PedlCsMidiDlg::GetCell (int command, int column) const
{
    if (command < 0 || command >= kCommands || column < 0 || column >= kColumns)
        return nullptr;
    return m_cells[(size_t) (command * kColumns + column)].get();
}

std::vector<Vort3DropDownCtrl*> PedlCsMidiDlg::AllDropDowns() const
{
    std::vector<Vort3DropDownCtrl*> out;
    for (auto* d : { m_selector.get(), m_enable.get() })
        if (d != nullptr)
            out.push_back (d);
    for (const auto& cell : m_cells)
        if (cell != nullptr)
            out.push_back (cell.get());
    return out;
}

void PedlCsMidiDlg::SetFocusOrder()
{
    int order = 1;
    // Counts from 1, since JUCE takes 0 as no explicit order.
    for (auto* dropDown : AllDropDowns())
        dropDown->setExplicitFocusOrder (order++);
}

void PedlCsMidiDlg::ShowDialog (uint8_t model)
{
    JUCE_ASSERT_MESSAGE_THREAD
    GetCodec().SetModel (model);
    // Makes the next poll pass ask for the selector even if no watched block has changed, so a
    // switch chosen on the device in the meantime is noticed.
    m_forceSelectorRequest = true;
    InitControls();
    OpenFrame();
    int cs = 0;
    if (m_selector != nullptr)
    {
        cs = juce::jmax (0, (int) m_selector->GetValueRequest().value);
        if (m_selector->isShowing())
            m_selector->grabKeyboardFocus();
    }
    // Binds even when the switch is the same as before, which clears the pending marks and the
    // watched states so that the cells are asked for anew. A stored value above 5 leaves the
    // earlier binding in place.
    SelectControlSwitch (cs);
}

void PedlCsMidiDlg::FillItems (Vort3DropDownCtrl* dropDown, uint16_t paramId)
{
    if (dropDown == nullptr)
        return;
    juce::StringArray captions, texts;
    juce::Array<int> ids, extras;
    // Without a control manager the arrays stay empty and the list is emptied.
    if (m_services.controls != nullptr)
        m_services.controls->GetDropDownItems (kGlobal, paramId, captions, texts, ids, extras);
    dropDown->SetItems (nullptr, captions, texts, ids, extras, -1);
}

void PedlCsMidiDlg::InitControls()
{
    if (m_selector != nullptr)
    {
        m_selector->SetEffectId (kGlobal);
        m_selector->SetParamId (kSelectorParam);
    }
    FillItems (m_selector.get(), kSelectorParam);
    // The lists are looked up once with the ids of switch 0 and serve all six switches, because
    // binding to another switch changes the ids but not the items.
    FillItems (m_enable.get(), kEnableParam);
    for (int c = 0; c < kCommands; ++c)
        for (int column = 0; column < kColumns; ++column)
            if (auto* cell = GetCell (c, column))
            {
                const auto& kind = kCellKinds[column];
                if (kind.numeric)
                {
                    cell->SetNumericEntry (1);
                    // Three characters are enough for 127 but also let 128 to 999 through, which
                    // SendChange turns back.
                    cell->SetInputRestrictions (3, kind.allowed);
                }
                cell->setTooltip (kind.tooltip);
                FillItems (cell, kColumnParams[column]);
            }
}

void PedlCsMidiDlg::SelectControlSwitch (int cs)
{
    // The range check also protects the ids: the enable ids run from 6979 to 6984, so a switch
    // index of 6 would give 6985, the selector's own parameter.
    if (cs < 0 || cs >= kSwitches)
        return;
    m_boundSwitch = cs;
    if (m_enable != nullptr)
    {
        m_enable->SetEffectId (kGlobal);
        m_enable->SetParamId ((uint16_t) (kEnableParam + cs));
        // The mark belongs to a request for the previous id and says nothing about the new one.
        m_enable->GetValueRequest().pending = false;
    }
    for (int c = 0; c < kCommands; ++c)
        for (int column = 0; column < kColumns; ++column)
            if (auto* cell = GetCell (c, column))
            {
                cell->SetEffectId (kGlobal);
                // Each column owns 24 ids in a row, four commands for each of six switches. For
                // switch 2, command 1, the channel id is 7010 + 4 * 2 + 1 = 7019.
                cell->SetParamId ((uint16_t) (kColumnParams[column] + kCommands * cs + c));
                cell->GetValueRequest().pending = false;
            }
    GetWatchedBlocks().SetAllStates (0);
}

void PedlCsMidiDlg::Ask (Vort3DropDownCtrl* dropDown, bool force)
{
    // An unbound control is skipped even when forced, as there is no parameter to ask for.
    if (dropDown == nullptr || dropDown->GetParamId() == kUnbound)
        return;
    if (! force && ! GetWatchedBlocks().ShouldRequestParam (dropDown))
        return;
    RequestParamValueEx (dropDown->GetEffectId(), dropDown->GetParamId());
    dropDown->GetValueRequest().MarkSent();
}

void PedlCsMidiDlg::RequestValues()
{
    // The exchange clears the flag, so only the first pass after opening is forced.
    Ask (m_selector.get(), std::exchange (m_forceSelectorRequest, false));
    Ask (m_enable.get(), false);
    for (auto& cell : m_cells)
        Ask (cell.get(), false);
    // Ask consults the watched states, so they are acknowledged only after every control has had
    // its turn.
    GetWatchedBlocks().AcknowledgeAll();
    PollWatchedBlocks();
}

// Finds the control by its current parameter id. A late reply for a switch that is no longer bound
// matches no control and is dropped.
void PedlCsMidiDlg::OnParamValueEx (const PARAM_VALUE& value)
{
    Vort3DropDownCtrl* control = nullptr;
    for (auto* d : AllDropDowns())
        if (d->GetParamId() == value.paramId)
        {
            control = d;
            break;
        }
    if (control == nullptr)
        return;
    auto& request = control->GetValueRequest();
    // Take comes first because the selector branch relies on the updated reply count and previous
    // value.
    request.Take (value.intValue);
    control->SelectItemById (value.intValue, false);

    const int id = value.paramId;
    if (id == kSelectorParam)
    {
        // Binds only on the first reply or a changed value. Doing it on every reply would clear
        // the pending marks and watched states each time and ask for all the cells again.
        if (request.replyCount == 1 || request.previousValue != request.value)
            SelectControlSwitch (value.intValue);
    }
    else if (id >= kColumnParams[TYPE] && id < kColumnParams[TYPE] + kSwitches * kCommands)
    {
        // The switch part of the id is a multiple of 4, so the remainder is the command: 6995 -
        // 6986 = 9, and 9 % 4 gives command 1.
        const int c = (id - kColumnParams[TYPE]) % kCommands;
        // Type 0 disables the command's other four cells; type 2 disables only the number.
        for (const int column : { CHANNEL, NUMBER, ON_VALUE, OFF_VALUE })
            if (auto* cell = GetCell (c, column))
                cell->setEnabled (value.intValue != 0 && ! (column == NUMBER && value.intValue == 2));
    }
    else if (value.intValue > kMaxMidiValue)
    {
        // NUMBER is left out because it has no OFF state. The enable ids lie below all these
        // ranges, so they fall through untouched.
        for (const int column : { CHANNEL, ON_VALUE, OFF_VALUE })
            if (id >= kColumnParams[column] && id < kColumnParams[column] + kSwitches * kCommands)
                control->SelectItemByText ("--", false);
    }
}

void PedlCsMidiDlg::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (m_reset != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_reset.get()))
    {
        if (m_reset->GetChangeCode() == PCC_TOGGLE)
            ResetAllCommands();
        return;
    }
    if (m_selector != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_selector.get()))
        return SendChange (*m_selector, -1);
    if (m_enable != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_enable.get()))
        return SendChange (*m_enable, -1);
    // The remainder recovers the column from the row-by-row order: cell 13 is command 2, column
    // ON_VALUE.
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i] != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_cells[i].get()))
            return SendChange (*m_cells[i], (int) i % kColumns);
}

void PedlCsMidiDlg::SendChange (Vort3DropDownCtrl& dropDown, int column)
{
    auto change = LevelingPanel::DescribeChange (dropDown, m_effects);
    if (change.code == PCC_VALUE || change.code == PCC_TOGGLE)
    {
        // A dash anywhere in the text means OFF and goes out as -1, which also passes the upper
        // limit below.
        const bool off = dropDown.GetNumericText().contains ("-");
        change.value = off ? -1 : dropDown.GetSelectedItemId();
        // The device takes 0-127 (above means OFF): a larger typed number is not sent,
        // and the cell shows the device's value again (issue 67).
        if ((column == NUMBER || column == ON_VALUE || column == OFF_VALUE) && change.value > kMaxMidiValue)
        {
            dropDown.SelectItemById (dropDown.GetValueRequest().value, false);
            return;
        }
    }
    // A change that yields no plan sends nothing.
    if (const auto planned = LevelingPanel::PlanChange (change))
        SetParamValue (planned->set, planned->coalesce, nullptr);
}

void PedlCsMidiDlg::ResetAllCommands()
{
    if (m_selector == nullptr)
        return;
    // Named after the switch the controls are bound to, which is the one reset: the
    // selector may show a value above 5 that bound nothing (issue 67).
    const auto text = juce::String::formatted ("Reset all the commands for CS%d External MIDI?", m_boundSwitch + 1);
    // The answer arrives through a callback, and the dialog may have been deleted by then; the
    // safe pointer turns null in that case.
    juce::Component::SafePointer<PedlCsMidiDlg> self (this);
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, "Rigwright III", text, "OK", "Cancel", [self] (bool ok) {
        if (! ok || self == nullptr)
            return;
        auto dropDowns = self->AllDropDowns();
        // The selector is left out, so the shown switch stays chosen while its enable setting and
        // command cells each get the reset action.
        for (auto* d : dropDowns)
            if (d != self->m_selector.get() && d->GetParamId() != kUnbound)
                self->SetParamValue (MakeParamSet (d->GetEffectId(), d->GetParamId(), kResetAction, 0.0f), false, nullptr);
    });
}

// While this is true the frame ignores Escape, the close button and presses outside the panel.
bool PedlCsMidiDlg::IsEditing() const
{
    for (auto* d : AllDropDowns())
        if (d->IsTextEditing())
            return true;
    return false;
}
