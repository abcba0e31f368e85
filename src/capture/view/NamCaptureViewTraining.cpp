#include "capture/view/NamCaptureView.h"

void NamCaptureView::UploadTrain() {}

void NamCaptureView::OnUploadError (const juce::String&) {}

void NamCaptureView::OnChangesSaved() {}

void NamCaptureView::OnTrainingFinished() {}

void NamCaptureView::ShowTrainingLog (int) {}

void NamCaptureView::CheckRunningTrainings() {}
