/*
 * Builds one scene's row from its skin elements and connects the widgets, the polling inside
 * m_comm and the device. On a tick, Poll fills missing channel lists, lets the polling ask for the
 * column states and takes in finished replies, which reach the buttons and drop-downs through
 * ShowReplies. User input runs the other way, through changeListenerCallback and labelTextChanged
 * into the polling, a command or the device. A widget can be missing when the skin has no element
 * for it, so the code tests for null before using one.
 */
#include "tools/panels/SceneControl.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "editor/CommandInvoker.h"
#include "editor/block/ModifierDialog.h"
#include "editor/block/ParamMenu.h"
#include "editor/controls/DropDownCtrl.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3PaintedButton.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "model/catalogue/EffectManager.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "tools/panels/SceneManagerDevice.h"
#include "tools/panels/ToolPanelParts.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

namespace
{
// The seventh polling interval of the settings: r x 100 ms.
constexpr size_t kRowInterval = 6;
// The row's scene index is added to this: index 0 invokes 1109 and index 7 invokes 1116.
constexpr int kFirstSceneCommand = 1109;
constexpr int kNameLength = 31;
constexpr juce::uint32 kOddRowFill = 0xff2a2a2a;
const char* const kDefaultModifierWarning =
    "This block's Bypass parameter is currently controlled by a modifier. Scene bypass states will have no effect "
    "until this modifier is removed.";

// Gives the 95 characters from space to tilde. The loop ends at 0x7e, so the char counter stops at
// 0x7f and does not overflow where char is signed.
juce::String PrintableAscii()
{
    juce::String chars;
    for (char c = 0x20; c <= 0x7e; ++c)
        chars += juce::String::charToString ((juce::juce_wchar) c);
    return chars;
}

} // namespace

// The rename callback captures the device pointer and not the row. Without a device it returns
// true, so the rename counts as accepted and not as refused. The juce::String constructor used
// here expects ASCII bytes, which the name label's input restriction provides.
SceneControl::SceneControl (const SCENE_MANAGER_SERVICES& services)
    : m_services (services),
      m_comm (services.comm, [device = services.device] (int scene, const std::vector<char>& name) {
          return device == nullptr || device->SetSceneName (scene, juce::String (name.data(), name.size()));
      })
{
    m_comm.SetColumnsChanged ([this] (SceneRowPolling::KIND kind, const std::vector<int>& columns) { ShowReplies (kind, columns); });
    if (auto* events = m_services.device != nullptr ? m_services.device->GetEvents() : nullptr)
        events->AddListener (this);
}

// The device is used here, so it has to outlive the row. The row leaves the event list and cancels
// its requests first, then takes itself off each widget while the widgets still exist; the members
// are destroyed after this body.
SceneControl::~SceneControl()
{
    if (auto* events = m_services.device != nullptr ? m_services.device->GetEvents() : nullptr)
        events->RemoveListener (this);
    m_comm.CancelPendingRequests();
    for (auto& b : m_bypass)
        if (b != nullptr)
            b->removeChangeListener (this);
    for (auto& d : m_channels)
        if (d != nullptr)
            d->removeChangeListener (this);
    if (m_sceneButton != nullptr)
        m_sceneButton->removeChangeListener (this);
    if (m_arrow != nullptr)
        m_arrow->removeChangeListener (this);
    if (m_name != nullptr)
        m_name->removeListener (this);
}

