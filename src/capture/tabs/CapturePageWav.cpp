// The Capture tab's WAV export of a recorded row.
#include "capture/tabs/CapturePage.h"

#include "capture/kit/KitFields.h"
#include "capture/kit/Placeholders.h"
#include "capture/tabs/CaptureFiles.h"
#include "core/Dialogs.h"
#include "core/OutsideFileName.h"
#include "core/SafeFileWrite.h"
#include "core/SaveFileChoice.h"

namespace ncu
{
void CapturePage::OnRowSaveWav (int row)
{
    if (! RowExists (row) || m_session.captures[(size_t) row].recording == nullptr)
        return;
    // This shared pointer keeps the samples alive while the chooser is open, even if the row is
    // deleted meanwhile.
    const auto recording = m_session.captures[(size_t) row].recording;
    const auto name = CaptureWavFileName (m_session.CaptureName (row).trim(), row);
    const auto start = OutsideNameFile (juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Downloads"), name,
                                        {}, "Capture.wav");
    // The chooser may answer after the page is gone; SafePointer then reads as null, and both
    // lambdas test it before touching the page.
    juce::Component::SafePointer<CapturePage> page (this);
    // The question is the window's own; without one the recording is not written over.
    auto ask = [page] (const juce::File& file, std::function<void (bool)> answer) {
        if (page == nullptr || ! page->onConfirm)
            return answer (false);
        page->onConfirm ("SAVE RECORDING",
                         ExpandPlaceholders ("\u201c") + EscapeMarkup (file.getFileName())
                             + ExpandPlaceholders ("\u201d already exists. Replace it?"),
                         "Replace", [answer] { answer (true); }, [answer] { answer (false); });
    };
    ChooseFileToSave ("Save the recording", start, "*.wav", [page, recording] (juce::File file) {
        // A default File, JUCE's usual result for a cancelled chooser, writes nothing and shows no
        // message.
        if (page != nullptr && file != juce::File())
            page->WriteWav (recording, file);
    }, std::move (ask), ExtensionRule::replace);
}

void CapturePage::WriteWav (const std::shared_ptr<juce::AudioBuffer<float>>& recording, const juce::File& file)
{
    const auto wav = EncodeCaptureWav (*recording);
    // An empty encoding counts as a failure, and the short-circuit then skips ReplaceFileSafely,
    // so the chosen file isn't touched. Success is silent; a failed encoding or a failed write
    // leads to the same message.
    const bool written = wav.getSize() > 0 && ReplaceFileSafely (file, wav).wasOk();
    if (! written && onMessage)
        onMessage ("SAVE RECORDING", ExpandPlaceholders ("The WAV file couldn\u2019t be written."));
}
} // namespace ncu
