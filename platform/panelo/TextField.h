// The text field inside a window-toolkit control: the string it holds, whether
// it can be edited, and the placeholder shown while it is empty. Setting the
// string from code notifies nobody; only typing into the control that owns
// the field is reported, by that control to its delegate. Main thread only.
#pragma once

#include <string>

namespace penloom::platform::panelo {

class TextField {
public:
    const std::string& stringValue() const { return stringValue_; }
    void setStringValue(std::string value) { stringValue_ = std::move(value); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    const std::string& placeholderString() const { return placeholderString_; }
    void setPlaceholderString(std::string placeholder) { placeholderString_ = std::move(placeholder); }

    // Whether typing may change the text; the owning control checks it with enabled.
    bool isEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }

    // The platform colour the text is drawn in, by name.
    const std::string& textColor() const { return textColor_; }
    void setTextColor(std::string color) { textColor_ = std::move(color); }

private:
    std::string stringValue_;
    bool enabled_ = true;
    bool editable_ = true;
    std::string placeholderString_;
    std::string textColor_ = "textColor";
};

}  // namespace penloom::platform::panelo