// The first loop makes the single widgets and reads the two shared styles; the loops after it
// build the column widgets from those styles, so they must come later. Widgets that exist already
// are skipped, which keeps a repeated call or a duplicate element from replacing one and losing
// its listener.
void SceneControl::InitializeSkinComponents (const juce::XmlElement* element)
{
    if (element == nullptr)
        return;
    auto* skin = m_services.skin;
    setSize (element->getIntAttribute ("width", 1212), element->getIntAttribute ("height", 37));
    Vort3PaintedButton::PROPERTIES bypassStyle;
    DropDownCtrl::PROPERTIES channelStyle;
    for (auto* e : element->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "btnScene" && m_sceneButton == nullptr)
        {
            VEXLPaintedButton::PROPERTIES p;
            VEXLPaintedButton::ReadSkinProperties (skin, e, p);
            m_sceneButton = VEXLPaintedButton::CreateFromProperties (p);
            if (m_sceneButton != nullptr)
            {
                m_sceneButton->setClickingTogglesState (true);
                m_sceneButton->addChangeListener (this);
                addAndMakeVisible (*m_sceneButton);
            }
        }
        else if (name == "labelSceneArrow" && m_arrow == nullptr && m_services.controls != nullptr)
        {
            m_arrow = m_services.controls->CreateMenuArrowLabel (nullptr);
            if (m_arrow != nullptr)
            {
                m_arrow->setTopLeftPosition (SkinPosition (*e));
                m_arrow->addChangeListener (this);
                addAndMakeVisible (*m_arrow);
            }
        }
        else if (name == "labelName" && m_name == nullptr)
        {
            VEXLLabelComponent::PROPERTIES p;
            VEXLLabelComponent::ReadSkinProperties (skin, e, &p);
            // Starts without the mask; SetUseCharMask turns it on or off later.
            p.useCharMask = false;
            m_name = VEXLLabelComponent::CreateFromProperties (p);
            if (m_name == nullptr)
                continue;
            m_name->setTooltip ("Double-click to edit");
            m_name->SetEmptyText ("(No Scene Name)", p.emptyTextAlpha);
            // A single click does nothing, a double click opens the editor, and losing the focus
            // keeps the typed text instead of discarding it.
            m_name->setEditable (false, true, false);
            // With ASCII alone each character is one UTF-8 byte, so a typed name gives
            // labelTextChanged at most 31 bytes.
            m_name->SetInputRestrictions (kNameLength, PrintableAscii());
            m_name->setColour (juce::Label::backgroundWhenEditingColourId, juce::Colour (0xffffffffu));
            m_name->setColour (juce::Label::textWhenEditingColourId, juce::Colour (0xff000000u));
            m_name->addListener (this);
            addAndMakeVisible (*m_name);
        }
        else if (name == "btnBypass_props")
            Vort3PaintedButton::ReadSkinProperties (skin, e, &bypassStyle);
        else if (name == "ddChannel_props")
            DropDownCtrl::ReadSkinProperties (skin, e, &channelStyle);
    }
    for (auto* e : element->getChildWithTagNameIterator ("Widget_btn"))
    {
        // A name that does not yield a column index comes back negative and is skipped, so the
        // array access below stays within kColumns.
        const int column = NumberedIndex (e->getStringAttribute ("name"), "btnBypass", kColumns);
        if (column < 0 || m_bypass[(size_t) column] != nullptr)
            continue;
        auto button = Vort3PaintedButton::CreateFromProperties (bypassStyle, false);
        if (button == nullptr)
            continue;
        button->setTopLeftPosition (SkinPosition (*e));
        // The polled state, not a click, sets the toggle: a click asks for the opposite.
        button->setClickingTogglesState (false);
        button->setToggleable (true);
        // Disabled until SetColumnBlock gives the column a block.
        button->setEnabled (false);
        button->addChangeListener (this);
        addAndMakeVisible (*button);
        m_bypass[(size_t) column] = std::move (button);
    }
    for (auto* e : element->getChildWithTagNameIterator ("Widget_dd"))
    {
        const int column = NumberedIndex (e->getStringAttribute ("name"), "ddChannel", kColumns);
        if (column < 0 || m_channels[(size_t) column] != nullptr)
            continue;
        auto dropDown = DropDownCtrl::CreateFromProperties (channelStyle);
        if (dropDown == nullptr)
            continue;
        dropDown->setTopLeftPosition (SkinPosition (*e));
        dropDown->addChangeListener (this);
        addAndMakeVisible (*dropDown);
        m_channels[(size_t) column] = std::move (dropDown);
    }
}

Vort3PaintedButton* SceneControl::GetBypassButton (int column) const { return ItemAt (m_bypass, column); }
DropDownCtrl* SceneControl::GetChannelDropDown (int column) const { return ItemAt (m_channels, column); }

// The index counts from 0 and the button shows it from 1, so index 0 reads "1". The whole row is
// repainted because its background depends on whether the index is odd.
void SceneControl::SetSceneIndex (int scene)
{
    m_comm.GetPolling().SetScene (scene);
    if (m_sceneButton != nullptr)
    {
        m_sceneButton->SetName (juce::String (scene + 1));
        m_sceneButton->repaint();
    }
    repaint();
}

