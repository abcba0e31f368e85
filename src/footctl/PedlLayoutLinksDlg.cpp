/*
 * Builds the drop-downs from the skin once and binds them anew at each opening. A drop-down's
 * index fixes its role, and the filling, focus order and binding all work that role out from the
 * index. BindSwitch gives each one a block and parameter, RequestValues asks for the values,
 * OnParamValueEx puts the replies in, and changeListenerCallback sends what the user picks. Skin
 * parts may be missing, so each use of a drop-down checks for null.
 */
#include "footctl/PedlLayoutLinksDlg.h"

#include "core/GeneralHelpers.h"
#include "device/family/PedlParamIds.h"
#include "editor/block/LevelingPanel.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/VEXLLabelComponent.h"

namespace
{
constexpr int kLayoutCount = 9;
const char* const kMenuTip = "Click to show menu.";

const char* const kLayoutNames[] = { "ddTapLayout1",  "ddTapLayout2",  "ddTapLayout3",  "ddTapLayout4",
                                     "ddHoldLayout1", "ddHoldLayout2", "ddHoldLayout3", "ddHoldLayout4" };
const char* const kViewNames[] = { "ddTapView1",  "ddTapView2",  "ddTapView3",  "ddTapView4",
                                   "ddHoldView1", "ddHoldView2", "ddHoldView3", "ddHoldView4" };
const char* const kCaptionNames[] = { "labelDescription", "labelTap", "labelHold", "labelTapView", "labelHoldView" };

// The place in the name table plus the offset is the index in m_dropDowns: ddHoldLayout3 is at
// place 6 and gives 6, ddHoldView3 is at place 6 with offset 8 and gives 14. Unknown names give
// -1.
int SlotOf (const juce::String& name, const char* const (&names)[8], int offset)
{
    for (int i = 0; i < 8; ++i)
        if (name == names[i])
            return offset + i;
    return -1;
}
} // namespace

PedlLayoutLinksDlg::PedlLayoutLinksDlg (const SERVICES& services)
    : PedlDialogFrame (services.skin, "PedlLayoutLinksDlg", services.comm), m_services (services)
{
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
    // The skin comes first, since the focus order can be set only on drop-downs that exist.
    LoadSkin();
    SetFocusOrder();
}

PedlLayoutLinksDlg::~PedlLayoutLinksDlg()
{
    // The drop-downs are destroyed after this body has run, so the dialog leaves their listener
    // lists while both sides still exist.
    for (auto& dropDown : m_dropDowns)
        if (dropDown != nullptr)
            dropDown->removeChangeListener (this);
}

void PedlLayoutLinksDlg::LoadSkin()
{
    auto* skin = m_services.skin;
    auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    auto* section = root != nullptr ? root->getChildByName ("PedlLayoutLinksDlg") : nullptr;
    if (section == nullptr)
        return;
    // Skin positions count from the content area, but the controls become children of the dialog
    // itself, so each is shifted by the content's origin.
    const auto content = GetContent().getPosition();
    DropDownCtrl::PROPERTIES layoutStyle, viewStyle;
    // This first pass gathers both styles before any drop-down is made, so the skin may list the
    // style entries after the drop-downs that use them.
    for (auto* widget : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = widget->getStringAttribute ("name");
        if (name == "dd_props_layout")
            DropDownCtrl::ReadSkinProperties (skin, widget, &layoutStyle);
        else if (name == "dd_props_view")
            DropDownCtrl::ReadSkinProperties (skin, widget, &viewStyle);
        else if (std::find (std::begin (kCaptionNames), std::end (kCaptionNames), name) != std::end (kCaptionNames))
        {
            VEXLLabelComponent::PROPERTIES properties;
            VEXLLabelComponent::ReadSkinProperties (skin, widget, &properties);
            properties.bounds.translate (content.x, content.y);
            auto label = VEXLLabelComponent::CreateFromProperties (properties);
            if (label == nullptr)
                continue;
            label->setName (name);
            label->setWantsKeyboardFocus (false);
            addAndMakeVisible (*label);
            m_labels.push_back (std::move (label));
        }
    }
    const auto makeDropDowns = [&] (const char* tag, const DropDownCtrl::PROPERTIES& style, const char* const (&names)[8],
                                    int offset) {
        for (auto* widget : section->getChildWithTagNameIterator (tag))
        {
            const int slot = SlotOf (widget->getStringAttribute ("name"), names, offset);
            auto dropDown = Vort3DropDownCtrl::CreateFromProperties (style);
            if (dropDown == nullptr || slot < 0)
                continue;
            const auto bounds = ParseSkinRectangle (widget->getStringAttribute ("bounds"));
            dropDown->setTopLeftPosition (content.x + bounds.getX(), content.y + bounds.getY());
            dropDown->SetName (widget->getStringAttribute ("label"));
            dropDown->setName (widget->getStringAttribute ("name"));
            dropDown->setHasFocusOutline (true);
            dropDown->addChangeListener (this);
            addAndMakeVisible (*dropDown);
            // A skin that names the same drop-down twice keeps the later one. The earlier is
            // unhooked here because the next line destroys it.
            if (m_dropDowns[(size_t) slot] != nullptr)
                m_dropDowns[(size_t) slot]->removeChangeListener (this);
            m_dropDowns[(size_t) slot] = std::move (dropDown);
        }
    };
    makeDropDowns ("Widget-layout", layoutStyle, kLayoutNames, 0);
    makeDropDowns ("Widget-view", viewStyle, kViewNames, 2 * kLinks);
    FillItems();
}

