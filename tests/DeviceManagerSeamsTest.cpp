// Beside the folders' layering: how the rest of the program reaches the device manager.
// A panel takes the manager's events one by one as a DeviceEvents::Listener: no role
// hands out the code of the last change (GetNotification), and only the files listed read
// the current event. The editor holds the manager's roles (device/manager/roles/) rather
// than the whole manager; the operation table (ops/) is names and traits, which any panel
// may read. Inside the manager, the classes that do the work of its operations (steps/,
// starters/) include none of the whole manager, nor the job families (jobs/) the whole job
// thread: they take the hooks, records, requests and data handed to them. Neither the
// manager nor the job thread names a friend.
#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{
using Tree = std::map<juce::String, juce::String>; // path below src/ -> text

// Editor files allowed to include the whole manager; none is left. An entry whose file
// no longer includes the manager fails, so that the list only shrinks.
const std::set<juce::String> kEditorFilesOnTheWholeManager = {};

// Files that still read the current event rather than take each one; none is left. An
// entry whose file no longer reads it fails, so that the list only shrinks.
const std::set<juce::String> kFilesReadingTheCurrentEvent = {};

// Headers of device/manager/ that are pieces of their own, not the manager: the events
// the roles hand out, the NAM tools' view of the device, the panels' request channel and
// the parameter batch's services.
const std::set<juce::String> kOtherManagerPieces = {
    "device/manager/DeviceEvents.h",
    "device/manager/NamDevice.h",
    "device/manager/Vort3ComponentComm.h",
    "device/manager/ParamBatchServices.h",
    "device/manager/ParamBatchSetter.h",
    "device/manager/Era3BatchDevice.h",
};

/** The job thread, whose job families take its requests and data instead. */
const char* const kJobThread = "device/manager/DeviceManagerThread.h";

bool IsWholeManager (const juce::String& header)
{
    return header == "device/manager/Era3DeviceManager.h" || header == "device/manager/Vort3DeviceManager.h";
}

std::vector<juce::String> IncludesOf (const juce::String& text)
{
    static const std::regex include (R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<juce::String> out;
    for (const auto& line : juce::StringArray::fromLines (text))
    {
        std::smatch m;
        const std::string s = line.toStdString();
        if (std::regex_search (s, m, include))
            out.push_back (juce::String (m[1].str()));
    }
    return out;
}

/** The faults of the tree, one line each ("path: what"). */
std::vector<juce::String> CheckSeams (const Tree& tree, const std::set<juce::String>& allowed,
                                      const std::set<juce::String>& readingCurrent)
{
    // Any object's: a role that offers the last code loses the one before it.
    static const std::regex notification (R"(\bGetNotification\s*\()");
    static const std::regex currentEvent (R"(GetEvents\s*\(\s*\)\s*(->|\.)\s*GetCurrent\s*\()");
    static const std::regex friendClass (R"(\bfriend\s+class\b)");
    std::vector<juce::String> faults;
    for (const auto& [path, text] : tree)
    {
        const auto includes = IncludesOf (text);
        if ((IsWholeManager (path) || path == kJobThread) && std::regex_search (text.toStdString(), friendClass))
            faults.push_back (path + ": names a friend; hand the class its hooks and records instead");
        if (path.startsWith ("device/manager/jobs/"))
            for (const auto& header : includes)
                if (header == kJobThread)
                    faults.push_back (path + ": includes " + header + "; take the requests, data and services it hands out");
        if (path.startsWith ("device/manager/steps/") || path.startsWith ("device/manager/starters/"))
            for (const auto& header : includes)
                if (IsWholeManager (header))
                    faults.push_back (path + ": includes " + header + "; take the hooks and records it hands out");
        if (path.startsWith ("device/manager/"))
            continue;
        bool knowsManager = false;
        for (const auto& header : includes)
            knowsManager = knowsManager || IsWholeManager (header);

        const std::string s = text.toStdString();
        if (std::regex_search (s, notification))
            faults.push_back (path + ": reads GetNotification(); take each event as a DeviceEvents::Listener");
        const bool readsCurrent = std::regex_search (s, currentEvent);
        if (readsCurrent && readingCurrent.count (path) == 0)
            faults.push_back (path + ": reads the current event; take each event as a DeviceEvents::Listener");
        if (! readsCurrent && readingCurrent.count (path) != 0)
            faults.push_back (path + ": no longer reads the current event; take it off the list");

        if (! path.startsWith ("editor/"))
            continue;
        for (const auto& header : includes)
        {
            if (! header.startsWith ("device/manager/") || header.startsWith ("device/manager/roles/")
                || header.startsWith ("device/manager/ops/") || kOtherManagerPieces.count (header) != 0)
                continue;
            if (IsWholeManager (header) && allowed.count (path) != 0)
                continue;
            faults.push_back (path + ": includes " + header + "; hold a role of device/manager/roles/");
        }
        if (allowed.count (path) != 0 && ! knowsManager)
            faults.push_back (path + ": no longer includes the manager; take it off the list");
    }
    return faults;
}
} // namespace