// The model is kept for CanBypass and EditBypassModifier, which fall back on it when the device
// reports no version, and is passed to the codec as well.
void SceneControl::SetModel (uint8_t model)
{
    m_model = model;
    m_comm.GetCodec().SetModel (model);
}

// The polling compares the current scene with the row's own; the button copies the result without
// a notification, so that showing the state does not invoke a scene command.
void SceneControl::SetCurrentScene (int currentScene)
{
    m_comm.GetPolling().SetCurrentScene (currentScene);
    if (m_sceneButton != nullptr)
        m_sceneButton->setToggleState (m_comm.GetPolling().IsCurrent(), juce::dontSendNotification);
}

// Set without a notification: otherwise labelTextChanged would run and send the name just shown
// back as a rename. Equal text is skipped.
void SceneControl::ShowSceneName (const juce::String& name)
{
    if (m_name != nullptr && ! m_name->isBeingEdited() && m_name->getText() != name)
        m_name->setText (name, juce::dontSendNotification);
}

void SceneControl::SetUseCharMask (bool on)
{
    if (m_name != nullptr)
    {
        m_name->SetUseCharMask (on);
        m_name->repaint();
    }
}

// An index out of range gives 0, the same value as a column without a block.
int SceneControl::GetColumnBlock (int column) const
{
    return column >= 0 && column < kColumns ? GetPolling().GetColumn (column).blockId : 0;
}

// Gives the polling the block with its bypass parameter, then resets the widgets so that nothing
// of the previous block stays on view. The button shows no bypass and no modifier until
// ShowReplies brings the new block's values, and the drop-down stays empty until LoadChannelItems
// fills it. Block 0 leaves the button disabled and passes kNoBypassParam.
void SceneControl::SetColumnBlock (int column, int blockId)
{
    if (column < 0 || column >= kColumns)
        return;
    int bypassParam = SceneRowPolling::kNoBypassParam;
    bool modifiable = false;
    if (blockId != 0)
    {
        // A negative id means the block has no bypass parameter to poll; kNoBypassParam then stays
        // in place.
        if (const int p = GetBypassParamId ((uint16_t) blockId); p >= 0 && p != SceneRowPolling::kNoBypassParam)
        {
            bypassParam = p;
            if (auto* effects = m_services.comm.effects)
                if (auto list = effects->GetValueList ((uint16_t) blockId, (uint16_t) p))
                    modifiable = (list->GetFlags() & 1) != 0;
        }
    }
    m_comm.GetPolling().SetColumnBlock (column, blockId, bypassParam);
    if (auto* b = m_bypass[(size_t) column].get())
    {
        b->setEnabled (blockId != 0);
        b->SetModifiable (modifiable);
        b->SetModifierEnabled (false);
        b->setToggleState (false, juce::dontSendNotification);
        b->repaint();
    }
    if (auto* d = m_channels[(size_t) column].get())
    {
        d->ClearItems();
        d->SetSelectedIndex (-1, false);
    }
}

// Runs on each polling tick but works just on columns that have a block and a channel count of 0.
// When the device has no state for the block yet, the column is left alone and tried again on the
// next tick.
void SceneControl::LoadChannelItems()
{
    if (m_services.device == nullptr)
        return;
    for (int c = 0; c < kColumns; ++c)
    {
        const auto& column = GetPolling().GetColumn (c);
        if (column.blockId == 0 || column.channelCount != 0)
            continue;
        BLOCK_STATE state;
        if (! m_services.device->GetBlockState (column.blockId, state))
            continue;
        const int count = BlockStateWords::ChannelCount (state);
        if (count <= 0)
            continue;
        m_comm.GetPolling().SetChannelCount (c, count);
        if (auto* d = m_channels[(size_t) c].get())
        {
            d->ClearItems();
            // A count of 4 adds the entries A to D with the numbers 0 to 3, the channel numbers
            // that the polled value and SetChannelInScene use. Nothing is selected until a reply
            // names the channel.
            for (int i = 0; i < count; ++i)
                d->AddItem (juce::String (i + 1), juce::String::formatted ("%c", 'A' + i), i, 0);
            d->SetSelectedIndex (-1, false);
        }
    }
}

