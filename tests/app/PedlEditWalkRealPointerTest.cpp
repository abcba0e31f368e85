#include "app/panels/PedlDialogInSlots.h"
#include "app/panels/PPSwitchEditorInSlot.h"
#include "app/panels/PedlSwitchEditorInSlot.h"
#include "device/family/PedlParamIds.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "editor/grid/FootswitchCtrl.h"
#include "footctl/PedlConfigDlg.h"
#include "footctl/PedlCsMidiDlg.h"
#include "footctl/PedlDevicesDlg.h"
#include "footctl/PedlLayoutLinksDlg.h"
#include "footctl/PPSwitchEditor.h"
#include "footctl/PedlSwitchEditor.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLPaintedButton.h"

#include <bit>
#include <cmath>

// Last: it brings X11's macros.
#include "support/EditorAppRealPointer.h"

namespace
{
constexpr int kFoot = 199;

/** A user opens Pedl Edit with the strip's foot-controller button and walks it and the
    four dialogs its buttons open, on the emulated device. */
struct PedlEditWalkRealPointer : EditorAppRealPointer
{
    void SetUp() override
    {
        EditorAppRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto& panels = window->GetContent()->GetPanels();
        editorSlot = dynamic_cast<PedlSwitchEditorInSlot*> (panels.switchEditor.get());
        config = dynamic_cast<PedlConfigInSlot*> (panels.pedlConfig.get());
        devices = dynamic_cast<PedlDevicesInSlot*> (panels.pedlDevices.get());
        csMidi = dynamic_cast<PedlCsMidiInSlot*> (panels.pedlCsMidi.get());
        links = dynamic_cast<PedlLayoutLinksInSlot*> (panels.pedlLayoutLinks.get());
        ASSERT_NE (editorSlot, nullptr);
        ASSERT_NE (config, nullptr);
        ASSERT_NE (devices, nullptr);
        ASSERT_NE (csMidi, nullptr);
        ASSERT_NE (links, nullptr);
        ASSERT_TRUE (Until ([&] { return ConnectedAndIdle(); }));
    }

    PedlSwitchEditor& Editor() { return editorSlot->GetEditor(); }
    const PedlSwitchEditorWidgets& Widgets() { return Editor().GetWidgets(); }
    FootswitchCtrl& Tile (int s) { return *Widgets().TileOfSwitch (s); }

    /** What the device holds for a foot-controller parameter; -1 when nothing was written. */
    int Held (int block, int param) const
    {
        const auto state = emulator->GetState();
        const auto it = state.params.find ({ block, param });
        return it != state.params.end() ? (int) std::lround (it->second.value) : -1;
    }
    juce::String HeldText (int block, int param) const
    {
        const auto state = emulator->GetState();
        const auto it = state.params.find ({ block, param });
        return it != state.params.end() ? it->second.text : juce::String ("<none>");
    }
    int HeldTapCategory (int layout, int sw) const
    {
        uint16_t block = 0, param = 0;
        return PedlSwitchCategoryParam (true, layout, sw, block, param) ? Held (block, param) : -2;
    }

    static juce::String Shown (VEXLPaintedDropDown& dropDown)
    {
        juce::String text;
        dropDown.GetSelectedItemText (text);
        return text.trim();
    }

    /** The first showing drop-down of a dialog's controls whose list holds another item
        than the one shown: its parameter, and that item. */
    static Vort3DropDownCtrl* AnotherChoice (const std::vector<std::unique_ptr<VEXLEffectParam>>& controls, juce::String& item)
    {
        for (const auto& c : controls)
            if (auto* d = dynamic_cast<Vort3DropDownCtrl*> (GetControlComponent (c.get())); d != nullptr && d->isShowing() && d->isEnabled())
            {
                const auto shown = Shown (*d);
                if (shown.isEmpty())
                    continue;
                for (int i = 0; i < d->GetItemCount(); ++i)
                    if (const auto text = d->GetItem (i)->text.trim(); text.isNotEmpty() && text != shown)
                    {
                        item = text;
                        return d;
                    }
            }
        return nullptr;
    }

