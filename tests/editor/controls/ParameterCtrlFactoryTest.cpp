/*
 * Checks the step from a layout element to a finished control: which class its type gives, where
 * it is placed, which parameter it is bound to, and what it takes from skin, definition and
 * settings. The tests mostly go through CreateParameterCtrl, but position, parameter id and plan
 * are also asked for directly. The usual path is a table row, a fresh element from
 * ControlManagerRig::Element, the row's fields, then creation and checks. Settings and styles have
 * to be in place before a control is created.
 */
#include "editor/controls/ParameterCtrlFactory.h"

#include "device/family/BlockIds.h"
#include "editor/controls/ControlManagerRig.h"
#include "editor/controls/NamMetadataText.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "editor/controls/Vort3MeterCtrl.h"
#include "editor/controls/Vort3ReadoutCtrl.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "model/layout/Vort3PageLayout.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

namespace
{
// The sizes return as expected bounds in the placement test: 26 by 26 for btnSquare, height 16 for
// sectionLabel, 300 by 2 for labelSeperator. Three label styles have a height and no width, which
// the label test relies on. Drop-downs, meters and graphs have no entry in this text.
const char* kStyles =
    "<Widget name=\"labelSliderTicks\" bounds=\"0,0,30,100\"/>"
    "<Widget name=\"sectionLabel\" bounds=\"0,0,80,16\" fontSize=\"12\"/>"
    "<Widget name=\"labelBold\" height=\"16\" fontSize=\"12\"/>"
    "<Widget name=\"labelModifier\" height=\"16\" fontSize=\"12\"/>"
    "<Widget name=\"labelExpertHeader\" height=\"16\" fontSize=\"12\"/>"
    "<Widget name=\"labelSeperator\" bounds=\"0,0,300,2\"/>"
    "<Widget name=\"emptyControl\" bounds=\"0,0,1,1\"/>"
    "<Widget name=\"labelMenuArrow\" bounds=\"0,0,12,12\"/>"
    "<Widget name=\"labelCabName\" bounds=\"0,0,120,20\"/>"
    "<Widget name=\"btnRectangle\" width=\"96\" height=\"26\"/>"
    "<Widget name=\"btnRectangleLong\" width=\"180\" height=\"26\"/>"
    "<Widget name=\"btnSquare\" width=\"26\" height=\"26\"/>"
    "<Widget name=\"readoutValueFloat\" bounds=\"0,0,40,18\"/>"
    "<Widget name=\"readoutValueInt\" bounds=\"0,0,40,18\"/>"
    "<Widget name=\"readoutMidiBlock\" bounds=\"0,0,40,18\"/>"
    "<Widget name=\"textNamMetadata\" bounds=\"0,0,600,300\"/>"
    "<Widget name=\"textNamNote\" bounds=\"0,0,340,40\" noteOnly=\"true\"/>";

enum class MADE { none, label, button, readout, toggle, readoutCtrl, dropDown, meter, graph, namMetadata };

// Names the class of a control by trying one cast after another, and the first that fits decides.
// A class derived from another one in the list would have to be tried before its base. A control
// of an unlisted class gives `none`, the same as no control, so give a new class its own value
// here before testing for it.
MADE KindOf (VEXLEffectParam* control)
{
    if (control == nullptr)
        return MADE::none;
    if (dynamic_cast<VEXLLabelComponent*> (control) != nullptr)
        return MADE::label;
    if (dynamic_cast<VEXLPaintedButton*> (control) != nullptr)
        return MADE::button;
    if (dynamic_cast<VortaneReadout*> (control) != nullptr)
        return MADE::readout;
    if (dynamic_cast<Vort3ToggleCtrl*> (control) != nullptr)
        return MADE::toggle;
    if (dynamic_cast<Vort3ReadoutCtrl*> (control) != nullptr)
        return MADE::readoutCtrl;
    if (dynamic_cast<Vort3DropDownCtrl*> (control) != nullptr)
        return MADE::dropDown;
    if (dynamic_cast<Vort3MeterCtrl*> (control) != nullptr)
        return MADE::meter;
    if (dynamic_cast<Vort3GraphCtrl*> (control) != nullptr)
        return MADE::graph;
    if (dynamic_cast<NamMetadataText*> (control) != nullptr)
        return MADE::namMetadata;
    return MADE::none;
}

// Narrows the id to the 16 bits that CreateParameterCtrl takes for a block.
uint16_t FirstBlockOf (int effectType) { return (uint16_t) GetEffectIdOfType (effectType); }
} // namespace

