/*
 * Turns one element of a page layout into a live control tied to a device parameter. Create drives
 * the steps in a fixed order: Plan resolves the ids, range and type name, Make builds the control
 * from its skin style, Place positions it, FillDropDown loads list items, and Bind and BindDisplay
 * hand over the parameter data and display settings. The plan is worked out once and read by the
 * later steps, so they agree on the same ids. A control has two faces, a JUCE component and a
 * VEXLEffectParam binding; the binding owns the object and the component pointer merely refers to
 * it.
 */
#include "editor/controls/ParameterCtrlFactory.h"

#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "editor/controls/CabAndTextControls.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/NamModelDropdown.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "editor/controls/Vort3MeterCtrl.h"
#include "editor/controls/Vort3PaintedButton.h"
#include "editor/controls/Vort3ReadoutCtrl.h"
#include "editor/controls/Vort3RotaryKnob.h"
#include "editor/controls/Vort3SliderComponent.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "model/catalogue/EffectManager.h"
#include "model/layout/LayoutNameTables.h"
#include "model/layout/Vort3EditorControl.h"
#include "model/layout/Vort3PageLayout.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/ImageDepot.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/VortaneReadout.h"

namespace
{
// Moves ownership to the binding face of the control. The object is later deleted through
// VEXLEffectParam, so that base needs a virtual destructor.
template <typename Control>
std::unique_ptr<VEXLEffectParam> AsBinding (std::unique_ptr<Control> control)
{
    return std::unique_ptr<VEXLEffectParam> (control.release());
}

// The comparison is exact, case included, so the names must be spelt just as in the type table.
bool IsOneOf (const juce::String& type, std::initializer_list<const char*> names)
{
    for (auto* name : names)
        if (type == name)
            return true;
    return false;
}

/** The block buttons that stand where the page layout puts them. */
juce::Point<int> FixedButtonPosition (const juce::String& type, const Vort3PageLayout& layout)
{
    if (type == "btnIgnoreScene")
        return layout.ignoreSceneButton;
    if (type == "btnKillDry")
        return layout.killDryButton;
    // Both remaining types that GetControlPosition lets through, btnBypass and btnSquareReverse,
    // share this place.
    return layout.bypassButton;
}

/** A layout's knob direction as the controls number it: forward 0, reverse 1, bipolar 2. */
int DirectionCode (int knobDirection)
{
    // Any direction other than reverse and bipolar counts as forward.
    return knobDirection == Vort3EditorControl::knobReverse ? 1 : knobDirection == Vort3EditorControl::knobBipolar ? 2 : 0;
}

// Typing limits for one control type. A null `allowed` stands for all printable ASCII, and
// zeroText starts the box with "0" instead of an empty text.
struct READOUT_RULE
{
    const char* type;
    bool zeroText;
    int maxLength;
    const char* allowed;
};

// The length counts every character, sign and point included: with 4, "-0.5" fits and "-12.5" does
// not.
const READOUT_RULE kReadoutRules[] = {
    { "readoutValueFloat", true, 4, ".-0123456789" },
    { "readoutValueInt", true, 4, "-0123456789" },
    { "readoutMidiBlock", false, 3, "0123456789" },
    // The readouts inside readout controls.
    { "readoutNameLong", false, 31, nullptr },
    { "readoutNameShort", false, 31, nullptr },
    { "readoutLeftLabel", false, 3, "-0123456789" },
};

// Used for bare readouts and for the readout inside a readout control. A type without a row keeps
// the restrictions its style gave it.
void ApplyReadoutRule (const juce::String& type, VortaneReadout& readout)
{
    for (const auto& rule : kReadoutRules)
        if (type == rule.type)
        {
            if (rule.zeroText)
                readout.SetText ("0");
            readout.SetInputRestrictions (rule.maxLength, rule.allowed != nullptr ? juce::String (rule.allowed)
                                                                                   : VortaneReadout::PROPERTIES::PrintableAscii());
            // A page's number box keeps its value when what was typed is no number, as a knob's box
            // does: the keys it refuses would otherwise leave an empty text that reads as 0. (The
            // value boxes of the tool windows say themselves why they refuse a text.)
            if (type == "readoutLeftLabel")
                readout.SetNumericInput (true, true, true, false, 0.0f, 0.0f);
        }
}
} // namespace

