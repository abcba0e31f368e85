#include "app/panels/SharewellInSlot.h"
#include "app/panels/SongSetListInSlot.h"
#include "support/EditorToolsRig.h"
#include "tools/setlists/SongSetListWidgets.h"

#include <gtest/gtest.h>

// Each text field keeps the framework's pointer watch (ten wake-ups a second) for as long
// as it exists: the exchange window and the songs dialog's search kept it on in an idle
// editor that never opened either.
TEST (SharewellInSlot, TheWindowIsMadeWhenFirstShownAndHearsTheConnectionItMissed)
{
    EditorToolsRig r;
    SharewellInSlot slot (r.services);
    EXPECT_EQ (slot.GetComponent(), nullptr) << "no window, nor its text fields, until it is shown";
    slot.OnConnectionChanged (true);
    slot.PressCloseButton();
    EXPECT_FALSE (slot.HasWindow()) << "closing one never made makes none";

    auto& window = slot.GetWindow();
    EXPECT_EQ (slot.GetComponent(), &window);
    window.setVisible (true);
    slot.OnConnectionChanged (false);
    EXPECT_FALSE (window.isVisible()) << "made after the device came, it still closes when the device goes";
}

TEST (SongSetListInSlot, TheSongSearchIsMadeWhenTheDialogFirstShowsBelowItsPicker)
{
    EditorToolsRig r;
    SongSetListInSlot slot (&r.parts.skin, nullptr, [] { return nullptr; });
    auto& dialog = slot.GetDialog();
    EXPECT_EQ (dialog.GetWidgets().search, nullptr);

    slot.ShowDialog (0x10);
    auto* search = dialog.GetWidgets().search.get();
    ASSERT_NE (search, nullptr) << "the built-in skin has one";
    EXPECT_TRUE (search->isVisible());
    EXPECT_TRUE (search->isEnabled());
    auto* picker = dynamic_cast<juce::Component*> (dialog.GetSongPicker());
    ASSERT_NE (picker, nullptr);
    EXPECT_LT (dialog.getIndexOfChildComponent (search), dialog.getIndexOfChildComponent (picker))
        << "the dialog's song picker opens over it";

    slot.Close();
    slot.ShowDialog (0x10);
    EXPECT_EQ (dialog.GetWidgets().search.get(), search) << "made once";
}