// Channel counts are loaded before the polling step, so it runs with the counts known so far.
// Replies are processed outside the condition, so those to earlier requests are still taken when
// the row is hidden or the status is lost. Without a configuration the interval is 0.
void SceneControl::Poll (bool statusValid)
{
    if (statusValid && isVisible())
    {
        LoadChannelItems();
        const auto* config = m_services.comm.config;
        const auto interval = config != nullptr ? (uint32_t) config->m_pollIntervals[kRowInterval] : 0u;
        m_comm.GetPolling().Poll (Clock::Get().Now(), interval);
    }
    m_comm.ProcessReplies();
}

// Called by m_comm with the columns whose value of one kind changed. The widgets are set without
// notifications; a change reported from here would return through changeListenerCallback and be
// sent as if the user had made it.
void SceneControl::ShowReplies (SceneRowPolling::KIND kind, const std::vector<int>& columns)
{
    for (const int c : columns)
    {
        const auto& column = GetPolling().GetColumn (c);
        const int value = column.polled[(size_t) kind].value;
        if (kind == SceneRowPolling::kChannel)
        {
            if (auto* d = m_channels[(size_t) c].get())
                if (! d->SelectItemById (value, false))
                    d->SetSelectedIndex (-1, false);
        }
        else if (auto* b = m_bypass[(size_t) c].get())
        {
            if (kind == SceneRowPolling::kBypass)
                b->setToggleState (value != 0, juce::dontSendNotification);
            else
                b->SetModifierEnabled (value != 0);
            b->repaint();
        }
    }
}

// Whether a block can be bypassed depends on the model. The connected device's own answer is
// preferred, and m_model serves when there is none.
bool SceneControl::CanBypass (int blockId) const
{
    DEVICE_INFO info;
    uint8_t model = m_model;
    if (m_services.device != nullptr && m_services.device->GetDeviceVersion (info, false))
        model = info.model;
    return CanBypassBlock ((uint16_t) blockId, model);
}

void SceneControl::SetBypassInScene (int scene, int blockId, int state)
{
    m_comm.GetPolling().SetBypassInScene (scene, blockId, state, CanBypass (blockId));
}

void SceneControl::SetChannelInScene (int scene, int blockId, int channel)
{
    m_comm.GetPolling().SetChannelInScene (scene, blockId, channel);
}

// With a modifier on the bypass parameter the click ends in a message and no request is made.
// Otherwise the polling asks for the change, and the button follows once ShowReplies has the new
// state.
void SceneControl::ToggleBypass (int column)
{
    if (column < 0 || column >= kColumns)
        return;
    const auto& c = GetPolling().GetColumn (column);
    if (c.blockId != 0 && c.polled[SceneRowPolling::kModifier].value != 0)
    {
        juce::String text;
        // The built-in English text stands in when there is no language manager, the lookup fails
        // or the entry is empty.
        if (m_services.language == nullptr || ! m_services.language->LookupText (kBypassModifierText, text) || text.isEmpty())
            text = kDefaultModifierWarning;
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Scene Manager", text);
        return;
    }
    m_comm.GetPolling().ToggleBypass (column, CanBypass (c.blockId));
}

void SceneControl::EditBypassModifier (int column)
{
    if (column < 0 || column >= kColumns)
        return;
    const auto& c = GetPolling().GetColumn (column);
    auto* button = m_bypass[(size_t) column].get();
    // A column without a bypass parameter holds kNoBypassParam in the low 16 bits and stops here,
    // as does one whose value list did not allow a modifier in SetColumnBlock.
    if ((c.bypassParamId & 0xFFFF) == SceneRowPolling::kNoBypassParam || button == nullptr || ! button->IsModifiable())
        return;
    // The service is a function that may be unset or return null; the editor is fetched when it is
    // needed and not held by the row.
    auto* editor = m_services.modifier ? m_services.modifier() : nullptr;
    if (editor == nullptr)
        return;
    juce::String blockName, paramName;
    GetBlockName ((uint16_t) c.blockId, blockName);
    if (auto* effects = m_services.comm.effects)
        effects->GetParameterDisplayName ((uint16_t) c.blockId, (uint16_t) c.bypassParamId, false, m_services.layouts, paramName);
    DEVICE_INFO info;
    uint8_t model = m_model;
    if (m_services.device != nullptr && m_services.device->GetDeviceVersion (info, false))
        model = info.model;
    editor->ShowForParameter (model, (uint16_t) c.blockId, (uint16_t) c.bypassParamId,
                              ParamMenu::ModifierTitle (blockName, paramName));
}