ParameterCtrlFactory::ParameterCtrlFactory (Era3ControlManager& manager) : m_manager (manager) {}

// Gathers what the later steps need to know without touching any control. Values that cannot be
// found keep the defaults of CONTROL_BINDING_PLAN.
CONTROL_BINDING_PLAN ParameterCtrlFactory::Plan (uint16_t blockId, const EditorControl& element) const
{
    CONTROL_BINDING_PLAN plan;
    plan.type = LookupIdName (CONTROL_TYPE_NAMES, element.controlType);
    plan.blockId = element.GetBoundEffectId (blockId);
    plan.effectType = GetEffectType (plan.blockId);
    plan.paramId = element.parameterId;
    uint16_t resolved = 0;
    // The element's own id is the fallback; a successful resolve replaces it. This has to come
    // before the modifier id below, which falls back on the result: an element with id 10 that
    // resolves to 12 and names no modifier parameter gets modifier id 12.
    if (m_manager.ResolveParamId (plan.effectType, &element, resolved))
        plan.paramId = resolved;
    plan.modifierParamId = element.hasModifierParameter ? element.modifierParameterId : plan.paramId;

    // Without an effects service or a value list for this parameter, type, range and the
    // modifiable flag stay at their defaults, and the control is still made.
    if (auto* effects = m_manager.GetServices().effects)
        if (auto list = effects->GetValueList (plan.blockId, plan.paramId))
        {
            const auto definition = list->GetDefinition();
            plan.paramType = definition.GetValueKind();
            plan.modifiable = (definition.flags & 1) != 0;
            // The limits are stored unscaled, so both are multiplied: limits 0 and 1 with
            // multiplier 100 give the control a range of 0 to 100.
            plan.low = definition.lowLimit * definition.multiplier;
            plan.high = definition.highLimit * definition.multiplier;
        }

    if (IsMixParam (plan.blockId, plan.paramId))
    {
        // -1 means the block has no link parameter. The mixLink flag records that test, and
        // MakeKnob and Bind check it before they narrow the id to 16 bits, where -1 would turn
        // into 65535.
        plan.mixLinkParamId = GetMixLinkParamId (plan.blockId);
        plan.mixLink = plan.mixLinkParamId != -1;
    }
    return plan;
}

// The grid place is the answer unless four things hold: the element's position is not marked
// exact, the type is one of the four block buttons, the page is a Vort3PageLayout, and that page
// gives the button a place other than (0, 0).
juce::Point<int> ParameterCtrlFactory::GetControlPosition (const juce::String& type, const EditorControl& element,
                                                           const PageLayout* layout, bool mixer)
{
    const auto gridPosition = element.GetPosition (layout, mixer);
    if (element.positionExact || ! IsOneOf (type, { "btnBypass", "btnSquareReverse", "btnIgnoreScene", "btnKillDry" }))
        return gridPosition;
    // The cast also gives null for a null layout, so a control made without a page ends up at its
    // grid position.
    const auto* page = dynamic_cast<const Vort3PageLayout*> (layout);
    if (page == nullptr)
        return gridPosition;
    // A layout that gives no place for the button holds (0, 0): the button would cover
    // the page's first control there, so it keeps its grid place instead.
    const auto fixed = FixedButtonPosition (type, *page);
    return fixed.isOrigin() ? gridPosition : fixed;
}

