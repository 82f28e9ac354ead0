/*
 * Fills the start page from its form, adding no bindings and no handlers.
 */
#include "Views/TradeloomStart.h"

#include "ui_TradeloomStart.h"

namespace Views {

TradeloomStart::TradeloomStart() : ui(std::make_unique<Ui::TradeloomStart>()) {
    ui->setupUi(this);
}

TradeloomStart::~TradeloomStart() = default;

} // namespace Views
