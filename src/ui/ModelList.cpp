/*
 * Shows a titled column of model rows, or a short notice when there are none. setModels rebuilds
 * the rows, while showsModels tells whether the current ones already match on the fields it
 * compares. resized and paint share one layout: a title band of 32, then the rows.
 */
#include "ui/ModelList.h"

#include "ui/Kit.h"

namespace ui
{
namespace
{
juce::String titleFor (const juce::Array<t3k::Model>& models, const t3k::Tone& tone)
{
    return (tone.format == "ir" ? "IRs (" : "Models (") + juce::String (models.size()) + ")";
}
} // namespace

ModelList::~ModelList()
{
    removeAllChildren();
    rows.clear();
}

void ModelList::setModels (const juce::Array<t3k::Model>& models, const t3k::Tone& tone, bool showDownload)
{
    // Rows are detached before the vector destroys them. models and tone must not refer to data
    // inside the current rows, which are gone after this.
    removeAllChildren();
    rows.clear();
    title = titleFor (models, tone);
    for (const auto& model : models)
    {
        auto row = std::make_unique<ModelRow> (model, tone, showDownload);
        row->onError = [this] (const juce::String& text) {
            if (onError)
                onError (text);
        };
        addAndMakeVisible (*row);
        rows.push_back (std::move (row));
    }
    setSize (getWidth(), preferredHeight());
    // setSize calls resized only when the size changes; a new set of the same height would leave
    // its rows without bounds.
    resized();
    repaint();
}

bool ModelList::showsModels (const juce::Array<t3k::Model>& models, const t3k::Tone& tone, bool showDownload) const
{
    if ((int) rows.size() != models.size() || title != titleFor (models, tone))
        return false;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto& shown = rows[i]->model;
        const auto& given = models.getReference ((int) i);
        if (shown.id != given.id || shown.name != given.name || shown.model_url != given.model_url || shown.size != given.size
            || shown.architecture_version != given.architecture_version || rows[i]->downloadButton.isVisible() != showDownload)
            return false;
    }
    return true;
}

void ModelList::resized()
{
    // Rows are 56 high with a gap of 8: the third one starts at 32 + 128 = 160.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->setBounds (0, 32 + 64 * (int) i, getWidth(), 56);
}

void ModelList::paint (juce::Graphics& g)
{
    const auto& p = palette();
    g.setColour (p.text);
    g.setFont (makeFont (16.0f, bold));
    g.drawText (title, juce::Rectangle<int> (0, 0, getWidth(), juce::jmax (0, juce::jmin (getHeight(), 32) - 8)),
                juce::Justification::centredLeft, true);
    if (! rows.empty())
        return;
    g.setColour (p.textFaint);
    g.setFont (makeFont (13.0f));
    g.drawText ("No models.", juce::Rectangle<int> (0, 32, getWidth(), juce::jmax (0, getHeight() - 32)), juce::Justification::topLeft, true);
}
} // namespace ui
