/*
 * Drives the editor's main window with a real X pointer against an emulated device and checks that
 * what is painted, lit, named or placed agrees with the present state. The fixture loads demo
 * presets into the emulator, finds the block editor, grid and control strip, and holds each test
 * back until the device is connected and idle. Tests click through the base class's helpers, then
 * poll the widgets, the emulator's state or pixels grabbed from the X screen. The pixel tests
 * compare a screen grab with the window's own snapshot or with an earlier grab, so they depend on
 * the order of grabbing, clicking and waiting. Menus go through a replaced presenter that lives
 * just for the one choice.
 */
#include "app/panels/ControlStripSlot.h"
#include "app/panels/EffectEditorInSlot.h"
#include "app/panels/GridUnitPanel.h"
#include "app/panels/ModifierDialogInSlot.h"
#include "app/panels/BubbleMessageSlot.h"
#include "app/panels/SongSetListInSlot.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "editor/block/ModifierDialog.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3RotaryKnob.h"
#include "editor/grid/GridUnitContent.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "tools/panels/QuickBuildPanel.h"
#include "tools/setlists/SongSetListWidgets.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLPaintedDropDown.h"

#include <optional>

// Last: X11's macros would rename what the headers above declare.
#include "support/EditorAppRealPointer.h"
#include "support/XServerScreen.h"

// Issue 113: what the main window shows is what holds now.
namespace
{
constexpr int kAmp = 58, kDrive = 118;
// Grid positions for GetTile (row, column). SetUp waits for the amp at kAmpColumn, so these must
// agree with the layout the demo preset gives.
constexpr int kRow = 1, kDriveColumn = 1, kAmpColumn = 2;

// Adds to the real-pointer fixture the three panels these tests use, and helpers that compare the
// X screen with the window's own painting.
struct SeenCurrentRealPointer : EditorAppRealPointer
{
    SeenCurrentRealPointer()
        : EditorAppRealPointer ([] (VORT3_EMULATOR_STATE& state) { PlaceVort3EmulatorDemoPresets (state); })
    {
    }

    void SetUp() override
    {
        EditorAppRealPointer::SetUp();
        // A skip or a fatal failure in the base SetUp returns just from that call, so it has to be
        // tested here before the window is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE (screen.IsAvailable());
        auto& panels = window->GetContent()->GetPanels();
        // The panels are held by their base types; a cast that yields null means the window was
        // built with another panel there, and the asserts below end the set-up.
        editorSlot = dynamic_cast<EffectEditorInSlot*> (panels.blockEditor.get());
        gridPanel = dynamic_cast<GridUnitPanel*> (panels.grid.get());
        stripSlot = dynamic_cast<ControlStripSlot*> (panels.controlStrip.get());
        ASSERT_NE (editorSlot, nullptr);
        ASSERT_NE (gridPanel, nullptr);
        ASSERT_NE (stripSlot, nullptr);
        // All three must hold at once: the link is up, no command is pending, and the preset's amp
        // has reached the grid. Tests click tiles straight away and count on this.
        ASSERT_TRUE (Until ([&] {
            return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle()
                   && Grid().GetTile (kRow, kAmpColumn)->GetBlockId() == kAmp;
        }));
    }

    EffectEditorContent& Editor() { return editorSlot->GetEditor(); }
    GridUnitContent& Grid() { return gridPanel->GetGrid(); }
    ControlUnitContent& Strip() { return stripSlot->GetStrip(); }

    // Clicks the tile in kRow and waits until the editor has taken that block and the device is
    // idle again, so the page's controls belong to blockId on return. A failed ASSERT leaves this
    // helper, not the test that called it.
    void Select (int column, int blockId)
    {
        ClickOnce (*Grid().GetTile (kRow, column));
        ASSERT_TRUE (Until ([&] { return Editor().GetEditedBlock() == blockId && services->m_commandTarget->IsDeviceIdle(); }))
            << "edited " << Editor().GetEditedBlock();
    }

    /** The showing drop-down of the edited block's page whose caption contains the text. */
    VEXLPaintedDropDown* PageDropDown (const juce::String& caption)
    {
        // The type drop-down is passed over, so a caption there can't be mistaken for a parameter
        // of the page. The first match in control order wins; null means none shows yet, which
        // lets callers poll with it.
        for (const auto& c : Editor().GetControls())
            if (auto* d = dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (c.get())))
                if (d->isShowing() && d != Editor().GetTypeDropDown() && d->GetCaptionLabel() != nullptr
                    && d->GetCaptionLabel()->getText().containsIgnoreCase (caption))
                    return d;
        return nullptr;
    }

