#include "capture/view/TrainingLog.h"

#include "capture/kit/Placeholders.h"
#include "capture/upload/UploadHelpers.h"

namespace ncu
{
namespace
{
constexpr int kExcerptLines = 20;
// A line longer than this is cut: the dialog shows it wrapped, and one line may be megabytes.
constexpr int kMaxLineChars = 400;
const juce::String kEllipsis (juce::CharPointer_UTF8 ("\xe2\x80\xa6"));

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
    // From the end back, line by line, until the excerpt is full: a log of many thousand
    // lines is read once and never split whole.
    const auto trimmed = logs.trim();
    const auto* text = trimmed.toRawUTF8();
    auto end = trimmed.getNumBytesAsUTF8();
    juce::StringArray lines;
    while (lines.size() < kExcerptLines)
    {
        auto start = end;
        while (start > 0 && text[start - 1] != '\n' && text[start - 1] != '\r')
            --start;
        const auto line = juce::String (juce::CharPointer_UTF8 (text + start), juce::CharPointer_UTF8 (text + end));
        if (! IsProgressBar (line))
            lines.add (line.length() > kMaxLineChars ? line.substring (0, kMaxLineChars) + kEllipsis : line);
        if (start == 0)
            break;
        // "\r\n" ends one line, as the framework's own line splitting has it.
        end = start - 1;
        if (text[end] == '\n' && end > 0 && text[end - 1] == '\r')
            --end;
    }
    while (! lines.isEmpty() && lines[lines.size() - 1].trim().isEmpty())
        lines.remove (lines.size() - 1);
    juce::String excerpt;
    for (int i = lines.size(); --i >= 0;)
        excerpt << lines[i] << (i > 0 ? "\n" : "");
    return excerpt;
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
