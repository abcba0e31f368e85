#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** The application's answer to a quit request: the capture settings are restored
    first (the request waits for that), then the window prepares and the application
    quits, unless the window refuses. Owned by the application; message thread. */
class QuitProtocol
{
public:
    /** The main window's share of quitting. */
    class Window
    {
    public:
        virtual ~Window() = default;
        /** True when a restore started; it calls `done` when it has finished. */
        virtual bool BeginQuit (std::function<void()> done) = 0;
        /** False keeps the application running (the librarian is open). */
        virtual bool PrepareQuit() = 0;
    };

    /** `quit` stops the message loop. */
    explicit QuitProtocol (std::function<void()> quit) : m_quit (std::move (quit)) {}
    ~QuitProtocol() { m_alive->store (false); }

    /** `window` may be null (no main window yet, or any more). */
    void Request (Window* window);

    bool IsPending() const { return m_pending; }

private:
    std::function<void()> m_quit;
    bool m_pending = false;
    bool m_resumed = false;
    Window* m_lastWindow = nullptr;
    // A restore may finish after the application object is gone.
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>> (true);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuitProtocol)
};
