#pragma once

#include "librarian/panels/RackholdWidgetPlace.h"

class RectTextButton;
class VEXLPaintedButton;

/** The librarian's buttons, built from the skin: the browser pane's two and the refresh
    and close ones along the top, the audition, help and Pedl bank ones at the foot, and
    SAVE and CLOSE on the round plates it paints under them. Owned by the librarian window,
    whose children the buttons are, and which wires their clicks; message thread. */
class RackholdButtonBar
{
public:
    RackholdButtonBar();
    ~RackholdButtonBar();

    /** Builds the widget the element names when it is one of the bar's; false otherwise. */
    bool ReadWidget (const juce::XmlElement& e, const RACKHOLD_WIDGET_PLACE& place);
    /** The plates under SAVE and CLOSE while they show. */
    void Paint (juce::Graphics& g) const;
    /** Auto audition and its help show only where the tab can audition. */
    void ShowAuditionControls (bool canAudition);
    /** A tab opened: auto audition off, the Pedl banks off and shown on the presets tab only. */
    void OpenTab (bool presets);
    /** The buttons that wait while a job runs: close, refresh, save, audition, help, Pedl banks. */
    void SetEnabled (bool enabled);

    RectTextButton* Refresh() const { return m_refresh.get(); }
    RectTextButton* CloseSmallX() const { return m_closeSmallX.get(); }
    RectTextButton* BrowserPanel() const { return m_browserPanel.get(); }
    RectTextButton* BrowserMenu() const { return m_browserMenu.get(); }
    RectTextButton* Help() const { return m_help.get(); }
    VEXLPaintedButton* Save() const { return m_save.get(); }
    VEXLPaintedButton* Cancel() const { return m_cancel.get(); }
    VEXLPaintedButton* AutoAudition() const { return m_autoAudition.get(); }
    VEXLPaintedButton* PedlBank() const { return m_pedlBank.get(); }

private:
    struct PLATE
    {
        bool valid = false;
        juce::Rectangle<float> bounds;
        float radius = 0.0f;
        juce::Colour fill;
    };

    std::unique_ptr<RectTextButton> m_refresh, m_closeSmallX, m_browserPanel, m_browserMenu, m_help;
    std::unique_ptr<VEXLPaintedButton> m_save, m_cancel, m_autoAudition, m_pedlBank;
    PLATE m_savePlate, m_cancelPlate;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdButtonBar)
};
