#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ui
{
/** Previous, "Page n of m · k tones", Next. It asks its owner for a page and shows the page
    only when the owner sets it. Message thread. */
class Pager : public juce::Component
{
public:
    Pager();

    std::function<void (int)> onPageChange;
    juce::TextButton previous { "Previous" };
    juce::TextButton next { "Next" };
    juce::Label status;

    /** Page and count below 1 read as 1. */
    void setPage (int page, int pageCount, int total);
    int getPage() const { return m_page; }
    int getPageCount() const { return m_pageCount; }

    void resized() override;

private:
    int m_page = 1;
    int m_pageCount = 1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Pager)
};
} // namespace ui
