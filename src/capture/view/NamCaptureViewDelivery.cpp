#include "capture/view/NamCaptureView.h"

#include "t3k/Client.h"

void NamCaptureView::DownloadRowModel (int) {}

void NamCaptureView::DownloadExistingModel (int) {}

void NamCaptureView::InstallCapture (int, bool) {}

void NamCaptureView::InstallModels (const juce::Array<t3k::Model>&) {}

void NamCaptureView::AuditionModel (int, bool) {}

void NamCaptureView::AuditionModel (const t3k::Model&) {}
