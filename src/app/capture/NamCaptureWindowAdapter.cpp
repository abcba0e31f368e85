/*
 * Builds the capture window and gives it a PickerWindow of the view's design size as content,
 * which GetPicker later hands out.
 */
#include "app/capture/NamCaptureWindowAdapter.h"

#include "librarian/picker/PickerWindow.h"
#include "model/settings/Era3GlobalConfiguration.h"

NamCaptureWindowAdapter::NamCaptureWindowAdapter (SkinManager* skin, Era3GlobalConfiguration* settings)
    : m_window (skin, settings)
{
    constexpr int w = NamCaptureView::kDesignWidth, h = NamCaptureView::kDesignHeight;
    m_window.SetContent (std::make_unique<PickerWindow> (w, h, "PickerWindow", skin, settings), w, h);
}
