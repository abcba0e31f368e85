/*
 * Puts an address into a small HTML page that forwards at once, and ties the file's life to the
 * returned object. Write checks the folder first, then creates the page under a fresh name, and
 * gives up with nullptr at the first failure.
 */
#include "core/ForwardingPage.h"

#include "core/native/PrivateFiles.h"

namespace
{
juce::String EscapedAttribute (const juce::String& text)
{
    // The ampersand must go first: replaced later, it would escape the entities made by the other
    // steps a second time.
    return text.replace ("&", "&amp;").replace ("\"", "&quot;").replace ("'", "&#39;").replace ("<", "&lt;").replace (">", "&gt;");
}
} // namespace

std::unique_ptr<ForwardingPage> ForwardingPage::Write (const juce::File& runtimeFolder, const juce::String& address)
{
    if (runtimeFolder == juce::File())
        return nullptr;
    const auto folder = runtimeFolder.getChildFile ("pages");
    if (privatefiles::MakePrivateFolder (folder).failed() || ! privatefiles::IsPrivateFolder (folder))
        return nullptr;
    const auto file = folder.getChildFile ("sign-in-" + juce::Uuid().toString() + ".html");
    const auto text = TextFor (address);
    if (privatefiles::WriteNewFile (file, text.toRawUTF8(), text.getNumBytesAsUTF8(), 0600).failed())
    {
        // A failed write could leave part of the page behind.
        file.deleteFile();
        return nullptr;
    }
    return std::unique_ptr<ForwardingPage> (new ForwardingPage (file));
}

ForwardingPage::~ForwardingPage()
{
    // The holder must keep the object until the browser has read the page.
    m_file.deleteFile();
}

juce::String ForwardingPage::TextFor (const juce::String& address)
{
    const auto escaped = EscapedAttribute (address);
    // No referrer: the address the browser leaves for holds the same secrets.
    return "<!doctype html><html><head><meta charset=\"utf-8\"><meta name=\"referrer\" content=\"no-referrer\">"
           "<meta http-equiv=\"refresh\" content=\"0;url="
           + escaped + "\"><title>Sign in</title></head><body><p><a href=\"" + escaped
           + "\">Continue to the sign-in page</a></p></body></html>\n";
}
