#pragma once

/** Whether an Alt key is down, as the window's own key events have left it. X11 reads
    the Alt key pressed while Shift is held as Meta, so the framework's modifier flags
    miss it; the key's own state does not. Message thread. */
bool IsAltKeyHeld();
