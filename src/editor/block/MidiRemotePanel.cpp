/*
 * Builds a tabbed panel of controls for remote-control parameters, nearly all from numeric ranges
 * and fixed tables. The constructor makes the empty pages first, then BuildControls fills them
 * through AddRow, which sets up a reusable record, and AddControl, which creates the control and
 * enlarges the page when needed. The bypass and channel tabs depend on the blocks the device
 * offers, and some rows of the Other tab on its inputs, outputs and metronome. A page owns its
 * controls, and the lookup methods see the current tab only.
 */
#include "editor/block/MidiRemotePanel.h"

#include "core/GeneralHelpers.h"
#include "device/family/BlockIds.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/ReleaseParamControls.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "model/layout/LayoutNameTables.h"
#include "model/layout/Vort3EditorControl.h"
#include "widgets/VEXLPaintedDropDown.h"

namespace
{
constexpr uint16_t kGlobal = 1;
constexpr int kWidth = 425, kHeight = 360, kContentHeight = 300;
constexpr int kRowX = 10, kFirstRowY = 10, kRowStep = 26;
constexpr int kFirstBlock = 37, kLastBlock = 209;
// Added to a block id to get its parameter: block 37 has its bypass at 171 and its channel at 427.
constexpr int kBypassParamBase = 134, kChannelParamBase = 390;
// The two ranges adjoin: 646 to 773 for presets, 774 to 901 for scenes, one of each per program
// number.
constexpr int kMappingRows = 128, kToPresetBase = 646, kToSceneBase = 774;
const juce::Colour kTabColour (0xff191919);

// One line of a tab built from a table. The when field names a condition that BuildOtherTab
// checks, and numeric asks for typed digits; BuildLooperTab reads just the name and the parameter.
struct FIXED_ROW
{
    const char* name;
    int paramId; // -1: a section header
    enum { ALWAYS, METRONOME, INPUT3, INPUT4, OUTPUT3, OUTPUT4 } when;
    bool numeric;
};

const FIXED_ROW kLooperRows[] = {
    { "Record", 1286, FIXED_ROW::ALWAYS, false },          { "Play", 1287, FIXED_ROW::ALWAYS, false },
    { "Undo", 1288, FIXED_ROW::ALWAYS, false },            { "Once", 1289, FIXED_ROW::ALWAYS, false },
    { "Reverse", 1290, FIXED_ROW::ALWAYS, false },         { "Stop", 1291, FIXED_ROW::ALWAYS, false },
    { "Full/Half Speed", 1292, FIXED_ROW::ALWAYS, false },
};

const FIXED_ROW kOtherRows[] = {
    { "Tempo Tap", 88, FIXED_ROW::ALWAYS, false },
    { "Metronome", 14656, FIXED_ROW::METRONOME, false },
    { "Tuner", 89, FIXED_ROW::ALWAYS, false },
    { "Tuner on Heel Down", 8456, FIXED_ROW::ALWAYS, false },
    { "PRESET/SCENE", -1, FIXED_ROW::ALWAYS, false },
    { "Preset Increment", 115, FIXED_ROW::ALWAYS, false },
    { "Preset Decrement", 116, FIXED_ROW::ALWAYS, false },
    { "Preset Inc/Dec Start", 117, FIXED_ROW::ALWAYS, true },
    { "Preset Inc/Dec End", 118, FIXED_ROW::ALWAYS, true },
    { "Scene Select", 90, FIXED_ROW::ALWAYS, false },
    { "Scene Increment", 91, FIXED_ROW::ALWAYS, false },
    { "Scene Decrement", 92, FIXED_ROW::ALWAYS, false },
    { "I/O", -1, FIXED_ROW::ALWAYS, false },
    { "Input 1 Volume", 80, FIXED_ROW::ALWAYS, false },
    { "Input 2 Volume", 81, FIXED_ROW::ALWAYS, false },
    { "Input 3 Volume", 82, FIXED_ROW::INPUT3, false },
    { "Input 4 Volume", 83, FIXED_ROW::INPUT4, false },
    { "Output 1 Volume", 84, FIXED_ROW::ALWAYS, false },
    { "Output 2 Volume", 85, FIXED_ROW::ALWAYS, false },
    { "Output 3 Volume", 86, FIXED_ROW::OUTPUT3, false },
    { "Output 4 Volume", 87, FIXED_ROW::OUTPUT4, false },
    { "Output 1 Volume Incr", 94, FIXED_ROW::ALWAYS, false },
    { "Output 1 Volume Decr", 95, FIXED_ROW::ALWAYS, false },
    { "Output 2 Volume Incr", 7113, FIXED_ROW::ALWAYS, false },
    { "Output 2 Volume Decr", 7114, FIXED_ROW::ALWAYS, false },
};

// Lets the user type a value of up to four digits into the dropdown. A component of another kind
// is left as it is.
void MakeNumeric (VEXLEffectParam* control)
{
    if (auto* dropDown = dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (control)))
    {
        dropDown->SetNumericEntry (1);
        dropDown->SetInputRestrictions (4, "0123456789");
    }
}
} // namespace

