#pragma once

#include "ui/ModelRow.h"

#include <memory>
#include <vector>

namespace ui
{
/** "Models (n)" or "IRs (n)" over one row per model; every row's error goes to onError.
    Message thread. */
class ModelList : public juce::Component
{
public:
    ModelList() = default;
    ~ModelList() override;

    std::function<void (const juce::String&)> onError;
    juce::String title;
    std::vector<std::unique_ptr<ModelRow>> rows;

    void setModels (const juce::Array<t3k::Model>& models, const t3k::Tone& tone, bool showDownload);
    /** Whether the models are those the rows show, so the rows may stay. */
    bool showsModels (const juce::Array<t3k::Model>& models, const t3k::Tone& tone, bool showDownload) const;
    int preferredHeight() const { return 32 + 64 * (int) rows.size(); }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModelList)
};
} // namespace ui