TEST (DeviceManagerSeams, FindsEachKindOfFault)
{
    const Tree tree = {
        { "app/Window.cpp", "#include \"device/manager/Era3DeviceManager.h\"\nint c = dm->GetNotification();\n" },
        { "app/Other.cpp", "#include \"app/Roles.h\"\nint c = device->GetNotification ();\n" }, // a role's
        { "app/Own.h", "virtual int GetNotification() const = 0;\n" },                          // a role offering it
        { "app/Notices.cpp", "int n = dm.GetEvents().GetNoticeCount();\nvoid OnDeviceEvent (const DeviceEvent& e);\n" },
        { "app/Current.cpp", "int c = m_device->GetEvents()->GetCurrent().code;\n" },
        { "app/Listed.cpp", "OnDeviceEvent (status.GetEvents() . GetCurrent());\n" },
        { "app/Gone.cpp", "int c = 0;\n" },
        { "device/manager/Inside.cpp", "int c = GetNotification() + GetEvents().GetCurrent().code;\n" },
        { "device/manager/DeviceManagerThread.h", "class DeviceManagerThread\n{\n    friend class PresetJobs;\n};\n" },
        { "device/manager/Era3DeviceManager.h", "class Era3DeviceManager\n{\n    friend class OperationSteps;\n};\n" },
        { "device/manager/jobs/Job.cpp", "#include \"device/manager/DeviceManagerThread.h\"\n" },
        { "device/manager/jobs/Own.cpp", "#include \"device/manager/jobs/DeviceJobRequests.h\"\n" },
        { "device/manager/Vort3DeviceManager.h", "#include \"device/manager/Era3DeviceManager.h\"\n" },
        { "device/manager/steps/Step.cpp", "#include \"device/manager/Era3DeviceManager.h\"\n" },
        { "device/manager/starters/Own.cpp", "#include \"device/manager/starters/Own.h\"\n// friend class\n" },
        { "editor/Panel.cpp", "#include \"device/manager/Era3DeviceManager.h\"\n" },
        { "editor/Listed.cpp", "#include \"device/manager/Era3DeviceManager.h\"\n" },
        { "editor/Moved.cpp", "#include \"device/manager/roles/GridOps.h\"\n" },
        { "editor/Queue.cpp", "  #  include \"device/manager/OperationQueue.h\"\n#include \"device/manager/ops/DeviceOps.h\"\n" },
    };
    const auto faults = CheckSeams (tree, { "editor/Listed.cpp", "editor/Moved.cpp" }, { "app/Listed.cpp", "app/Gone.cpp" });
    EXPECT_EQ (faults, (std::vector<juce::String> {
                           "app/Current.cpp: reads the current event; take each event as a DeviceEvents::Listener",
                           "app/Gone.cpp: no longer reads the current event; take it off the list",
                           "app/Other.cpp: reads GetNotification(); take each event as a DeviceEvents::Listener",
                           "app/Own.h: reads GetNotification(); take each event as a DeviceEvents::Listener",
                           "app/Window.cpp: reads GetNotification(); take each event as a DeviceEvents::Listener",
                           "device/manager/DeviceManagerThread.h: names a friend; hand the class its hooks and records instead",
                           "device/manager/Era3DeviceManager.h: names a friend; hand the class its hooks and records instead",
                           "device/manager/jobs/Job.cpp: includes device/manager/DeviceManagerThread.h; take the requests, data and services it hands out",
                           "device/manager/steps/Step.cpp: includes device/manager/Era3DeviceManager.h; take the hooks and records it hands out",
                           "editor/Moved.cpp: no longer includes the manager; take it off the list",
                           "editor/Panel.cpp: includes device/manager/Era3DeviceManager.h; hold a role of device/manager/roles/",
                           "editor/Queue.cpp: includes device/manager/OperationQueue.h; hold a role of device/manager/roles/",
                       }));
}

TEST (DeviceManagerSeams, SourcesReachTheManagerThroughEventsAndRoles)
{
    const juce::File root (RW_SOURCE_DIR);
    ASSERT_TRUE (root.isDirectory());
    Tree tree;
    for (const auto& entry : juce::RangedDirectoryIterator (root, true, "*.h;*.cpp;*.inc", juce::File::findFiles))
        tree[entry.getFile().getRelativePathFrom (root).replaceCharacter ('\\', '/')] = entry.getFile().loadFileAsString();
    ASSERT_GT (tree.size(), 100u);
    for (const auto& fault : CheckSeams (tree, kEditorFilesOnTheWholeManager, kFilesReadingTheCurrentEvent))
        ADD_FAILURE() << fault;
}

TEST (DeviceManagerSeams, EachRoleStaysSmall)
{
    // A role past fifteen methods is the whole manager again under another name.
    static const std::regex method (R"(\bvirtual\s+[^~])");
    const juce::File roles = juce::File (RW_SOURCE_DIR).getChildFile ("device/manager/roles");
    int counted = 0;
    for (const auto& entry : juce::RangedDirectoryIterator (roles, false, "*.h", juce::File::findFiles))
    {
        const std::string text = entry.getFile().loadFileAsString().toStdString();
        const auto methods = std::distance (std::sregex_iterator (text.begin(), text.end(), method), std::sregex_iterator());
        EXPECT_LE (methods, 15) << entry.getFile().getFileName();
        counted += methods > 0 ? 1 : 0;
    }
    EXPECT_GE (counted, 8) << "the roles were found";
}
