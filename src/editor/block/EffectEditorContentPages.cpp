/*
 * Chooses the layout variant for the edited block, fills the page tabs and turns the selected page
 * into live controls. RebuildPages goes from variant to tabs to page; BuildPage then replaces the
 * controls, and ResetRequestState must follow it so that polling matches the new set. m_page is
 * the selected page and m_builtPage the one last built, which lets RebuildPages keep the controls
 * when the page is the same. The Controllers block's Sequencer page is handed to m_pageHosts
 * instead, and ReturnFromHandedOffPage later leads back to another tab.
 */
#include "editor/block/EffectEditorContent.h"
#include "editor/block/EffectEditorContentIds.h"

#include "editor/block/EditorDeviceSetup.h"
#include "editor/block/EditorQueryRules.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/ReleaseParamControls.h"
#include "model/catalogue/EffectManager.h"
#include "model/layout/EffectLayout.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/settings/Era3GlobalConfiguration.h"

using namespace effect_editor;

void EffectEditorContent::RebuildPages()
{
    uint32_t major = 0, minor = 0;
    GetFirmware (major, minor);
    const int channel = GetCurrentChannel();
    // Effect id 0 stands for the edited block. A parameter that can't be found reads as 0, so
    // conditions on it are judged as if its value were 0.
    auto valueOf = [this, channel] (uint16_t effectId, uint16_t paramId) {
        PARAM_VALUE v;
        const auto block = effectId != 0 ? effectId : m_blockId;
        return m_services.effects != nullptr && m_services.effects->FindParameter (block, paramId, channel, v) ? v.intValue : 0;
    };
    const int variantValue = m_variantParamId != kNone ? valueOf (m_blockId, (uint16_t) m_variantParamId) : 0;
    m_variant = m_services.layouts != nullptr ? m_services.layouts->FindVariantForEffect (m_blockId, variantValue, major, minor)
                                              : nullptr;
    m_tabs.Fill (m_variant, major, minor, valueOf, [this] (const EffectPage& page) { return GetPageTitle (page); });
    for (int slot = 0; slot < PageTabSet::kTabs; ++slot)
        if (auto* label = m_tabLabels[slot].get())
        {
            const auto& tab = m_tabs.GetTab (slot);
            const bool shown = tab.page != nullptr;
            label->setVisible (shown);
            label->setEnabled (shown);
            if (shown)
            {
                label->setText (tab.title, juce::dontSendNotification);
                label->setTitle ("Page: " + tab.title);
            }
        }
    SelectTab (m_tabs.SelectRemembered (m_effectType));
    // Compares page pointers: a call that ends on the page already built leaves the controls and
    // their request state alone.
    if (m_page != m_builtPage)
    {
        m_builtPage = m_page;
        BuildPage();
        ResetRequestState();
        repaint();
    }
}

void EffectEditorContent::SelectTab (int slot)
{
    for (int i = 0; i < PageTabSet::kTabs; ++i)
        if (auto* label = m_tabLabels[i].get())
            label->SetSelected (i == slot);
    // A negative slot means no tab: the loop above has then deselected them all, and the frames
    // stay where they were.
    if (slot >= 0 && m_tabLabels[slot] != nullptr)
        m_frames.FollowTab (m_tabLabels[slot]->getY());
    // Set before UpdateLibraryControls, which reads m_page to decide whether the library is shown.
    m_page = m_tabs.GetSelectedPage();
    UpdateLibraryControls();
    repaint();
}

void EffectEditorContent::ChangePage (bool next)
{
    const int slot = m_tabs.Step (m_effectType, next);
    if (slot < 0)
        return;
    SelectTab (slot);
    // Unlike RebuildPages, a step to another tab builds without comparing pages, so m_builtPage is
    // brought into line here.
    m_builtPage = m_page;
    BuildPage();
    ResetRequestState();
}

