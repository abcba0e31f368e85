/*
 * Routes each menu request to an installed replacement or, when none is set, to JUCE's own menu.
 * The blocking and the asynchronous route each have one program-wide slot, which the scoped
 * objects fill on construction and put back on destruction.
 */
#include "widgets/PopupMenuSeam.h"

namespace PopupMenuSeam
{
namespace
{
int ShowModally (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options)
{
#if JUCE_MODAL_LOOPS_PERMITTED
    auto shown = menu; // the framework shows a menu it may change
    return shown.showMenu (options);
#else
    // Without modal loops a menu can't be waited for, so the answer is the same 0 as for a
    // dismissal.
    jassertfalse;
    juce::ignoreUnused (menu, options);
    return 0;
#endif
}

Presenter& Installed()
{
    static Presenter presenter;
    return presenter;
}
AsyncPresenter& InstalledAsync()
{
    static AsyncPresenter presenter;
    return presenter;
}
} // namespace

void ShowAsync (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options, std::function<void (int)> done)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (const auto& presenter = InstalledAsync())
    {
        presenter (menu, options, std::move (done));
        return;
    }
    auto shown = menu;
    // An empty callback is skipped here, while a presenter gets it as passed.
    shown.showMenuAsync (options, [done = std::move (done)] (int result) {
        if (done)
            done (result);
    });
}

int Show (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const auto& presenter = Installed();
    return presenter ? presenter (menu, options) : ShowModally (menu, options);
}

ScopedPresenter::ScopedPresenter (Presenter presenter) : m_previous (std::move (Installed()))
{
    Installed() = std::move (presenter);
}

ScopedPresenter::~ScopedPresenter()
{
    // Nested presenters must end in reverse order of creation, or an outer one's end would replace
    // the inner one early.
    Installed() = std::move (m_previous);
}

ScopedAsyncPresenter::ScopedAsyncPresenter (AsyncPresenter presenter) : m_previous (std::move (InstalledAsync()))
{
    InstalledAsync() = std::move (presenter);
}

ScopedAsyncPresenter::~ScopedAsyncPresenter()
{
    InstalledAsync() = std::move (m_previous);
}
} // namespace PopupMenuSeam
