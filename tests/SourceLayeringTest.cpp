// The folders of src/ depend one way only: a file may include files of its own folder
// and of the folders below it in the table, never one above. Below skin/ nothing
// includes a GUI module, and the pure-logic folders not even juce_graphics.
#include "support/SourceTree.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
struct LAYER
{
    const char* folder;
    bool allowsGraphics; // juce_graphics: geometry and images
    bool allowsGui;      // juce_gui_basics, juce_gui_extra
};

// Lowest first. device/family holds plain tables that need no messages, while the
// link's codecs read block ids and device records, so it lies below the link. The
// content-file codecs frame their dumps with the link and serve the manager's hooks
// and the emulator, so they lie between the two. The TONE3000 client needs only core.
const LAYER kLayers[] = {
    { "core", false, false },
    { "device/family", false, false },
    { "device/link", false, false },
    { "device/presets", false, false },
    { "content", false, false },
    { "model", true, false },
    { "device/manager", false, false },
    { "device/emulator", false, false },
    { "t3k", false, false },
    { "skin", true, true },
    { "widgets", true, true },
    { "updater", true, true },
    { "editor", true, true },
    { "librarian", true, true },
    { "contentui", true, true },
    { "footctl", true, true },
    { "tools", true, true },
    { "t3b", true, true },
    { "capture", true, true },
    { "ui", true, true },
    { "exchange", true, true },
    { "app", true, true },
    { "", true, true }, // main.cpp
};

// Folders held to a stricter rule than their layer: pure logic inside a GUI layer. They
// include no GUI module and nothing of a GUI layer outside themselves.
const LAYER kPureFolders[] = {
    { "updater/device", false, false },
    { "editor/grid/flows", false, false },
    { "librarian/flows", false, false },
    { "tools/setlists/flows", false, false },
    { "tools/setlists/roles", false, false },
    { "exchange/flows", false, false },
    { "t3b/flows", false, false },
    { "capture/roles", false, false },
};

/** The target of an #include line: the quoted path, or the angled header's module (what
    comes before its first '/'); false for any other line. */
bool ReadInclude (const juce::String& raw, bool& quoted, juce::String& target)
{
    const auto line = raw.trim();
    if (! line.startsWith ("#") || ! line.substring (1).trimStart().startsWith ("include"))
        return false;
    quoted = line.containsChar ('"');
    target = quoted ? line.fromFirstOccurrenceOf ("\"", false, false).upToFirstOccurrenceOf ("\"", false, false)
                    : line.fromFirstOccurrenceOf ("<", false, false).upToFirstOccurrenceOf ("/", false, false);
    return true;
}

bool IsGuiModule (const juce::String& module) { return module == "juce_gui_basics" || module == "juce_gui_extra"; }

// Folders of window-free flows inside a GUI layer: they may use their layer's other files,
// but nothing they include, directly or through those files, takes a GUI module in.
const char* const kWindowFreeFolders[] = {
    "capture/flows",
    "editor/block/flows",
    "exchange/flows",
    "updater/flows",
};

bool IsWindowFree (const juce::String& path)
{
    for (const auto* folder : kWindowFreeFolders)
        if (path.startsWith (juce::String (folder) + "/"))
            return true;
    return false;
}

/** The GUI module a file takes in, itself or through the files of the tree it includes;
    empty for none. `seen` breaks include cycles. */
juce::String GuiModuleReachedFrom (const std::map<juce::String, juce::String>& tree, const juce::String& path,
                                   std::map<juce::String, juce::String>& seen)
{
    if (const auto known = seen.find (path); known != seen.end())
        return known->second;
    seen[path] = {};
    juce::String reached;
    bool quoted = false;
    juce::String target;
    for (const auto& line : juce::StringArray::fromLines (tree.at (path)))
    {
        if (! ReadInclude (line, quoted, target))
            continue;
        if (quoted && tree.count (target) != 0)
            reached = GuiModuleReachedFrom (tree, target, seen);
        else if (! quoted && IsGuiModule (target))
            reached = target;
        if (reached.isNotEmpty())
            break;
    }
    seen[path] = reached;
    return reached;
}

