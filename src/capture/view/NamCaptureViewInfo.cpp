#include "capture/view/NamCaptureView.h"

#include "capture/kit/Placeholders.h"

void NamCaptureView::ShowExit()
{
    // Until the exit dialog with its unsaved-work questions lands, closing asks once.
    ShowConfirm ("EXIT", ncu::ExpandPlaceholders ("Close NAM Capture? The {device}'s own settings are restored."),
                 "Exit", [this] { CloseNow(); });
}

void NamCaptureView::ShowHelp() {}

void NamCaptureView::ShowRequiredSettings() {}

void NamCaptureView::ShowAudioSettings()
{
    WarnIfCaptureBusy ("AUDIO SETTINGS");
}

void NamCaptureView::ShowTonePackInfo() {}

bool NamCaptureView::CanChangeCaptureType()
{
    return ! WarnIfCaptureBusy ("CAPTURE TYPE");
}

void NamCaptureView::ChooseNewTonePack()
{
    WarnIfCaptureBusy ("TONE PACK");
}
