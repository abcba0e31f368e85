/*
 * Compares the process's thread counts by name before, during and after use of two side tools, to
 * see that closing them leaves no extra pool threads. The browser opens first and its count is the
 * baseline; the capture tool opens on top and must raise it. Once both are closed, the count has
 * to come back to that baseline.
 */
#include "capture/view/NamCaptureView.h"
#include "support/CaptureAppRealPointer.h"

#include <map>

namespace
{
/** The process's threads by name, counted from /proc/self/task. */
std::map<juce::String, int> ThreadsByName()
{
    std::map<juce::String, int> names;
    // The comm file ends in a newline, hence the trim. A thread that ends between the listing and
    // the read gives an empty name and is counted under it.
    for (const auto& task : juce::File ("/proc/self/task").findChildFiles (juce::File::findDirectories, false))
        ++names[task.getChildFile ("comm").loadFileAsString().trim()];
    return names;
}

juce::String Describe (const std::map<juce::String, int>& names)
{
    juce::StringArray parts;
    for (const auto& [name, n] : names)
        parts.add (name + " x" + juce::String (n));
    return parts.joinIntoString (", ");
}

using SideToolThreadsRealPointer = CaptureAppRealPointer;
} // namespace

// The capture tool's threads end when it closes; the TONE3000 browser, hidden on close and
// kept for its next opening, keeps its client's and image loader's pools and nothing more.
TEST_F (SideToolThreadsRealPointer, AClosedCaptureToolLeavesOnlyTheHiddenBrowsersPools)
{
    // Indexing yields 0 when no thread has that name, where at() would throw.
    const auto pools = [] { return ThreadsByName()["Pool"]; };
    const auto before = ThreadsByName();

    window->GetContent()->postCommandMessage (2551);
    ASSERT_TRUE (DispatchUntil ([&] { return tools->GetTone3000Window() != nullptr; }));
    const auto browserOpen = ThreadsByName();
    window->GetContent()->postCommandMessage (2556);
    ASSERT_TRUE (DispatchUntil ([&] { return CaptureWindow() != nullptr && CaptureWindow()->isShowing(); }));
    const auto bothOpen = ThreadsByName();
    EXPECT_GT (bothOpen.at ("Pool"), browserOpen.at ("Pool")) << "the capture tool runs its own requests";

    auto& view = CaptureWindow()->GetView();
    // The close button only brings up a dialog; its button 1 lets the window go. The view must not
    // be used after that.
    CaptureWindow()->getCloseButton()->triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 1 && view.GetTopDialog()->isShowing(); }));
    view.GetTopDialog()->GetButton (1)->triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return tools->GetCaptureWindow() == nullptr; }));
    ASSERT_TRUE (tools->CloseTone3000Window());

    // Threads may take a while to end, so this polls for up to 10 s. It also accepts fewer threads
    // than the baseline; the equality below then fails if the browser lost some of its own.
    EXPECT_TRUE (DispatchUntil ([&] { return pools() <= browserOpen.at ("Pool"); }, 10000))
        << "before: " << Describe (before) << "\nbrowser open: " << Describe (browserOpen)
        << "\nboth open: " << Describe (bothOpen) << "\nafter: " << Describe (ThreadsByName());
    EXPECT_EQ (pools(), browserOpen.at ("Pool"));
}
