/*
 * Builds the panel's widgets from the skin and, tick by tick, turns the device's preset status
 * into scene names, column choices and row contents. m_choice holds which block belongs to which
 * column; status, drop-downs, tracking and reset all act on it, and GiveRows then hands the
 * changed columns to the drop-downs and rows. The rows have comms of their own, so the panel paces
 * their polling and collects their replies besides its own. ReadStatus has to run first in a tick,
 * since names and lists build on m_status and m_statusValid.
 */
#include "tools/panels/SceneManagerPanel.h"

#include "core/Dialogs.h"
#include "device/family/BlockIds.h"
#include "device/link/SysExUtils.h"
#include "device/link/MidiProcessing.h"
#include "editor/CommandInvoker.h"
#include "editor/controls/DropDownCtrl.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "skin/SkinManager.h"
#include "tools/panels/SceneManagerDevice.h"
#include "tools/panels/ToolPanelParts.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

#include <algorithm>
#include <cstring>

namespace
{
const juce::Rectangle<int> kDesignBounds { 0, 522, 1280, 410 };
constexpr juce::uint32 kFill = 0xff2a2a2a;
constexpr int kClearNamesItem = 1;

// Gives an empty string when the first byte lies outside 0x20 to 0x7e; 0xFF fails that test
// whether char is signed (-1) or unsigned (255). A name that fills all 32 bytes has no terminator,
// so the loop tests the size before it reads a byte.
juce::String SceneNameOf (const char (&field)[32])
{
    if (field[0] < 0x20 || field[0] > 0x7e)
        return {};
    size_t length = 0;
    while (length < sizeof (field) && field[length] != 0)
        ++length;
    return Latin1ToString (reinterpret_cast<const uint8_t*> (field), (int) length).trim(); // the device's names are Latin-1
}
} // namespace

SceneManagerPanel::SceneManagerPanel (const SCENE_MANAGER_SERVICES& services)
    : Vort3ComponentComm (services.comm), m_services (services)
{
    setName ("SceneManagerPanel");
    setBounds (kDesignBounds);
    SetOriginalBounds (kDesignBounds.getX(), kDesignBounds.getY(), kDesignBounds.getWidth(), kDesignBounds.getHeight());
    // Defaults for a skin without fieldGrid. They must be in place before
    // InitializeSkinComponents, which may overwrite them and then derives the row positions from
    // them.
    m_field.bounds = { 25.0f, 50.0f, 1228.0f, 340.0f };
    m_field.radius = 6.0f;
    m_field.fillColour = 0xff191919;
    setWantsKeyboardFocus (false);
    InitializeSkinComponents();
    setVisible (false);
}

SceneManagerPanel::~SceneManagerPanel()
{
    // Members are destroyed after this body, so the widgets still exist while the panel is taken
    // off their listener lists. A slot is null when its widget was not made.
    CancelPendingRequests();
    for (auto* b : { m_tracking.get(), m_reset.get() })
        if (b != nullptr)
            b->removeChangeListener (this);
    for (auto& d : m_dropDowns)
        if (d != nullptr)
            d->removeChangeListener (this);
    for (auto& a : m_arrows)
        if (a != nullptr)
            a->removeChangeListener (this);
    if (m_namesArrow != nullptr)
        m_namesArrow->removeChangeListener (this);
    if (m_close != nullptr)
        m_close->removeListener (this);
}