TEST (ParameterCtrlFactory, MakesTheControlOfEachTypeOrNothing)
{
    ControlManagerRig rig (kStyles);
    struct Case { const char* type; MADE made; };
    const Case cases[] = {
        { "labelSliderTicks", MADE::label }, { "sectionLabel", MADE::label }, { "labelBold", MADE::label },
        { "labelModifier", MADE::label }, { "labelExpertHeader", MADE::label }, { "labelSeperator", MADE::label },
        { "emptyControl", MADE::label }, { "labelMenuArrow", MADE::label }, { "labelCabName", MADE::label },
        { "btnRectangle", MADE::button }, { "btnRectangleLong", MADE::button }, { "btnSquare", MADE::button },
        { "readoutValueFloat", MADE::readout }, { "readoutValueInt", MADE::readout }, { "readoutMidiBlock", MADE::readout },
        // Nothing for the spacer, and nothing yet for kinds whose controls are built elsewhere.
        { "spacer", MADE::none }, { "knob", MADE::none }, { "toggle", MADE::toggle },
        { "dropdown1", MADE::dropDown }, { "dropdownNamType", MADE::dropDown }, { "meterVuVert", MADE::meter },
        { "meterRelHorzNoReadout", MADE::meter }, { "graph3", MADE::graph }, { "graph_cabZoom_mm", MADE::graph },
        { "readoutCtrl", MADE::readoutCtrl }, { "btnBypass", MADE::none }, { "spherovaControl", MADE::none },
        { "textNamMetadata", MADE::namMetadata }, { "textNamNote", MADE::namMetadata },
    };
    for (const auto& c : cases)
    {
        // No name is passed, so the element carries the default "Gain" that is checked below.
        auto element = ControlManagerRig::Element (c.type);
        auto control = rig.manager->CreateParameterCtrl (1, element.get(), nullptr, false, nullptr);
        EXPECT_EQ (KindOf (control.get()), c.made) << c.type;
        // The types that make nothing have no component to ask for a name.
        if (control != nullptr)
        {
            EXPECT_EQ (GetControlComponent (control.get())->getName(), "Gain") << c.type;
        }
    }
    EXPECT_EQ (rig.manager->CreateParameterCtrl (1, nullptr, nullptr, false, nullptr), nullptr);
    auto unknown = ControlManagerRig::Element ("knob");
    // Control type 0 stands for a type that is not known.
    unknown->controlType = 0;
    EXPECT_EQ (rig.manager->CreateParameterCtrl (1, unknown.get(), nullptr, false, nullptr), nullptr);
}

TEST (ParameterCtrlFactory, AStyleTheSkinLacksOrMissingServicesGiveNothing)
{
    // This skin has one button style, so the type below is known to the factory but has no style
    // to be painted with.
    ControlManagerRig rig ("<Widget name=\"btnRectangle\" width=\"96\" height=\"26\"/>");
    auto square = ControlManagerRig::Element ("btnSquare");
    EXPECT_EQ (rig.manager->CreateParameterCtrl (1, square.get(), nullptr, false, nullptr), nullptr)
        << "an unread painted-button style is refused";

    Vort3ControlManager bare ({});
    // The bare manager gets the same styles as the rig's, which leaves the missing services as the
    // one difference between the two.
    bare.LoadControlStyles (&rig.skin.store);
    auto button = ControlManagerRig::Element ("btnRectangle");
    EXPECT_EQ (bare.CreateParameterCtrl (1, button.get(), nullptr, false, nullptr), nullptr);
    // The counterpart to the line above: the same element works once the services are there, so
    // the refusal was not due to the element or its style.
    EXPECT_NE (rig.manager->CreateParameterCtrl (1, button.get(), nullptr, false, nullptr), nullptr);
}

