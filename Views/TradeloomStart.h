#pragma once

#include "Platform/Page.h"

#include <memory>

namespace Ui {
class TradeloomStart;
}

namespace Views {

// The start page: what the program is for and how to begin.
class TradeloomStart final : public Platform::Page {
public:
    TradeloomStart();
    ~TradeloomStart() override;

private:
    std::unique_ptr<Ui::TradeloomStart> ui;
};

} // namespace Views
