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
} // namespace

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
    Installed() = std::move (m_previous);
}
} // namespace PopupMenuSeam