    /** What the window paints now in that screen area, beside what the screen shows there:
        the share of pixels that differ. */
    double ScreenDiffersFromWindow (juce::Rectangle<int> screenArea)
    {
        // A menu may reach past the window's edge, where the window paints nothing. Clipping first
        // makes the grab and the snapshot cover the same pixels.
        screenArea = screenArea.getIntersection (window->getScreenBounds());
        const auto local = window->getLocalArea (nullptr, screenArea);
        // Scale 1 gives one image pixel for each unit of the local area, and RGB drops the alpha
        // channel before the comparison with the grab.
        const auto painted = window->createComponentSnapshot (local, true, 1.0f).convertedToFormat (juce::Image::RGB);
        return XServerScreen::ShareDiffering (screen.Grab (screenArea), painted);
    }

    /** Until the screen shows in the area what the window paints, for at most 3 s. Waited
        on without a pointer event or a wake-up message, since either makes the framework
        read the X events it left waiting, as the pointer passing over would. Text drawn on
        the screen and in a snapshot can differ at its edges (about 1 % of such an area); a
        menu left drawn differs in most of it. */
    bool ScreenShowsWindow (juce::Rectangle<int> screenArea)
    {
        // In an area of 200 x 100, which is 20000 pixels, fewer than 600 may differ: text edges at
        // about 1 % (200) pass, a menu left drawn does not.
        return DispatchUntil ([&] { return ScreenDiffersFromWindow (screenArea) < 0.03; }, 3000);
    }

    /** Runs `open` (a click that opens a popup menu through the seam), shows the menu on
        screen and clicks its item `text` with the pointer. Where the menu was on the screen,
        or an empty area when it never showed. */
    juce::Rectangle<int> ChooseFromShownMenu (const std::function<void()>& open, const juce::String& text)
    {
        // Stays empty unless the menu was seen drawn on the screen; callers read that as "never
        // showed".
        juce::Rectangle<int> shownAt;
        // Replaces the way popup menus are presented for as long as this object lives, so it must
        // outlast both open() and the wait after it.
        PopupMenuSeam::ScopedPresenter choose ([&] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
            std::optional<int> result;
            // showMenuAsync isn't const, so the menu is shown from a copy.
            auto shown = menu;
            shown.showMenuAsync (options, [&result] (int id) { result = id; });
            if (Until ([&] { return openmenus::FindItem (text) != nullptr; }))
            {
                auto* menuWindow = juce::Component::getCurrentlyModalComponent();
                const auto area = menuWindow->getScreenBounds();
                // Drawn on the screen: it differs there from the window below it.
                if (DispatchUntil ([&] { return ScreenDiffersFromWindow (area) > 0.04; }, 5000))
                    shownAt = area;
                lfrender::KeepForALook (screen.Grab (area.expanded (40)), "seen-current-menu-open.png");
                // Clicked once the menu lights it under the pointer. The pointer then stays
                // where the menu was: no move makes the framework read its waiting X events.
                auto* item = openmenus::FindItem (text);
                pointer.MoveTo (*item, item->getLocalBounds().getCentre());
                // The item is looked up anew at each poll, since its component goes away if the
                // menu closes meanwhile. Accessibility focus is the sign that the menu has
                // highlighted it.
                if (Until ([&] { return openmenus::FindItem (text) != nullptr && openmenus::FindItem (text)->getAccessibilityHandler()->hasFocus (false); }, 5000))
                {
                    pointer.Press();
                    pointer.Release();
                }
                else
                    juce::PopupMenu::dismissAllActiveMenus();
            }
            else
                juce::PopupMenu::dismissAllActiveMenus();
            // The choice arrives through the callback, which writes into the local result, so the
            // presenter keeps dispatching messages here until it has come.
            DispatchUntil ([&] { return result.has_value(); });
            // 0 is the popup menu's own value for "nothing chosen".
            return result.value_or (0);
        });
        open();
        // open() may return before the presenter has run. This waits until the menu was both seen
        // and closed, so the caller looks at the area after the menu has gone.
        DispatchUntil ([&] { return ! shownAt.isEmpty() && ! openmenus::IsMenuOpen(); }, 10000);
        return shownAt;
    }

    XServerScreen screen;
    // Borrowed from the window's panels and null until SetUp has cast them; the window must
    // outlive their use.
    EffectEditorInSlot* editorSlot = nullptr;
    GridUnitPanel* gridPanel = nullptr;
    ControlStripSlot* stripSlot = nullptr;
};
} // namespace

