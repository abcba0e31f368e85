#pragma once

#include "skin/VexlLookAndFeel.h"

#include <memory>

/** The colours the librarian keeps for itself from its "PopupColours" element: the
    rename editor's four and its alerts' primary button. */
struct RACKHOLD_POPUP_COLOURS
{
    bool hasEditorColours = false;
    juce::uint32 editBackground = 0, editText = 0, editBorder = 0, editHighlight = 0;
    juce::uint32 primaryButtonFill = 0xff593b3d, primaryButtonText = 0xfff0f0f0;
};

/** The librarian's popup menus, alerts, tooltips, text buttons and check boxes: the
    application's look with the colours of the librarian skin's "PopupColours" element,
    and its own button and tick-box drawing. Owned by the librarian dialog, which the
    main window borrows it from while the librarian shows. Message thread only. */
class ManagePopupLookAndFeel : public VexlLookAndFeel
{
public:
    ManagePopupLookAndFeel() = default;

    /** A look built from the element (missing attributes take their defaults) over the
        application's skin sections, and the dialog's own colours in `colours`; null,
        and `colours` untouched, without an element. */
    static std::unique_ptr<ManagePopupLookAndFeel> Build (const juce::XmlElement* popupColours, SkinManager* skin,
                                                          RACKHOLD_POPUP_COLOURS& colours);

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked,
                      bool isEnabled, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    juce::uint32 GetButtonBorderColour() const { return m_buttonBorderColour; }
    juce::uint32 GetButtonFocusColour() const { return m_buttonFocusColour; }
    juce::uint32 GetCheckFillColour() const { return m_checkFillColour; }

private:
    juce::uint32 m_buttonBorderColour = 0xff5a5a5a;
    juce::uint32 m_buttonFocusColour = 0xffa6a6a6;
    juce::uint32 m_checkFillColour = 0xff1f1f1f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ManagePopupLookAndFeel)
};

/** Puts `fresh` in the place of `owned`. A window still drawing with the old look is
    moved to the new one (or to none) first: deleting a look in use leaves the window
    pointing at freed memory. */
void ReplacePopupLookAndFeel (std::unique_ptr<ManagePopupLookAndFeel>& owned, std::unique_ptr<ManagePopupLookAndFeel> fresh,
                              juce::Component* user);
