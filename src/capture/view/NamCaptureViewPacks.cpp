/*
 * Lets the user pick an existing Tone Pack, or offers sign-in first when there is no account. The
 * picker asks for packs through a loader that turns the listed tones into its own entries, and a
 * choice goes to UsePack.
 */
#include "capture/view/NamCaptureView.h"

#include "capture/view/PackPickerBody.h"

void NamCaptureView::ChooseTonePack()
{
    if (WarnIfCaptureBusy ("CHOOSE TONE PACK"))
        return;
    // Sign in only starts the sign-in; the picker does not follow by itself.
    if (! IsSignedIn())
    {
        juce::Array<ncu::DialogPanel::BUTTON> buttons;
        buttons.add ({ "Cancel", 0, nullptr, true, nullptr });
        buttons.add ({ "Sign in", 1, [this] { StartSignIn(); }, false, nullptr });
        ShowDialog (ncu::DialogPanel::CreateWithText (
            "SIGN IN", "You must be signed in to TONE3000 to add captures to an existing Tone Pack.", buttons, 500, true));
        return;
    }

    // Filled in by CreatePanel and used after the panel has been handed over.
    PackPickerBody* body = nullptr;
    auto loader = [this] (const juce::String& search, PackPickerBody::Answer answer) {
        m_suggestions.ListPacks (search, [answer] (const juce::Array<t3k::Tone>& tones, const juce::String& error) {
            answer (PackPickerBody::PacksOf (tones), error);
        });
    };
    ShowDialog (PackPickerBody::CreatePanel (std::move (loader), [this] (int toneId) { UsePack (toneId); }, body));
    // A component can take the keyboard focus only while it is showing.
    if (body->isShowing())
        body->GetSearch().grabKeyboardFocus();
    body->Load();
}