    /** An item of the drop-down other than the one it shows; empty when it has none. */
    static juce::String AnotherItem (VEXLPaintedDropDown& dropDown)
    {
        const auto shown = Shown (dropDown);
        for (int i = 0; i < dropDown.GetItemCount(); ++i)
            if (const auto text = dropDown.GetItem (i)->text.trim(); text.isNotEmpty() && text != shown)
                return text;
        return {};
    }

    /** The drop-down's other item chosen with the pointer: the device holds a new value
        for its parameter, and (with `shown`) the drop-down shows the item once the device
        has answered. */
    ::testing::AssertionResult ChoiceLands (Vort3DropDownCtrl& dropDown, juce::String item = {}, bool shown = true)
    {
        const int block = dropDown.GetEffectId(), param = dropDown.GetParamId();
        if (! Until ([&] { return DeviceIdle() && Shown (dropDown).isNotEmpty() && AnotherItem (dropDown).isNotEmpty(); }))
            return ::testing::AssertionFailure() << "parameter " << block << "/" << param << " shows '" << Shown (dropDown)
                                                 << "' of " << dropDown.GetItemCount() << " items";
        if (item.isEmpty())
            item = AnotherItem (dropDown);
        const int before = Held (block, param);
        if (! ChooseFromDropDown (dropDown, item))
            return ::testing::AssertionFailure() << "the menu of " << block << "/" << param << " offers no '" << item
                                                 << "': " << lastMenu.joinIntoString ("|");
        if (! Until ([&] { return Held (block, param) != before && Held (block, param) >= 0 && (! shown || Shown (dropDown) == item); }))
            return ::testing::AssertionFailure() << "parameter " << block << "/" << param << ": device " << before << " -> "
                                                 << Held (block, param) << ", shown '" << Shown (dropDown) << "', chosen '"
                                                 << item << "'; request value " << dropDown.GetValueRequest().value
                                                 << ", replies " << dropDown.GetValueRequest().replyCount << ", pending "
                                                 << (int) dropDown.GetValueRequest().pending << ", current id "
                                                 << dropDown.GetCurrentItemId() << ", device text '" << HeldText (block, param) << "'";
        return ::testing::AssertionSuccess();
    }

    /** Another drop-down of the page dialog changed on the unit itself, not through the
        dialog (as its own screens would): the open dialog comes to show it. */
    ::testing::AssertionResult DeviceChangeShows (PedlPageDlg& dialog, const Vort3DropDownCtrl& chosen)
    {
        for (const auto& c : dialog.GetControls())
        {
            auto* d = dynamic_cast<Vort3DropDownCtrl*> (GetControlComponent (c.get()));
            if (d == nullptr || d == &chosen || ! d->isShowing() || ! d->isEnabled() || AnotherItem (*d).isEmpty())
                continue;
            const auto item = AnotherItem (*d);
            int id = 0;
            for (int i = 0; i < d->GetItemCount(); ++i)
                if (d->GetItem (i)->text.trim() == item)
                    id = d->GetItem (i)->id;
            // The unit's own change: the device's set answer, which moves the block's state.
            juce::MidiMessage set;
            ParamMessageCodec().BuildParamMessage (set, ACTION_SET_PARAM, d->GetEffectId(), d->GetParamId(),
                                                   std::bit_cast<int32_t> ((float) id));
            const auto answer = emulator->FindParamHandler (ACTION_SET_PARAM);
            if (! answer)
                return ::testing::AssertionFailure() << "the emulator takes no set";
            emulator->WithState ([&] (VORT3_EMULATOR_STATE& s) { answer (set, s); });
            if (! Until ([&] { return Shown (*d) == item; }))
                return ::testing::AssertionFailure() << "parameter " << d->GetEffectId() << "/" << d->GetParamId()
                                                     << " set to '" << item << "' on the device, the dialog shows '"
                                                     << Shown (*d) << "'";
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no other drop-down to change";
    }

    /** The button draws its whole mark: a stroke of some length, none of it cut off at
        the button's edge. */
    static ::testing::AssertionResult DrawsAWholeMark (juce::Component* button)
    {
        if (button == nullptr)
            return ::testing::AssertionFailure() << "no button";
        const auto image = button->createComponentSnapshot (button->getLocalBounds());
        int marked = 0, onEdge = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getAlpha() > 128)
                {
                    ++marked;
                    onEdge += (x == 0 || y == 0 || x == image.getWidth() - 1 || y == image.getHeight() - 1) ? 1 : 0;
                }
        if (marked < 20 || onEdge > 0)
            return ::testing::AssertionFailure() << button->getWidth() << " x " << button->getHeight() << " button, "
                                                 << marked << " pixels marked, " << onEdge << " on its edge";
        return ::testing::AssertionSuccess();
    }