//==============================================================================
void SceneManagerPanel::InitializeSkinComponents()
{
    auto* skin = m_services.skin;
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName ("SceneManagerPanel") : nullptr;
    // Without the section no widget is made, the rows included, so other methods must check rows
    // and widgets for null.
    if (section == nullptr)
        return;
    // Filled by the first pass over the Widget elements and used by the later passes, so the style
    // and row position may stand anywhere among those elements.
    DropDownCtrl::PROPERTIES ddStyle;
    juce::Point<int> rowAt { 8, 10 };
    int rowStep = 40;
    const auto button = [&] (const juce::XmlElement& e, std::unique_ptr<VEXLPaintedButton>& slot, const char* tip) {
        VEXLPaintedButton::PROPERTIES p;
        VEXLPaintedButton::ReadSkinProperties (skin, &e, p);
        slot = VEXLPaintedButton::CreateFromProperties (p);
        if (slot == nullptr)
            return;
        slot->setName (e.getStringAttribute ("name"));
        slot->setTooltip (tip);
        slot->addChangeListener (this);
        addAndMakeVisible (*slot);
    };
    for (auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "fieldGrid")
            VEXLControlField::ReadSkinProperties (e, &m_field);
        else if (name == "labelSceneNum" || name == "labelSceneName")
        {
            auto label = CreateLabelFromSkin (skin, e, name);
            if (label == nullptr)
                continue;
            label->setText (name == "labelSceneNum" ? "Scene" : "Scene Name", juce::dontSendNotification);
            label->setInterceptsMouseClicks (false, false);
            addAndMakeVisible (*label);
            m_labels.push_back (std::move (label));
        }
        else if (name == "btnTracking" && m_tracking == nullptr)
        {
            button (*e, m_tracking,
                    "When Tracking is turned on, the first column block changes automatically to show the selected grid block.");
            if (m_tracking != nullptr)
            {
                m_tracking->setClickingTogglesState (true);
                // No notification is sent, so m_trackingOn is set by hand. Without a tracking
                // button it stays false and column 0 does not follow the grid.
                m_tracking->setToggleState (true, juce::dontSendNotification);
                m_trackingOn = true;
            }
        }
        else if (name == "btnReset" && m_reset == nullptr)
            button (*e, m_reset, "Reset the block columns to their default selection (Amp 1, Cab 1, Drive 1, Delay 1).");
        else if (name == "btnClose" && m_close == nullptr)
        {
            m_close = CreateDrawableButtonFromSkin (skin, e, name, this, false);
            if (m_close != nullptr)
            {
                m_close->setTooltip ("Close");
                m_close->setWantsKeyboardFocus (false);
                addAndMakeVisible (*m_close);
            }
        }
        else if (name == "ddBlock_props")
            DropDownCtrl::ReadSkinProperties (skin, e, &ddStyle);
        else if (name == "sceneControls")
        {
            rowAt = { e->getIntAttribute ("x", 8), e->getIntAttribute ("y", 10) };
            rowStep = e->getIntAttribute ("y_offset", 40);
        }
    }
    for (auto* e : section->getChildWithTagNameIterator ("Widget_dd"))
    {
        const int column = NumberedIndex (e->getStringAttribute ("name"), "ddBlock", kColumns);
        // A negative index means the name is not one of the columns; for a repeated name the first
        // drop-down stays.
        if (column < 0 || m_dropDowns[(size_t) column] != nullptr)
            continue;
        auto dropDown = DropDownCtrl::CreateFromProperties (ddStyle);
        if (dropDown == nullptr)
            continue;
        dropDown->setTopLeftPosition (SkinPosition (*e));
        dropDown->addChangeListener (this);
        addAndMakeVisible (*dropDown);
        m_dropDowns[(size_t) column] = std::move (dropDown);
    }
    for (auto* e : section->getChildWithTagNameIterator ("Widget_arrow"))
    {
        if (m_services.controls == nullptr)
            break;
        const auto name = e->getStringAttribute ("name");
        const int column = NumberedIndex (name, "labelArrow", kColumns);
        auto* slot = name == "labelSceneNameArrow" ? &m_namesArrow : column >= 0 ? &m_arrows[(size_t) column] : nullptr;
        if (slot == nullptr || *slot != nullptr)
            continue;
        *slot = m_services.controls->CreateMenuArrowLabel (nullptr);
        if (*slot == nullptr)
            continue;
        (*slot)->setTopLeftPosition (SkinPosition (*e));
        (*slot)->addChangeListener (this);
        addAndMakeVisible (**slot);
    }
    const auto* rowElement = section->getChildByName ("SceneControl");
    // With the defaults the field starts at (25, 50) and the rows at offset (8, 10), 40 apart: row
    // 0 lands at (33, 60), row 3 at (33, 180). The row index is also the scene index, which the
    // name and menu code relies on.
    for (int k = 0; k < kRows; ++k)
    {
        auto row = std::make_unique<SceneControl> (m_services);
        row->InitializeSkinComponents (rowElement);
        row->setTopLeftPosition ((int) m_field.bounds.getX() + rowAt.x, (int) m_field.bounds.getY() + rowAt.y + k * rowStep);
        row->SetSceneIndex (k);
        addAndMakeVisible (*row);
        m_rows[(size_t) k] = std::move (row);
    }
}

SceneControl* SceneManagerPanel::GetRow (int scene) const { return ItemAt (m_rows, scene); }
DropDownCtrl* SceneManagerPanel::GetColumnDropDown (int column) const { return ItemAt (m_dropDowns, column); }
VEXLLabelComponent* SceneManagerPanel::GetColumnArrow (int column) const { return ItemAt (m_arrows, column); }

