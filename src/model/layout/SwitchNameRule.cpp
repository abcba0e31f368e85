#include "model/layout/SwitchNameRule.h"

#include "model/layout/SwitchNameRuleText.h"

namespace
{
struct SWITCH_NAME_RULE
{
    juce::StringArray ends, notEnds, names;
};

SWITCH_NAME_RULE ReadRule()
{
    SWITCH_NAME_RULE rule;
    for (const auto& line : juce::StringArray::fromLines (kSwitchNameRuleText))
    {
        const auto words = juce::StringArray::fromTokens (line, " ", "");
        if (words.size() != 2 || words[0].startsWithChar ('#'))
            continue;
        auto& list = words[0] == "end" ? rule.ends : words[0] == "not" ? rule.notEnds : rule.names;
        // The generator refuses a file with any other word; built in, it has passed that.
        jassert (words[0] == "end" || words[0] == "not" || words[0] == "name");
        list.add (words[1]);
    }
    return rule;
}

bool EndsWithAny (const juce::String& name, const juce::StringArray& ends)
{
    for (const auto& end : ends)
        if (name.endsWith (end))
            return true;
    return false;
}
} // namespace

bool IsSwitchParameterName (const juce::String& name)
{
    static const SWITCH_NAME_RULE rule = ReadRule();
    if (rule.names.contains (name))
        return true;
    return EndsWithAny (name, rule.ends) && ! EndsWithAny (name, rule.notEnds);
}
