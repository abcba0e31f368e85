#pragma once

#include "skin/VEXLResizableComponent.h"
#include "tools/preferences/PreferencesServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

class PreferencesDialog;

/** The base of every page of the preferences dialog: the owning dialog (not owned) and
    the category name, which the dialog's label shows. Owned by the dialog; message thread. */
class PreferencesCategory : public juce::Component, public VEXLResizableComponent
{
public:
    /** Takes the dialog's services; without a dialog every service is missing. */
    PreferencesCategory (const juce::String& categoryName, PreferencesDialog* dialog);

    /** Brings the page's widgets in line with the settings. */
    virtual void UpdateControls() = 0;
    /** Enables or disables the page's active widgets. */
    virtual void EnableControls (bool enable) = 0;

    const juce::String& GetCategoryName() const { return m_categoryName; }
    PreferencesDialog* GetDialog() const { return m_dialog; }

    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }

protected:
    PreferencesDialog* m_dialog = nullptr;
    PREFERENCES_SERVICES m_services;

private:
    juce::String m_categoryName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreferencesCategory)
};
