#pragma once

#include "updater/window/FirmletWidgets.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <utility>
#include <vector>

/** What the updater window's skin section gives besides its widgets. */
struct FIRMLET_SKIN_RECORDS
{
    FIRMLET_DROPDOWN_STYLE dropdownStyle;
    FIRMLET_FOOTER_STYLE footerStyle;
    juce::Rectangle<int> dropTarget { 244, 268, 580, 86 };
    juce::Colour fontColour { 0xffaaaaaa }, alertColour { 0xfff47125 }; // the status line's
    juce::Image logo;
    std::unique_ptr<juce::Drawable> background;
};

/** The updater window's widgets by their skin names, each a child of the window, as its skin
    section makes them, and the records that come with them. The window wires the ones that
    reach its flows. Owned by the window; message thread. */
class FirmletWidgetSet
{
public:
    explicit FirmletWidgetSet (juce::Component& window) : m_window (window) {}

    /** Every widget of the section; its buttons report to `listener`, its bar shows `progress`. */
    void Build (SkinManager* skin, const char* section, juce::Button::Listener& listener, double& progress);
    /** A later widget of the same name replaces the earlier one. */
    void Add (const juce::String& name, std::unique_ptr<juce::Component> component, bool visible);
    juce::Component* Get (const juce::String& name) const;
    template <typename T>
    T* Get (const char* name) const { return dynamic_cast<T*> (Get (juce::String (name))); }
    /** The skin name a widget was added under; a button's own name may change. */
    juce::String NameOf (const juce::Component* component) const;
    void SetVisibleIfChanged (const char* name, bool visible);
    void SetEnabledIfChanged (const char* name, bool enabled);

    /** The status line's text, in the alert colour for an alert; hidden under a panel. */
    void ShowStatus (const juce::String& text, bool alert, bool shown, bool panelOpen);
    /** The background and, while the controls show, the steps' discs and the bar's well. */
    void PaintUnder (juce::Graphics& g, bool controlsShown) const;
    /** The footer's separator in the box, dimmed with the version button. */
    void PaintSeparator (juce::Graphics& g, juce::Rectangle<int> box) const;

    const FIRMLET_SKIN_RECORDS& GetRecords() const { return m_records; }
    /** The clear button over the logo; null without one. */
    juce::Button* GetAboutButton() const { return m_aboutButton.get(); }

private:
    juce::Component& m_window;
    std::vector<std::pair<juce::String, std::unique_ptr<juce::Component>>> m_widgets;
    FIRMLET_SKIN_RECORDS m_records;
    std::unique_ptr<juce::Button> m_aboutButton;

    JUCE_DECLARE_NON_COPYABLE (FirmletWidgetSet)
};
