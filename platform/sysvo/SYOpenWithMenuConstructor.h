// Builds the "Open With" menu items for a set of files: one item per
// application able to open every one of them, the default application first
// (tag 0) and the others after it (tag 2). Choosing an item tells the
// delegate which application was chosen. The stand-in knows a few
// applications by the content types they open. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/panelo/Menu.h"

namespace penloom::platform::sysvo {

inline constexpr const char* kSYOpenWithErrorDomain = "SYOpenWithErrorDomain";

class SYOpenWithMenuConstructorDelegate {
public:
    virtual ~SYOpenWithMenuConstructorDelegate() = default;
    virtual void openWithMenuDidSelectItem(const std::shared_ptr<panelo::MenuItem>& item,
                                           const std::string& applicationURL) = 0;
};

class SYOpenWithMenuConstructor {
public:
    static constexpr std::int64_t kDefaultApplicationTag = 0;
    static constexpr std::int64_t kOtherApplicationTag = 2;

    explicit SYOpenWithMenuConstructor(int purpose) : purpose_(purpose) {}

    std::vector<std::filesystem::path> URLs;
    std::weak_ptr<SYOpenWithMenuConstructorDelegate> delegate;

    // Throws basalis::Error of kSYOpenWithErrorDomain when no file is given
    // or no application opens them all.
    std::vector<std::shared_ptr<panelo::MenuItem>> constructMenuItems() const;

private:
    int purpose_;
};

}  // namespace penloom::platform::sysvo