// Built anew for each showing, so the disabled entries fit the row's present scene and the Swap
// submenu is there just when the device supports it. The item ids form separate ranges that
// OnSceneMenu decodes again by subtraction.
juce::PopupMenu SceneControl::BuildSceneMenu()
{
    const int scene = GetSceneIndex();
    juce::String reason;
    const bool swap = m_services.device != nullptr && m_services.device->SupportsSceneSwap (reason);
    juce::PopupMenu copy, swapMenu, all;
    // Ids 1 to 8, ending right below kCopyToAll at 9; an additional scene would collide with it.
    // The row's own scene is listed but disabled.
    for (int i = 0; i < 8; ++i)
        copy.addItem (kCopyToScene + i, juce::String::formatted ("Copy to Scene %d", i + 1), i != scene);
    copy.addSeparator();
    copy.addItem (kCopyToAll, "Copy to ALL", true);
    copy.addItem (kCopyToEnd, "Copy to END", SceneRowPolling::CopyToEndMask (scene) != 0);
    for (int i = 0; i < 8; ++i)
        swapMenu.addItem (kSwapWithScene + i, juce::String::formatted ("Swap with Scene %d", i + 1), i != scene);
    all.addItem (kAllBypass, "Bypass");
    all.addItem (kAllEngage, "Engage");
    all.addSeparator();
    // Ids 203 to 206 for channels A to D, the same four whatever blocks the preset holds.
    for (int i = 0; i < 4; ++i)
        all.addItem (kAllChannelA + i, juce::String::formatted ("Set to Ch. %c", 'A' + i));

    juce::PopupMenu menu;
    menu.addSubMenu ("Copy", copy);
    if (swap)
        menu.addSubMenu ("Swap", swapMenu);
    menu.addSubMenu ("All Blocks", all);
    return menu;
}

void SceneControl::ShowSceneMenu()
{
    auto options = juce::PopupMenu::Options();
    if (m_arrow != nullptr)
        options = options.withTargetComponent (m_arrow.get());
    // The menu answers later, when the row may have been deleted; the safe pointer is then null
    // and the choice is dropped. Item 0 means that the menu was dismissed.
    juce::Component::SafePointer<SceneControl> alive (this);
    PopupMenuSeam::ShowAsync (BuildSceneMenu(), options, [alive] (int item) {
        if (alive != nullptr && item > 0)
            alive->OnSceneMenu (item);
    });
}

void SceneControl::OnSceneMenu (int item)
{
    const int scene = GetSceneIndex();
    auto* device = m_services.device;
    if (item >= kCopyToScene && item < kCopyToScene + 8)
    {
        // CopyScene takes a bit mask of targets: item 3, "Copy to Scene 3", gives 1 << 2 = 4, the
        // bit of scene index 2.
        if (device != nullptr)
            device->CopyScene (scene, 1 << (item - kCopyToScene));
    }
    else if (item == kCopyToAll || item == kCopyToEnd)
    {
        // 0xFF sets the bits of all eight scenes, the row's own included. An empty mask for Copy
        // to END sends nothing, matching the disabled entry in the menu.
        const int mask = item == kCopyToAll ? 0xFF : SceneRowPolling::CopyToEndMask (scene);
        if (device != nullptr && mask != 0)
            device->CopyScene (scene, mask);
    }
    else if (item >= kSwapWithScene && item < kSwapWithScene + 8)
    {
        if (device != nullptr)
            device->SwapScenes (scene, item - kSwapWithScene);
    }
    else if (item == kAllBypass || item == kAllEngage)
        SetAllBlocksBypass (item == kAllBypass ? 1 : 0);
    else if (item >= kAllChannelA && item < kAllChannelA + 4)
        SetAllBlocksChannel (item - kAllChannelA);
}

// Supplies the polling's whole-grid operations with a block's channel count and the last word of
// its state. On false both outputs are left untouched, so the caller must not read them.
bool SceneControl::BlockFacts (int blockId, int& channelCount, uint32_t& lastWord) const
{
    BLOCK_STATE state;
    if (m_services.device == nullptr || ! m_services.device->GetBlockState (blockId, state))
        return false;
    channelCount = BlockStateWords::ChannelCount (state);
    lastWord = state.words[std::size (state.words) - 1];
    return true;
}