//==============================================================================
void SceneManagerPanel::ShowDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::String reason;
    auto* device = m_services.device;
    if (device == nullptr || ! device->SupportsSceneManager (reason))
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Scene Manager", reason);
        return;
    }
    // Cleared first so the model of an earlier device cannot linger if the call fills nothing in.
    // The codec and rows get the model before the panel shows, because polling starts with the
    // first visible tick.
    m_info = DEVICE_INFO();
    device->GetDeviceVersion (m_info, false);
    GetCodec().SetModel (m_info.model);
    for (auto& row : m_rows)
        if (row != nullptr)
            row->SetModel (m_info.model);
    ShowToolPanel (*this);
}

void SceneManagerPanel::CloseDialog()
{
    HideToolPanel (*this);
    // Cancels the panel's own requests; the rows' queries belong to their comms. m_repliesOut is
    // still set from the visible ticks, so hidden ticks go on collecting until ProcessAllReplies
    // reports nothing left.
    CancelPendingRequests();
}

void SceneManagerPanel::SetSceneNameCharMask (bool on)
{
    for (auto& row : m_rows)
        if (row != nullptr)
            row->SetUseCharMask (on);
}

void SceneManagerPanel::PeriodicUpdate()
{
    // A visible tick sets the flag without checking, because the steps below may send; the hidden
    // branch clears it once no reply is outstanding.
    if (! isVisible())
    {
        // Hidden on almost every tick: only replies still on their way are taken.
        if (m_repliesOut)
            m_repliesOut = ProcessAllReplies();
        return;
    }
    JUCE_ASSERT_MESSAGE_THREAD
    m_repliesOut = true;
    const int pending = m_transport != nullptr ? m_transport->GetNumPendingTransactions() : 0;
    {
        // Names and lists need the status read just before, and tracking comes after ShowLists so
        // that it acts on a choice already matched to this tick's grid.
        ReadStatus();
        UpdateSceneNames();
        ShowLists();
        TrackSelectedGridBlock();
    }
    // At 19 pending transactions the rows still poll, at 20 they sit this tick out, so queries do
    // not pile up on a busy link. The count was taken before the steps above, and is 0 without a
    // transport.
    if (pending <= kMaxPendingForRows)
        for (auto& row : m_rows)
            if (row != nullptr)
                row->Poll (m_statusValid);
    if (GetNumPending() > 0)
        ProcessReplies();
}

bool SceneManagerPanel::ProcessAllReplies()
{
    bool left = false;
    for (auto& row : m_rows)
        if (row != nullptr && row->GetComm().GetNumPending() > 0)
        {
            // Some replies may not have come yet, so the count is read again before it goes into
            // the result.
            row->ProcessReplies();
            left = left || row->GetComm().GetNumPending() > 0;
        }
    if (GetNumPending() > 0)
        ProcessReplies();
    return left || GetNumPending() > 0;
}

bool SceneManagerPanel::HasRepliesOut()
{
    return GetNumPending() > 0
           || std::any_of (m_rows.begin(), m_rows.end(),
                           [] (const auto& row) { return row != nullptr && row->GetComm().GetNumPending() > 0; });
}

void SceneManagerPanel::ReadStatus()
{
    PRESET_STATUS status;
    if (m_services.device != nullptr && m_services.device->GetPresetStatus (status))
    {
        m_statusValid = true;
        m_status = status;
        // The low 16 bits are taken as the scene: 0x00010003 gives 3.
        for (auto& row : m_rows)
            if (row != nullptr)
                row->SetCurrentScene ((int) (status.scene & 0xFFFF));
        return;
    }
    // Entered on the tick where a valid status is lost, so OnStatusLost is called once per loss,
    // not on every tick without status.
    if (m_statusValid)
    {
        // Names and lists stay as they were; the status that returns rebuilds the lists.
        m_statusValid = false;
        m_status = PRESET_STATUS();
        m_choice.OnStatusLost();
    }
}

void SceneManagerPanel::UpdateSceneNames()
{
    if (! m_statusValid)
        return;
    for (int i = 0; i < kRows; ++i)
        if (auto* row = m_rows[(size_t) i].get())
            row->ShowSceneName (SceneNameOf (m_status.sceneNames[i]));
}

