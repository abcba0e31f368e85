#include "capture/kit/FormattedText.h"
#include "capture/view/HelpBody.h"
#include "support/CaptureAppRealPointer.h"
#include "support/OffscreenRendering.h"
#include "support/RecordingWebPages.h"

namespace
{
struct NamCaptureInfoRealPointer : CaptureAppRealPointer
{
    /** A point of the text that lies on that link; the centre when there is none. */
    static juce::Point<int> PointOnLink (const ncu::FormattedText& text, int paragraph)
    {
        for (int y = 0; y < text.getHeight(); y += 2)
            for (int x = 0; x < text.getWidth(); x += 4)
                if (text.LinkAt ({ (float) x, (float) y }) == std::make_pair (paragraph, 0))
                    return { x, y };
        return text.getLocalBounds().getCentre();
    }

    RecordingWebPages pages;
};
} // namespace

// The header's Help opens the help; its support address, clicked, goes to the mail handler
// and nowhere else; Escape closes it. Two clicks on the window's close button stack two exit
// questions: Cancel answers the top one, Exit the other, which restores the device.
TEST_F (NamCaptureInfoRealPointer, HelpLinksAndTwoExitQuestionsByThePointer)
{
    window->GetContent()->postCommandMessage (2556);
    ASSERT_TRUE (DispatchUntil ([&] { return CaptureWindow() != nullptr && CaptureWindow()->isShowing(); }));
    auto& capture = *CaptureWindow();
    auto& view = capture.GetView();

    ClickOnce (view.GetHelpLink());
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 1 && view.GetTopDialog()->isShowing(); }));
    auto* body = dynamic_cast<NamCaptureView::HelpBody*> (view.GetTopDialog()->GetBody());
    ASSERT_NE (body, nullptr);
    lfrender::KeepForALook (capture.createComponentSnapshot (capture.getLocalBounds()), "nam-capture-help-window.png");
    auto& links = body->GetLinks();
    ClickOnce (links, PointOnLink (links, 1));
    ASSERT_TRUE (DispatchUntil ([&] { return ! pages.opened.isEmpty(); }));
    EXPECT_EQ (pages.opened, juce::StringArray (juce::String ("mailto:") + NamCaptureView::HelpBody::kSupportMail));
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetTopDialog()->hasKeyboardFocus (true); }));
    pointer.TapKey (XK_Escape);
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 0; }));

    ClickOnce (*capture.getCloseButton());
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 1 && view.GetTopDialog()->isShowing(); }));
    auto* first = view.GetTopDialog();
    lfrender::KeepForALook (capture.createComponentSnapshot (capture.getLocalBounds()), "nam-capture-exit-window.png");
    ClickOnce (*capture.getCloseButton());
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 2 && view.GetTopDialog()->isShowing(); }));
    ClickOnce (*view.GetTopDialog()->GetButton (0));
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 1; }));
    EXPECT_EQ (view.GetTopDialog(), first);
    EXPECT_TRUE (capture.isShowing());

    auto* exit = first->GetButton (1);
    ASSERT_EQ (exit->getButtonText(), "Exit");
    ClickOnce (*exit);
    ASSERT_TRUE (DispatchUntil ([&] { return tools->GetCaptureWindow() == nullptr; }));
    auto& guard = tools->GetCaptureListener()->GetSettings();
    ASSERT_TRUE (DispatchUntil ([&] { return ! guard.IsRestoreNeeded() && ! guard.IsRestoring(); }));
}
