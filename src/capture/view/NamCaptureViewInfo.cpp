/*
 * Builds the view's information and question dialogs: exit, help, required settings, audio
 * settings and the Tone Pack note. Each ends in a panel or message handed to the view, with the
 * body's height measured before the body moves into its panel. The required settings use a small
 * stack of texts that is first measured for a good width and then laid out. The exit question also
 * reports its outcome to a caller, at most once.
 */
#include "capture/view/NamCaptureView.h"

#include "capture/NamCaptureEngine.h"
#include "capture/kit/FormattedText.h"
#include "capture/kit/Placeholders.h"
#include "capture/upload/Uploader.h"
#include "capture/view/HelpBody.h"

#include <memory>
#include <utility>

namespace
{
constexpr int kNoteStartWidth = 740;
constexpr int kNoteMaxWidth = 1200;
constexpr int kNoteWidthStep = 10;
constexpr int kCardMargins = 56;
constexpr int kAudioPanelWidth = 584;

/** Texts one under the other; the dialog that builds it places them and sizes it. */
class StackBody final : public juce::Component
{
public:
    explicit StackBody (int gap) : m_gap (gap) {}
    ~StackBody() override
    {
        while (! m_children.empty())
            m_children.pop_back();
    }

    // addAndMakeVisible does not take ownership, so the vector keeps the text alive. The returned
    // reference stays valid when more texts are added, since the vector moves pointers and not the
    // texts.
    ncu::FormattedText& Add (std::unique_ptr<ncu::FormattedText> child)
    {
        addAndMakeVisible (*child);
        m_children.push_back (std::move (child));
        return *m_children.back();
    }

    /** Stacks the texts at this width and takes their height. */
    void LayOut (int width)
    {
        int y = 0;
        for (size_t i = 0; i < m_children.size(); ++i)
        {
            // The gap goes between texts, not before the first or after the last. Heights of 40
            // and 100 with a gap of 16 put the second at y 56 and make the stack 156 high; an
            // empty stack is 0 high.
            if (i > 0)
                y += m_gap;
            const int h = m_children[i]->HeightForWidth (width);
            m_children[i]->setBounds (0, y, width, h);
            y += h;
        }
        setSize (width, y);
    }

    const std::vector<std::unique_ptr<ncu::FormattedText>>& GetTexts() const { return m_children; }

private:
    std::vector<std::unique_ptr<ncu::FormattedText>> m_children;
    const int m_gap;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StackBody)
};

// The colour is ARGB, so its top byte must be ff for opaque text.
ncu::FormattedText::STYLE NoteStyle (juce::uint32 colour, bool bullets, int paragraphGap)
{
    ncu::FormattedText::STYLE style;
    style.fontSize = 16.0f;
    style.lineSpacing = 1.45f;
    style.textColour = juce::Colour (colour);
    style.bullets = bullets;
    style.paragraphGap = paragraphGap;
    style.indent = 20;
    return style;
}

} // namespace

void NamCaptureView::RequestClose()
{
    ShowExit();
}

void NamCaptureView::ShowExit (std::function<void (bool exited)> answered)
{
    const auto text = m_settings->ExitQuestion (m_uploader->HasTrainingRows());

    // Told once: Exit, Cancel, or the question dismissed some other way (kept open).
    auto tell = std::make_shared<std::function<void (bool)>> (std::move (answered));
    const auto answer = [tell] (bool exited) {
        // Emptied before the call, so an answer given again from inside the callback finds nothing
        // to call. An empty callback passed in is skipped the same way.
        if (auto call = std::exchange (*tell, {}))
            call (exited);
    };
    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    buttons.add ({ "Cancel", 0, nullptr, true, nullptr });
    buttons.add ({ "Exit", 1, [this, answer] {
                      // The view closes before the caller hears true. If closing also runs the
                      // panel's close handler first, that handler's answer is the one that counts.
                      CloseNow();
                      answer (true);
                  }, false, nullptr });
    auto panel = ncu::DialogPanel::CreateWithText ("EXIT NAM CAPTURE", text, buttons, 540, true);
    auto* raw = panel.get();
    ShowDialog (std::move (panel));
    // Asked for another window (an update that quits the editor), the question comes to the
    // front: under a window manager the tool's window may lie behind the one clicked last.
    if (auto* window = getTopLevelComponent(); window != nullptr && window->isOnDesktop() && window->isShowing())
        window->toFront (true);
    // Wraps the handler the panel has once shown, so it must come after ShowDialog. A close by
    // Cancel or by other means then reports false, and the former handler still runs. After a
    // reported exit the false has no effect.
    if (raw != nullptr && raw->onClose)
        raw->onClose = [close = raw->onClose, answer] {
            answer (false);
            close();
        };
}