// Gives null when the element, a needed service, the type or its style is missing, so callers must
// test the result. The returned binding owns the control; the caller still has to add its
// component to a parent.
std::unique_ptr<VEXLEffectParam> ParameterCtrlFactory::Create (uint16_t blockId, const EditorControl* element,
                                                               const PageLayout* layout, bool mixer, EditorPicker* picker)
{
    const auto& services = m_manager.GetServices();
    // Bind and ConfigureKnob read the settings without a test of their own and rely on this one.
    if (element == nullptr || services.effects == nullptr || services.settings == nullptr)
        return nullptr;

    const auto plan = Plan (blockId, *element);
    auto made = Make (plan, *element);
    // A maker that fails returns an empty MADE. Both pointers are used as references below, so
    // neither may be null from here on.
    if (made.binding == nullptr || made.component == nullptr)
        return nullptr;

    Place (*made.component, plan, *element, layout, mixer);
    // Items are loaded before Bind has given the control its ids, which is why FillDropDown takes
    // them from the plan and not from the control.
    if (auto* dropDown = dynamic_cast<Vort3DropDownCtrl*> (made.binding.get()))
        FillDropDown (*dropDown, plan, *element, picker);
    Bind (*made.binding, *made.component, plan, *element);
    BindDisplay (*made.binding, plan, *element);
    // The binding is a member of a local, which C++ does not move on return by itself; without
    // std::move this would try to copy a unique_ptr.
    return std::move (made.binding);
}

// Chooses the maker by type name in three stages: the kill-dry button, then the cab and text
// controls, then the style table. The first that matches wins, so a type taken by an earlier stage
// never reaches the switch.
ParameterCtrlFactory::MADE ParameterCtrlFactory::Make (const CONTROL_BINDING_PLAN& plan,
                                                       const EditorControl& element) const
{
    // Only the style is borrowed. The plan keeps the type "btnKillDry", so Place still puts the
    // button at the layout's killDryButton position.
    if (plan.type == "btnKillDry")
        return MakeBlockButton ("btnBypass"); // a bypass button of its own parameter
    if (auto created = CreateCabOrTextControl (m_manager, plan.type, element); created.binding != nullptr)
        return { std::move (created.binding), created.component };
    // Left unset on purpose: it has a value only after FindControlStyleKind returns true, so the
    // switch must stay behind this test.
    CONTROL_STYLE_KIND kind;
    if (! FindControlStyleKind (plan.type, kind))
        return {};
    switch (kind)
    {
        case CONTROL_STYLE_KIND::label: return MakeLabel (plan, element);
        case CONTROL_STYLE_KIND::paintedButton: return MakePaintedButton (plan.type);
        case CONTROL_STYLE_KIND::blockButton: return MakeBlockButton (plan.type);
        case CONTROL_STYLE_KIND::toggle: return MakeToggle (plan.type);
        case CONTROL_STYLE_KIND::readoutCtrl: return MakeReadoutCtrl (plan.type);
        case CONTROL_STYLE_KIND::rotaryKnob: return MakeKnob (plan, element);
        case CONTROL_STYLE_KIND::slider: return MakeSlider (plan.type, element);
        case CONTROL_STYLE_KIND::sliderBar: return MakeSliderBar (plan.type, element);
        case CONTROL_STYLE_KIND::readout: return MakeReadout (plan.type);
        case CONTROL_STYLE_KIND::dropDown: return MakeDropDown (plan.type);
        case CONTROL_STYLE_KIND::graph: return MakeGraph (plan.type);
        case CONTROL_STYLE_KIND::meter: return MakeMeter (plan.type, element);
        default: return {};
    }
}