MidiRemotePanel::MidiRemotePanel (const EditorServices& services, EditorPicker* picker, juce::ChangeListener* changeListener)
    : juce::TabbedComponent (juce::TabbedButtonBar::TabsAtTop),
      m_services (services),
      m_picker (picker),
      m_changeListener (changeListener)
{
    setSize (kWidth, kHeight);
    // The position of a name is the index of its page in m_pages, so this order must agree with
    // the TAB_ constants used by the build methods.
    const char* const names[] = { "Bypass", "Channel", "External", "Looper", "Other", "Mapping" };
    for (int tab = 0; tab < kTabs; ++tab)
        MakePage (tab, names[tab]);
    BuildControls();
}

MidiRemotePanel::~MidiRemotePanel()
{
    // The controls are released while the pages holding their components still exist. clearTabs
    // then deletes the viewports, and with them their contents.
    for (auto& page : m_pages)
        ReleaseParamControls (page.controls, m_changeListener, nullptr);
    clearTabs();
    m_listeners.clear();
}

void MidiRemotePanel::MakePage (int tab, const juce::String& name)
{
    auto viewport = std::make_unique<juce::Viewport>();
    viewport->setScrollBarsShown (true, false);
    auto& bar = viewport->getVerticalScrollBar();
    bar.setColour (juce::ScrollBar::backgroundColourId, juce::Colour (0x00000000));
    bar.setColour (juce::ScrollBar::trackColourId, juce::Colour (0xff000000));
    bar.setColour (juce::ScrollBar::thumbColourId, juce::Colour (0xff494949));
    auto* content = new juce::Component ("paramView");
    content->setBounds (0, 0, kWidth, kContentHeight);
    viewport->setViewedComponent (content, true);
    // These pointers are borrowed. The viewport deletes its content and the tab deletes the
    // viewport, as the true arguments say, so they are valid until clearTabs.
    m_pages[tab].viewport = viewport.get();
    m_pages[tab].content = content;
    addTab (name, kTabColour, viewport.release(), true);
}

VEXLEffectParam* MidiRemotePanel::AddControl (int tab, Vort3EditorControl& record)
{
    if (m_services.controls == nullptr)
        return nullptr;
    auto control = m_services.controls->CreateParameterCtrl (record.effectId, &record, nullptr, false, m_picker);
    if (control == nullptr)
        return nullptr;
    auto& page = m_pages[tab];
    if (m_changeListener != nullptr)
        control->addChangeListener (m_changeListener);
    if (auto* component = GetControlComponent (control.get()))
    {
        component->setHasFocusOutline (true);
        component->setVisible (true);
        page.content->addAndMakeVisible (component);
        // The viewport scrolls over the size of the content, so the page must grow with its
        // controls. One that ends at 316 on a page 300 high makes the page 326 high, which leaves
        // a margin of 10.
        const auto bounds = component->getBounds();
        auto area = page.content->getLocalBounds();
        if (! area.contains (bounds))
        {
            if (bounds.getRight() > area.getWidth())
                area.setRight (bounds.getRight() + 10);
            else
                area.setBottom (bounds.getBottom() + 10);
            page.content->setSize (area.getWidth(), area.getHeight());
        }
    }
    page.controls.push_back (std::move (control));
    // Taken from the vector because the local pointer is empty after the move. The page keeps
    // ownership, and the address stays good when the vector grows.
    return page.controls.back().get();
}