void NamCaptureView::ShowHelp()
{
    auto body = std::make_unique<HelpBody>();
    const int height = body->getHeight();
    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    buttons.add ({ "OK", 1, nullptr, false, nullptr });
    auto panel = std::make_unique<ncu::DialogPanel> ("NAM CAPTURE HELP", std::move (body), height, buttons,
                                                     HelpBody::kWidth + kCardMargins, true);
    // With the system's fonts the help can be taller than the area below the header: it
    // then lies over the header rather than losing its OK button off the bottom.
    panel->coverTabs = panel->GetCardBounds().getHeight() > ContentArea().getHeight();
    ShowDialog (std::move (panel));
}

// Widens the dialog in steps of 10 until no text leaves an orphan word. The test gets the width
// less the card margins, so the first try is 740 - 56 = 684. At 1200 it stops even if an orphan
// remains, and without a test the result is 740.
int NamCaptureView::FitNoteWidth (const std::function<bool (int textWidth)>& hasOrphanWord)
{
    int width = kNoteStartWidth;
    while (width < kNoteMaxWidth && hasOrphanWord && hasOrphanWord (width - kCardMargins))
        width += kNoteWidthStep;
    return width;
}

void NamCaptureView::ShowRequiredSettings()
{
    auto body = std::make_unique<StackBody> (16);
    body->Add (std::make_unique<ncu::FormattedText> (NoteStyle (0xfff2f2f2, false, 16)))
        .SetText (ncu::CaptureSettingsFlow::RequiredSettingsIntro());
    body->Add (std::make_unique<ncu::FormattedText> (NoteStyle (0xffdddddd, true, 0)))
        .SetText (ncu::CaptureSettingsFlow::RequiredSettingsList());

    // Lets the test below reach the texts while body keeps ownership. One text with an orphan is
    // enough to widen the dialog for both.
    auto* stack = body.get();
    const int width = FitNoteWidth ([stack] (int textWidth) {
        for (const auto& text : stack->GetTexts())
            if (text->HasOrphanWord (textWidth))
                return true;
        return false;
    });
    // Must use the same text width that was tested, and must come before getHeight, since LayOut
    // is what gives the stack its size.
    body->LayOut (width - kCardMargins);
    const int height = body->getHeight();

    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    buttons.add ({ "OK", 1, nullptr, false, nullptr });
    auto panel = std::make_unique<ncu::DialogPanel> ("REQUIRED SETTINGS", std::move (body), height, buttons, width, true);
    panel->centreButtons = true;
    ShowDialog (std::move (panel));
}

void NamCaptureView::ShowAudioSettings()
{
    auto* engine = CaptureEngine();
    if (WarnIfCaptureBusy ("AUDIO SETTINGS"))
        return;
    // No engine and an engine without a panel end alike, in the message below.
    auto settings = engine != nullptr ? engine->CreateSettingsPanel (kAudioPanelWidth) : nullptr;
    if (settings == nullptr)
    {
        ShowMessage ("AUDIO SETTINGS", "There are no audio settings for this device.");
        return;
    }
    const int height = settings->getHeight();
    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    buttons.add ({ "Done", 1, nullptr, true, nullptr });
    ShowDialog (std::make_unique<ncu::DialogPanel> ("AUDIO SETTINGS", std::move (settings), height, buttons, 640, true));
}

void NamCaptureView::ShowTonePackInfo()
{
    ShowMessage ("WHAT IS A TONE PACK?",
                 "On TONE3000, a Tone Pack is a collection of related NAM captures or impulse responses (IRs) built "
                 "around one main piece of gear.\n\nA Tone Pack for an amp, for example, may hold several captures "
                 "of that amp at different settings: each capture is a snapshot of one setup, and the Tone Pack "
                 "groups those variations together.\n\nEven when you create only one capture, it belongs to a Tone "
                 "Pack.");
}
