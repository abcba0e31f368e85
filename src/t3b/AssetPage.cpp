#include "t3b/AssetPage.h"

#include "t3b/KitDrawing.h"
#include "t3b/ModelsPanel.h"

namespace t3b
{
namespace
{
constexpr int kColumnX = 262;
constexpr int kColumnWidth = 760;
// Where the tone's header, tags and description will end; the models follow them.
constexpr int kModelsSectionTop = 16;
} // namespace

AssetPage::AssetPage() : m_modelsPanel (std::make_unique<ModelsPanel> (*this))
{
    addAndMakeVisible (*m_modelsPanel);
}

AssetPage::~AssetPage() = default;

void AssetPage::SetModels (const juce::Array<t3k::Model>& models)
{
    m_modelsPanel->SetModels (models);
    UpdateLayout();
}

void AssetPage::ShowModelsMessage (const juce::String& text)
{
    m_modelsPanel->ShowMessage (text);
    UpdateLayout();
}

int AssetPage::UpdateLayout()
{
    const int r = kModelsSectionTop;
    m_modelsRuleY = r + 24;
    auto& panel = *m_modelsPanel;
    const int width = panel.GetPanelWidth();
    panel.LayoutRows (width);
    panel.setBounds (kColumnX + (kColumnWidth - width) / 2, r + 47, width, panel.GetPanelHeight());
    const int height = r + 47 + panel.GetPanelHeight() + 24;
    setSize (getWidth() > 0 ? getWidth() : 1280, height);
    repaint();
    return height;
}

void AssetPage::SetScrollTop (int top)
{
    m_modelsPanel->PlaceToolbar (top - m_modelsPanel->getY() - m_modelsPanel->GetBox().getY());
}

int AssetPage::GetContentRight() const
{
    return m_modelsPanel->getX() + m_modelsPanel->getWidth();
}

void AssetPage::paint (juce::Graphics& g)
{
    if (m_modelsRuleY >= 0)
    {
        g.setColour (juce::Colour (colours::separator));
        g.fillRect (kColumnX, m_modelsRuleY, kColumnWidth, 1);
    }
}
} // namespace t3b