// The type name decides both where the label comes from and which extras it gets. An unknown style
// or a failed creation gives an empty result.
ParameterCtrlFactory::MADE ParameterCtrlFactory::MakeLabel (const CONTROL_BINDING_PLAN& plan,
                                                            const EditorControl& element) const
{
    const auto& type = plan.type;
    std::unique_ptr<VEXLLabelComponent> label;
    if (type == "labelMenuArrow")
        label = m_manager.CreateMenuArrowLabel (nullptr);
    else if (type == "labelCabName")
        return {}; // the cab name label is a control of its own
    else if (const auto* style = m_manager.GetStyles().Find<VEXLLabelComponent::PROPERTIES> (type))
        label = VEXLLabelComponent::CreateFromProperties (*style);
    if (label == nullptr)
        return {};

    // The text has to be in place before FitWidthToText measures it. A sectionLabel gets its text
    // here but is not fitted, because Place sets its width from the layout.
    if (IsOneOf (type, { "sectionLabel", "labelBold", "labelModifier", "labelExpertHeader" }))
        label->setText (element.name, juce::dontSendNotification);
    if (IsOneOf (type, { "labelBold", "labelModifier", "labelExpertHeader" }))
        label->FitWidthToText();
    if (IsOneOf (type, { "labelModifier", "labelExpertHeader" }))
        label->EnableChangeNotification (true, false);
    // The control is still created, placed and bound; it just starts out hidden.
    if (type == "emptyControl")
        label->setVisible (false);

    // The component pointer is taken before the move, since the unique_ptr is null afterwards. The
    // other makers follow the same order.
    MADE made;
    made.component = label.get();
    made.binding = AsBinding (std::move (label));
    return made;
}

ParameterCtrlFactory::MADE ParameterCtrlFactory::MakePaintedButton (const juce::String& type) const
{
    const auto* style = m_manager.GetStyles().Find<VEXLPaintedButton::PROPERTIES> (type);
    auto button = style != nullptr ? VEXLPaintedButton::CreateFromProperties (*style) : nullptr;
    if (button == nullptr)
        return {};
    button->setWantsKeyboardFocus (true);
    MADE made;
    made.component = button.get();
    made.binding = AsBinding (std::move (button));
    return made;
}

// Takes a style name rather than the plan, so that a button can wear the style of another type, as
// "btnKillDry" does with "btnBypass".
ParameterCtrlFactory::MADE ParameterCtrlFactory::MakeBlockButton (const juce::String& style) const
{
    const auto* record = m_manager.GetStyles().Find<Vort3PaintedButton::PROPERTIES> (style);
    auto button = record != nullptr ? Vort3PaintedButton::CreateFromProperties (*record, true) : nullptr;
    if (button == nullptr)
        return {};
    MADE made;
    made.component = button.get();
    made.binding = AsBinding (std::move (button));
    return made;
}

// If creation gives null, both pointers of the result are null and Create gives up on the control.
ParameterCtrlFactory::MADE ParameterCtrlFactory::MakeToggle (const juce::String& type) const
{
    const auto* style = m_manager.GetStyles().Find<Vort3ToggleCtrl::PROPERTIES> (type);
    if (style == nullptr)
        return {};
    auto toggle = Vort3ToggleCtrl::CreateFromProperties (*style);
    MADE made;
    made.component = toggle.get();
    made.binding = AsBinding (std::move (toggle));
    return made;
}

ParameterCtrlFactory::MADE ParameterCtrlFactory::MakeKnob (const CONTROL_BINDING_PLAN& plan,
                                                           const EditorControl& element) const
{
    const auto* style = m_manager.GetStyles().Find<Vort3RotaryKnob::PROPERTIES> (plan.type);
    if (style == nullptr)
        return {};
    // Only the full-size knobs have room for the Global Mix button.
    const bool globalMix = plan.mixLink && IsOneOf (plan.type, { "knob", "knobCompact" });
    // The link id is passed only along with the button; a knob without one gets 0. A smaller knob
    // on a linked mix parameter is therefore built as an ordinary knob.
    auto knob = Vort3RotaryKnob::CreateFromProperties (*style, element.name, true, globalMix,
                                                       globalMix ? (uint16_t) plan.mixLinkParamId : (uint16_t) 0);
    if (knob == nullptr)
        return {};
    MADE made;
    made.component = knob.get();
    made.binding = AsBinding (std::move (knob));
    return made;
}