    void Keep (const char* step) { EditorAppRealPointer::Keep (juce::String ("pedl_edit_walk_") + step + ".png"); }

    PedlSwitchEditorInSlot* editorSlot = nullptr;
    PedlConfigInSlot* config = nullptr;
    PedlDevicesInSlot* devices = nullptr;
    PedlCsMidiInSlot* csMidi = nullptr;
    PedlLayoutLinksInSlot* links = nullptr;
};

/** The same user opens Pedl Per-Preset with the strip's button. */
struct PedlPerPresetWalkRealPointer : PedlEditWalkRealPointer
{
    void SetUp() override
    {
        PedlEditWalkRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        presetSlot = dynamic_cast<PPSwitchEditorInSlot*> (window->GetContent()->GetPanels().presetSwitchEditor.get());
        ASSERT_NE (presetSlot, nullptr);
    }

    PPSwitchEditor& PresetEditor() { return presetSlot->GetEditor(); }
    const PPSwitchEditorWidgets& PresetWidgets() { return PresetEditor().GetWidgets(); }

    PPSwitchEditorInSlot* presetSlot = nullptr;
};
} // namespace

TEST_F (PedlEditWalkRealPointer, ASwitchSetUpDraggedLinkedAndTheFourDialogsTakeTheirChoices)
{
    // 1. The strip's foot-controller button opens Pedl Edit, its tiles and lists filled.
    auto* open = StripButton (ControlUnitContent::kFootControl);
    ASSERT_NE (open, nullptr);
    ClickOnce (*open);
    ASSERT_TRUE (Until ([&] { return Editor().isShowing() && Editor().GetCurrentLayout() >= 0; }))
        << "showing " << Editor().isShowing() << ", layout " << Editor().GetCurrentLayout();
    const int layout = Editor().GetCurrentLayout();
    auto* category = Widgets().tap.category.get();
    ASSERT_NE (category, nullptr);
    ASSERT_TRUE (Until ([&] { return DeviceIdle() && category->GetItemCount() > 3; }));
    Keep ("00_open");

    // 2. Switch 1 selected, its tap category chosen from the list: the device holds it.
    ClickOnce (Tile (0));
    ASSERT_TRUE (Until ([&] { return Editor().GetSelectedSwitch() == 0; })) << "selected " << Editor().GetSelectedSwitch();
    EXPECT_TRUE (ChoiceLands (*category, "Scene"));
    EXPECT_EQ (HeldTapCategory (layout, 0), 3);
    Keep ("01_tap_category");

    // 3. Switch 1 dragged onto switch 4 (a plain drag swaps them): the device's switch 4
    // now does what switch 1 did, and switch 1 what 4 did.
    const int fourBefore = juce::jmax (0, HeldTapCategory (layout, 3));
    DragOnto (Tile (0), Tile (3));
    EXPECT_TRUE (Until ([&] { return HeldTapCategory (layout, 3) == 3 && HeldTapCategory (layout, 0) == fourBefore && DeviceIdle(); }))
        << "switch 4 " << HeldTapCategory (layout, 3) << ", switch 1 " << HeldTapCategory (layout, 0);
    Keep ("02_swapped");

    // 4. Switch 4's layout links: link 1's tap layout chosen lands on the device.
    ClickOnce (Tile (3));
    ASSERT_TRUE (Until ([&] { return Editor().GetSelectedSwitch() == 3; }));
    ASSERT_NE (Widgets().btnLayoutLinks, nullptr);
    ClickOnce (*Widgets().btnLayoutLinks);
    auto& linksDialog = links->GetDialog();
    ASSERT_TRUE (Until ([&] { return linksDialog.isShowing(); })) << "the links dialog opens";
    auto* tapLink = linksDialog.GetDropDown (PedlLayoutLinksDlg::TapLayout (1));
    ASSERT_NE (tapLink, nullptr);
    EXPECT_TRUE (DrawsAWholeMark (linksDialog.GetCloseButton()));
    Keep ("03_links");
    EXPECT_TRUE (ChoiceLands (*tapLink));
    Keep ("04_link_chosen");
    ASSERT_NE (linksDialog.GetCloseButton(), nullptr);
    ClickOnce (*linksDialog.GetCloseButton());
    ASSERT_TRUE (Until ([&] { return ! linksDialog.isVisible() && Editor().isShowing(); })) << "the close button";

    // 5. The editor's three dialog buttons: each dialog opens, takes a choice the device
    // keeps, and closes its own way (the close button, Escape, a click beside the panel).
    struct DIALOG
    {
        const char* name;
        VEXLPaintedButton* button;
        PedlDialogFrame* frame;
        std::function<Vort3DropDownCtrl*()> control;
        int closeBy;
    };
    const auto firstChoice = [] (PedlPageDlg& d) {
        return [&d]() -> Vort3DropDownCtrl* {
            for (const auto& c : d.GetControls())
                if (auto* dd = dynamic_cast<Vort3DropDownCtrl*> (GetControlComponent (c.get()));
                    dd != nullptr && dd->isShowing() && dd->isEnabled() && AnotherItem (*dd).isNotEmpty())
                    return dd;
            return nullptr;
        };
    };
    const DIALOG dialogs[] = {
        { "config", Widgets().btnFSConfig.get(), &config->GetDialog(), firstChoice (config->GetDialog()), 0 },
        { "devices", Widgets().btnDevices.get(), &devices->GetDialog(), firstChoice (devices->GetDialog()), 1 },
        { "cs_midi", Widgets().btnCsMidi.get(), &csMidi->GetDialog(), [this] { return csMidi->GetDialog().GetEnable(); }, 2 },
    };
    for (const auto& d : dialogs)
    {
        SCOPED_TRACE (d.name);
        ASSERT_NE (d.button, nullptr);
        ClickOnce (*d.button);
        Vort3DropDownCtrl* control = nullptr;
        ASSERT_TRUE (Until ([&] { return d.frame->isShowing() && DeviceIdle() && (control = d.control()) != nullptr; }))
            << "showing " << d.frame->isShowing();
        EXPECT_TRUE (DrawsAWholeMark (d.frame->GetCloseButton()));
        Keep ((juce::String ("05_") + d.name).toRawUTF8());
        EXPECT_TRUE (ChoiceLands (*control));
        Keep ((juce::String ("06_") + d.name + "_chosen").toRawUTF8());
        if (auto* page = dynamic_cast<PedlPageDlg*> (d.frame))
        {
            EXPECT_TRUE (DeviceChangeShows (*page, *control));
            Keep ((juce::String ("06_") + d.name + "_changed_on_the_device").toRawUTF8());
        }
        if (d.closeBy == 0)
            ClickOnce (*d.frame->GetCloseButton());
        else if (d.closeBy == 1)
            pointer.TapKey (XK_Escape);
        else
            ClickOnce (*d.frame, d.frame->GetPanel().getTopLeft() - juce::Point<int> (20, 20));
        EXPECT_TRUE (Until ([&] { return ! d.frame->isVisible() && Editor().isShowing(); })) << "closed";
    }

    // 6. The strip's button again closes Pedl Edit; the device keeps the switches as the
    // editor left them.
    ClickOnce (*open);
    EXPECT_TRUE (Until ([&] { return ! Editor().isVisible() && DeviceIdle(); }));
    EXPECT_EQ (HeldTapCategory (layout, 3), 3);
    EXPECT_EQ (HeldTapCategory (layout, 0), fourBefore);
    Keep ("07_closed");
}

