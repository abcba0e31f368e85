/*
 * Drives the global block control built from the built-in skin and checks its layout, its value
 * text and the requests it reports. A press on the value opens a menu, which a scripted presenter
 * answers at once while recording the items. The chosen id becomes an action and a value that the
 * control stores and announces by a change message; the fixture delivers that message and then
 * reads the pair back. Caption presses and tab focus report without a menu, and a disabled control
 * does neither.
 */
#include "core/PackShorts.h"
#include "editor/grid/GlobalBlockCtrl.h"
#include "skin/LookAndFeelSkins.h"
#include "support/SkinWidgetLookup.h"
#include "support/WidgetGestures.h"
#include "widgets/PopupMenuSeam.h"

#include <gtest/gtest.h>

namespace
{
/** Answers menus with scripted ids and keeps the items of each menu and its sub-menus. */
struct MenuScript
{
    struct ITEM { juce::String path; int id; bool enabled; };

    // The callback captures this, so a MenuScript has to stay at the address where it was built.
    // It replaces the items on each menu, so only the latest menu can be searched, and an answer
    // of 0 is JUCE's result for a dismissed menu.
    MenuScript()
        : presenter ([this] (const juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
              items.clear();
              Collect (menu, {});
              ++shown;
              return answer;
          })
    {
    }

    // Walks sub-menus recursively and builds paths from their titles: entry "3" under "Load" is
    // stored as "Load/3". The sub-menu's own entry and separators are left out, so the count
    // covers only choosable leaves, enabled or not.
    void Collect (const juce::PopupMenu& menu, const juce::String& prefix)
    {
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            const auto& item = it.getItem();
            if (item.isSeparator)
                continue;
            if (item.subMenu != nullptr)
                Collect (*item.subMenu, prefix + item.text + "/");
            else
                items.push_back ({ prefix + item.text, item.itemID, item.isEnabled });
        }
    }

    // The pointer refers into items, so it is valid only until the next menu is shown. An unknown
    // path gives null.
    const ITEM* Find (const juce::String& path) const
    {
        for (const auto& item : items)
            if (item.path == path)
                return &item;
        return nullptr;
    }

    int answer = 0;
    int shown = 0;
    std::vector<ITEM> items;
    // Declared last because its callback writes the members above: they exist before it is built
    // and outlive it.
    PopupMenuSeam::ScopedPresenter presenter;
};

struct Broadcasts final : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

struct GlobalBlock : ::testing::Test
{
    GlobalBlock()
    {
        GlobalBlockCtrl::ReadSkinProperties (&skin.store, FindSkinWidget (skin.store, "EffectEditorSkin", "dropdownGlobalBlock"),
                                             record);
        control = GlobalBlockCtrl::CreateFromProperties (record);
        control->addChangeListener (&heard);
    }
    // The listener is declared after the control and so destroyed before it; it has to be removed
    // while both still exist.
    ~GlobalBlock() override { control->removeChangeListener (&heard); }

    /** The request after its asynchronous change message. */
    std::pair<int, int> Request()
    {
        // Expecting exactly one message and then resetting the count lets a test call this
        // repeatedly, each time proving that one new report arrived.
        control->dispatchPendingMessages(); // the change message, delivered now
        EXPECT_EQ (heard.count, 1);
        heard.count = 0;
        juce::uint16 value = 0;
        const int action = control->GetRequest (value);
        return { action, value };
    }

    // The control hears its labels' presses as their mouse listener.
    void PressValue() { control->mouseDown (mouse::At (*control->GetValueLabel(), 20.0f, 10.0f)); }
    void PressCaption() { control->mouseDown (mouse::At (*control->GetCaption(), 10.0f, 5.0f)); }
    // Leaves the count as it is, so after a true result it stays true until Request resets it.
    bool Heard()
    {
        control->dispatchPendingMessages();
        return heard.count > 0;
    }

    BuiltInLook skin;
    GlobalBlockCtrl::PROPERTIES record;
    std::unique_ptr<GlobalBlockCtrl> control;
    Broadcasts heard;
    MenuScript menus;
};
} // namespace

