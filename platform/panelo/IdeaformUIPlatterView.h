// The lit panel surface of the generative features: a platter with interior
// and exterior light, an optional border, a corner radius and an alpha value.
// The stand-in keeps these as set and draws nothing. Main thread only.
#pragma once

#include <string>

#include "platform/panelo/View.h"

namespace penloom::platform::panelo {

class IdeaformUIPlatterView : public View {
public:
    using View::View;

    bool interiorLightEnabled() const { return interiorLight_; }
    void setInteriorLightEnabled(bool enabled) { interiorLight_ = enabled; }
    bool exteriorLightEnabled() const { return exteriorLight_; }
    void setExteriorLightEnabled(bool enabled) { exteriorLight_ = enabled; }
    bool borderEnabled() const { return border_; }
    void setBorderEnabled(bool enabled) { border_ = enabled; }
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius) { cornerRadius_ = radius; }
    double alphaValue() const { return alpha_; }
    void setAlphaValue(double alpha) { alpha_ = alpha; }

    std::string describe() const override;
    bool isDecorative() const override { return true; }

private:
    bool interiorLight_ = false;
    bool exteriorLight_ = true;
    bool border_ = true;
    double cornerRadius_ = 12;
    double alpha_ = 1;
};

}  // namespace penloom::platform::panelo