TEST_F (PedlPerPresetWalkRealPointer, AnOverrideAndASwitchDefinitionOfThePresetLandOnTheDevice)
{
    // 1. The strip's per-preset button opens the editor on its Overrides page.
    auto* open = StripButton (ControlUnitContent::kPerPresetPedl);
    ASSERT_NE (open, nullptr);
    ClickOnce (*open);
    ASSERT_TRUE (Until ([&] { return PresetEditor().isShowing() && DeviceIdle(); })) << "showing " << PresetEditor().isShowing();
    auto* overridesTab = PresetWidgets().tabs[0].get();
    auto* definitionsTab = PresetWidgets().tabs[1].get();
    ASSERT_NE (overridesTab, nullptr);
    ASSERT_NE (definitionsTab, nullptr);
    if (PresetEditor().GetPage() != 0)
        ClickOnce (*overridesTab);
    ASSERT_TRUE (Until ([&] { return PresetEditor().GetPage() == 0 && PresetWidgets().overrides.isShowing(); }));
    Keep ("pp_00_overrides");

    // 2. Layout 1's switch 1 overridden from its list: the device holds it for the preset.
    auto* override1 = PresetWidgets().overrideDropDowns[0][0].get();
    ASSERT_NE (override1, nullptr);
    EXPECT_TRUE (ChoiceLands (*override1));
    const int overridden = Held (override1->GetEffectId(), override1->GetParamId());
    Keep ("pp_01_overridden");

    // 3. The Definitions tab; per-preset switch 2 selected, its tap category chosen.
    ClickOnce (*definitionsTab);
    ASSERT_TRUE (Until ([&] { return PresetEditor().GetPage() == 1 && PresetWidgets().definitions.isShowing(); }));
    auto* tile = PresetWidgets().Tile (1);
    ASSERT_NE (tile, nullptr);
    ClickOnce (*tile);
    ASSERT_TRUE (Until ([&] { return PresetEditor().GetSelectedSwitch() == 1; })) << "selected " << PresetEditor().GetSelectedSwitch();
    auto* category = PresetWidgets().tap.category.get();
    ASSERT_NE (category, nullptr);
    EXPECT_TRUE (ChoiceLands (*category, "Scene"));
    uint16_t block = 0, param = 0;
    ASSERT_TRUE (PresetPedlCategoryParam (true, 1, block, param));
    EXPECT_EQ (Held (block, param), 3);
    Keep ("pp_02_defined");

    // 4. The strip's button again closes it; the device keeps both.
    ClickOnce (*open);
    EXPECT_TRUE (Until ([&] { return ! PresetEditor().isVisible() && DeviceIdle(); }));
    EXPECT_EQ (Held (override1->GetEffectId(), override1->GetParamId()), overridden);
    EXPECT_EQ (Held (block, param), 3);
    Keep ("pp_03_closed");
}

