#pragma once

#include "t3k/Records.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace t3b
{
/** One tone in full under the browser's header. So far it holds the tone's models panel
    (ticks, installs, auditions, training details, a sticky toolbar); the tone's own header,
    tags and description are still to come. The owner sets the callbacks, the width and the
    models, and passes its scroll position. Owned by the browser view or the capture tool;
    message thread. */
class AssetPage final : public juce::Component
{
public:
    class ModelsPanel;
    class ModelRow;

    AssetPage();
    ~AssetPage() override;

    std::function<void (const t3k::Model&)> onAudition;
    /** Never empty: one row's model, or the ticked rows' models in row order. */
    std::function<void (const juce::Array<t3k::Model>&)> onInstall;
    /** The page's height changed by something the user did; UpdateLayout has run. */
    std::function<void()> onLayoutChanged;

    void SetModels (const juce::Array<t3k::Model>& models);
    /** Shows the text instead of the rows ("Loading models...", an error). */
    void ShowModelsMessage (const juce::String& text);
    /** Places every child; returns the page's new height (its width stays, 1280 when none). */
    int UpdateLayout();
    /** The page's y at the top of the visible area: keeps the models toolbar in view. */
    void SetScrollTop (int top);
    /** The models panel's right edge: 1022 for a 760-wide panel, up to 1122. */
    int GetContentRight() const;
    int GetModelsRuleY() const { return m_modelsRuleY; }

    ModelsPanel& GetModelsPanel() { return *m_modelsPanel; }

    void paint (juce::Graphics& g) override;
    void resized() override {}

private:
    friend class ModelsPanel;

    int m_modelsRuleY = -1;
    std::unique_ptr<ModelsPanel> m_modelsPanel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AssetPage)
};
} // namespace t3b
