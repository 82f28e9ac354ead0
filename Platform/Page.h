#pragma once

#include "Platform/UserControl.h"

#include <QVariant>

namespace Platform {

class Frame;

// A page shown by a frame; the frame creates it for each navigation to it.
class Page : public UserControl {
public:
    explicit Page(QWidget* parent = nullptr) : UserControl(parent) {}

    // The frame that shows the page; nullptr before the first navigation to it.
    [[nodiscard]] Platform::Frame* Frame() const { return frame_; }

protected:
    // Called on arrival, new or back, with the navigation's parameter (invalid when none), before the
    // page is shown.
    virtual void OnNavigatedTo(const QVariant& parameter);

private:
    friend class Platform::Frame;
    Platform::Frame* frame_ = nullptr;
};

} // namespace Platform
