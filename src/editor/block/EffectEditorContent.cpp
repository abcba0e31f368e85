/*
 * Builds the block editor's fixed parts from the skin and sorts the change messages of its widgets
 * to their handlers. The constructor reads the skin, makes the tab labels and then starts
 * listening for device events; the destructor undoes this, listener first. A change message
 * carries no more than its sender, so the callback compares that pointer with each widget group in
 * turn until one matches. The edited block id, the current page and the zoom are the state these
 * methods share with the rest of the class.
 */
#include "editor/block/EffectEditorContent.h"
#include "editor/block/EffectEditorContentIds.h"
#include "editor/block/GlobalBlockView.h"

#include "device/manager/roles/DeviceStatus.h"
#include "editor/CommandInvoker.h"
#include "editor/block/EditorPageLayoutReader.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "model/layout/EffectLayout.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "skin/VEXLResizableComponent.h"

using namespace effect_editor;

// The default initialiser of m_commands runs before this body and makes its library device from
// m_services, so the status and content services must already exist when an editor is constructed.
EffectEditorContent::EffectEditorContent (const EditorServices& services, const VORT3_COMM_SERVICES& comm)
    : Vort3ComponentComm (comm),
      m_services (services),
      m_tabs (m_config != nullptr && m_config->m_defaultAmpIdeal)
{
    setWantsKeyboardFocus (false);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
    setBounds (kDesignX, kDesignY, kDesignWidth, kDesignHeight);
    // m_headerDropDowns is declared before m_commands and so outlives the library commands that
    // are given its address here. The drop-downs themselves come from ReadSkin, on the next line.
    m_commands.Library().SetView (&m_headerDropDowns);
    ReadSkin();
    if (m_services.controls != nullptr)
        for (int i = 0; i < PageTabSet::kTabs; ++i)
            if (auto label = m_services.controls->CreatePageLabel ((unsigned) i))
            {
                label->setText ("Page " + juce::String (i + 1), juce::dontSendNotification);
                label->setWantsKeyboardFocus (false);
                label->EnableChangeNotification (true, false);
                label->addChangeListener (this);
                // Added hidden, unlike addAndMakeVisible; a tab shows once something makes it
                // visible. Slot 0 reads "Page 1". A slot for which the factory returned nothing
                // stays null, so users of m_tabLabels test for that.
                addChildComponent (*label);
                m_tabLabels[i] = std::move (label);
            }
    ShowBlockHeader (0);
    // Registered last, so that the first event finds the header and tabs in place.
    if (auto* status = m_services.Status())
        status->GetEvents().AddListener (this);
}

EffectEditorContent::~EffectEditorContent()
{
    // Unregistered before anything is torn down, so no device event reaches an editor that has
    // lost its controls.
    if (auto* status = m_services.Status())
        status->GetEvents().RemoveListener (this);
    ClearControls();
    for (auto& label : m_tabLabels)
        if (label != nullptr)
            label->removeChangeListener (this);
}

// Without a skin document nothing is made, page layouts included, so header widgets can be null
// for the editor's whole life. Each widget goes to the first branch that accepts it.
void EffectEditorContent::ReadSkin()
{
    auto* root = m_services.skin != nullptr ? m_services.skin->GetSkinXml() : nullptr;
    if (root == nullptr)
        return;
    if (auto* section = root->getChildByName ("EffectEditorSkin"))
        for (auto* w : section->getChildWithTagNameIterator ("Widget"))
        {
            const auto name = w->getStringAttribute ("name");
            const int role = EffectEditorFrames::RoleOfName (name);
            if (role >= 0)
                m_frames.Read ((EffectEditorFrames::ROLE) role, *w);
            else if (name == "blockName" || name == "labelChannel")
            {
                VEXLLabelComponent::PROPERTIES p;
                VEXLLabelComponent::ReadSkinProperties (m_services.skin, w, &p);
                // A reference to the owning member, so the assignment below stores the label in
                // m_blockName or m_channelCaption and destroys one made earlier from a widget of
                // the same name.
                auto& label = name == "blockName" ? m_blockName : m_channelCaption;
                label = VEXLLabelComponent::CreateFromProperties (p);
                label->setWantsKeyboardFocus (false);
                addAndMakeVisible (*label);
            }
            else if (name == "blockIcon")
            {
                m_blockIcon = std::make_unique<juce::ImageComponent>();
                m_blockIcon->setBounds (juce::Rectangle<int>::fromString (w->getStringAttribute ("bounds")));
                m_blockIcon->setWantsKeyboardFocus (false);
                // Clicks on the icon fall through to the editor beneath it.
                m_blockIcon->setInterceptsMouseClicks (false, false);
                addChildComponent (*m_blockIcon);
            }
            else if (name == "dropdownGlobalBlock")
            {
                // The bounds are stored before the control is handed over, because
                // SetGlobalBlockControl places it by them.
                m_globalBlockBounds = juce::Rectangle<int>::fromString (w->getStringAttribute ("bounds"));
                SetGlobalBlockControl (std::make_unique<GlobalBlockView> (m_services.skin, *w));
            }
            else if (m_headerDropDowns.ReadSkinWidget (m_services.skin, *w))
                continue;
            else if (name == "btnChannel")
            {
                VEXLPaintedButton::PROPERTIES p;
                VEXLPaintedButton::ReadSkinProperties (m_services.skin, w, p);
                m_channelButtons.Create (p, *this, *this);
                UpdateChannelButtons();
            }
        }
    // Outside the section test: a skin without an EffectEditorSkin section still contributes its
    // page layouts.
    if (m_services.layouts != nullptr)
        AddSkinPageLayouts (m_services.skin, *m_services.layouts);
}