// Chooses an item from a drop-down's menu and then checks that the screen, where the menu was,
// matches what the window paints. The pointer stays put after the click, so nothing else prompts a
// repaint.
TEST_F (SeenCurrentRealPointer, AClosedDropDownMenuLeavesNothingOnTheScreen)
{
    Select (kDriveColumn, kDrive);
    VEXLPaintedDropDown* clip = nullptr;
    // The predicate assigns clip as it polls, because the page's controls may appear some time
    // after the block was selected.
    ASSERT_TRUE (Until ([&] { return (clip = PageDropDown ("Clip")) != nullptr; })) << "Drive's Clip Type";
    // The value label is the click target where there is one, otherwise the drop-down itself. The
    // cast gives both arms of the conditional a common type.
    auto* value = clip->GetValueLabel() != nullptr ? static_cast<juce::Component*> (clip->GetValueLabel()) : clip;

    const auto menuArea = ChooseFromShownMenu ([&] { ClickOnce (*value); }, "Modern");
    ASSERT_FALSE (menuArea.isEmpty()) << "the menu showed on the screen";
    // Judged first and stored, before the pictures are kept and before the wait for the new value,
    // so that those later steps can't influence the result.
    const bool current = ScreenShowsWindow (menuArea);
    lfrender::KeepForALook (screen.Grab (menuArea), "seen-current-menu-closed.png");
    lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalArea (nullptr, menuArea.getIntersection (window->getScreenBounds())), true, 1.0f),
                            "seen-current-menu-closed-window.png");
    EXPECT_TRUE (current) << "where the menu was, the screen still differs from the window in "
                          << ScreenDiffersFromWindow (menuArea) * 100.0 << " % of the pixels";
    EXPECT_TRUE (Until ([&] { return clip->GetValueLabel() == nullptr || clip->GetValueLabel()->getText() == "Modern"; }, 10000))
        << "the clicked item was taken";
}

// Opens the modifier dialog through a knob's right-click menu and closes it with its X. Both the
// dialog's visibility and its state must change: a hidden dialog that isn't kClosed fails.
TEST_F (SeenCurrentRealPointer, TheModifierDialogsCloseButtonClosesIt)
{
    Select (kAmpColumn, kAmp);
    VEXLEffectParam* knob = nullptr;
    // Takes the first showing rotary knob that belongs to the amp and accepts a modifier. The
    // effect id is compared because the editor's controls are searched as a whole.
    ASSERT_TRUE (Until ([&] {
        for (const auto& c : Editor().GetControls())
            if (auto* k = dynamic_cast<Vort3RotaryKnob*> (GetControlComponent (c.get())); k != nullptr && k->isShowing()
                && c->IsModifiable() && c->GetEffectId() == kAmp)
                return (knob = c.get()) != nullptr;
        return false;
    })) << "a knob of the amp that takes a modifier";

    auto* slot = dynamic_cast<ModifierDialogInSlot*> (window->GetContent()->GetPanels().modifier.get());
    ASSERT_NE (slot, nullptr);
    auto& dialog = slot->GetDialog();
    auto* face = GetControlComponent (knob);
    // The returned area isn't needed here; that the item was taken shows in the dialog opening
    // below.
    ChooseFromShownMenu ([&] {
        pointer.MoveTo (*face, face->getLocalBounds().getCentre());
        WaitOutDoubleClick();
        pointer.RightClick();
    }, "Edit Modifier...");
    ASSERT_TRUE (Until ([&] { return dialog.isShowing() && dialog.GetCloseButton() != nullptr
                                     && dialog.GetCloseButton()->isShowing(); }))
        << "the modifier dialog opened";
    Keep ("seen-current-modifier-open.png");

    auto* close = dialog.GetCloseButton();
    ClickOnce (*close);
    EXPECT_TRUE (Until ([&] { return ! dialog.isVisible() && dialog.GetState() == ModifierDialog::kClosed; }, 5000))
        << "the X closed the dialog";
    Keep ("seen-current-modifier-closed.png");
}

