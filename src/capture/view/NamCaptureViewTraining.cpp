/*
 * Shows the log of one training in a dialog, once FetchLog has delivered it, with buttons to copy
 * the log and, when a retry label comes with it, to retry.
 */
#include "capture/view/NamCaptureView.h"

#include "capture/view/TrainingLog.h"

void NamCaptureView::ShowTrainingLog (int row)
{
    m_training->FetchLog (row, [this] (int i, const t3k::Training& training, const juce::String& retryLabel) {
        juce::Array<ncu::DialogPanel::BUTTON> buttons;
        // The button keeps its own copy of the log, because training is a reference handed in for
        // the callback and the click comes later.
        buttons.add ({ "Copy Log", 0, [logs = training.logs] { juce::SystemClipboard::copyTextToClipboard (logs); },
                       false, nullptr });
        if (retryLabel.isNotEmpty())
            buttons.add ({ retryLabel, 0, [this, id = training.id] { RetryFromLog (id); }, false, nullptr });
        buttons.add ({ "Close", 1, nullptr, true, nullptr });
        const auto markup = ncu::TrainingLogMarkup (m_session.CaptureName (i), training, m_session.captures[(size_t) i].esr);
        // Rows count from 0 and titles from 1, so row 0 reads CAPTURE 1.
        ShowDialog (ncu::DialogPanel::CreateWithText ("CAPTURE " + juce::String (i + 1), markup, buttons, 640, true));
    });
}
