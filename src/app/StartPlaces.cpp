/*
 * Checks that the folders a start depends on have UTF-8 names, and words the refusal if not.
 * ProblemOfThisProcess collects them and Problem judges them.
 */
#include "app/StartPlaces.h"

#include "app/Era3Application.h"
#include "core/Utf8Text.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace
{
bool Readable (const char* bytes)
{
    // An unset place passes, having no name to misread; strlen never sees a null pointer.
    return bytes == nullptr || IsWellFormedUtf8 (bytes, std::strlen (bytes));
}
} // namespace

namespace startplaces
{
std::string Problem (const char* home, const char* tmpDir, const char* workingFolder)
{
    // The first bad place wins: with $HOME and $TMPDIR both damaged, the message names $HOME
    // alone.
    const char* what = ! Readable (home)            ? "$HOME"
                       : ! Readable (tmpDir)        ? "$TMPDIR"
                       : ! Readable (workingFolder) ? "the working folder"
                                                    : nullptr;
    if (what == nullptr)
        return {};
    return std::string (Era3Application::kApplicationName) + " cannot start: the name of " + what
           + " is not valid UTF-8 text, so its files would be made in a folder of another name. Start it with "
           + what + " naming a folder whose name is UTF-8.";
}

std::string ProblemOfThisProcess()
{
    char folder[PATH_MAX];
    // A working folder that cannot be named (removed, too long) is not one the program uses.
    const char* working = ::getcwd (folder, sizeof (folder));
    // `working` is null or points into `folder`; the returned string keeps no pointer to either.
    return Problem (std::getenv ("HOME"), std::getenv ("TMPDIR"), working);
}
} // namespace startplaces
