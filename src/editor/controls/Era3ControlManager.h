#pragma once

#include "editor/controls/ControlStyleSet.h"
#include "widgets/VEXLLabelComponent.h"

#include <functional>
#include <memory>

class EditorControl;
class EffectLayoutManager;
class EffectManager;
class Era3DeviceManager;
class GlobalConfiguration;
class ImageDepot;
class EditorPicker;
class PageLayout;
class SkinManager;
class VEXLEffectParam;
struct EditorServices;
struct NAM_SLOT_INFO;
struct SLC_ITEM;

/** The services the control manager reads; none is owned, any may be null. */
struct CONTROL_MANAGER_SERVICES
{
    SkinManager* skin = nullptr;
    EffectManager* effects = nullptr;
    EffectLayoutManager* layouts = nullptr;
    GlobalConfiguration* settings = nullptr;
    Era3DeviceManager* deviceManager = nullptr;
    ImageDepot* images = nullptr;
    /** The device's current scene; when empty, the device manager's (scene 0 without one). */
    std::function<bool (uint32_t&)> currentScene;
    /** A stored NAM slot's metadata, for the model chooser; when empty, the device manager's. */
    std::function<bool (int, NAM_SLOT_INFO&)> namSlot;
    /** The connected device's model byte; when empty, the device manager's (0 without one). */
    std::function<uint8_t()> deviceModel;

    static CONTROL_MANAGER_SERVICES From (const EditorServices& services);
};

/** What a picker item of one cab resolution kind shows. */
struct CAB_BADGE
{
    bool valid = false;
    juce::String letter;
    juce::uint32 colour = 0;
    juce::String text;
    int32_t kind = -1;
};

/** Knows every named control style of the skin and builds the parameter controls of the
    block editor's pages from them. One per application, made by the singleton container
    and reached through EditorServices::controls. Message thread only. */
class Era3ControlManager
{
public:
    explicit Era3ControlManager (CONTROL_MANAGER_SERVICES services);
    virtual ~Era3ControlManager();

    /** A new control for one layout element, placed and bound; null for "spacer", a type
        without a control, a style the creator refuses, or without the effect manager or
        the settings. The caller owns it; its juce::Component is the same object. */
    virtual std::unique_ptr<VEXLEffectParam> CreateParameterCtrl (uint16_t blockId, const EditorControl* element,
                                                                  const PageLayout* layout, bool mixer,
                                                                  EditorPicker* picker);

    /** The value list of a drop-down's parameter; false when it cannot be built. */
    virtual bool GetDropDownItems (uint16_t blockId, uint16_t paramId, juce::StringArray& captions,
                                   juce::StringArray& texts, juce::Array<int>& ids, juce::Array<int>& extras) = 0;

    /** True when `out` replaces the element's parameter id: the MIDI block's rows by their
        name and the scene, or an element's parameterOffset. */
    bool ResolveParamId (int effectType, const EditorControl* element, uint16_t& out) const;

    /** Reads the style set from the skin's "GenericControls"; may be repeated. */
    void LoadControlStyles (const SkinManager* skin);
    const ControlStyleSet& GetStyles() const { return m_styles; }
    const CONTROL_MANAGER_SERVICES& GetServices() const { return m_services; }

    /** A copy of the skin drawing the element's "image" names, moved to its positionX and
        positionY; null when there is none or it is not a composite. */
    static std::unique_ptr<juce::DrawableComposite> GetSkinDrawable (const SkinManager* skin,
                                                                     const juce::XmlElement* widget);

    /** The label of page tab `index`, in the "labelPage" style, one style height below the last. */
    std::unique_ptr<VEXLLabelComponent> CreatePageLabel (unsigned index) const;
    /** A label showing the menu arrow, in `style` or in "labelMenuArrow" when it is null;
        a click on it reaches listeners as change code 1. */
    std::unique_ptr<VEXLLabelComponent> CreateMenuArrowLabel (const VEXLLabelComponent::PROPERTIES* style) const;

    /** Resets `out`, then fills it for cab resolution kind 0, 1 or 2 when the depot has a letter. */
    bool GetCabBadge (int kind, CAB_BADGE& out) const;
    /** Marks a list item with the kind's badge, else its icon, else (kind 0 only) emphasis. */
    void SetCabBadge (SLC_ITEM* item, int kind) const;

private:
    CONTROL_MANAGER_SERVICES m_services;
    ControlStyleSet m_styles;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3ControlManager)
};

/** The component a control's binding is mixed into; null for none. */
juce::Component* GetControlComponent (VEXLEffectParam* control);