void EffectEditorContent::BuildPage()
{
    // Clearing comes before the early returns, so a missing page or layout leaves an empty area
    // and not the previous page's controls.
    ClearControls();
    if (m_page == nullptr || m_services.layouts == nullptr || m_services.controls == nullptr)
        return;
    const auto* layout = m_services.layouts->FindPageLayout (m_page->layoutKind);
    if (layout == nullptr)
        return;
    if (HandOffPage (*layout))
    {
        m_handedOff.HandedOff();
        return;
    }
    m_handedOff.Built (m_tabs.GetSelectedSlot());
    uint32_t major = 0, minor = 0;
    GetFirmware (major, minor);
    auto build = [&] (const std::vector<std::unique_ptr<EditorControl>>& list, bool mixer) {
        for (const auto& element : list)
        {
            if (element == nullptr || ! element->AppliesTo (major, minor))
                continue;
            auto control = m_services.controls->CreateParameterCtrl (m_blockId, element.get(), layout, mixer, m_picker);
            auto* component = GetControlComponent (control.get());
            // Without a component there is nothing to show. The control is dropped before a
            // listener is added or the graph views hear of it.
            if (component == nullptr)
                continue;
            control->addChangeListener (this);
            ApplyZoomTo (component);
            addChildComponent (*component);
            component->setVisible (true);
            OnControlCreated (*control);
            m_graphViews.Add (*control);
            // The move comes last because it empties the local pointer. The object itself keeps
            // its address, so what was registered above stays valid.
            m_controls.push_back (std::move (control));
        }
    };
    // The order of these three calls is the order of m_controls, and through SetFocusOrder also
    // the keyboard order.
    build (m_page->parameterControls, false);
    build (m_page->pageControls, false);
    build (m_page->mixerControls, true);
    m_frames.PlaceMixerDivider (layout->mixerX);
    if (m_blockId == kGlobalBlock && m_page->name == "MIDI/Remote" && m_remotePanel == nullptr)
    {
        m_remotePanel = std::make_unique<MidiRemotePanel> (m_services, m_picker, this);
        m_remotePanel->setTopLeftPosition (kRemotePanelX, kRemotePanelY);
        m_remotePanel->AddListener (this);
        addAndMakeVisible (*m_remotePanel);
    }

    SetFocusOrder();
    // Needs the finished control list, since it creates watchers just for parameters that no
    // control covers.
    CreateWatcherBindings();
    const int channel = GetCurrentChannel();
    for (auto& control : m_controls)
    {
        PARAM_VALUE v;
        const auto effectId = control->GetEffectId() != 0 ? control->GetEffectId() : m_blockId;
        // Shows the values already held by the effect manager, so that the page need not wait for
        // the first replies. Controls without a parameter, or without a stored value, keep their
        // initial state.
        if (control->GetParamId() != kNone && m_services.effects != nullptr
            && m_services.effects->FindParameter (effectId, control->GetParamId(), channel, v))
        {
            control->UpdateFromDevice (v);
            UpdateControlVisibility (*control);
        }
    }
}

void EffectEditorContent::ReturnFromHandedOffPage()
{
    auto slot = m_handedOff.Tick (m_shell != nullptr && m_shell->IsSequencerVisible());
    if (! slot.has_value())
        return;
    // Never the handed-off tab itself: that would open its window again.
    const int handedOff = m_tabs.GetSelectedSlot();
    // With tab 2 handed off and slot 2 returned, the editor goes to slot 0; with tab 0 handed off
    // and slot 0 returned, it goes to slot 1.
    if (*slot == handedOff)
        slot = *slot == 0 ? 1 : 0;
    // The tab set may end on the handed-off tab all the same, for example when it has no other
    // page to select. Building then would hand the page off again.
    if (m_tabs.SelectSlot (m_effectType, *slot) == handedOff)
        return;
    SelectTab (*slot);
    m_builtPage = m_page;
    BuildPage();
    ResetRequestState();
}

void EffectEditorContent::SetFocusOrder()
{
    // Starts at 1 because JUCE takes 0 as "no explicit order". Controls without a component use up
    // no number.
    int order = 1;
    for (auto& control : m_controls)
        if (auto* component = GetControlComponent (control.get()))
            component->setExplicitFocusOrder (order++);
    for (auto& tab : m_tabLabels)
        if (tab != nullptr)
            tab->setExplicitFocusOrder (order++);
}

void EffectEditorContent::CreateWatcherBindings()
{
    if (m_layout == nullptr)
        return;
    for (const auto id : m_layout->pageParameters)
    {
        // A watcher is a hidden label that stands in for a parameter the layout lists but the page
        // doesn't show. CurrentPage (true) adds the watchers, so their values are requested along
        // with the controls' own.
        if (id == kNone || FindControl (m_blockId, id) != nullptr)
            continue;
        auto watcher = VEXLLabelComponent::CreateFromProperties ({});
        watcher->SetEffectId (m_blockId);
        watcher->SetParamId (id);
        watcher->setVisible (false);
        m_watchers.push_back (std::move (watcher));
    }
}

bool EffectEditorContent::HandOffPage (const PageLayout& layout)
{
    // m_page is used unchecked: BuildPage calls this after its own null test.
    if (m_blockId != kControllersBlock || m_page->name != "Sequencer")
        return false;
    if (m_pageHosts != nullptr)
        m_pageHosts->ShowSequencer (m_blockId, *m_page, layout);
    // True even without a host, so this page does not fall through to being built as ordinary
    // controls.
    return true;
}

void EffectEditorContent::ClearControls()
{
    m_remotePanel.reset();
    // The graph views were added from these controls, so they are cleared before the controls are
    // released.
    m_graphViews.Clear();
    ReleaseParamControls (m_controls, this, this);
    m_watchers.clear();
    CancelPendingRequests();
    m_knobBubble.Hide();
    repaint();
}

void EffectEditorContent::ApplyKnobStyle() { ApplyKnobTracking (m_controls, m_services.settings != nullptr ? m_services.settings->m_knobTracking : 0); }

// The leading :: is needed: inside the class the plain name finds this member and hides the free
// function.
void EffectEditorContent::ApplyKnobContrast() { ::ApplyKnobContrast (m_controls, m_config != nullptr ? m_config->m_knobContrast : 0); }

void EffectEditorContent::ApplyMouseWheelMode() { ApplyMouseWheel (m_controls, m_services.settings != nullptr ? m_services.settings->m_mouseScrolling : 0); }