TEST (ParameterCtrlFactory, PlacesControlsOnTheirPage)
{
    ControlManagerRig rig (kStyles);
    const auto page = Vort3PageLayout::CreateSkinLayout (2); // grid 305, 50 by 85, 180; mixer 1179, 50
    struct Case
    {
        const char* what;
        const char* type;
        int row, col;
        // `exact` and `offsets` switch the element's own flags, `withPage` decides whether a page
        // is passed at all, and `mixer` selects the mixer's grid origin.
        bool exact, offsets, withPage, mixer;
        int sectionColumns, sectionPixels, separatorHeight;
        juce::Rectangle<int> bounds;
    };
    // Grid place is origin plus column and row times the pitch: row 1, column 2 gives 305 + 2 * 85
    // = 475 and 50 + 180 = 230. The mixer keeps the pitch but starts at 1179, so column 1 is 1264.
    // Offsets are added to the grid, 305 + 5 and 50 - 7, or to (0, 0) without a page, and an exact
    // position overrides both. A section of 3 columns is 3 * 85 = 255 wide, and a separator height
    // of 4 replaces the style's 2.
    const Case cases[] = {
        { "grid", "btnSquare", 1, 2, false, false, true, false, 0, 0, 0, { 475, 230, 26, 26 } },
        { "mixer grid", "btnSquare", 0, 1, false, false, true, true, 0, 0, 0, { 1264, 50, 26, 26 } },
        { "grid with offsets", "btnSquare", 0, 0, false, true, true, false, 0, 0, 0, { 310, 43, 26, 26 } },
        { "exact over offsets", "btnSquare", 3, 3, true, true, true, false, 0, 0, 0, { 10, 20, 26, 26 } },
        { "offsets without a page", "btnSquare", 2, 2, false, true, false, false, 0, 0, 0, { 5, -7, 26, 26 } },
        { "section of 3 columns", "sectionLabel", 0, 0, false, false, true, false, 3, 0, 0, { 305, 50, 255, 16 } },
        { "section by pixels", "sectionLabel", 0, 0, false, false, true, false, 0, 90, 0, { 305, 50, 90, 16 } },
        // Issue 30: columns without a page have no pitch, so the pixel count is taken.
        { "section columns without a page", "sectionLabel", 0, 0, false, false, false, false, 3, 120, 0, { 0, 0, 120, 16 } },
        { "separator height", "labelSeperator", 0, 1, false, false, true, false, 0, 0, 4, { 390, 50, 300, 4 } },
    };
    for (const auto& c : cases)
    {
        auto element = ControlManagerRig::Element (c.type);
        element->row = c.row;
        element->col = c.col;
        // The coordinates are filled in for every row, while the flags say whether they count. A
        // factory that ignored a flag would move the plain grid rows.
        element->positionExact = c.exact;
        element->exactX = 10;
        element->exactY = 20;
        element->hasOffsetX = element->hasOffsetY = c.offsets;
        element->offsetX = 5;
        element->offsetY = -7;
        element->sectionLabelColCount = c.sectionColumns;
        element->sectionLabelPixelCount = c.sectionPixels;
        element->separatorHeight = c.separatorHeight;
        auto control = rig.manager->CreateParameterCtrl (1, element.get(), c.withPage ? page.get() : nullptr, c.mixer,
                                                         nullptr);
        ASSERT_NE (control, nullptr) << c.what;
        EXPECT_EQ (GetControlComponent (control.get())->getBounds(), c.bounds) << c.what;
    }
}

