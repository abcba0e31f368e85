#pragma once

#include <dlfcn.h>

#include <cstdlib>
#include <initializer_list>

namespace bare_x_server
{
/** Ignores the error, as JUCE's own handler does in an application. */
inline int IgnoreXError (void*, void*) { return 0; }
} // namespace bare_x_server

// JUCE looks up some window-manager atoms only if they exist and sends X requests
// with atom 0 when they do not, which kills the process on a bare X server such as
// Xvfb without a window manager. Interning them first, on a connection kept open for
// the life of the process (so the server does not reset and drop them), lets tests
// and test helpers open real windows there. Does nothing without a display.
//
// JUCE also installs its forgiving X error handler only in a standalone application.
// Elsewhere Xlib's default one ends the process on the first error, and on a display
// shared with other test processes a window JUCE asks about (the one with the focus)
// may belong to another process and be gone already: the same handler is put in here.
inline void PrepareBareXServer()
{
    if (std::getenv ("DISPLAY") == nullptr)
        return;
    void* x11 = dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (x11 == nullptr)
        return;
    using OpenDisplay = void* (*) (const char*);
    using InternAtom = unsigned long (*) (void*, const char*, int);
    using ErrorHandler = int (*) (void*, void*);
    using SetErrorHandler = ErrorHandler (*) (ErrorHandler);
    auto openDisplay = reinterpret_cast<OpenDisplay> (dlsym (x11, "XOpenDisplay"));
    auto internAtom = reinterpret_cast<InternAtom> (dlsym (x11, "XInternAtom"));
    auto setErrorHandler = reinterpret_cast<SetErrorHandler> (dlsym (x11, "XSetErrorHandler"));
    if (openDisplay == nullptr || internAtom == nullptr || setErrorHandler == nullptr)
        return;
    setErrorHandler (&bare_x_server::IgnoreXError);
    void* display = openDisplay (nullptr);
    if (display == nullptr)
        return;
    for (const char* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
                              "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN",
                              "_NET_WM_STATE_FULLSCREEN", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_COMBO",
                              "_NET_FRAME_EXTENTS", "_NET_WM_ALLOWED_ACTIONS", "_NET_WORKAREA", "_MOTIF_WM_HINTS",
                              "_WIN_HINTS", "KWM_WIN_DECORATION", "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE" })
        internAtom (display, name, 0);
    // The connection stays open on purpose (see above).
}
