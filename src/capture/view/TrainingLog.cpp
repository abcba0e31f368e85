#include "capture/view/TrainingLog.h"

#include "capture/kit/Placeholders.h"
#include "capture/upload/UploadHelpers.h"

namespace ncu
{
namespace
{
constexpr int kExcerptLines = 20;

bool IsBarCharacter (juce::juce_wchar c) { return c >= 0x2500 && c <= 0x259f; }

// The trainer redraws its progress bars line by line; they say nothing once it is done.
bool IsProgressBar (const juce::String& line)
{
    bool bar = false;
    for (auto p = line.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        if (IsBarCharacter (c))
            bar = true;
        else if (! juce::CharacterFunctions::isWhitespace (c))
            return false;
    }
    return bar;
}
} // namespace

juce::String TrainingLogExcerpt (const juce::String& logs)
{
    auto lines = juce::StringArray::fromLines (logs.trim());
    for (int i = lines.size(); --i >= 0;)
        if (IsProgressBar (lines[i]))
            lines.remove (i);
    if (lines.size() > kExcerptLines)
        lines.removeRange (0, lines.size() - kExcerptLines);
    while (! lines.isEmpty() && lines[0].trim().isEmpty())
        lines.remove (0);
    return lines.joinIntoString ("\n");
}

juce::String TrainingLogMarkup (const juce::String& captureName, const t3k::Training& training, double esr)
{
    juce::String status;
    if (training.status == "succeeded")
        status = "Trained";
    else if (training.status == "failed")
        status = "Failed. " + TrainingErrorText (training.error);
    else
        status = EscapeMarkup (training.status_text);

    auto text = "**Name:** " + EscapeMarkup (captureName) + "\n**Status:** " + status + "\n**Epochs:** "
              + juce::String (training.epochs) + " of " + juce::String (training.max_epochs);
    if (esr >= 0.0)
        text << "\n**ESR:** " << juce::String (esr, 4, false);
    return text + "\n\n" + EscapeMarkup (TrainingLogExcerpt (training.logs));
}
} // namespace ncu
