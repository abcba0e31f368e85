/*
 * Turns one page of an editor layout into live controls and ties them to the device through
 * m_controls. OpenPage shows the frame and has BuildControls fill that list. RequestValues then
 * asks for the values, and OnParamValue hands each reply to the control FindControl returns. User
 * edits travel the other way, from changeListenerCallback to SendChange. ClearControls undoes a
 * build and also runs before each new one.
 */
#include "footctl/PedlPageDlg.h"

#include "device/family/ParamIds.h"
#include "device/manager/roles/DeviceStatus.h"
#include "editor/block/EditorPageLayoutReader.h"
#include "editor/block/LevelingPanel.h"
#include "editor/controls/Era3ControlManager.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "model/layout/EffectLayout.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/layout/Vort3EditorControl.h"
#include "widgets/VEXLLabelComponent.h"

namespace
{
// Marks a control without a device parameter: it is built and shown, but its block is not watched
// for it and no value is requested.
constexpr uint16_t kNoParam = 0xFFFF;
} // namespace

PedlPageDlg::PedlPageDlg (const SERVICES& services, const juce::String& sectionTag, const juce::String& variant,
                          bool gateControls, juce::Point<int> defaultSize)
    : PedlDialogFrame (services.editor.skin, sectionTag, services.comm, defaultSize),
      m_services (services),
      m_variant (variant),
      m_gateControls (gateControls)
{
}

PedlPageDlg::~PedlPageDlg()
{
    // Called from a destructor, this resolves to this class's own ClearControls, and m_controls
    // still exists at this point.
    ClearControls();
}

void PedlPageDlg::OpenPage (uint32_t major, uint32_t minor)
{
    JUCE_ASSERT_MESSAGE_THREAD
    OpenFrame();
    BuildControls (major, minor);
}

// Without layouts, a matching page or a control factory the dialog stays open but empty, since the
// old controls are already gone by then.
void PedlPageDlg::BuildControls (uint32_t major, uint32_t minor)
{
    // Opening an open dialog again must not leave the old set polled and listened to.
    ClearControls();
    GetWatchedBlocks().Clear();
    auto* layouts = m_services.editor.layouts;
    auto* factory = m_services.editor.controls;
    const EffectPage* page = nullptr;
    const PageLayout* pageLayout = nullptr;
    if (layouts != nullptr)
        FindVariantPage (m_services.editor.skin, *layouts, kFootControllerType, m_variant, major, minor, page, pageLayout);
    if (pageLayout != nullptr && factory != nullptr)
    {
        auto* picker = m_services.picker ? m_services.picker() : nullptr;
        // The order of building is kept in m_controls, so page controls come before parameter
        // controls both in the focus order and in FindControl's search.
        const auto build = [&] (const std::vector<std::unique_ptr<EditorControl>>& list) {
            for (const auto& element : list)
            {
                if (dynamic_cast<const Vort3EditorControl*> (element.get()) == nullptr
                    || (m_gateControls && ! element->AppliesTo (major, minor)))
                    continue;
                auto control = factory->CreateParameterCtrl (kFootControllerBlock, element.get(), pageLayout, false, picker);
                if (control == nullptr)
                    continue;
                // Watched for polling too: a change made on the device itself moves its
                // block's state, and the dialog asks again.
                if (control->GetParamId() != kNoParam)
                    AddWatchedBlock ((int16_t) control->GetEffectId());
                control->addChangeListener (this);
                if (auto* resizable = dynamic_cast<VEXLResizableComponent*> (control.get()))
                    resizable->SetScaleFactor (false, m_scaleFactor);
                if (auto* component = GetControlComponent (control.get()))
                {
                    component->setHasFocusOutline (true);
                    // The component becomes a child of the dialog, not of the panel, so its page
                    // position is shifted by the panel's origin and the title height. With the
                    // panel at (0, 0), a control at (10, 20) lands at (10, 20 + kTitleHeight).
                    component->setTopLeftPosition (component->getPosition()
                                                   + juce::Point<int> (GetPanel().getX(), GetPanel().getY() + kTitleHeight));
                    addAndMakeVisible (*component);
                }
                m_controls.push_back (std::move (control));
            }
        };
        build (page->pageControls);
        build (page->parameterControls);
    }
    SetFocusOrder();
}

void PedlPageDlg::SetFocusOrder()
{
    // Numbering starts at 1 because JUCE reads 0 as no explicit order. Labels take a number too,
    // but the first focus goes to the first component that is not a label.
    int order = 1;
    juce::Component* first = nullptr;
    for (auto& control : m_controls)
        if (auto* component = GetControlComponent (control.get()))
        {
            component->setExplicitFocusOrder (order++);
            if (first == nullptr && dynamic_cast<VEXLLabelComponent*> (component) == nullptr)
                first = component;
        }
    // JUCE expects a component to be showing before it grabs the focus.
    if (first != nullptr && first->isShowing())
        first->grabKeyboardFocus();
}

void PedlPageDlg::ClearControls()
{
    for (auto& control : m_controls)
    {
        control->CancelTextEdit();
        control->removeChangeListener (this);
        if (auto* component = GetControlComponent (control.get()))
            removeChildComponent (component);
    }
    m_controls.clear();
    m_controls.shrink_to_fit();
}

void PedlPageDlg::RequestValues()
{
    auto& watched = GetWatchedBlocks();
    for (auto& control : m_controls)
    {
        if (! watched.ShouldRequestParam (control.get()) || control->GetParamId() == kNoParam)
            continue;
        RequestControl (*control);
        control->GetValueRequest().MarkSent();
    }
    // Acknowledged once after the loop, because several controls can belong to one block and each
    // must still see its change.
    watched.AcknowledgeAll();
    PollWatchedBlocks();
}

void PedlPageDlg::RequestControl (VEXLEffectParam& control)
{
    RequestParamValue (control.GetEffectId(), control.GetParamId());
}

// Compares the low 16 bits of the id. When two controls share a parameter, only the one built
// first is found, so only that one takes replies.
VEXLEffectParam* PedlPageDlg::FindControl (int paramId) const
{
    for (const auto& control : m_controls)
        if (control->GetParamId() == (uint16_t) paramId)
            return control.get();
    return nullptr;
}

void PedlPageDlg::OnParamValue (const PARAM_VALUE& reply)
{
    // A copy, since AdjustReply may alter the reply. It runs before the lookup, so an override can
    // also change which control receives the value.
    auto value = reply;
    AdjustReply (value);
    auto* control = FindControl (value.paramId);
    if (control == nullptr)
        return;
    control->GetValueRequest().pending = false;
    control->SetUnits (GetUnitFromText (value.text));
    control->UpdateFromDevice (value);
    control->SetValueText (value.text);
}

void PedlPageDlg::OnParamAction57 (int /*effectId*/, int paramId, int value)
{
    // Zero disables the modifier and any other value enables it.
    if (auto* control = FindControl (paramId))
        control->SetModifierEnabled (value != 0);
}

void PedlPageDlg::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (auto& control : m_controls)
        if (source == static_cast<juce::ChangeBroadcaster*> (control.get()))
            return SendChange (*control);
}

void PedlPageDlg::SendChange (VEXLEffectParam& control)
{
    // An empty plan means the change needs no write, and nothing is sent.
    if (const auto planned = LevelingPanel::PlanChange (LevelingPanel::DescribeChange (control, m_effects)))
        SetParamValue (planned->set, planned->coalesce, nullptr);
}

bool PedlPageDlg::IsEditing() const
{
    for (const auto& control : m_controls)
        if (control->IsTextEditing())
            return true;
    return false;
}
