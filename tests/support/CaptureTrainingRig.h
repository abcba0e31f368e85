#pragma once

#include "capture/kit/FormattedText.h"
#include "capture/upload/Uploader.h"
#include "capture/view/NamCaptureView.h"
#include "support/DispatchUntil.h"
#include "support/RecordingWebPages.h"
#include "support/UploaderRig.h"

#include <memory>

/** A capture view over a signed-in client on the scripted TONE3000 (uploads, tones and
    trainings of `FakeTone3000`), its uploader polling at once when asked. Message thread. */
struct CaptureTrainingRig
{
    explicit CaptureTrainingRig (bool signedIn = true)
    {
        service.Serve (client.server);
        // The view lets the session's work go out only once it knows whose tokens these are.
        service.On ("GET /api/v1/user", 200, "{\"id\": 5, \"username\": \"tess\"}");
        if (signedIn)
            client.SignIn (3600000);
        view = std::make_unique<NamCaptureView>();
        view->GetUploader().pollIntervalMs = 3600 * 1000;
        view->GetUploader().recoveryDelayMs = 1;
        if (signedIn)
            ownerKnown = DispatchUntil ([this] { return ! view->GetUploader().IsPaused(); });
    }
    ~CaptureTrainingRig() { view.reset(); }

    ncu::SESSION& Session() { return view->GetSession(); }

    /** A row of that status; recorded ones carry a short recording. */
    static ncu::SESSION::CAPTURE Row (int status, const juce::String& name = {})
    {
        ncu::SESSION::CAPTURE row;
        row.status = status;
        row.name = name;
        if (status != ncu::kNotCaptured)
        {
            row.recording = std::make_shared<juce::AudioBuffer<float>> (1, 4800);
            for (int i = 0; i < 4800; ++i)
                row.recording->setSample (0, i, 0.25f * std::sin ((float) i * 0.05f));
        }
        return row;
    }

    ncu::DialogPanel* Top() const { return view->GetTopDialog(); }
    juce::String TopTitle() const { return Top() != nullptr ? Top()->GetTitle() : juce::String(); }
    ncu::FormattedText* TopBody() const
    {
        return Top() != nullptr ? dynamic_cast<ncu::FormattedText*> (Top()->GetBody()) : nullptr;
    }
    /** The markup of the top dialog's body. */
    juce::String TopText() const { return TopBody() != nullptr ? TopBody()->GetText() : juce::String(); }
    /** What the top dialog's body shows, paragraphs joined by blank lines. */
    juce::String TopShown() const
    {
        juce::StringArray paragraphs;
        if (auto* body = TopBody())
            for (int i = 0; i < body->GetParagraphCount(); ++i)
                paragraphs.add (body->GetParagraphText (i).getText());
        return paragraphs.joinIntoString ("\n\n");
    }
    juce::StringArray TopButtons() const
    {
        juce::StringArray labels;
        if (auto* top = Top())
            for (int i = 0; i < top->GetButtonCount(); ++i)
                labels.add (top->GetButton (i)->getButtonText());
        return labels;
    }
    /** Presses the top dialog's button of that label; false when there is none. */
    bool Press (const juce::String& label)
    {
        const auto labels = TopButtons();
        const int index = labels.indexOf (label);
        if (index < 0)
            return false;
        Top()->Press (index);
        return true;
    }
    int TopWidth() const { return Top() != nullptr ? Top()->GetCardBounds().getWidth() : 0; }

    // A sign-in goes to this browser, never the desktop's.
    RecordingWebPages pages;
    FakeTone3000 service; // before the client's server, whose threads ask it until it has gone
    T3kClientRig client;
    std::unique_ptr<NamCaptureView> view;
    bool ownerKnown = false;
};