namespace
{
/** What each of the dialog's drop-downs shows once every one has had the device's answer:
    its texts joined, and whether each view reads an item of its list or "--" as the
    layouts do where nothing is set (issue 138: the views read empty). */
::testing::AssertionResult LinksAllRead (PedlLayoutLinksDlg& dialog, juce::String& shown)
{
    bool all = true;
    shown.clear();
    for (int i = 0; i < PedlLayoutLinksDlg::kDropDowns; ++i)
    {
        auto* d = dialog.GetDropDown (i);
        if (d == nullptr)
            return ::testing::AssertionFailure() << "drop-down " << i << " missing";
        juce::String text;
        d->GetSelectedItemText (text);
        text = text.trim();
        const bool view = i >= PedlLayoutLinksDlg::TapView (1);
        const bool answered = d->GetValueRequest().replyCount > 0;
        const bool reads = view ? (text == "View 1" || text == "View 2" || text == "--") : text.isNotEmpty();
        all = all && answered && reads;
        shown << (i > 0 ? "|" : "") << d->GetParamId() << "=" << (text.isEmpty() ? "<empty>" : text) << (answered ? "" : "?");
    }
    return all ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << shown;
}
} // namespace

// Edit Links opened from a layout switch and from a per-preset switch: once the device has
// answered every drop-down, each view reads "View 1" or "View 2" (issue 138).
TEST_F (PedlPerPresetWalkRealPointer, EditLinksViewsReadAViewOfTheirList)
{
    auto& dialog = links->GetDialog();
    for (const bool perPreset : { false, true })
    {
        SCOPED_TRACE (perPreset ? "per-preset switch" : "layout switch");
        auto* open = StripButton (perPreset ? ControlUnitContent::kPerPresetPedl : ControlUnitContent::kFootControl);
        ASSERT_NE (open, nullptr);
        ClickOnce (*open);
        VEXLPaintedButton* button = nullptr;
        if (perPreset)
        {
            ASSERT_TRUE (Until ([&] { return PresetEditor().isShowing() && DeviceIdle(); }));
            if (PresetEditor().GetPage() != 1)
                ClickOnce (*PresetWidgets().tabs[1]);
            ASSERT_TRUE (Until ([&] { return PresetEditor().GetPage() == 1 && PresetWidgets().definitions.isShowing(); }));
            ClickOnce (*PresetWidgets().Tile (2));
            ASSERT_TRUE (Until ([&] { return PresetEditor().GetSelectedSwitch() == 2; }));
            button = PresetWidgets().btnLayoutLinks.get();
        }
        else
        {
            ASSERT_TRUE (Until ([&] { return Editor().isShowing() && Editor().GetCurrentLayout() >= 0 && DeviceIdle(); }));
            ClickOnce (Tile (4));
            ASSERT_TRUE (Until ([&] { return Editor().GetSelectedSwitch() == 4; }));
            button = Widgets().btnLayoutLinks.get();
        }
        ASSERT_NE (button, nullptr);
        ClickOnce (*button);
        ASSERT_TRUE (Until ([&] { return dialog.isShowing(); })) << "the links dialog opens";
        juce::String shown;
        EXPECT_TRUE (Until ([&] { return DeviceIdle() && LinksAllRead (dialog, shown); })) << shown;
        Keep (perPreset ? "08_links_views_per_preset" : "08_links_views_layout");
        // A view chosen with the pointer lands on the device and stays shown.
        auto* view = dialog.GetDropDown (PedlLayoutLinksDlg::HoldView (2));
        ASSERT_NE (view, nullptr);
        EXPECT_TRUE (ChoiceLands (*view, "View 2"));
        EXPECT_EQ (Held (view->GetEffectId(), view->GetParamId()), 2);
        ClickOnce (*dialog.GetCloseButton());
        ASSERT_TRUE (Until ([&] { return ! dialog.isVisible(); }));
        ClickOnce (*open);
        ASSERT_TRUE (Until ([&] { return DeviceIdle() && ! (perPreset ? (juce::Component&) PresetEditor() : Editor()).isVisible(); }));
    }
}
