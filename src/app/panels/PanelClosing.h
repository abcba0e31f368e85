#pragma once

#include "app/panels/MainContentPanels.h"

/** Closing what shows over the main content: its dialogs, its side panels and its side
    windows, each asked only when it shows. Stateless, over the content's panels; message
    thread. */
namespace PanelClosing
{
/** Closes every visible dialog and hides the about box; the preferences and the device
    list only when asked. False when the librarian refused (it keeps a running transfer). */
bool CloseDialogs (MainContentPanels& panels, juce::Component* aboutBox, bool includePreferences,
                   bool includeDeviceList);
/** Closes the visible side panels; true when any was visible. */
bool ClosePanels (MainContentPanels& panels, bool includePerformView);
/** Presses the close button of each visible side window; true when any was. */
bool CloseWindows (MainContentPanels& panels);
} // namespace PanelClosing