void SceneManagerPanel::ShowLists()
{
    if (! m_statusValid)
        return;
    // OnGrid reports two things: the columns whose block changed, and, through the rebuild
    // counter, whether the list of blocks is new. Comparing the counter with m_shownRebuild spares
    // refilling the drop-downs on each tick.
    const auto changed = m_choice.OnGrid (m_status.cells);
    if (m_choice.GetRebuilds() != m_shownRebuild)
    {
        m_shownRebuild = m_choice.GetRebuilds();
        const auto& list = m_choice.GetList();
        for (auto& d : m_dropDowns)
        {
            if (d == nullptr)
                continue;
            d->ClearItems();
            for (size_t i = 0; i < list.size(); ++i)
                d->AddItem (juce::String ((int) i + 1), list[i].name, list[i].blockId, 0);
        }
        // The refill covers all drop-downs, so all columns are selected again, not just the
        // changed ones. Selection goes by block id; index -1 shows none when the block is not in
        // the list.
        for (int c = 0; c < kColumns; ++c)
            if (auto* d = m_dropDowns[(size_t) c].get())
                if (! d->SelectItemById (m_choice.GetBlock (c), false))
                    d->SetSelectedIndex (-1, false);
    }
    GiveRows (changed);
}

// Column numbers must lie in 0 to 3, as they index m_dropDowns unchecked. m_choice has to be
// updated before the call, because the blocks are read from it here; an empty list does nothing.
void SceneManagerPanel::GiveRows (const std::vector<int>& columns)
{
    for (const int c : columns)
    {
        if (auto* d = m_dropDowns[(size_t) c].get())
            if (! d->SelectItemById (m_choice.GetBlock (c), false))
                d->SetSelectedIndex (-1, false);
        for (auto& row : m_rows)
            if (row != nullptr)
                row->SetColumnBlock (c, m_choice.GetBlock (c));
    }
}

void SceneManagerPanel::TrackSelectedGridBlock()
{
    if (! m_trackingOn || ! m_services.selectedGridBlock)
        return;
    if (m_choice.Track (m_services.selectedGridBlock()))
        GiveRows ({ 0 });
}

void SceneManagerPanel::ResetColumns()
{
    GiveRows (m_choice.Reset());
    CancelPendingRequests();
}

//==============================================================================
int SceneManagerPanel::ChannelCountOf (int blockId) const
{
    // Returns 0 when there is no device or no state for the block; SetChannelInAllScenes then
    // finds no channel below the count and sends nothing.
    BLOCK_STATE state;
    if (m_services.device == nullptr || ! m_services.device->GetBlockState (blockId, state))
        return 0;
    return BlockStateWords::ChannelCount (state);
}

juce::PopupMenu SceneManagerPanel::BuildColumnMenu (int column) const
{
    const int block = m_choice.GetBlock (column);
    const bool bypassable = block != 0 && CanBypassBlock ((uint16_t) block, Model());
    juce::PopupMenu menu;
    menu.addItem (kBypassAll, "Bypass in All Scenes", bypassable);
    menu.addItem (kEngageAll, "Engage in All Scenes", bypassable);
    menu.addSeparator();
    // Channel items take ids 3 to 6 for A to D; 7 is already kAbcdAbcd, so a fifth channel would
    // need the enum renumbered.
    for (int i = 0; i < 4; ++i)
        menu.addItem (kChannelAll + i, juce::String::formatted ("Channel %c in All Scenes", 'A' + i), block != 0);
    menu.addSeparator();
    menu.addItem (kAbcdAbcd, "A-B-C-D-A-B-C-D", block != 0);
    menu.addItem (kAabbccdd, "A-A-B-B-C-C-D-D", block != 0);
    return menu;
}

void SceneManagerPanel::ShowColumnMenu (int column)
{
    if (GetColumnDropDown (column) == nullptr)
        return;
    auto options = juce::PopupMenu::Options();
    if (auto* arrow = GetColumnArrow (column))
        options = options.withTargetComponent (arrow);
    // The menu answers later, when the panel may be gone; the SafePointer is null then. Item 0
    // means the menu was dismissed.
    juce::Component::SafePointer<SceneManagerPanel> alive (this);
    PopupMenuSeam::ShowAsync (BuildColumnMenu (column), options, [alive, column] (int item) {
        if (alive != nullptr && item > 0)
            alive->OnColumnMenu (column, item);
    });
}

