/*
 * Checks the drop-downs, graphs and meters that come out of CreateParameterCtrl, and which layout
 * fields and settings reach them. DisplaysRig borrows skin, effects and settings from a
 * ControlManagerRig, but puts in a manager whose value lists are scripted. A test fills in an
 * element, has Make build it as the expected class, and reads the state back from the control.
 * Styles are loaded once in the rig's constructor, so a new element type usually needs an entry in
 * the style text first.
 */
#include "editor/controls/ParameterCtrlFactory.h"

#include "device/family/BlockIds.h"
#include "editor/controls/ControlManagerRig.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "editor/controls/Vort3MeterCtrl.h"
#include "support/FakeEditorPicker.h"

#include <gtest/gtest.h>

namespace
{
// The gain meter's fill colour is fully opaque, which lets the contrast test see its alpha drop to
// 128.
const char* kStyles =
    "<Widget name=\"dropdown1\" bounds=\"0,0,85,50\"><Widget name=\"labelValue\" bounds=\"2,20,81,26\" fontSize=\"12\"/></Widget>"
    "<Widget name=\"dropdownNamType\" bounds=\"0,0,255,50\"/>"
    "<Widget name=\"graph_filter\" bounds=\"0,0,500,160\"><GraphProperties graphBounds=\"0,0,500,160\"/></Widget>"
    "<Widget name=\"graph3\" bounds=\"0,0,500,160\"><GraphProperties graphBounds=\"0,0,500,160\"/></Widget>"
    "<Widget name=\"meterGainVert\" bounds=\"0,0,24,170\"><Widget name=\"readout\" bounds=\"0,150,24,20\"/>"
    "  <Widget name=\"meter\" bounds=\"8,20,8,120\" type=\"gain\" fillColorOn=\"FF00FF00\"/></Widget>"
    "<Widget name=\"meterRelHorzNoReadout\" bounds=\"0,0,150,12\"><Widget name=\"meter\" bounds=\"0,0,150,12\"/></Widget>";

/** A manager whose value lists are scripted: `count` items, ids 100 and up. */
struct ScriptedListManager final : Vort3ControlManager
{
    using Vort3ControlManager::Vort3ControlManager;

    // Notes who asked, then appends `count` rows: the first has caption "1  ", text "Choice 0" and
    // id 100. The rows are added even when the answer is false, so a caller must go by the return
    // value and not by whether the lists are filled.
    bool GetDropDownItems (uint16_t blockId, uint16_t paramId, juce::StringArray& captions, juce::StringArray& texts,
                           juce::Array<int>& ids, juce::Array<int>&) override
    {
        asked.push_back ({ blockId, paramId });
        for (int i = 0; i < count; ++i)
        {
            captions.add (juce::String (i + 1) + "  ");
            texts.add ("Choice " + juce::String (i));
            ids.add (100 + i);
        }
        return answers;
    }

    // Long enough for ShowPopup to hand the list to the picker.
    int count = 45;
    bool answers = true;
    std::vector<std::pair<uint16_t, uint16_t>> asked;
};

struct DisplaysRig
{
    DisplaysRig() : base (kStyles)
    {
        CONTROL_MANAGER_SERVICES services;
        services.skin = &base.skin.store;
        services.effects = &base.effects;
        services.settings = &base.settings;
        manager = std::make_unique<ScriptedListManager> (services);
        // Styles belong to a manager, so the scripted one has to load them itself.
        manager->LoadControlStyles (&base.skin.store);
    }

    // Builds the control and returns it as the class the test expects. Ownership moves over after
    // the cast has succeeded. A control of another class stays with `binding`, is destroyed there,
    // and the caller gets null.
    template <typename Control>
    std::unique_ptr<Control> Make (const Vort3EditorControl& element, uint16_t block = 1, EditorPicker* picker = nullptr)
    {
        auto binding = manager->CreateParameterCtrl (block, &element, nullptr, false, picker);
        auto* control = dynamic_cast<Control*> (binding.get());
        if (control != nullptr)
            binding.release();
        return std::unique_ptr<Control> (control);
    }

    // Declared before the manager so that it is destroyed after it, because the manager's services
    // point into it.
    ControlManagerRig base;
    std::unique_ptr<ScriptedListManager> manager;
};
} // namespace

TEST (ParameterCtrlDisplays, DropDownsGetTheirValueListAndThePicker)
{
    DisplaysRig rig;
    // Declared before the drop-down that borrows it, so it outlives the control.
    FakeEditorPicker picker;
    const auto amp = (uint16_t) GetEffectIdOfType (10);
    auto element = ControlManagerRig::Element ("dropdown1", "Amp Type", 7);
    auto dropDown = rig.Make<Vort3DropDownCtrl> (*element, amp, &picker);
    ASSERT_NE (dropDown, nullptr);
    // Comparing the whole list also proves that the factory asked once and no more.
    EXPECT_EQ (rig.manager->asked, (std::vector<std::pair<uint16_t, uint16_t>> { { amp, 7 } }));
    EXPECT_EQ (dropDown->GetItemCount(), 45);
    EXPECT_EQ (dropDown->GetCurrentItemId(), 100) << "the first item is shown";
    EXPECT_EQ (dropDown->GetName(), "Amp Type");
    EXPECT_FALSE (dropDown->m_captionPrefix);
    dropDown->ShowPopup();
    EXPECT_EQ (picker.shows, 1) << "a long list goes to the picker the factory lent";
    EXPECT_EQ (picker.title, "Amp Type");

    // From here on the manager still appends 45 rows but reports failure, and the drop-down has to
    // stay empty.
    rig.manager->answers = false;
    auto empty = rig.Make<Vort3DropDownCtrl> (*element, amp);
    ASSERT_NE (empty, nullptr) << "a list that cannot be built still gives a drop-down";
    EXPECT_EQ (empty->GetItemCount(), 0);
}

