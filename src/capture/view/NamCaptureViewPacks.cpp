#include "capture/view/NamCaptureView.h"

#include "capture/view/PackPickerBody.h"

namespace
{
constexpr int kPickerWidth = 860;
} // namespace

void NamCaptureView::ChooseTonePack()
{
    if (WarnIfCaptureBusy ("CHOOSE TONE PACK"))
        return;
    if (! IsSignedIn())
    {
        juce::Array<ncu::DialogPanel::BUTTON> buttons;
        buttons.add ({ "Cancel", 0, nullptr, true, nullptr });
        buttons.add ({ "Sign in", 1, [this] { StartSignIn(); }, false, nullptr });
        ShowDialog (ncu::DialogPanel::CreateWithText (
            "SIGN IN", "You must be signed in to TONE3000 to add captures to an existing Tone Pack.", buttons, 500, true));
        return;
    }

    auto picker = std::make_unique<PackPickerBody>();
    auto* body = picker.get();
    body->loader = [this] (const juce::String& search, PackPickerBody::Answer answer) {
        m_suggestions.ListPacks (search, [answer] (const juce::Array<t3k::Tone>& tones, const juce::String& error) {
            answer (PackPickerBody::PacksOf (tones), error);
        });
    };

    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    buttons.add ({ "Cancel", 0, nullptr, true, nullptr });
    auto panel = std::make_unique<ncu::DialogPanel> ("CHOOSE TONE PACK", std::move (picker), PackPickerBody::kHeight,
                                                      buttons, kPickerWidth, true);
    auto* shown = panel.get();
    body->onChoose = [this, shown] (const PackPickerBody::PACK& pack) {
        // A second click lands on a panel already on its way out.
        if (! shown->isVisible())
            return;
        const int toneId = pack.id;
        shown->PressDefault();
        UsePack (toneId);
    };
    ShowDialog (std::move (panel));
    if (body->isShowing())
        body->GetSearch().grabKeyboardFocus();
    body->Load();
}