/** "file:line: why" for each include of a window-free folder that reaches a GUI module. */
std::vector<std::string> FindWindowFaults (const std::map<juce::String, juce::String>& tree)
{
    std::vector<std::string> faults;
    std::map<juce::String, juce::String> seen;
    for (const auto& [path, text] : tree)
    {
        if (! IsWindowFree (path))
            continue;
        const auto lines = juce::StringArray::fromLines (text);
        bool quoted = false;
        juce::String target;
        for (int n = 0; n < lines.size(); ++n)
        {
            if (! ReadInclude (lines[n], quoted, target))
                continue;
            const auto where = path + ":" + juce::String (n + 1) + ": ";
            if (! quoted && IsGuiModule (target))
                faults.push_back ((where + "includes the GUI module " + target).toStdString());
            else if (quoted && tree.count (target) != 0)
                if (const auto module = GuiModuleReachedFrom (tree, target, seen); module.isNotEmpty())
                    faults.push_back ((where + "takes " + module + " in through " + target).toStdString());
        }
    }
    return faults;
}

const LAYER* PureFolderOf (const juce::String& path)
{
    for (const auto& folder : kPureFolders)
        if (path.startsWith (juce::String (folder.folder) + "/"))
            return &folder;
    return nullptr;
}

int LayerOf (const juce::String& path)
{
    int best = -1;
    size_t bestLength = 0;
    for (size_t i = 0; i < std::size (kLayers); ++i)
    {
        const juce::String folder (kLayers[i].folder);
        const bool matches = folder.isEmpty() ? ! path.containsChar ('/') : path.startsWith (folder + "/");
        if (matches && (best < 0 || (size_t) folder.length() >= bestLength))
        {
            best = (int) i;
            bestLength = (size_t) folder.length();
        }
    }
    return best;
}

/** Every offence in a tree given as path (relative to src/) -> file text, as "file:line: why". */
std::vector<std::string> FindLayeringFaults (const std::map<juce::String, juce::String>& tree)
{
    std::vector<std::string> faults;
    for (const auto& [path, text] : tree)
    {
        const int own = LayerOf (path);
        if (own < 0)
        {
            faults.push_back ((path + ": folder missing from the layer table").toStdString());
            continue;
        }
        const LAYER* pure = PureFolderOf (path);
        const LAYER& rules = pure != nullptr ? *pure : kLayers[own];
        const auto lines = juce::StringArray::fromLines (text);
        bool isQuoted = false;
        juce::String included;
        for (int n = 0; n < lines.size(); ++n)
        {
            if (! ReadInclude (lines[n], isQuoted, included))
                continue;
            const auto where = path + ":" + juce::String (n + 1) + ": ";
            const auto& quoted = included;
            const auto& angled = included;
            if (isQuoted && tree.count (quoted) != 0)
            {
                const int target = LayerOf (quoted);
                if (target > own)
                    faults.push_back ((where + "includes " + quoted + " from " + kLayers[target].folder
                                       + ", above " + (own >= 0 ? kLayers[own].folder : "?")).toStdString());
                else if (pure != nullptr && target >= 0 && kLayers[target].allowsGui && PureFolderOf (quoted) != pure)
                    faults.push_back ((where + "includes " + quoted + " of a GUI layer into " + pure->folder).toStdString());
            }
            else if (! isQuoted)
            {
                if ((IsGuiModule (angled) && ! rules.allowsGui) || (angled == "juce_graphics" && ! rules.allowsGraphics))
                    faults.push_back ((where + "includes the GUI module " + angled).toStdString());
            }
        }
    }
    return faults;
}
} // namespace

TEST (SourceLayering, EveryFolderIncludesOnlyItsOwnAndLowerFolders)
{
    const auto tree = ReadSourceTree();
    ASSERT_GT (tree.size(), 100u);
    for (const auto& fault : FindLayeringFaults (tree))
        ADD_FAILURE() << fault;
    for (const auto& fault : FindWindowFaults (tree))
        ADD_FAILURE() << fault;
}

