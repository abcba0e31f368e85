/*
 * Holds the skin's control styles and the editor services, and uses them to make parameter
 * controls, labels and cab badges. The constructor completes the services with callbacks to the
 * device manager, which ResolveParamId later relies on for the scene. Styles must be loaded before
 * the page and menu labels can be made, since these are looked up by name and come back null when
 * the style is absent. Drop-down value lists are left to a derived class.
 */
#include "editor/controls/Era3ControlManager.h"

#include "device/manager/NamDevice.h"
#include "device/manager/roles/DeviceRoles.h"
#include "device/manager/roles/DeviceStatus.h"
#include "editor/EditorServices.h"
#include "editor/controls/ParameterCtrlFactory.h"
#include "model/layout/Vort3EditorControl.h"
#include "skin/ImageDepot.h"
#include "skin/SkinManager.h"
#include "widgets/SlcItem.h"

namespace
{
constexpr int kMidiBlockType = 53;
constexpr juce::juce_wchar kMenuArrowCharacter = 201; // the arrow of the "labelMenuArrow" typeface
} // namespace

CONTROL_MANAGER_SERVICES CONTROL_MANAGER_SERVICES::From (const EditorServices& services)
{
    // The three callbacks stay empty here, which lets the constructor connect them to the device
    // manager.
    CONTROL_MANAGER_SERVICES out;
    out.skin = services.skin;
    out.effects = services.effects;
    out.layouts = services.layouts;
    out.settings = services.settings;
    out.deviceManager = services.deviceManager;
    out.images = services.images;
    return out;
}

Era3ControlManager::Era3ControlManager (CONTROL_MANAGER_SERVICES services) : m_services (std::move (services))
{
    // A callback supplied by the caller takes precedence; only empty ones are filled. The lambdas
    // hold plain pointers to the device roles, so those must outlive this object and any copy of
    // its services.
    const auto device = RolesOf (m_services.deviceManager);
    if (! m_services.currentScene && device.status != nullptr)
    {
        auto* status = device.status;
        m_services.currentScene = [status] (uint32_t& scene) { return status->GetCurrentScene (scene); };
    }
    if (! m_services.namSlot && device.nam != nullptr)
    {
        auto* nam = device.nam;
        m_services.namSlot = [nam] (int slot, NAM_SLOT_INFO& out) { return nam->GetNamSlot (slot, out); };
    }
    if (! m_services.deviceModel && device.status != nullptr)
    {
        auto* status = device.status;
        m_services.deviceModel = [status] { return status->GetModel(); };
    }
}

Era3ControlManager::~Era3ControlManager() = default;

std::unique_ptr<VEXLEffectParam> Era3ControlManager::CreateParameterCtrl (uint16_t blockId, const EditorControl* element,
                                                                          const PageLayout* layout, bool mixer,
                                                                          EditorPicker* picker)
{
    // The factory is a temporary that works on this manager for a single call.
    return ParameterCtrlFactory (*this).Create (blockId, element, layout, mixer, picker);
}

// On false `out` is left unwritten, and the caller keeps the element's own parameter id.
bool Era3ControlManager::ResolveParamId (int effectType, const EditorControl* element, uint16_t& out) const
{
    uint32_t scene = 0;
    // Set back to 0 because a callback that fails may already have written to the variable.
    if (! m_services.currentScene || ! m_services.currentScene (scene))
        scene = 0;
    if (element == nullptr)
        return false;

    if (effectType == kMidiBlockType)
    {
        // Rows "1" to "8" of the MIDI block; the base is the first parameter of its column.
        const int base = element->parameterId;
        // Only the first parameter of a 64-wide column is a valid base.
        if (base != 0 && base != 64 && base != 128 && base != 192)
            return false;
        // Each scene takes eight consecutive parameters of a column, and the names count from 1.
        // Row "3" in scene 2 of the column at 64 is 3 + 16 + 64 - 1 = 82.
        out = (uint16_t) (element->name.getIntValue() + 8 * (int) scene + base - 1);
        return true;
    }
    // An offset of 0 means there is nothing to replace, the same as an element of another class.
    if (auto* v = dynamic_cast<const Vort3EditorControl*> (element); v != nullptr && v->parameterOffset != 0)
    {
        out = (uint16_t) (element->parameterId + v->parameterOffset);
        return true;
    }
    return false;
}

void Era3ControlManager::LoadControlStyles (const SkinManager* skin) { m_styles.Load (skin); }