// Overwrites the name, type, parameter and position in the caller's record, and leaves its other
// fields for the next row. A negative paramId makes a row without a parameter, such as a header.
// Returns null when no control could be created.
VEXLEffectParam* MidiRemotePanel::AddRow (int tab, Vort3EditorControl& record, const char* type, const juce::String& name,
                                          int paramId, int x, int y)
{
    record.name = name;
    record.controlType = LookupNameId (CONTROL_TYPE_NAMES, type);
    record.hasParameter = paramId >= 0;
    record.parameterId = paramId >= 0 ? (uint16_t) paramId : EditorControl::noParameter;
    record.exactX = x;
    record.exactY = y;
    return AddControl (tab, record);
}

void MidiRemotePanel::BuildControls()
{
    Vort3EditorControl record;
    record.hasEffectId = true;
    record.effectId = kGlobal;
    record.positionExact = true;

    DEVICE_INFO info;
    if (m_services.Status() != nullptr)
        m_services.Status()->GetDeviceVersion (info, true);
    BuildBlockTabs (info.model);
    BuildMappingTab (record);
    BuildExternalTab (record);
    BuildLooperTab (record);
    BuildOtherTab (record);
}

// Compares names without regard to case and numbers by value, so "Amp 2" comes before "Amp 10".
// The entry goes before the first greater name, which keeps equal names in the order they were
// added.
void MidiRemotePanel::InsertSorted (std::vector<REMOTE_ENTRY>& list, const REMOTE_ENTRY& entry)
{
    auto at = std::find_if (list.begin(), list.end(), [&] (const REMOTE_ENTRY& e) {
        return entry.name.compareNatural (e.name, false) < 0;
    });
    list.insert (at, entry);
}

void MidiRemotePanel::BuildBlockTabs (uint8_t model)
{
    std::vector<REMOTE_ENTRY> blocks;
    auto* dm = m_services.Status();
    for (int id = kFirstBlock; id <= kLastBlock; ++id)
    {
        // Without a device status no block counts as available, and both block tabs stay empty.
        if (dm == nullptr || ! dm->IsBlockAvailable ((uint16_t) id))
            continue;
        REMOTE_ENTRY entry;
        GetBlockName ((uint16_t) id, entry.name);
        entry.id = id;
        entry.bypassable = CanBypassBlock ((uint16_t) id, model);
        entry.channels = GetChannelCount (GetEffectType ((uint16_t) id));
        InsertSorted (blocks, entry);
    }
    Vort3EditorControl record;
    record.hasEffectId = true;
    record.effectId = kGlobal;
    record.positionExact = true;
    // Each tab counts its own rows, so a block that appears in just one of them leaves no gap in
    // the other.
    int bypassRow = 0, channelRow = 0;
    for (const auto& entry : blocks)
    {
        if (entry.bypassable)
            AddRow (TAB_BYPASS, record, "dropdownExpert", entry.name, entry.id + kBypassParamBase, kRowX,
                    kFirstRowY + kRowStep * bypassRow++);
        // A block with a single channel has nothing to switch and gets no row here.
        if (entry.channels > 1)
            AddRow (TAB_CHANNEL, record, "dropdownExpert", entry.name, entry.id + kChannelParamBase, kRowX,
                    kFirstRowY + kRowStep * channelRow++);
    }
}

void MidiRemotePanel::BuildMappingTab (Vort3EditorControl& record)
{
    AddRow (TAB_MAPPING, record, "dropdownExpert", "PC Mapping", 97, 10, 10);
    record.sectionLabelPixelCount = 405;
    AddRow (TAB_MAPPING, record, "sectionLabel", {}, -1, 10, 38);
    // AddRow does not reset this field, and the same record goes on to the rows below and to the
    // later tabs.
    record.sectionLabelPixelCount = 0;
    for (int i = 0; i < kMappingRows; ++i)
    {
        // The label sits 3 pixels above its dropdowns. For PC 5 it is at 66 + 140 = 206 and they
        // are at 209, with parameters 651 and 779.
        AddRow (TAB_MAPPING, record, "labelBold", juce::String::formatted ("PC %d", i), -1, 10, 66 + 28 * i);
        MakeNumeric (AddRow (TAB_MAPPING, record, "dropdownExpertSmall", "To Preset", kToPresetBase + i, 70, 69 + 28 * i));
        AddRow (TAB_MAPPING, record, "dropdownExpertSmall", "To Scene", kToSceneBase + i, 234, 69 + 28 * i);
    }
}