TEST (SourceLayering, AnUpwardIncludeOrAGuiModuleBelowTheSkinIsNamedWithItsLine)
{
    const std::map<juce::String, juce::String> tree = {
        { "core/Clock.h", "#pragma once\n#include <juce_core/juce_core.h>\n" },
        { "device/link/Codec.h", "#pragma once\n#include \"core/Clock.h\"\n#include \"device/manager/Manager.h\"\n" },
        { "device/manager/Manager.h", "#pragma once\n  #  include \"device/link/Codec.h\"\n" },
        { "model/Layout.h", "#include <juce_graphics/juce_graphics.h>\n#include <juce_gui_basics/juce_gui_basics.h>\n" },
        { "skin/Look.h", "#include <juce_gui_basics/juce_gui_basics.h>\n#include \"model/Layout.h\"\n" },
        { "device/family/Ids.h", "#include <juce_graphics/juce_graphics.h>\n#include \"Generated.h\"\n" },
        { "scratch/Stray.cpp", "\n" },
        { "tools/Page.h", "#include \"librarian/List.h\"\n#include \"app/Shell.h\"\n" },
        { "librarian/List.h", "\n" },
        { "app/Shell.h", "#include \"tools/Page.h\"\n" },
    };
    const auto faults = FindLayeringFaults (tree);
    EXPECT_EQ (faults, (std::vector<std::string> {
                           "device/family/Ids.h:1: includes the GUI module juce_graphics",
                           "device/link/Codec.h:3: includes device/manager/Manager.h from device/manager, above device/link",
                           "model/Layout.h:2: includes the GUI module juce_gui_basics",
                           "scratch/Stray.cpp: folder missing from the layer table",
                           "tools/Page.h:2: includes app/Shell.h from app, above tools",
                       }));
}

TEST (SourceLayering, APureFolderInAGuiLayerTakesNoGuiModuleNorAGuiHeader)
{
    const std::map<juce::String, juce::String> tree = {
        { "core/Clock.h", "#pragma once\n" },
        { "skin/Look.h", "#pragma once\n" },
        { "updater/ui/Sheet.h", "#include <juce_gui_basics/juce_gui_basics.h>\n#include \"updater/device/Kinds.h\"\n" },
        { "updater/device/Kinds.h", "#include \"core/Clock.h\"\n#include \"updater/device/Plan.h\"\n#include \"skin/Look.h\"\n" },
        { "updater/device/Plan.h", "#include <juce_graphics/juce_graphics.h>\n#include \"updater/ui/Sheet.h\"\n" },
    };
    EXPECT_EQ (FindLayeringFaults (tree), (std::vector<std::string> {
                                              "updater/device/Kinds.h:3: includes skin/Look.h of a GUI layer into updater/device",
                                              "updater/device/Plan.h:1: includes the GUI module juce_graphics",
                                              "updater/device/Plan.h:2: includes updater/ui/Sheet.h of a GUI layer into updater/device",
                                          }));
}

TEST (SourceLayering, AWindowFreeFolderReachesNoGuiModuleThroughWhatItIncludes)
{
    const std::map<juce::String, juce::String> tree = {
        { "core/Clock.h", "#pragma once\n#include <juce_core/juce_core.h>\n" },
        { "capture/kit/Session.h", "#pragma once\n#include \"core/Clock.h\"\n#include \"capture/kit/Rows.h\"\n" },
        { "capture/kit/Rows.h", "#include \"capture/kit/Session.h\"\n" },
        { "capture/kit/Button.h", "#include \"capture/kit/Session.h\"\n#include <juce_gui_basics/juce_gui_basics.h>\n" },
        { "capture/kit/Knob.h", "#include \"capture/kit/Button.h\"\n" },
        { "capture/flows/Plan.h", "#include \"capture/kit/Session.h\"\n#include \"capture/kit/Knob.h\"\n" },
        { "capture/flows/Plan.cpp", "#include \"capture/flows/Plan.h\"\n#include <juce_gui_extra/juce_gui_extra.h>\n" },
        { "updater/flows/Offer.h", "#pragma once\n#include <juce_gui_basics/juce_gui_basics.h>\n" },
    };
    EXPECT_TRUE (FindLayeringFaults (tree).empty());
    EXPECT_EQ (FindWindowFaults (tree), (std::vector<std::string> {
                                            "capture/flows/Plan.cpp:1: takes juce_gui_basics in through capture/flows/Plan.h",
                                            "capture/flows/Plan.cpp:2: includes the GUI module juce_gui_extra",
                                            "capture/flows/Plan.h:2: takes juce_gui_basics in through capture/kit/Knob.h",
                                            "updater/flows/Offer.h:2: includes the GUI module juce_gui_basics",
                                        }));
}