TEST (ParameterCtrlFactory, BlockButtonsStandAtThePagesFixedPlaceWhenItGivesOne)
{
    const auto page2 = Vort3PageLayout::CreateSkinLayout (2); // bypass 1188, 360; ignore scene 1188, 325; no kill dry
    const auto page6 = Vort3PageLayout::CreateSkinLayout (6); // kill dry 1020, 360
    // Has no fixed places for buttons. With its y origin left alone, column 1 comes to 100 + 85 =
    // 185 and 0.
    PageLayout plain;
    plain.parametersX = 100;
    plain.parametersSpacingX = 85;
    // Here `page` also says which fixed places exist, since page 2 and page 6 offer different
    // ones.
    struct Case
    {
        const char* type;
        const PageLayout* page;
        bool exact;
        juce::Point<int> position;
    };
    // An exact position wins over the page's fixed place, and the fixed place wins over the grid.
    // btnSquareReverse shares the bypass button's place. btnSquare has no fixed place, so it stays
    // on the grid at 305 + 85 = 390.
    const Case cases[] = {
        { "btnBypass", page2.get(), false, { 1188, 360 } },
        { "btnSquareReverse", page2.get(), false, { 1188, 360 } },
        { "btnIgnoreScene", page2.get(), false, { 1188, 325 } },
        { "btnKillDry", page6.get(), false, { 1020, 360 } },
        // Issue 30: a page without a place for the button keeps it at its grid place, not at (0, 0).
        { "btnKillDry", page2.get(), false, { 305 + 85, 50 } },
        { "btnBypass", page2.get(), true, { 10, 20 } },
        { "btnBypass", &plain, false, { 185, 0 } },
        { "btnSquare", page2.get(), false, { 305 + 85, 50 } },
    };
    for (const auto& c : cases)
    {
        auto element = ControlManagerRig::Element (c.type);
        element->col = 1;
        element->positionExact = c.exact;
        element->exactX = 10;
        element->exactY = 20;
        // Asked of the class directly, so this test needs no manager, skin or control.
        EXPECT_EQ (ParameterCtrlFactory::GetControlPosition (c.type, *element, c.page, false), c.position) << c.type;
    }
}

TEST (ParameterCtrlFactory, ResolvesTheBoundParameter)
{
    ControlManagerRig rig (kStyles);
    // Moves the MIDI rows by two scenes. The other rows must come out as if it were not set.
    rig.scene = 2;
    const auto midiBlock = FirstBlockOf (53);
    struct Case
    {
        const char* what;
        uint16_t block;
        const char* name;
        uint16_t paramId, offset;
        uint16_t bound;
    };
    // In the MIDI block the element's name is its row, and the parameter is column start + 8 per
    // scene + row - 1. Row 3 of the column at 64 in scene 2 gives 64 + 16 + 2 = 82, and row 1 of
    // the column at 0 gives 16. An id that starts no column, such as 65, is kept. Elsewhere the
    // element's offset is added: 10 + 2 = 12.
    const Case cases[] = {
        { "MIDI block row 3, number column, scene 2", midiBlock, "3", 64, 0, 82 },
        { "MIDI block row 1, first column, scene 2", midiBlock, "1", 0, 0, 16 },
        { "MIDI block, not a column start", midiBlock, "3", 65, 0, 65 },
        { "offset outside the MIDI block", FirstBlockOf (10), "Gain", 10, 2, 12 },
        { "no offset", FirstBlockOf (10), "Gain", 10, 0, 10 },
    };
    for (const auto& c : cases)
    {
        auto element = ControlManagerRig::Element ("readoutMidiBlock", c.name, c.paramId);
        element->parameterOffset = c.offset;
        auto control = rig.manager->CreateParameterCtrl (c.block, element.get(), nullptr, false, nullptr);
        ASSERT_NE (control, nullptr) << c.what;
        EXPECT_EQ (control->GetParamId(), c.bound) << c.what;
        // The element names no modifier parameter, so the resolved id is expected here and not the
        // one written in the layout.
        EXPECT_EQ (control->GetModifierParamId(), c.bound) << c.what << ": the modifier follows the parameter";
        EXPECT_EQ (control->GetEffectId(), c.block) << c.what;
    }

    Vort3ControlManager noScene ({});
    auto element = ControlManagerRig::Element ("readoutMidiBlock", "3", 64);
    uint16_t out = 0;
    // Takes the effect type, 53, where the cases above passed the block id made from it. Without
    // services the scene counts as 0, so the result is 64 + 0 + 2 = 66.
    EXPECT_TRUE (noScene.ResolveParamId (53, element.get(), out));
    EXPECT_EQ (out, 66) << "scene 0 without a device manager";
    // A null element is answered with false, so callers have to look at the result before they use
    // the id.
    EXPECT_FALSE (noScene.ResolveParamId (53, nullptr, out));
}