// Takes the grid from the status at the time of the call, so it covers the preset's blocks and not
// just the four columns. Without a status nothing is sent. The device questions are passed in as
// functions, which lets the polling walk the cells without knowing the device.
void SceneControl::SetAllBlocksBypass (int state)
{
    PRESET_STATUS status;
    if (m_services.device == nullptr || ! m_services.device->GetPresetStatus (status))
        return;
    m_comm.GetPolling().SetAllBlocksBypass (
        status.cells, [this] (int id, int& count, uint32_t& last) { return BlockFacts (id, count, last); }, state,
        [this] (int id) { return CanBypass (id); });
}

void SceneControl::SetAllBlocksChannel (int channel)
{
    PRESET_STATUS status;
    if (m_services.device == nullptr || ! m_services.device->GetPresetStatus (status))
        return;
    m_comm.GetPolling().SetAllBlocksChannel (
        status.cells, [this] (int id, int& count, uint32_t& last) { return BlockFacts (id, count, last); }, channel);
}

// One callback serves all widgets: the sender is found by comparing addresses, and its change code
// tells what happened. A sender that is no VEXLEffectParam gets code 0.
void SceneControl::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    auto* param = dynamic_cast<VEXLEffectParam*> (source);
    const int code = param != nullptr ? param->GetChangeCode() : 0;
    const int scene = GetSceneIndex();
    if (m_sceneButton != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_sceneButton.get()))
    {
        // A scene index outside 0 to 7 invokes nothing, as it would lead past the eight scene
        // commands.
        if (code == PCC_TOGGLE && m_services.commands != nullptr && scene >= 0 && scene < 8)
            m_services.commands->InvokeCommand (kFirstSceneCommand + scene);
        // The status tells which scene is current; the click alone does not.
        m_sceneButton->setToggleState (GetPolling().IsCurrent(), juce::dontSendNotification);
        return;
    }
    if (m_arrow != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_arrow.get()))
    {
        // The arrow is disabled by OnDeviceEvent; the test here keeps a click from opening the
        // menu in that time.
        if (code == PCC_CLICK && m_arrow->isEnabled())
            ShowSceneMenu();
        return;
    }
    if (const int column = IndexOfBroadcaster (m_bypass, source); column >= 0)
    {
        if (code == PCC_TOGGLE)
            ToggleBypass (column);
        else if (code == PCC_MODIFIER || code == PCC_CONTEXT_MENU)
            EditBypassModifier (column);
        return;
    }
    // The selected item's id is the channel number. Other codes from a drop-down are ignored.
    if (const int column = IndexOfBroadcaster (m_channels, source); column >= 0 && code == PCC_VALUE)
        SetChannelInScene (scene, GetColumnBlock (column), m_channels[(size_t) column]->GetSelectedItemId());
}

// Runs when the user finishes an edit, since ShowSceneName sets text silently. The name goes out
// trimmed and without a terminating zero; a name of blanks becomes an empty vector.
void SceneControl::labelTextChanged (juce::Label* label)
{
    if (label != m_name.get() || m_name == nullptr)
        return;
    const auto text = m_name->getText().trim();
    std::vector<char> name (text.toRawUTF8(), text.toRawUTF8() + text.getNumBytesAsUTF8());
    m_comm.GetPolling().Rename (name);
}

// A Begin event with code 53 or 55 disables the menu arrow, and the next event that is not one of
// these enables it again.
void SceneControl::OnDeviceEvent (const DeviceEvent& event)
{
    if (m_arrow == nullptr)
        return;
    const bool running = event.phase == DevicePhase::Begin && (event.code == 53 || event.code == 55);
    m_arrow->setEnabled (! running);
}

// Fills the rows of index 1, 3, 5 and 7, shown as scenes 2, 4, 6 and 8. Index 255 is odd too and
// has to be excluded by name.
void SceneControl::paint (juce::Graphics& g)
{
    if ((GetSceneIndex() & 1) != 0 && GetSceneIndex() != 255)
        g.fillAll (juce::Colour (kOddRowFill));
}
