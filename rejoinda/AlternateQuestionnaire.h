// The process-wide choice between the two questionnaire layouts: the feature
// flag is asked once, so a later change shows only after a restart.
#pragma once

namespace penloom {

bool kAlternateQuestionnaireEnabled();

}  // namespace penloom