void MidiRemotePanel::BuildExternalTab (Vort3EditorControl& record)
{
    int y = kFirstRowY;
    AddRow (TAB_EXTERNAL, record, "labelExpertHeader", "EXTERNAL CONTROL", -1, kRowX, y);
    // The step is added before use, so the first control stands at 36, below the header at 10, and
    // the sixteenth at 426. Their parameters run from 1302 to 1317, and those of the initial
    // values below follow on from 1318 to 1333.
    for (int n = 1; n <= 16; ++n)
        AddRow (TAB_EXTERNAL, record, "dropdownExpert", juce::String::formatted ("External Control %d", n), 1301 + n,
                kRowX, y += kRowStep);
    AddRow (TAB_EXTERNAL, record, "labelExpertHeader", "INITIAL VALUE", -1, kRowX, y += kRowStep);
    for (int n = 1; n <= 16; ++n)
        AddRow (TAB_EXTERNAL, record, "sliderExpert", juce::String::formatted ("External Control %d", n), 1317 + n,
                kRowX, y += kRowStep);
}

void MidiRemotePanel::BuildLooperTab (Vort3EditorControl& record)
{
    int y = kFirstRowY;
    for (const auto& row : kLooperRows)
    {
        AddRow (TAB_LOOPER, record, "dropdownExpert", row.name, row.paramId, kRowX, y);
        y += kRowStep;
    }
}

void MidiRemotePanel::BuildOtherTab (Vort3EditorControl& record)
{
    auto* dm = m_services.Model();
    const bool metronome = dm != nullptr && dm->SupportsMetronome();
    int y = kFirstRowY;
    for (const auto& row : kOtherRows)
    {
        bool present = true;
        // Decides whether the row exists on this device. The third and fourth inputs and outputs
        // are tested by block id.
        switch (row.when)
        {
            case FIXED_ROW::ALWAYS: break;
            case FIXED_ROW::METRONOME: present = metronome; break;
            case FIXED_ROW::INPUT3: present = IsValidBlockId (39); break;
            case FIXED_ROW::INPUT4: present = IsValidBlockId (40); break;
            case FIXED_ROW::OUTPUT3: present = IsValidBlockId (44); break;
            case FIXED_ROW::OUTPUT4: present = IsValidBlockId (45); break;
        }
        // Skipping before y advances closes the gap, so the next row takes this place.
        if (! present)
            continue;
        auto* control = AddRow (TAB_OTHER, record, row.paramId < 0 ? "labelExpertHeader" : "dropdownExpert", row.name,
                                row.paramId, kRowX, y);
        if (row.numeric)
            MakeNumeric (control);
        y += kRowStep;
    }
}

// Searches the current tab alone: a parameter shown on another tab gives null, as does having no
// current tab.
VEXLEffectParam* MidiRemotePanel::FindControl (uint16_t effectId, uint16_t paramId) const
{
    const int tab = getCurrentTabIndex();
    if (tab < 0 || tab >= kTabs)
        return nullptr;
    for (const auto& control : m_pages[tab].controls)
        if (control->GetEffectId() == effectId && control->GetParamId() == paramId)
            return control.get();
    return nullptr;
}

void MidiRemotePanel::GetCurrentTabControls (std::vector<VEXLEffectParam*>& out) const
{
    const int tab = getCurrentTabIndex();
    if (tab < 0 || tab >= kTabs)
        return;
    // Appends without clearing the caller's list. The pointers are borrowed from the page and end
    // with the panel.
    for (const auto& control : m_pages[tab].controls)
        out.push_back (control.get());
}

void MidiRemotePanel::AddListener (Listener* listener) { m_listeners.add (listener); }

void MidiRemotePanel::RemoveListener (Listener* listener) { m_listeners.remove (listener); }

void MidiRemotePanel::currentTabChanged (int, const juce::String&)
{
    // A listener may delete this panel from within its callback; the checker notices that and
    // stops the loop before the next listener is called.
    juce::Component::BailOutChecker checker (this);
    m_listeners.callChecked (checker, [] (Listener& l) { l.TabChanged(); });
}
