/*
 * Builds the browser window, then hands it a PickerWindow as content, made and registered at the
 * same design size. GetPicker returns that component, the kind the installer adapter casts its
 * picker back to.
 */
#include "app/capture/Tone3000WindowAdapter.h"

#include "librarian/picker/PickerWindow.h"
#include "model/settings/Era3GlobalConfiguration.h"

Tone3000WindowAdapter::Tone3000WindowAdapter (const juce::String& title, SkinManager* skin,
                                              Era3GlobalConfiguration* settings)
    : m_window (title, skin, settings)
{
    m_window.SetContent (std::make_unique<PickerWindow> (Tone3000Window::kDesignWidth, Tone3000Window::kDesignHeight,
                                                         "PickerWindow", skin, settings),
                         Tone3000Window::kDesignWidth, Tone3000Window::kDesignHeight);
}