// Clicks scene 3 while scene 1 is lit and watches the change-over. Strip buttons 0 to 7 aren't
// assumed here beyond 0 and 2, which match the device's zero-based currentScene.
TEST_F (SeenCurrentRealPointer, AClickedSceneLightsAloneAtOnce)
{
    auto* first = Strip().GetButton (0);
    auto* third = Strip().GetButton (2);
    ASSERT_NE (first, nullptr);
    ASSERT_NE (third, nullptr);
    ASSERT_TRUE (Until ([&] { return first->getToggleState() && emulator->GetState().edit.currentScene == 0; })) << "scene 1 lit";

    ClickOnce (*third);
    // Read directly after the click, before any further waiting, so it tells whether the button
    // lights without waiting for the device's answer.
    bool bothLit = false, thirdLitAtOnce = third->getToggleState();
    ASSERT_TRUE (Until ([&] {
        // Gathers over all polls: one poll that finds both buttons lit is enough to fail the test,
        // even if the final state is right.
        bothLit = bothLit || (first->getToggleState() && third->getToggleState());
        return emulator->GetState().edit.currentScene == 2 && third->getToggleState() && ! first->getToggleState();
    }, 10000)) << "the device moved to scene 3";
    EXPECT_TRUE (thirdLitAtOnce) << "the clicked scene lights with the click";
    EXPECT_FALSE (bothLit) << "the old scene stayed lit beside the new one";
    Keep ("seen-current-scene.png");
}

// Turns on block info and compares the text on five tiles of kRow with the full block names,
// including the size of the font it is drawn in.
TEST_F (SeenCurrentRealPointer, BlockInfoNamesEachBlockInFull)
{
    auto* button = Strip().GetButton (ControlUnitContent::kBlockInfo);
    ASSERT_NE (button, nullptr);
    ClickOnce (*button);
    ASSERT_TRUE (Until ([&] { return Grid().GetTile (kRow, kAmpColumn)->GetInfoMode() == 2; })) << "block info on";
    // The names may arrive after the mode has changed, so the first tile's text is waited for
    // before any is compared.
    ASSERT_TRUE (Until ([&] { return Grid().GetTile (kRow, 0)->ShortNameText().isNotEmpty(); }));
    Keep ("seen-current-block-info.png");

    const std::pair<int, const char*> expected[] = {
        { 0, "INPUT 1" }, { kDriveColumn, "DRIVE 1" }, { kAmpColumn, "AMP 1" }, { 3, "CAB 1" }, { 13, "OUTPUT 1" },
    };
    for (const auto& [column, name] : expected)
    {
        auto* tile = Grid().GetTile (kRow, column);
        EXPECT_EQ (tile->ShortNameText(), juce::String (name)) << "column " << column;
        // Readable at the tile's width: no smaller than 10 px.
        EXPECT_GE (tile->TextViewFont (tile->ShortNameText()).getHeight(), 10.0f) << name;
    }
}

// The Setlists button must follow its window: lit while the window shows, dark again after the
// window's own close button was used instead of the strip's.
TEST_F (SeenCurrentRealPointer, SetsSongsGoesDarkWhenItsWindowCloses)
{
    auto* button = Strip().GetButton (ControlUnitContent::kSetlists);
    auto* slot = dynamic_cast<SongSetListInSlot*> (window->GetContent()->GetPanels().songs.get());
    ASSERT_NE (button, nullptr);
    ASSERT_NE (slot, nullptr);
    auto& dialog = slot->GetDialog();
    ClickOnce (*button);
    ASSERT_TRUE (Until ([&] { return dialog.isShowing(); })) << dialogs.LastText();
    EXPECT_TRUE (Until ([&] { return button->getToggleState(); })) << "lit while its window shows";

    auto* close = dialog.GetWidgets().close.get();
    ASSERT_NE (close, nullptr);
    ClickOnce (*close);
    ASSERT_TRUE (Until ([&] { return ! dialog.isVisible(); }, 5000)) << "closed";
    EXPECT_TRUE (Until ([&] { return ! button->getToggleState(); }, 3000)) << "still lit after its window closed";
    Keep ("seen-current-sets-songs-closed.png");
}