// Gives each item the device's value as its id, so a reply can select its item without conversion.
// Layouts have an extra entry, "--" with id 0; views start at id 1.
void PedlLayoutLinksDlg::FillItems()
{
    juce::StringArray layoutCaptions, layoutTexts { "--" }, viewCaptions, viewTexts;
    juce::Array<int> layoutIds { 0 }, viewIds;
    // One caption more than there are layouts, for the leading "--": Layout 3 stands at position 4
    // and has id 3.
    AppendNumberedStrings (1, kLayoutCount + 1, {}, "  ", true, layoutCaptions);
    for (int i = 1; i <= kLayoutCount; ++i)
        layoutTexts.add ("Layout " + juce::String (i)), layoutIds.add (i);
    const int views = GetPedlLinkCount();
    AppendNumberedStrings (1, views, {}, "  ", true, viewCaptions);
    for (int i = 1; i <= views; ++i)
        viewTexts.add ("View " + juce::String (i)), viewIds.add (i);
    for (int i = 0; i < kDropDowns; ++i)
        if (auto* dropDown = m_dropDowns[(size_t) i].get())
        {
            const bool view = i >= 2 * kLinks;
            dropDown->ClosePicker();
            dropDown->ClearItems();
            dropDown->SetItems (nullptr, view ? viewCaptions : layoutCaptions, view ? viewTexts : layoutTexts,
                                view ? viewIds : layoutIds, {}, 0);
            dropDown->setTooltip (kMenuTip);
        }
}

// Places each layout next to its view, first for tap and then for hold: indices 0, 8, 1, 9 up to
// 3, 11, then 4, 12 up to 7, 15. Numbering starts at 1 because JUCE takes 0 as no explicit order,
// and a missing drop-down uses up no number.
void PedlLayoutLinksDlg::SetFocusOrder()
{
    int order = 1;
    for (const int first : { 0, kLinks })
        for (int k = 0; k < kLinks; ++k)
            for (const int index : { first + k, 2 * kLinks + first + k })
                if (auto* dropDown = m_dropDowns[(size_t) index].get())
                    dropDown->setExplicitFocusOrder (order++);
}

Vort3DropDownCtrl* PedlLayoutLinksDlg::GetDropDown (int index) const
{
    return index >= 0 && index < kDropDowns ? m_dropDowns[(size_t) index].get() : nullptr;
}

void PedlLayoutLinksDlg::ShowDialog (uint8_t model, int layout, int switchIndex)
{
    JUCE_ASSERT_MESSAGE_THREAD
    GetCodec().SetModel (model);
    // Bound before the frame opens, so the dialog does not come up with the addresses of the
    // switch shown last.
    BindSwitch (layout, switchIndex);
    if (auto* title = GetTitle())
        title->setText (layout >= 0 ? juce::String::formatted ("Layout Links : Layout %d Switch %d", layout + 1, switchIndex + 1)
                                    : juce::String::formatted ("Layout Links : Per-Preset Switch %d", switchIndex + 1),
                        juce::dontSendNotification);
    OpenFrame();
    // JUCE expects a component to be on screen when it takes the keyboard focus, so a dialog
    // inside a hidden parent leaves the focus alone.
    if (auto* first = m_dropDowns[0].get(); first != nullptr && first->isShowing())
        first->grabKeyboardFocus();
}