std::unique_ptr<juce::DrawableComposite> Era3ControlManager::GetSkinDrawable (const SkinManager* skin,
                                                                              const juce::XmlElement* widget)
{
    if (skin == nullptr || widget == nullptr)
        return nullptr;
    // The unique_ptr takes ownership at once, so a drawing of another kind is deleted on the early
    // return. It is released only after the cast has succeeded, just before the composite pointer
    // takes over.
    std::unique_ptr<juce::Drawable> drawable (skin->GetDrawable (widget->getStringAttribute ("image"), true));
    auto* composite = dynamic_cast<juce::DrawableComposite*> (drawable.get());
    if (composite == nullptr)
        return nullptr;
    drawable.release();
    std::unique_ptr<juce::DrawableComposite> result (composite);
    // Only the position changes and the size is kept; a missing position attribute counts as 0.
    const auto box = result->getBoundingBox().getBoundingBox();
    result->setBoundingBox (box.withPosition ((float) widget->getIntAttribute ("positionX"),
                                              (float) widget->getIntAttribute ("positionY")));
    return result;
}

std::unique_ptr<VEXLLabelComponent> Era3ControlManager::CreatePageLabel (unsigned index) const
{
    const auto* style = m_styles.Find<VEXLLabelComponent::PROPERTIES> ("labelPage");
    if (style == nullptr)
        return nullptr;
    auto label = VEXLLabelComponent::CreateFromProperties (*style);
    // With a style at y 10 and height 20, index 2 is placed at 10 + 2 * 20 = 50.
    if (label != nullptr)
        label->setTopLeftPosition (style->bounds.getX(), style->bounds.getY() + (int) index * style->bounds.getHeight());
    return label;
}

std::unique_ptr<VEXLLabelComponent> Era3ControlManager::CreateMenuArrowLabel (
    const VEXLLabelComponent::PROPERTIES* style) const
{
    if (style == nullptr)
        style = m_styles.Find<VEXLLabelComponent::PROPERTIES> ("labelMenuArrow");
    if (style == nullptr)
        return nullptr;
    auto label = VEXLLabelComponent::CreateFromProperties (*style);
    if (label == nullptr)
        return nullptr;
    // Set without notification, so that giving the label its arrow does not look like a change to
    // listeners.
    label->setText (juce::String::charToString (kMenuArrowCharacter), juce::dontSendNotification);
    label->setAlwaysOnTop (true);
    label->EnableChangeNotification (true, false);
    return label;
}

bool Era3ControlManager::GetCabBadge (int kind, CAB_BADGE& out) const
{
    out = CAB_BADGE();
    if (m_services.images == nullptr)
        return false;
    const auto& cabs = m_services.images->GetCabPicker();
    // The range test must come first, as `kind` indexes the arrays. An empty letter means no
    // badge, and `out` then stays in its reset state.
    if (kind < 0 || kind >= CAB_PICKER_SKIN::RESOLUTION_COUNT || cabs.badges[kind].isEmpty())
        return false;
    out.valid = true;
    out.letter = cabs.badges[kind];
    out.colour = cabs.badgeColours[kind];
    out.text = cabs.badgeTexts[kind];
    out.kind = kind;
    return true;
}

// Tries badge, icon and italics in that order and stops at the first that applies. A badge
// switches off the icon and the italics, so a reused item does not show two marks.
void Era3ControlManager::SetCabBadge (SLC_ITEM* item, int kind) const
{
    if (item == nullptr)
        return;
    CAB_BADGE badge;
    if (GetCabBadge (kind, badge))
    {
        item->hasBadge = badge.valid;
        item->badgeLetter = badge.letter;
        item->badgeColour = juce::Colour (badge.colour);
        item->badgeWord = badge.text;
        item->showIcon = false;
        item->italic = false;
        return;
    }
    // Tested again because GetCabBadge also fails for a valid kind without a letter; only then may
    // `kind` index the icons.
    const bool known = m_services.images != nullptr && kind >= 0 && kind < CAB_PICKER_SKIN::RESOLUTION_COUNT;
    const auto* icon = known ? m_services.images->GetCabPicker().icons[kind].get() : nullptr;
    if (icon != nullptr)
    {
        item->showIcon = true;
        item->icon.Reset (icon);
        item->iconSize = m_services.images->GetCabPicker().iconWidth;
        return;
    }
    // Without badge or icon a standard cab still stands out from the others.
    item->italic = kind == 0;
}

// A cross-cast between two bases of the same object, so it needs the run-time type; a null control
// gives null.
juce::Component* GetControlComponent (VEXLEffectParam* control) { return dynamic_cast<juce::Component*> (control); }