TEST (ParameterCtrlDisplays, TheNamChooserAndSpherovaTypesShowTheirCaptions)
{
    DisplaysRig rig;
    // The element is a temporary that is gone after this statement, so the checks below read a
    // control whose element no longer exists.
    auto nam = rig.Make<Vort3DropDownCtrl> (*ControlManagerRig::Element ("dropdownNamType", "Model", 0),
                                           (uint16_t) GetEffectIdOfType (60));
    ASSERT_NE (nam, nullptr);
    EXPECT_TRUE (nam->m_captionPrefix);
    EXPECT_TRUE (nam->m_showManageButton);
    EXPECT_TRUE (nam->m_showColumnDividers);
    EXPECT_TRUE (nam->m_autoColumnLayout);
    EXPECT_FALSE (nam->m_showJumpButtons);

    const auto cab = (uint16_t) GetEffectIdOfType (11);
    // Takes both edges of the range from either side: 85 and 88 show the caption prefix, 84 and 89
    // do not.
    for (const uint16_t param : { 84, 85, 88, 89 })
    {
        auto dropDown = rig.Make<Vort3DropDownCtrl> (*ControlManagerRig::Element ("dropdown1", "Type", param), cab);
        ASSERT_NE (dropDown, nullptr);
        EXPECT_EQ (dropDown->m_captionPrefix, param >= 85 && param <= 88) << param;
    }
}

TEST (ParameterCtrlDisplays, GraphsTakeTheirLinesFromTheLayout)
{
    DisplaysRig rig;
    auto element = ControlManagerRig::Element ("graph_filter", "Response", 0xFFFF);
    element->graphIndexes = { 0, 2 };
    element->graphOScope = true;
    element->graphMarkerX = 12;
    element->graphMarkerY = 13;
    auto filter = rig.Make<Vort3GraphCtrl> (*element);
    ASSERT_NE (filter, nullptr);
    EXPECT_TRUE (filter->IsLineEnabled (0));
    EXPECT_FALSE (filter->IsLineEnabled (1));
    EXPECT_TRUE (filter->IsLineEnabled (2));
    EXPECT_TRUE (filter->GetProperties().oscilloscope);
    EXPECT_EQ (filter->GetCursorParamId (2), 12);
    EXPECT_EQ (filter->GetCursorParamIdY (2), 13);
    EXPECT_EQ (filter->GetCursorParamId (1), 0xFFFF);
    filter->SetLineSource (0, 4);
    EXPECT_EQ (filter->GetLineSource (3), 4) << "the filter's lines share one source";

    auto plainElement = ControlManagerRig::Element ("graph3", "Curve", 0xFFFF);
    plainElement->graphIndexes = { 1 };
    auto plain = rig.Make<Vort3GraphCtrl> (*plainElement);
    ASSERT_NE (plain, nullptr);
    EXPECT_EQ (plain->GetCursorParamId (1), 0xFFFF) << "no marker parameter";
    plain->SetLineSource (1, 4);
    EXPECT_EQ (plain->GetLineSource (3), -1);
    EXPECT_FALSE (plain->GetProperties().oscilloscope);
}

TEST (ParameterCtrlDisplays, MetersTakeTheirRangeMarkerAndContrast)
{
    DisplaysRig rig;
    // Set before the meter is made, as the contrast is checked without any later refresh.
    rig.base.settings.m_knobContrast = 1;
    auto element = ControlManagerRig::Element ("meterGainVert", "Level", 20);
    element->minDb = -60.0f;
    element->maxDb = 0.0f;
    element->useMarker = true;
    element->markerColour = 0xffff0000;
    auto meter = rig.Make<Vort3MeterCtrl> (*element);
    ASSERT_NE (meter, nullptr);
    // The value runs from 0 to 1 over the dB range. With no text given, 0 is shown as the low end,
    // -60.0 dB.
    meter->SetValue ({}, 0.0f);
    EXPECT_EQ (meter->GetReadout()->GetText(), "-60.0 dB");
    meter->SetMarker (0.5f);
    EXPECT_FALSE (meter->GetMarkerLine().isEmpty());
    EXPECT_EQ (juce::Colour (meter->GetMeterSettings().fillColorOn).getAlpha(), 128) << "contrast setting 1";

    auto horizontal = rig.Make<Vort3MeterCtrl> (*ControlManagerRig::Element ("meterRelHorzNoReadout", "Amount", 21));
    ASSERT_NE (horizontal, nullptr);
    EXPECT_FALSE (horizontal->getWantsKeyboardFocus());
    // This style has no readout, so "half" has no place to appear and the test looks at the bar's
    // level alone.
    horizontal->SetValue ("half", 0.5f);
    EXPECT_EQ (horizontal->GetMeter()->GetLevel(), 0.5f);
}
