/*
 * Exercises the header's type and library drop-downs together with the two helpers that refill
 * dependent lists. ListedControls replaces the control manager's list lookup with a map the test
 * fills, so a parameter has a list exactly when the test gave it one. HeaderRig first reads both
 * skin widgets, because the drop-downs come from there, and then hands the lists to ShowType or
 * ShowLibraryItems. Items are known by id, not by position, and the later tests rely on that
 * difference.
 */
#include "editor/block/EditorHeaderDropDowns.h"

#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "model/library/BlockLibraryManager.h"
#include "support/FakeEditorPicker.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
/** A control manager whose drop-down lists the test names, one list per parameter. */
struct ListedControls final : public Era3ControlManager
{
    ListedControls() : Era3ControlManager (CONTROL_MANAGER_SERVICES {}) {}

    bool GetDropDownItems (uint16_t, uint16_t paramId, juce::StringArray& captions, juce::StringArray& texts,
                           juce::Array<int>& ids, juce::Array<int>&) override
    {
        ++asked;
        const auto it = lists.find (paramId);
        // Returning false leaves the arrays untouched; the tests use this as the case of a
        // parameter without a list.
        if (it == lists.end())
            return false;
        for (const auto& [id, text] : it->second)
        {
            // The three arrays grow together, so one index means the same item in each; the
            // caption is left empty and the text carries the name.
            captions.add ({});
            texts.add (text);
            ids.add (id);
        }
        return true;
    }

    // Keyed by parameter id, each list holding pairs of item id and text in display order.
    std::map<int, std::vector<std::pair<int, juce::String>>> lists;
    int asked = 0;
};

struct Listener final : public juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
};

juce::XmlElement Widget (const char* name)
{
    juce::XmlElement w ("Widget");
    w.setAttribute ("name", name);
    return w;
}

struct HeaderRig
{
    HeaderRig()
    {
        EXPECT_TRUE (drops.ReadSkinWidget (nullptr, Widget ("dropdownType")));
        // The colours are attributes of the library widget, so they are set before the widget is
        // read; the type widget carries none.
        auto library = Widget ("dropdownBlockLib");
        library.setAttribute ("colorLibraryMatch", "ff00ff00");
        library.setAttribute ("colorLibraryChange", "ff838383");
        EXPECT_TRUE (drops.ReadSkinWidget (nullptr, library));
    }

    juce::Component parent;
    Listener listener;
    // Takes the parent and the listener, so both are declared above it: members are built in this
    // order and destroyed in reverse.
    EditorHeaderDropDowns drops { parent, listener };
    ListedControls controls;
    FakeEditorPicker picker;
};

constexpr uint16_t kBlock = 58;
} // namespace

TEST (EditorHeaderDropDowns, ReadsOnlyItsTwoWidgetsAndTheLibraryColours)
{
    HeaderRig r;
    // A widget that is not one of the two is refused by returning false, and the child count of 2
    // below shows that it added nothing to the parent.
    EXPECT_FALSE (r.drops.ReadSkinWidget (nullptr, Widget ("blockName")));
    ASSERT_NE (r.drops.GetTypeDropDown(), nullptr);
    ASSERT_NE (r.drops.GetLibraryDropDown(), nullptr);
    EXPECT_EQ (r.drops.GetTypeDropDown()->m_pickerThreshold, EditorHeaderDropDowns::kPickerThreshold);
    EXPECT_EQ (r.drops.GetMatchColour(), juce::Colour (0xff00ff00));
    EXPECT_EQ (r.drops.GetChangedColour(), juce::Colour (0xff838383));
    EXPECT_EQ (r.parent.getNumChildComponents(), 2);
    EXPECT_FALSE (r.drops.GetTypeDropDown()->isVisible()) << "hidden until a block shows its type";
}

TEST (EditorHeaderDropDowns, TypeDropDownShowsOnlyForABlockWithTypeLists)
{
    struct CASE
    {
        uint16_t block;
        int typeParam;
        int effectType;
        bool listed;
        bool shown;
    };
    const CASE cases[] = {
        { kBlock, 0, 10, true, true },     // an amplifier's type list
        { kBlock, 0, 60, true, false },    // a NAM Player's model list lives on its page
        { kBlock, 0xFFFF, 10, true, false },
        { 0, 0, 10, true, false },
        { kBlock, 0, 10, false, false },   // the control manager has no list
    };
    for (const auto& c : cases)
    {
        // A new rig per case, so that a drop-down shown by one case cannot pass for a result of
        // the next.
        HeaderRig r;
        if (c.listed)
            r.controls.lists[0] = { { 0, "Clean" }, { 1, "Lead" } };
        // Everything that decides visibility goes in here: the lists, the block, the type
        // parameter and the effect type. Changing just the effect type from 10 to 60 is enough to
        // hide the drop-down.
        r.drops.ShowType (&r.controls, &r.picker, c.block, c.typeParam, c.effectType);
        auto* type = r.drops.GetTypeDropDown();
        EXPECT_EQ (type->isVisible(), c.shown) << "block " << c.block << " type " << c.effectType;
        // A hidden drop-down is still bound, so even the case with 0xFFFF must report that id.
        EXPECT_EQ (type->GetParamId(), (uint16_t) c.typeParam) << "bound to the type parameter either way";
        if (c.shown)
        {
            EXPECT_EQ (type->GetItemCount(), 2);
            EXPECT_EQ (type->GetPicker(), &r.picker);
        }
    }
}