void SceneManagerPanel::OnColumnMenu (int column, int item)
{
    // Read when the choice arrives: the column may have got another block while the menu was open,
    // and the command applies to the present one.
    const int block = m_choice.GetBlock (column);
    if (block == 0)
        return;
    if (item == kBypassAll || item == kEngageAll)
    {
        for (int i = 0; i < kRows; ++i)
            if (auto* row = m_rows[(size_t) i].get())
                row->SetBypassInScene (i, block, item == kBypassAll ? 1 : 0);
        return;
    }
    // One channel per scene, 0 to 3 for A to D. Item 5 fills all eight with 2 (C); kAbcdAbcd gives
    // 0,1,2,3,0,1,2,3 and kAabbccdd 0,0,1,1,2,2,3,3. An unknown item returns early, as the zeroed
    // array would otherwise set channel A everywhere.
    std::array<int, kRows> channels {};
    if (item >= kChannelAll && item < kChannelAll + 4)
        channels.fill (item - kChannelAll);
    else if (item == kAbcdAbcd || item == kAabbccdd)
        for (int i = 0; i < kRows; ++i)
            channels[(size_t) i] = item == kAbcdAbcd ? i % 4 : i / 2;
    else
        return;
    SetChannelInAllScenes (block, channels);
}

void SceneManagerPanel::SetChannelInAllScenes (int blockId, const std::array<int, kRows>& channels)
{
    // A channel the block lacks is skipped, as the row's All Blocks does (issue 76).
    const int count = ChannelCountOf (blockId);
    // For a block with two channels and the pattern A-B-C-D-A-B-C-D, scenes 0, 1, 4 and 5 are set,
    // while 2, 3, 6 and 7 are left alone.
    for (int i = 0; i < kRows; ++i)
        if (auto* row = m_rows[(size_t) i].get(); row != nullptr && channels[(size_t) i] < count)
            row->SetChannelInScene (i, blockId, channels[(size_t) i]);
}

void SceneManagerPanel::ClearAllNames()
{
    // These requests go through the panel's own comm. The flag makes hidden ticks collect their
    // replies too; the rows' labels change when a later status brings the new names.
    m_repliesOut = true;
    for (int scene = 0; scene < kRows; ++scene)
    {
        juce::MidiMessage m;
        if (GetCodec().BuildSetSceneName (m, scene, {}))
            SendRequest (m, 0);
    }
}

void SceneManagerPanel::ShowClearNamesMenu()
{
    juce::PopupMenu menu;
    menu.addItem (kClearNamesItem, "Clear All Names");
    auto options = juce::PopupMenu::Options();
    if (m_namesArrow != nullptr)
        options = options.withTargetComponent (m_namesArrow.get());
    juce::Component::SafePointer<SceneManagerPanel> alive (this);
    PopupMenuSeam::ShowAsync (menu, options, [alive] (int item) {
        if (alive != nullptr && item == kClearNamesItem)
            alive->ClearAllNames();
    });
}

//==============================================================================
void SceneManagerPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Drop-downs, arrows and painted buttons all report here, so the source is matched by address
    // and the change code then tells what happened.
    auto* param = dynamic_cast<VEXLEffectParam*> (source);
    const int code = param != nullptr ? param->GetChangeCode() : 0;
    if (const int column = IndexOfBroadcaster (m_dropDowns, source); column >= 0)
    {
        if (code != PCC_VALUE)
            return;
        auto& d = *m_dropDowns[(size_t) column];
        const int id = d.GetSelectedItemId();
        // When Select returns false, the drop-down is set back to the block m_choice holds for the
        // column, or to none.
        if (m_choice.Select (column, id))
            GiveRows ({ column });
        else if (! d.SelectItemById (m_choice.GetBlock (column), false))
            d.SetSelectedIndex (-1, false);
        return;
    }
    if (const int column = IndexOfBroadcaster (m_arrows, source); column >= 0)
    {
        if (code == PCC_CLICK)
            ShowColumnMenu (column);
        return;
    }
    if (m_namesArrow != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_namesArrow.get()))
    {
        if (code == PCC_CLICK)
            ShowClearNamesMenu();
        return;
    }
    if (m_tracking != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_tracking.get()) && code == PCC_TOGGLE)
        m_trackingOn = m_tracking->getToggleState();
    else if (m_reset != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_reset.get()) && code == PCC_TOGGLE)
        ResetColumns();
}

void SceneManagerPanel::buttonClicked (juce::Button* button)
{
    if (button == m_close.get() && m_services.commands != nullptr)
        m_services.commands->InvokeCommand (kCloseCommand);
}

bool SceneManagerPanel::keyPressed (const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    // While a scene name is being edited Escape belongs to the editor, so the key is passed on
    // instead of closing the panel.
    for (auto& row : m_rows)
        if (row != nullptr && row->GetNameLabel() != nullptr && row->GetNameLabel()->isBeingEdited())
            return false;
    if (m_services.commands != nullptr)
        m_services.commands->InvokeCommand (kCloseCommand);
    else
        CloseDialog();
    return true;
}

void SceneManagerPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (kFill));
    DrawControlField (g, m_field);
}