TEST_F (SeenCurrentRealPointer, NormalSizeReturnsTheWindowWhereItWas)
{
    // A place away from the screen's corner, so that going to full screen has to move the window
    // and a return to it can be told apart.
    const juce::Point<int> place { 140, 90 };
    window->setTopLeftPosition (place);
    ASSERT_TRUE (Until ([&] { return window->getScreenPosition() == place; }));
    // A point used as a size: x is the width and y the height.
    const auto normal = window->GetDefaultSize();

    // The title bar's maximise button is Full Screen, its netbook button Normal Size.
    auto* maximise = window->getMaximiseButton();
    auto* netbook = look.GetTitleBar().GetNetbookButton();
    ASSERT_NE (maximise, nullptr);
    ASSERT_NE (netbook, nullptr);
    ClickOnce (*maximise);
    ASSERT_TRUE (Until ([&] { return window->getScreenPosition() != place && window->getWidth() > normal.x; }))
        << "full screen";
    ClickOnce (*netbook);
    // Size and position are waited for separately, so a failure tells which of the two was not
    // restored.
    EXPECT_TRUE (Until ([&] { return window->getWidth() == normal.x && window->getHeight() == normal.y; })) << "normal size";
    EXPECT_TRUE (Until ([&] { return window->getScreenPosition() == place; }, 3000))
        << "at " << window->getScreenPosition().toString() << ", not where it was";
}

// Checks the notice's rectangle against the strip, the grid and each showing, non-empty label in
// the block editor's component.
TEST_F (SeenCurrentRealPointer, TheFirstRunNoticeCoversNothing)
{
    // A first run has no saved block definitions: the editor reads them and says so.
    auto* bubble = window->GetContent()->GetPanels().bubble->GetComponent();
    ASSERT_NE (bubble, nullptr);
    ASSERT_TRUE (Until ([&] { return bubble->isShowing(); }, 20000)) << "the notice showed";
    Keep ("seen-current-first-run-notice.png");
    auto& content = *window->GetContent();
    const auto at = content.getLocalArea (bubble, bubble->getLocalBounds());
    // Both rectangles are put into the content's coordinates first, since the components have
    // different parents and their local bounds can't be compared.
    auto covers = [&] (juce::Component& c) { return at.intersects (content.getLocalArea (&c, c.getLocalBounds())); };
    EXPECT_FALSE (covers (Strip())) << "the preset and scene names";
    EXPECT_FALSE (covers (Grid())) << "the grid";
    // The overview's help and names.
    std::function<void (juce::Component&)> checkLabels = [&] (juce::Component& parent) {
        for (auto* child : parent.getChildren())
        {
            if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->isShowing()
                && label->getText().isNotEmpty())
                EXPECT_FALSE (covers (*label)) << "'" << label->getText() << "'";
            checkLabels (*child);
        }
    };
    checkLabels (*editorSlot->GetComponent());
}

// Counts bright pixels on the snapshot button to tell a drawn face from a blank one, then saves
// the preset and checks that the message leaves that button uncovered.
TEST_F (SeenCurrentRealPointer, TheSnapshotButtonShowsItsFaceAndSavedLeavesItFree)
{
    auto* snapshot = Strip().GetButton (ControlUnitContent::kSnapshot);
    auto* save = Strip().GetButton (ControlUnitContent::kSave);
    ASSERT_NE (snapshot, nullptr);
    ASSERT_NE (save, nullptr);
    // The camera of its face is drawn in the label colour on the dark button: on the screen.
    const auto face = screen.Grab (snapshot->getScreenBounds());
    lfrender::KeepForALook (face, "seen-current-snapshot-face.png");
    int light = 0;
    // One count for each pixel brighter than 0.6; more than 30 are needed, so a few stray light
    // pixels don't pass for a face.
    for (int y = 0; y < face.getHeight(); ++y)
        for (int x = 0; x < face.getWidth(); ++x)
            light += face.getPixelAt (x, y).getBrightness() > 0.6f ? 1 : 0;
    EXPECT_GT (light, 30) << "the snapshot button is a blank square";

    ClickOnce (*save);
    juce::Component* saved = nullptr;
    ASSERT_TRUE (Until ([&] {
        // The message is looked for among the strip's descendants, and the result is kept in saved
        // for the bounds check below.
        saved = openmenus::Find (Strip(), [] (juce::Component& c) {
            return dynamic_cast<juce::BubbleMessageComponent*> (&c) != nullptr && c.isShowing();
        });
        return saved != nullptr;
    })) << "Preset saved. shows";
    Keep ("seen-current-preset-saved.png");
    EXPECT_FALSE (saved->getScreenBounds().intersects (snapshot->getScreenBounds())) << "it covers the snapshot button";
}