TEST (EditorHeaderDropDowns, LibraryListShowsTheLoadedEntryInItsColour)
{
    HeaderRig r;
    LIBRARY_DROPDOWN content;
    // The ids 4 and 9 differ from the row positions 0 and 1, so a mix-up of id and index would
    // show in the checks.
    content.rows = { { 4, "Crunch", "01  ", false }, { 9, "Lead", "02  ", true } };
    content.selectedId = 9;
    content.unchanged = true;
    r.drops.ShowLibraryItems (content);
    auto* library = r.drops.GetLibraryDropDown();
    EXPECT_EQ (library->GetItemCount(), 2);
    EXPECT_EQ (r.drops.GetCurrentItemId(), 9);
    EXPECT_EQ (r.drops.GetSelectedItemText(), "Lead");

    // Id 0 stands for no selection, so it has to clear the entry shown by the first call although
    // the rows are the same.
    content.selectedId = 0;
    r.drops.ShowLibraryItems (content);
    EXPECT_EQ (r.drops.GetCurrentItemId(), 0) << "no entry loaded: nothing shown";
    EXPECT_EQ (r.drops.GetSelectedItemText(), "");
}

TEST (EditorHeaderDropDowns, ALibraryChoiceIsTakenOnlyFromTheLibraryDropDown)
{
    HeaderRig r;
    LIBRARY_DROPDOWN content;
    content.rows = { { 4, "Crunch", "01  ", false }, { 9, "Lead", "02  ", false } };
    r.drops.ShowLibraryItems (content);
    auto* library = r.drops.GetLibraryDropDown();
    // The argument is a row position: row 1 is the entry with id 9.
    library->NotifySelection (1); // the user picks "Lead"
    // The wrong source is asked first on purpose: it must get 0 and still leave the choice for the
    // library drop-down to take.
    EXPECT_EQ (r.drops.TakeLibraryChoice (r.drops.GetTypeDropDown()), 0);
    EXPECT_EQ (r.drops.TakeLibraryChoice (library), 9);
    EXPECT_EQ (r.drops.GetCurrentItemId(), 9) << "the choice shows at once";
}

TEST (EditorHeaderDropDowns, DependentDropDownsByEffectType)
{
    const std::vector<int> voices { 64, 65, 66, 67, 68, 69, 70 };
    struct CASE
    {
        int type, param;
        std::vector<int> expected;
    };
    // For type 23, any of 64 to 70, and also 107, gives all seven parameters, while the neighbours
    // 63 and 71 give none. Type 14 ties 59 and 60 together, and type 60 returns just the parameter
    // asked for.
    const CASE cases[] = {
        { 23, 64, voices }, { 23, 70, voices }, { 23, 107, voices }, { 23, 63, {} },  { 23, 71, {} },
        { 14, 59, { 59, 60 } }, { 14, 60, { 59, 60 } }, { 14, 61, {} }, { 60, 0, { 0 } }, { 60, 3, { 3 } },
        { 10, 64, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ (DependentDropDownParams (c.type, c.param), c.expected) << "type " << c.type << " param " << c.param;
}

TEST (EditorHeaderDropDowns, RefillKeepsTheShownItemWhileItIsListed)
{
    ListedControls controls;
    FakeEditorPicker picker;
    Vort3DropDownCtrl drop;
    controls.lists[64] = { { 0, "Unison" }, { 3, "Third" }, { 5, "Fifth" } };
    ASSERT_TRUE (RefillDropDown (drop, controls, &picker, kBlock, 64));
    EXPECT_EQ (drop.GetSelectedIndex(), -1) << "nothing was shown before";
    // Item 5 sits at index 2 here and at index 0 after the next refill, so only a selection
    // remembered by id can survive.
    drop.SelectItemById (5, false);

    controls.lists[64] = { { 5, "Fifth" }, { 7, "Seventh" } };
    ASSERT_TRUE (RefillDropDown (drop, controls, &picker, kBlock, 64));
    EXPECT_EQ (drop.GetCurrentItemId(), 5) << "the same item, at its new place";
    EXPECT_EQ (drop.GetSelectedIndex(), 0);

    // The shown id 5 is no longer offered, and the refill must not fall back to the one item that
    // is left.
    controls.lists[64] = { { 0, "Unison" } };
    ASSERT_TRUE (RefillDropDown (drop, controls, &picker, kBlock, 64));
    EXPECT_EQ (drop.GetSelectedIndex(), -1) << "gone from the list: none shown";

    controls.lists.clear();
    // With no list for the parameter the refill fails and must not clear first: the single item
    // from the refill before is still there.
    EXPECT_FALSE (RefillDropDown (drop, controls, &picker, kBlock, 64));
    EXPECT_EQ (drop.GetItemCount(), 1) << "no lists leave the old items";
}
