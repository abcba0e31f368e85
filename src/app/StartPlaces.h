#pragma once

#include <string>

/** Why the program must not start where it was started: a $HOME, $TMPDIR or working folder
    whose bytes are not UTF-8 becomes, as the framework's text, the name of another folder
    (a marked character in place of each damaged byte), and settings, library and locks
    would be made there. Checked in main() before the framework starts. Any thread. */
namespace startplaces
{
/** The message naming the first of them that is not well-formed UTF-8 (nullptr: unset);
    empty when every one can be read. */
std::string Problem (const char* home, const char* tmpDir, const char* workingFolder);

/** The same for this process: its environment and its working folder. */
std::string ProblemOfThisProcess();
} // namespace startplaces
