#include "capture/view/NamCaptureView.h"

void NamCaptureView::ChooseTonePack()
{
    WarnIfCaptureBusy ("CHOOSE TONE PACK");
}

void NamCaptureView::SuggestTonePack (ncu::TonePackPage::SUGGEST, const juce::String&, ncu::TonePackPage::Reply) {}

void NamCaptureView::SuggestModels (const juce::String&, std::function<void (const juce::StringArray&)>) {}