TEST (ParameterCtrlFactory, BindsTheDefinitionAndTheElement)
{
    ControlManagerRig rig (kStyles);
    const auto amp = FirstBlockOf (10);
    const auto reverb = FirstBlockOf (12);
    struct Case
    {
        const char* what;
        int kind;            // -1: no definition
        uint16_t flags;
        int stepMode;
    };
    // Kinds 1, 10, 11 and 12 get step mode 1. Kinds 3 and 13 get mode 2, and so does a control
    // without a definition. The lowest flag bit is what makes a control modifiable.
    const Case cases[] = {
        { "kind 1 steps by one", 1, 1, 1 }, { "kind 3 steps coarse", 3, 0, 2 }, { "kind 10", 10, 1, 1 },
        { "kind 11", 11, 0, 1 }, { "kind 12", 12, 0, 1 }, { "kind 13", 13, 0, 2 }, { "no definition", -1, 0, 2 },
    };
    for (const auto& c : cases)
    {
        // New for each case, so that the row without a definition does not find the one stored
        // before it. It is declared ahead of the manager, which holds a pointer to it and must go
        // first.
        Vort3EffectManager effects;
        if (c.kind >= 0)
        {
            PARAM_DEFINITION definition;
            // Has to be the id the default element is bound to, or the control would find no
            // definition.
            definition.paramId = 10;
            // The kind sits in the bits from 4 up, so kind 3 gives 0x30 | 0x102 = 0x132. The
            // constant leaves bits 4 to 7 clear, which is room for kinds up to 15.
            definition.bits = (uint32_t) (c.kind << 4) | 0x102u;
            definition.lowLimit = -2.0f;
            definition.highLimit = 10.0f;
            // Scales both limits: -2 * 0.5 = -1 and 10 * 0.5 = 5 are the range the control must
            // report.
            definition.multiplier = 0.5f;
            definition.flags = c.flags;
            ASSERT_TRUE (effects.StoreParamDefinition (amp, definition));
        }
        CONTROL_MANAGER_SERVICES services;
        // The skin service is left unset. The styles loaded below are enough to make this button.
        services.effects = &effects;
        services.settings = &rig.settings;
        Vort3ControlManager manager (services);
        manager.LoadControlStyles (&rig.skin.store);
        auto element = ControlManagerRig::Element ("btnSquare");
        auto control = manager.CreateParameterCtrl (amp, element.get(), nullptr, false, nullptr);
        ASSERT_NE (control, nullptr) << c.what;
        EXPECT_EQ (control->GetParamType(), c.kind < 0 ? 0 : c.kind) << c.what;
        EXPECT_EQ (control->IsModifiable(), (c.flags & 1) != 0) << c.what;
        // Start at 1 so that the 0 to 0 range of a control without a definition is known to have
        // been written.
        float low = 1, high = 1;
        control->GetValueRange (low, high);
        EXPECT_EQ (low, c.kind < 0 ? 0.0f : -1.0f) << c.what;
        EXPECT_EQ (high, c.kind < 0 ? 0.0f : 5.0f) << c.what;
        EXPECT_EQ (control->GetStepMode(), c.stepMode) << c.what;
        EXPECT_FALSE (control->IsStandalone()) << c.what;
    }

    // The element's own fields.
    auto element = ControlManagerRig::Element ("btnRectangle", "Mix", 13);
    // An optional id comes with a flag, and both are set here. The numbers in this block all
    // differ, so a value that ended up in the wrong field of the control would show.
    element->hasEffectId = true;
    element->effectId = reverb;
    element->hasModifierParameter = true;
    element->modifierParameterId = 40;
    element->hasControllingParameter = true;
    element->controllingParameterId = 7;
    // A list of single values, not a range: 3 matches below while 2, which lies between them, does
    // not.
    element->controllingValues = { 1, 3 };
    element->lockParameters = { 4, 9 };
    element->message = 16;
    element->disabledText = "n/a";
    element->hasSecondaryParameter = true;
    element->secondaryParameterId = 17;
    // The dynamic id is kept beside the bound parameter and does not replace it: GetParamId still
    // gives 13 and GetDynamicParamId gives 33.
    element->dynamicParamId = true;
    element->dynamicParameterId = 33;
    auto control = rig.manager->CreateParameterCtrl (amp, element.get(), nullptr, false, nullptr);
    ASSERT_NE (control, nullptr);
    EXPECT_EQ (control->GetEffectId(), reverb) << "the element's effect wins over the page's";
    EXPECT_EQ (control->GetParamId(), 13);
    // An explicit modifier parameter wins. Without one this would be 13, like the parameter.
    EXPECT_EQ (control->GetModifierParamId(), 40);
    EXPECT_EQ (control->GetName(), "Mix");
    uint16_t controlling = 0;
    EXPECT_TRUE (control->GetControllingParam (controlling));
    EXPECT_EQ (controlling, 7);
    EXPECT_TRUE (control->MatchesControllingValue (3));
    EXPECT_FALSE (control->MatchesControllingValue (2));
    juce::Array<int16_t> locks;
    control->GetLockValues (locks);
    EXPECT_EQ (locks, (juce::Array<int16_t> { 4, 9 }));
    EXPECT_EQ (control->GetMessageId(), 16);
    EXPECT_EQ (control->GetDisabledText(), "n/a");
    EXPECT_EQ (control->GetSecondaryParamId(), 17);
    uint16_t dynamicId = 0;
    EXPECT_TRUE (control->GetDynamicParamId (dynamicId));
    EXPECT_EQ (dynamicId, 33);

    // The reverb's mix parameter has a link parameter: the plan carries the Global Mix link.
    ParameterCtrlFactory factory (*rig.manager);
    // The plan can be read without a control being built. Parameter 13 has a link, 17, in the
    // reverb and none in the amp, so the link depends on the effect and not on the number or the
    // element.
    const auto plan = factory.Plan (reverb, *ControlManagerRig::Element ("knob", "Mix", 13));
    EXPECT_TRUE (plan.mixLink);
    EXPECT_EQ (plan.mixLinkParamId, 17);
    EXPECT_FALSE (factory.Plan (amp, *ControlManagerRig::Element ("knob", "Gain", 13)).mixLink);
}

