// The shared workspace: opens addresses in the application that handles them.
// The stand-in opens nothing; it keeps the addresses it was asked to open, in
// order, and can be told to refuse them. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace penloom::platform::panelo {

class Workspace {
public:
    static Workspace& shared();

    // The icon of the file's type, by the type's name ("icon of public.plain-text").
    std::string iconForFile(const std::string& path) const;

    // Whether the address was opened.
    bool openURL(const std::string& url);

    const std::vector<std::string>& openedURLs() const { return openedURLs_; }
    void setOpensURLs(bool opens) { opensURLs_ = opens; }
    // Forgets the opened addresses and opens again.
    void reset();

private:
    Workspace() = default;
    std::vector<std::string> openedURLs_;
    bool opensURLs_ = true;
};

}  // namespace penloom::platform::panelo