// Points every drop-down at the given switch and disables those without an address. It sets
// enabled state, tooltip and ids on each call, so nothing of an earlier switch's binding is left
// in them.
void PedlLayoutLinksDlg::BindSwitch (int layout, int switchIndex)
{
    juce::String reason;
    // Without the callback the views count as unsupported; the comma expression sets the reason
    // and then yields false.
    const bool supported = m_services.supportsViews ? m_services.supportsViews (reason)
                                                    : (reason = "Layout View Links are not supported by this firmware.", false);
    const auto address = [&] (bool view, bool tap, int link, uint16_t& block, uint16_t& param) {
        // A negative layout selects the per-preset addresses, where switchIndex counts the
        // preset's own switches.
        if (layout >= 0)
            return view ? PedlLayoutViewParam (tap, layout, switchIndex, link, block, param)
                        : PedlLayoutLinkParam (tap, layout, switchIndex, link, block, param);
        return view ? PresetPedlViewParam (tap, switchIndex, link, block, param)
                    : PresetPedlLinkParam (tap, switchIndex, link, block, param);
    };
    for (int i = 0; i < kDropDowns; ++i)
    {
        auto* dropDown = m_dropDowns[(size_t) i].get();
        if (dropDown == nullptr)
            continue;
        const bool view = i >= 2 * kLinks;
        // Index 13 as an example: 13 / 4 is group 3, odd and so hold; 13 % 4 + 1 is link 2; and 13
        // is at least 8, so it is a view.
        const bool tap = (i / kLinks) % 2 == 0;
        const int link = i % kLinks + 1;
        uint16_t block = 0, param = kUnbound;
        // A switch out of range has no address: the drop-down must not keep another
        // switch's binding (issue 67).
        const bool bound = (! view || supported) && address (view, tap, link, block, param);
        // The request state belongs to the former address, so it starts over before the new one is
        // set.
        dropDown->GetValueRequest().Reset();
        dropDown->SetEffectId (bound ? block : 0);
        // Set from bound rather than from param alone, so a failed lookup ends as kUnbound
        // whatever it left in param. RequestValues and FindControl both rely on that mark.
        dropDown->SetParamId (bound ? param : kUnbound);
        dropDown->setEnabled (bound);
        if (view && ! supported)
        {
            dropDown->setTooltip (reason);
            dropDown->SetValueText ("--");
        }
        else
            dropDown->setTooltip (kMenuTip);
    }
}

// Asks for each bound value whose request may be sent again. Unbound drop-downs are passed over,
// as they have no parameter to ask for.
void PedlLayoutLinksDlg::RequestValues()
{
    for (auto& dropDown : m_dropDowns)
    {
        if (dropDown == nullptr)
            continue;
        auto& request = dropDown->GetValueRequest();
        // An unanswered request is asked again once its 3000 ms have passed.
        if (! request.MaySend() || dropDown->GetParamId() == kUnbound)
            continue;
        RequestParamValueEx (dropDown->GetEffectId(), dropDown->GetParamId());
        request.MarkSent();
    }
}

Vort3DropDownCtrl* PedlLayoutLinksDlg::FindControl (int paramId) const
{
    // Several drop-downs can carry kUnbound at once, so that number never counts as a match, not
    // even for a reply numbered 65535.
    for (const auto& dropDown : m_dropDowns)
        if (dropDown != nullptr && dropDown->GetParamId() == (uint16_t) paramId && dropDown->GetParamId() != kUnbound)
            return dropDown.get();
    return nullptr;
}

void PedlLayoutLinksDlg::OnParamValueEx (const PARAM_VALUE& value)
{
    // Replies for parameters that no drop-down is bound to are dropped here.
    if (auto* dropDown = FindControl (value.paramId))
    {
        dropDown->GetValueRequest().Take (value.intValue);
        dropDown->SelectItemById (value.intValue, false);
    }
}

void PedlLayoutLinksDlg::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (auto& dropDown : m_dropDowns)
        if (dropDown != nullptr && source == static_cast<juce::ChangeBroadcaster*> (dropDown.get()))
        {
            // A change for which no plan comes back sends nothing. The set request goes out
            // directly, without a copy being kept in the dialog.
            if (const auto planned = LevelingPanel::PlanChange (LevelingPanel::DescribeChange (*dropDown, m_effects)))
                SetParamValue (planned->set, planned->coalesce, nullptr);
            return;
        }
}
