#pragma once

#include "t3b/AssetPage.h"
#include "t3b/CheckBox.h"
#include "t3b/PillButton.h"
#include "t3b/TextBlock.h"

#include <vector>

namespace t3b
{
/** One model of the models panel: its tick, name (a click expands the training details),
    Audition and Install. Owned by the panel; message thread. */
class AssetPage::ModelRow final : public juce::Component
{
public:
    class NameBox;

    explicit ModelRow (const t3k::Model& model);
    ~ModelRow() override;

    std::function<void()> onSelectionChanged;
    std::function<void()> onExpandedChanged;
    std::function<void()> onAudition;
    std::function<void()> onInstall;

    const t3k::Model& GetModel() const { return m_model; }
    bool IsTicked() const { return m_select.getToggleState(); }
    /** Without notification; repaints the row. */
    void SetTicked (bool ticked);
    bool IsExpanded() const { return m_expanded; }
    /** Without notification; repaints the row. */
    void SetExpanded (bool expanded);
    bool IsLast() const { return m_isLast; }
    void SetLast (bool isLast);
    /** The "Logs" link's area while the details show it; empty otherwise. */
    juce::Rectangle<int> GetLogsLinkBounds() const { return m_logsLinkBounds; }
    CheckBox& GetSelect() { return m_select; }
    juce::Button& GetNameBox();
    PillButton& GetAuditionButton() { return m_auditionButton; }
    PillButton& GetInstallButton() { return m_installButton; }
    /** One item of the training details: an icon and its text, a ratio chip (icon NONE,
        text and value), or the log link (icon -1). */
    struct DETAIL
    {
        int icon;
        juce::String text;
        juce::String value;
    };
    /** The details the model's raw JSON holds, in the order they are drawn. */
    static std::vector<DETAIL> TrainingDetails (const t3k::Model& model);

    /** The row's need: name, both buttons and margins. */
    int GetNeededWidth() const;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    class HoverWatcher;

    void PaintTrainingDetails (juce::Graphics& g);
    bool IsOverLink (juce::Point<int> p) const;

    t3k::Model m_model;
    CheckBox m_select;
    std::unique_ptr<NameBox> m_nameBox;
    PillButton m_auditionButton;
    PillButton m_installButton;
    std::unique_ptr<HoverWatcher> m_hoverWatcher;
    bool m_expanded = false;
    bool m_isLast = false;
    juce::Rectangle<int> m_logsLinkBounds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModelRow)
};
} // namespace t3b