ParameterCtrlFactory::MADE ParameterCtrlFactory::MakeSlider (const juce::String& type, const EditorControl& element) const
{
    const auto* style = m_manager.GetStyles().Find<Vort3SliderComponent::PROPERTIES> (type);
    auto slider = style != nullptr ? Vort3SliderComponent::CreateFromProperties (*style, element.name, true) : nullptr;
    if (slider == nullptr)
        return {};
    MADE made;
    made.component = slider.get();
    made.binding = AsBinding (std::move (slider));
    return made;
}

// The bar's orientation is missing here because it depends on the layout's knob direction; Bind
// sets it later.
ParameterCtrlFactory::MADE ParameterCtrlFactory::MakeSliderBar (const juce::String& type,
                                                                const EditorControl& element) const
{
    const auto* style = m_manager.GetStyles().Find<VEXLSliderBar::PROPERTIES> (type);
    auto bar = style != nullptr ? VEXLSliderBar::CreateFromProperties (*style) : nullptr;
    if (bar == nullptr)
        return {};
    bar->SetName (element.name);
    bar->SetDisableRule (1, 40);
    bar->SetSliderStyle (0);
    MADE made;
    made.component = bar.get();
    made.binding = AsBinding (std::move (bar));
    return made;
}

// Called from Bind for rotary knobs. Everything here is skipped for an element that is not a
// Vort3EditorControl, so such a knob keeps what its style gave it.
void ParameterCtrlFactory::ConfigureKnob (Vort3RotaryKnob& knob, const CONTROL_BINDING_PLAN& plan,
                                          const EditorControl& element) const
{
    const auto* settings = m_manager.GetServices().settings;
    const auto* v = dynamic_cast<const Vort3EditorControl*> (&element);
    if (v == nullptr)
        return;
    if (v->hasLabelColour)
        knob.SetLabelColour (juce::Colour (v->labelColour));
    knob.SetSweepAngle (300.0f);
    // Tracking values other than 1 and 2 leave the knob's drag mode as it was created.
    if (settings->m_knobTracking == 1)
        knob.SetDragMode (0);
    else if (settings->m_knobTracking == 2)
        knob.SetDragMode (1);
    const auto* era3 = dynamic_cast<const Era3GlobalConfiguration*> (settings);
    // Settings of another kind carry no contrast, so level 3 stands in. BindDisplay uses the same
    // fallback for meters; change both together, or knobs and meters will differ.
    knob.SetContrast (KnobContrastFactor (era3 != nullptr ? era3->m_knobContrast : 3));
    knob.SetDisableRule (1, 40);
    knob.SetArcDirection (DirectionCode (v->knobDirection));
    // These calls must follow the one above, because the last direction set wins. A tempo list
    // parameter laid out as forward first gets 0 and then 1, reverse; a tempo parameter ends at 2,
    // bipolar, whatever the layout says.
    if (IsTempoParam (plan.blockId, plan.paramId))
        knob.SetArcDirection (2);
    else if (IsTempoListParam (plan.blockId, plan.paramId))
        knob.SetArcDirection (1);
}

ParameterCtrlFactory::MADE ParameterCtrlFactory::MakeReadoutCtrl (const juce::String& type) const
{
    const auto* style = m_manager.GetStyles().Find<Vort3ReadoutCtrl::PROPERTIES> (type);
    if (style == nullptr)
        return {};
    auto control = Vort3ReadoutCtrl::CreateFromProperties (*style);
    // A readout control may come without an inner readout; it then has no typing rules to receive.
    if (auto* readout = control->GetReadout())
        ApplyReadoutRule (type, *readout);
    MADE made;
    made.component = control.get();
    made.binding = AsBinding (std::move (control));
    return made;
}

