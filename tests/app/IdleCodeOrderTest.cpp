// The functions an idle editor runs are linked next to each other, so that each tick
// fetches its code from a few dozen pages rather than from a few hundred.
#include <gtest/gtest.h>

#include <juce_core/juce_core.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct CODE_SYMBOL
{
    uint64_t address = 0;
    uint64_t size = 0;
};

/** The program's functions by name, as nm lists them; a name may stand for several
    (a local function of that name in more than one file). */
std::map<std::string, std::vector<CODE_SYMBOL>> ReadFunctions (const juce::String& program)
{
    juce::ChildProcess nm;
    if (! nm.start (juce::StringArray { "nm", "--defined-only", "--print-size", program }))
        return {};
    std::istringstream lines (nm.readAllProcessOutput().toStdString());
    std::map<std::string, std::vector<CODE_SYMBOL>> functions;
    std::string line;
    while (std::getline (lines, line))
    {
        std::istringstream fields (line);
        std::string address, size, type, name;
        if (! (fields >> address >> size >> type >> name) || type.size() != 1 || std::string ("tTwW").find (type[0]) == std::string::npos)
            continue;
        functions[name].push_back ({ std::stoull (address, nullptr, 16), std::stoull (size, nullptr, 16) });
    }
    return functions;
}

std::vector<std::string> ReadOrder (const juce::File& file)
{
    std::vector<std::string> names;
    juce::StringArray lines;
    file.readLines (lines);
    for (const auto& line : lines)
        if (line.isNotEmpty() && ! line.startsWith ("#"))
            names.push_back (line.trim().toStdString());
    return names;
}
} // namespace

TEST (IdleCodeOrder, TheIdlePathSitsTogether)
{
    const auto functions = ReadFunctions (RW_APP_PATH);
    ASSERT_FALSE (functions.empty()) << "nm could not read " << RW_APP_PATH;
    const auto order = ReadOrder (juce::File (RW_CODE_ORDER_FILE));
    ASSERT_GT (order.size(), 100u);

    size_t found = 0;
    std::set<uint64_t> starts, pages;
    uint64_t bytes = 0;
    for (const auto& name : order)
    {
        const auto it = functions.find (name);
        if (it == functions.end())
            continue;
        ++found;
        if (it->second.size() != 1)
            continue; // which of the namesakes ran is not known
        const auto& f = it->second.front();
        if (! starts.insert (f.address).second)
            continue; // a constructor's two names share one body
        bytes += f.size;
        for (auto page = f.address / 4096; page <= (f.address + juce::jmax<uint64_t> (f.size, 1) - 1) / 4096; ++page)
            pages.insert (page);
    }
    // Renamed and rewritten functions drop out of the list: scripts/order-idle-code makes it anew.
    EXPECT_GE (found * 4, order.size() * 3) << found << " of the " << order.size() << " listed functions are in the program";
    // Scattered over the program they touch six pages for every page of their size.
    EXPECT_LE (pages.size(), 2 * (bytes / 4096) + 16) << bytes << " bytes of listed code on " << pages.size() << " pages";
}
