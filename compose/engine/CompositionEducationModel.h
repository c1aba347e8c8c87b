// Whether the composition education has been shown, kept in the user
// defaults across launches. Owned by the composition model for the life of
// the process. Main-thread confined.
#pragma once

#include <string_view>

#include "platform/changewatch/Observed.h"

namespace penloom {

class CompositionEducationModel {
public:
    static constexpr std::string_view kDidShowEducation = "DidShowEducation";

    // Reads the stored value; a missing one reads as false.
    CompositionEducationModel();
    virtual ~CompositionEducationModel() = default;

    virtual bool didShowEducation() const;
    // Stores the value (observers hear of real changes only) and makes the
    // user defaults hold it; one that already reads so is not written again.
    virtual void setDidShowEducation(bool shown);

private:
    platform::changewatch::Observed<bool> didShowEducation_;
};

}  // namespace penloom