TEST_F (GlobalBlock, TheShippedSkinPlacesCaptionFieldAndValue)
{
    ASSERT_TRUE (skin.Loaded());
    EXPECT_EQ (control->getBounds(), juce::Rectangle<int> (10, 347, 154, 55));
    ASSERT_NE (control->GetCaption(), nullptr);
    EXPECT_EQ (control->GetCaption()->getText(), "GLOBAL BLOCK");
    EXPECT_EQ (control->GetCaption()->getBounds(), juce::Rectangle<int> (0, 0, 154, 20));
    EXPECT_EQ (control->GetValueLabel()->getBounds(), juce::Rectangle<int> (1, 23, 152, 30));
    EXPECT_EQ (record.field.bounds, juce::Rectangle<float> (1, 20, 152, 35));
    EXPECT_FLOAT_EQ (record.field.radius, 7.0f);
    EXPECT_TRUE (control->getWantsKeyboardFocus());
}

TEST_F (GlobalBlock, TheValueShowsTheLinkInItsStateColour)
{
    control->SetLinkedNumber (8);
    EXPECT_EQ (control->GetValueLabel()->getText(), "Linked to: G8");
    EXPECT_EQ (control->GetValueLabel()->findColour (juce::Label::textColourId), juce::Colour (0xff4fffff));
    control->SetLinkedNumber (0);
    EXPECT_EQ (control->GetValueLabel()->getText(), "(Unlinked)");
    EXPECT_EQ (control->GetValueLabel()->findColour (juce::Label::textColourId), juce::Colours::white);
    control->SetBlockId (0);
    EXPECT_EQ (control->GetValueLabel()->getText(), "");
    EXPECT_EQ (heard.count, 0) << "setters report nothing";
}

TEST_F (GlobalBlock, MenuChoicesBecomeRequests)
{
    // Menu entries count from 1 and the reported values from 0: "Load/3" gives action 2 with value
    // 2. Unlink instead reports the linked number itself, so G4 gives 4.
    struct Case { const char* what; int linked; const char* item; int action, value; };
    const Case cases[] = {
        { "Load item 3", 0, "Load/3", 2, 2 },
        { "Link item 1", 0, "Link/1", 1, 0 },
        { "both, item 8", 0, "Link-to and Load-from/8", 3, 7 },
        { "Unlink while linked to G4", 4, "Unlink", 4, 4 },
    };
    for (const auto& c : cases)
    {
        control->SetLinkedNumber ((juce::uint16) c.linked);
        // Dismissing the first menu reports nothing, so the single message that Request expects
        // belongs to the second press.
        menus.answer = 0;
        PressValue(); // once to read the menu
        const auto* item = menus.Find (c.item);
        ASSERT_NE (item, nullptr) << c.what;
        EXPECT_TRUE (item->enabled) << c.what;
        // The id is copied before the second press, because that press rebuilds the item list and
        // leaves the item pointer dangling.
        menus.answer = item->id;
        PressValue();
        EXPECT_EQ (Request(), std::pair (c.action, c.value)) << c.what;
    }
}

TEST_F (GlobalBlock, UnlinkIsDisabledWhileUnlinkedAndADismissedMenuStoresNothing)
{
    control->SetLinkedNumber (0);
    PressValue();
    ASSERT_EQ (menus.shown, 1);
    ASSERT_NE (menus.Find ("Unlink"), nullptr);
    EXPECT_FALSE (menus.Find ("Unlink")->enabled);
    EXPECT_EQ (menus.items.size(), 25u) << "three sub-menus of eight and Unlink";
    EXPECT_FALSE (Heard());
    juce::uint16 value = 9;
    EXPECT_EQ (control->GetRequest (value), 0);
}

TEST_F (GlobalBlock, CaptionClicksTabsAndReturnReportOrOpenWhileEnabled)
{
    PressCaption();
    EXPECT_EQ (Request(), std::pair (5, 0));

    control->focusGained (juce::Component::focusChangedByTabKey);
    EXPECT_EQ (Request(), std::pair (5, 0)) << "a tab in stores (5, 0) although no menu opens";
    EXPECT_EQ (menus.shown, 0);
    control->focusGained (juce::Component::focusChangedDirectly);
    EXPECT_FALSE (Heard()) << "focus given by the program";

    // The menu is answered with 0, so Return opens it but reports nothing; the last check of this
    // test would catch a message from here.
    EXPECT_TRUE (control->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_EQ (menus.shown, 1);
    EXPECT_FALSE (control->keyPressed (juce::KeyPress ('a')));

    control->setEnabled (false);
    EXPECT_FALSE (control->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    PressValue();
    PressCaption();
    EXPECT_EQ (menus.shown, 1) << "a disabled control opens nothing";
    EXPECT_FALSE (Heard());
}