ParameterCtrlFactory::MADE ParameterCtrlFactory::MakeReadout (const juce::String& type) const
{
    const auto* style = m_manager.GetStyles().Find<VortaneReadout::PROPERTIES> (type);
    if (style == nullptr)
        return {};
    auto readout = VortaneReadout::CreateFromProperties (*style);
    ApplyReadoutRule (type, *readout);
    MADE made;
    made.component = readout.get();
    made.binding = AsBinding (std::move (readout));
    return made;
}

// Moves the control to its place and, for two label types, sets a size from the layout. Other
// controls keep the size from their skin style.
void ParameterCtrlFactory::Place (juce::Component& component, const CONTROL_BINDING_PLAN& plan,
                                  const EditorControl& element, const PageLayout* layout, bool mixer) const
{
    const auto position = GetControlPosition (plan.type, element, layout, mixer);
    component.setTopLeftPosition (position);

    const auto* v = dynamic_cast<const Vort3EditorControl*> (&element);
    if (v == nullptr)
        return;
    if (plan.type == "sectionLabel")
    {
        // Without a page there is no column pitch: the pixel count is the only width left.
        const bool byColumns = v->sectionLabelColCount > 0 && layout != nullptr;
        // With 3 columns and a spacing of 80 the label is 240 pixels wide. The height stays as the
        // style made it.
        const int width = byColumns ? v->sectionLabelColCount * layout->parametersSpacingX : v->sectionLabelPixelCount;
        component.setSize (width, component.getHeight());
    }
    else if (plan.type == "labelSeperator")
        component.setBounds (position.x, position.y, component.getWidth(), v->separatorHeight);
}

// Hands the plan and the element's settings to the finished control. Most of it goes through the
// common VEXLEffectParam interface; the casts pick out the few kinds that need more. Must run
// after Make, since it overrides some of what the makers set.
void ParameterCtrlFactory::Bind (VEXLEffectParam& binding, juce::Component& component, const CONTROL_BINDING_PLAN& plan,
                                 const EditorControl& element) const
{
    binding.SetEffectId (plan.blockId);
    binding.SetParamId (plan.paramId);
    binding.SetParamType (plan.paramType);
    binding.SetValueRange (false, plan.low, plan.high);
    binding.SetDynamicParamInfo (element.dynamicParamInfo);
    // A bare readout shows its binding's name as its value text: the element's name
    // would stand there as if it were the value, so it only names the readout.
    if (dynamic_cast<VortaneReadout*> (&binding) != nullptr)
        binding.SetAccessibleName (element.name);
    else
        binding.SetName (element.name);
    // The device name is the one text typed into a box of the number boxes' kind.
    constexpr int kDeviceNameFirst = 1334, kDeviceNameLast = 1365;
    // Make may have switched this box to numeric input through its readout rule, so it is switched
    // back here for the ids 1334 to 1365, both included, when the block is of the same type as
    // block 1.
    if (auto* box = dynamic_cast<Vort3ReadoutCtrl*> (&component);
        box != nullptr && box->GetReadout() != nullptr && plan.effectType == GetEffectType (1)
        && plan.paramId >= kDeviceNameFirst && plan.paramId <= kDeviceNameLast)
        box->GetReadout()->SetNumericInput (false, true, true, false, 0.0f, 0.0f);
    binding.SetModifiable (plan.modifiable);
    binding.SetModifierParamId (plan.modifierParamId);
    binding.SetStandaloneFlag (false);

    if (element.hasControllingParameter)
        binding.SetControllingParam (element.controllingParameterId);
    // The binding wants 16-bit values in a JUCE array, so the element's list is copied over one by
    // one. An element without controlling values passes an empty array.
    juce::Array<int16_t> values;
    for (auto value : element.controllingValues)
        values.add (value);
    binding.SetControllingValues (values);
    binding.SetControllingStrValues (element.controllingStrValues);

    // The companion is the second parameter of the same control, such as the Global Mix button of
    // a knob. It shares the block but has its own parameter id. Controls without a companion
    // return null and are left alone.
    if (plan.mixLink)
        if (auto* companion = binding.GetCompanionParam())
        {
            companion->SetEffectId (plan.blockId);
            companion->SetParamId ((uint16_t) plan.mixLinkParamId);
        }

    if (const auto* v = dynamic_cast<const Vort3EditorControl*> (&element))
    {
        // -1 means the layout names no message, so the binding keeps its present id.
        if (v->message != -1)
            binding.SetMessageId (v->message);
        binding.SetDisabledText (v->disabledText);
        if (v->hasSecondaryParameter)
            binding.SetSecondaryParamId (v->secondaryParameterId);
        if (v->dynamicParamId)
            binding.SetDynamicParamId (v->dynamicParameterId);
    }
    if (auto* knob = dynamic_cast<Vort3RotaryKnob*> (&binding))
        ConfigureKnob (*knob, plan, element);
    if (auto* bar = dynamic_cast<VEXLSliderBar*> (&binding))
        if (const auto* v = dynamic_cast<const Vort3EditorControl*> (&element))
            bar->SetOrientation (DirectionCode (v->knobDirection));

    // The ids are narrowed to 16 bits signed, the form AddLockValue takes.
    for (auto id : element.lockParameters)
        binding.AddLockValue ((int16_t) id);

    // 1 sets the normal wheel direction, 2 the reversed one, and 3 switches the wheel off. Any
    // other setting leaves the control's default.
    switch (m_manager.GetServices().settings->m_mouseScrolling)
    {
        case 1: binding.SetMouseWheelReversed (false); break;
        case 2: binding.SetMouseWheelReversed (true); break;
        case 3: binding.SetMouseWheelEnabled (false); break;
        default: break;
    }

    // The cab number readout gets step mode 1 whatever its parameter type. For other controls the
    // type decides: type 10 gives mode 1, a type outside the four listed gives mode 2.
    const bool stepsByOne = plan.type == "readoutCabNumber" || plan.paramType == 1 || plan.paramType == 10
                         || plan.paramType == 11 || plan.paramType == 12;
    binding.SetStepMode (stepsByOne ? 1 : 2);
    // The JUCE component name is separate from the binding's name, so even a bare readout, whose
    // binding name was left unset above, carries the element's name here.
    component.setName (element.name);
}