TEST (ParameterCtrlFactory, TheMouseScrollingSettingReachesEveryControl)
{
    struct Case { int setting; bool enabled, reversed; };
    // Setting 1 is normal, 2 reversed and 3 off. A value outside these, such as 7, acts like 1.
    const Case cases[] = { { 1, true, false }, { 2, true, true }, { 3, false, false }, { 7, true, false } };
    for (const auto& c : cases)
    {
        ControlManagerRig rig (kStyles);
        // Each case has a rig of its own, and the setting is changed before the control is
        // created.
        rig.settings.m_mouseScrolling = c.setting;
        auto element = ControlManagerRig::Element ("readoutValueInt");
        auto control = rig.manager->CreateParameterCtrl (1, element.get(), nullptr, false, nullptr);
        ASSERT_NE (control, nullptr);
        EXPECT_EQ (control->IsMouseWheelEnabled(), c.enabled) << c.setting;
        EXPECT_EQ (control->IsMouseWheelReversed(), c.reversed) << c.setting;
    }
}

TEST (ParameterCtrlFactory, ReadoutsTakeTheirInputRestrictions)
{
    ControlManagerRig rig (kStyles);
    struct Case { const char* type; int length; const char* allowed; const char* text; };
    // The float readout accepts a sign and a point, the integer one a sign, and the MIDI one
    // digits alone. The MIDI readout is also shorter and starts empty instead of at "0".
    const Case cases[] = {
        { "readoutValueFloat", 4, ".-0123456789", "0" },
        { "readoutValueInt", 4, "-0123456789", "0" },
        { "readoutMidiBlock", 3, "0123456789", "" },
    };
    for (const auto& c : cases)
    {
        auto element = ControlManagerRig::Element (c.type);
        auto control = rig.manager->CreateParameterCtrl (1, element.get(), nullptr, false, nullptr);
        auto* readout = dynamic_cast<VortaneReadout*> (control.get());
        ASSERT_NE (readout, nullptr) << c.type;
        EXPECT_EQ (readout->GetInputMaxLength(), c.length) << c.type;
        EXPECT_EQ (readout->GetInputAllowedChars(), c.allowed) << c.type;
        // Issue 30: the readout shows its binding's name as its text, so the element's
        // name would have replaced the "0"; it becomes the accessible name instead.
        EXPECT_EQ (readout->GetText(), c.text) << c.type;
        EXPECT_EQ (readout->GetAccessibleName(), "Gain") << c.type;
    }
}