VEXLLabelComponent* EffectEditorContent::GetPageTab (int slot) const
{
    return slot >= 0 && slot < PageTabSet::kTabs ? m_tabLabels[slot].get() : nullptr;
}

// Check the result before using the numbers: without a status service no version is asked for, and
// major and minor are just those of a fresh DEVICE_INFO.
bool EffectEditorContent::GetFirmware (uint32_t& major, uint32_t& minor) const
{
    DEVICE_INFO info;
    const bool valid = m_services.Status() != nullptr && m_services.Status()->GetDeviceVersion (info, true);
    major = info.major;
    minor = info.minor;
    return valid;
}

int EffectEditorContent::GetCurrentChannel() const { return m_replies.ChannelOf (m_blockId); }

// Does more than close lists: it also calls ClearControls, after the pickers, so that an open
// picker is closed while the control that opened it still exists.
void EffectEditorContent::ClosePickers()
{
    m_headerDropDowns.ClosePickers();
    if (m_picker != nullptr)
        m_picker->ClosePicker();
    ClearControls();
}

void EffectEditorContent::mouseDrag (const juce::MouseEvent& event)
{
    // Without a shell the performance panel counts as hidden.
    EditorPerformView::Drag (*this, event, m_shell != nullptr && m_shell->IsPerformPanelVisible());
}

void EffectEditorContent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    // The casts bring both sides to the same base class, so that the addresses compared are those
    // of the ChangeBroadcaster part of each widget.
    if (m_globalBlock != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_globalBlock.get()))
    {
        int index = 0;
        const int request = m_globalBlock->GetRequest (index);
        m_sends.OnGlobalBlockRequest (request, index, m_blockId);
        return;
    }
    if (const int channel = m_channelButtons.IndexOf (source); channel >= 0)
        return m_sends.OnChannelButton (channel, m_channelButtons.Get (channel)->GetChangeCode());
    if (m_headerDropDowns.GetLibraryDropDown() != nullptr
        && source == static_cast<juce::ChangeBroadcaster*> (m_headerDropDowns.GetLibraryDropDown()))
    {
        // An entry of 0 or less is no choice; the message still ends here instead of reaching the
        // parameter controls.
        if (const int entry = m_headerDropDowns.TakeLibraryChoice (source); entry > 0 && m_services.commands != nullptr)
            m_services.commands->InvokeLibraryInsert ((uint16_t) entry);
        return;
    }
    for (int slot = 0; slot < PageTabSet::kTabs; ++slot)
        if (m_tabLabels[slot] != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_tabLabels[slot].get()))
        {
            if (m_tabLabels[slot]->GetChangeCode() == PCC_CLICK)
            {
                // A slot is a position in the tab column; SelectSlot turns it into the tab for
                // this effect type. The page is noted as built before BuildPage runs, and the
                // request state is reset last, when the new page's controls are the ones to be
                // read.
                SelectTab (m_tabs.SelectSlot (m_effectType, slot));
                m_builtPage = m_page;
                BuildPage();
                ResetRequestState();
            }
            // Other change codes of a tab label are dropped here.
            return;
        }
    for (auto& control : m_controls)
        if (source == static_cast<juce::ChangeBroadcaster*> (control.get()))
        {
            OnControlChange (*control);
            // Returning at once matters: handling the change may replace the page's controls, and
            // the loop must not touch m_controls after that.
            return;
        }
    // Reached when the sender is not in m_controls; passing true adds the controls on the hosted
    // panel's current tab.
    for (auto* control : CurrentPage (true).controls)
        if (source == static_cast<juce::ChangeBroadcaster*> (control))
        {
            OnControlChange (*control);
            return;
        }
    if (auto* control = FindRemoteControl (source))
        OnControlChange (*control);
}

// The pointers are borrowed from m_controls and are valid until the page is cleared or rebuilt.
// Controls of the hosted panel are not included.
std::vector<VEXLEffectParam*> EffectEditorContent::PageControls() const
{
    std::vector<VEXLEffectParam*> page;
    for (const auto& control : m_controls)
        page.push_back (control.get());
    return page;
}

void EffectEditorContent::paint (juce::Graphics& g)
{
    m_frames.Paint (g, m_blockId != 0, HasSelectableChannels(), m_blockId != 0);
}

void EffectEditorContent::SetZoom (double zoom)
{
    m_zoom = zoom;
    // The transform scales drawing and mouse positions together while bounds stay in design units:
    // at zoom 1.5 a control 100 wide appears 150 wide, yet getWidth() still gives 100.
    setTransform (juce::AffineTransform::scale ((float) zoom));
    for (const auto& control : m_controls)
        ApplyZoomTo (GetControlComponent (control.get()));
}

void EffectEditorContent::ApplyZoomTo (juce::Component* component) const
{
    // The cast yields null for a null component as well as for one that does not scale itself, so
    // callers need no test.
    if (auto* resizable = dynamic_cast<VEXLResizableComponent*> (component))
        resizable->SetScaleFactor (false, m_zoom);
}

VEXLEffectParam* EffectEditorContent::TypeControl() const
{
    auto* type = m_headerDropDowns.GetTypeDropDown();
    // isVisible() reads the drop-down's own flag and ignores its parents, so hiding the whole
    // editor does not change the result.
    return type != nullptr && type->isVisible() && type->GetParamId() != kNone ? type : nullptr;
}