// Both kinds of drop-down are built from the same DROPDOWN_STYLE record. The choice of class made
// here is what FillDropDown later detects by its cast.
ParameterCtrlFactory::MADE ParameterCtrlFactory::MakeDropDown (const juce::String& type) const
{
    const auto* style = m_manager.GetStyles().Find<DROPDOWN_STYLE> (type);
    if (style == nullptr)
        return {};
    std::unique_ptr<Vort3DropDownCtrl> dropDown;
    if (type == "dropdownNamType")
        dropDown = NamModelDropdown::CreateFromProperties (*style);
    else
        dropDown = Vort3DropDownCtrl::CreateFromProperties (*style);
    MADE made;
    made.component = dropDown.get();
    made.binding = AsBinding (std::move (dropDown));
    return made;
}

// Sets the drop-down's name, the extras of the NAM list and then the items. The picker is passed
// on as it came from Create's caller, even when null.
void ParameterCtrlFactory::FillDropDown (Vort3DropDownCtrl& dropDown, const CONTROL_BINDING_PLAN& plan,
                                         const EditorControl& element, EditorPicker* picker) const
{
    dropDown.SetName (element.name);
    if (auto* nam = dynamic_cast<NamModelDropdown*> (&dropDown))
    {
        const auto& services = m_manager.GetServices();
        // The service is a callable that may be unset, so it is tested before the call.
        if (services.deviceModel)
            nam->SetDeviceModel (services.deviceModel());
        nam->SetMetadataProvider (services.namSlot);
        if (services.images != nullptr)
            nam->SetTypeIcons (services.images->GetNamPicker());
        // These options suit the NAM list and are set before the items go in.
        dropDown.m_captionPrefix = true;
        dropDown.m_showManageButton = true;
        dropDown.m_showColumnDividers = true;
        dropDown.m_autoColumnLayout = true;
        dropDown.m_showJumpButtons = false;
    }
    juce::StringArray captions, texts;
    juce::Array<int> ids, extras;
    // The four lists are filled together and passed on together. When there are no items to give,
    // SetItems is not called and the drop-down stays as it was created.
    if (m_manager.GetDropDownItems (plan.blockId, plan.paramId, captions, texts, ids, extras))
        dropDown.SetItems (picker, captions, texts, ids, extras, 0);
}