TEST (ParameterCtrlFactory, LabelTypesShowTheElementsName)
{
    ControlManagerRig rig (kStyles);
    struct Case { const char* type; bool showsName, fitted; };
    // The fitted types have no width in their styles, so it has to come from the text.
    // sectionLabel shows its name too, but has bounds in its style. The last two types get a name
    // here and must still show nothing.
    const Case cases[] = {
        { "sectionLabel", true, false }, { "labelBold", true, true }, { "labelModifier", true, true },
        { "labelExpertHeader", true, true }, { "labelSliderTicks", false, false }, { "emptyControl", false, false },
    };
    for (const auto& c : cases)
    {
        auto element = ControlManagerRig::Element (c.type, "Tone Stack");
        auto control = rig.manager->CreateParameterCtrl (1, element.get(), nullptr, false, nullptr);
        auto* label = dynamic_cast<VEXLLabelComponent*> (control.get());
        ASSERT_NE (label, nullptr) << c.type;
        EXPECT_EQ (label->getText(), c.showsName ? "Tone Stack" : "") << c.type;
        if (c.fitted)
        {
            // A loose lower bound, because the exact width depends on the font in use.
            EXPECT_GT (label->getWidth(), 20) << c.type;
        }
    }
}

TEST (ParameterCtrlFactory, SliderBarsFillFromTheLayoutsKnobDirection)
{
    ControlManagerRig rig ("", true);
    struct Case { const char* type; int direction, fill; };
    // Forward, reverse and bipolar map to fill modes 0, 1 and 2. A direction outside these three,
    // such as 5, falls back to 0. Both slider types are used, since the mapping does not depend on
    // the type.
    const Case cases[] = {
        { "sliderExpert", Vort3EditorControl::knobForward, 0 }, { "sliderExpert", Vort3EditorControl::knobReverse, 1 },
        { "sliderThin2Line", Vort3EditorControl::knobBipolar, 2 }, { "sliderThin2Line", 5, 0 },
    };
    for (const auto& c : cases)
    {
        auto element = ControlManagerRig::Element (c.type, "Depth", 10);
        element->knobDirection = c.direction;
        auto control = rig.manager->CreateParameterCtrl (1, element.get(), nullptr, false, nullptr);
        auto* bar = dynamic_cast<VEXLSliderBar*> (control.get());
        ASSERT_NE (bar, nullptr) << c.type;
        EXPECT_EQ (bar->GetFillMode(), c.fill) << c.type << " " << c.direction;
        // The direction changes the fill alone, so the slider style stays 0 in every row.
        EXPECT_EQ (bar->GetSliderStyle(), 0) << c.type;
        EXPECT_EQ (bar->GetName(), "Depth") << c.type;
        // The element's name must reach both the binding and the label that the bar shows.
        EXPECT_EQ (bar->GetLabel()->getText(), "Depth") << c.type;
    }
}
