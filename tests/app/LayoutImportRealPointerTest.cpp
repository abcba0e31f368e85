#include "app/panels/PedlSwitchEditorInSlot.h"
#include "editor/block/ControlUnitContent.h"
#include "footctl/PedlSwitchEditor.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/VEXLDrawableButton.h"

#include <optional>

// Last: X11's macros would rename what the headers above declare.
#include "support/EditorAppRealPointer.h"

namespace
{
/** Pedl Edit opened from the strip, and its layout menu's import taken as a user takes it. */
struct LayoutImportRealPointer : EditorAppRealPointer
{
    PedlSwitchEditor& Editor()
    {
        return dynamic_cast<PedlSwitchEditorInSlot&> (*window->GetContent()->GetPanels().switchEditor).GetEditor();
    }

    /** The layout menu clicked open and "Import Layout..." taken, as a screen reader takes it
        (under Xvfb the framework's menus light no item for the test's pointer). */
    ::testing::AssertionResult ImportLayout()
    {
        auto* button = Editor().GetWidgets().layoutEditMenu.get();
        if (button == nullptr)
            return ::testing::AssertionFailure() << "Pedl Edit has no layout menu";
        bool offered = false;
        PopupMenuSeam::ScopedPresenter realMenu ([&] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
            std::optional<int> result;
            auto shown = menu;
            shown.showMenuAsync (options, [&result] (int id) { result = id; });
            if (Until ([&] { return openmenus::FindItem ("Import Layout...") != nullptr; }, 10000))
            {
                offered = true;
                openmenus::FindItem ("Import Layout...")->getAccessibilityHandler()->getActions().invoke (juce::AccessibilityActionType::press);
            }
            else
                juce::PopupMenu::dismissAllActiveMenus();
            Until ([&] { return result.has_value(); });
            return result.value_or (0);
        });
        ClickOnce (*button);
        if (! Until ([&] { return offered; }, 10000))
            return ::testing::AssertionFailure() << "the layout menu offers no import";
        return ::testing::AssertionSuccess();
    }

    TempFolder folder;
};
} // namespace

// Issue 157: a half, random, empty or oversized layout file was refused only with "Unable
// to open file.". The refusal names the cause where the user imported it.
TEST_F (LayoutImportRealPointer, ALayoutFileThatCannotBeReadSaysWhy)
{
    auto* open = StripButton (ControlUnitContent::kFootControl);
    ASSERT_NE (open, nullptr);
    ClickOnce (*open);
    ASSERT_TRUE (Until ([&] { return Editor().isShowing() && Editor().GetCurrentLayout() >= 0 && DeviceIdle(); }));

    const auto cut = folder / "Live Set.pedllayout";
    ASSERT_TRUE (cut.replaceWithText ("<?xml version=\"1.0\"?>\n<Pedl-Layouts version=\"2\"><Pedl-Layout valid=\"1\" na"));
    const auto empty = folder / "Empty.pedllayout";
    ASSERT_TRUE (empty.create());
    const std::pair<juce::File, const char*> cases[] = {
        { cut, "Bad file. It is not a well-formed XML document." },
        { empty, "Bad file. It is empty." },
    };
    for (const auto& [file, said] : cases)
    {
        const auto before = dialogs.GetShown().size();
        dialogs.AnswerNext (true); // the layout is overwritten: yes
        dialogs.ChooseNext (file);
        ASSERT_TRUE (ImportLayout());
        ASSERT_TRUE (Until ([&] { return dialogs.GetShown().size() > before + 2 && DeviceIdle(); }, 10000))
            << "the import said nothing after " << dialogs.LastText();
        EXPECT_EQ (dialogs.GetShown()[before + 1].kind, "chooser");
        EXPECT_EQ (dialogs.GetShown().back().text, juce::String (said)) << file.getFileName();
        // The refusal ends the import: no question about a model or a firmware follows.
        EXPECT_EQ (dialogs.GetShown().size(), before + 3);
    }
    Keep ("layout_import_refused.png");
}