// Builds the graph from its style alone. Which lines it shows comes from the layout element and is
// set in BindDisplay.
ParameterCtrlFactory::MADE ParameterCtrlFactory::MakeGraph (const juce::String& type) const
{
    const auto* style = m_manager.GetStyles().Find<Vort3GraphCtrl::PROPERTIES> (type);
    if (style == nullptr)
        return {};
    auto graph = Vort3GraphCtrl::CreateFromProperties (*style);
    // Every line of these graphs follows one source value.
    if (IsOneOf (type, { "graph_filter", "graph_megatap" }))
        graph->SetSharedLineSource (true);
    MADE made;
    made.component = graph.get();
    made.binding = AsBinding (std::move (graph));
    return made;
}

ParameterCtrlFactory::MADE ParameterCtrlFactory::MakeMeter (const juce::String& type, const EditorControl& element) const
{
    const auto* style = m_manager.GetStyles().Find<Vort3MeterCtrl::PROPERTIES> (type);
    if (style == nullptr)
        return {};
    auto meter = Vort3MeterCtrl::CreateFromProperties (*style);
    // This meter type takes no keyboard focus and keeps the range and marker of its style, even
    // when the layout gives others. The other types take both from a Vort3EditorControl.
    if (type == "meterRelHorzNoReadout")
        meter->setWantsKeyboardFocus (false);
    else if (const auto* v = dynamic_cast<const Vort3EditorControl*> (&element))
    {
        meter->SetDbRange (v->minDb, v->maxDb);
        meter->SetMarkerStyle (v->useMarker, v->markerColour);
    }
    MADE made;
    made.component = meter.get();
    made.binding = AsBinding (std::move (meter));
    return made;
}

// The last step of Create: display settings for meters, graphs and some drop-downs. A control of
// another kind passes through unchanged.
void ParameterCtrlFactory::BindDisplay (VEXLEffectParam& binding, const CONTROL_BINDING_PLAN& plan,
                                        const EditorControl& element) const
{
    const auto* v = dynamic_cast<const Vort3EditorControl*> (&element);
    if (auto* meter = dynamic_cast<Vort3MeterCtrl*> (&binding); meter != nullptr && v != nullptr)
    {
        const auto* era3 = dynamic_cast<const Era3GlobalConfiguration*> (m_manager.GetServices().settings);
        meter->SetContrast (false, KnobContrastFactor (era3 != nullptr ? era3->m_knobContrast : 3));
    }
    if (auto* graph = dynamic_cast<Vort3GraphCtrl*> (&binding); graph != nullptr && v != nullptr)
    {
        graph->EnableLines (v->graphIndexes);
        graph->SetOscilloscope (v->graphOScope);
        // The X parameter alone decides whether there is a cursor. Each enabled line gets the same
        // pair, so with graph indexes 0 and 2 both lines carry a cursor driven by the same two
        // parameters.
        if (v->graphMarkerX != Vort3GraphCtrl::kNoParam)
            for (auto line : v->graphIndexes)
                graph->SetCursorParams (line, v->graphMarkerX, v->graphMarkerY);
    }
    // The Spherova type lists show their item's caption before the text.
    if (auto* dropDown = dynamic_cast<Vort3DropDownCtrl*> (&binding))
        if (plan.effectType == 11 && plan.paramId >= 85 && plan.paramId <= 88)
            dropDown->m_captionPrefix = true;
}