// Finds the number's pixels on each tile by grabbing it with the number (info mode 1) and without
// it (mode 0), then requires that none lies on or next to a bright pixel of the icon's letters.
TEST_F (SeenCurrentRealPointer, QuickBuildsInstanceNumbersLeaveTheBlockLettersClear)
{
    ClickOnce (*Strip().GetButton (ControlUnitContent::kQuickBuild));
    auto* panel = dynamic_cast<QuickBuildPanel*> (window->GetContent()->GetPanels().quickBuild->GetComponent());
    ASSERT_NE (panel, nullptr);
    ASSERT_TRUE (Until ([&] { return panel->isShowing() && panel->GetTile (0)->GetInfoMode() == 1; })) << "quick build";
    Keep ("seen-current-quick-build.png");
    // The first run's notice may lie over the panel for its time.
    auto* notice = window->GetContent()->GetPanels().bubble->GetComponent();
    // While the notice is up, a grab of the panel's area could contain the notice instead of the
    // tiles.
    ASSERT_TRUE (Until ([&] { return ! notice->isVisible(); }, 20000));
    ASSERT_TRUE (ScreenShowsWindow (panel->getScreenBounds())) << "the panel is on the screen";

    int checked = 0;
    for (int k = 0; k < QuickBuildPanel::kTiles; ++k)
    {
        auto* tile = panel->GetTile (k);
        // Inputs and outputs carry no number.
        if (tile == nullptr || tile->GetBlockId() == 0 || (tile->GetBlockId() >= 37 && tile->GetBlockId() <= 45)
            || ! tile->isShowing())
            continue;
        // Must be grabbed before SetInfoMode (0), as it is the picture with the number.
        const auto shown = screen.Grab (tile->getScreenBounds());
        tile->SetInfoMode (0);
        juce::Image letters;
        ASSERT_TRUE (DispatchUntil ([&] {
            letters = screen.Grab (tile->getScreenBounds());
            // Any difference above the tolerance shows that the screen has caught up with the mode
            // change; the last grab then stays in letters.
            return XServerScreen::ShareDiffering (letters, shown, 60) > 0.0;
        }, 3000)) << "tile " << k << " shows its number";
        // Puts the tile back into the mode the panel had it in, after both pictures are taken.
        tile->SetInfoMode (1);
        // The number is what the screen shows beyond the icon; the letters are the icon's
        // bright pixels inside the border. None of the one may touch the other.
        int touching = 0;
        // Leaves out a 3 pixel frame on each side, so the tile's border isn't taken for letters.
        const int inset = 3;
        for (int y = inset; y < shown.getHeight() - inset; ++y)
            for (int x = inset; x < shown.getWidth() - inset; ++x)
            {
                const auto a = shown.getPixelAt (x, y), b = letters.getPixelAt (x, y);
                // Drawn over the tile's dark fill (the letters themselves may dim meanwhile).
                const bool number = a.getBrightness() - b.getBrightness() > 0.3f && b.getBrightness() < 0.2f;
                if (! number)
                    continue;
                // Looks at the pixel itself and its eight neighbours, so a number that merely
                // borders on a letter counts too. A letter pixel can be counted several times; the
                // test asks just whether the sum is 0.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        const int lx = x + dx, ly = y + dy; // inside the border only
                        if (lx >= inset && ly >= inset && lx < shown.getWidth() - inset && ly < shown.getHeight() - inset
                            && letters.getPixelAt (lx, ly).getBrightness() > 0.35f)
                            ++touching;
                    }
            }
        EXPECT_EQ (touching, 0) << "tile " << k << " (block " << tile->GetBlockId() << ")";
        if (touching != 0)
        {
            lfrender::KeepForALook (shown, "seen-current-quick-build-tile-" + juce::String (k) + ".png");
            lfrender::KeepForALook (letters, "seen-current-quick-build-tile-" + juce::String (k) + "-letters.png");
        }
        // Twelve checked tiles are enough; skipped tiles don't count towards them.
        if (++checked == 12)
            break;
    }
    // If all tiles were skipped, the loop would have proved nothing, so at least one must have
    // been checked.
    EXPECT_GT (checked, 0);
}

