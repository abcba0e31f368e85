/*
 * Copies the dialog's services into the page, or an empty set without a dialog, and names the
 * component.
 */
#include "tools/preferences/PreferencesCategory.h"

#include "tools/preferences/PreferencesDialog.h"

PreferencesCategory::PreferencesCategory (const juce::String& categoryName, PreferencesDialog* dialog)
    : m_dialog (dialog),
      m_services (dialog != nullptr ? dialog->GetServices() : PREFERENCES_SERVICES {}),
      m_categoryName (categoryName)
{
    setName (categoryName);
}
