#pragma once

// The librarian's popup menus as shown: the Browser menu, the sixteen scratchpads and the
// slot list's context menu, each in the window's popup look. Each shows the menu and gives
// the choice; the window carries it out. Message thread.

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The Browser menu of the tab's kind (the cab tabs' or the presets'), its items in the
    states the commands give them, under `anchor` (may be null); 0 for no choice. */
int ShowRackholdBrowserMenu (bool cabTab, juce::ApplicationCommandManager* commands, juce::LookAndFeel* look,
                             juce::Component* anchor);
/** The scratchpads under `anchor`; the command of the one chosen, 0 for none. */
int ShowRackholdScratchpadMenu (juce::Component& anchor, juce::LookAndFeel* look);
/** The tab's slot menu at the mouse, its items enabled as `isEnabled` says; 0 for no
    choice, -1 when the tab has no menu. */
int ShowRackholdSlotMenu (int tab, const std::function<bool (int id)>& isEnabled, juce::LookAndFeel* look);