// Compares the preset name's field on the screen before and after the mask button is lit.
TEST_F (SeenCurrentRealPointer, ThePedlMaskButtonShowsTheRoomOnTheStrip)
{
    auto* mask = Strip().GetButton (ControlUnitContent::kPedlMasking);
    auto* name = Strip().GetReadout ("editPresetName");
    ASSERT_NE (mask, nullptr);
    ASSERT_NE (name, nullptr);
    ASSERT_TRUE (Until ([&] { return name->GetText().trim().isNotEmpty(); })) << "the preset's name";
    // The strip must have room beyond the name for the mask to show; with a long name the
    // comparison would say little.
    ASSERT_LT (name->GetText().length(), 10) << "a name that fits the strip";
    // Grabbed before the click, as the picture the later grabs are held against.
    const auto before = screen.Grab (name->getScreenBounds());
    ClickOnce (*mask);
    ASSERT_TRUE (Until ([&] { return mask->getToggleState(); })) << "lit";
    // What the button shows is on the screen: the name's field differs from before.
    const bool shows = DispatchUntil ([&] {
        const auto now = screen.Grab (name->getScreenBounds());
        // Share times area gives a number of pixels: in a field of 100 x 20, a share of 0.005 is
        // 10 pixels and passes the limit of 8.
        return XServerScreen::ShareDiffering (now, before, 40) * now.getWidth() * now.getHeight() > 8.0;
    }, 3000);
    lfrender::KeepForALook (screen.Grab (name->getScreenBounds()), "seen-current-pedl-mask.png");
    EXPECT_TRUE (shows) << "the mask button lit and the name looks as before";
}

// Finds the overview's help text and checks it both ways: it must not mention certain controls,
// and the scene controls it relies on must be showing and drawn on the strip.
TEST_F (SeenCurrentRealPointer, TheOverviewHelpNamesTheSceneControlsThatShow)
{
    juce::Label* help = nullptr;
    std::function<void (juce::Component&)> find = [&] (juce::Component& parent) {
        for (auto* child : parent.getChildren())
        {
            // The search doesn't stop at a hit, so with several matching labels the last one
            // visited is kept.
            if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->getText().contains ("select a scene"))
                help = label;
            find (*child);
        }
    };
    find (*editorSlot->GetComponent());
    ASSERT_NE (help, nullptr) << "the overview's help";
    ASSERT_TRUE (Until ([&] { return help->isShowing(); }));
    const auto text = help->getText();
    EXPECT_FALSE (text.contains ("+/-")) << text;
    EXPECT_FALSE (text.containsIgnoreCase ("Scenes menu")) << text;

    // What it names shows above, drawn on the screen.
    ASSERT_TRUE (ScreenShowsWindow (Strip().getScreenBounds()));
    Keep ("seen-current-overview-help.png");
    for (const auto* name : { "btnScenePicker", "btnSceneUp", "btnSceneDown" })
    {
        // The controls are found by component name, so renaming one in the strip makes this lookup
        // return null.
        auto* control = openmenus::Find (Strip(), [name] (juce::Component& c) { return c.getName() == name; });
        ASSERT_NE (control, nullptr) << name;
        EXPECT_TRUE (control->isShowing() && ! control->getLocalBounds().isEmpty()) << name << " shows";
        const auto drawn = screen.Grab (control->getScreenBounds());
        int light = 0;
        for (int y = 0; y < drawn.getHeight(); ++y)
            for (int x = 0; x < drawn.getWidth(); ++x)
                light += drawn.getPixelAt (x, y).getBrightness() > 0.5f ? 1 : 0;
        // Visible bounds alone don't prove that anything was painted; a few light pixels in the
        // grab do.
        EXPECT_GT (light, 4) << name << " is drawn";
    }
    EXPECT_TRUE (text.contains ("Scene Menu")) << "the picker's name: " << text;
    EXPECT_TRUE (text.contains ("arrows")) << text;
}

